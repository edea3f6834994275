// A new class from the class window against the real pelmora-admin create-sessions on
// the same roster: the problems it lists, and every file it writes, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "app/class_window/class_table_model.h"
#include "app/class_window/class_window.h"
#include "app/class_window/new_class_window.h"
#include "app/settings/sessions_folder.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/dialog_walk.h"
#include "tests/screens/lab_accounts.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

constexpr std::uint64_t Seed = 4711;

// Every file under `folder`, by its path there, with its bytes.
std::map<QString, QByteArray> FilesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[QDir(folder).relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

void ExpectSameFiles(const std::map<QString, QByteArray>& made,
                     const std::map<QString, QByteArray>& expected) {
    QStringList madeNames, expectedNames;
    for (const auto& [name, bytes] : made)
        madeNames << name;
    for (const auto& [name, bytes] : expected)
        expectedNames << name;
    ASSERT_EQ(madeNames, expectedNames);
    for (const auto& [name, bytes] : expected)
        EXPECT_TRUE(made.at(name) == bytes) << name.toStdString() << " differs";
}

// The class's files as the working folder holds them: the sessions, and the key, the
// handouts and the text records beside the roster.
std::map<QString, QByteArray> ClassFiles() {
    std::map<QString, QByteArray> files = FilesUnder(QDir::currentPath());
    files.erase(QStringLiteral("class.csv"));
    return files;
}

// Everything but the roster goes, so that the next run starts as the first did.
void RemoveClassFiles() {
    for (const auto& [name, bytes] : ClassFiles())
        QFile::remove(name);
}

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// What create-sessions said of the roster's lines, without the roster's name.
QStringList LineProblems(const QString& err) {
    QStringList problems;
    for (const QString& line : err.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("class.csv:")))
            problems << QStringLiteral("line ") + line.mid(QStringLiteral("class.csv:").size());
    return problems;
}

QStringList Column(const QTableWidget* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

const QByteArray Roster =
    "reference,password,name,amma1,ace2,amma3,ace3\n"
    "A1,,Ann,0.5,2,1.5,0.25\n"
    "b2,secret9,Bo,,,,\n"
    "C3,,Cy Ülker,,1.25,,\n";

class NewClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
    }
    TemporaryWorkingDirectory cwd;
};

