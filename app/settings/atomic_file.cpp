#include "app/settings/atomic_file.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace pelmora {
namespace {

bool WriteAll(int fd, const QByteArray& contents) {
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WritePrivateFileAtomically(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    // mkstemp creates the file with owner-only permissions and a name nobody can
    // have taken before it.
    QByteArray temporaryName =
        QFile::encodeName(target.absolutePath() + QDir::separator() + QLatin1Char('.') +
                          target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporaryName.data());
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporaryName.constData(), finalName.constData()) != 0) {
        ::unlink(temporaryName.constData());
        return false;
    }
    return true;
}

}  // namespace pelmora
