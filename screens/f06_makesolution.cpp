#include "screens/f06_makesolution.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/common.h"
#include "model/dosing.h"
#include "model/numfmt.h"
#include "model/random.h"

namespace pelmora {
namespace {

// Stock fields exist for the model compounds only (materials 1 and 2).
bool IsModelCompound(std::int32_t m) {
    return PerModelCompound<float>::contains(m);
}

bool IsMeasurement(std::int32_t n) {
    return PerMeasurement<float>::contains(n);
}

QString MaterialName(std::int32_t m) {
    switch (m) {
        case 1:
            return QStringLiteral("AMMP");
        case 2:
            return QStringLiteral("Acenaphthene");
        default:
            return QString();
    }
}

}  // namespace

TFRMMS::TFRMMS()
    : ScreenForm(QStringLiteral("Quarv - Pelmora - Solutions Preparation"), ScreenStyle{}),
      Flask(this, QPoint(234, 29)) {
    Bevel1 = MakeBevel(this, "Bevel1", QRect(12, 16, 210, 416));
    Bevel2 = MakeBevel(this, "Bevel2", QRect(400, 16, 210, 416));
    Label1 = MakeTitleLabel(this, "Label1", QStringLiteral("Material"), QPoint(31, 24));
    Label2 = MakeTitleLabel(this, "Label2", QStringLiteral("Dilution"), QPoint(423, 24));
    BuildStockColumn();
    BuildDilutionColumn();
    Image1 = Flask.Image1;
    Shape1 = Flask.Shape1;
    TrackBar1 = MakeSpeedSlider(this, QPoint(240, 459), QPoint(350, 459));
    const MainButtons main = MakeMainButtons(this);
    ButtonM1 = main.restart;
    ButtonM2 = main.repeat;
    ButtonM3 = main.back;
    ButtonM4 = main.saveAndReturn;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    ConnectHandlers();
    SetTabOrder({ComboBoxA1, ButtonA1,   ButtonB1, ButtonB2,   ButtonB3, ButtonC1, ButtonC2,
                 ButtonC3,   ComboBoxD1, ButtonD1, ComboBoxE1, ButtonE1, ButtonF1, ButtonF2,
                 ButtonF3,   TrackBar1,  ButtonM1, ButtonM2,   ButtonM3, ButtonM4});
    UseHandCursors(false);
}

void TFRMMS::BuildStockColumn() {
    const ChoiceGroup flask = MakeChoiceGroup(this, 'A', QStringLiteral("Select Flask Size"),
                                              QRect(25, 54, 184, 96), FlaskSizeItems());
    GroupBoxA = flask.box;
    ComboBoxA1 = flask.list;
    ButtonA1 = flask.ok;

    const DosingGroup weigh =
        MakeDosingGroup(this, 'B', QStringLiteral("Weigh Solute (mg)"), QRect(25, 164, 184, 130),
                        QStringLiteral("Add solute"), QStringLiteral("Weight = 0.00"), true);
    GroupBoxB = weigh.box;
    ButtonB1 = weigh.add;
    ButtonB2 = weigh.stop;
    LabelB1 = weigh.readOut;
    ButtonB3 = weigh.ok;

    const DosingGroup fill =
        MakeDosingGroup(this, 'C', QStringLiteral("Fill Flask"), QRect(25, 307, 184, 110),
                        QStringLiteral("Add solvent"), QStringLiteral("Volume = 0.00 %"), false);
    GroupBoxC = fill.box;
    ButtonC1 = fill.add;
    ButtonC2 = fill.stop;
    LabelC1 = fill.readOut;
    ButtonC3 = fill.ok;
}

void TFRMMS::BuildDilutionColumn() {
    const ChoiceGroup flask = MakeChoiceGroup(this, 'D', QStringLiteral("Select Flask Size"),
                                              QRect(414, 54, 184, 96), FlaskSizeItems());
    GroupBoxD = flask.box;
    ComboBoxD1 = flask.list;
    ButtonD1 = flask.ok;

    const ChoiceGroup pipette = MakeChoiceGroup(this, 'E', QStringLiteral("Pipette Stock Solution"),
                                                QRect(414, 164, 184, 96), PipetteItems());
    GroupBoxE = pipette.box;
    ComboBoxE1 = pipette.list;
    ButtonE1 = pipette.ok;

    const DosingGroup fill =
        MakeDosingGroup(this, 'F', QStringLiteral("Fill Flask"), QRect(414, 280, 184, 110),
                        QStringLiteral("Add solvent"), QStringLiteral("Volume = 0.00 %"), false);
    GroupBoxF = fill.box;
    ButtonF1 = fill.add;
    ButtonF2 = fill.stop;
    LabelF1 = fill.readOut;
    ButtonF3 = fill.ok;
}

void TFRMMS::ConnectHandlers() {
    const auto on = [this](QPushButton* button, void (TFRMMS::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(ButtonA1, &TFRMMS::ButtonA1Click);
    on(ButtonB1, &TFRMMS::ButtonB1Click);
    on(ButtonB2, &TFRMMS::ButtonB2Click);
    on(ButtonB3, &TFRMMS::ButtonB3Click);
    on(ButtonC1, &TFRMMS::ButtonC1Click);
    on(ButtonC2, &TFRMMS::ButtonC2Click);
    on(ButtonC3, &TFRMMS::ButtonC3Click);
    on(ButtonD1, &TFRMMS::ButtonD1Click);
    on(ButtonE1, &TFRMMS::ButtonE1Click);
    on(ButtonF1, &TFRMMS::ButtonF1Click);
    on(ButtonF2, &TFRMMS::ButtonF2Click);
    on(ButtonF3, &TFRMMS::ButtonF3Click);
    on(ButtonM1, &TFRMMS::ButtonM1Click);
    on(ButtonM2, &TFRMMS::ButtonM2Click);
    on(ButtonM3, &TFRMMS::ButtonM3Click);
    on(ButtonM4, &TFRMMS::ButtonM4Click);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// --- Entering and resetting ----------------------------------------------------------

void TFRMMS::InitSolutionsState() {
    PreparationStep = 1;
    SoluteWeight = 0.0F;
    WeighRate = 0.0F;
    StockLevel = 0.0F;
    StockFillRate = 0.0F;
    DilutionLevel = 0.0F;
    DilutionFillRate = 0.0F;
}

void TFRMMS::ResetSolutionsScreen() {
    Timer1->stop();
    InitSolutionsState();
    for (QGroupBox* box : {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE, GroupBoxF})
        box->setEnabled(false);
    for (QComboBox* list : {ComboBoxA1, ComboBoxE1, ComboBoxD1})
        list->setCurrentIndex(0);
    ButtonM1->setEnabled(true);
    ButtonM2->setEnabled(true);
    ButtonM3->setEnabled(true);
    ButtonM4->setEnabled(false);
    LabelB1->setText(ToQString(WeightText(0.0F)));
    LabelC1->setText(ToQString(VolumeText(0.0F)));
    LabelF1->setText(ToQString(VolumeText(0.0F)));
    TrackBar1->setValue(0);
    Flask.HideHeap();
}

void TFRMMS::EnterSolutionsScreen() {
    ResetSolutionsScreen();
    DrawFlask();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    const std::int32_t n = CurrentMeasurementOf(m);
    Label1->setText(MaterialName(m));
    Label2->setText(QStringLiteral("Solution - ") + ToQString(FormatWhole(n)));
    switch (PreparationMode) {
        case 1:
            StartStock();
            break;
        case 2:
            ViewStock(m);
            break;
        case 3:
            StartDilution();
            break;
        default:
            ViewDilution(m, n);
            break;
    }
}

void TFRMMS::ShowColumns(bool stock) {
    for (QGroupBox* box : {GroupBoxA, GroupBoxB, GroupBoxC})
        box->setVisible(stock);
    for (QGroupBox* box : {GroupBoxD, GroupBoxE, GroupBoxF})
        box->setVisible(!stock);
    Label2->setVisible(!stock);
}

void TFRMMS::StartStock() {
    ShowColumns(true);
    PreparationStep = 1;
    GroupBoxA->setEnabled(true);
    ComboBoxA1->setFocus();
}

void TFRMMS::ViewStock(int m) {
    ShowColumns(true);
    PreparationStep = 3;
    if (IsModelCompound(m)) {
        SoluteWeight = SessionRecord.StockWeight[m];
        SelectStoredItem(ComboBoxA1, SessionRecord.StockFlask[m]);
        StockLevel = SessionRecord.StockFill[m];
    }
    LabelB1->setText(ToQString(WeightText(SoluteWeight)));
    LabelC1->setText(ToQString(VolumeText(StockLevel)));
    DrawFlask();
    ViewOnly();
}

void TFRMMS::StartDilution() {
    ShowColumns(false);
    PreparationStep = 4;
    GroupBoxD->setEnabled(true);
    ComboBoxD1->setFocus();
}

void TFRMMS::ViewDilution(int m, int n) {
    ShowColumns(false);
    PreparationStep = 6;
    if (IsModelCompound(m) && IsMeasurement(n)) {
        SelectStoredItem(ComboBoxD1, SessionRecord.DilutionFlask[m][n]);
        SelectStoredItem(ComboBoxE1, SessionRecord.DilutionPipette[m][n]);
        DilutionLevel = SessionRecord.DilutionFill[m][n];
    }
    LabelF1->setText(ToQString(VolumeText(DilutionLevel)));
    DrawFlask();
    ViewOnly();
}

// A stored preparation is shown, not changed: only Return is offered.
void TFRMMS::ViewOnly() {
    ButtonM1->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM3->setEnabled(true);
    ButtonM3->setFocus();
}

void TFRMMS::DrawFlask() {
    FlaskScene scene;
    scene.weighing = PreparationStep == 2;
    scene.soluteWeight = SoluteWeight;
    if (PreparationStep == 3)
        scene.level = StockLevel;
    else if (PreparationStep == 6)
        scene.level = DilutionLevel;
    Flask.DrawFlask(scene);
}

// --- Steps -------------------------------------------------------------------------

void TFRMMS::GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next) {
    PreparationStep = step;
    TrackBar1->setValue(0);
    done->setEnabled(false);
    next->setEnabled(true);
    DrawFlask();
}

// The last fill passed its check: the preparation can only be saved or dropped now.
void TFRMMS::Finish(QGroupBox* done) {
    TrackBar1->setValue(0);
    done->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM4->setEnabled(true);
}

void TFRMMS::StartDosing(float& rate, float nominal) {
    rate = nominal;
    Timer1->start();
}

void TFRMMS::StopDosing(float& rate) {
    Timer1->stop();
    rate = 0.0F;
}

void TFRMMS::ButtonA1Click() {
    if (ComboBoxA1->currentIndex() == 0) {
        InfoBox(ToQString(NoFlaskMessage));
        return;
    }
    GoToStep(2, GroupBoxA, GroupBoxB);
}

void TFRMMS::ButtonB1Click() {
    StartDosing(WeighRate, WeighRatePerTick);
}

void TFRMMS::ButtonB2Click() {
    StopDosing(WeighRate);
}

void TFRMMS::ButtonB3Click() {
    StopDosing(WeighRate);
    if (!WeightCheckPasses(SoluteWeight)) {
        InfoBox(ToQString(TooLightMessage));
        return;
    }
    GoToStep(3, GroupBoxB, GroupBoxC);
}

void TFRMMS::ButtonC1Click() {
    StartDosing(StockFillRate, FillRatePerTick);
}

void TFRMMS::ButtonC2Click() {
    StopDosing(StockFillRate);
}

void TFRMMS::ButtonC3Click() {
    StopDosing(StockFillRate);
    if (!FillCheckPasses(StockLevel, ComboBoxA1->currentIndex())) {
        InfoBox(ToQString(TooLittleMessage));
        return;
    }
    Finish(GroupBoxC);
}

void TFRMMS::ButtonD1Click() {
    if (ComboBoxD1->currentIndex() == 0) {
        InfoBox(ToQString(NoFlaskMessage));
        return;
    }
    GoToStep(5, GroupBoxD, GroupBoxE);
}

void TFRMMS::ButtonE1Click() {
    if (ComboBoxE1->currentIndex() == 0) {
        InfoBox(ToQString(NoPipetteMessage));
        return;
    }
    GoToStep(6, GroupBoxE, GroupBoxF);
}

void TFRMMS::ButtonF1Click() {
    StartDosing(DilutionFillRate, FillRatePerTick);
}

void TFRMMS::ButtonF2Click() {
    StopDosing(DilutionFillRate);
}

void TFRMMS::ButtonF3Click() {
    StopDosing(DilutionFillRate);
    if (!FillCheckPasses(DilutionLevel, ComboBoxD1->currentIndex())) {
        InfoBox(ToQString(TooLittleMessage));
        return;
    }
    Finish(GroupBoxF);
}

// --- Restart, Repeat, Return, Save and Return ---------------------------------------

void TFRMMS::ButtonM1Click() {
    Timer1->stop();
    EnterSolutionsScreen();
}

void TFRMMS::ButtonM2Click() {
    Timer1->stop();
    WeighRate = 0.0F;
    StockFillRate = 0.0F;
    DilutionFillRate = 0.0F;
    switch (PreparationStep) {
        case 1:
            ComboBoxA1->setCurrentIndex(0);
            break;
        case 2:
            SoluteWeight = 0.0F;
            LabelB1->setText(ToQString(WeightText(SoluteWeight)));
            DrawFlask();
            break;
        case 3:
            StockLevel = 0.0F;
            LabelC1->setText(ToQString(VolumeText(StockLevel)));
            DrawFlask();
            break;
        case 4:
            ComboBoxD1->setCurrentIndex(0);
            break;
        case 5:
            ComboBoxE1->setCurrentIndex(0);
            break;
        case 6:
            DilutionLevel = 0.0F;
            LabelF1->setText(ToQString(VolumeText(DilutionLevel)));
            DrawFlask();
            break;
        default:
            break;
    }
}

void TFRMMS::ButtonM3Click() {
    Timer1->stop();
    ShowScreen(ScreenSessionControl);
}

void TFRMMS::ButtonM4Click() {
    Timer1->stop();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    if (PreparationStep == 3)
        StoreStock(m);
    else
        StoreDilution(m, CurrentMeasurementOf(m));
    SaveSession();
    ShowScreen(ScreenSessionControl);
}

void TFRMMS::StoreStock(int m) {
    if (!IsModelCompound(m))
        return;
    SessionRecord.StockPrepared[m] = 1;
    SessionRecord.StockWeight[m] = SoluteWeight;
    SessionRecord.StockFlask[m] = ComboBoxA1->currentIndex();
    SessionRecord.StockFill[m] = StockLevel;
    SessionRecord.StockConcentration[m] =
        StockConcentration(SoluteWeight, SessionRecord.StockFlask[m], StockLevel);
}

void TFRMMS::StoreDilution(int m, int n) {
    if (!IsModelCompound(m) || !IsMeasurement(n))
        return;
    SessionRecord.SolutionPrepared[m][n] = 1;
    SessionRecord.DilutionPipette[m][n] = ComboBoxE1->currentIndex();
    SessionRecord.DilutionFlask[m][n] = ComboBoxD1->currentIndex();
    SessionRecord.DilutionFill[m][n] = DilutionLevel;
    SessionRecord.DilutionFactor[m][n] = DilutionFactor(
        SessionRecord.DilutionPipette[m][n], SessionRecord.DilutionFlask[m][n], DilutionLevel);
}

// --- The tap -------------------------------------------------------------------------

void TFRMMS::Timer1Timer() {
    Timer1->stop();  // a slow tick must not overlap the next one
    const float speed = SpeedFactor(TrackBar1->value());
    switch (PreparationStep) {
        case 2:
            SoluteWeight = DoseTick(SoluteWeight, WeighRate, speed, RandomUniform(), WeightLimit);
            LabelB1->setText(ToQString(WeightText(SoluteWeight)));
            break;
        case 3:
            StockLevel = DoseTick(StockLevel, StockFillRate, speed, RandomUniform(), LevelLimit);
            LabelC1->setText(ToQString(VolumeText(StockLevel)));
            break;
        case 6:
            DilutionLevel =
                DoseTick(DilutionLevel, DilutionFillRate, speed, RandomUniform(), LevelLimit);
            LabelF1->setText(ToQString(VolumeText(DilutionLevel)));
            break;
        default:
            break;
    }
    DrawFlask();
    Timer1->start();
}

void TFRMMS::FormClose() {
    Timer1->stop();
}

}  // namespace pelmora
