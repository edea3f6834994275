// The screens in one language, the one PELMORA_TEST_LANGUAGE names (the program runs
// once for each, since a loaded catalogue stays for the whole process; "en" checks the
// English layout itself). In every state of every screen, each text shown or read aloud
// comes from a finished translation; each text fits its control at the control's own
// font and runs into nothing beside it; no two controls shown together share an
// accelerator letter. The messages and questions are translated too, and so are Qt's
// own buttons on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/class_window/class_table_model.h"
#include "app/class_window/class_window.h"
#include "app/class_window/marks_window.h"
#include "app/class_window/new_class_window.h"
#include "app/class_window/student_pane.h"
#include "screens/f01_splash.h"
#include "screens/f04_supervisor.h"
#include "support/scripted.h"
#include "tests/screens/screen_state_walks.h"
#include "tests/screens/screen_text_checks.h"

namespace pelmora::testing {
namespace {

QString Language() {
    const QString code = qEnvironmentVariable("PELMORA_TEST_LANGUAGE");
    return code.isEmpty() ? QStringLiteral("en") : code;
}

bool English() {
    return Language() == QLatin1String("en");
}

const Catalogue& LanguageCatalogue() {
    static const Catalogue catalogue(QStringLiteral(PELMORA_TS_DIR "/pelmora_") + Language() +
                                     QStringLiteral(".ts"));
    return catalogue;
}

// What the walks type in: the user's own words, in no catalogue. A new class's roster
// and key are the teacher's files, and the handouts' languages are listed by their own
// names, as language menus list them.
const QStringList UserData = {QStringLiteral("EAR1"),      QStringLiteral("pw"),
                              QStringLiteral("Ada"),       QStringLiteral("FIT1"),
                              QStringLiteral("class.csv"), QStringLiteral("class-key.csv"),
                              QStringLiteral("English"),   QStringLiteral("Deutsch"),
                              QStringLiteral("Français"),  QStringLiteral("Español")};

QString WhyUntranslated(const QString& text) {
    return English() ? QString() : LanguageCatalogue().Untranslated(text, UserData);
}

// The screen's font is 11 px; a text shown smaller or narrower was squeezed to fit.
QString Squeezed(const QWidget* w) {
    const int pixels = QFontInfo(w->font()).pixelSize();
    const int stretch = w->font().stretch();
    if (pixels < 11)
        return QStringLiteral("shrunk to %1 px to fit").arg(pixels);
    if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched)
        return QStringLiteral("condensed to fit");
    return {};
}

// Every fault of the texts on `window` in its present state, one line each.
QStringList TextProblems(QWidget* window) {
    QStringList problems;
    const auto checkTranslated = [&problems](const QString& where, const QString& text) {
        const QString why = WhyUntranslated(text);
        if (!why.isEmpty())
            problems << where + QLatin1Char(' ') + Quoted(text) + QStringLiteral(": ") + why;
    };
    checkTranslated(QStringLiteral("window title"), window->windowTitle());
    QHash<QString, QString> accelerators;
    QList<QWidget*> parents{window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        parents << w;
        const std::vector<ShownText> texts = TextsOf(w, UserData);
        for (const ShownText& t : texts)
            checkTranslated(NameOf(w), t.text);
        if (!texts.empty() && !Squeezed(w).isEmpty())
            problems << NameOf(w) + QLatin1Char(' ') + Quoted(texts.front().text) +
                            QStringLiteral(": ") + Squeezed(w);
        checkTranslated(NameOf(w) + QStringLiteral(" read aloud"), w->accessibleName());
        checkTranslated(NameOf(w) + QStringLiteral(" described"), w->accessibleDescription());

        const auto* label = qobject_cast<QLabel*>(w);
        const bool takesAccelerator = qobject_cast<QAbstractButton*>(w) != nullptr ||
                                      qobject_cast<QGroupBox*>(w) != nullptr ||
                                      (label != nullptr && label->buddy() != nullptr);
        if (!takesAccelerator || texts.empty())
            continue;
        const QString key = QKeySequence::mnemonic(texts.front().text).toString();
        if (key.isEmpty())
            continue;
        if (accelerators.contains(key))
            problems
                << NameOf(w) + QLatin1Char(' ') + Quoted(texts.front().text) +
                       QStringLiteral(": accelerator %1 is also %2's").arg(key, accelerators[key]);
        accelerators.insert(key, NameOf(w));
    }
    for (QWidget* parent : parents)
        problems << CrowdedTexts(parent, UserData);
    return problems;
}

void ExpectTextsFit(QWidget* window, const std::string& state) {
    ASSERT_NE(window, nullptr) << state;
    for (const QString& problem : TextProblems(window))
        ADD_FAILURE() << Language().toStdString() << " | " << window->metaObject()->className()
                      << " | " << state << " | " << problem.toStdString();
}

void ExpectScreenInUseFits(const std::string& state) {
    ExpectTextsFit(ScreenInUse(), state);
}

class TextsInTheLanguage : public ScreenStates {
protected:
    void SetUp() override {
        // The layout's widths are Tahoma's (fonts-wine); a stand-in measures otherwise.
        ASSERT_EQ(QFontInfo(ScreenFont(11)).family(), QStringLiteral("Tahoma"))
            << "install fonts-wine";
        if (!English()) {
            ASSERT_TRUE(LanguageCatalogue().Loaded()) << Language().toStdString();
        }
        ScreenStates::SetUp();
    }

