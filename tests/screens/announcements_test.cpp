// What a screen-reader user hears while the focus stays on the control just used: each
// reading is announced once as it changes (the cursor's reading at every step, the
// weighed mass, the level in the flask region by region, the temperature reached, a
// scan's start and end), and the arrow keys step the spectrum cursor. What reaches
// the screen reader itself is checked by tests/speech.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <utility>

#include "app/accessibility.h"
#include "model/dosing.h"
#include "tests/screens/measurement_fixture.h"
#include "tests/screens/screen_state_walks.h"

namespace pelmora::testing {
namespace {

// Every announcement, in order.
class Heard {
public:
    Heard() {
        SetAnnouncementObserver([this](QWidget*, const QString& text) { texts << text; });
    }
    ~Heard() { SetAnnouncementObserver({}); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    QStringList Take() { return std::exchange(texts, {}); }

private:
    QStringList texts;
};

using Announcements = MeasurementScreenTest;

TEST_F(Announcements, AScanIsAnnouncedAsItStartsAndEndsNotAtEachTick) {
    Heard heard;
    me.ButtonT2Click();  // Load Reference
    me.ButtonT3Click();
    me.EditW1->setText(QStringLiteral("280"));
    me.EditW1Exit();
    me.EditW2->setText(QStringLiteral("400"));
    me.EditW2Exit();
    me.ButtonS1Click();
    EXPECT_EQ(heard.Take(), QStringList({"Scan of Reference / Toluene started, 280 to 400 nm"}));
    Tick(2);
    ASSERT_TRUE(me.Scanning);
    EXPECT_EQ(heard.Take(), QStringList());
    TicksToFinish();
    EXPECT_EQ(heard.Take(), QStringList({"Scan of Reference / Toluene finished, 280 to 400 nm"}));
    me.ButtonS1Click();  // Clear
    me.ButtonS1Click();
    heard.Take();
    Tick(2);
    me.ButtonS1Click();  // Stop
    EXPECT_EQ(heard.Take(), QStringList({"Scan of Reference / Toluene stopped at " +
                                         QString::number(me.ScanPosition) + " nm"}));
}

// The arrows of the cursor (and up and down in its edit) step it, the focus stays where
// it is, and each step is announced with the readings the screen shows.
TEST_F(Announcements, EachCursorStepByKeyOrButtonSaysTheWavelengthAndBothReadings) {
    me.ButtonT2Click();  // Load Reference
    me.ButtonT3Click();
    me.EditW1->setText(QStringLiteral("300"));
    me.EditW1Exit();
    me.EditW2->setText(QStringLiteral("310"));
    me.EditW2Exit();
    me.ButtonS1Click();
    TicksToFinish();
    me.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&me));
    Heard heard;
    ASSERT_TRUE(me.UpDown1->isEnabled() && me.UpDown1->isVisible());
    const auto reading = [&] {
        return QStringLiteral("Cursor at %1 nm, %2, %3")
            .arg(me.EditC1->text().trimmed(), me.LabelC1->text(), me.LabelC2->text());
    };
    struct Step {
        QWidget* focus;
        Qt::Key key;
        const char* wavelength;
    } steps[] = {
        {me.UpDown1->RightArrow, Qt::Key_Right, "300.5"},
        {me.UpDown1->RightArrow, Qt::Key_Up, "301.0"},
        {me.UpDown1->RightArrow, Qt::Key_Left, "300.5"},
        {me.UpDown1->LeftArrow, Qt::Key_Down, "300.0"},
        {me.UpDown1->LeftArrow, Qt::Key_Left, "300.0"},
        {me.UpDown1->RightArrow, Qt::Key_Space, "300.5"},
        {me.EditC1, Qt::Key_Up, "301.0"},
        {me.EditC1, Qt::Key_Down, "300.5"},
    };
    for (const Step& step : steps) {
        step.focus->setFocus();
        QTest::keyClick(step.focus, step.key);
        EXPECT_EQ(QApplication::focusWidget(), step.focus) << step.wavelength;
        EXPECT_EQ(me.EditC1->text().trimmed().toStdString(), step.wavelength);
        EXPECT_EQ(heard.Take(), QStringList({reading()})) << step.wavelength;
    }
    EXPECT_TRUE(reading().contains(QStringLiteral("Abs = "))) << reading().toStdString();

    // Left and right stay the edit's own; leaving it unchanged says nothing.
    me.EditC1->setFocus();
    QTest::keyClick(me.EditC1, Qt::Key_Left);
    EXPECT_EQ(me.EditC1->text().trimmed().toStdString(), "300.5");
    me.EditC1Exit();
    EXPECT_EQ(heard.Take(), QStringList());
    me.EditC1->setText(QStringLiteral("305"));
    me.EditC1Exit();
    EXPECT_EQ(heard.Take(), QStringList({reading()}));
}

TEST_F(Announcements, TheTemperatureIsAnnouncedOnceWhenItReachesTheTarget) {
    Heard heard;
    me.EditT1->setText(QStringLiteral("22"));
    me.EditT1Exit();
    for (int tick = 0; tick < 1000 && me.TemperatureChanging; ++tick)
        Tick();
    ASSERT_FALSE(me.TemperatureChanging);
    Tick(5);
    EXPECT_EQ(heard.Take(), QStringList({"Target temperature reached, DegC: 22"}));
}

using PreparationAnnouncements = ScreenStates;

// The weighed mass once the solid stops; the level in words each time the liquid
// passes into the next region, fast or slow, and nothing while it stays in one.
TEST_F(PreparationAnnouncements, TheWeighedMassAndEachRegionTheLiquidReaches) {
    TFRMMS& s = *FRMMS;
    SessionRecord.CurrentMaterial = 2;
    PreparationMode = 1;
    ShowScreen(ScreenSolutions);
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonA1Click();
    Heard heard;
    s.ButtonB1Click();
    Tick(s, 60);
    EXPECT_EQ(heard.Take(), QStringList()) << "the balance is not read out while it runs";
    s.ButtonB2Click();
    EXPECT_EQ(heard.Take(), QStringList({s.LabelB1->text()}));
    EXPECT_TRUE(s.LabelB1->text().startsWith(QStringLiteral("Weight = ")));
    s.ButtonB2Click();
    s.ButtonB3Click();
    EXPECT_EQ(heard.Take(), QStringList()) << "stopped already";

    s.ButtonC1Click();
    s.TrackBar1->setValue(SpeedPositions);
    while (s.StockLevel < 90.0F)
        Tick(s, 1);
    s.TrackBar1->setValue(5);
    while (s.StockLevel < 100.0F)
        Tick(s, 1);
    Tick(s, 3);
    EXPECT_EQ(heard.Take(), QStringList({"liquid below the neck", "liquid in the neck",
                                         "liquid at or above the mark"}));
    s.ButtonM2Click();  // Repeat: the flask is emptied without a word
    EXPECT_EQ(heard.Take(), QStringList());
}

}  // namespace
}  // namespace pelmora::testing
