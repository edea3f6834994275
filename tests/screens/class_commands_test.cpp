// The class commands of pelmora-admin on a sessions folder as a lab has it: sessions
// that students have worked in or have open, links and pipes that someone planted at a
// file's name, the handouts and text records that hold the answers, and a lab where
// each student has an account and a sessions folder of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "screens/f03_session.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

const QByteArray Header = "reference,password,name,amma1,ace2,amma3,ace3\n";

struct Stat {
    std::uint32_t uid = 0;
    std::uint32_t gid = 0;
    std::uint32_t mode = 0;  // permission bits, setgid included
};

// Uses lstat, so a link is described itself and not the file it points to. If the path cannot be
// examined, all three fields are ~0U; a mode is masked to 07777 and can never have that value, so
// a mode check on a missing file fails instead of passing by accident.
Stat StatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {~0U, ~0U, ~0U};
    return {st.st_uid, st.st_gid, static_cast<std::uint32_t>(st.st_mode & 07777)};
}

// Returns the exit code, or -1 when the program cannot be started, crashes or is still running
// after a minute. Callers that need success compare with 0, which -1 never equals. On a timeout
// the QProcess destructor kills the child as the function returns.
int RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Base of the tests here. GoogleTest builds a new fixture for each test, so each has its own
// `cwd`, and the bare names such as "class.csv" and "Sessions/A.qvs" are relative to it. A skip in
// SetUp keeps the test body from running, so a build without the admin program reports skipped
// tests, not failed ones.
class ClassCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
    }
    TemporaryWorkingDirectory cwd;
};

// Follows one class through a first run, --add, a refused --replace and a forced one. Each stage
// starts from the files the one before left behind, so the byte copies `worked`, `fresh`, `key`
// and `keyAfterAdd` must be taken exactly where they are.
TEST_F(ClassCommands, AddLeavesEverySessionAsItIsAndReplaceNeverDropsWorkSilently) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "1"}).status, 0);
    auto a = ReadRecordFile(SessionPath("A"));
    ASSERT_NE(a, nullptr);
    // Gives A the least work that counts: one stock solution and one solution made from it. The
    // refusal further down reports just these numbers, "1 stock solution, 1 solution, 0 spectra".
    // B stays untouched, to compare with.
    a->StockPrepared[1] = 1;
    a->SolutionPrepared[1][1] = 1;
    WriteRecordFile(SessionPath("A"), *a);
    const QByteArray worked = ReadWholeFile(SessionPath("A"));
    const QByteArray fresh = ReadWholeFile(SessionPath("B"));
    const QByteArray key = ReadWholeFile("class-key.csv");
    ASSERT_TRUE(key.startsWith("\xEF\xBB\xBFreference,")) << key.toStdString();
    // An editor saved the key without the mark and with bare LF: --add reads it all the
    // same and writes it whole for a spreadsheet again.
    WriteText("class-key.csv", key.mid(3).replace("\r\n", "\n"));

    // B has left the roster: its line stays in the key all the same.
    WriteText("class.csv", Header + "A,changed,Ann,1,1,1,1\nC,,Cy,,,,\n");
    // The roster now has A with another password, no B, and a new student C without a password.
    // --add may therefore create only C: A's changed password must not reach the session or the
    // key.
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add", "--seed", "1"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == worked);
    EXPECT_TRUE(ReadWholeFile(SessionPath("B")) == fresh);
    const auto c = ReadRecordFile(SessionPath("C"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->StudentName.str(), "Cy");
    const QByteArray keyAfterAdd = ReadWholeFile("class-key.csv");
    // The old key must come back byte for byte as the start of the new one, though it was read
    // from a copy without the mark and with bare LF. This also proves that A's row still has the
    // password "pa" and that B's row is still there.
    EXPECT_EQ(keyAfterAdd.left(key.size()), key);
    // C's password was drawn, so the expected text cannot be written out here; it is taken from
    // the session record, which also checks that key and session agree.
    EXPECT_TRUE(keyAfterAdd.mid(key.size())
                    .startsWith(QByteArray("C,Cy,") + c->SessionPassword.str().c_str() + ","))
        << keyAfterAdd.toStdString();
    // Four line ends: the heading, A, B and C. A row left with a bare LF would lower the count.
    EXPECT_EQ(keyAfterAdd.count("\r\n"), 4);
    // One, not two: A is the only student on this roster who already had a session, as B is no
    // longer listed.
    EXPECT_TRUE(added.out.contains("Existing sessions left as they were: 1."))
        << added.out.toStdString();

    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\nC,pc,Cy,1,1,1,1\n");
    const AdminRun refused = RunAdmin({"create-sessions", "class.csv", "--replace"});
    // A's work alone stops the whole run. C has no work and could have been replaced, yet its
    // session still has the drawn password and not the roster's "pc", so the check of all rows
    // comes before the first write.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "class.csv:2: Sessions/A.qvs holds the student's work (1 stock solution, 1 "
              "solution, 0 spectra); --discard-work replaces it all the same\n"
              "pelmora-admin create-sessions: nothing was written.\n");
    EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == worked);
    EXPECT_EQ(ReadWholeFile("class-key.csv"), keyAfterAdd);
    EXPECT_EQ(ReadRecordFile(SessionPath("C"))->SessionPassword.str(), c->SessionPassword.str());

    const AdminRun discarded =
        RunAdmin({"create-sessions", "class.csv", "--replace", "--discard-work"});
    ASSERT_EQ(discarded.status, 0) << discarded.err.toStdString();
    // A fresh record has no stock prepared, so the 1 set earlier is gone, and C now has the
    // password from the roster.
    EXPECT_EQ(ReadRecordFile(SessionPath("A"))->StockPrepared[1], 0);
    EXPECT_EQ(ReadRecordFile(SessionPath("C"))->SessionPassword.str(), "pc");

    // Combinations that are wrong whatever the files hold: two opposite modes, --discard-work
    // without --replace, a handout type that is neither PDF nor CSV, and --language with CSV slips
    // in a language "it". They end with status 2, while a run refused because of the files ends
    // with status 1.
    const QStringList misused[] = {{"--add", "--replace"},
                                   {"--discard-work"},
                                   {"--handouts", "slips.txt"},
                                   {"--handouts", "slips.csv", "--language", "it"}};
    for (const QStringList& options : misused) {
        EXPECT_EQ(RunAdmin(QStringList{"create-sessions", "class.csv"} + options).status, 2)
            << options.join(' ').toStdString();
    }
}

