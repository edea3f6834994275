// The session control screen driven as a student and a supervisor use it: logins,
// the workflow's enabled states, the three deletes, Reset, Log Out and Exit, with the
// session file on disk checked after each step that saves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f06_makesolution.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

// The order counts. EnabledSteps and the expected lists in the tests follow it, and
// StartsWithTheLoginBlock uses it as the tab order after one swap, so a control moved here changes
// what several tests compare.
const QStringList AllControls = {"EditA1",     "EditA2",    "ButtonA1",  "ButtonA2",  "ComboBoxB1",
                                 "CheckBoxB1", "ButtonB1G", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                 "CheckBoxB2", "ButtonB2G", "ButtonB2V", "ButtonB2D", "CheckBoxB3",
                                 "ButtonB3G",  "ButtonB3V", "ButtonB3D", "ButtonM1",  "ButtonM2",
                                 "ButtonM3",   "ButtonM4"};
// What is enabled while no student is logged in. ButtonM4 stands both here and in Menu, because
// Exit can be pressed with or without a login.
const QStringList LoginBlock = {"EditA1", "EditA2", "ButtonA1", "ButtonA2", "ButtonM4"};
const QStringList Menu = {"ButtonM1", "ButtonM2", "ButtonM3", "ButtonM4"};

// The question texts are compared whole, with their \r\n, against what the scripted dialogs
// recorded, so a changed line break fails a test just as a changed word does.
const QString StockQuestion = QStringLiteral(
    "This will reset the stock solution. It will also delete\r\nall measurements made using the "
    "stock solution.\r\nAre you sure?");
const QString SolutionQuestion = QStringLiteral(
    "This will delete the solution. It will also delete\r\nany measurement made using the "
    "solution.\r\nAre you sure?");
const QString SpectrumQuestion =
    QStringLiteral("This will delete the measurements\r\nAre you sure?");
const QString ResetQuestion = QStringLiteral("This will erase all data.\r\nAre you sure?");
const QString LogOutQuestion = QStringLiteral("This will end your session.\r\nAre you sure?");
const QString ExitQuestion = QStringLiteral("This will end the program.\r\nAre you sure?");
// One text for every refused student login in the attempts table below: an empty, unknown or
// refused reference and a wrong password cannot be told apart by the message.
const QString InvalidStudentLogin = QStringLiteral("Invalid Student Login.");

// Drives the real session screen through its global pointer FRMSC, with dialogs answered from a
// script and files kept in a temporary folder. The screen, SessionRecord and LoggedIn are globals
// that outlive a test, so SetUp starts the program state again and TearDown takes back the login.
// Tests queue their answers with AnswerYes or AnswerNo before the click that asks, then look at
// the screen, the record in memory and the file on disk.
class SessionControl : public ::testing::Test {
protected:
    // googletest constructs the members before it calls SetUp, so the scripted dialogs, the
    // temporary folder and the settings are already in place when the program start runs.
    void SetUp() override {
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
    }
    // Several tests end with a student still logged in. LoggedIn is a global, so without this the
    // next test would inherit that login.
    void TearDown() override { LoggedIn = false; }

