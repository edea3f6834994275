// pelmora-admin grade run as the real program on a class made by create-sessions: a
// results sheet as a spreadsheet saves it, a damaged and a rewritten session file,
// and the answer key that grades them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

struct AdminRun {
    int status = -1;
    QByteArray out;
    QString err;
};

QString AdminProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin");
}

// In the working directory, whose "Sessions" folder is the one used: the settings and
// the data location are empty folders of their own.
AdminRun Admin(const QStringList& arguments) {
    QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("c")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch.filePath(QStringLiteral("x")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("d")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(AdminProgram(), arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class GradeCommand : public ::testing::Test {
protected:
    // Hidden 0.5, 2, 1.5, 0.25 for every session. B's file is cut short, C has set its
    // own amma1 to what it reported, D's file is gone, and E reports nothing.
    void SetUp() override {
        if (!QFileInfo(AdminProgram()).isExecutable())
            GTEST_SKIP() << "pelmora-admin not built";
        Write(QStringLiteral("class.csv"),
              "reference,password,name,amma1,ace2,amma3,ace3\n"
              "A,p,\xC5\x81ukasz W\xC3\xB3jcik,0.5,2,1.5,0.25\n"
              "B,p,Bo,0.5,2,1.5,0.25\n"
              "C,p,Nguy\xE1\xBB\x85n V\xC4\x83n An,0.5,2,1.5,0.25\n"
              "D,p,Di,0.5,2,1.5,0.25\n"
              "E,p,Ed,0.5,2,1.5,0.25\n");
        const AdminRun made = Admin({"create-sessions", "class.csv"});
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        QFile damaged(SessionPath(QStringLiteral("B")));
        ASSERT_TRUE(damaged.resize(1000));
        auto rewritten = ReadRecordFile(SessionPath(QStringLiteral("C")));
        ASSERT_NE(rewritten, nullptr);
        rewritten->LabelPercent[1] = 0.55F;
        WriteRecordFile(SessionPath(QStringLiteral("C")), *rewritten);
        ASSERT_TRUE(QFile::remove(SessionPath(QStringLiteral("D"))));
        // As German Excel saves it: semicolons, decimal commas, a name column, blanks,
        // a row of bare separators. B's ace2 cannot be read.
        Write(QStringLiteral("results.csv"),
              "\xEF\xBB\xBFreference;name;amma1;ace2;amma3;ace3\r\n"
              " a ;\xC5\x81ukasz;0,55;1,8;1,5;0,3\r\n"
              "B;Bo;0,45;1.8.;;0,2\r\n"
              "C;Nguy\xE1\xBB\x85n;0,55;2;1,5;0,25\r\n"
              ";;;;;\r\n"
              "D;Di;0,5;2;1,5;0,25\r\n");
    }
    TemporaryWorkingDirectory cwd;
};

TEST_F(GradeCommand, TheSessionFilesGradeWhatTheyHold) {
    const AdminRun run = Admin({"grade", "results.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "results.csv:1: note: ignored column \"name\"\n"
              "results.csv:3: ace2 \"1.8.\" is not a number\n"
              "results.csv:3: the session file of \"B\" is not usable: not a session file: 1000 "
              "bytes, not 482632 (--key grades it from the answer key)\n"
              "results.csv:6: no session \"D\" in the sessions folder\n");
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(
        out.contains(QStringLiteral("\nA          \u0141ukasz W\u00f3jcik  +10.00%  "
                                    "-10.00%  +0.00%  +20.00%   52.8\n")))
        << run.out.toStdString();
    // The rewritten session hides C's amma1 error.
    EXPECT_TRUE(
        out.contains(QStringLiteral("\nC          Nguy\u1ec5n V\u0103n An   +0.00%   "
                                    "+0.00%  +0.00%   +0.00%  100.0\n")))
        << run.out.toStdString();
}

TEST_F(GradeCommand, TheKeyGradesDamagedAndMissingFilesAndFindsRewrittenOnes) {
    const AdminRun run = Admin({"grade", "results.csv", "--key", "class-key.csv", "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "pelmora-admin grade: note: no results for 1 of the answer key's sessions: \"E\"\n"
              "results.csv:1: note: ignored column \"name\"\n"
              "results.csv:3: ace2 \"1.8.\" is not a number\n"
              "results.csv:3: note: the session file of \"B\" is not usable (not a session file: "
              "1000 bytes, not 482632); graded from the answer key\n"
              "results.csv:4: the session file of \"C\" holds other percentages than the answer "
              "key; graded from the key\n"
              "results.csv:6: note: no session file of \"D\"; graded from the answer key\n");
    // One row per student for a grade book; B's unreadable ace2 scores 0 and the rest
    // still count.
    EXPECT_EQ(run.out,
              "\xEF\xBB\xBFreference,name,amma1_error_percent,ace2_error_percent,"
              "amma3_error_percent,ace3_error_percent,mark\r\n"
              "A,\xC5\x81ukasz W\xC3\xB3jcik,10.00,-10.00,0.00,20.00,52.8\r\n"
              "B,Bo,-10.00,,,-20.00,13.9\r\n"
              "C,Nguy\xE1\xBB\x85n V\xC4\x83n An,10.00,0.00,0.00,0.00,88.9\r\n"
              "D,Di,0.00,0.00,0.00,0.00,100.0\r\n");
}

TEST_F(GradeCommand, TheBandIsTheTeachers) {
    const AdminRun wide = Admin({"grade", "results.csv", "--key", "class-key.csv",
                                 "--full-marks-within", "10", "--no-marks-beyond", "20.5"});
    // A: 10 % and -10 % score full marks, 0 % too, 20 % scores (20.5 - 20) / 10.5.
    EXPECT_TRUE(QString::fromUtf8(wide.out).contains(QStringLiteral("+20.00%   76.2\n")))
        << wide.out.toStdString();
    EXPECT_TRUE(QString::fromUtf8(wide.out).contains(QStringLiteral("within 10%, 0 from 20.5%")));
    for (const QStringList& band :
         {QStringList{"--full-marks-within", "5", "--no-marks-beyond", "3"},
          QStringList{"--full-marks-within", "-1"}, QStringList{"--no-marks-beyond", "2,5x"}}) {
        const AdminRun refused = Admin(QStringList{"grade", "results.csv"} + band);
        EXPECT_EQ(refused.status, 2) << band.join(' ').toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    const AdminRun help = Admin({"grade", "--help"});
    EXPECT_TRUE(help.out.contains("(default 2)")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("(default 20)"));
}

}  // namespace
}  // namespace pelmora