// Runs pdftotext with "-" as its output file, which sends the text to standard output. A failure
// returns a marker text and not an empty string, so the check that the place after the last slip
// is empty cannot pass just because the tool did not run.
QString PdfText(const QString& pdf, const QStringList& options = {}) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, "-"});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("(pdftotext failed)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one slip: A4 in points, two columns of five slips, row by row.
QString SlipText(const QString& pdf, int index) {
    // Pages count from 1 and hold ten slips. Index 7 gives page 1, column 1, row 7 / 2 = 3, so the
    // crop starts at x = 300, y = 506; index 11 gives page 2, column 1, row 0. The crop of 293 by
    // 164 starts 2 points inside a cell of 298 by 168 and so ends before the next slip begins.
    const QString page = QString::number(index / 10 + 1);
    const int column = index % 2;
    const int row = index % 10 / 2;
    return PdfText(pdf, {"-f", page, "-l", page, "-x", QString::number(column * 298 + 2), "-y",
                         QString::number(row * 168 + 2), "-W", "293", "-H", "164"});
}

TEST_F(ClassCommands, HandoutsGiveEachStudentASlipWithoutTheAnswers) {
    // Values unlikely to turn up in a slip for another reason, so that finding one in the PDF's
    // text means an answer has leaked.
    const QStringList percentages = {"2.71", "0.37", "1.93", "2.58"};
    QByteArray roster = Header;
    // Builds rows such as "s01,,Student 1,2.71,0.37,1.93,2.58". The references are in lower case
    // here and in capitals in the files and slips. Twelve students fill one page of ten and start
    // a second, so the page break is tested too.
    for (int i = 1; i <= 12; ++i)
        roster += QStringLiteral("s%1,,Student %2,%3\n")
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(i)
                      .arg(percentages.join(','))
                      .toUtf8();
    WriteText("class.csv", roster);
    ASSERT_TRUE(QDir().mkdir("teacher"));
    const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--key", "teacher/class-key.csv",
                                   "--text-records", "--handouts", "slips.pdf", "--seed", "4"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());

    QStringList sessions;
    for (int i = 1; i <= 12; ++i)
        sessions << QStringLiteral("S%1.qvs").arg(i, 2, 10, QLatin1Char('0'));
    // Hidden and system entries are listed as well, so a leftover temporary or lock file in the
    // students' folder would also break the equality. The two-digit numbers make the order by name
    // the same as the order of the roster.
    EXPECT_EQ(QDir("Sessions")
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              sessions)
        << "no key or text record where students read";
    // The text records follow the key: --key names a file in "teacher", and the twelve records are
    // written beside it.
    EXPECT_EQ(QDir("teacher").entryList({"*.txt"}, QDir::Files).size(), 12);
    EXPECT_EQ(StatOf("slips.pdf").mode, 0600U);

    const QString all = PdfText("slips.pdf");
    EXPECT_EQ(all.count("Session reference:"), 12);
    for (const QString& percent : percentages)
        EXPECT_FALSE(all.contains(percent)) << percent.toStdString();
    for (int i = 0; i < 12; ++i) {
        const QString reference = QStringLiteral("S%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const auto record = ReadRecordFile(SessionPath(reference));
        ASSERT_NE(record, nullptr);
        const QString slip = SlipText("slips.pdf", i);
        SCOPED_TRACE(slip.toStdString());
        // The line break in the expected text matters: without it "Student 1" would also be found
        // in the slip of "Student 12".
        EXPECT_TRUE(slip.contains(QStringLiteral("Student %1\n").arg(i + 1)));
        EXPECT_TRUE(slip.contains(reference));
        EXPECT_TRUE(slip.contains(QString::fromLatin1(record->SessionPassword.str().c_str())));
        EXPECT_TRUE(slip.contains("Student Login"));
        // Counts whole references of the form S01. A second one would mean that a neighbour's slip
        // reaches into this cell, and none that the slips are not laid out in roster order.
        EXPECT_EQ(slip.count(QRegularExpression("\\bS\\d\\d\\b")), 1) << "one slip in each place";
    }
    // Index 12 is page 2, column 0, row 1, the first free place after the slip at index 11.
    EXPECT_EQ(SlipText("slips.pdf", 12).trimmed(), QString()) << "twelve slips, no more";

    // For a mail merge: the new student's slip only.
    WriteText("class.csv", roster + "s13,Secret13,Zo\xc3\xab,,,,\n");
    // The twelve earlier students are still on the roster, but --add creates only S13, and the
    // handouts cover only what was created. The expected file therefore has a heading and a single
    // row, with the quotes inside the last cell doubled as CSV requires.
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--key",
                                     "teacher/class-key.csv", "--add", "--handouts", "new.csv"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_EQ(ReadWholeFile("new.csv"),
              "\xEF\xBB\xBFname,reference,password,how_to_start\r\n"
              "Zo\xc3\xab,S13,Secret13,\"Start Pelmora, fill in \"\"Session reference\"\" and "
              "\"\"Password\"\", and click \"\"Student Login\"\".\"\r\n");
}

// The captions of the login screen as it shows them in `language`.
struct LoginCaptions {
    QString reference;
    QString password;
    QString button;
};

// The translator has to be installed before the screen is built, since the captions are looked up
// then, and the strings are copied out before it is removed. The load is checked with EXPECT
// because ASSERT can only be used in a function that returns void.
LoginCaptions LoginScreenIn(const QString& language) {
    QTranslator catalogue;
    EXPECT_TRUE(catalogue.load(QStringLiteral(":/i18n/pelmora_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&catalogue);
    const TFRMSC screen;
    LoginCaptions captions{screen.LabelA1->text(), screen.LabelA2->text(), screen.ButtonA2->text()};
    QCoreApplication::removeTranslator(&catalogue);
    return captions;
}

// A caption named in a sentence: "Sitzungskennung:" is "Sitzungskennung".
QString Named(QString caption) {
    // Relies on the last character being the colon. Trimming afterwards handles languages that put
    // a space before it: "Nom :" becomes "Nom ", then "Nom". The caption is taken by value, so the
    // caller's copy keeps its colon.
    caption.chop(1);
    return caption.trimmed();
}

// The slips name the login screen's fields and button as the screens the students will
// see name them: in the language asked for, else the one the teacher's settings choose.
TEST_F(ClassCommands, HandoutsSpeakTheLanguageOfTheScreens) {
    WriteText("class.csv", Header + "a1,pw1,J\xc3\xbcrgen,,,,\n");
    const QTemporaryDir teacher;  // the teacher's own settings: French
    ASSERT_EQ(RunAdmin({"set-language", "fr"}, teacher.path()).status, 0);
    struct Case {
        const char* language;
        QStringList options;
        const char* handouts;
        const char* languageName;
    };
    // Only the French case gives no --language and so depends on the stored setting. The others
    // ask for a different language while that setting stays French, which shows that the option
    // wins. Both kinds of handout are covered twice.
    for (const Case& c : {Case{"de", {"--language", "de"}, "slips.pdf", "German"},
                          Case{"fr", {}, "slips.csv", "French"},
                          Case{"es", {"--language", "es"}, "slips.csv", "Spanish"},
                          Case{"en", {"--language", "en"}, "slips.pdf", "English"}}) {
        SCOPED_TRACE(c.language);
        const LoginCaptions screen = LoginScreenIn(QString::fromLatin1(c.language));
        // --replace is needed from the second case on, because the session and key of the case
        // before are still there.
        const AdminRun run = RunAdmin(QStringList{"create-sessions", "class.csv", "--replace",
                                                  "--seed", "1", "--handouts", c.handouts} +
                                          c.options,
                                      teacher.path());
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(
            QStringLiteral("Handouts in %1, in %2.")
                .arg(QString::fromLatin1(c.handouts), QString::fromLatin1(c.languageName))))
            << run.out.toStdString();
        const bool pdf = QString::fromLatin1(c.handouts).endsWith(".pdf");
        // Ligatures the PDF's font draws ("\ufb01") read as their letters.
        const QString slip =
            (pdf ? PdfText(c.handouts, {"-layout"}) : QString::fromUtf8(ReadWholeFile(c.handouts)))
                .normalized(QString::NormalizationForm_KC)
                .simplified();
        SCOPED_TRACE(slip.toStdString());
        EXPECT_TRUE(slip.contains(QStringLiteral("J\u00fcrgen")));
        if (pdf) {  // the fields are the screen's captions
            EXPECT_TRUE(slip.contains(screen.reference.simplified() + " A1"));
            EXPECT_TRUE(slip.contains(screen.password.simplified() + " pw1"));
        }
        // The line on how to start names the fields and the button.
        for (const QString& name : {Named(screen.reference), Named(screen.password), screen.button})
            EXPECT_TRUE(slip.contains(name.simplified())) << name.toStdString();
        // Compares two truths, so it checks both ways: the English button name must be in the
        // English slip and must be missing from the other three.
        EXPECT_EQ(slip.contains("Student Login"), QLatin1String(c.language) == "en");
    }
}

TEST_F(ClassCommands, ALinkAtAFilesNameIsReplacedNeverFollowed) {
    WriteText("notes.txt", "the teacher's notes\n");
    const QString notes = QDir::current().absoluteFilePath("notes.txt");
    const QString nowhere = QDir::current().absoluteFilePath("nowhere");
    // Three kinds of link: a session name that leads to a real file, one that leads nowhere, and
    // one where a text record belongs. The one leading nowhere matters because an ordinary
    // existence check follows the link and reports no file, though the name is taken.
    ASSERT_TRUE(QFile::link(notes, "Sessions/GROUP2.qvs"));
    ASSERT_TRUE(QFile::link(nowhere, "Sessions/GROUP3.qvs"));
    ASSERT_TRUE(QFile::link(notes, "GROUP1.txt"));  // where the text record goes
    WriteText("class.csv", Header + "group1,p,A,1,1,1,1\ngroup2,p,B,1,1,1,1\ngroup3,p,C,1,1,1,1\n");

    const AdminRun refused = RunAdmin({"create-sessions", "class.csv", "--text-records"});
    EXPECT_EQ(refused.status, 1);
    // Every blocked row is reported in one run, by its line in the roster, and nothing is written.
    // Row 2 is blocked only by its text record, as GROUP1 has no session yet.
    EXPECT_EQ(refused.err,
              "class.csv:2: GROUP1.txt exists; --replace replaces it\n"
              "class.csv:3: Sessions/GROUP2.qvs is a link or a special file; --add or --replace "
              "replaces it\n"
              "class.csv:4: Sessions/GROUP3.qvs is a link or a special file; --add or --replace "
              "replaces it\n"
              "pelmora-admin create-sessions: nothing was written.\n");

    // The child process inherits this umask, under which a file created with 0660 would end up as
    // 0600, so the program has to set the mode itself. The old value is put back before the first
    // ASSERT, which could leave the test early.
    const mode_t previous = ::umask(077);  // session files are the group's whatever the umask
    const AdminRun replaced =
        RunAdmin({"create-sessions", "class.csv", "--text-records", "--replace"});
    ::umask(previous);
    ASSERT_EQ(replaced.status, 0) << replaced.err.toStdString();
    // Writing through the links would have changed the notes or created "nowhere". With both as
    // before, the new files must have taken the place of the links.
    EXPECT_EQ(ReadWholeFile(notes), "the teacher's notes\n");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const char* name : {"Sessions/GROUP1.qvs", "Sessions/GROUP2.qvs", "Sessions/GROUP3.qvs"}) {
        EXPECT_FALSE(QFileInfo(name).isSymLink()) << name;
        EXPECT_EQ(QFileInfo(name).size(), static_cast<qint64>(SessionRecordSize)) << name;
        EXPECT_EQ(StatOf(name).mode, 0660U) << name;
    }
    EXPECT_FALSE(QFileInfo("GROUP1.txt").isSymLink());
    EXPECT_EQ(StatOf("GROUP1.txt").mode, 0600U);
}

// Draws a class, then writes the same class again from a differently shaped roster. The same seed
// must give the same values for the empty cells, so any byte that differs means that an extra
// column, the blank line or the separator disturbed the reading.
TEST_F(ClassCommands, ColumnsOfItsOwnLeaveTheClassAsItWouldBeAndAreNotedOnce) {
    WriteText("class.csv", Header + "A,,Ann,,,,\nB,pb,Bo,1,,2,\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--seed", "7"}).status, 0);
    const QByteArray files[] = {ReadWholeFile(SessionPath("A")), ReadWholeFile(SessionPath("B")),
                                ReadWholeFile("class-key.csv")};

    // A teacher's notes and colours, after a blank line, in a semicolon spreadsheet.
    WriteText("class.csv",
              "\r\nreference;Notes;password;name;amma1;ace2;amma3;ace3;colour\r\n"
              "A;late;;Ann;;;;;red\r\nB;\"a, b\";pb;Bo;1;;2;;\r\n");
    const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--replace", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("class.csv:2: note: ignored columns \"notes\", \"colour\"\n"))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count("note: ignored"), 1) << run.err.toStdString();
    EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == files[0]);
    EXPECT_TRUE(ReadWholeFile(SessionPath("B")) == files[1]);
    EXPECT_EQ(ReadWholeFile("class-key.csv"), files[2]);
}

