// What a student who cannot see the screen gets from it, through QAccessible: a
// password field gives away no character; a list says its choice; the panels inside a
// screen read as panels, never as windows; names carry no padding blanks. And where the
// keyboard's focus lands after each step, so that the next Space goes on with the work
// instead of quitting, clearing or starting over, and after a refusal, so that the field
// refused is named with the message.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "app/common.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/f06_makesolution.h"
#include "screens/f07_measurement.h"
#include "screens/f08_makesolution_2.h"
#include "screens/screens.h"
#include "tests/screens/screen_state_walks.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {
namespace {

std::string Called(const QWidget* w) {
    return w == nullptr ? std::string("(nothing)") : w->objectName().toStdString();
}

using ScreenReader = ScreenStates;

// --- Passwords -----------------------------------------------------------------------

TEST_F(ScreenReader, PasswordEditsAreReadAsPasswordsAndGiveNoCharacterAway) {
    ShowScreen(ScreenSessionControl);
    std::vector<QLineEdit*> passwords;
    for (int n : {ScreenSessionControl, ScreenSupervisor, ScreenExport, ScreenSolutions,
                  ScreenMeasurement, ScreenPolymer})
        for (QLineEdit* edit : Screen(n)->findChildren<QLineEdit*>())
            if (edit->echoMode() != QLineEdit::Normal)
                passwords.push_back(edit);
    ASSERT_EQ(passwords, std::vector<QLineEdit*>{FRMSC->EditA2});

    // The desktop's bridge passes on a typed character only from a control with a text
    // to read; it reads the role and the state to choose whether keys are echoed.
    QLineEdit* edit = FRMSC->EditA2;
    TypeInto(edit, QStringLiteral("Tulip"));
    ASSERT_EQ(edit->text(), QStringLiteral("Tulip"));
    QAccessibleInterface* read = Read(edit);
    EXPECT_EQ(read->role(), QAccessible::EditableText);
    EXPECT_TRUE(read->state().passwordEdit) << "read as password text: keys are not echoed";
    EXPECT_TRUE(read->state().editable);
    EXPECT_EQ(read->textInterface(), nullptr) << "no text to read back";
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Password:"));
    for (auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                      QAccessible::Help, QAccessible::Accelerator})
        for (const QChar c : QStringLiteral("Tulip"))
            EXPECT_FALSE(read->text(kind).contains(c)) << kind;

    // Logged in, the edit is grey and still holds the session's password.
    ASSERT_TRUE(SaveSession());
    edit->clear();
    TypeInto(FRMSC->EditA1, QStringLiteral("EAR1"));
    TypeInto(edit, QStringLiteral("pw"));
    FRMSC->ButtonA2Click();
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(edit->text(), QStringLiteral("pw"));
    EXPECT_EQ(Read(edit)->text(QAccessible::Value), QString());
    EXPECT_EQ(Read(edit)->textInterface(), nullptr);
}

// --- Lists ---------------------------------------------------------------------------

// What a screen reader reads as the text of the closed `list`, and the part of it read
// as selected.
QStringList TextOf(QComboBox* list) {
    QAccessibleTextInterface* text = Read(list)->textInterface();
    if (text == nullptr)
        return {QStringLiteral("(no text)")};
    int start = 0;
    int end = 0;
    if (text->selectionCount() == 1)
        text->selection(0, &start, &end);
    return {text->text(0, text->characterCount()), text->text(start, end)};
}

