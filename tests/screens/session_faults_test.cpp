// Saving under hostile conditions: a full disk, and the program killed part way
// through a save. Whatever happens, the session file is the old one or the new one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/common.h"
#include "support/scripted.h"

namespace pelmora {
namespace {

using testing::ReadWholeFile;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;

// A record whose every byte says which version it is.
QByteArray Version(char fill) {
    QByteArray bytes(static_cast<qsizetype>(SessionRecordSize), fill);
    auto* record = reinterpret_cast<TSessionRecord*>(bytes.data());
    record->CurrentMaterial = 1;
    for (std::int32_t& k : record->CurrentMeasurement)
        k = 1;
    record->SessionReference.assign("KILL");
    return bytes;
}

void UseRecord(const QByteArray& bytes) {
    std::memcpy(&SessionRecord, bytes.constData(), SessionRecordSize);
}

TEST(SessionFaults, AKillDuringASaveLeavesTheOldOrTheNewFile) {
    TemporaryWorkingDirectory cwd;
    const QByteArray versionA = Version('A');
    const QByteArray versionB = Version('B');
    UseRecord(versionA);
    ASSERT_TRUE(SaveSession());

    std::mt19937 generator(12345);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Save alternately A and B as fast as possible until killed.
            for (int i = 0;; ++i) {
                UseRecord(i % 2 == 0 ? versionB : versionA);
                SaveSession();
            }
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(generator)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const QByteArray onDisk = ReadWholeFile(QStringLiteral("Sessions/KILL.qvs"));
        ASSERT_TRUE(onDisk == versionA || onDisk == versionB)
            << "round " << round << ": a file of " << onDisk.size() << " bytes";
    }
    // Temporary files of killed saves may stay behind, but never under the real name.
    for (const QString& name : QDir(QStringLiteral("Sessions")).entryList(QDir::Files))
        EXPECT_TRUE(name == QStringLiteral("KILL.qvs") || !name.endsWith(QStringLiteral(".qvs")))
            << name.toStdString();
}

// A small file system that has room for one session file but not for a second:
// the save that cannot complete reports it, and the old file stays whole.
TEST(SessionFaults, AFullDiskKeepsThePreviousFile) {
    TemporaryWorkingDirectory cwd;
    const QByteArray sessions = cwd.sessionsPath().toLocal8Bit();
    if (geteuid() != 0 || mount("tmpfs", sessions.constData(), "tmpfs", 0, "size=600k") != 0)
        GTEST_SKIP() << "needs root and a mountable tmpfs to fill a disk: " << std::strerror(errno);
    struct Unmount {
        const char* path;
        ~Unmount() { umount(path); }
    } const unmount{sessions.constData()};

    ScriptedDialogs dialogs;
    const QByteArray versionA = Version('A');
    UseRecord(versionA);
    EXPECT_TRUE(SaveSession());
    UseRecord(Version('B'));
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("File creation failed.")});
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/KILL.qvs")), versionA);
    EXPECT_EQ(QDir(QStringLiteral("Sessions")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("KILL.qvs")});
}

}  // namespace
}  // namespace pelmora
