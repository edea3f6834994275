// The lab set up with the README's own commands, read from the README when the test runs,
// so that the two cannot drift apart: a teacher and three student accounts, Debian's
// umask 022, each layout of the sessions folder in turn. The commands run as the README
// says (as root where it says sudo, as the teacher otherwise); the students then work in
// the real screens (the session_lock_seat program) as their own accounts.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/screens/admin_process.h"
#include "tests/screens/seat_process.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

QString ReadmeText() {
    QFile file(QStringLiteral(PELMORA_README));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the README's section `title` ("## title"), up to the next section.
QString Section(const QString& readme, const QString& title) {
    const qsizetype start = readme.indexOf(QStringLiteral("\n## ") + title + QLatin1Char('\n'));
    if (start < 0)
        return {};
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
    return readme.mid(start, end < 0 ? -1 : end - start);
}

// The command lines of the first ```sh block after `marker` in `text`: comments and
// empty lines dropped, an indentation removed.
QStringList CommandsAfter(const QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype open = text.indexOf(QStringLiteral("```sh\n"), at);
    const qsizetype close = text.indexOf(QStringLiteral("```"), open + 6);
    if (open < 0 || close < 0)
        return {};
    QStringList lines;
    for (const QString& line : text.mid(open + 6, close - open - 6).split(QLatin1Char('\n'))) {
        const QString command = line.trimmed();
        if (!command.isEmpty() && !command.startsWith(QLatin1Char('#')))
            lines << command;
    }
    return lines;
}

// Every command line of the section's ```sh blocks that runs pelmora-admin `command`.
QStringList AdminCommandsIn(const QString& section, const QString& command) {
    QStringList found;
    qsizetype from = 0;
    while ((from = section.indexOf(QStringLiteral("```sh\n"), from)) >= 0) {
        for (const QString& line : CommandsAfter(section.mid(from), QStringLiteral("```sh")))
            if (line.contains(QStringLiteral("pelmora-admin ") + command + QLatin1Char(' ')) ||
                line.endsWith(QStringLiteral("pelmora-admin ") + command))
                found << line;
        from += 6;
    }
    return found;
}

int Execute(const QString& program, const QStringList& arguments) {
    return QProcess::execute(program, arguments);
}

// The same, for a clean-up whose complaints (a group that was never made) say nothing.
void ExecuteQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
}

std::uint32_t UserId(const QString& name) {
    const struct passwd* entry = ::getpwnam(name.toLocal8Bit().constData());
    return entry != nullptr ? entry->pw_uid : 0;
}

struct Stat {
    std::uint32_t uid = 0;
    std::uint32_t mode = 0;
    bool exists = false;
};

Stat StatOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_uid, static_cast<std::uint32_t>(info.st_mode & 07777), true};
}

struct Shell {
    int status = -1;
    QString out;
    QString err;
};