    // Workflow controls enabled besides the menu buttons, which a logged-in student
    // always has.
    QStringList EnabledSteps() const {
        // Call this only while a student is logged in: removeOne reports a failure for each menu
        // button that is not enabled, so the returned list holds workflow steps alone.
        QStringList steps = EnabledAmong(FRMSC, AllControls);
        for (const QString& name : Menu)
            EXPECT_TRUE(steps.removeOne(name)) << name.toStdString();
        return steps;
    }
    QString Ticks() const {
        QString ticks;
        // One mark per step in the order stock, solution, spectrum. A solution that is prepared
        // but not measured gives "XX-".
        for (QCheckBox* box : {FRMSC->CheckBoxB1, FRMSC->CheckBoxB2, FRMSC->CheckBoxB3})
            ticks += box->isChecked() ? QLatin1Char('X') : QLatin1Char('-');
        return ticks;
    }
    // Sets both texts directly instead of typing them, then presses the student button; ButtonA1
    // beside it is the supervisor's. QPushButton::click does nothing on a disabled button, so this
    // also needs the login block to be enabled.
    void Login(const QString& reference, const QString& password) {
        FRMSC->EditA1->setText(reference);
        FRMSC->EditA2->setText(password);
        FRMSC->ButtonA2->click();
    }
    // The item counts from 0 while the record counts from 1: item 2 of ComboBoxB2 is measurement
    // 3, item 1 of ComboBoxB1 is material 2. Qt emits activated for a user's pick but not for
    // setCurrentIndex, so the change handler is called here by hand. Any list other than
    // ComboBoxB1 is taken for ComboBoxB2.
    void Choose(QComboBox* list, int item) {
        list->setCurrentIndex(item);
        if (list == FRMSC->ComboBoxB1)
            FRMSC->ComboBoxB1Change();
        else
            FRMSC->ComboBoxB2Change();
    }

    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    TemporarySettings settings;
};

// A session with work in both model compounds: stock and three solutions of AMMP,
// two of them measured; stock and solution 5 of Acenaphthene.
std::unique_ptr<TSessionRecord> SessionWithWork() {
    // CurrentMaterial and CurrentMeasurement[1] are left as NewSession sets them. The tests rely
    // on both being 1, so that a login opens at AMMP, measurement 1.
    auto r = NewSession("GROUP7", "Tulip", "Ann Lee");
    r->StockPrepared[1] = 1;
    r->StockWeight[1] = 10.2F;
    r->StockFlask[1] = 2;
    // Pipette and factor get values other than zero, so that a delete which forgot to clear them
    // would show.
    for (int k = 1; k <= 3; ++k) {
        r->SolutionPrepared[1][k] = 1;
        r->DilutionPipette[1][k] = 4;
        r->DilutionFactor[1][k] = 0.01F;
    }
    // Measurement 3 is left out on purpose: it is the one solution of AMMP that is prepared but
    // not measured, which the workflow test needs for its "XX-" state.
    for (int k = 1; k <= 2; ++k) {
        r->SpectrumMeasured[1][k] = 1;
        r->ScanSpeed[1][k] = 3;
        r->MeasurementMode[1][k] = 2;
        // The pair fits together, as 10 to the power -0.8 is about 0.16. Both differ from the
        // blank values 0 and 1 that a deleted spectrum must show at this index.
        r->SavedAbsorbance[1][k][600] = 0.8F;
        r->SavedTransmittance[1][k][600] = 0.16F;
    }
    r->StockPrepared[2] = 1;
    r->SolutionPrepared[2][5] = 1;
    // A number other than 1, so that switching to Acenaphthene proves each compound remembers its
    // own measurement.
    r->CurrentMeasurement[2] = 5;
    return r;
}

