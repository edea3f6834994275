// The accounts of a lab, made for a test and removed on every way out: a group for the
// class, student accounts in it (each with a group of its own, as useradd gives them),
// and optionally a teacher whose own group the class's is. Making them needs root, and
// the tests that do take turns (RESOURCE_LOCK system_accounts, and flock by hand).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <cstdint>

namespace pelmora::testing {

class LabAccounts {
public:
    explicit LabAccounts(int studentCount = 2, bool withTeacher = false)
        : wanted(studentCount + (withTeacher ? 1 : 0)) {
        const QString tag =
            QStringLiteral("pml%1%2")
                .arg(::getpid())
                .arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
        group = tag + QStringLiteral("g");
        if (Run(QStringLiteral("groupadd"), {group}) != 0)
            return;
        groupMade = true;
        const QStringList common = {QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                                    QStringLiteral("/usr/sbin/nologin")};
        if (withTeacher) {
            if (Run(QStringLiteral("useradd"),
                    common + QStringList{QStringLiteral("--no-user-group"), QStringLiteral("--gid"),
                                         group, tag + "t"}) != 0)
                return;
            teacher = tag + "t";
            made << teacher;
        }
        for (int n = 0; n < studentCount; ++n) {
            const QString name = tag + QLatin1Char(static_cast<char>('a' + n));
            if (Run(QStringLiteral("useradd"),
                    common + QStringList{QStringLiteral("--user-group"), QStringLiteral("--groups"),
                                         group, name}) != 0)
                return;
            students << name;
            made << name;
        }
    }
    ~LabAccounts() {
        for (const QString& name : made) {
            Run(QStringLiteral("userdel"), {name});
            // Qt makes a runtime folder for an account without one.
            QDir(QStringLiteral("/tmp/runtime-") + name).removeRecursively();
        }
        if (groupMade)
            Run(QStringLiteral("groupdel"), {group});
    }
    LabAccounts(const LabAccounts&) = delete;
    LabAccounts& operator=(const LabAccounts&) = delete;

    bool ready() const { return made.size() == wanted; }
    std::uint32_t uid(int n) const { return UidOf(students.value(n)); }
    static std::uint32_t UidOf(const QString& name) {
        const struct passwd* entry = ::getpwnam(name.toLocal8Bit().constData());
        return entry != nullptr ? entry->pw_uid : 0;
    }
    std::uint32_t gid() const {
        const struct group* entry = ::getgrnam(group.toLocal8Bit().constData());
        return entry != nullptr ? entry->gr_gid : 0;
    }
    // setpriv and its options, to run a program as `account` with its groups and the
    // usual umask 022: the program and its arguments follow.
    static QStringList RunAs(const QString& account) {
        return {QStringLiteral("setpriv"),
                QStringLiteral("--reuid=") + account,
                QStringLiteral("--regid=") + account,
                QStringLiteral("--init-groups"),
                QStringLiteral("--"),
                QStringLiteral("sh"),
                QStringLiteral("-c"),
                QStringLiteral("umask 022 && exec \"$0\" \"$@\"")};
    }

    QString group;
    QString teacher;  // empty unless asked for
    QStringList students;

private:
    static int Run(const QString& program, const QStringList& arguments) {
        return QProcess::execute(program, arguments);
    }

    qsizetype wanted;
    QStringList made;
    bool groupMade = false;
};

}  // namespace pelmora::testing