    // Runs `action`, which must bring up one message or question, and checks its text.
    void ExpectMessage(const char* what, const std::function<void()>& action) {
        const qsizetype before = dialogs.all.size();
        action();
        ASSERT_EQ(dialogs.all.size(), before + 1) << what;
        const QString why = WhyUntranslated(dialogs.all.back());
        if (!why.isEmpty())
            ADD_FAILURE() << Language().toStdString() << " | message: " << what << " | "
                          << Quoted(dialogs.all.back()).toStdString() << ": " << why.toStdString();
    }
};

TEST_F(TextsInTheLanguage, EveryMessageOfTheCatalogueIsFinished) {
    for (const QString& source : LanguageCatalogue().Unfinished())
        ADD_FAILURE() << Language().toStdString()
                      << " | not finished: " << Quoted(source).toStdString();
}

TEST_F(TextsInTheLanguage, SplashScreen) {
    FRMSP->show();
    ExpectTextsFit(FRMSP, "loading");
    FRMSP->hide();
}

TEST_F(TextsInTheLanguage, SessionControlSupervisorAndExport) {
    WalkSessionScreens(ExpectScreenInUseFits);
}

TEST_F(TextsInTheLanguage, StockAndDilutionBench) {
    WalkStockAndDilutionBench(ExpectScreenInUseFits);
}

TEST_F(TextsInTheLanguage, PolymerBench) {
    WalkPolymerBench(ExpectScreenInUseFits);
}

TEST_F(TextsInTheLanguage, MeasurementScreen) {
    WalkMeasurementScreen(ExpectScreenInUseFits);
}

TEST_F(TextsInTheLanguage, MessagesAndQuestionsOfTheSessionScreens) {
    TFRMSC& sc = *FRMSC;
    ShowScreen(ScreenSessionControl);
    ASSERT_TRUE(SaveSession());
    sc.EditA1->setText(QStringLiteral("EAR1"));
    sc.EditA2->setText(QStringLiteral("wrong"));
    ExpectMessage("student login refused", [&] { sc.ButtonA2Click(); });
    ExpectMessage("supervisor login refused", [&] { sc.ButtonA1Click(); });
    sc.EditA2->setText(QStringLiteral("pw"));
    sc.ButtonA2Click();
    ASSERT_TRUE(LoggedIn);
    SessionRecord.StockPrepared[1] = 1;
    SessionRecord.SolutionPrepared[1][1] = 1;
    SessionRecord.SpectrumMeasured[1][1] = 1;
    sc.EnterSessionControlScreen();
    using Handler = void (TFRMSC::*)();
    const std::pair<const char*, Handler> questions[] = {
        {"delete stock", &TFRMSC::ButtonB1DClick},    {"delete solution", &TFRMSC::ButtonB2DClick},
        {"delete spectrum", &TFRMSC::ButtonB3DClick}, {"reset", &TFRMSC::ButtonM2Click},
        {"log out", &TFRMSC::ButtonM3Click},          {"exit", &TFRMSC::ButtonM4Click}};
    for (const auto& [what, handler] : questions) {
        dialogs.AnswerNo();
        const Handler click = handler;
        ExpectMessage(what, [&sc, click] { (sc.*click)(); });
    }

    // Another seat's file at the session's name, then no sessions folder at all.
    QFile::remove(SessionPath(QStringLiteral("EAR1")));
    WriteFile(SessionPath(QStringLiteral("EAR1")), "another seat's");
    ExpectMessage("saved elsewhere meanwhile", [] { SaveSession(); });
    ForgetLoadedSession();
    QDir(directory.sessionsPath()).removeRecursively();
    ExpectMessage("session not saved", [] { SaveSession(); });
    QDir().mkdir(directory.sessionsPath());

    TFRMSU& su = *FRMSU;
    ShowScreen(ScreenSupervisor);
    ExpectMessage("no session reference", [&] { su.Button1Click(); });
    su.EditB1->setText(QStringLiteral("FIT1"));
    su.EditC1->setText(QStringLiteral("x"));
    ExpectMessage("a percentage mistyped", [&] { su.Button1Click(); });
    su.EditC1->setText(QStringLiteral("1.0"));
    ExpectMessage("session created", [&] { su.Button1Click(); });
    dialogs.AnswerNo();
    ExpectMessage("session exists", [&] { su.Button1Click(); });
}

TEST_F(TextsInTheLanguage, MessagesAndQuestionsOfThePreparationBenches) {
    TFRMMS& s = *FRMMS;
    SessionRecord.CurrentMaterial = 1;
    PreparationMode = 1;
    ShowScreen(ScreenSolutions);
    ExpectMessage("no flask", [&] { s.ButtonA1Click(); });
    s.ComboBoxA1->setCurrentIndex(2);
    s.ButtonA1Click();
    ExpectMessage("too little solute", [&] { s.ButtonB3Click(); });
    s.ButtonB1Click();
    Tick(s, 60);
    s.ButtonB3Click();
    ExpectMessage("too little solvent", [&] { s.ButtonC3Click(); });
    SessionRecord.StockPrepared[1] = 1;
    PreparationMode = 3;
    ShowScreen(ScreenSolutions);
    s.ComboBoxD1->setCurrentIndex(2);
    s.ButtonD1Click();
    ExpectMessage("no pipette", [&] { s.ButtonE1Click(); });

    TFRMMX& x = *FRMMX;
    SessionRecord.CurrentMaterial = 3;
    ShowScreen(ScreenPolymer);
    x.ComboBoxA1->setCurrentIndex(2);
    x.ButtonA1Click();
    x.ButtonB1Click();
    Tick(x, 60);
    x.ButtonB3Click();
    x.HalfFillLevel = 95.0F;
    dialogs.AnswerYes();
    ExpectMessage("half fill out of range", [&] { x.ButtonC3Click(); });
    dialogs.AnswerNo();
    ExpectMessage("short wait", [&] { x.ButtonD3Click(); });
}

TEST_F(TextsInTheLanguage, MessagesAndQuestionsOfTheMeasurementScreen) {
    TFRMME& me = *FRMME;
    SessionRecord.CurrentMaterial = 1;
    SessionRecord.SolutionPrepared[1][1] = 1;
    me.CheckBoxL1->setChecked(false);
    me.CheckBoxL2->setChecked(true);
    ShowScreen(ScreenMeasurement);
    dialogs.AnswerNo();
    ExpectMessage("no reference", [&] { me.ButtonT1Click(); });
    me.ButtonT2Click();
    dialogs.AnswerNo();
    ExpectMessage("a lamp off", [&] { me.ButtonT3Click(); });
    ExpectMessage("single wavelength", [&] { me.ButtonT4Click(); });
    me.CheckBoxL1->setChecked(true);
    me.ButtonT3Click();
    me.EditW1->setText(QStringLiteral("x"));
    me.EditW1Exit();
    ExpectMessage("scan range mistyped", [&] { me.ButtonS1Click(); });
    me.EditW1->setText(QStringLiteral("300"));
    me.EditW1Exit();
    me.EditW2->setText(QStringLiteral("500"));
    me.EditW2Exit();
    me.ButtonS1Click();
    ScanToTheEnd(me);
    me.ButtonS3Click();  // the reference measured over 300..500 nm
    me.ButtonT1Click();
    me.ButtonT3Click();
    me.EditW1->setText(QStringLiteral("250"));
    ExpectMessage("below the reference", [&] { me.EditW1Exit(); });
    me.EditW2->setText(QStringLiteral("600"));
    ExpectMessage("above the reference", [&] { me.EditW2Exit(); });
}

// The real boxes: the program's text, and Qt's buttons in the language where the
// distribution has Qt's catalogue of it (qt6-translations-l10n).
TEST_F(TextsInTheLanguage, MessageBoxesShowQtsButtonsInTheLanguage) {
    SetMessageHandler({});
    struct Seen {
        QStringList texts;
        QStringList buttons;
    };
    const auto readBoxSoon = [](Seen& seen, Qt::Key closingKey) {
        QTimer::singleShot(0, [&seen, closingKey] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    seen.texts << label->text();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            QTest::keyClick(box, closingKey);
        });
    };
    Seen question;
    readBoxSoon(question, Qt::Key_Escape);
    ConfirmBox(TFRMSC::tr("This will end the program.\r\nAre you sure?"));
    Seen info;
    readBoxSoon(info, Qt::Key_Return);
    InfoBox(TFRMSU::tr("Session file created."));