TEST_F(SessionControl, StartsWithTheLoginBlock) {
    EXPECT_EQ(EnabledAmong(FRMSC, AllControls), LoginBlock);
    EXPECT_EQ(FRMSC->focusWidget(), FRMSC->EditA1);
    EXPECT_EQ(FRMSC->ComboBoxB1->currentText(), QStringLiteral("AMMP"));
    EXPECT_EQ(FRMSC->ComboBoxB2->currentText(), QStringLiteral("01"));
    EXPECT_EQ(FRMSC->EditA2->echoMode(), QLineEdit::Password);
    // View before Go in the stock row: the order the screen has always had.
    QStringList tabOrder = AllControls;
    // Positions 6 and 7 of AllControls are ButtonB1G and ButtonB1V, the only pair whose tab order
    // differs from the list.
    tabOrder.swapItemsAt(6, 7);
    EXPECT_EQ(TabOrderFrom(FRMSC->EditA1, AllControls), tabOrder);
    // The footer is an edit too, but with NoFocus neither Tab nor a click can put the cursor into
    // it.
    EXPECT_EQ(FRMSC->EditFooter->focusPolicy(), Qt::NoFocus);
    // The casts give the braced list a single element type; with mixed widget pointers the loop
    // would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(FRMSC->EditA1), static_cast<QWidget*>(FRMSC->EditA2),
          static_cast<QWidget*>(FRMSC->ComboBoxB2), static_cast<QWidget*>(FRMSC->ButtonM4)})
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << w->objectName().toStdString();
    EXPECT_EQ(FRMSC->LabelA1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SessionControl, TypingAndEnterInTheLoginEdits) {
    FRMSC->EditA1->setFocus();
    TypeInto(FRMSC->EditA1, QStringLiteral("grp"));
    // Typing at the front shows whether the change to capitals keeps the cursor.
    // QLineEdit::setText moves it to the end, which would give 4 here instead of 1.
    FRMSC->EditA1->setCursorPosition(0);
    TypeInto(FRMSC->EditA1, QStringLiteral("x"));
    EXPECT_EQ(FRMSC->EditA1->text(), QStringLiteral("XGRP"));
    EXPECT_EQ(FRMSC->EditA1->cursorPosition(), 1) << "the cursor stays where the user typed";
    FRMSC->EditA1->selectAll();
    FRMSC->EditA1->paste();  // pasted text goes through the same rule (clipboard may be empty)
    // The clipboard's content is unknown, so the text is compared with its own capitals instead of
    // a fixed string.
    EXPECT_EQ(FRMSC->EditA1->text(), FRMSC->EditA1->text().toUpper());

    PressEnter(FRMSC->EditA1);
    EXPECT_EQ(FRMSC->focusWidget(), FRMSC->EditA2);
    TypeInto(FRMSC->EditA2, QStringLiteral("aB"));
    EXPECT_EQ(FRMSC->EditA2->text(), QStringLiteral("aB")) << "the password keeps its case";
    PressEnter(FRMSC->EditA2);
    EXPECT_EQ(FRMSC->focusWidget(), FRMSC->ButtonA1);
    EXPECT_FALSE(LoggedIn) << "Enter moves on, it presses nothing";
    EXPECT_TRUE(dialogs.all.isEmpty());
}

