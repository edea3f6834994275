// The class window over sessions folders as a lab has them: made by pelmora-admin
// create-sessions and worked in, damaged, locked by seats. Every row says what
// `pelmora-admin progress --csv` says of the same file; the flags come when they should;
// the table follows the folder as seats save, without the teacher doing anything.
#include "app/class_window/class_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSysInfo>
#include <QTableView>
#include <QTest>
#include <cstring>
#include <map>
#include <thread>

#include "app/class_window/class_scan.h"
#include "app/class_window/class_table_model.h"
#include "app/sessions_folder/folder_files.h"
#include "app/settings/settings_scopes.h"
#include "model/csv.h"
#include "model/session_creation.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/lab_accounts.h"
#include "tests/screens/seat_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;
using Table = ClassTableModel;

const QByteArray Header = "reference,password,name,amma1,ace2,amma3,ace3\n";

// A lock as a seat on another computer writes it.
void WriteLock(const QString& sessionPath, const QByteArray& host) {
    WriteText(sessionPath + QStringLiteral(".lock"),
              "4242\npelmora\n" + host + "\nmachine-of-" + host + "\nboot\ntoken\n000000000001\n");
}

// The window's rows, by reference and account, as the table shows them.
std::map<QString, QStringList> WindowRows(const ClassWindow& window) {
    std::map<QString, QStringList> rows;
    const QAbstractItemModel* shown = window.sortedTable();
    for (int r = 0; r < shown->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < Table::ColumnCount; ++c)
            cells << shown->index(r, c).data().toString();
        rows[cells[Table::ReferenceColumn] + QLatin1Char('/') + cells[Table::AccountColumn]] =
            cells;
    }
    return rows;
}

// Waits until the window has taken a scan that `done` is content with.
bool WaitForScan(ClassWindow& window, const std::function<bool()>& done) {
    QSignalSpy scanned(&window, &ClassWindow::Scanned);
    for (int waited = 0; waited < 100 && !done(); ++waited)
        scanned.wait(200);
    return done();
}

class ClassWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
    }
    TemporaryWorkingDirectory cwd;
};

