// A student's whole path, login to export, from the keyboard alone: not one mouse
// event and no handler called by the test. The same path done with the mouse must
// leave the same session file and write the same report.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "tests/screens/student_path.h"

namespace pelmora::testing {
namespace {

// Counts every mouse event the application receives.
class MouseEventCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                ++count;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct PathResult {
    QByteArray session;
    QByteArray report;
};

class KeyboardPath : public StudentPathTest {
protected:
    PathResult Walk(Hands& hands) {
        ScriptedDialogs dialogs;
        TemporaryWorkingDirectory cwd;
        WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs"),
                        *NewSession("KEYS1", "pw", "Kim"));
        FreshStart();
        const QString reportPath = cwd.path() + QStringLiteral("/report.csv");
        PathSightings seen;
        StudentPath(hands, dialogs, reportPath, seen);
        EXPECT_EQ(seen.cursor, "281.5");
        EXPECT_EQ(dialogs.all, QStringList()) << "no message on a careful path";
        return {ReadWholeFile(cwd.sessionsPath() + QStringLiteral("/KEYS1.qvs")),
                ReadWholeFile(reportPath)};
    }
};

TEST_F(KeyboardPath, WholePathByKeysEqualsThePathByMouse) {
    MouseEventCounter mouseEvents;
    qApp->installEventFilter(&mouseEvents);
    Keyboard keyboard;
    const PathResult byKeys = Walk(keyboard);
    qApp->removeEventFilter(&mouseEvents);
    ASSERT_FALSE(HasFatalFailure()) << "the keyboard path stopped";
    EXPECT_EQ(mouseEvents.count, 0);

    Mouse mouse;
    const PathResult byMouse = Walk(mouse);
    ASSERT_FALSE(HasFatalFailure()) << "the mouse path stopped";

    ASSERT_EQ(byKeys.session.size(), static_cast<qsizetype>(SessionRecordSize));
    EXPECT_TRUE(byKeys.session == byMouse.session) << "the session files differ";
    const auto* record = reinterpret_cast<const TSessionRecord*>(byKeys.session.constData());
    EXPECT_EQ(record->StockFlask[2], 2);
    EXPECT_NEAR(record->StockWeight[2], 10.0F, 0.05F);
    EXPECT_EQ(record->DilutionPipette[2][2], 4);
    EXPECT_EQ(record->ScanStart[2][2], 280);
    EXPECT_EQ(record->ScanEnd[2][2], 330);
    EXPECT_EQ(record->ScanSpeed[2][2], 2);
    EXPECT_EQ(record->MeasurementMode[2][2], 2);

    ASSERT_TRUE(byKeys.report.startsWith("Quarv - Software Development Template\r\n"));
    EXPECT_TRUE(byKeys.report.contains("Acenaphthene. Measurement number: 2\r\n"));
    EXPECT_EQ(WithoutTime(byKeys.report), WithoutTime(byMouse.report));
}

// Every View opens its screen and its Return comes back; every Delete, Reset, Log Out
// and Exit asks its question; all from the keyboard.
TEST_F(KeyboardPath, EveryViewAndDeleteOfTheWorkflowAnswersTheKeyboard) {
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    auto record = NewSession("KEYS2", "pw", "Kim");
    record->StockPrepared[1] = 1;
    record->StockFlask[1] = 2;
    record->SolutionPrepared[1][1] = 1;
    record->DilutionFlask[1][1] = 2;
    record->DilutionPipette[1][1] = 4;
    record->SpectrumMeasured[1][1] = 1;
    WriteRecordFile(cwd.sessionsPath() + QStringLiteral("/KEYS2.qvs"), *record);
    ASSERT_NO_FATAL_FAILURE(FreshStart());
    Keyboard keys;
    TFRMSC& sc = *FRMSC;
    ASSERT_NO_FATAL_FAILURE(keys.Type(sc.EditA1, QStringLiteral("KEYS2")));
    ASSERT_NO_FATAL_FAILURE(keys.Type(sc.EditA2, QStringLiteral("pw")));
    ASSERT_NO_FATAL_FAILURE(keys.Press(sc.ButtonA2));
    ASSERT_TRUE(LoggedIn);

    const std::pair<QPushButton*, QAbstractButton*> views[] = {{sc.ButtonB1V, FRMMS->ButtonM3},
                                                               {sc.ButtonB2V, FRMMS->ButtonM3},
                                                               {sc.ButtonB3V, FRMME->ButtonS2}};
    for (const auto& [view, back] : views) {
        ASSERT_NO_FATAL_FAILURE(keys.Press(view));
        ASSERT_TRUE(back->window()->isVisible()) << view->objectName().toStdString();
        ASSERT_NO_FATAL_FAILURE(keys.Press(back));
        ASSERT_TRUE(sc.isVisible());
    }
    for (QPushButton* question :
         {sc.ButtonB1D, sc.ButtonB2D, sc.ButtonB3D, sc.ButtonM2, sc.ButtonM3, sc.ButtonM4}) {
        dialogs.AnswerNo();
        ASSERT_NO_FATAL_FAILURE(keys.Press(question));
    }
    EXPECT_EQ(dialogs.questions.size(), 6);
    EXPECT_EQ(dialogs.endProgramCalls, 0);
    EXPECT_TRUE(SessionRecord.SpectrumMeasured[1][1]) << "No deletes nothing";
}

}  // namespace
}  // namespace pelmora::testing
