#include "app/settings/system_file_trust.h"

#include <pwd.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "model/record_text.h"

namespace pelmora {
namespace {

struct Findings {
    QStringList notRoots;  // "PATH belongs to NAME, not root"
    QStringList owned;     // the paths of those
    QStringList writable;  // paths that group or others can write
};

// `path` and every folder above it, nearest first.
QStringList PathAndFolders(const QString& path) {
    QStringList chain;
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        chain << current;
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            return chain;
        current = parent;
    }
}

QString OwnerName(uid_t uid) {
    if (const passwd* entry = getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QStringLiteral("user %1").arg(uid);
}

// Never follows a link: a link cannot be changed, only replaced, which its folder
// (judged too) decides; where it leads is judged through the canonical path.
void Judge(const QString& path, Findings& findings) {
    if (findings.owned.contains(path) || findings.writable.contains(path))
        return;
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    if (info.st_uid != 0) {
        findings.notRoots
            << QStringLiteral("%1 belongs to %2, not root").arg(path, OwnerName(info.st_uid));
        findings.owned << path;
    }
    const bool stickyFolder =
        S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0 && info.st_uid == 0;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !stickyFolder)
        findings.writable << path;
}

}  // namespace

QString TrustProblem(const QString& path) {
    Findings findings;
    for (const QString& entry : PathAndFolders(path))
        Judge(entry, findings);
    // Through any link on the way: the nearest part that exists, as it really is.
    QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath())
        existing.setFile(existing.absolutePath());
    if (const QString canonical = existing.canonicalFilePath(); !canonical.isEmpty()) {
        for (const QString& entry : PathAndFolders(canonical))
            Judge(entry, findings);
    }
    if (findings.owned.isEmpty() && findings.writable.isEmpty())
        return {};
    QStringList why = findings.notRoots;
    QStringList fixes;
    if (!findings.owned.isEmpty())
        fixes << QStringLiteral("sudo chown root %1").arg(ShellWords(findings.owned));
    if (!findings.writable.isEmpty()) {
        why << QStringLiteral("others than root can write %1")
                   .arg(findings.writable.join(QStringLiteral(", ")));
        fixes << QStringLiteral("sudo chmod go-w %1").arg(ShellWords(findings.writable));
    }
    return QStringLiteral("%1; only root may own and write it and the folders above it (%2)")
        .arg(why.join(QStringLiteral("; ")), fixes.join(QStringLiteral("; ")));
}

QString ShellWords(const QStringList& paths) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:=@%-]+$"));
    QStringList words;
    for (const QString& path : paths) {
        if (plain.match(path).hasMatch()) {
            words << path;
            continue;
        }
        QString word;
        QString run;
        const auto quoteRun = [&] {
            if (!run.isEmpty() || word.isEmpty())
                word += QLatin1Char('\'') +
                        run.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
            run.clear();
        };
        for (const QChar c : path) {
            if (!NeedsTerminalEscape(c.unicode())) {
                run += c;
                continue;
            }
            if (!run.isEmpty())
                quoteRun();
            // \n, \r and \t as they are; otherwise bytes rather than \u, which bash
            // reads the same in every locale.
            QString bytes = QString::fromStdString(EscapedForTerminal(QString(c).toStdString()));
            if (bytes.size() != 2) {
                bytes.clear();
                for (const char byte : QString(c).toUtf8())
                    bytes += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16,
                                                         QLatin1Char('0'));
            }
            word += QStringLiteral("$'") + bytes + QLatin1Char('\'');
        }
        quoteRun();
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

QString TerminalSafe(const QString& text) {
    return QString::fromStdString(EscapedForTerminal(text.toStdString()));
}

}  // namespace pelmora