TEST_F(SessionControl, AStudentWorksThroughTheWorkflow) {
    WriteRecordFile(SessionPath("GROUP7"), *SessionWithWork());

    // Login, the reference typed in small letters.
    FRMSC->EditA1->setFocus();
    // Typed key by key, because the capitals come from the typing rule; the file is named GROUP7,
    // and the login must find it under that name.
    TypeInto(FRMSC->EditA1, QStringLiteral("group7"));
    TypeInto(FRMSC->EditA2, QStringLiteral("Tulip"));
    FRMSC->ButtonA2->click();
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->EditA1->text(), QStringLiteral("GROUP7"));
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Ann Lee"));
    // A finished step offers View and Delete; an unfinished one offers Go, but only when the step
    // before it is done. All three steps of AMMP measurement 1 are done, so no Go button is
    // enabled.
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                           "ButtonB2V", "ButtonB2D", "ButtonB3V", "ButtonB3D"}));
    EXPECT_EQ(Ticks(), "XXX");

    // Measurement 3: solution prepared, not measured. The list keeps the focus.
    FRMSC->ComboBoxB2->setFocus();
    Choose(FRMSC->ComboBoxB2, 2);
    // Qt moves the focus away from a widget that gets disabled, so refreshing the enabled states
    // must not switch this list off even for a moment.
    EXPECT_EQ(FRMSC->focusWidget(), FRMSC->ComboBoxB2);
    EXPECT_EQ(SessionRecord.CurrentMeasurement[1], 3);
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                           "ButtonB2V", "ButtonB2D", "ButtonB3G"}));
    EXPECT_EQ(Ticks(), "XX-");
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->CurrentMeasurement[1], 1)
        << "choosing saves nothing";

    // Measurement 2: delete its spectrum, first answering No.
    Choose(FRMSC->ComboBoxB2, 1);
    dialogs.AnswerNo();
    FRMSC->ButtonB3D->click();
    EXPECT_EQ(SessionRecord.SpectrumMeasured[1][2], 1);
    // Measurement 2 is selected in memory by now, yet the file still says 1: answering No saves
    // nothing, not even the selection.
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->CurrentMeasurement[1], 1);
    dialogs.AnswerYes();
    FRMSC->ButtonB3D->click();
    auto onDisk = ReadRecordFile(SessionPath("GROUP7"));
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->SpectrumMeasured[1][2], 0);
    EXPECT_EQ(onDisk->SolutionPrepared[1][2], 1);
    // Deleting only the spectrum puts the scan speed at 1, the start value for a prepared
    // solution. Deleting the solution itself, further down, takes it to 0.
    EXPECT_EQ(onDisk->ScanSpeed[1][2], 1);
    EXPECT_EQ(onDisk->SavedAbsorbance[1][2][600], 0.0F);
    // A blank spectrum lets all light through: absorbance 0 goes with transmittance 1, not 0.
    EXPECT_EQ(onDisk->SavedTransmittance[1][2][600], 1.0F);
    EXPECT_EQ(onDisk->SpectrumMeasured[1][1], 1);
    EXPECT_EQ(onDisk->CurrentMeasurement[1], 2) << "the selection is saved with the delete";
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                           "ButtonB2V", "ButtonB2D", "ButtonB3G"}));

    // Measurement 1: delete its solution, and the spectrum with it.
    Choose(FRMSC->ComboBoxB2, 0);
    dialogs.AnswerNo();
    FRMSC->ButtonB2D->click();
    EXPECT_EQ(SessionRecord.SolutionPrepared[1][1], 1);
    dialogs.AnswerYes();
    FRMSC->ButtonB2D->click();
    onDisk = ReadRecordFile(SessionPath("GROUP7"));
    EXPECT_EQ(onDisk->SolutionPrepared[1][1], 0);
    EXPECT_EQ(onDisk->SpectrumMeasured[1][1], 0);
    // The solution's own data and the spectrum that depended on it are cleared together, while the
    // stock before it and the neighbouring solution 3 stay.
    EXPECT_EQ(onDisk->DilutionPipette[1][1], 0);
    EXPECT_EQ(onDisk->ScanSpeed[1][1], 0);
    EXPECT_EQ(onDisk->MeasurementMode[1][1], 0);
    EXPECT_EQ(onDisk->StockPrepared[1], 1);
    EXPECT_EQ(onDisk->SolutionPrepared[1][3], 1);
    EXPECT_EQ(EnabledSteps(),
              QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2", "ButtonB2G"}));
    EXPECT_EQ(Ticks(), "X--");

    // The stock solution of AMMP, and with it every AMMP measurement.
    Choose(FRMSC->ComboBoxB2, 2);
    dialogs.AnswerNo();
    FRMSC->ButtonB1D->click();
    EXPECT_EQ(SessionRecord.StockPrepared[1], 1);
    dialogs.AnswerYes();
    FRMSC->ButtonB1D->click();
    onDisk = ReadRecordFile(SessionPath("GROUP7"));
    EXPECT_EQ(onDisk->StockPrepared[1], 0);
    EXPECT_EQ(onDisk->StockWeight[1], 0.0F);
    EXPECT_EQ(onDisk->SolutionPrepared[1][3], 0);
    EXPECT_EQ(onDisk->CurrentMeasurement[1], 1);
    EXPECT_EQ(onDisk->StockPrepared[2], 1) << "the other compound keeps its work";
    EXPECT_EQ(onDisk->SolutionPrepared[2][5], 1);
    // Without a stock even the measurement list is disabled, which leaves the choice of material
    // and the stock's Go.
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1G"}));
    EXPECT_EQ(FRMSC->ComboBoxB2->currentText(), QStringLiteral("01"));
    EXPECT_EQ(Ticks(), "---");

    // Acenaphthene opens at its own measurement number.
    Choose(FRMSC->ComboBoxB1, 1);
    EXPECT_EQ(SessionRecord.CurrentMaterial, 2);
    EXPECT_EQ(FRMSC->ComboBoxB2->currentText(), QStringLiteral("05"));
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                           "ButtonB2V", "ButtonB2D", "ButtonB3G"}));

    // Reset: the work goes, the student stays.
    dialogs.AnswerNo();
    FRMSC->ButtonM2->click();
    EXPECT_EQ(SessionRecord.StockPrepared[2], 1);
    dialogs.AnswerYes();
    FRMSC->ButtonM2->click();
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1G"}));
    EXPECT_EQ(FRMSC->ComboBoxB1->currentText(), QStringLiteral("AMMP"));
    // Reset writes the file at once. The password survives, the material goes back to 1, and
    // LabelPercent starts at 1, so a reset record is not simply all zeros.
    onDisk = ReadRecordFile(SessionPath("GROUP7"));
    EXPECT_EQ(onDisk->StockPrepared[2], 0);
    EXPECT_EQ(onDisk->CurrentMaterial, 1);
    EXPECT_EQ(onDisk->SessionPassword.str(), "Tulip");
    EXPECT_EQ(onDisk->LabelPercent[1], 1.0F);

    // Log Out saves, then shows the empty login block.
    Choose(FRMSC->ComboBoxB1, 3);
    dialogs.AnswerYes();
    FRMSC->ButtonM3->click();
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(EnabledAmong(FRMSC, AllControls), LoginBlock);
    EXPECT_EQ(FRMSC->EditA1->text(), QString());
    EXPECT_EQ(FRMSC->EditA2->text(), QString());
    EXPECT_EQ(FRMSC->LabelA4->text(), QString());
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->CurrentMaterial, 4);

    // The strings of the last session stay in memory, but only the file lets a student
    // in: with it gone (or out of reach), the login fails and nothing is written.
    // A folder that holds no session at all is taken for the empty stand-in of a share
    // that dropped.
    const QByteArray loggedOut = ReadWholeFile(SessionPath("GROUP7"));
    ASSERT_TRUE(QFile::rename(SessionPath("GROUP7"), QStringLiteral("away.qvs")));
    // Another session keeps the folder from being empty, so the missing GROUP7 counts as an
    // unknown student and not as a share out of reach.
    WriteRecordFile(SessionPath("OTHER"), *NewSession("OTHER", "x", "Bo"));
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_FALSE(LoggedIn);
    // The list has not been cleared since the test began, so this single entry also shows that the
    // whole workflow above reported no failed save.
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("Invalid Student Login.")});
    ASSERT_TRUE(QFile::remove(SessionPath("OTHER")));
    dialogs.infos.clear();
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_FALSE(LoggedIn);
    ASSERT_EQ(dialogs.infos.size(), 1);
    EXPECT_TRUE(dialogs.infos[0].startsWith(QStringLiteral("The session files cannot be reached")));
    EXPECT_FALSE(QFile::exists(SessionPath("GROUP7")));
    EXPECT_TRUE(QDir(QStringLiteral("Sessions")).isEmpty()) << "not even a lock is made there";
    ASSERT_TRUE(QFile::rename(QStringLiteral("away.qvs"), SessionPath("GROUP7")));  // back
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), loggedOut);
    dialogs.infos.clear();

    // Each delete and the Reset ask twice, once for the No and once for the Yes; Log Out was only
    // answered Yes. Logins and choices ask nothing.
    EXPECT_EQ(dialogs.questions,
              QStringList({SpectrumQuestion, SpectrumQuestion, SolutionQuestion, SolutionQuestion,
                           StockQuestion, StockQuestion, ResetQuestion, ResetQuestion,
                           LogOutQuestion}));
    EXPECT_TRUE(dialogs.infos.isEmpty()) << dialogs.infos.join(" | ").toStdString();
}