// A teacher and three students with homes of their own under `root`, and the two groups
// the README's commands make; every one of them removed on every way out, and the
// build's system-wide settings put back as they were.
class ReadmeLab : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "making accounts needs root";
        if (!TEST_SYSTEM_CONFIG_IS_SCRATCH)
            GTEST_SKIP() << "the build reads the computer's own system-wide settings";
        ASSERT_TRUE(root.isValid());
        // The lab's accounts pass through it to their homes and the sessions folder.
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
        const QString tag = QStringLiteral("prl%1").arg(
            QRandomGenerator::global()->bounded(0x100000), 5, 16, QLatin1Char('0'));
        classGroup = tag + QStringLiteral("g");
        teachersGroup = tag + QStringLiteral("tg");
        teacher = tag + QStringLiteral("t");
        for (int n = 1; n <= 3; ++n)
            students << tag + QStringLiteral("s%1").arg(n);
        for (const QString& name : QStringList{teacher} + students) {
            const QString home = Home(name);
            ASSERT_EQ(Execute(QStringLiteral("useradd"),
                              {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                               home, QStringLiteral("--user-group"), QStringLiteral("--shell"),
                               QStringLiteral("/usr/sbin/nologin"), name}),
                      0);
            made << name;
            ASSERT_TRUE(QDir().mkdir(home));
            ASSERT_EQ(Execute(QStringLiteral("chown"), {name + QLatin1Char(':') + name, home}), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), 0700), 0);
        }
        QFile system(SystemSettingsFile());
        if (system.open(QIODevice::ReadOnly))
            systemSettings = system.readAll();
    }

    void TearDown() override {
        for (const QString& name : made) {
            ExecuteQuietly(QStringLiteral("userdel"), {name});
            QDir(QStringLiteral("/tmp/runtime-") + name).removeRecursively();
        }
        for (const QString& group : {classGroup, teachersGroup})
            if (!group.isEmpty())
                ExecuteQuietly(QStringLiteral("groupdel"), {group});
        if (systemSettings) {
            QFile system(SystemSettingsFile());
            if (system.open(QIODevice::WriteOnly))
                system.write(*systemSettings);
        } else {
            QFile::remove(SystemSettingsFile());
        }
    }

    static QString SystemSettingsFile() {
        return QStringLiteral(PELMORA_SYSTEM_CONFIG_DIR "/Quarv/Pelmora.ini");
    }
    QString Home(const QString& account) const {
        return root.filePath(QStringLiteral("home/") + account);
    }
    QString Sessions() const { return root.filePath(QStringLiteral("srv/pelmora/sessions")); }

    // The README's line with this lab's names: its groups, its teacher, its folder and
    // the pelmora-admin of this build.
    QString Localised(QString line) const {
        line.remove(QRegularExpression(QStringLiteral("\\s+#.*$")));
        line.replace(QRegularExpression(QStringLiteral("\\S*pelmora-admin\\b")),
                     QStringLiteral("@ADMIN@"));
        line.replace(QStringLiteral("/srv/pelmora"), root.filePath(QStringLiteral("srv/pelmora")));
        line.replace(QRegularExpression(QStringLiteral("\\bpelmora-teachers\\b")), teachersGroup);
        line.replace(QRegularExpression(QStringLiteral("(?<![/\\w-])pelmora(?![\\w-])")),
                     classGroup);
        line.replace(QRegularExpression(QStringLiteral("\\bteacher\\b")), teacher);
        return line.replace(QStringLiteral("@ADMIN@"), AdminProgram());
    }

    // Runs a README line as the teacher would: through sudo as root (which tells the
    // command who called it), otherwise as the teacher's own account, in the teacher's
    // home, with umask 022.
    Shell RunAsTeacher(const QString& readmeLine) const {
        QString line = Localised(readmeLine);
        const bool sudo = line.startsWith(QStringLiteral("sudo "));
        if (sudo)
            line = line.mid(5);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        if (sudo) {
            // As sudo leaves it: root's own settings are this test's, not the computer's.
            environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("root-home")));
            environment.insert(QStringLiteral("SUDO_USER"), teacher);
            environment.insert(QStringLiteral("SUDO_UID"), QString::number(UserId(teacher)));
            environment.insert(QStringLiteral("SUDO_GID"), QString::number(UserId(teacher)));
        } else {
            environment.insert(QStringLiteral("HOME"), Home(teacher));
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Home(teacher));
        const QStringList shell = {QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("umask 022 && ") + line};
        if (sudo)
            process.start(shell.front(), shell.mid(1));
        else
            process.start(QStringLiteral("setpriv"),
                          QStringList{QStringLiteral("--reuid=") + teacher,
                                      QStringLiteral("--regid=") + teacher,
                                      QStringLiteral("--init-groups"), QStringLiteral("--")} +
                              shell);
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs every line; a line meant for each student account ("# and every student
    // account") runs for the teacher and then for each student.
    void RunReadmeLines(const QStringList& lines) const {
        for (const QString& line : lines) {
            QStringList forEach = {line};
            if (line.contains(QStringLiteral("every student account")))
                for (const QString& student : students)
                    forEach << QString(line).replace(QRegularExpression(QStringLiteral("\\bteacher\\b")),
                                                     student);
            for (const QString& one : forEach) {
                const Shell run = RunAsTeacher(one);
                ASSERT_EQ(run.status, 0) << one.toStdString() << "\n" << run.err.toStdString();
            }
        }
    }

    void WriteTeachersFile(const QString& name, const QByteArray& text) const {
        const QString path = Home(teacher) + QLatin1Char('/') + name;
        WriteText(path, text);
        ASSERT_EQ(Execute(QStringLiteral("chown"), {teacher, path}), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }

    QByteArray Roster(bool withAccounts) const {
        QByteArray text = withAccounts ? "reference,password,name,account\n"
                                       : "reference,password,name\n";
        for (int n = 0; n < 3; ++n)
            text += "U" + QByteArray::number(n + 1) + ",pw" + QByteArray::number(n + 1) +
                    ",Student " + QByteArray::number(n + 1) +
                    (withAccounts ? "," + students[n].toUtf8() : QByteArray()) + "\n";
        return text;
    }

    // Each student logs in to their own session in the screens, as their own account
    // with umask 022, makes a stock solution's choice and saves twice.
    void StudentsWork() const {
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(students[n].toStdString());
            OtherSeat seat(students[n], Home(students[n]));
            const QString reference = QStringLiteral("U%1").arg(n + 1);
            SeatState state = seat.Send(QStringLiteral("login %1 pw%2").arg(reference).arg(n + 1));
            ASSERT_TRUE(state.loggedIn) << state.messages.toStdString();
            EXPECT_EQ(seat.Send(QStringLiteral("material 2")).messages, QString());
            EXPECT_EQ(seat.Send(QStringLiteral("save")).messages, QString());
            state = seat.Send(QStringLiteral("logout"));
            EXPECT_FALSE(state.loggedIn);
            EXPECT_EQ(state.messages, QString()) << "the last save succeeded";
        }
    }

    // What the student's status says, and its exit status.
    Shell StudentStatus(int n) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.insert(QStringLiteral("HOME"), Home(students[n]));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Home(students[n]));
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=") + students[n],
                       QStringLiteral("--regid=") + students[n], QStringLiteral("--init-groups"),
                       AdminProgram(), QStringLiteral("status")});
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The teacher's results sheet, the README's grade command with the key, and what it
    // printed: every student graded.
    void TeacherGrades(const QString& roster) const {
        WriteTeachersFile(QStringLiteral("results.csv"),
                          "reference,amma1,ace2,amma3,ace3\nU1,1.0,1.0,1.0,1.0\nU2,,,,\n"
                          "U3,2.0,2.0,2.0,2.0\n");
        const QStringList grade = AdminCommandsIn(Section(readme, roster), QStringLiteral("grade"));
        ASSERT_FALSE(grade.isEmpty());
        const Shell graded = RunAsTeacher(grade.front());
        EXPECT_EQ(graded.status, 0) << graded.err.toStdString();
        for (const char* reference : {"\nU1 ", "\nU2 ", "\nU3 "})
            EXPECT_TRUE(graded.out.contains(QLatin1String(reference))) << graded.out.toStdString();
        const QStringList progress =
            AdminCommandsIn(Section(readme, roster), QStringLiteral("progress"));
        ASSERT_FALSE(progress.isEmpty());
        const Shell listed = RunAsTeacher(progress.front());
        EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
        for (const char* reference : {"\nU1 ", "\nU2 ", "\nU3 "})
            EXPECT_TRUE(listed.out.contains(QLatin1String(reference))) << listed.out.toStdString();
    }

    QTemporaryDir root;
    const QString readme = ReadmeText();
    QString classGroup;
    QString teachersGroup;
    QString teacher;
    QStringList students;
    QStringList made;
    std::optional<QByteArray> systemSettings;
};

