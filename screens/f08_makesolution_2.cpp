/*
 * Takes a polymer solution through a wait and two fills, after the flask and the powder, and keeps
 * the result in the session record. Start buttons set a rate, timer ticks apply it, and OK buttons
 * stop it and check the amount before the next step opens. PreparationStep says which step a tick
 * or a repeat belongs to. The screen is entered through EnterPolymerScreen, which clears
 * everything and then either starts at the flask choice or shows the stored preparation. The rest
 * of the work is inherited from PreparationScreen.
 */
#include "screens/f08_makesolution_2.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/accessibility.h"
#include "app/common.h"
#include "model/clock.h"
#include "model/dosing.h"

namespace pelmora {
namespace {

bool IsPolymer(std::int32_t m) {
    // Guards the per-polymer arrays of the session record: a material outside their range must not
    // be used as an index.
    return PerPolymer<float>::contains(m);
}

QString MaterialName(std::int32_t m) {
    // The polymers are numbered after two other materials, so material 3 is shown as Copolymer-1.
    // Anything that is not a polymer gets an empty name.
    return IsPolymer(m) ? TFRMMX::tr("Copolymer-%1").arg(m - 2) : QString();
}

// Where the program's font is missing and a wider one stands in, the instructions
// shrink a little rather than lose the ends of their lines.
void FitTextToWidth(QLabel* label) {
    QFont font = label->font();
    // Measured line by line, since the label is as wide as its longest line, not as the whole text
    // run together.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const auto widest = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    // Goes down one pixel at a time and stops at 8, even if a line is still too wide. A font sized
    // in points reports a pixel size of -1 and is left as it is.
    while (font.pixelSize() > 8 && widest(font) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

QString HalfFillQuestion() {
    return TFRMMX::tr("The level is outside the 20% to 80% range.\r\nAre you sure?");
}
QString ShortWaitQuestion() {
    // The instructions ask for 48 hours, so a wait between 40 and 48 passes without this question.
    return TFRMMX::tr("The delay time is less than 40 hours.\r\nAre you sure?");
}

PreparationLayout PolymerLayout() {
    // Built in a free function because the result goes to the base class constructor, before any
    // member of TFRMMX exists.
    return {.materialTitle = QPoint(25, 24),
            .solutionTitle = QPoint(25, 46),
            .solutionText = TFRMMX::tr("Solution"),
            .flaskGroup = QRect(25, 179, 184, 96),
            .weighGroup = QRect(25, 290, 184, 130),
            .fillTitle = TFRMMX::tr("Half Fill Flask (approx.)"),
            .fillGroup = QRect(414, 35, 184, 110),
            .slowLabel = QPoint(242, 459),
            .fastLabel = QPoint(356, 459)};
}

}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) {
    MakePicture(this, TFRMMX::tr("Clock"));
}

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

TFRMMX::TFRMMX() : PreparationScreen(PolymerLayout()) {
    // The groups are built first: the calls below pass on their labels and buttons, which are not
    // there until then.
    BuildInstructions();
    BuildWaitGroup();
    BuildFinalFill();
    // The half fill and the final fill share one rate but keep separate levels.
    AddFillStep(3, HalfFillLevel, FillRate, LabelC1);
    // Repeat of the final fill goes back to the half fill, not to an empty flask
    AddFillStep(5, FinalFillLevel, FillRate, LabelE1, &HalfFillLevel);
    OnClick(ButtonC1, &TFRMMX::ButtonC1Click);
    OnClick(ButtonC2, &TFRMMX::ButtonC2Click);
    OnClick(ButtonC3, &TFRMMX::ButtonC3Click);
    OnClick(ButtonD1, &TFRMMX::ButtonD1Click);
    OnClick(ButtonD2, &TFRMMX::ButtonD2Click);
    OnClick(ButtonD3, &TFRMMX::ButtonD3Click);
    OnClick(ButtonE1, &TFRMMX::ButtonE1Click);
    OnClick(ButtonE2, &TFRMMX::ButtonE2Click);
    OnClick(ButtonE3, &TFRMMX::ButtonE3Click);
    FinishControls({ButtonD1, ButtonD2, ButtonD3, ButtonE1, ButtonE2, ButtonE3});
}

void TFRMMX::BuildInstructions() {
    // 188 px holds the widest line at the screen font; the column has room to spare.
    Label5 = MakeTextBlock(this, "Label5",
                           TFRMMX::tr("Polymer samples need time to disolve.\n"
                                      "   (1) Select the flask size.\n"
                                      "   (2) Weight the polymer powder.\n"
                                      "   (3) Half fill the flask.\n"
                                      "   (4) Wait 48 hours.\n"
                                      "   (5) Fiinish filling the flask.\n"
                                      "See experiment script for more details."),
                           QRect(25, 75, 188, 91));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitTextToWidth(Label5);
}

void TFRMMX::BuildFinalFill() {
    const DosingGroup final =
        MakeFillGroup(this, 'E', TFRMMX::tr("Fill Flask"), QRect(415, 310, 184, 110));
    GroupBoxE = final.box;
    ButtonE1 = final.add;
    ButtonE2 = final.stop;
    LabelE1 = final.readOut;
    ButtonE3 = final.ok;
}

void TFRMMX::BuildWaitGroup() {
    GroupBoxD = MakeGroupBox(this, "GroupBoxD", TFRMMX::tr("Wait"), QRect(414, 151, 184, 144));
    // The group's client area starts below its title.
    const QPoint client(2, 18);
    // The clock and the panel add the client offset, so the clock lands at 23, 21 in the group.
    // The three buttons further down are placed in the group's own coordinates, without the
    // offset.
    PaintBox1 = new ClockFace(GroupBoxD);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(QRect(client + QPoint(21, 3), QSize(50, 50)));

    Panel1 = new QFrame(GroupBoxD);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(QRect(client + QPoint(92, 3), QSize(75, 50)));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    // A child of the panel, so its position counts from the panel's corner and not from the
    // group's.
    LabelD1 = MakeLabel(Panel1, "LabelD1", QStringLiteral("00:00"), QRect(2, 5, 71, 20));
    LabelD1->setFont(CourierFont(16, true));
    LabelD1->setAlignment(Qt::AlignCenter);
    LabelD2 = MakeLabel(Panel1, "LabelD2", TFRMMX::tr("HH:MM"), QRect(2, 25, 71, 20));
    LabelD2->setFont(CourierFont(16, false));
    LabelD2->setAlignment(Qt::AlignCenter);

    ButtonD1 = MakeButton(GroupBoxD, "ButtonD1", TFRMMX::tr("Start"), QRect(10, 78, 80, 25));
    ButtonD2 = MakeButton(GroupBoxD, "ButtonD2", TFRMMX::tr("Stop"), QRect(96, 78, 75, 25));
    ButtonD3 = MakeButton(GroupBoxD, "ButtonD3", TFRMMX::tr("OK"), QRect(54, 110, 75, 25));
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
    ResetSharedControls();
    InitPolymerState();
    // Only the digits are set here; the hands follow with the DrawFlask call that
    // EnterPolymerScreen makes next.
    LabelD1->setText(ToQString(ClockText(0)));
}

void TFRMMX::EnterPolymerScreen() {
    ResetPolymerScreen();
    DrawFlask();
    const std::int32_t m = SessionRecord.CurrentMaterial;
    const std::int32_t n = CurrentMeasurementOf(m);
    ShowTitles(MaterialName(m), n);
    // Mode 3 starts a new preparation at the choice of flask; any other mode shows the stored one.
    if (PreparationMode == 3) {
        PreparationStep = 1;
        GroupBoxA->setEnabled(true);
        ComboBoxA1->setFocus();
    } else {
        ViewStored(m, n);
    }
}

// The stored preparation in the last step, the clock at the stored wait.
void TFRMMX::ViewStored(int m, int n) {
    PreparationStep = 5;
    // If either number is out of range nothing is read from the record, and the amounts stay at
    // the zeros set by the reset.
    if (IsPolymer(m) && IsMeasurement(n)) {
        SelectStoredItem(ComboBoxA1, SessionRecord.PolymerFlask[m][n]);
        SoluteWeight = SessionRecord.PolymerWeight[m][n];
        HalfFillLevel = SessionRecord.PolymerHalfFill[m][n];
        WaitMinutes = SessionRecord.PolymerWait[m][n];
        FinalFillLevel = SessionRecord.PolymerFill[m][n];
    }
    LabelB1->setText(WeightReadOut(SoluteWeight));
    LabelC1->setText(VolumeReadOut(HalfFillLevel));
    LabelE1->setText(VolumeReadOut(FinalFillLevel));
    // Comes after all the amounts are set, because it draws the clock as well as the flask.
    DrawFlask();
    ViewOnly();
}

void TFRMMX::DrawClock() {
    // Digits, hands and spoken description are all set from WaitMinutes here, so they agree. The
    // digits go first, as the description is made from them.
    LabelD1->setText(ToQString(ClockText(WaitMinutes)));
    PaintBox1->SetMinutes(WaitMinutes);
    PaintBox1->setAccessibleDescription(LabelD1->text() + TFRMMX::tr(" hours and minutes"));
}

void TFRMMX::DrawFlask() {
    DrawClock();
    // The class name is needed: a plain DrawFlask() would call this method again without end.
    PreparationScreen::DrawFlask();
}

// --- Steps -------------------------------------------------------------------------

void TFRMMX::ButtonC1Click() {
    StartDosing(FillRate, FillRatePerTick);
}

void TFRMMX::ButtonC2Click() {
    StopDosing(FillRate);
}

void TFRMMX::ButtonC3Click() {
    // Stopped before the checks, so that the level cannot go on rising while a question is open.
    // Answering no keeps the level and stays in this step.
    StopDosing(FillRate);
    if (!FillAccepted(HalfFillLevel, ComboBoxA1, GroupBoxC))
        return;
    if (!HalfFillInRange(HalfFillLevel) && !ConfirmBox(HalfFillQuestion()))
        return;
    FinalFillLevel = HalfFillLevel;  // the final fill goes on from the half-filled flask
    GoToStep(4, GroupBoxC, GroupBoxD);
}

void TFRMMX::ButtonD1Click() {
    // The clock moves when a timer tick reaches TickOtherStep with this rate. WaitMinutes is not
    // cleared, so Start after Stop goes on from the time already reached.
    WaitRate = WaitMinutesPerTick;
    Timer1->start();
}

void TFRMMX::ButtonD2Click() {
    WaitRate = 0;
    Timer1->stop();
}

void TFRMMX::ButtonD3Click() {
    // The timer would keep running behind the question, and the answer would then be given for a
    // shorter wait than the one kept. After a no, Start can add more hours.
    WaitRate = 0;
    Timer1->stop();
    if (!WaitLongEnough(WaitMinutes) && !ConfirmBox(ShortWaitQuestion()))
        return;
    GoToStep(5, GroupBoxD, GroupBoxE);
}

void TFRMMX::ButtonE1Click() {
    StartDosing(FillRate, FillRatePerTick);
}

void TFRMMX::ButtonE2Click() {
    StopDosing(FillRate);
}

void TFRMMX::ButtonE3Click() {
    AcceptLastFill(FillRate, FinalFillLevel, ComboBoxA1, GroupBoxE);
}

// --- Repeat, Save and Return ---------------------------------------------------------

void TFRMMX::StopOtherRates() {
    // The wait is not among the steps given to AddFillStep, so its rate is cleared here.
    WaitRate = 0;
}

void TFRMMX::RepeatOtherStep() {
    // Just the wait is repeated here; the two fills were registered with AddFillStep, along with
    // the level each goes back to.
    if (PreparationStep != 4)
        return;
    WaitMinutes = 0;
    DrawFlask();  // the clock back at 00:00
}

void TFRMMX::StorePreparation() {
    const std::int32_t m = SessionRecord.CurrentMaterial;
    const std::int32_t n = CurrentMeasurementOf(m);
    // Without a valid polymer and measurement there is no place in the record, and nothing is
    // stored.
    if (!IsPolymer(m) || !IsMeasurement(n))
        return;
    SessionRecord.SolutionPrepared[m][n] = 1;
    SessionRecord.PolymerWeight[m][n] = SoluteWeight;
    // Kept as the position in the list, which ViewStored uses to select the flask again. Changing
    // the order of the list would change what older records mean.
    SessionRecord.PolymerFlask[m][n] = ComboBoxA1->currentIndex();
    SessionRecord.PolymerHalfFill[m][n] = HalfFillLevel;
    SessionRecord.PolymerWait[m][n] = WaitMinutes;
    SessionRecord.PolymerFill[m][n] = FinalFillLevel;
    // Must come after the flask is stored, since the flask is read back from the record.
    SessionRecord.PolymerConcentration[m][n] =
        PolymerConcentration(SoluteWeight, SessionRecord.PolymerFlask[m][n], FinalFillLevel);
}

// --- The clock ---------------------------------------------------------------------

// Dissolving takes its own time: neither the slider nor chance changes it.
void TFRMMX::TickOtherStep() {
    // The step is checked so that ticks during weighing or filling leave the clock alone.
    if (PreparationStep == 4)
        WaitMinutes = AdvanceWait(WaitMinutes, WaitRate);
}

}  // namespace pelmora