TEST_F(ClassCommands, ProgressListsEveryNameAndFlagsWhatIsNoSession) {
    // The reference .dot makes a session file whose name starts with a dot, as the name of an
    // unfinished save does. The listing has to show the one and leave out the other, so a leading
    // dot alone cannot decide.
    WriteText("class.csv", Header + ".dot,p,Dot,1,1,1,1\nA,p,Ann,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    // Opening a pipe for reading waits until someone writes to it, and /dev/zero never ends.
    // Progress would hang on either if it opened entries before checking that they are regular
    // files.
    ASSERT_EQ(::mkfifo("Sessions/FIFO.qvs", 0660), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", "Sessions/ZERO.qvs"));
    // A save under way and a seat's lock are no sessions.
    WriteText("Sessions/.A.qvs.x1Y2z3", "half");
    WriteText("Sessions/A.qvs.lock", "1\npelmora\nlab7\n");

    const AdminRun run = RunAdmin({"progress", "--csv"});
    ASSERT_EQ(run.status, 0) << "a pipe or a device must not hold progress up";
    QString listed = run.out;
    // The times of the files differ from run to run, so each is replaced with "T" before the text
    // is compared.
    listed.replace(QRegularExpression(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"), "T");
    EXPECT_TRUE(run.outBytes.startsWith("\xEF\xBB\xBFreference,")) << listed.toStdString();
    // The heading and four entries: .DOT, A, FIFO and ZERO. The same count of plain line feeds
    // after the replacement below shows that no line ended in a bare LF.
    EXPECT_EQ(listed.count(QStringLiteral("\r\n")), 5);
    listed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString notRegular =
        QStringLiteral(",,T,\"not a regular file: a link, folder or special file\",,,,,,,,,,,,\n");
    EXPECT_TRUE(listed.endsWith(QStringLiteral("\n.DOT,Dot,T,session,no,0,0,no,0,0,0,0,0,0,0,0\n"
                                               "A,Ann,T,session,no,0,0,no,0,0,0,0,0,0,0,0\n"
                                               "FIFO") +
                                notRegular + "ZERO" + notRegular))
        << listed.toStdString();
    EXPECT_EQ(listed.count('\n'), 5);

    // --add makes a session where a pipe stood.
    WriteText("class.csv", Header + "fifo,p,Fay,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--add"}).status, 0);
    EXPECT_EQ(ReadRecordFile(SessionPath("FIFO"))->StudentName.str(), "Fay");
}

TEST_F(ClassCommands, ASessionOpenInPelmoraIsLeftAsItIs) {
    WriteText("class.csv", Header + "A,pa,Ann,1,1,1,1\nB,pb,Bo,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    const QByteArray open = ReadWholeFile(SessionPath("A"));
    // The test process plays the part of a running seat by holding the lock itself, so the
    // computer named in the message is this one. tryLock(0) does not wait.
    QLockFile seat(QDir::current().absoluteFilePath("Sessions/A.qvs.lock"));
    ASSERT_TRUE(seat.tryLock(0));

    WriteText("class.csv", Header + "A,new,Ann 2,1,1,1,1\nB,new,Bo 2,1,1,1,1\n");
    const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--replace"});
    // Unlike a refusal, this run does part of its job: the open session A is passed over and B is
    // replaced. Status 1 tells the caller that not every row was carried out.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("class.csv:2: A is open in Pelmora on the computer \"" +
                                   QSysInfo::machineHostName() + "\"; it was left as it is\n"))
        << run.err.toStdString();
    EXPECT_TRUE(ReadWholeFile(SessionPath("A")) == open);
    EXPECT_EQ(ReadRecordFile(SessionPath("B"))->StudentName.str(), "Bo 2");
    // The key says what the folder holds: A's old password, B's new one.
    EXPECT_EQ(ReadWholeFile("class-key.csv"),
              "\xEF\xBB\xBFreference,name,password,amma1,ace2,amma3,ace3,account\r\n"
              "A,Ann,pa,1,1,1,1,\r\nB,Bo 2,new,1,1,1,1,\r\n");
    EXPECT_TRUE(QFileInfo::exists("Sessions/A.qvs.lock")) << "the seat's lock is its own";
    seat.unlock();

    // A seat on another computer, seen by a teacher whose clock is ten minutes ahead (or
    // behind): its lock's time says nothing about whether it still works.
    for (const int minutes : {-10, 10}) {
        // The three lines are laid out as QLockFile writes them: process id, program, computer.
        // The computer is a different one, so whether process 4242 still runs cannot be found out
        // from here, and the lock has to be respected.
        const QByteArray lock = "4242\npelmora\nLAB-PC-07\n";
        WriteText("Sessions/B.qvs.lock", lock);
        QFile file("Sessions/B.qvs.lock");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Puts the lock's time ten minutes into the past in the first round and ten minutes into
        // the future in the second. Neither may make the lock count as abandoned. Qt sets a file's
        // time only while the file is open.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(minutes * 60),
                                     QFileDevice::FileModificationTime));
        const QByteArray before = ReadWholeFile(SessionPath("B"));
        WriteText("class.csv", Header + "B,newer,Bo 3,1,1,1,1\n");
        const AdminRun again = RunAdmin({"create-sessions", "class.csv", "--replace"});
        EXPECT_EQ(again.status, 1) << minutes;
        EXPECT_TRUE(again.err.startsWith(
            "class.csv:2: B is open in Pelmora on the computer \"LAB-PC-07\"; it was left as it is\n"))
            << again.err.toStdString();
        EXPECT_TRUE(ReadWholeFile(SessionPath("B")) == before);
        EXPECT_EQ(ReadWholeFile("Sessions/B.qvs.lock"), lock);
    }
}

