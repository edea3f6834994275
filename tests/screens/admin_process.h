// pelmora-admin run as the real program from a test: the class folder is the working
// directory, so its "Sessions" folder is the one used, and the settings (per-user and
// system-wide) and the data location are empty folders of their own, unless
// `configHome` names the per-user settings folder to use. It runs as a teacher would
// run it on a lab computer: with no display at all.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace pelmora::testing {

struct AdminRun {
    int status = -1;  // -1: it crashed, or did not end within a minute
    QString out;
    QString err;
    QByteArray outBytes;  // standard output as written: QString::fromUtf8 drops a leading BOM
};

inline QString AdminProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../pelmora-admin");
}

// The environment pelmora-admin runs in: settings and data in `scratch`, no display.
inline QProcessEnvironment AdminEnvironment(const QTemporaryDir& scratch,
                                            const QString& configHome = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(
        QStringLiteral("XDG_CONFIG_HOME"),
        configHome.isEmpty() ? scratch.filePath(QStringLiteral("config")) : configHome);
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch.filePath(QStringLiteral("xdg")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    // An English desktop, whatever the one running the tests speaks: what students read
    // follows the desktop's language when nothing else chooses one.
    for (const char* language : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(language));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

// `runAs` goes before the program (setpriv and its options, for another account).
inline AdminRun RunAdmin(const QStringList& arguments, const QString& configHome = {},
                         const QStringList& runAs = {}) {
    QTemporaryDir scratch;
    QProcess process;
    process.setProcessEnvironment(AdminEnvironment(scratch, configHome));
    process.setWorkingDirectory(QDir::currentPath());
    if (runAs.isEmpty())
        process.start(AdminProgram(), arguments);
    else
        process.start(runAs.front(), runAs.mid(1) + QStringList{AdminProgram()} + arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(out), QString::fromUtf8(process.readAllStandardError()), out};
}

inline void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

}  // namespace pelmora::testing