// A screen reader reads a closed list's value from its text, the whole of it selected,
// and hears a new choice as the text replacing the old one. Qt's offscreen platform
// carries no events: the desktop shows that part (Orca says the new item).
TEST_F(ScreenReader, ListsSayTheirChoiceAsTheArrowKeysChangeIt) {
    ASSERT_TRUE(SaveSession());
    ShowScreen(ScreenSessionControl);
    TypeInto(FRMSC->EditA1, QStringLiteral("EAR1"));
    TypeInto(FRMSC->EditA2, QStringLiteral("pw"));
    FRMSC->ButtonA2Click();
    ASSERT_TRUE(LoggedIn);
    SessionRecord.StockPrepared[1] = 1;
    SessionRecord.StockPrepared[2] = 1;
    FRMSC->EnterSessionControlScreen();

    struct Case {
        QComboBox* list;
        const char* before;
        const char* after;  // after one Down
    };
    const Case cases[] = {{FRMSC->ComboBoxB1, "AMMP", "Acenaphthene"},
                          {FRMSC->ComboBoxB2, "01", "02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        c.list->setFocus();
        QAccessibleInterface* read = Read(c.list);
        EXPECT_EQ(read->role(), QAccessible::ComboBox);
        EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(c.before));
        EXPECT_EQ(read->text(QAccessible::Value), QString::fromUtf8(c.before));
        EXPECT_EQ(TextOf(c.list), QStringList({c.before, c.before}));
        QTest::keyClick(c.list, Qt::Key_Down);
        ASSERT_EQ(c.list->currentText(), QString::fromUtf8(c.after));
        EXPECT_EQ(Read(c.list)->text(QAccessible::Name), QString::fromUtf8(c.after));
        EXPECT_EQ(Read(c.list)->text(QAccessible::Value), QString::fromUtf8(c.after));
        EXPECT_EQ(TextOf(c.list), QStringList({c.after, c.after}));
    }
}

// --- Panels and names ----------------------------------------------------------------

// Every widget inside a screen, in every state: a window or a frame there would be taken
// for a window of its own; a name with a blank in front is read with a pause.
QStringList MisreadWidgets(QWidget* screen) {
    QStringList misread;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        const std::string_view roleName = Read(w)->role() == QAccessible::Window   ? "window"
                                          : Read(w)->role() == QAccessible::Border ? "frame"
                                                                                   : "";
        if (!roleName.empty())
            misread << w->objectName() + QStringLiteral(" reads as ") +
                           QString::fromLatin1(roleName.data());
        const QString name = NameOf(w);
        if (name != name.trimmed())
            misread << w->objectName() + QStringLiteral(" is named \"") + name + u'"';
    }
    return misread;
}

TEST_F(ScreenReader, PanelsReadAsPanelsAndNamesHaveNoPaddingInEveryState) {
    const auto check = [](const std::string& state) {
        EXPECT_EQ(MisreadWidgets(ScreenInUse()), QStringList()) << "state: " << state;
    };
    WalkSessionScreens(check);
    WalkStockAndDilutionBench(check);
    WalkPolymerBench(check);
    WalkMeasurementScreen(check);

    TFRMME& me = *FRMME;
    for (QWidget* panel : {static_cast<QWidget*>(me.Panel1), static_cast<QWidget*>(me.Panel2),
                           static_cast<QWidget*>(me.UpDown1)})
        EXPECT_EQ(Read(panel)->role(), QAccessible::Pane) << Called(panel);
    EXPECT_EQ(Read(me.GroupBox1)->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(me.CheckBoxL1), QStringLiteral("Ultraviolet"));
    EXPECT_EQ(NameOf(me.CheckBoxL2), QStringLiteral("Visible"));
    EXPECT_EQ(me.CheckBoxL1->text(), QStringLiteral(" Ultraviolet")) << "seen as it always was";
}

// A control standing in a group box is captioned by the box: the title is not said a
// second time as its description.
TEST_F(ScreenReader, AGroupTitleIsSaidOncePerControl) {
    struct Row {
        QWidget* control;
        const char* caption;
    };
    const Row rows[] = {
        {FRMMS->ButtonA1, "Select Flask Size"}, {FRMMS->ButtonB1, "Weigh Solute (mg)"},
        {FRMME->CheckBoxL1, "Lamps On/Off"},    {FRMME->EditW1, "Wavelength Scan Control (nm)"},
        {FRMME->RadioButtonS2, "Scan Speed"},
    };
    for (const Row& row : rows) {
        QStringList captions;
        for (const auto& [label, relation] : Read(row.control)->relations(QAccessible::Label))
            captions << label->text(QAccessible::Name);
        EXPECT_TRUE(captions.contains(QString::fromUtf8(row.caption))) << Called(row.control);
        EXPECT_FALSE(Read(row.control)->text(QAccessible::Description).contains(row.caption))
            << Called(row.control);
    }
}

// --- Where the focus lands -----------------------------------------------------------

// The focus of the screen in use; a key goes there.
QWidget* Focus() {
    return ScreenInUse()->focusWidget();
}

