#include "app/session_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <memory>

#include "app/common.h"
#include "model/session_files.h"

namespace pelmora {
namespace {

std::unique_ptr<QLockFile>& HeldLock() {
    // Destroyed at the end of a normal return from main, which removes the lock file.
    static std::unique_ptr<QLockFile> held;
    return held;
}

QTimer* RefreshTimer() {
    static QPointer<QTimer> timer;
    QCoreApplication* application = QCoreApplication::instance();
    if (timer == nullptr && application != nullptr) {
        timer = new QTimer(application);
        timer->setObjectName(QStringLiteral("SessionLockRefresh"));
        timer->setInterval(SessionLockRefreshInterval);
        QObject::connect(timer, &QTimer::timeout, timer, [] { RefreshSessionLock(); });
        QObject::connect(application, &QCoreApplication::aboutToQuit, timer,
                         [] { ReleaseSessionLock(); });
    }
    return timer;
}

bool IsOurs(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    return lock.getLockInfo(&pid, &host, nullptr) && pid == QCoreApplication::applicationPid() &&
           host == QSysInfo::machineHostName();
}

}  // namespace

std::optional<QString> SessionLockFileName(const QString& reference) {
    const std::optional<std::string> name = SessionFileName(ToRecordString(reference));
    if (!name)
        return std::nullopt;
    return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size())) +
           QStringLiteral(".lock");
}

SessionLockResult TakeSessionLock(const QString& reference) {
    ReleaseSessionLock();
    const std::optional<QString> name = SessionLockFileName(reference);
    if (!name)
        return {};
    // Absolute, so that the lock removed at the end is the one taken, wherever the
    // working directory has moved meanwhile.
    auto lock = std::make_unique<QLockFile>(QFileInfo(*name).absoluteFilePath());
    lock->setStaleLockTime(SessionLockStaleTime);
    // A second try covers an owner that let go between the attempt and the reading of
    // its name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock->tryLock(std::chrono::milliseconds::zero())) {
            HeldLock() = std::move(lock);
            if (QTimer* timer = RefreshTimer())
                timer->start();
            return {SessionLockResult::Taken, {}};
        }
        if (lock->error() != QLockFile::LockFailedError)
            return {};
        QString host;
        if (lock->getLockInfo(nullptr, &host, nullptr))
            return {SessionLockResult::HeldElsewhere, host};
    }
    return {SessionLockResult::HeldElsewhere, {}};
}

void ReleaseSessionLock() {
    if (QTimer* timer = RefreshTimer())
        timer->stop();
    std::unique_ptr<QLockFile>& held = HeldLock();
    // QLockFile can only let go by removing its file, and a lock taken over is the new
    // owner's file: the object is dropped without a word to it.
    if (held != nullptr && !IsOurs(*held) && QFileInfo::exists(held->fileName()))
        static_cast<void>(held.release());
    held.reset();
}

bool SessionLockStillHeld() {
    std::unique_ptr<QLockFile>& held = HeldLock();
    if (held == nullptr || IsOurs(*held))
        return true;
    if (QFileInfo::exists(held->fileName()))
        return false;
    // Removed by hand: take it again. Where no lock can be made at all (the folder is
    // gone or read-only) the save goes on and fails or not as it always did.
    held->unlock();
    return held->tryLock(std::chrono::milliseconds::zero()) ||
           held->error() != QLockFile::LockFailedError;
}

void RefreshSessionLock() {
    const QLockFile* lock = HeldLock().get();
    // A lock taken over while this computer slept belongs to its new owner: keeping it
    // fresh would keep the session closed after that owner died.
    if (lock == nullptr || !IsOurs(*lock))
        return;
    QFile file(lock->fileName());
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

}  // namespace pelmora
