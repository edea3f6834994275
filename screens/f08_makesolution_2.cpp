#include "screens/f08_makesolution_2.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "app/common.h"
#include "model/clock.h"
#include "model/dosing.h"
#include "model/numfmt.h"
#include "model/random.h"

namespace pelmora {
namespace {

bool IsPolymer(std::int32_t m) {
    return PerPolymer<float>::contains(m);
}

bool IsMeasurement(std::int32_t n) {
    return PerMeasurement<float>::contains(n);
}

QString MaterialName(std::int32_t m) {
    return IsPolymer(m) ? QStringLiteral("Copolymer-%1").arg(m - 2) : QString();
}

// Where the program's font is missing and a wider one stands in, the instructions
// shrink a little rather than lose the ends of their lines.
void FitTextToWidth(QLabel* label) {
    QFont font = label->font();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const auto widest = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    while (font.pixelSize() > 8 && widest(font) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

const QString HalfFillQuestion =
    QStringLiteral("The level is outside the 20% to 80% range.\r\nAre you sure?");
const QString ShortWaitQuestion =
    QStringLiteral("The delay time is less than 40 hours.\r\nAre you sure?");

}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) {}

void ClockFace::SetMinutes(std::int32_t waitMinutes) {
    minutes = waitMinutes;
    update();
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(0, 0, 49, 49));  // a 50 x 50 dial with a black rim
    const QPoint centre(ClockCentre.x, ClockCentre.y);
    for (const ClockPoint end : {MinuteHandEnd(minutes), HourHandEnd(minutes)})
        painter.drawLine(centre, QPoint(end.x, end.y));
}

TFRMMX::TFRMMX()
    : ScreenForm(QStringLiteral("Quarv - Pelmora - Solutions Preparation"), ScreenStyle{}),
      Flask(this, QPoint(234, 29)) {
    Bevel1 = MakeBevel(this, "Bevel1", QRect(12, 16, 210, 416));
    Bevel2 = MakeBevel(this, "Bevel2", QRect(400, 16, 210, 416));
    BuildLeftColumn();
    BuildRightColumn();
    Image1 = Flask.Image1;
    Shape1 = Flask.Shape1;
    TrackBar1 = MakeSpeedSlider(this, QPoint(242, 459), QPoint(356, 459));
    const MainButtons main = MakeMainButtons(this);
    ButtonM1 = main.restart;
    ButtonM2 = main.repeat;
    ButtonM3 = main.back;
    ButtonM4 = main.saveAndReturn;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    ConnectHandlers();
    SetTabOrder({ComboBoxA1, ButtonA1, ButtonB1, ButtonB2, ButtonB3, ButtonC1, ButtonC2, ButtonC3,
                 ButtonD1, ButtonD2, ButtonD3, ButtonE1, ButtonE2, ButtonE3, TrackBar1, ButtonM1,
                 ButtonM2, ButtonM3, ButtonM4});
    UseHandCursors(false);
}

void TFRMMX::BuildLeftColumn() {
    Label1 = MakeTitleLabel(this, "Label1", QStringLiteral("Material"), QPoint(25, 24));
    Label2 = MakeTitleLabel(this, "Label2", QStringLiteral("Solution"), QPoint(25, 46));
    Label5 = MakeLabel(this, "Label5",
                       QStringLiteral("Polymer samples need time to disolve.\n"
                                      "   (1) Select the flask size.\n"
                                      "   (2) Weight the polymer powder.\n"
                                      "   (3) Half fill the flask.\n"
                                      "   (4) Wait 48 hours.\n"
                                      "   (5) Fiinish filling the flask.\n"
                                      "See experiment script for more details."),
                       QRect(25, 75, 186, 91));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitTextToWidth(Label5);

    const ChoiceGroup flask = MakeChoiceGroup(this, 'A', QStringLiteral("Select Flask Size"),
                                              QRect(25, 179, 184, 96), FlaskSizeItems());
    GroupBoxA = flask.box;
    ComboBoxA1 = flask.list;
    ButtonA1 = flask.ok;

    const DosingGroup weigh =
        MakeDosingGroup(this, 'B', QStringLiteral("Weigh Solute (mg)"), QRect(25, 290, 184, 130),
                        QStringLiteral("Add solute"), QStringLiteral("Weight = 0.00"), true);
    GroupBoxB = weigh.box;
    ButtonB1 = weigh.add;
    ButtonB2 = weigh.stop;
    LabelB1 = weigh.readOut;
    ButtonB3 = weigh.ok;
}

void TFRMMX::BuildRightColumn() {
    const DosingGroup half = MakeDosingGroup(
        this, 'C', QStringLiteral("Half Fill Flask (approx.)"), QRect(414, 35, 184, 110),
        QStringLiteral("Add solvent"), QStringLiteral("Volume = 0.00 %"), false);
    GroupBoxC = half.box;
    ButtonC1 = half.add;
    ButtonC2 = half.stop;
    LabelC1 = half.readOut;
    ButtonC3 = half.ok;

    BuildWaitGroup();

    const DosingGroup final =
        MakeDosingGroup(this, 'E', QStringLiteral("Fill Flask"), QRect(415, 310, 184, 110),
                        QStringLiteral("Add solvent"), QStringLiteral("Volume = 0.00 %"), false);
    GroupBoxE = final.box;
    ButtonE1 = final.add;
    ButtonE2 = final.stop;
    LabelE1 = final.readOut;
    ButtonE3 = final.ok;
}

void TFRMMX::BuildWaitGroup() {
    GroupBoxD = MakeGroupBox(this, "GroupBoxD", QStringLiteral("Wait"), QRect(414, 151, 184, 144));
    // The group's client area starts below its title.
    const QPoint client(2, 18);
    PaintBox1 = new ClockFace(GroupBoxD);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(QRect(client + QPoint(21, 3), QSize(50, 50)));

    Panel1 = new QFrame(GroupBoxD);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(QRect(client + QPoint(92, 3), QSize(75, 50)));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    LabelD1 = MakeLabel(Panel1, "LabelD1", QStringLiteral("00:00"), QRect(2, 5, 71, 20));
    LabelD1->setFont(CourierFont(16, true));
    LabelD1->setAlignment(Qt::AlignCenter);
    LabelD2 = MakeLabel(Panel1, "LabelD2", QStringLiteral("HH:MM"), QRect(2, 25, 71, 20));
    LabelD2->setFont(CourierFont(16, false));
    LabelD2->setAlignment(Qt::AlignCenter);

    ButtonD1 = MakeButton(GroupBoxD, "ButtonD1", QStringLiteral("Start"), QRect(10, 78, 80, 25));
    ButtonD2 = MakeButton(GroupBoxD, "ButtonD2", QStringLiteral("Stop"), QRect(96, 78, 75, 25));
    ButtonD3 = MakeButton(GroupBoxD, "ButtonD3", QStringLiteral("OK"), QRect(54, 110, 75, 25));
}

void TFRMMX::ConnectHandlers() {
    const auto on = [this](QPushButton* button, void (TFRMMX::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(ButtonA1, &TFRMMX::ButtonA1Click);
    on(ButtonB1, &TFRMMX::ButtonB1Click);
    on(ButtonB2, &TFRMMX::ButtonB2Click);
    on(ButtonB3, &TFRMMX::ButtonB3Click);
    on(ButtonC1, &TFRMMX::ButtonC1Click);
    on(ButtonC2, &TFRMMX::ButtonC2Click);
    on(ButtonC3, &TFRMMX::ButtonC3Click);
    on(ButtonD1, &TFRMMX::ButtonD1Click);
    on(ButtonD2, &TFRMMX::ButtonD2Click);
    on(ButtonD3, &TFRMMX::ButtonD3Click);
    on(ButtonE1, &TFRMMX::ButtonE1Click);
    on(ButtonE2, &TFRMMX::ButtonE2Click);
    on(ButtonE3, &TFRMMX::ButtonE3Click);
    on(ButtonM1, &TFRMMX::ButtonM1Click);
    on(ButtonM2, &TFRMMX::ButtonM2Click);
    on(ButtonM3, &TFRMMX::ButtonM3Click);
    on(ButtonM4, &TFRMMX::ButtonM4Click);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// --- Entering and resetting ----------------------------------------------------------

void TFRMMX::InitPolymerState() {
    PreparationStep = 1;
    SoluteWeight = 0.0F;
    WeighRate = 0.0F;
    HalfFillLevel = 0.0F;
    FinalFillLevel = 0.0F;
    FillRate = 0.0F;
    WaitMinutes = 0;
}

void TFRMMX::ResetPolymerScreen() {
    Timer1->stop();
    InitPolymerState();
    for (QGroupBox* box : {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE})
        box->setEnabled(false);
    ComboBoxA1->setCurrentIndex(0);
    ButtonM1->setEnabled(true);
    ButtonM2->setEnabled(true);
    ButtonM3->setEnabled(true);
    ButtonM4->setEnabled(false);
    LabelB1->setText(ToQString(WeightText(0.0F)));
    LabelC1->setText(ToQString(VolumeText(0.0F)));
    LabelE1->setText(ToQString(VolumeText(0.0F)));
    LabelD1->setText(ToQString(ClockText(0)));
    TrackBar1->setValue(0);
    Flask.HideHeap();
}

void TFRMMX::EnterPolymerScreen() {
    ResetPolymerScreen();
    DrawFlask();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    const std::int32_t n = CurrentMeasurementOf(m);
    Label1->setText(MaterialName(m));
    Label2->setText(QStringLiteral("Solution - ") + ToQString(FormatWhole(n)));
    if (PreparationMode == 3) {
        PreparationStep = 1;
        GroupBoxA->setEnabled(true);
        ComboBoxA1->setFocus();
    } else {
        ViewStored(m, n);
    }
}

// A stored preparation is shown, not changed: only Return is offered.
void TFRMMX::ViewStored(int m, int n) {
    PreparationStep = 5;
    if (IsPolymer(m) && IsMeasurement(n)) {
        SelectStoredItem(ComboBoxA1, SessionRecord.PolymerFlask[m][n]);
        SoluteWeight = SessionRecord.PolymerWeight[m][n];
        HalfFillLevel = SessionRecord.PolymerHalfFill[m][n];
        WaitMinutes = SessionRecord.PolymerWait[m][n];
        FinalFillLevel = SessionRecord.PolymerFill[m][n];
    }
    LabelB1->setText(ToQString(WeightText(SoluteWeight)));
    LabelC1->setText(ToQString(VolumeText(HalfFillLevel)));
    LabelE1->setText(ToQString(VolumeText(FinalFillLevel)));
    DrawFlask();
    ButtonM1->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM3->setEnabled(true);
    ButtonM3->setFocus();
}

void TFRMMX::DrawClock() {
    LabelD1->setText(ToQString(ClockText(WaitMinutes)));
    PaintBox1->SetMinutes(WaitMinutes);
}

void TFRMMX::DrawFlask() {
    DrawClock();
    FlaskScene scene;
    scene.weighing = PreparationStep == 2;
    scene.soluteWeight = SoluteWeight;
    if (PreparationStep == 3)
        scene.level = HalfFillLevel;
    else if (PreparationStep == 5)
        scene.level = FinalFillLevel;
    Flask.DrawFlask(scene);
}

// --- Steps -------------------------------------------------------------------------

void TFRMMX::GoToStep(std::int32_t step, QGroupBox* done, QGroupBox* next) {
    PreparationStep = step;
    TrackBar1->setValue(0);
    done->setEnabled(false);
    next->setEnabled(true);
    DrawFlask();
}

void TFRMMX::StartTap(float& rate, float nominal) {
    rate = nominal;
    Timer1->start();
}

void TFRMMX::StopTap(float& rate) {
    Timer1->stop();
    rate = 0.0F;
}

void TFRMMX::ButtonA1Click() {
    if (ComboBoxA1->currentIndex() == 0) {
        InfoBox(ToQString(NoFlaskMessage));
        return;
    }
    GoToStep(2, GroupBoxA, GroupBoxB);
}

void TFRMMX::ButtonB1Click() {
    StartTap(WeighRate, WeighRatePerTick);
}

void TFRMMX::ButtonB2Click() {
    StopTap(WeighRate);
}

void TFRMMX::ButtonB3Click() {
    StopTap(WeighRate);
    if (!WeightCheckPasses(SoluteWeight)) {
        InfoBox(ToQString(TooLightMessage));
        return;
    }
    GoToStep(3, GroupBoxB, GroupBoxC);
}

void TFRMMX::ButtonC1Click() {
    StartTap(FillRate, FillRatePerTick);
}

void TFRMMX::ButtonC2Click() {
    StopTap(FillRate);
}

void TFRMMX::ButtonC3Click() {
    StopTap(FillRate);
    if (!FillCheckPasses(HalfFillLevel, ComboBoxA1->currentIndex())) {
        InfoBox(ToQString(TooLittleMessage));
        return;
    }
    if (!HalfFillInRange(HalfFillLevel) && !ConfirmBox(HalfFillQuestion))
        return;
    FinalFillLevel = HalfFillLevel;  // the final fill goes on from the half-filled flask
    GoToStep(4, GroupBoxC, GroupBoxD);
}

void TFRMMX::ButtonD1Click() {
    WaitRate = WaitMinutesPerTick;
    Timer1->start();
}

void TFRMMX::ButtonD2Click() {
    WaitRate = 0;
    Timer1->stop();
}

void TFRMMX::ButtonD3Click() {
    WaitRate = 0;
    Timer1->stop();
    if (!WaitLongEnough(WaitMinutes) && !ConfirmBox(ShortWaitQuestion))
        return;
    GoToStep(5, GroupBoxD, GroupBoxE);
}

void TFRMMX::ButtonE1Click() {
    StartTap(FillRate, FillRatePerTick);
}

void TFRMMX::ButtonE2Click() {
    StopTap(FillRate);
}

void TFRMMX::ButtonE3Click() {
    StopTap(FillRate);
    if (!FillCheckPasses(FinalFillLevel, ComboBoxA1->currentIndex())) {
        InfoBox(ToQString(TooLittleMessage));
        return;
    }
    TrackBar1->setValue(0);
    GroupBoxE->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM4->setEnabled(true);
}

// --- Restart, Repeat, Return, Save and Return ---------------------------------------

void TFRMMX::ButtonM1Click() {
    Timer1->stop();
    EnterPolymerScreen();
}

void TFRMMX::ButtonM2Click() {
    Timer1->stop();
    WeighRate = 0.0F;
    FillRate = 0.0F;
    WaitRate = 0;
    switch (PreparationStep) {
        case 1:
            ComboBoxA1->setCurrentIndex(0);
            return;
        case 2:
            SoluteWeight = 0.0F;
            LabelB1->setText(ToQString(WeightText(SoluteWeight)));
            break;
        case 3:
            HalfFillLevel = 0.0F;
            LabelC1->setText(ToQString(VolumeText(HalfFillLevel)));
            break;
        case 4:
            WaitMinutes = 0;
            break;
        case 5:
            FinalFillLevel = HalfFillLevel;
            LabelE1->setText(ToQString(VolumeText(FinalFillLevel)));
            break;
        default:
            return;
    }
    DrawFlask();
}

void TFRMMX::ButtonM3Click() {
    Timer1->stop();
    ShowScreen(ScreenSessionControl);
}

void TFRMMX::ButtonM4Click() {
    Timer1->stop();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    Store(m, CurrentMeasurementOf(m));
    SaveSession();
    ShowScreen(ScreenSessionControl);
}

void TFRMMX::Store(int m, int n) {
    if (!IsPolymer(m) || !IsMeasurement(n))
        return;
    SessionRecord.SolutionPrepared[m][n] = 1;
    SessionRecord.PolymerWeight[m][n] = SoluteWeight;
    SessionRecord.PolymerFlask[m][n] = ComboBoxA1->currentIndex();
    SessionRecord.PolymerHalfFill[m][n] = HalfFillLevel;
    SessionRecord.PolymerWait[m][n] = WaitMinutes;
    SessionRecord.PolymerFill[m][n] = FinalFillLevel;
    SessionRecord.PolymerConcentration[m][n] =
        PolymerConcentration(SoluteWeight, SessionRecord.PolymerFlask[m][n], FinalFillLevel);
}

// --- The tap and the clock ---------------------------------------------------------

void TFRMMX::Timer1Timer() {
    Timer1->stop();  // a slow tick must not overlap the next one
    const float speed = SpeedFactor(TrackBar1->value());
    switch (PreparationStep) {
        case 2:
            SoluteWeight = DoseTick(SoluteWeight, WeighRate, speed, RandomUniform(), WeightLimit);
            LabelB1->setText(ToQString(WeightText(SoluteWeight)));
            break;
        case 3:
            HalfFillLevel = DoseTick(HalfFillLevel, FillRate, speed, RandomUniform(), LevelLimit);
            LabelC1->setText(ToQString(VolumeText(HalfFillLevel)));
            break;
        case 4:
            // dissolving takes its own time: neither the slider nor chance changes it
            WaitMinutes = AdvanceWait(WaitMinutes, WaitRate);
            break;
        case 5:
            FinalFillLevel = DoseTick(FinalFillLevel, FillRate, speed, RandomUniform(), LevelLimit);
            LabelE1->setText(ToQString(VolumeText(FinalFillLevel)));
            break;
        default:
            break;
    }
    DrawFlask();
    Timer1->start();
}

void TFRMMX::FormClose() {
    Timer1->stop();
}

}  // namespace pelmora