void Press(Qt::Key key) {
    QWidget* focus = Focus();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key);
}

// In every state of every screen some control has the focus, one that can be seen and
// used: a key always goes somewhere, and a screen reader can say where.
TEST_F(ScreenReader, EveryStateHasTheFocusOnAUsableControl) {
    const auto check = [](const std::string& state) {
        QWidget* focus = Focus();
        EXPECT_TRUE(focus != nullptr && focus->isVisible() && focus->isEnabled())
            << "state: " << state << ", focus: " << Called(focus);
    };
    WalkSessionScreens(check);
    WalkStockAndDilutionBench(check);
    WalkPolymerBench(check);
    WalkMeasurementScreen(check);
}

TEST_F(ScreenReader, AfterALoginTheFocusIsOnTheMaterialListAndFollowsTheSteps) {
    ASSERT_TRUE(SaveSession());
    ShowScreen(ScreenSessionControl);
    TFRMSC& sc = *FRMSC;
    EXPECT_EQ(Called(Focus()), "EditA1");
    TypeInto(sc.EditA1, QStringLiteral("EAR1"));
    PressEnter(sc.EditA1);
    TypeInto(sc.EditA2, QStringLiteral("pw"));
    PressEnter(sc.EditA2);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Called(Focus()), "ButtonA2");
    Press(Qt::Key_Space);
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(Called(Focus()), "ComboBoxB1") << "not Exit: a Space there would end the program";
    EXPECT_EQ(dialogs.all, QStringList());

    // Back from each step, the focus is on the step that follows.
    struct Case {
        const char* done;
        std::function<void()> finish;
        const char* next;
    };
    const Case cases[] = {
        {"stock prepared", [] { SessionRecord.StockPrepared[1] = 1; }, "ButtonB2G"},
        {"solution prepared", [] { SessionRecord.SolutionPrepared[1][1] = 1; }, "ButtonB3G"},
        {"spectrum measured", [] { SessionRecord.SpectrumMeasured[1][1] = 1; }, "ComboBoxB2"},
    };
    QPushButton* go[] = {sc.ButtonB1G, sc.ButtonB2G, sc.ButtonB3G};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        go[i]->setFocus();
        c.finish();
        ShowScreen(ScreenSessionControl);
        EXPECT_EQ(Called(Focus()), c.next) << c.done;
    }

    // A delete leaves the focus on the step to do again, never on Exit or Reset.
    sc.ButtonB3D->setFocus();
    dialogs.AnswerYes();
    Press(Qt::Key_Space);
    ASSERT_EQ(SessionRecord.SpectrumMeasured[1][1], 0);
    EXPECT_EQ(Called(Focus()), "ButtonB3G");
}

// A choice in a list brings the screen up to date; meanwhile the focus must not run
// down the buttons that go grey for a moment: each one would be announced, Exit last.
TEST_F(ScreenReader, AChoiceInAListKeepsTheFocusStill) {
    ASSERT_TRUE(SaveSession());
    ShowScreen(ScreenSessionControl);
    TFRMSC& sc = *FRMSC;
    sc.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sc));
    TypeInto(sc.EditA1, QStringLiteral("EAR1"));
    TypeInto(sc.EditA2, QStringLiteral("pw"));
    sc.ButtonA2Click();
    ASSERT_TRUE(LoggedIn);
    ASSERT_EQ(sc.focusWidget(), sc.ComboBoxB1);
    // Only the active window reports its focus moving.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sc));
    QStringList focused;
    const auto connection = QObject::connect(
        qApp, &QApplication::focusChanged,
        [&focused](QWidget*, QWidget* now) { focused << QString::fromStdString(Called(now)); });
    QTest::keyClick(sc.ComboBoxB1, Qt::Key_Down);
    QTest::keyClick(sc.ComboBoxB1, Qt::Key_Down);
    QObject::disconnect(connection);
    ASSERT_EQ(SessionRecord.CurrentMaterial, 3);
    // It may let go of the focus for a moment, which no screen reader announces.
    focused.removeAll(QStringLiteral("(nothing)"));
    focused.removeAll(QStringLiteral("ComboBoxB1"));
    EXPECT_EQ(focused, QStringList()) << "no other control took the focus on the way";
    EXPECT_EQ(sc.focusWidget(), sc.ComboBoxB1);
}