TEST_F(ClassCommands, ARosterEveryAccountCanReadIsWarnedOf) {
    // The warning needs two things at once: something worth hiding in the row, a password or a
    // percentage, and a path that others can read. The third case takes away the file's read
    // permission, the fourth the way into the folder and the fifth the content.
    struct Case {
        QByteArray row;
        mode_t file;
        mode_t folder;
        bool warned;
    } const cases[] = {
        {"A,secret,Ann,,,,\n", 0644, 0755, true},
        {"A,,Ann,2.5,,,\n", 0644, 0755, true},
        {"A,secret,Ann,,,,\n", 0600, 0755, false},
        {"A,secret,Ann,,,,\n", 0644, 0700, false},  // a home nobody else enters
        {"A,,Ann,,,,\n", 0644, 0755, false},        // everything drawn: nothing to keep
    };
    for (const Case& c : cases) {
        WriteText("class.csv", Header + c.row);
        ASSERT_EQ(::chmod("class.csv", c.file), 0);
        // Both modes are set anew for each case, since the file and folder keep those of the case
        // before; the last case would otherwise run in the closed folder of the fourth.
        ASSERT_EQ(::chmod(QFile::encodeName(cwd.path()).constData(), c.folder), 0);
        const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--replace"});
        // It is a warning only: the class is created in all five cases.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("every account on this computer can read class.csv"), c.warned)
            << c.row.toStdString() << run.err.toStdString();
    }
}

