// The polymer bench driven as a student drives it: weighing, half fill with its range
// question, the dissolution wait and its clock, the final fill, and the stored
// preparation in the record and the session file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <climits>
#include <cstring>

#include "app/common.h"
#include "app/screen_form.h"
#include "model/dosing.h"
#include "model/random.h"
#include "screens/f03_session.h"
#include "screens/f06_makesolution.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

using testing::ReadWholeFile;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;

// Compared with the recorded dialog text character for character, so the \r\n between the two
// sentences and the percent figures have to match what the screen asks.
const QString RangeQuestion = "The level is outside the 20% to 80% range.\r\nAre you sure?";
const QString WaitQuestion = "The delay time is less than 40 hours.\r\nAre you sure?";

// The tests drive the one global polymer form by calling its handlers directly. In PreparationStep
// 3 is the half fill, 4 the wait and 5 the final fill; each Reach helper builds on the one before
// it and asserts the step it arrives at. The form outlives a test, so whatever a test needs is set
// afresh by SetUp and by Open.
class PolymerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is global as well. Clearing its bytes keeps one test's preparations out of
        // the next, and it comes before the reset so that it cannot wipe what the reset puts in.
        std::memset(&SessionRecord, 0, sizeof SessionRecord);
        ResetSessionRecord(SessionRecord);
        // The reference becomes the name of the saved file, which the storing test reads back as
        // POLY3.qvs.
        SessionRecord.SessionReference.assign("POLY3");
        // With 0.0 as every draw a tick has a fixed size, 0.02 mg or 0.01 % at "Slow", so the
        // tests can count ticks instead of allowing for chance.
        ScriptRandom({0.0});
    }
    void TearDown() override {
        // The timer belongs to the shared form: left running, it would go on ticking in a later
        // test that turns the event loop.
        x.Timer1->stop();
        ScriptRandom({});
    }

    // Mode 3 prepares a solution and mode 4 views a stored one. Mode, material and measurement are
    // set before ShowScreen because the screen takes its captions and, in mode 4, its stored
    // values from them. Material 3 is titled Copolymer-1 and material 5 Copolymer-3.
    void Open(std::int32_t mode, std::int32_t material = 3, std::int32_t measurement = 1) {
        PreparationMode = mode;
        SessionRecord.CurrentMaterial = material;
        SessionRecord.CurrentMeasurement[material] = measurement;
        ShowScreen(ScreenPolymer);
    }

    // Calls the timer's handler directly, without an event loop, so the number of ticks is exact
    // and no test waits in real time, even while Timer1 itself is active.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            x.Timer1Timer();
    }

    // Through the flask and the weighing, straight to the half fill.
    void ReachHalfFill(int flask, float weight = 10.0F) {
        // The weight is put straight into the form, bypassing the balance, so this path needs no
        // ticks. `flask` is an index into the combo box, where 2 is 10 ml and 4 is 50 ml, not a
        // volume.
        Open(3);
        x.ComboBoxA1->setCurrentIndex(flask);
        x.ButtonA1Click();
        x.SoluteWeight = weight;
        x.ButtonB3Click();
        ASSERT_EQ(x.PreparationStep, 3);
    }

    // Levels from 20 to 80 % pass without the range question. A level outside them would need an
    // answer queued first, and this helper queues none.
    void ReachWait(float halfFill = 50.0F) {
        ReachHalfFill(2);
        x.HalfFillLevel = halfFill;
        x.ButtonC3Click();
        ASSERT_EQ(x.PreparationStep, 4);
    }

    void ReachFinalFill(float halfFill = 50.0F) {
        ReachWait(halfFill);
        x.ButtonD1Click();
        // A tick is five minutes, so 576 ticks make 2880 minutes, or 48:00. That is past the 40
        // hours, and OK goes on without its question.
        Ticks(576);
        x.ButtonD3Click();
        ASSERT_EQ(x.PreparationStep, 5);
    }

    // Fast while far from the target, "Slow" (0.01 % a tick) at the end, until the
    // hidden read-out shows the target.
    void FillUntil(const float& level, QLabel* readOut, const QString& shown, float target) {
        // `level` is a reference to the form's own field, so each round sees what the last tick
        // added. The guard ends the loop after 20000 ticks if the wanted text never appears, and
        // the assertion after it then reports the text that was reached.
        for (int guard = 0; guard < 20000 && readOut->text() != shown; ++guard) {
            int position = 0;
            // Picks the fastest slider position whose step is still smaller than what is missing,
            // so a tick does not jump past the target. Close to it no faster position qualifies
            // and the slider stays at 0. This relies on the random part being scripted to 0.0.
            while (position < 10 && FillRatePerTick * SpeedFactor(position + 1) < target - level)
                ++position;
            x.TrackBar1->setValue(position);
            x.Timer1Timer();
        }
        ASSERT_EQ(readOut->text(), shown);
    }

    // The widget is rendered as it would be painted, then converted to a fixed format so that its
    // pixels can be compared with plain qRgb values.
    QImage Dial() { return x.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ScriptedDialogs dialogs;
    // The session file is written below this temporary folder, so saving leaves nothing behind in
    // the real one.
    TemporaryWorkingDirectory directory;
    TFRMMX& x = *FRMMX;
};