TEST_F(ScreenReader, AfterEachOkOfABenchTheFocusIsOnTheNextStep) {
    struct Step {
        std::function<void()> prepare;  // what the student did before pressing OK
        QPushButton* ok;
        QWidget* next;
    };
    TFRMMS& s = *FRMMS;
    TFRMMX& x = *FRMMX;
    const auto weigh = [](PreparationScreen& screen) {
        screen.ButtonB1Click();
        Tick(screen, 60);
    };
    const auto run = [this](int screen, int mode, int material, const std::vector<Step>& steps) {
        SessionRecord.CurrentMaterial = material;
        SessionRecord.StockPrepared[2] = 1;
        PreparationMode = mode;
        ShowScreen(screen);
        for (const Step& step : steps) {
            if (step.prepare)
                step.prepare();
            step.ok->setFocus();
            Press(Qt::Key_Space);
            EXPECT_EQ(Called(Focus()), Called(step.next)) << "after " << Called(step.ok);
        }
        EXPECT_EQ(dialogs.infos, QStringList());
    };
    run(ScreenSolutions, 1, 2,
        {{[&s] { s.ComboBoxA1->setCurrentIndex(2); }, s.ButtonA1, s.ButtonB1},
         {[&] { weigh(s); }, s.ButtonB3, s.ButtonC1},
         {[&s] { s.StockLevel = 100.0F; }, s.ButtonC3, s.ButtonM4}});
    run(ScreenSolutions, 3, 2,
        {{[&s] { s.ComboBoxD1->setCurrentIndex(2); }, s.ButtonD1, s.ComboBoxE1},
         {[&s] { s.ComboBoxE1->setCurrentIndex(2); }, s.ButtonE1, s.ButtonF1},
         {[&s] { s.DilutionLevel = 100.0F; }, s.ButtonF3, s.ButtonM4}});
    dialogs.AnswerYes();  // the short wait
    run(ScreenPolymer, 3, 3,
        {{[&x] { x.ComboBoxA1->setCurrentIndex(2); }, x.ButtonA1, x.ButtonB1},
         {[&] { weigh(x); }, x.ButtonB3, x.ButtonC1},
         {[&x] { x.HalfFillLevel = 50.0F; }, x.ButtonC3, x.ButtonD1},
         {nullptr, x.ButtonD3, x.ButtonE1},
         {[&x] { x.FinalFillLevel = 100.0F; }, x.ButtonE3, x.ButtonM4}});
}

TEST_F(ScreenReader, AfterAScanTheFocusLeavesTheButtonThatWouldClearIt) {
    TFRMME& me = *FRMME;
    SessionRecord.CurrentMaterial = 1;
    SessionRecord.StockPrepared[1] = 1;
    SessionRecord.SolutionPrepared[1][1] = 1;
    me.CheckBoxL1->setChecked(true);
    me.CheckBoxL2->setChecked(true);
    ShowScreen(ScreenMeasurement);
    EXPECT_EQ(Called(Focus()), "ButtonT2") << "the reference is loaded first";

    Press(Qt::Key_Space);  // Load Reference
    EXPECT_EQ(Called(Focus()), "ButtonT3");
    Press(Qt::Key_Space);  // Wavelength Scan
    ASSERT_TRUE(me.Panel2->isVisible());
    EXPECT_EQ(Called(Focus()), "EditW1");
    me.ButtonS1->setFocus();
    Press(Qt::Key_Space);  // Scan
    ASSERT_TRUE(me.Scanning);
    EXPECT_EQ(Called(Focus()), "ButtonS1") << "Stop stays at hand";
    ScanToTheEnd(me);
    ASSERT_EQ(me.ButtonS1->text(), QStringLiteral("Clear"));
    EXPECT_EQ(Called(Focus()), "EditC1");
    Press(Qt::Key_Space);
    EXPECT_EQ(me.ButtonS1->text(), QStringLiteral("Clear")) << "the scan is still there";
    me.ButtonS3->setFocus();
    Press(Qt::Key_Space);  // Save and Return: the reference is kept
    ASSERT_TRUE(me.ReferenceMeasured);
    EXPECT_EQ(Called(Focus()), "ButtonT1") << "Load Sample comes next";

    // A saved spectrum opens at the cursor that reads it.
    SessionRecord.SpectrumMeasured[1][1] = 1;
    ShowScreen(ScreenSessionControl);
    ShowScreen(ScreenMeasurement);
    EXPECT_EQ(Called(Focus()), "EditC1");
}