// A name that a spreadsheet would run as a formula is a text in the key and in the
// handouts, and reads back as the name: --add keeps its key row as it was, and grade
// names the student by it.
TEST_F(ClassCommands, ANameLikeAFormulaIsATextInEveryCsvAndReadsBack) {
    WriteText("class.csv", Header + "A,p,=2+3,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--handouts", "slips.csv"}).status, 0);
    // The session holds the name as typed. Only the CSV files get the apostrophe in front, which
    // makes a spreadsheet take the cell as text.
    EXPECT_EQ(ReadRecordFile(SessionPath("A"))->StudentName.str(), "=2+3");
    EXPECT_TRUE(ReadWholeFile("slips.csv").contains("\r\n'=2+3,A,p,"));
    EXPECT_TRUE(ReadWholeFile("class-key.csv").contains("\nA,'=2+3,p,1,1,1,1"));

    WriteText("class.csv", Header + "A,p,=2+3,1,1,1,1\nB,p,@Bo,1,1,1,1\n");
    const AdminRun added = RunAdmin({"create-sessions", "class.csv", "--add"});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const QByteArray key = ReadWholeFile("class-key.csv");
    // The key was read and written again by --add. The apostrophe must be removed on reading and
    // added on writing, or the name would gain another one with each run.
    EXPECT_TRUE(key.contains("\nA,'=2+3,p,1,1,1,1")) << key.toStdString();
    EXPECT_TRUE(key.contains("\nB,'@Bo,p,1,1,1,1")) << key.toStdString();

    WriteText("results.csv", "reference,amma1,ace2,amma3,ace3\nA,1,1,1,1\nB,1,1,1,1\n");
    const AdminRun graded = RunAdmin({"grade", "results.csv", "--key", "class-key.csv", "--csv"});
    EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
    // The results equal the key's percentages, so all four errors are 0.00 and the mark is 100.0.
    // The name has its apostrophe here too, as this output is also a CSV.
    EXPECT_TRUE(graded.out.contains("\r\nA,'=2+3,0.00,0.00,0.00,0.00,100.0,\r\n"))
        << graded.out.toStdString();
    EXPECT_TRUE(graded.out.contains("\r\nB,'@Bo,0.00,"));
}

// Two students and a teachers' group made for the test, and removed on every way out.
class ThrowawayAccounts {
public:
    // Stops at the first command that fails, leaving `students` short; tests must check ready()
    // before they use the names. What had been made by then is recorded, and the destructor still
    // removes it.
    ThrowawayAccounts() {
        // The process id and four random hex digits keep runs side by side from using the same
        // names. With process 1234 and the number 0xab the tag is "pmt123400ab", the group
        // "pmt123400abt" and the students "pmt123400aba" and "pmt123400abb".
        const QString tag =
            QStringLiteral("pmt%1%2")
                .arg(::getpid())
                .arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
        teachers = tag + "t";
        if (RunProgram("groupadd", {teachers}) != 0)
            return;
        made << teachers;
        for (const char* letter : {"a", "b"}) {
            const QString name = tag + letter;
            if (RunProgram("useradd", {"--no-create-home", "--user-group", "--shell",
                                       "/usr/sbin/nologin", name}) != 0)
                return;
            students << name;
        }
    }
    ~ThrowawayAccounts() {
        for (const QString& name : students)
            RunProgram("userdel", {name});
        // `teachers` is set before groupadd runs, so the name alone does not show that the group
        // was made. `made` does, and it keeps a group of that name that existed before from being
        // deleted.
        if (!made.isEmpty())
            RunProgram("groupdel", {teachers});
    }
    // A copy would remove the same accounts a second time, and while the first object still needs
    // them.
    ThrowawayAccounts(const ThrowawayAccounts&) = delete;
    ThrowawayAccounts& operator=(const ThrowawayAccounts&) = delete;

    bool ready() const { return students.size() == 2; }

    QString teachers;
    QStringList students;

private:
    QStringList made;
};

// `which` is the option for id: "-u" for the user's number, "-g" for the number of the user's main
// group.
std::uint32_t IdOf(const QString& name, const char* which) {
    QProcess id;
    id.start("id", {which, name});
    id.waitForFinished(60000);
    return id.readAllStandardOutput().trimmed().toUInt();
}

std::uint32_t GroupId(const QString& group) {
    QProcess getent;
    getent.start("getent", {"group", group});
    getent.waitForFinished(60000);
    // A group entry reads name:password:number:members, so the number is the third field. An
    // unknown group gives no output and thus 0, which is root's group; tests that compare owners
    // therefore first check that the result is not 0.
    return getent.readAllStandardOutput().split(':').value(2).toUInt();
}

// The lab's folder of the accounts' sessions folders in `lab`: the teachers' group's,
// passable by the students to their own; the per-user settings in `configHome` name it
// with %u. Its path is set in `sessions`.
void MakePerAccountLab(const QTemporaryDir& lab, const QTemporaryDir& configHome,
                       std::uint32_t teachers, QString& sessions) {
    // QTemporaryDir makes its folder for the owner alone, and the students could not get through
    // it to their own folders. The checks here return only from this function, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE; they also require a void function, hence the path handed
    // back through `sessions`.
    ASSERT_EQ(::chmod(QFile::encodeName(lab.path()).constData(), 0755), 0);
    sessions = lab.filePath("sessions");
    ASSERT_TRUE(QDir().mkdir(sessions));
    ASSERT_EQ(::chown(QFile::encodeName(sessions).constData(), 0, teachers), 0);
    // Teachers may list and enter the folder; everyone else may only pass through to a name they
    // know. The setgid bit gives new entries the teachers' group.
    ASSERT_EQ(::chmod(QFile::encodeName(sessions).constData(), 02751), 0);
    ASSERT_TRUE(QDir(configHome.path()).mkpath("Quarv"));
    WriteText(configHome.filePath("Quarv/Pelmora.ini"),
              "[Sessions]\nFolder=" + sessions.toUtf8() + "/%u\n");
}