TEST_F(SessionControl, FailedStudentLoginsShowOneMessageAndOpenNothing) {
    // Reference and password are both empty and the file exists, so everything would match: only a
    // rule against empty references can refuse this login.
    auto emptyReference = NewSession("", "", "Nobody");
    WriteRecordFile(SessionPath(""), *emptyReference);  // "Sessions/.qvs"
    WriteRecordFile(SessionPath("GROUP7"), *NewSession("GROUP7", "Tulip", "Ann"));
    // A record just outside the sessions folder that a path in the reference would reach.
    WriteRecordFile(QStringLiteral("ESCAPE.qvs"), *NewSession("../ESCAPE", "x", "Eve"));
    // A file whose record claims a refused reference: a failed login loads it into
    // memory, and the refused reference must not then log in from there.
    WriteRecordFile(SessionPath("DECOY"), *NewSession("A:B", "x", "Eve"));

    // The order matters for DECOY and A:B. The DECOY attempt leaves a record named A:B in memory,
    // and the next attempt asks for that very name with the right password.
    const std::pair<QString, QString> attempts[] = {
        {QString(), QString()},                               // empty reference, even with ".qvs"
        {QStringLiteral("GROUP7"), QStringLiteral("tulip")},  // password case matters
        {QStringLiteral("GROUP7"), QString()},
        {QStringLiteral("GROUP8"), QStringLiteral("Tulip")},  // no such file
        {QStringLiteral("GROUP7 "), QStringLiteral("Tulip")},
        {QStringLiteral("../ESCAPE"), QStringLiteral("x")},  // refused references
        {QStringLiteral("DECOY"), QStringLiteral("x")},
        {QStringLiteral("A:B"), QStringLiteral("x")},
        {QStringLiteral("A\\B"), QStringLiteral("x")},
    };
    for (const auto& [reference, password] : attempts) {
        SCOPED_TRACE(reference.toStdString() + "/" + password.toStdString());
        // Cleared for each attempt, so the comparison below demands exactly one message per failed
        // login.
        dialogs.infos.clear();
        Login(reference, password);
        EXPECT_EQ(dialogs.infos, QStringList{InvalidStudentLogin});
        EXPECT_FALSE(LoggedIn);
        EXPECT_EQ(EnabledAmong(FRMSC, AllControls), LoginBlock);
        EXPECT_EQ(FRMSC->EditA1->text(), reference) << "the typed texts stay";
        EXPECT_EQ(FRMSC->EditA2->text(), password);
        EXPECT_EQ(FRMSC->LabelA4->text(), QString());
        EXPECT_TRUE(FRMSC->isVisible());
        if (reference.isEmpty()) {
            // The record in the ".qvs" file has an empty reference, so finding "Dummy" here shows
            // that the file was not loaded.
            EXPECT_EQ(SessionRecord.SessionReference.str(), "Dummy");
        }
        // The record outside the folder carries this reference, so seeing it in memory would give
        // away that the path had been followed, even though the login failed.
        EXPECT_NE(SessionRecord.SessionReference.str(), "../ESCAPE") << "nothing outside opened";
    }
    // After all that, a right login still works.
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Ann"));
}