TEST_F(PolymerScreen, WholePreparationIsStoredAndSaved) {
    // A marker in the neighbouring material at the same measurement: storing under a wrong index
    // would overwrite it, which is checked after the save.
    SessionRecord.PolymerWeight[4][2] = 7.0F;
    Open(3, 3, 2);
    EXPECT_EQ(x.Label1->text(), "Copolymer-1");
    EXPECT_EQ(x.Label2->text(), "Solution - 2");
    EXPECT_TRUE(x.GroupBoxA->isEnabled());
    EXPECT_FALSE(x.GroupBoxB->isEnabled());

    x.ComboBoxA1->setCurrentIndex(2);  // 10 ml
    x.ButtonA1Click();
    x.ButtonB1Click();
    Ticks(1000);  // 0.02 mg a tick at "Slow" without the random part
    EXPECT_EQ(x.LabelB1->text(), "Weight = 20.00");
    x.ButtonB3Click();

    x.ButtonC1Click();
    FillUntil(x.HalfFillLevel, x.LabelC1, "Volume = 50.00 %", 50.0F);
    x.ButtonC3Click();
    EXPECT_EQ(x.PreparationStep, 4);
    // The final fill goes on from the liquid already in the flask, so its level begins as a copy
    // of the half fill and not at zero.
    EXPECT_EQ(x.FinalFillLevel, x.HalfFillLevel);

    x.TrackBar1->setValue(10);  // the clock does not care
    x.ButtonD1Click();
    Ticks(576);
    EXPECT_EQ(x.LabelD1->text(), "48:00");
    x.ButtonD3Click();
    EXPECT_EQ(x.PreparationStep, 5);
    // The slider was left at 10 during the wait. Entering the final fill puts it back to "Slow",
    // so the tap does not open at full speed.
    EXPECT_EQ(x.TrackBar1->value(), 0);

    x.ButtonE1Click();
    FillUntil(x.FinalFillLevel, x.LabelE1, "Volume = 100.00 %", 100.0F);
    x.ButtonE3Click();
    EXPECT_TRUE(dialogs.all.isEmpty());
    // OK on the last phase does not advance the step. It closes the group and exchanges Repeat for
    // Save and Return, and nothing is stored until that button is clicked.
    EXPECT_EQ(x.PreparationStep, 5);
    EXPECT_FALSE(x.ButtonM2->isEnabled());
    EXPECT_TRUE(x.ButtonM4->isEnabled());
    EXPECT_FALSE(x.GroupBoxE->isEnabled());

    x.ButtonM4Click();
    EXPECT_FALSE(x.Timer1->isActive());
    EXPECT_TRUE(SessionRecord.SolutionPrepared[3][2]);
    EXPECT_NEAR(SessionRecord.PolymerWeight[3][2], 20.0, 0.005);
    EXPECT_EQ(SessionRecord.PolymerFlask[3][2], 2);
    // The fill stopped as soon as the label read 50.00, which a level a little to either side also
    // does; the tolerance is half of the label's last digit.
    EXPECT_NEAR(SessionRecord.PolymerHalfFill[3][2], 50.0, 0.005);
    EXPECT_EQ(SessionRecord.PolymerWait[3][2], 2880);
    EXPECT_NEAR(SessionRecord.PolymerFill[3][2], 100.0, 0.005);
    // 20 mg in a 10 ml flask filled to 100 % gives 2.0. The tolerance covers the small errors left
    // in the weight and the fill.
    EXPECT_NEAR(SessionRecord.PolymerConcentration[3][2], 2.0, 4e-4);
    // other materials, other measurements and the stock fields are untouched
    EXPECT_EQ(SessionRecord.PolymerWeight[4][2], 7.0F);
    EXPECT_FALSE(SessionRecord.SolutionPrepared[3][1]);
    EXPECT_FALSE(SessionRecord.StockPrepared[1]);
    EXPECT_EQ(SessionRecord.StockWeight[1], 0.0F);

    const QByteArray file = ReadWholeFile(directory.sessionsPath() + "/POLY3.qvs");
    ASSERT_EQ(file.size(), 482632);
    // The file is the record's bytes as they lie in memory, with nothing before or after them, so
    // a change to the struct's layout changes the file format too.
    EXPECT_EQ(std::memcmp(file.constData(), &SessionRecord, 482632), 0);
    // The comparison above would still hold if a field moved, since record and file would move
    // together. Reading the wait at a fixed offset pins its place in the file.
    std::int32_t wait = 0;
    std::memcpy(&wait, file.constData() + 1072 + 4, 4);  // PolymerWait[3][2]
    EXPECT_EQ(wait, 2880);
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(x.isVisible());
}