    for (const QString& text : question.texts + info.texts)
        EXPECT_EQ(WhyUntranslated(text), QString()) << Quoted(text).toStdString();
    const bool qtTranslated =
        !English() &&
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_") + Language() + QStringLiteral(".qm"));
    if (!qtTranslated)
        return;
    // "No" is "No" in Spanish too; "Yes" differs in each language.
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    EXPECT_NE(yes, QStringLiteral("&Yes")) << "Qt's catalogue is not loaded";
    EXPECT_EQ(question.buttons,
              QStringList({yes, QCoreApplication::translate("QPlatformTheme", "&No")}));
    EXPECT_EQ(info.buttons, QStringList(QCoreApplication::translate("QPlatformTheme", "OK")));
}

// The class window in the language: its controls as the screens' are, and the texts
// that are no widget's (the table's column titles, the flags, the menus, the count of
// sessions) from finished translations too. It runs in the resizable window's own size.
TEST(ClassWindowInTheLanguage, EveryTextIsTranslatedAndFits) {
    TemporaryWorkingDirectory cwd;
    ClassWindow window;
    window.show();
    QSignalSpy scanned(&window, &ClassWindow::Scanned);
    ASSERT_TRUE(scanned.wait(10000));
    ExpectTextsFit(&window, "class window");
    QStringList texts;
    for (int c = 0; c < ClassTableModel::ColumnCount; ++c)
        texts << ClassTableModel::ColumnTitle(c);
    for (QAction* menu : window.menuBar()->actions()) {
        texts << menu->text();
        for (QAction* action : menu->menu()->actions())
            texts << action->text();
    }
    texts << window.findChild<QLabel*>("Summary")->text();
    // Every flag a row can carry, on rows open long enough and on two computers.
    ClassTableModel table(nullptr, [] { return std::chrono::milliseconds(std::chrono::hours(1)); });
    ClassRow row;
    row.path = QStringLiteral("A");
    row.entry.summary.state = SessionFileState::Session;
    row.lockHost = QStringLiteral("FIT1");  // the computer's name: the lab's own word
    row.openTwice = true;
    row.modifiedSeconds = 0;
    ClassRow leftBehind = row;
    leftBehind.path = QStringLiteral("B");
    leftBehind.lockLeftBehind = true;
    table.SetRows({row, leftBehind});
    for (int r = 0; r < 2; ++r) {
        texts << table.FlagsOf(table.row(r));
        texts << table.index(r, ClassTableModel::ComputerColumn).data().toString();
    }
    table.SetStuckMinutes(1);
    texts << table.FlagsOf(table.row(0));
    // The file states, in the words of pelmora-admin progress and the language.
    for (const SessionFileState state :
         {SessionFileState::WrongSize, SessionFileState::Damaged, SessionFileState::Foreign,
          SessionFileState::Unreadable, SessionFileState::NotRegular}) {
        ClassRow file;
        file.entry.summary.state = state;
        file.entry.summary.reference = "FIT1";
        file.entry.fileSize = 12;
        texts << table.FlagsOf(file);
    }
    // One student's work: no solution yet, then a stock without its dilution, a spectrum
    // at the detector's limit and one below it.
    StudentPane* pane = window.studentPane();
    auto record = std::make_shared<TSessionRecord>();
    ResetSessionRecord(*record);
    pane->ShowSession(record);
    texts << pane->findChild<QLabel*>("StudentMessage")->text();
    auto work = std::make_shared<TSessionRecord>(*record);
    work->StockPrepared[1] = 1;
    work->SpectrumMeasured[4][1] = work->SpectrumMeasured[5][1] = 1;
    std::fill(work->SavedAbsorbance[4][1].begin(), work->SavedAbsorbance[4][1].end(), 2.0F);
    pane->ShowSession(work);
    ExpectTextsFit(&window, "class window with a student's work");
    texts << pane->findChild<QTableWidget*>("Preparations")
                 ->item(0, StudentPane::MeasurementColumn)
                 ->text();
    auto* plot = pane->findChild<QWidget*>("StudentPlot");
    texts << plot->accessibleDescription();
    pane->findChild<QComboBox*>("SpectrumChoice")->setCurrentIndex(1);
    texts << plot->accessibleDescription();
    for (const QString& text : texts)
        EXPECT_EQ(WhyUntranslated(text), QString()) << Quoted(text).toStdString();
}