TEST_F(SessionControl, CopolymersSkipTheStockStepAndOpenThePolymerScreen) {
    auto record = NewSession("POLY", "p", "Cy");
    record->CurrentMaterial = 4;
    record->StockPrepared[1] = 1;  // a stock of AMMP must not open step 2 for a copolymer
    WriteRecordFile(SessionPath("POLY"), *record);
    Login(QStringLiteral("POLY"), QStringLiteral("p"));
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->ComboBoxB1->currentText(), QStringLiteral("Copolymer-2"));
    // Material 4 needs no stock, so none of the three stock buttons is enabled and the solution's
    // Go is open at once.
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ComboBoxB2", "ButtonB2G"}));
    EXPECT_EQ(Ticks(), "---");

    FRMSC->ButtonB2G->click();
    EXPECT_EQ(PreparationMode, 3);
    EXPECT_TRUE(FRMMX->isVisible());
    EXPECT_FALSE(FRMSC->isVisible());
    EXPECT_FALSE(FRMMS->isVisible());
}

TEST_F(SessionControl, GoViewAndExportOpenTheirScreens) {
    // One row per button that leaves the session screen: which handler to call, for which
    // material, and what must be true afterwards.
    struct Case {
        const char* name;
        int material;
        void (*press)(TFRMSC&);  // a plain function: GCC's sanitizers misread member pointers
        int mode;                // PreparationMode afterwards; 0: left as it was
        int opens;               // the screen shown afterwards
    };
    // Stock Go and View set mode 1 and 2, solution Go and View set 3 and 4. Materials 1 and 2 open
    // the solutions screen, 3 to 5 the polymer screen. The plus sign turns each lambda into a
    // plain function pointer.
    const Case cases[] = {
        {"stock Go", 1, +[](TFRMSC& f) { f.ButtonB1GClick(); }, 1, ScreenSolutions},
        {"stock View", 2, +[](TFRMSC& f) { f.ButtonB1VClick(); }, 2, ScreenSolutions},
        {"solution Go, AMMP", 1, +[](TFRMSC& f) { f.ButtonB2GClick(); }, 3, ScreenSolutions},
        {"solution View, Acenaphthene", 2, +[](TFRMSC& f) { f.ButtonB2VClick(); }, 4,
         ScreenSolutions},
        {"solution Go, Copolymer-1", 3, +[](TFRMSC& f) { f.ButtonB2GClick(); }, 3, ScreenPolymer},
        {"solution View, Copolymer-3", 5, +[](TFRMSC& f) { f.ButtonB2VClick(); }, 4, ScreenPolymer},
        {"spectrum Go", 1, +[](TFRMSC& f) { f.ButtonB3GClick(); }, 0, ScreenMeasurement},
        {"spectrum View", 4, +[](TFRMSC& f) { f.ButtonB3VClick(); }, 0, ScreenMeasurement},
        {"Export", 2, +[](TFRMSC& f) { f.ButtonM1Click(); }, 0, ScreenExport},
    };
    // The session is blank, so most of these buttons would be disabled. The handlers are therefore
    // called directly instead of clicked.
    ResetSession();
    LoggedIn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowScreen(ScreenSessionControl);
        // Set after the screen is shown and without touching the list, so the right screen opens
        // only if the handler goes by the record.
        SessionRecord.CurrentMaterial = c.material;
        // None of the handlers sets 0, so a 0 afterwards shows that the handler left the mode
        // alone.
        PreparationMode = 0;
        c.press(*FRMSC);
        EXPECT_EQ(PreparationMode, c.mode);
        EXPECT_TRUE(Screen(c.opens)->isVisible());
        EXPECT_FALSE(FRMSC->isVisible());
    }
    ShowScreen(ScreenSessionControl);
}