TEST_F(ClassWindowTest, EveryRowSaysWhatProgressSaysOfTheSameFolder) {
    WriteText("class.csv", Header +
                               "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\nC,pc,Cy,1,1,1,1\n"
                               "D,pd,Dee,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    // Work in A (a stock, solutions and spectra of two materials), B damaged, C open on
    // another computer, E a copy of A's session, and a file that is no session.
    auto a = ReadRecordFile(SessionPath("A"));
    ASSERT_NE(a, nullptr);
    a->StockPrepared[1] = 1;
    a->SolutionPrepared[1][1] = a->SolutionPrepared[1][2] = a->SpectrumMeasured[1][1] = 1;
    a->SolutionPrepared[4][3] = a->SpectrumMeasured[4][3] = 1;
    WriteRecordFile(SessionPath("A"), *a);
    auto b = ReadRecordFile(SessionPath("B"));
    ASSERT_NE(b, nullptr);
    b->StudentName.length = 200;
    WriteRecordFile(SessionPath("B"), *b);
    WriteLock(SessionPath("C"), "seat-7");
    QFile::copy(SessionPath("A"), SessionPath("E"));
    WriteText(SessionPath("notes"), "not a session\n");

    ClassWindow window;
    ASSERT_TRUE(WaitForScan(window, [&] { return window.table()->rowCount() == 6; }));
    const AdminRun progress = RunAdmin({"progress", "--csv"});
    ASSERT_EQ(progress.status, 0) << progress.err.toStdString();
    const CsvTable csv = ReadCsv(progress.outBytes.toStdString());
    ASSERT_EQ(csv.records.size(), 7U);
    const std::vector<std::string>& heading = csv.records[0].fields;
    ASSERT_EQ(heading[0], "reference");
    ASSERT_EQ(heading[3], "state");
    const std::map<QString, QStringList> rows = WindowRows(window);
    for (std::size_t i = 1; i < csv.records.size(); ++i) {
        const auto field = [&](std::size_t f) {
            return QString::fromStdString(csv.records[i].fields.at(f));
        };
        const auto found = rows.find(field(0) + QLatin1Char('/'));
        ASSERT_NE(found, rows.end()) << field(0).toStdString();
        const QStringList& cells = found->second;
        const std::string at = "row " + field(0).toStdString();
        EXPECT_EQ(cells[Table::NameColumn], field(1)) << at;
        EXPECT_EQ(cells[Table::LastChangeColumn], field(2)) << at;
        if (field(3) == QLatin1String("session"))
            EXPECT_FALSE(cells[Table::FlagsColumn].contains(QLatin1String("session"))) << at;
        else
            EXPECT_TRUE(cells[Table::FlagsColumn].startsWith(field(3))) << at;
        // The material columns: stock yes/no for the first two, then solutions, spectra.
        std::size_t f = 4;
        for (int m = 1; m <= MaterialCount; ++m) {
            QString expected;
            if (m <= 2)
                expected = field(f) == QLatin1String("yes")  ? QStringLiteral("+ ")
                           : field(f) == QLatin1String("no") ? QStringLiteral("- ")
                                                             : QString();
            f += m <= 2 ? 1 : 0;
            if (!field(f).isEmpty())
                expected += field(f) + QLatin1Char('/') + field(f + 1);
            f += 2;
            EXPECT_EQ(cells[Table::FirstMaterialColumn + m - 1], expected)
                << at << " material " << m;
        }
        EXPECT_EQ(cells[Table::ComputerColumn], field(0) == QLatin1String("C")
                                                    ? QStringLiteral("seat-7")
                                                    : QStringLiteral("closed"))
            << at;
    }
    EXPECT_EQ(rows.at("A/")[Table::FirstMaterialColumn], "+ 2/1");
    EXPECT_TRUE(window.findChild<QTableView*>("ClassTable")->isColumnHidden(Table::AccountColumn));
}

TEST_F(ClassWindowTest, FilterAndSortByAnyColumnFromTheControls) {
    WriteText("class.csv", Header + "A,pa,Zoe,1,1,1,1\nB,pb,Ann,1,1,1,1\nC,pc,Max,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    WriteLock(SessionPath("B"), "seat-2");
    ClassWindow window;
    ASSERT_TRUE(WaitForScan(window, [&] { return window.table()->rowCount() == 3; }));
    const QAbstractItemModel* shown = window.sortedTable();
    const auto column = [shown](int c) {
        QStringList texts;
        for (int r = 0; r < shown->rowCount(); ++r)
            texts << shown->index(r, c).data().toString();
        return texts;
    };
    auto* sortBy = window.findChild<QComboBox*>("SortColumn");
    sortBy->setCurrentIndex(sortBy->findData(int(Table::NameColumn)));
    EXPECT_EQ(column(Table::NameColumn), QStringList({"Ann", "Max", "Zoe"}));
    window.findChild<QCheckBox*>("Descending")->setChecked(true);
    EXPECT_EQ(column(Table::NameColumn), QStringList({"Zoe", "Max", "Ann"}));

    auto* filterIn = window.findChild<QComboBox*>("FilterColumn");
    filterIn->setCurrentIndex(filterIn->findData(int(Table::ComputerColumn)));
    QTest::keyClicks(window.findChild<QLineEdit*>("FilterEdit"), "SEAT");
    EXPECT_EQ(column(Table::ReferenceColumn), QStringList({"B"}));
    // The filter looks in the chosen column only: "a" is in names, not in computers.
    window.findChild<QLineEdit*>("FilterEdit")->setText("ann");
    EXPECT_EQ(shown->rowCount(), 0);
    filterIn->setCurrentIndex(0);
    EXPECT_EQ(column(Table::ReferenceColumn), QStringList({"B"}));
}

// A row of a session open on `host` whose file this program first saw at `seen`.
ClassRow OpenRow(const QString& path, const QString& host, std::chrono::milliseconds seen) {
    ClassRow row;
    row.path = path;
    row.entry.fileReference = path.toStdString();
    row.entry.summary.state = SessionFileState::Session;
    row.entry.fileSize = SessionRecordSize;
    row.lockHost = host;
    row.unchangedSince = seen;
    row.modifiedSeconds = QDateTime::currentSecsSinceEpoch();
    return row;
}

TEST(ClassTable, AnOpenSessionIsFlaggedOnceUnchangedForTheTeachersTime) {
    using std::chrono::minutes;
    std::chrono::milliseconds now = minutes(100);
    Table table(nullptr, [&now] { return now; });
    ClassRow closed = OpenRow("closed", "", now);
    table.SetRows({OpenRow("open", "seat-1", now), closed});
    const auto flags = [&table](int r) {
        return table.index(r, Table::FlagsColumn).data().toString();
    };
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    now += minutes(9);
    table.Recheck();
    EXPECT_EQ(flags(0), "");
    EXPECT_EQ(changed.count(), 0);
    now += minutes(1);
    table.Recheck();
    EXPECT_EQ(flags(0), "open and unchanged for 10 minutes or more");
    EXPECT_TRUE(table.index(0, 0).data(Table::FlaggedRole).toBool());
    EXPECT_TRUE(table.index(0, Table::NameColumn).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(table.index(1, Table::NameColumn).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(flags(1), "") << "a closed session waits for nobody";
    table.SetStuckMinutes(11);
    EXPECT_EQ(flags(0), "");
    table.SetStuckMinutes(1);
    EXPECT_EQ(flags(0), "open and unchanged for 1 minute or more");
    // A save: the row is new again, and keeps its place.
    table.SetRows({OpenRow("open", "seat-1", now), closed});
    EXPECT_EQ(flags(0), "");
    EXPECT_EQ(table.rowCount(), 2);
}

// With a sessions folder per account: a copy of A's session in B's folder, both copies
// open on seats of their own. Left-behind locks keep no session open.
TEST(ClassScanPerAccount, OneSessionOpenOnTwoComputersIsFlaggedInBothFolders) {
    QTemporaryDir root;
    const QString accounts = root.filePath("accounts");
    for (const char* account : {"ann", "bo"})
        ASSERT_TRUE(QDir().mkpath(accounts + "/" + account + "/lab"));
    const QString settings = root.filePath("config");
    ASSERT_TRUE(QDir().mkpath(settings + "/Quarv"));
    WriteText(settings + "/Quarv/Pelmora.ini",
              ("[Sessions]\nFolder=" + accounts + "/%u/lab\n").toUtf8());
    SetSettingsFilePath(settings + "/Quarv/Pelmora.ini", root.filePath("no-system"));
    const QString annA = accounts + "/ann/lab/A.qvs";
    const QString boA = accounts + "/bo/lab/A.qvs";
    const QString boB = accounts + "/bo/lab/B.qvs";
    auto record = NewSessionRecord();
    record->SessionReference.assign("A");
    for (const QString& path : {annA, boA})
        WriteRecordFile(path, *record);
    WriteRecordFile(boB, *record);
    WriteLock(annA, "seat-1");
    WriteLock(boA, "seat-2");
    WriteLock(boB, "seat-3");

    std::chrono::milliseconds now{0};
    ClassScan scan([&now] { return now; });
    scan.Refresh();
    SetSettingsFilePath(QString());
    ASSERT_EQ(scan.error(), "");
    ASSERT_EQ(scan.rows().size(), 3U);
    std::map<QString, const ClassRow*> rows;
    for (const ClassRow& row : scan.rows())
        rows[row.path] = &row;
    EXPECT_TRUE(rows.at(annA)->openTwice);
    EXPECT_TRUE(rows.at(boA)->openTwice);
    EXPECT_FALSE(rows.at(boB)->openTwice);
    EXPECT_EQ(rows.at(annA)->entry.account, "ann");
    EXPECT_EQ(rows.at(boA)->lockHost, "seat-2");

    // Ann's seat stopped without letting go: after the stale time its lock counts no
    // more, while Bo's seat refreshes its own.
    SetSettingsFilePath(settings + "/Quarv/Pelmora.ini", root.filePath("no-system"));
    now += SessionLockStaleTime;
    WriteLock(boA, "seat-2\n");
    scan.Refresh();
    SetSettingsFilePath(QString());
    for (const ClassRow& row : scan.rows()) {
        EXPECT_FALSE(row.openTwice) << row.path.toStdString();
        EXPECT_EQ(row.lockLeftBehind, row.path != boA) << row.path.toStdString();
    }
}

TEST_F(ClassWindowTest, AScanReadsOnlyTheFilesThatChanged) {
    QByteArray roster = Header;
    for (int i = 1; i <= 30; ++i)
        roster += QStringLiteral("S%1,p,Student %1,1,1,1,1\n").arg(i).toUtf8();
    WriteText("class.csv", roster);
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    ClassScan scan;
    scan.Refresh();
    EXPECT_EQ(scan.filesRead(), 30);
    scan.Refresh();
    EXPECT_EQ(scan.filesRead(), 0);
    auto s7 = ReadRecordFile(SessionPath("S7"));
    s7->SpectrumMeasured[3][2] = 1;
    WriteRecordFile(SessionPath("S7"), *s7);
    MakeOld(SessionPath("S7"), -5);  // a time of its own whatever the clock's grain
    scan.Refresh();
    EXPECT_EQ(scan.filesRead(), 1);
    const auto s7Row = std::find_if(scan.rows().begin(), scan.rows().end(), [](const ClassRow& r) {
        return r.entry.fileReference == "S7";
    });
    ASSERT_NE(s7Row, scan.rows().end());
    EXPECT_EQ(s7Row->entry.summary.materials[2].spectra, 1);
}

// A share that keeps whole seconds (SSH, a server whose disk keeps no finer times) shows
// a save made later in the second of the scan's read with the numbers the scan saw: the
// same file, size and time. The file is read again until a read came after that second,
// then no more; the read that finds nothing new is no change of the student's.
TEST_F(ClassWindowTest, ASaveInTheSecondOfTheLastReadIsSeenWhereTimesAreWholeSeconds) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    const QString path = SessionPath("A");
    MakeOld(path, 1);
    const FileIdentity numbers = LookAt(path).identity;
    using namespace std::chrono_literals;
    std::chrono::milliseconds now{0};
    ClassScan scan([&now] { return now; });
    const auto firstMaterial = [&scan] {
        return ProgressMaterialCell(scan.rows().at(0).entry.summary, 1);
    };
    scan.Refresh();
    EXPECT_EQ(firstMaterial(), "- 0/0");

    auto a = ReadRecordFile(path);
    a->StockPrepared[1] = 1;
    WriteRecordFile(path, *a);
    const struct timespec times[2] = {{numbers.modifiedSeconds, 0}, {numbers.modifiedSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_EQ(LookAt(path).identity, numbers);
    now += 3s;
    scan.Refresh();
    EXPECT_EQ(firstMaterial(), "+ 0/0");
    now += 3s;
    scan.Refresh();
    EXPECT_EQ(scan.rows().at(0).unchangedSince, 3s);
    now += 3s;
    scan.Refresh();
    EXPECT_EQ(scan.filesRead(), 0);
}

// A share that stalls or drops fails the listing of its folder part-way: the class stays
// as it was last seen, with the times its flags count from, and the scan says that the
// folder cannot be read, until it can again.
TEST_F(ClassWindowTest, AFolderThatCannotBeListedKeepsItsRows) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    using namespace std::chrono_literals;
    std::chrono::milliseconds now{0};
    ClassScan scan([&now] { return now; });
    scan.Refresh();
    ASSERT_EQ(scan.rows().size(), 2U);
    // The folder is gone from the moment it is listed.
    const QString sessions = QDir::current().filePath("Sessions");
    SetFolderCallHook([&sessions](const char* call, const QString&) {
        if (std::strcmp(call, "readdir") == 0)
            QDir().rename(sessions, sessions + "-away");
    });
    now += 1min;
    scan.Refresh();
    SetFolderCallHook({});
    EXPECT_TRUE(scan.error().startsWith("cannot read the folder")) << scan.error().toStdString();
    ASSERT_EQ(scan.rows().size(), 2U);
    EXPECT_EQ(scan.rows()[1].entry.summary.studentName, "Bo");

    ASSERT_TRUE(QDir().rename(sessions + "-away", sessions));
    now += 1min;
    scan.Refresh();
    EXPECT_EQ(scan.error(), "");
    ASSERT_EQ(scan.rows().size(), 2U);
    EXPECT_EQ(scan.rows()[0].unchangedSince, 0ms);
    EXPECT_EQ(scan.filesRead(), 0);
}

// The window closes while a share stalls, each look at a file held up: the scan under way
// goes no further than the file it is at, so that the program ends without waiting for
// the whole class.
TEST_F(ClassWindowTest, ClosingStopsTheScanUnderWay) {
    QByteArray roster = Header;
    for (int i = 1; i <= 40; ++i)
        roster += QStringLiteral("S%1,p,Student %1,1,1,1,1\n").arg(i).toUtf8();
    WriteText("class.csv", roster);
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    auto window = std::make_unique<ClassWindow>();
    ASSERT_TRUE(WaitForScan(*window, [&] { return window->table()->rowCount() == 40; }));
    std::atomic<int> looks{0};
    std::atomic<bool> closing{false};
    std::atomic<int> looksAfterClosing{0};
    SetFolderCallHook([&](const char*, const QString&) {
        ++looks;
        if (closing)
            ++looksAfterClosing;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    window->RequestScan();
    while (looks < 5)
        std::this_thread::yield();
    closing = true;
    window.reset();
    SetFolderCallHook({});
    EXPECT_LE(looksAfterClosing, 3) << "of " << looks;
}

// With no sessions folder set and none in the working folder, the seats would use the
// account's data location: the window says that it is missing and makes nothing.
TEST(ClassScanWithoutAFolder, SaysSoAndMakesNoFolder) {
    TemporaryWorkingDirectory cwd(false);
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QDir::current().filePath("data").toLocal8Bit());
    ClassScan scan;
    scan.Refresh();
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_TRUE(scan.rows().empty());
    EXPECT_TRUE(scan.error().contains("does not exist")) << scan.error().toStdString();
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The real program as a second seat, on a student's account in the class's group: its
// login, its save and its Log Out reach the window by themselves.
TEST_F(ClassWindowTest, ASeatsLoginSaveAndLogOutShowWithoutTheTeacher) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    LabAccounts lab(1);
    ASSERT_TRUE(lab.ready()) << "useradd or groupadd failed";
    const QByteArray sessions = QFile::encodeName(QDir::current().filePath("Sessions"));
    ASSERT_EQ(::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755), 0);
    ASSERT_EQ(::chown(sessions.constData(), 0, lab.gid()), 0);
    ASSERT_EQ(::chmod(sessions.constData(), 02770), 0);
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    ClassWindow window;
    const auto cell = [&window](const QString& reference, int column) {
        return WindowRows(window)[reference + QLatin1Char('/')].value(column);
    };
    ASSERT_TRUE(WaitForScan(window, [&] { return window.table()->rowCount() == 2; }));
    EXPECT_EQ(cell("A", Table::ComputerColumn), "closed");

    OtherSeat seat(lab.students[0]);
    const SeatState login = seat.Send("login A pa");
    ASSERT_TRUE(login.loggedIn) << login.messages.toStdString();
    const QString computer = QSysInfo::machineHostName();
    EXPECT_TRUE(WaitForScan(window, [&] { return cell("A", Table::ComputerColumn) == computer; }))
        << cell("A", Table::ComputerColumn).toStdString();
    EXPECT_EQ(cell("B", Table::ComputerColumn), "closed");
    EXPECT_EQ(seat.Send("stock").messages, QString()) << "the save succeeded";
    EXPECT_EQ(LookAt(QString::fromLocal8Bit(sessions) + "/A.qvs").owner, lab.uid(0))
        << "saved by the student's account";
    EXPECT_TRUE(WaitForScan(window, [&] {
        return cell("A", Table::FirstMaterialColumn) == "+ 0/0";
    })) << cell("A", Table::FirstMaterialColumn).toStdString();
    EXPECT_EQ(cell("A", Table::ComputerColumn), computer);
    seat.Send("logout");
    EXPECT_TRUE(WaitForScan(window, [&] { return cell("A", Table::ComputerColumn) == "closed"; }));
    EXPECT_EQ(cell("A", Table::FirstMaterialColumn), "+ 0/0");
}

// The window as a screen reader and the keyboard meet it: every control that takes the
// focus has a name, Tab visits them all in the order they are shown and reaches the
// table, the arrows move through the rows, and Ctrl+F comes back to the filter.
TEST_F(ClassWindowTest, EveryControlIsNamedAndTheWholePathIsByKeyboard) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    ClassWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(WaitForScan(window, [&] { return window.table()->rowCount() == 2; }));

    QStringList unnamed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
        if (read == nullptr || read->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName() + QLatin1Char('(') + w->metaObject()->className() + ')';
    }
    EXPECT_EQ(unnamed, QStringList());
    auto* table = window.findChild<QTableView*>("ClassTable");
    QAccessibleInterface* readTable = QAccessible::queryAccessibleInterface(table);
    EXPECT_EQ(readTable->text(QAccessible::Name), "Class");
    // A cell reads as the table shows it, with its column's title.
    QAccessibleTableInterface* cells = readTable->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->cellAt(0, Table::NameColumn)->text(QAccessible::Name), "Ann");
    EXPECT_EQ(cells->columnDescription(Table::ComputerColumn), "Computer");

    // The control with the focus, or the named control it is part of (a spin box's edit).
    const auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        while (w != nullptr && w->objectName().isEmpty())
            w = w->parentWidget();
        return w != nullptr ? w->objectName() : QString();
    };
    auto* filter = window.findChild<QLineEdit*>("FilterEdit");
    filter->setFocus(Qt::TabFocusReason);
    QStringList path{focused()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        path << focused();
    }
    EXPECT_EQ(path, QStringList({"FilterEdit", "FilterColumn", "SortColumn", "Descending",
                                 "StuckMinutes", "ClassTable"}));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 1);
    // The row keeps its place when the folder is read again.
    QSignalSpy scanned(&window, &ClassWindow::Scanned);
    window.RequestScan();
    ASSERT_TRUE(scanned.wait(5000));
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->currentIndex().siblingAtColumn(0).data().toString(), "B");
    // Sorting by keyboard: the sort controls reach every column and both orders.
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), "FilterEdit");
    QTest::keyClicks(filter, "bo");
    EXPECT_EQ(window.sortedTable()->rowCount(), 1);
}

}  // namespace
}  // namespace pelmora