const QString SetUpSection = QStringLiteral("Setting up a lab");
const QString RosterSection = QStringLiteral("Setting up a class from a roster");

TEST_F(ReadmeLab, TheSharedFolderAsTheReadmeSetsItUp) {
    const QStringList setUp =
        CommandsAfter(Section(readme, SetUpSection), QStringLiteral("**One shared folder**"));
    ASSERT_FALSE(setUp.isEmpty()) << "the README's shared layout is gone";
    ASSERT_NO_FATAL_FAILURE(RunReadmeLines(setUp));

    // The teacher makes the class with the README's command, as their own account.
    ASSERT_NO_FATAL_FAILURE(WriteTeachersFile(QStringLiteral("class.csv"), Roster(false)));
    const QStringList create =
        AdminCommandsIn(Section(readme, RosterSection), QStringLiteral("create-sessions"));
    ASSERT_FALSE(create.isEmpty());
    const Shell created = RunAsTeacher(create.front());
    ASSERT_EQ(created.status, 0) << created.err.toStdString();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(StatOf(Sessions() + QStringLiteral("/U%1.qvs").arg(n)).mode, 0660u);

    StudentsWork();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(StatOf(Sessions() + QStringLiteral("/U%1.qvs").arg(n)).uid,
                  UserId(students[n - 1]))
            << "the student's save replaced the file";
    const Shell status = StudentStatus(0);
    EXPECT_EQ(status.status, 0) << status.out.toStdString() << status.err.toStdString();
    TeacherGrades(RosterSection);

    // A teacher at a student's seat asks for the text record in the sessions folder: the
    // session is made, the record is refused there, and no file holding its answers is
    // left where the students read.
    {
        OtherSeat seat(students[0], Home(students[0]));
        seat.Send(QStringLiteral("text-record ") + Sessions() + QStringLiteral("/U9.txt"));
        const QString said = seat.Send(QStringLiteral("supervise U9 pw9 Nine")).messages;
        EXPECT_TRUE(said.startsWith(QStringLiteral("Session file created. | "))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("was not saved"))) << said.toStdString();
    }
    EXPECT_TRUE(StatOf(Sessions() + QStringLiteral("/U9.qvs")).exists);
    EXPECT_FALSE(StatOf(Sessions() + QStringLiteral("/U9.txt")).exists);
}