TEST_F(SessionControl, SupervisorLogin) {
    const auto attempt = [this](const char* name, const char* password) {
        // A successful attempt leaves the supervisor screen open; going back first keeps it from
        // counting as the result of the next attempt.
        ShowScreen(ScreenSessionControl);
        dialogs.infos.clear();
        FRMSC->EditA1->setText(QString::fromLatin1(name));
        FRMSC->EditA2->setText(QString::fromLatin1(password));
        FRMSC->ButtonA1->click();
        return FRMSU->isVisible();
    };
    // The password is tried in capitals, then the name one letter short: both must match exactly,
    // case included.
    EXPECT_FALSE(attempt("ZANDO", "LIRVO"));
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("Invalid Supervisor Login.")});
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_EQ(FRMSC->EditA2->text(), QStringLiteral("LIRVO"));
    EXPECT_FALSE(attempt("ZAND", "lirvo"));

    EXPECT_TRUE(attempt("ZANDO", "lirvo"));
    EXPECT_TRUE(dialogs.infos.isEmpty());
    EXPECT_FALSE(LoggedIn) << "a supervisor is not a student";

    ASSERT_TRUE(StoreSupervisorCredentials(QStringLiteral("HEAD"), QStringLiteral("n3w"), 1000));
    // Once a new pair is stored it replaces the former one instead of being accepted beside it.
    EXPECT_FALSE(attempt("ZANDO", "lirvo"));
    EXPECT_TRUE(attempt("HEAD", "n3w"));
    FRMSU->Button2Click();
    EXPECT_TRUE(FRMSC->isVisible());
    EXPECT_EQ(EnabledAmong(FRMSC, AllControls), LoginBlock);
}

