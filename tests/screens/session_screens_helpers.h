// Shared by the tests of the session control and supervisor screens: real key
// presses, session files on disk, and the set of enabled controls of a screen.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>
#include <memory>
#include <ostream>

#include "app/common.h"
#include "app/settings/supervisor_settings.h"
#include "model/session_record.h"

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pelmora::testing {

// What a seat says when a step cannot be saved because the sessions folder is away.
inline const QString FolderUnreachableOnSave = QStringLiteral(
    "File creation failed.\r\nThe folder of the session files cannot be reached. Nothing was "
    "written, and your work is kept here: try this step again later.");
// What a seat says when the session was saved elsewhere since it last saved.
inline const QString OpenedElsewhereSince = QStringLiteral(
    "This session has been opened on another computer since this one last saved it.\r\nThis "
    "step was not saved, so that the work done there is kept.\r\nLog Out here and go on where "
    "the session is open.");

inline void PressKey(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Types `text` into the widget one character at a time, as a keyboard would.
inline void TypeInto(QWidget* widget, const QString& text) {
    for (QChar c : text)
        PressKey(widget, c.toUpper().unicode(), QString(c));
}

inline void PressEnter(QWidget* widget) {
    PressKey(widget, Qt::Key_Return, QStringLiteral("\r"));
}

// A fresh session as the supervisor screen makes it.
inline std::unique_ptr<TSessionRecord> NewSession(const char* reference, const char* password,
                                                  const char* studentName) {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0, sizeof(TSessionRecord));
    ResetSessionRecord(*record);
    record->SessionReference.assign(reference);
    record->SessionPassword.assign(password);
    record->StudentName.assign(studentName);
    for (int n = 1; n <= 4; ++n)
        record->LabelPercent[n] = 1.0F;
    return record;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Sets the time `path` last changed to `seconds` ago; a link itself, not what it leads to.
inline void MakeOld(const QString& path, qint64 seconds) {
    const auto then = static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - seconds);
    const struct timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

inline void WriteRecordFile(const QString& path, const TSessionRecord& record) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(&record), sizeof(TSessionRecord)),
              static_cast<qint64>(sizeof(TSessionRecord)));
}

// The record in "Sessions/<reference>.qvs", or nothing when the file is not a whole record.
inline std::unique_ptr<TSessionRecord> ReadRecordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != static_cast<qint64>(SessionRecordSize))
        return nullptr;
    auto record = std::make_unique<TSessionRecord>();
    file.read(reinterpret_cast<char*>(record.get()), sizeof(TSessionRecord));
    return record;
}

inline QString SessionPath(const QString& reference) {
    return QStringLiteral("Sessions/") + reference + QStringLiteral(".qvs");
}

// Names of the enabled controls among `names`, in the order given.
inline QStringList EnabledAmong(const QWidget* form, const QStringList& names) {
    QStringList enabled;
    for (const QString& name : names) {
        const auto* w = form->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w != nullptr && w->isEnabled())
            enabled << name;
    }
    return enabled;
}

// The names among `names` in the order the Tab key visits them, starting at `first`.
inline QStringList TabOrderFrom(QWidget* first, const QStringList& names) {
    QStringList order;
    QWidget* w = first;
    do {
        if (names.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != nullptr && w != first);
    return order;
}

// Keeps the tests away from the real installation's settings.
class TemporarySettings {
public:
    TemporarySettings() { SetSettingsFilePath(dir.filePath(QStringLiteral("Pelmora.ini"))); }
    ~TemporarySettings() { SetSettingsFilePath(QString()); }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

private:
    QTemporaryDir dir;
};

// The program's state at start: nothing loaded, nobody logged in.
inline void StartOfProgram() {
    std::memset(&SessionRecord, 0, sizeof(TSessionRecord));
    LoggedIn = false;
    PreparationMode = 0;
}

}  // namespace pelmora::testing
