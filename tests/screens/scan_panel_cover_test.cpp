// The scan panel of the measurement screen lies over the rest of the screen. What it
// covers nobody can see, so neither Tab nor a screen reader may reach it, while each
// covered control keeps the enabled state the handlers gave it; once the panel closes,
// all of it is back within reach.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/common.h"
#include "model/random.h"
#include "screens/f07_measurement.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {
namespace {

// A control of the screen itself that lies wholly under the open scan panel.
bool CoveredByScanPanel(const TFRMME& me, const QWidget* w) {
    if (!me.Panel2->isVisible() || w == me.Panel2 || me.Panel2->isAncestorOf(w))
        return false;
    const QRect placed(w->mapTo(&me, QPoint(0, 0)), w->size());
    return me.Panel2->geometry().contains(placed);
}

// Every control Tab reaches in one round and more, starting from the focus as it is.
QList<QWidget*> TabRound() {
    QList<QWidget*> reached;
    for (int presses = 0; presses < 60; ++presses) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget(); !reached.contains(focus))
            reached << focus;
    }
    return reached;
}

QStringList CoveredAmong(const TFRMME& me, const QList<QWidget*>& controls) {
    QStringList covered;
    for (const QWidget* w : controls)
        if (w != nullptr && CoveredByScanPanel(me, w))
            covered << w->objectName();
    return covered;
}

// What a screen reader finds when it walks the window: the objects shown as visible
// that would take the focus.
void WalkReadable(QAccessibleInterface* node, QList<QWidget*>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        const QAccessible::State state = child->state();
        if (!state.invisible && state.focusable && child->object()->isWidgetType())
            found << static_cast<QWidget*>(child->object());
        WalkReadable(child, found);
    }
}

QList<QWidget*> ReadableFocusable(QWidget* window) {
    QList<QWidget*> found;
    WalkReadable(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

class ScanPanelCover : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory directory;
    TemporarySettings settings;
    TFRMME& me = *FRMME;

    void SetUp() override {
        ScriptRandom({0.5});
        StartOfProgram();
        FRMME->Timer1->stop();
        ResetSessionRecord(SessionRecord);
        SessionRecord.CurrentMaterial = 1;
        SessionRecord.StockPrepared[1] = 1;
        SessionRecord.StockConcentration[1] = 0.1F;
        SessionRecord.SolutionPrepared[1][1] = 1;
        SessionRecord.DilutionFactor[1][1] = 0.1F;
        LastScanStart = 200;
        LastScanEnd = 800;
        me.CheckBoxL1->setChecked(true);
        me.CheckBoxL2->setChecked(true);
    }
    void TearDown() override {
        me.Timer1->stop();
        ScriptRandom({});
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
    }

    void Open() {
        ShowScreen(ScreenMeasurement);
        me.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&me));
    }

    // Neither the focus nor a screen reader reaches a covered control, and Tab still
    // reaches `expected` on the panel.
    void ExpectOnlyThePanelReachable(const char* state, QWidget* expected) {
        const QList<QWidget*> reached = TabRound();
        EXPECT_EQ(CoveredAmong(me, reached), QStringList()) << "Tab, " << state;
        EXPECT_TRUE(reached.contains(expected)) << state;
        EXPECT_EQ(CoveredAmong(me, ReadableFocusable(&me)), QStringList())
            << "screen reader, " << state;
    }
};

TEST_F(ScanPanelCover, CoveredControlsAreOutOfReachWhileThePanelIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // On the load panel the lamps, the temperature and the buttons are all there.
    const QList<QWidget*> loadPanel = TabRound();
    for (QWidget* w : {static_cast<QWidget*>(me.ButtonT1), static_cast<QWidget*>(me.CheckBoxL1),
                       static_cast<QWidget*>(me.EditT1), static_cast<QWidget*>(me.ButtonM2)})
        EXPECT_TRUE(loadPanel.contains(w)) << w->objectName().toStdString();

    me.ButtonT2Click();
    me.ButtonT3Click();
    ASSERT_TRUE(me.Panel2->isVisible());
    ExpectOnlyThePanelReachable("scan panel opened", me.EditW1);
    // Covered, not switched off: the top buttons keep the states the load gave them.
    EXPECT_TRUE(me.ButtonT3->isEnabledTo(&me) && me.ButtonT4->isEnabledTo(&me));
    EXPECT_TRUE(me.ButtonM1->isEnabledTo(&me) && me.EditT1->isEnabledTo(&me));
    EXPECT_TRUE(me.CheckBoxL1->isEnabledTo(&me));

    me.ButtonS1Click();
    ASSERT_TRUE(me.Scanning);
    ExpectOnlyThePanelReachable("scanning", me.ButtonS1);
    for (int guard = 0; me.Scanning && guard < 1000; ++guard)
        me.Timer1Timer();
    ExpectOnlyThePanelReachable("scan complete", me.ButtonS3);

    // Save and Return of the reference closes the panel: all is within reach again.
    me.ButtonS3Click();
    ASSERT_FALSE(me.Panel2->isVisible());
    const QList<QWidget*> back = TabRound();
    for (QWidget* w : {static_cast<QWidget*>(me.ButtonT1), static_cast<QWidget*>(me.CheckBoxL2),
                       static_cast<QWidget*>(me.EditT1), static_cast<QWidget*>(me.ButtonM1)})
        EXPECT_TRUE(back.contains(w)) << w->objectName().toStdString();
    EXPECT_TRUE(ReadableFocusable(&me).contains(me.EditT1));
}

TEST_F(ScanPanelCover, ViewOfASavedSpectrumShowsOnlyThePanel) {
    SessionRecord.SpectrumMeasured[1][1] = 1;
    SessionRecord.ScanStart[1][1] = 300;
    SessionRecord.ScanEnd[1][1] = 400;
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(me.Panel2->isVisible());
    ExpectOnlyThePanelReachable("view", me.ButtonS2);
    // Return leaves the view; the next visit to measure finds the load panel whole.
    SessionRecord.SpectrumMeasured[1][1] = 0;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(TabRound().contains(me.CheckBoxL1));
}

}  // namespace
}  // namespace pelmora::testing
