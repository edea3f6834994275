/*
 * Guides the making or viewing of a stock solution and its dilutions, on top of the left column
 * and the dosing that PreparationScreen provides. Entering the screen resets it, then
 * PreparationMode picks one of four starts. PreparationStep is the state the rest follows: 1 to 3
 * belong to the stock, 4 to 6 to the dilution, and it decides which flask list counts and which
 * record is stored. Results go into SessionRecord by material and, for a dilution, by measurement
 * too, and the view modes read them back from there.
 */
#include "screens/f06_makesolution.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/common.h"
#include "model/dosing.h"

namespace pelmora {
namespace {

// Stock fields exist for the model compounds only (materials 1 and 2).
bool IsModelCompound(std::int32_t m) {
    // Asks the array type for its own index range, so this guard follows the type's bounds instead
    // of repeating them.
    return PerModelCompound<float>::contains(m);
}

QString MaterialName(std::int32_t m) {
    switch (m) {
        case 1:
            return TFRMMS::tr("AMMP");
        case 2:
            return TFRMMS::tr("Acenaphthene");
        default:
            return QString();
    }
}

// Runs before the base class is constructed, so it must not use any member of the screen. The left
// groups are stacked by hand: the first ends at 54 + 96 = 150 and the next begins at 164.
PreparationLayout SolutionsLayout() {
    return {.materialTitle = QPoint(31, 24),
            .solutionTitle = QPoint(423, 24),
            .solutionText = TFRMMS::tr("Dilution"),
            .flaskGroup = QRect(25, 54, 184, 96),
            .weighGroup = QRect(25, 164, 184, 130),
            .fillTitle = TFRMMS::tr("Fill Flask"),
            .fillGroup = QRect(25, 307, 184, 110),
            .slowLabel = QPoint(240, 459),
            .fastLabel = QPoint(350, 459)};
}

}  // namespace

TFRMMS::TFRMMS() : PreparationScreen(SolutionsLayout()) {
    // The column has to exist first: the step registrations and click connections below take its
    // controls, and those members are null until this call.
    BuildDilutionColumn();
    AddFillStep(3, StockLevel, StockFillRate, LabelC1);
    AddChoiceStep(4, ComboBoxD1);
    AddChoiceStep(5, ComboBoxE1);
    AddFillStep(6, DilutionLevel, DilutionFillRate, LabelF1);
    OnClick(ButtonC1, &TFRMMS::ButtonC1Click);
    OnClick(ButtonC2, &TFRMMS::ButtonC2Click);
    OnClick(ButtonC3, &TFRMMS::ButtonC3Click);
    OnClick(ButtonD1, &TFRMMS::ButtonD1Click);
    OnClick(ButtonE1, &TFRMMS::ButtonE1Click);
    OnClick(ButtonF1, &TFRMMS::ButtonF1Click);
    OnClick(ButtonF2, &TFRMMS::ButtonF2Click);
    OnClick(ButtonF3, &TFRMMS::ButtonF3Click);
    FinishControls({ComboBoxD1, ButtonD1, ComboBoxE1, ButtonE1, ButtonF1, ButtonF2, ButtonF3});
}

void TFRMMS::BuildDilutionColumn() {
    const ChoiceGroup flask = MakeChoiceGroup(this, 'D', TFRMMS::tr("Select Flask Size"),
                                              QRect(414, 54, 184, 96), FlaskSizeItems());
    GroupBoxD = flask.box;
    ComboBoxD1 = flask.list;
    ButtonD1 = flask.ok;

    const ChoiceGroup pipette = MakeChoiceGroup(this, 'E', TFRMMS::tr("Pipette Stock Solution"),
                                                QRect(414, 164, 184, 96), PipetteItems());
    GroupBoxE = pipette.box;
    ComboBoxE1 = pipette.list;
    ButtonE1 = pipette.ok;

    const DosingGroup fill =
        MakeFillGroup(this, 'F', TFRMMS::tr("Fill Flask"), QRect(414, 280, 184, 110));
    GroupBoxF = fill.box;
    ButtonF1 = fill.add;
    ButtonF2 = fill.stop;
    LabelF1 = fill.readOut;
    ButtonF3 = fill.ok;
}

// The dilution's steps fill the flask chosen in its own column.
QComboBox* TFRMMS::FlaskSizeList() const {
    // Step 3 still answers with the stock's list and step 4 with the dilution's, so
    // PreparationStep must be set before the flask is drawn or a fill is started.
    return PreparationStep >= 4 ? ComboBoxD1 : ComboBoxA1;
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
    ResetSharedControls();
    // Comes after the shared reset, so that whatever that leaves behind, the screen starts at step
    // 1 with empty flasks and no dosing rate from an earlier visit.
    InitSolutionsState();
}

void TFRMMS::EnterSolutionsScreen() {
    ResetSolutionsScreen();
    DrawFlask();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    const std::int32_t n = CurrentMeasurementOf(m);
    ShowTitles(MaterialName(m), n);
    // Modes 1 and 3 make a stock or a dilution, 2 shows a stored stock, and any other value ends
    // in the view of a dilution.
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
    // Only the first group is opened here. It is enabled before the focus is set, because Qt gives
    // no focus to a disabled widget.
    GroupBoxA->setEnabled(true);
    ComboBoxA1->setFocus();
}

void TFRMMS::ViewStock(int m) {
    ShowColumns(true);
    PreparationStep = 3;
    // A material without stock fields skips the lookup, and the read-outs then show the zeros left
    // by the reset.
    if (IsModelCompound(m)) {
        SoluteWeight = SessionRecord.StockWeight[m];
        SelectStoredItem(ComboBoxA1, SessionRecord.StockFlask[m]);
        StockLevel = SessionRecord.StockFill[m];
    }
    LabelB1->setText(WeightReadOut(SoluteWeight));
    LabelC1->setText(VolumeReadOut(StockLevel));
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
    // Both indexes are checked before the two-dimensional arrays are read; if either is out of
    // range, the level stays 0.
    if (IsModelCompound(m) && IsMeasurement(n)) {
        SelectStoredItem(ComboBoxD1, SessionRecord.DilutionFlask[m][n]);
        SelectStoredItem(ComboBoxE1, SessionRecord.DilutionPipette[m][n]);
        DilutionLevel = SessionRecord.DilutionFill[m][n];
    }
    LabelF1->setText(VolumeReadOut(DilutionLevel));
    DrawFlask();
    ViewOnly();
}

// --- Steps -------------------------------------------------------------------------

void TFRMMS::ButtonC1Click() {
    StartDosing(StockFillRate, FillRatePerTick);
}

void TFRMMS::ButtonC2Click() {
    StopDosing(StockFillRate);
}

void TFRMMS::ButtonC3Click() {
    AcceptLastFill(StockFillRate, StockLevel, ComboBoxA1, GroupBoxC);
}

void TFRMMS::ButtonD1Click() {
    AcceptChoice(ComboBoxD1, NoFlaskMessage(), 5, GroupBoxD, GroupBoxE);
}

void TFRMMS::ButtonE1Click() {
    AcceptChoice(ComboBoxE1, NoPipetteMessage(), 6, GroupBoxE, GroupBoxF);
}

void TFRMMS::ButtonF1Click() {
    StartDosing(DilutionFillRate, FillRatePerTick);
}

void TFRMMS::ButtonF2Click() {
    StopDosing(DilutionFillRate);
}

void TFRMMS::ButtonF3Click() {
    AcceptLastFill(DilutionFillRate, DilutionLevel, ComboBoxD1, GroupBoxF);
}

// --- Save and Return -----------------------------------------------------------------

void TFRMMS::StorePreparation() {
    const std::int32_t m = SessionRecord.CurrentMaterial;
    // Step 3 is the stock's last step. Every other value goes to the dilution, so this relies on
    // being called only once a column's final step is reached.
    if (PreparationStep == 3)
        StoreStock(m);
    else
        StoreDilution(m, CurrentMeasurementOf(m));
}

void TFRMMS::StoreStock(int m) {
    if (!IsModelCompound(m))
        return;
    SessionRecord.StockPrepared[m] = 1;
    SessionRecord.StockWeight[m] = SoluteWeight;
    // The record keeps the position in the list, not a volume. Reordering the flask items would
    // change the meaning of what is stored; with nothing chosen the index is -1.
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
    // Computed from the entries just written, so the pipette and flask must be stored before this
    // line.
    SessionRecord.DilutionFactor[m][n] = DilutionFactor(
        SessionRecord.DilutionPipette[m][n], SessionRecord.DilutionFlask[m][n], DilutionLevel);
}

}  // namespace pelmora