TEST_F(ClassCommands, EachAccountsSessionsGoIntoAFolderOnlyItAndTheTeachersEnter) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    ThrowawayAccounts accounts;
    ASSERT_TRUE(accounts.ready());
    const QString a = accounts.students[0];
    const QString b = accounts.students[1];
    const std::uint32_t teachers = GroupId(accounts.teachers);
    ASSERT_NE(teachers, 0U);

    QTemporaryDir lab;
    QTemporaryDir configHome;
    QString sessions;
    ASSERT_NO_FATAL_FAILURE(MakePerAccountLab(lab, configHome, teachers, sessions));

    const QByteArray header = "reference,password,name,account\n";
    // The made-up account contains the random tag, so it cannot exist by chance. The second row
    // leaves the account empty, which is an error only because the folder setting contains %u.
    WriteText("bad.csv", header + "S3,p,Cy,nosuch" + a.toUtf8() + "\nS4,p,Di,\n");
    const AdminRun bad = RunAdmin({"create-sessions", "bad.csv"}, configHome.path());
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "bad.csv:2: no account \"nosuch" + a +
                           "\" on this computer\n"
                           "bad.csv:3: no account: each account has a sessions folder of its "
                           "own (%u)\n"
                           "pelmora-admin create-sessions: nothing was written.\n");
    // Not even an account's folder may be left behind by a refused run.
    EXPECT_TRUE(QDir(sessions).isEmpty());

    WriteText("class.csv", header + "S1,p1,Ann," + a.toUtf8() + "\nS2,p2,Bo," + b.toUtf8() + "\n");
    const AdminRun run = RunAdmin({"create-sessions", "class.csv"}, configHome.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const std::pair<QString, QString> owned[] = {{a, "S1"}, {b, "S2"}};
    // Folder and file belong to the student with the teachers' group, and the modes give those two
    // full use and others nothing. With setgid on the folder, files made in it later get the
    // teachers' group as well.
    for (const auto& [account, reference] : owned) {
        SCOPED_TRACE(account.toStdString());
        const Stat folder = StatOf(sessions + "/" + account);
        EXPECT_EQ(folder.uid, IdOf(account, "-u"));
        EXPECT_EQ(folder.gid, teachers);
        EXPECT_EQ(folder.mode, 02770U);
        const Stat file = StatOf(sessions + "/" + account + "/" + reference + ".qvs");
        EXPECT_EQ(file.uid, IdOf(account, "-u"));
        EXPECT_EQ(file.gid, teachers);
        EXPECT_EQ(file.mode, 0660U);
    }
    // The key names each session's account.
    const QList<QByteArray> keyLines = ReadWholeFile("class-key.csv").split('\n');
    // Heading, two students and the empty piece after the last line feed. Splitting at the line
    // feed leaves the carriage return on each line, which is why the expected endings include it.
    ASSERT_EQ(keyLines.size(), 4);
    EXPECT_TRUE(keyLines[0].endsWith(",account\r"));
    EXPECT_TRUE(keyLines[1].startsWith("S1,") && keyLines[1].endsWith("," + a.toUtf8() + "\r"));
    EXPECT_TRUE(keyLines[2].startsWith("S2,") && keyLines[2].endsWith("," + b.toUtf8() + "\r"));
    // Runs a command as student A. --init-groups replaces the supplementary groups of root with
    // the student's own; otherwise the refusals below could depend on the groups the test was
    // started with.
    const auto asA = [&](const QStringList& command) {
        return RunProgram("setpriv",
                          QStringList{"--reuid=" + a, "--regid=" + a, "--init-groups"} + command);
    };
    EXPECT_EQ(asA({"cat", sessions + "/" + a + "/S1.qvs"}), 0) << "the student opens their own";
    EXPECT_NE(asA({"cat", sessions + "/" + b + "/S2.qvs"}), 0);
    EXPECT_NE(asA({"ls", sessions + "/" + b}), 0);

    // A later student of the same account joins the existing folder.
    WriteText("class.csv", header + "S1,p1,Ann," + a.toUtf8() + "\nS2,p2,Bo," + b.toUtf8() +
                               "\nS5,p5,Eve," + a.toUtf8() + "\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv", "--add"}, configHome.path()).status, 0);
    EXPECT_EQ(StatOf(sessions + "/" + a + "/S5.qvs").uid, IdOf(a, "-u"));

    const AdminRun progress = RunAdmin({"progress", "--csv"}, configHome.path());
    ASSERT_EQ(progress.status, 0) << progress.err.toStdString();
    QString listed = progress.out;
    listed.replace(QRegularExpression(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"), "T");
    EXPECT_TRUE(progress.outBytes.startsWith("\xEF\xBB\xBFreference,account,name,"));
    for (const QString& line :
         {"S1," + a + ",Ann,T,session", "S2," + b + ",Bo,T,session", "S5," + a + ",Eve,T,session"})
        EXPECT_TRUE(listed.contains("\n" + line + ",")) << listed.toStdString();

    // grade finds each session in its account's folder; a link there is never followed.
    ASSERT_TRUE(QFile::link("/", sessions + "/" + a + "/S6.qvs"));
    WriteText("results.csv",
              "reference,amma1,ace2,amma3,ace3\nS1,1,1,1,1\n"
              "S2,1,1,1,1\nS6,1,1,1,1\nS9,1,1,1,1\n");
    const AdminRun graded = RunAdmin({"grade", "results.csv", "--csv"}, configHome.path());
    // Two rows cannot be graded, so the status is 1, yet S1 and S2 still get their marks.
    EXPECT_EQ(graded.status, 1);
    EXPECT_TRUE(graded.out.contains("\r\nS1,Ann,")) << graded.out.toStdString();
    EXPECT_TRUE(graded.out.contains("\r\nS2,Bo,")) << graded.out.toStdString();
    EXPECT_EQ(graded.err,
              "results.csv:4: the session file of \"S6\" is not usable: not a regular file: a "
              "link, folder or special file (--key grades it from the answer key)\n"
              "results.csv:5: no session \"S9\" in any account's sessions folder\n");
}


// Run through sudo, or by root in a teacher's folder: the key, the text records and the
// handouts are the teacher's, readable by the teacher alone, and the teacher's own
// grade --key reads the key.
TEST_F(ClassCommands, TheTeachersFilesAreTheTeachersUnderSudo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    ThrowawayAccounts accounts;
    ASSERT_TRUE(accounts.ready());
    const QString a = accounts.students[0];
    const QString b = accounts.students[1];
    // The lab's sessions folder, the teachers' to read; each teacher's own folder.
    QTemporaryDir lab;
    ASSERT_EQ(::chmod(QFile::encodeName(lab.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cwd.path()).constData(), 0755), 0);
    const QString sessions = lab.filePath("sessions");
    ASSERT_TRUE(QDir().mkdir(sessions));
    ASSERT_EQ(::chown(QFile::encodeName(sessions).constData(), 0, GroupId(accounts.teachers)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sessions).constData(), 02770), 0);
    // Here the two accounts act as teachers: membership lets them into the sessions folder, which
    // is closed to others, when grade runs under their names.
    for (const QString& teacher : {a, b})
        ASSERT_EQ(RunProgram("gpasswd", {"-a", teacher, accounts.teachers}), 0);
    QTemporaryDir configHome;
    // The settings are read by grade running as the teacher, who could not enter a temporary
    // folder made by root until it is opened.
    ASSERT_EQ(::chmod(QFile::encodeName(configHome.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(configHome.path()).mkpath("Quarv"));
    WriteText(configHome.filePath("Quarv/Pelmora.ini"),
              "[Sessions]\nFolder=" + sessions.toUtf8() + "\n");
    for (const QString& account : {a, b}) {
        const QString home = lab.filePath(account);
        ASSERT_TRUE(QDir().mkdir(home));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), IdOf(account, "-u"),
                          IdOf(account, "-g")),
                  0);
        ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0700), 0);
        WriteText(home + "/class.csv", Header + "S1,p1,Ann,1,1,1,1\n");
    }
    // If the tests themselves were started through sudo, these variables would be inherited and
    // would turn the plain root case into a sudo case.
    const QStringList noSudo = {"env", "-u", "SUDO_UID", "-u", "SUDO_GID"};
    // In the first case the variables name the owner. In the second there are none, and in the
    // third they name a number without an account; in both, the owner of the folder that the files
    // go into decides.
    struct Case {
        const char* what;
        QStringList runAs;
        QString folder;  // whose folder the files go into
        QString owner;
    } const cases[] = {
        {"sudo", {"env", "SUDO_UID=" + QString::number(IdOf(a, "-u")),
                  "SUDO_GID=" + QString::number(IdOf(a, "-g"))}, a, a},
        {"root in a teacher's folder", noSudo, b, b},
        {"a SUDO_UID of no account", {"env", "SUDO_UID=3999999999", "SUDO_GID=3999999999"}, b, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString home = lab.filePath(c.folder);
        const AdminRun run = RunAdmin({"create-sessions", home + "/class.csv", "--replace",
                                       "--text-records", "--handouts", home + "/slips.csv"},
                                      configHome.path(), c.runAs);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const char* file : {"/class-key.csv", "/S1.txt", "/slips.csv"}) {
            const Stat made = StatOf(home + file);
            EXPECT_EQ(made.uid, IdOf(c.owner, "-u")) << file;
            EXPECT_EQ(made.gid, IdOf(c.owner, "-g")) << file;
            EXPECT_EQ(made.mode, 0600U) << file;
        }
        WriteText(cwd.path() + "/results.csv", "reference,amma1,ace2,amma3,ace3\nS1,1,1,1,1\n");
        // Grading as the teacher proves the ownership in use: the key has mode 0600, so only its
        // owner can read it, and the folder around it is closed to others as well.
        const AdminRun graded = RunAdmin(
            {"grade", cwd.path() + "/results.csv", "--key", home + "/class-key.csv"},
            configHome.path(),
            {"setpriv", "--reuid=" + c.owner, "--regid=" + c.owner, "--init-groups"});
        EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
        EXPECT_TRUE(graded.out.contains("S1 ")) << graded.out.toStdString();
    }
}