// The instructions keep their misspellings ("disolve", "Weight", "Fiinish"): they are
// the words students know from the experiment script.
TEST_F(PolymerScreen, CaptionsPlacesFontsAndInstructions) {
    Open(3, 4, 6);
    EXPECT_EQ(x.windowTitle(), "Quarv - Pelmora - Solutions Preparation");
    EXPECT_EQ(x.Label5->text().split('\n'),
              (QStringList{"Polymer samples need time to disolve.", "   (1) Select the flask size.",
                           "   (2) Weight the polymer powder.", "   (3) Half fill the flask.",
                           "   (4) Wait 48 hours.", "   (5) Fiinish filling the flask.",
                           "See experiment script for more details."}));
    EXPECT_EQ(x.Label5->geometry(), QRect(25, 75, 188, 91));
    struct Place {
        QGroupBox* box;
        const char* title;
        QRect geometry;
    };
    const Place groups[] = {
        {x.GroupBoxA, "Select Flask Size", {25, 179, 184, 96}},
        {x.GroupBoxB, "Weigh Solute (mg)", {25, 290, 184, 130}},
        {x.GroupBoxC, "Half Fill Flask (approx.)", {414, 35, 184, 110}},
        {x.GroupBoxD, "Wait", {414, 151, 184, 144}},
        {x.GroupBoxE, "Fill Flask", {415, 310, 184, 110}},
    };
    for (const Place& g : groups) {
        SCOPED_TRACE(g.title);
        EXPECT_EQ(g.box->title(), g.title);
        EXPECT_EQ(g.box->geometry(), g.geometry);
        // Asks whether the box would show if its window did, so the answer does not depend on the
        // state of the window itself.
        EXPECT_TRUE(g.box->isVisibleTo(&x));
    }
    const std::pair<QPushButton*, const char*> buttons[] = {
        {x.ButtonA1, "OK"},     {x.ButtonB1, "Add solute"},      {x.ButtonB2, "Stop"},
        {x.ButtonB3, "OK"},     {x.ButtonC1, "Add solvent"},     {x.ButtonC2, "Stop"},
        {x.ButtonC3, "OK"},     {x.ButtonD1, "Start"},           {x.ButtonD2, "Stop"},
        {x.ButtonD3, "OK"},     {x.ButtonE1, "Add solvent"},     {x.ButtonE2, "Stop"},
        {x.ButtonE3, "OK"},     {x.ButtonM1, "Restart"},         {x.ButtonM2, "Repeat"},
        {x.ButtonM3, "Return"}, {x.ButtonM4, "Save and Return"},
    };
    for (const auto& [button, text] : buttons)
        EXPECT_EQ(button->text(), text) << button->objectName().toStdString();
    // While preparing, the student gets no exact level to read. The labels still carry the text,
    // which is what FillUntil watches.
    EXPECT_FALSE(x.LabelC1->isVisibleTo(&x));
    EXPECT_FALSE(x.LabelE1->isVisibleTo(&x));

    for (QLabel* title : {x.Label1, x.Label2}) {
        SCOPED_TRACE(title->objectName().toStdString());
        EXPECT_EQ(title->font().pixelSize(), 16);
        EXPECT_TRUE(title->font().bold());
        // Compared with the family the helper itself returns, not with a literal name, so the
        // check follows whatever that helper picks.
        EXPECT_EQ(title->font().family(), ArialFont(16, true).family());
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_EQ(x.Label1->pos(), QPoint(25, 24));
    EXPECT_EQ(x.Label2->pos(), QPoint(25, 46));
    // The digital clock: Courier New 16 px, the time bold and its legend plain.
    EXPECT_EQ(x.LabelD1->text(), "00:00");
    EXPECT_EQ(x.LabelD2->text(), "HH:MM");
    for (const auto& [label, bold] : {std::pair{x.LabelD1, true}, std::pair{x.LabelD2, false}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->font().bold(), bold);
        EXPECT_EQ(label->font().family(), CourierFont(16, bold).family());
    }
    auto* slow = x.findChild<QLabel*>("Label3");
    auto* fast = x.findChild<QLabel*>("Label4");
    // Both labels are looked up by object name, and a renamed one comes back null, so this has to
    // stop the test before they are used.
    ASSERT_TRUE(slow != nullptr && fast != nullptr);
    EXPECT_EQ(slow->text(), "Slow");
    EXPECT_EQ(slow->pos(), QPoint(242, 459));
    EXPECT_EQ(fast->text(), "Fast");
    EXPECT_EQ(fast->pos(), QPoint(356, 459));
}

// The instructions keep the screen's font size: their label is as wide as the widest
// line, and still clear of every other control inside the left column.
TEST_F(PolymerScreen, InstructionsKeepTheScreenFont) {
    Open(3);
    QLabel* label = x.findChild<QLabel*>("Label5");
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    for (const QString& line : label->text().split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    // QFontInfo tells which font is really in use, not which was asked for. The pixel size is
    // checked only where that is Tahoma, as a substitute may differ.
    if (QFontInfo(label->font()).family() == "Tahoma") {
        EXPECT_EQ(label->font().pixelSize(), 11);
    }
    const QWidget* column = x.findChild<QWidget*>("Bevel1");
    EXPECT_TRUE(column->geometry().adjusted(2, 2, -2, -2).contains(label->geometry()));
    // Direct children only: their geometry is in the form's own coordinates, as the label's is,
    // while a control inside a group box is placed relative to that box. The column is left out
    // because the label is meant to lie within it.
    for (const QWidget* other : x.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != label && other != column && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                << other->objectName().toStdString();
        }
    }
}

// Here the buttons are really clicked and the real timer runs, which shows that the signals are
// connected; the other tests call the handlers themselves.
TEST_F(PolymerScreen, ButtonsAndTheTimerReachTheirHandlers) {
    ReachWait();
    x.ButtonD1->click();
    QElapsedTimer waited;
    waited.start();
    // Turns the event loop until the first tick has moved the clock, and gives up after five
    // seconds so that an unconnected timer fails the test instead of hanging it.
    while (x.WaitMinutes == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // At least one five-minute tick. More may have come in the same turn of the loop, so the exact
    // time is not checked.
    EXPECT_GE(x.WaitMinutes, 5);
    x.ButtonD2->click();
    EXPECT_FALSE(x.Timer1->isActive());
    dialogs.AnswerNo();
    x.ButtonD3->click();
    EXPECT_EQ(dialogs.questions, QStringList{WaitQuestion});
    x.ButtonM2->click();
    EXPECT_EQ(x.LabelD1->text(), "00:00");
    x.ButtonM3->click();
    EXPECT_TRUE(FRMSC->isVisible());
}

// Both ends of the range are allowed: 20.0 and 80.0 pass, 19.99 and 80.01 ask. In flask 1 a level
// of 19.9 is also below the range, yet only the volume message appears, so that check comes first
// and ends the attempt without a question.
TEST_F(PolymerScreen, HalfFillChecksAndTheRangeQuestion) {
    struct Case {
        int flask;
        float level;
        bool message;  // "You need more than 1.0 ml."
        bool asks;     // the range question
    } cases[] = {
        {2, 19.99F, false, true}, {2, 20.0F, false, false}, {2, 80.0F, false, false},
        {2, 80.01F, false, true}, {1, 19.9F, true, false},  {1, 10.0F, true, false},
        {5, 90.0F, false, true},
    };
    for (const Case& c : cases) {
        ReachHalfFill(c.flask);
        x.HalfFillLevel = c.level;
        // The log of dialogs grows over the whole test, so it is emptied for each case before the
        // comparison with that case's list.
        dialogs.all.clear();
        if (c.asks)
            dialogs.AnswerNo();
        x.ButtonC3Click();
        const QStringList expected = c.message ? QStringList{"You need more than 1.0 ml."}
                                     : c.asks  ? QStringList{RangeQuestion}
                                               : QStringList{};
        EXPECT_EQ(dialogs.all, expected) << c.level << " % in flask " << c.flask;
        EXPECT_EQ(x.PreparationStep, c.message || c.asks ? 3 : 4) << c.level;
        if (c.asks) {
            // A No leaves the level as it was, so a second OK asks again, and Yes then takes the
            // same level on into the final fill.
            dialogs.AnswerYes();
            x.ButtonC3Click();
            EXPECT_EQ(x.PreparationStep, 4) << c.level;
            EXPECT_EQ(x.FinalFillLevel, c.level);
        }
    }
}

// A clock that was never started stands at 0 minutes and counts as a short wait like any other. No
// keeps the student in the wait.
TEST_F(PolymerScreen, OkWithoutStartingTheClockAsksTheFortyHourQuestion) {
    ReachWait();
    dialogs.AnswerNo();
    x.ButtonD3Click();  // never started
    EXPECT_EQ(dialogs.questions, QStringList{WaitQuestion});
    EXPECT_EQ(x.PreparationStep, 4);
}

TEST_F(PolymerScreen, WaitOfThirtyNineHoursFiftyFiveAsksAndFortyHoursPasses) {
    ReachWait();
    x.ButtonD1Click();
    x.Timer1Timer();
    EXPECT_EQ(x.LabelD1->text(), "00:05");
    // One tick and 478 more are 479, and 479 × 5 = 2395 minutes, or 39:55, the last reading below
    // the limit.
    Ticks(478);
    EXPECT_EQ(x.LabelD1->text(), "39:55");
    dialogs.AnswerNo();
    x.ButtonD3Click();
    EXPECT_EQ(x.PreparationStep, 4);
    // OK stops the clock even when the answer is No, so the student has to press Start again to
    // wait longer.
    EXPECT_FALSE(x.Timer1->isActive());
    EXPECT_EQ(x.WaitRate, 0);
    x.Timer1Timer();  // a stopped clock stands still
    EXPECT_EQ(x.LabelD1->text(), "39:55");

    // Start goes on from 39:55 and not from zero, so a single tick reaches 40:00. Exactly 40 hours
    // is enough: the list of questions still holds just the first one.
    x.ButtonD1Click();
    x.Timer1Timer();
    EXPECT_EQ(x.LabelD1->text(), "40:00");
    x.ButtonD3Click();
    EXPECT_EQ(dialogs.questions, QStringList{WaitQuestion});
    EXPECT_EQ(x.PreparationStep, 5);
}

// Yes to the question accepts the short wait: the final fill opens and the wait is
// stored as it stood.
TEST_F(PolymerScreen, YesToTheFortyHourQuestionGoesOnToTheFinalFill) {
    ReachWait();
    x.ButtonD1Click();
    Ticks(479);
    ASSERT_EQ(x.LabelD1->text(), "39:55");
    // Moved away from 0 so that the check for 0 further down proves that entering the final fill
    // resets the slider.
    x.TrackBar1->setValue(4);
    dialogs.AnswerYes();
    x.ButtonD3Click();
    EXPECT_EQ(dialogs.questions, QStringList{WaitQuestion});
    EXPECT_EQ(x.PreparationStep, 5);
    EXPECT_FALSE(x.GroupBoxD->isEnabled());
    EXPECT_TRUE(x.GroupBoxE->isEnabled());
    EXPECT_EQ(x.TrackBar1->value(), 0);
    EXPECT_FALSE(x.Timer1->isActive());
    x.ButtonE3Click();
    x.ButtonM4Click();
    // 479 ticks of five minutes: the short wait is stored as it was, not raised to 40 hours.
    EXPECT_EQ(SessionRecord.PolymerWait[3][1], 2395);
    EXPECT_TRUE(SessionRecord.SolutionPrepared[3][1]);
}

// The clock draws no random part: with a script of two values, three ticks of the
// wait leave the first value for the first tick of the final fill.
TEST_F(PolymerScreen, TheWaitDrawsNoRandomPart) {
    ReachWait(50.0F);
    // Set after the wait is reached, so that nothing on the way there can use up a value.
    ScriptRandom({0.0, 0.6});
    x.ButtonD1Click();
    Ticks(3);
    dialogs.AnswerYes();
    x.ButtonD3Click();
    x.ButtonE1Click();
    // The script starts over after its last value, so the draws are 0.0, 0.6, 0.0, and 0.6 adds
    // 0.003 to the slow step of 0.01. Had the three ticks of the wait drawn as well, the first
    // fill tick would get 0.6 and reach 50.013 instead of 50.01.
    const double expected[] = {50.01, 50.01 + 0.013, 50.023 + 0.01};
    for (double level : expected) {
        x.Timer1Timer();
        EXPECT_NEAR(x.FinalFillLevel, level, 2e-5);
    }
}

TEST_F(PolymerScreen, ClockStopsAt9949) {
    ReachWait();
    x.ButtonD1Click();
    // 1300 ticks would be 6500 minutes. The clock is held at 99 × 60 + 49 = 5989, which is no
    // multiple of five, so the last step is cut short rather than left out.
    Ticks(1300);
    EXPECT_EQ(x.WaitMinutes, 5989);
    EXPECT_EQ(x.LabelD1->text(), "99:49");
}

TEST_F(PolymerScreen, HandsOnTheRenderedDial) {
    ReachWait();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    struct Case {
        std::int32_t minutes;
        QPoint blackPoints[2];
        QPoint whitePoints[2];
    } cases[] = {
        // quarter past: the minute hand points right, ending at (48, 25)
        {15, {{40, 25}, {48, 25}}, {{25, 40}, {10, 25}}},
        // half past: down, ending at (24, 48) after truncation, not at (25, 48)
        {30, {{24, 40}, {24, 48}}, {{25, 48}, {40, 25}}},
        // 48:00: both hands at 12
        {2880, {{25, 5}, {25, 12}}, {{25, 40}, {40, 25}}},
    };
    for (const Case& c : cases) {
        // The time is set directly, since only the drawing is tested. Each case names points that
        // a hand must cover and points that must stay clear, so a hand turned the wrong way fails
        // as well. 2880 minutes is a whole number of twelve-hour turns, which brings the hour hand
        // back to 12.
        x.WaitMinutes = c.minutes;
        x.DrawFlask();
        const QImage dial = Dial();
        // The points below are positions in a 50 by 50 picture, so a dial of another size must end
        // the test before they are read.
        ASSERT_EQ(dial.size(), QSize(50, 50));
        for (QPoint p : c.blackPoints)
            EXPECT_EQ(dial.pixel(p), black) << c.minutes << " at " << p.x() << "," << p.y();
        for (QPoint p : c.whitePoints)
            EXPECT_EQ(dial.pixel(p), white) << c.minutes << " at " << p.x() << "," << p.y();
        EXPECT_EQ(dial.pixel(25, 0), black);  // the rim
    }
}

TEST_F(PolymerScreen, RepeatInTheWaitSetsTheClockBackToZero) {
    ReachWait();
    x.ButtonD1Click();
    // 30 ticks are 150 minutes. Repeat throws them away but stays in the wait, leaving the phases
    // before it as they were.
    Ticks(30);
    x.ButtonM2Click();
    EXPECT_FALSE(x.Timer1->isActive());
    EXPECT_EQ(x.WaitMinutes, 0);
    EXPECT_EQ(x.WaitRate, 0);
    EXPECT_EQ(x.LabelD1->text(), "00:00");
    EXPECT_EQ(x.PreparationStep, 4);
}

TEST_F(PolymerScreen, RepeatInTheFinalFillGoesBackToTheHalfFill) {
    // 45 differs from the helper's usual 50, so the level found after Repeat can only be this
    // preparation's own half fill.
    ReachFinalFill(45.0F);
    x.ButtonE1Click();
    x.TrackBar1->setValue(8);
    Ticks(3);
    EXPECT_GT(x.FinalFillLevel, 45.0F);
    x.ButtonM2Click();
    EXPECT_EQ(x.FinalFillLevel, 45.0F);
    EXPECT_EQ(x.LabelE1->text(), "Volume = 45.00 %");
    EXPECT_EQ(x.FillRate, 0.0F);
    EXPECT_EQ(x.PreparationStep, 5);
}

TEST_F(PolymerScreen, TheFinalFillStartsFromTheHalfFillAndPassesWithoutMoreSolvent) {
    ReachWait(30.0F);
    // no liquid is drawn during the wait
    EXPECT_NE(x.Image1->picture.pixel(75, 380), qRgb(255, 255, 255));
    x.ButtonD1Click();
    // 500 ticks are 2500 minutes, or 41:40, long enough for OK to ask nothing.
    Ticks(500);
    x.ButtonD3Click();
    // The same point turns white once the final fill opens, because the flask is drawn again with
    // the 30 % carried over from the half fill.
    EXPECT_EQ(x.Image1->picture.pixel(75, 380), qRgb(255, 255, 255));
    x.ButtonE3Click();
    EXPECT_TRUE(dialogs.all.isEmpty());
    EXPECT_TRUE(x.ButtonM4->isEnabled());
}

TEST_F(PolymerScreen, EveryHandlerThatEndsAPhaseOrLeavesStopsTheTimer) {
    // Plain functions rather than member pointers: GCC's sanitizers misread calls
    // through pointers to members of a class with virtual functions.
    using Handler = void (*)(TFRMMX&);
    struct Case {
        const char* name;
        Handler end;
    } cases[] = {
        {"Stop", +[](TFRMMX& f) { f.ButtonD2Click(); }},
        {"OK", +[](TFRMMX& f) { f.ButtonD3Click(); }},
        {"Restart", +[](TFRMMX& f) { f.ButtonM1Click(); }},
        {"Repeat", +[](TFRMMX& f) { f.ButtonM2Click(); }},
        {"Return", +[](TFRMMX& f) { f.ButtonM3Click(); }},
        {"Close", +[](TFRMMX& f) { f.FormClose(); }},
    };
    for (const Case& c : cases) {
        // Each case reopens the screen and walks to the wait again, since the handler before it
        // may have left the phase or closed the form.
        ReachWait();
        x.ButtonD1Click();
        Ticks(600);  // past 40 hours: OK asks nothing
        ASSERT_TRUE(x.Timer1->isActive()) << c.name;
        c.end(x);
        EXPECT_FALSE(x.Timer1->isActive()) << c.name;
    }
    // The plus turns each lambda into a plain function pointer. Two lambdas have two different
    // types, and the braced list needs one common type to be looped over.
    for (Handler end :
         {+[](TFRMMX& f) { f.ButtonB2Click(); }, +[](TFRMMX& f) { f.ButtonB3Click(); }}) {
        Open(3);
        x.ComboBoxA1->setCurrentIndex(2);
        x.ButtonA1Click();
        x.ButtonB1Click();
        end(x);
        EXPECT_FALSE(x.Timer1->isActive());
        // The rate has to go back to zero along with the timer, so that a later tick adds no
        // solute.
        EXPECT_EQ(x.WeighRate, 0.0F);
    }
    for (Handler end :
         {+[](TFRMMX& f) { f.ButtonC2Click(); }, +[](TFRMMX& f) { f.ButtonC3Click(); }}) {
        ReachHalfFill(2);
        x.ButtonC1Click();
        Ticks(3);
        // OK stops the tap even when a few ticks are far too little to pass
        end(x);
        EXPECT_FALSE(x.Timer1->isActive());
        EXPECT_EQ(x.FillRate, 0.0F);
    }
    for (Handler end :
         {+[](TFRMMX& f) { f.ButtonE2Click(); }, +[](TFRMMX& f) { f.ButtonE3Click(); }}) {
        ReachFinalFill();
        x.ButtonE1Click();
        end(x);
        EXPECT_FALSE(x.Timer1->isActive());
        EXPECT_EQ(x.FillRate, 0.0F);
    }
}

TEST_F(PolymerScreen, ViewModeShowsTheStoredPreparation) {
    // The stored values are filled in before Open, because view mode reads them as the screen is
    // shown. Material 5 and measurement 7 are not the helper's defaults, so reading the wrong
    // entry would show zeros.
    SessionRecord.PolymerFlask[5][7] = 4;
    SessionRecord.PolymerWeight[5][7] = 31.25F;
    SessionRecord.PolymerHalfFill[5][7] = 48.5F;
    SessionRecord.PolymerWait[5][7] = 2880;
    SessionRecord.PolymerFill[5][7] = 100.0F;
    Open(4, 5, 7);
    EXPECT_EQ(x.Label1->text(), "Copolymer-3");
    EXPECT_EQ(x.PreparationStep, 5);
    EXPECT_EQ(x.ComboBoxA1->currentText(), "50 ml");
    EXPECT_EQ(x.LabelB1->text(), "Weight = 31.25");
    EXPECT_EQ(x.LabelC1->text(), "Volume = 48.50 %");
    EXPECT_EQ(x.LabelE1->text(), "Volume = 100.00 %");
    EXPECT_EQ(x.LabelD1->text(), "48:00");
    const QImage dial = Dial();
    EXPECT_EQ(dial.pixel(25, 5), qRgb(0, 0, 0));
    EXPECT_EQ(dial.pixel(25, 40), qRgb(255, 255, 255));
    // The two points lie just below and just above the flask's mark: at 100 % the liquid covers
    // the first and stops short of the second.
    EXPECT_EQ(x.Image1->picture.pixel(75, 146), qRgb(255, 255, 255));  // filled to the mark
    EXPECT_NE(x.Image1->picture.pixel(75, 140), qRgb(255, 255, 255));
    // Nothing can be changed while viewing: the five groups, Restart, Repeat and Save are
    // disabled, and Return, the one button left, has the focus.
    for (QGroupBox* box : {x.GroupBoxA, x.GroupBoxB, x.GroupBoxC, x.GroupBoxD, x.GroupBoxE})
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(x.ButtonM1->isEnabled());
    EXPECT_FALSE(x.ButtonM2->isEnabled());
    EXPECT_TRUE(x.ButtonM3->isEnabled());
    EXPECT_FALSE(x.ButtonM4->isEnabled());
    EXPECT_EQ(x.focusWidget(), x.ButtonM3);
}

TEST_F(PolymerScreen, ViewOfADamagedFileNeitherCrashesNorIndexesOutside) {
    // 99 lies beyond the flask list and the -2 further down lies before it; both must end at a
    // valid entry of the combo box. The wait is tried at both ends of its type, where arithmetic
    // on the minutes or the hands could overflow, and the fill level is infinite.
    SessionRecord.PolymerFlask[3][1] = 99;
    SessionRecord.PolymerWait[3][1] = INT_MIN;
    SessionRecord.PolymerFill[3][1] = std::numeric_limits<float>::infinity();
    Open(4, 3, 1);
    EXPECT_EQ(x.ComboBoxA1->currentText(), "None");
    SessionRecord.PolymerWait[3][1] = INT_MAX;
    SessionRecord.PolymerFlask[3][1] = -2;
    // Opened again because the changed record reaches the form only when the screen is shown.
    Open(4, 3, 1);
    EXPECT_EQ(x.ComboBoxA1->currentIndex(), 0);
    EXPECT_FALSE(Dial().isNull());
}

// Outside the fixture: no screen is opened and no record prepared. Both global forms get the same
// step and level, each in its own field, and draw directly, so any difference between the pictures
// comes from the drawing code.
TEST(BothPreparationScreens, DrawTheSameFlask) {
    FRMMS->PreparationStep = 3;
    FRMMS->StockLevel = 42.0F;
    FRMMS->DrawFlask();
    FRMMX->PreparationStep = 3;
    FRMMX->HalfFillLevel = 42.0F;
    FRMMX->DrawFlask();
    EXPECT_EQ(FRMMS->Image1->picture, FRMMX->Image1->picture);
    EXPECT_EQ(FRMMX->Image1->geometry(), QRect(234, 29, 151, 391));
}

}  // namespace
}  // namespace pelmora