// --- Refusals ------------------------------------------------------------------------

TEST_F(ScreenReader, ARefusalSendsTheFocusBackToTheFieldItIsAbout) {
    TFRMMS& s = *FRMMS;
    TFRMME& me = *FRMME;
    SessionRecord.CurrentMaterial = 2;
    SessionRecord.StockPrepared[2] = 1;
    SessionRecord.SolutionPrepared[2][1] = 1;
    struct Case {
        const char* refusal;
        std::function<void()> make;  // brings the screen to the refusal
        QPushButton* pressed;
        QWidget* field;
    };
    const Case cases[] = {
        {"You need to select a flask size.",
         [] {
             PreparationMode = 1;
             ShowScreen(ScreenSolutions);
         },
         s.ButtonA1, s.ComboBoxA1},
        {"You need more than 1.0 mg.",
         [&s] {
             s.ComboBoxA1->setCurrentIndex(2);
             s.ButtonA1Click();
         },
         s.ButtonB3, s.ButtonB1},
        {"You need more than 1.0 ml.",
         [&s] {
             s.ButtonB1Click();
             Tick(s, 60);
             s.ButtonB3Click();
         },
         s.ButtonC3, s.ButtonC1},
        {"Error in wavelength values.",
         [&me] {
             me.CheckBoxL1->setChecked(true);
             me.CheckBoxL2->setChecked(true);
             ShowScreen(ScreenMeasurement);
             me.ButtonT2Click();
             me.ButtonT3Click();
             me.EditW2->setText(QStringLiteral("x"));
             me.EditW2Exit();
         },
         me.ButtonS1, me.EditW2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        c.make();
        dialogs.infos.clear();
        c.pressed->setFocus();
        Press(Qt::Key_Space);
        ASSERT_EQ(dialogs.infos, QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(Called(Focus()), Called(c.field));
    }
}

// A typed target outside 10..30 is held to the nearest limit; the focus comes back to
// the edit, which says the held value and its limits.
TEST_F(ScreenReader, AHeldTemperatureIsToldWhereItWasTyped) {
    TFRMME& me = *FRMME;
    SessionRecord.CurrentMaterial = 1;
    ShowScreen(ScreenMeasurement);
    struct Case {
        const char* typed;
        const char* held;
        bool refocused;
    } cases[] = {{"99", "30", true}, {"-5", "10", true}, {"25", "25", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        me.EditT1->setText(QString::fromLatin1(c.typed));
        me.ButtonM1->setFocus();  // where Tab went on from the edit
        me.EditT1Exit();
        EXPECT_EQ(me.EditT1->text(), QString::fromLatin1(c.held));
        EXPECT_EQ(me.TargetTemperature, std::atoi(c.held) * 100);
        EXPECT_EQ(Focus() == me.EditT1, c.refocused) << Called(Focus());
        EXPECT_EQ(Read(me.EditT1)->text(QAccessible::Description),
                  QStringLiteral("Min: 10    Max: 30"));
    }
    EXPECT_EQ(dialogs.all, QStringList()) << "no message a sighted student would see";
}

// The real message box, as a screen reader finds it: the text as written, and the field
// it refuses named in its description.
TEST_F(ScreenReader, ARefusalBoxNamesItsField) {
    SetMessageHandler({});
    ShowScreen(ScreenSupervisor);
    QString text;
    QString description;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        description = Read(box)->text(QAccessible::Description);
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    RefusalBox(QStringLiteral("Invalid value."), FRMSU->EditC2);
    EXPECT_EQ(text, QStringLiteral("Invalid value."));
    EXPECT_EQ(description, NameOf(FRMSU->EditC2));
    EXPECT_TRUE(description.startsWith(QStringLiteral("Percentage"))) << description.toStdString();
    EXPECT_EQ(Called(FRMSU->focusWidget()), "EditC2");
}

}  // namespace
}  // namespace pelmora::testing