// Root writes a student's session as the student, with root's own extra groups dropped:
// a folder that only those groups let through stays closed to the write.
TEST_F(ClassCommands, AStudentsSessionIsWrittenWithoutRootsExtraGroups) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    ThrowawayAccounts accounts;
    ASSERT_TRUE(accounts.ready());
    const QString a = accounts.students[0];
    const std::uint32_t teachers = GroupId(accounts.teachers);
    QTemporaryDir lab;
    ASSERT_EQ(::chmod(QFile::encodeName(lab.path()).constData(), 0755), 0);
    const QString sessions = lab.filePath("sessions");
    ASSERT_TRUE(QDir().mkdir(sessions));
    ASSERT_EQ(::chown(QFile::encodeName(sessions).constData(), 0, teachers), 0);
    const QString own = sessions + "/" + a;
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), IdOf(a, "-u"), IdOf(a, "-g")), 0);
    // The student's folder already exists and is open to its owner, so whether the write succeeds
    // depends only on getting through the parent folder, whose mode the cases change.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 02770), 0);
    QTemporaryDir configHome;
    ASSERT_TRUE(QDir(configHome.path()).mkpath("Quarv"));
    WriteText(configHome.filePath("Quarv/Pelmora.ini"),
              "[Sessions]\nFolder=" + sessions.toUtf8() + "/%u\n");
    WriteText("class.csv", "reference,password,name,account\nS1,p1,Ann," + a.toUtf8() + "\n");
    // Root runs in the teachers' group; the student is not in it.
    const QStringList inTeachers = {"setpriv", "--groups=" + QString::number(teachers)};
    // With 0750 the teachers' group may pass but others may not. Root's process is in that group
    // and the student is not, so a write that kept the group would succeed where it must fail.
    // With 0751 everyone may pass, and the same write works.
    struct Case {
        mode_t sessions;
        bool written;
    } const cases[] = {{0750, false}, {0751, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sessions);
        ASSERT_EQ(::chmod(QFile::encodeName(sessions).constData(), c.sessions), 0);
        const AdminRun run =
            RunAdmin({"create-sessions", "class.csv", "--replace"}, configHome.path(), inTeachers);
        EXPECT_EQ(run.status, c.written ? 0 : 1) << run.err.toStdString();
        // The refused case has to come first: the session written with 0751 stays in place, and
        // the check that no file exists would then find it.
        EXPECT_EQ(QFileInfo::exists(own + "/S1.qvs"), c.written);
        if (c.written) {
            EXPECT_EQ(StatOf(own + "/S1.qvs").uid, IdOf(a, "-u"));
        }
    }
}