// A roster with bad rows: each problem create-sessions prints is listed by its line, in
// its words; neither button can run, and nothing is written even when asked.
TEST_F(NewClassTest, ProblemsAreListedByLineAndNothingIsWritten) {
    WriteText("class.csv",
              "reference,password,name,amma1,ace2,amma3,ace3\n"
              "A1,p,Ann,0.5,2,1.5,0.25\n"
              "A1,q,Ann again,,,,\n"
              "B2,r,Bo,7,,,\n"
              ",s,Cy,,,,\n");
    const AdminRun admin = RunAdmin({"create-sessions", "class.csv", "--seed", "1"});
    ASSERT_EQ(admin.status, 1) << admin.err.toStdString();
    const QStringList expected = LineProblems(admin.err);
    ASSERT_GE(expected.size(), 3) << admin.err.toStdString();
    ASSERT_TRUE(ClassFiles().empty());

    NewClassWindow window(Seed);
    window.SetRoster("class.csv");
    EXPECT_EQ(Items(window.problemList()), expected);
    EXPECT_FALSE(window.createButton()->isEnabled());
    EXPECT_FALSE(window.addButton()->isEnabled());
    EXPECT_FALSE(window.createButton()->accessibleDescription().isEmpty());
    EXPECT_FALSE(window.Create());
    EXPECT_FALSE(window.AddLateStudents());
    EXPECT_TRUE(ClassFiles().empty());
    EXPECT_EQ(QDir("Sessions").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // A roster that cannot be read is said, and nothing can run.
    window.SetRoster("gone.csv");
    EXPECT_TRUE(window.messages()->toPlainText().startsWith("cannot read gone.csv: "))
        << window.messages()->toPlainText().toStdString();
    EXPECT_FALSE(window.createButton()->isEnabled());
    EXPECT_FALSE(window.Create());
    EXPECT_TRUE(ClassFiles().empty());
}

// The sessions, the key, the CSV handouts in another language and the text records are
// create-sessions --seed's, byte for byte; the table shows no password.
TEST_F(NewClassTest, CreateWritesWhatCreateSessionsWrites) {
    WriteText("class.csv", Roster + "D4,,Friederike Weißenbäcker-Düsterhöft,,,,\n");
    const AdminRun admin =
        RunAdmin({"create-sessions", "class.csv", "--seed", QString::number(Seed), "--handouts",
                  "class-handouts.csv", "--language", "de", "--text-records"});
    ASSERT_EQ(admin.status, 0) << admin.err.toStdString();
    const std::map<QString, QByteArray> expected = ClassFiles();
    ASSERT_EQ(expected.count("class-key.csv"), 1u);
    RemoveClassFiles();

    NewClassWindow window(Seed);
    window.SetRoster("class.csv");
    window.SetHandouts("class-handouts.csv");
    window.SetHandoutsLanguage("de");
    window.SetTextRecords(true);
    EXPECT_EQ(Items(window.problemList()), QStringList());
    ASSERT_TRUE(window.createButton()->isEnabled());
    EXPECT_EQ(Column(window.plannedTable(), 0),
              QStringList({"Ann", "Bo", "Cy Ülker", "Friederike Weißenbäcker-Düste"}));
    EXPECT_EQ(Column(window.plannedTable(), 1), QStringList({"A1", "B2", "C3", "D4"}));
    // The note of the name cut short, on its line, as create-sessions says it.
    const QStringList notes = LineProblems(admin.err);
    ASSERT_EQ(notes.size(), 1) << admin.err.toStdString();
    EXPECT_TRUE(window.messages()->toPlainText().contains(notes.front()))
        << window.messages()->toPlainText().toStdString();
    for (int row = 0; row < window.plannedTable()->rowCount(); ++row)
        for (int column = 0; column < window.plannedTable()->columnCount(); ++column)
            EXPECT_NE(window.plannedTable()->item(row, column)->text(), "secret9");
    ASSERT_TRUE(window.Create());
    ExpectSameFiles(ClassFiles(), expected);
    // The command's own words: each session written, and the summary.
    const QString shown = window.messages()->toPlainText();
    for (const QString& line : admin.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.toStdString();
    // Made once: the check now finds every session, as create-sessions would, and there
    // is nothing left to do, which is no problem.
    EXPECT_FALSE(window.createButton()->isEnabled());
    EXPECT_FALSE(window.addButton()->isEnabled());
    EXPECT_EQ(Items(window.problemList()), QStringList());
    EXPECT_FALSE(window.Create());
    ExpectSameFiles(ClassFiles(), expected);
}

// A row added to the roster later: Add Late Students makes only its session and adds it
// to the key, as create-sessions --add does; the sessions there already stay as they are.
TEST_F(NewClassTest, AddLateStudentsIsCreateSessionsAdd) {
    const QString seed = QString::number(Seed);
    WriteText("class.csv", Roster);
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", seed}).status, 0);
    const std::map<QString, QByteArray> before = ClassFiles();
    WriteText("class.csv", Roster + "D4,,Dee,,,,1\n");
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add", "--seed", seed});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const std::map<QString, QByteArray> expected = ClassFiles();
    ASSERT_EQ(expected.size(), before.size() + 1);
    RemoveClassFiles();
    WriteText("class.csv", Roster);
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", seed}).status, 0);
    ASSERT_EQ(ClassFiles(), before);

    NewClassWindow window(Seed);
    window.SetRoster("class.csv");
    EXPECT_FALSE(window.addButton()->isEnabled()) << "no row lacks its session";
    WriteText("class.csv", Roster + "D4,,Dee,,,,1\n");
    window.Check();
    // The rows whose sessions exist are no problem for Add Late Students, which leaves
    // them be: nothing stands in its way.
    EXPECT_EQ(Items(window.problemList()), QStringList());
    EXPECT_FALSE(window.createButton()->isEnabled());
    ASSERT_TRUE(window.addButton()->isEnabled());
    EXPECT_EQ(Column(window.plannedTable(), 1), QStringList({"D4"}));
    ASSERT_TRUE(window.AddLateStudents());
    ExpectSameFiles(ClassFiles(), expected);
    EXPECT_FALSE(window.addButton()->isEnabled());
}

// Who owns each file and folder under `folder`, and its mode.
std::map<QString, QString> OwnersUnder(const QString& folder) {
    std::map<QString, QString> owners;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        owners[QDir(folder).relativeFilePath(path)] = QStringLiteral("%1:%2 %3")
                                                          .arg(status.st_uid)
                                                          .arg(status.st_gid)
                                                          .arg(status.st_mode, 0, 8);
    }
    return owners;
}

// With a sessions folder per account (%u), run as root: each row's session goes into
// its account's folder, made for the account and written as it, as create-sessions
// does it.
TEST_F(NewClassTest, EachAccountsSessionGoesWhereCreateSessionsPutsIt) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    LabAccounts lab(2);
    ASSERT_TRUE(lab.ready());
    QTemporaryDir root;
    const QString accounts = root.filePath("accounts");
    const QString settings = root.filePath("config");
    ASSERT_TRUE(QDir().mkpath(accounts));
    ASSERT_TRUE(QDir().mkpath(settings + "/Quarv"));
    // The students pass through to their own folders.
    for (const QString& folder : {root.path(), accounts})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    WriteText(settings + "/Quarv/Pelmora.ini",
              ("[Sessions]\nFolder=" + accounts + "/%u\n").toUtf8());
    WriteText("class.csv", "reference,password,name,account\nS1,,Ann," + lab.students[0].toUtf8() +
                               "\nS2,,Bo," + lab.students[1].toUtf8() + "\n");
    const AdminRun admin =
        RunAdmin({"create-sessions", "class.csv", "--seed", QString::number(Seed)}, settings);
    ASSERT_EQ(admin.status, 0) << admin.err.toStdString();
    const std::map<QString, QByteArray> expected = FilesUnder(accounts);
    const std::map<QString, QString> owners = OwnersUnder(accounts);
    ASSERT_EQ(expected.size(), 2u);
    const QByteArray key = ReadWholeFile("class-key.csv");
    for (const QString& account : lab.students)
        ASSERT_TRUE(QDir(accounts + "/" + account).removeRecursively());
    ASSERT_TRUE(QFile::remove("class-key.csv"));

    SetSettingsFilePath(settings + "/Quarv/Pelmora.ini", root.filePath("no-system"));
    NewClassWindow window(Seed);
    window.SetRoster("class.csv");
    EXPECT_EQ(Items(window.problemList()), QStringList());
    EXPECT_EQ(Column(window.plannedTable(), 2), lab.students);
    const bool created = window.Create();
    SetSettingsFilePath(QString());
    ASSERT_TRUE(created) << window.messages()->toPlainText().toStdString();
    ExpectSameFiles(FilesUnder(accounts), expected);
    EXPECT_EQ(OwnersUnder(accounts), owners);
    EXPECT_TRUE(ReadWholeFile("class-key.csv") == key);
}