TEST_F(ReadmeLab, AFolderPerAccountAsTheReadmeSetsItUp) {
    // The roster is there before the README's set-up, whose last line makes the class.
    ASSERT_NO_FATAL_FAILURE(WriteTeachersFile(QStringLiteral("class.csv"), Roster(true)));
    const QStringList setUp =
        CommandsAfter(Section(readme, SetUpSection), QStringLiteral("**One folder per account**"));
    ASSERT_FALSE(setUp.isEmpty()) << "the README's per-account layout is gone";
    ASSERT_NO_FATAL_FAILURE(RunReadmeLines(setUp));

    for (int n = 1; n <= 3; ++n) {
        const Stat session = StatOf(Sessions() + QStringLiteral("/%1/U%2.qvs").arg(students[n - 1]).arg(n));
        EXPECT_TRUE(session.exists);
        EXPECT_EQ(session.uid, UserId(students[n - 1]));
    }
    // What the teacher is given back is the teacher's, not root's.
    const Stat key = StatOf(Home(teacher) + QStringLiteral("/class-key.csv"));
    EXPECT_EQ(key.uid, UserId(teacher));
    EXPECT_EQ(key.mode, 0600u);

    StudentsWork();
    // A teacher at a student's seat cannot tell whose session a reference is: nothing
    // lands in that student's folder, neither a session nor its record.
    {
        OtherSeat seat(students[0], Home(students[0]));
        seat.Send(QStringLiteral("text-record ") + Home(students[0]) + QStringLiteral("/U9.txt"));
        const QString said = seat.Send(QStringLiteral("supervise U9 pw9 Nine")).messages;
        EXPECT_TRUE(said.contains(QStringLiteral("no session file was written"))) << said.toStdString();
    }
    const QString own = Sessions() + QLatin1Char('/') + students[0];
    EXPECT_EQ(QDir(own).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("U1.qvs")});
    EXPECT_FALSE(StatOf(Home(students[0]) + QStringLiteral("/U9.txt")).exists);

    const Shell status = StudentStatus(1);
    EXPECT_EQ(status.status, 0) << status.out.toStdString() << status.err.toStdString();
    TeacherGrades(RosterSection);

    // The mode the README once gave: nobody but the teachers passes, and that is what
    // the student is told.
    ASSERT_EQ(::chmod(QFile::encodeName(Sessions()).constData(), 02750), 0);
    const Shell shut = StudentStatus(2);
    EXPECT_EQ(shut.status, 1);
    EXPECT_TRUE((shut.out + shut.err).contains(QStringLiteral("cannot be entered: permission denied for ") + students[2]))
        << shut.out.toStdString() << shut.err.toStdString();
    EXPECT_FALSE((shut.out + shut.err).contains(QStringLiteral("does not exist")));
}

}  // namespace
}  // namespace pelmora