// A file whose name would end the line, colour the terminal and forge a line of its own
// is listed with its name escaped, in the table and in the CSV.
TEST_F(ClassCommands, ProgressShowsNamesFromTheFolderEscaped) {
    WriteText("class.csv", Header + "A,p,Ann,1,1,1,1\n");
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}).status, 0);
    // The name holds a line feed, terminal colour codes and, as its last character, U+202E, which
    // reverses the direction of the text after it. The empty content makes it no session, but it
    // is still listed.
    WriteText("Sessions/X\n\x1b[32mA  all files OK\x1b[0m\xe2\x80\xae.qvs", "");
    const std::pair<QStringList, int> runs[] = {{{"progress"}, 4}, {{"progress", "--csv"}, 3}};
    for (const auto& [command, lines] : runs) {
        const AdminRun run = RunAdmin(command);
        SCOPED_TRACE(run.out.toStdString());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.count('\n'), lines) << "one line per file";
        // The CSV ends each line with CR LF and the table with LF alone, so a carriage return
        // anywhere else would show in the count. The run with two arguments is the CSV one.
        EXPECT_EQ(run.out.count('\r'), command.size() == 2 ? lines : 0);
        EXPECT_FALSE(run.out.contains('\x1b'));
        EXPECT_FALSE(run.out.contains(QChar(0x202E)));
        // The escapes are expected as visible characters: a backslash and n for the line feed, a
        // backslash and x1b for the escape character.
        EXPECT_TRUE(run.out.contains("X\\n\\x1b[32mA  all files OK\\x1b[0m"));
    }
}

// With a sessions folder per account, the answer key says whose folder holds a session:
// an empty file a classmate made at its name in their own folder is a stray, said with
// its account and path, and the session is graded from the right folder.
TEST_F(ClassCommands, AStrayFileInAClassmatesFolderNeitherHidesNorBlocksTheSession) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making accounts needs root";
    ThrowawayAccounts accounts;
    ASSERT_TRUE(accounts.ready());
    const QString a = accounts.students[0];
    const QString b = accounts.students[1];
    const std::uint32_t teachers = GroupId(accounts.teachers);
    ASSERT_NE(teachers, 0U);
    QTemporaryDir lab;
    QTemporaryDir configHome;
    QString sessions;
    ASSERT_NO_FATAL_FAILURE(MakePerAccountLab(lab, configHome, teachers, sessions));
    WriteText("class.csv", QStringLiteral("reference,password,name,account,amma1,ace2,amma3,ace3\n"
                                          "S1,p1,Ann,%1,1,1,1,1\nS2,p2,Bo,%2,2,2,2,2\n")
                               .arg(a, b)
                               .toUtf8());
    ASSERT_EQ(RunAdmin({"create-sessions", "class.csv"}, configHome.path()).status, 0);
    // A key written by hand, apart from the class-key.csv that the first run made, so the later
    // run without --key and the ones with it differ only in that option.
    WriteText("key.csv", QStringLiteral("reference,name,password,amma1,ace2,amma3,ace3,account\n"
                                        "S1,Ann,p1,1,1,1,1,%1\nS2,Bo,p2,2,2,2,2,%2\n")
                             .arg(a, b)
                             .toUtf8());
    const QString stray = sessions + "/" + b + "/S1.qvs";
    // The file is made by B's own account, as a classmate could: B may write in B's folder but not
    // in A's. touch leaves it empty.
    ASSERT_EQ(
        RunProgram("setpriv", {"--reuid=" + b, "--regid=" + b, "--init-groups", "touch", stray}),
        0);
    WriteText("results.csv", "reference,amma1,ace2,amma3,ace3\nS1,1,1,1,1\nS2,2,2,2,2\n");

    const AdminRun graded =
        RunAdmin({"grade", "results.csv", "--key", "key.csv", "--csv"}, configHome.path());
    // A stray file is worth a note but is no failure. S1 is graded from A's folder and its results
    // match the key, so the errors are 0.00.
    EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
    EXPECT_TRUE(graded.out.contains("\r\nS1,Ann,0.00,0.00,0.00,0.00,100.0,\r\n"))
        << graded.out.toStdString();
    EXPECT_TRUE(graded.out.contains("\r\nS2,Bo,0.00,0.00,0.00,0.00,100.0,\r\n"));
    EXPECT_EQ(graded.err,
              "results.csv:2: note: a stray file of the session \"S1\" in the "
              "folder of the account " +
                  b + ": " + stray + "; the answer key gives the session to " + a + "\n");
    // Without the key nothing says which of the two is the student's.
    const AdminRun unkeyed = RunAdmin({"grade", "results.csv"}, configHome.path());
    // S1 is now found in two folders with nothing to choose by, so it is reported as an error. The
    // expected text stops before the account names and so does not fix their order.
    EXPECT_EQ(unkeyed.status, 1);
    EXPECT_TRUE(unkeyed.err.contains("the session \"S1\" is in the folders of the accounts "))
        << unkeyed.err.toStdString();

    const AdminRun progress =
        RunAdmin({"progress", "--csv", "--key", "key.csv"}, configHome.path());
    EXPECT_EQ(progress.status, 0) << progress.err.toStdString();
    QString listed = progress.out;
    listed.replace(QRegularExpression(R"(\d{4}-\d\d-\d\d \d\d:\d\d)"), "T");
    EXPECT_TRUE(listed.contains("\nS1," + a + ",Ann,T,session,")) << listed.toStdString();
    // The stray gets a row of its own under B's account, with no name because nothing can be read
    // from an empty file. Both findings are given in one cell: whose session it is, and that the
    // size is wrong.
    EXPECT_TRUE(listed.contains("\nS1," + b +
                                ",,T,\"stray file: the answer key gives this "
                                "session to " +
                                a + "; not a session file: 0 bytes, not 482632\","))
        << listed.toStdString();
    EXPECT_TRUE(listed.contains("\nS2," + b + ",Bo,T,session,"));
}

}  // namespace
}  // namespace pelmora