// Ctrl+N in the class window opens New Class, and the table shows the sessions it
// writes without being asked.
TEST_F(NewClassTest, OpensFromTheClassWindowWhoseTableFollows) {
    WriteText("class.csv", Roster);
    ClassWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    auto* dialog = window.findChild<NewClassWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->SetRoster("class.csv");
    ASSERT_TRUE(dialog->Create());
    QSignalSpy scanned(&window, &ClassWindow::Scanned);
    for (int waited = 0; waited < 100 && window.table()->rowCount() < 3; ++waited)
        scanned.wait(200);
    EXPECT_EQ(window.table()->rowCount(), 3);
    dialog->close();
}

// Every control is named for the screen reader, and the Tab key goes round them all.
TEST_F(NewClassTest, EveryControlIsNamedAndReachedByTab) {
    WriteText("class.csv", "reference,password,name,amma1\nA1,p,Ann,7\n");
    NewClassWindow window(Seed);
    window.SetRoster("class.csv");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_GT(window.problemList()->count(), 0);
    // Disabled, the buttons still say why; the problems are items a reader reads.
    for (QPushButton* button : {window.createButton(), window.addButton()})
        EXPECT_FALSE(button->accessibleDescription().isEmpty());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.problemList());
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->childCount(), 0);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), window.problemList()->item(0)->text());

    const QStringList expected = {
        "RosterPath",     "ChooseRoster",     "KeyPath",          "ChooseKey",    "HandoutsKind",
        "HandoutsPath",   "ChooseHandouts",   "HandoutsLanguage", "TextRecords",  "PlannedSessions",
        "RosterProblems", "NewClassMessages", "CheckAgain",       "CloseNewClass"};
    ExpectNamedAndReachedByTab(&window, expected);
}

}  // namespace
}  // namespace pelmora