// The marks in the language: the controls, the table's titles that are no file's column
// names, the class's errors and the file dialogs' filters.
TEST(MarksInTheLanguage, EveryTextIsTranslatedAndFits) {
    TemporaryWorkingDirectory cwd;
    MarksWindow marks;
    marks.show();
    ExpectTextsFit(&marks, "marks");
    const QStringList texts = {marks.reportedTable()->horizontalHeaderItem(0)->text(),
                               marks.findChild<QLabel*>("ClassErrors")->text()};
    for (const QString& text : texts)
        EXPECT_EQ(WhyUntranslated(text), QString()) << Quoted(text).toStdString();
}

// A new class in the language: the controls, with a roster checked so that its problem
// and the state it leaves the buttons in are shown, and the table's titles.
TEST(NewClassInTheLanguage, EveryTextIsTranslatedAndFits) {
    TemporaryWorkingDirectory cwd;
    QFile roster(QStringLiteral("class.csv"));
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    roster.write("reference,password,name,amma1\nA1,p,Ann,7\n");
    roster.close();
    NewClassWindow window(1);
    window.SetRoster(QStringLiteral("class.csv"));
    window.show();
    ExpectTextsFit(&window, "new class");
    QStringList texts = {window.createButton()->accessibleDescription()};
    for (int c = 0; c < window.plannedTable()->columnCount(); ++c)
        texts << window.plannedTable()->horizontalHeaderItem(c)->text();
    // Then a good roster, written, and a late student's row: the longest states.
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roster.write("reference,password,name\nA1,p,Ann\n");
    roster.close();
    window.Check();
    ExpectTextsFit(&window, "new class, ready");
    ASSERT_TRUE(window.Create());
    ASSERT_TRUE(roster.open(QIODevice::Append));
    roster.write("B2,q,Bo\n");
    roster.close();
    window.Check();
    ExpectTextsFit(&window, "new class, a late student");
    texts << window.createButton()->accessibleDescription();
    for (const QString& text : texts)
        EXPECT_EQ(WhyUntranslated(text), QString()) << Quoted(text).toStdString();
}

}  // namespace
}  // namespace pelmora::testing