TEST_F(SessionControl, ExitAsksAndSavesNothing) {
    WriteRecordFile(SessionPath("GROUP7"), *SessionWithWork());
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    // Material 5 is now in memory but not in the file, so a save made by Exit would change the
    // bytes compared at the end.
    Choose(FRMSC->ComboBoxB1, 4);
    const QByteArray before = ReadWholeFile(SessionPath("GROUP7"));

    dialogs.AnswerNo();
    FRMSC->ButtonM4->click();
    EXPECT_EQ(dialogs.endProgramCalls, 0);
    EXPECT_TRUE(LoggedIn);
    dialogs.AnswerYes();
    FRMSC->ButtonM4->click();
    // The scripted dialogs count the request to end the program instead of carrying it out, so the
    // test can go on and look at the file.
    EXPECT_EQ(dialogs.endProgramCalls, 1);
    EXPECT_EQ(dialogs.questions, QStringList({ExitQuestion, ExitQuestion}));
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), before);
}

TEST_F(SessionControl, AFailedSaveIsReportedAndTheWorkGoesOnInMemory) {
    WriteRecordFile(SessionPath("GROUP7"), *SessionWithWork());
    Login(QStringLiteral("GROUP7"), QStringLiteral("Tulip"));
    ASSERT_TRUE(LoggedIn);
    // The share goes away: its mount point is left as an empty folder of the local disk,
    // which is never taken for the sessions folder.
    ASSERT_TRUE(QDir().rename(QStringLiteral("Sessions"), QStringLiteral("Share")));
    // An existing but empty folder is the harder case: a save could succeed there and leave the
    // work where nobody would find it.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Sessions")));
    dialogs.AnswerYes();
    FRMSC->ButtonB3D->click();
    EXPECT_EQ(dialogs.infos, QStringList{FolderUnreachableOnSave});
    // The delete is not undone when its save fails. The screen goes on from the record in memory,
    // as the enabled steps below show.
    EXPECT_EQ(SessionRecord.SpectrumMeasured[1][1], 0);
    EXPECT_EQ(EnabledSteps(), QStringList({"ComboBoxB1", "ButtonB1V", "ButtonB1D", "ComboBoxB2",
                                           "ButtonB2V", "ButtonB2D", "ButtonB3G"}));
    // A Log Out whose save fails keeps the student in, with the work, to try again.
    dialogs.infos.clear();
    dialogs.AnswerYes();
    FRMSC->ButtonM3->click();
    // Log Out has to save before it clears anything; logging out first would lose the only copy of
    // the work.
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(dialogs.infos, QStringList{FolderUnreachableOnSave});
    EXPECT_EQ(SessionRecord.SpectrumMeasured[1][1], 0);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(QDir(QStringLiteral("Sessions")).isEmpty()) << "nothing written to the stand-in";

    // The share is back, with its files.
    ASSERT_TRUE(QDir(QStringLiteral("Sessions")).removeRecursively());
    ASSERT_TRUE(QDir().rename(QStringLiteral("Share"), QStringLiteral("Sessions")));
    dialogs.AnswerYes();
    FRMSC->ButtonM3->click();
    EXPECT_FALSE(LoggedIn);
    auto saved = ReadRecordFile(SessionPath("GROUP7"));
    ASSERT_NE(saved, nullptr);
    // The delete was made while the folder was away, so it is this second Log Out that brings it
    // into the file.
    EXPECT_EQ(saved->SpectrumMeasured[1][1], 0) << "the work done meanwhile is in the file";
}

}  // namespace
}  // namespace pelmora
