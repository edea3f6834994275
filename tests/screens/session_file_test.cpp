// Loading and saving the session file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <memory>
#include <random>
#include <sys/resource.h>

#include "app/common.h"
#include "app/sessions_folder/folder_files.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using testing::ReadWholeFile;
using testing::ScriptedDialogs;
using testing::TemporaryWorkingDirectory;
using testing::MakeOld;
using testing::WriteFile;

// A complete file of random bytes whose selection fields are in range.
QByteArray PlausibleImage(std::uint32_t seed) {
    std::mt19937 generator(seed);
    QByteArray bytes(static_cast<qsizetype>(SessionRecordSize), '\0');
    for (char& b : bytes)
        b = static_cast<char>(generator());
    auto* record = reinterpret_cast<TSessionRecord*>(bytes.data());
    record->CurrentMaterial = 4;
    for (std::int32_t& k : record->CurrentMeasurement)
        k = 7;
    return bytes;
}

QByteArray RecordBytes() {
    return QByteArray(reinterpret_cast<const char*>(&SessionRecord),
                      static_cast<qsizetype>(SessionRecordSize));
}

void SetReference(const char* reference) {
    SessionRecord.SessionReference.assign(reference);
}

TEST(SessionFile, LoadedAndSavedBackByteForByte) {
    TemporaryWorkingDirectory cwd;
    ScriptedDialogs dialogs;
    // Random bytes everywhere (header, gaps, string bytes beyond each length), under
    // a reference the file system takes.
    QByteArray named = PlausibleImage(1);
    reinterpret_cast<TSessionRecord*>(named.data())->SessionReference.assign("ROUND");
    WriteFile(QStringLiteral("Sessions/ROUND.qvs"), named);

    ASSERT_TRUE(LoadSession(QStringLiteral("ROUND")));
    EXPECT_EQ(RecordBytes(), named);
    const FolderEntry read = LookAt(QStringLiteral("Sessions/ROUND.qvs"));
    ASSERT_TRUE(SaveSession());
    EXPECT_NE(LookAt(QStringLiteral("Sessions/ROUND.qvs")).identity.inode, read.identity.inode)
        << "written anew";
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/ROUND.qvs")), named);
    EXPECT_TRUE(dialogs.all.isEmpty());
}

TEST(SessionFile, BytesBeyondTheRecordAreIgnored) {
    TemporaryWorkingDirectory cwd;
    QByteArray image = PlausibleImage(2);
    WriteFile(QStringLiteral("Sessions/BIG.qvs"), image + QByteArray(1000, 'z'));
    ASSERT_TRUE(LoadSession(QStringLiteral("BIG")));
    EXPECT_EQ(RecordBytes(), image);
}

// A file that is not a whole, plausible record never mixes into the record in memory:
// the next save would otherwise write the previous student's work into this file.
TEST(SessionFile, ShortOrImplausibleFilesLeaveTheRecordAlone) {
    TemporaryWorkingDirectory cwd;
    const QByteArray previous = PlausibleImage(3);
    std::memcpy(&SessionRecord, previous.constData(), SessionRecordSize);

    QByteArray badMaterial = PlausibleImage(4);
    reinterpret_cast<TSessionRecord*>(badMaterial.data())->CurrentMaterial = 6;
    QByteArray badMeasurement = PlausibleImage(5);
    reinterpret_cast<TSessionRecord*>(badMeasurement.data())->CurrentMeasurement[5] = 11;

    const struct {
        const char* reference;
        QByteArray bytes;
    } files[] = {
        {"SHORT", PlausibleImage(6).left(1000)},
        {"ONELESS", PlausibleImage(7).left(static_cast<qsizetype>(SessionRecordSize) - 1)},
        {"EMPTY", QByteArray()},
        {"MATERIAL", badMaterial},
        {"MEASUREMENT", badMeasurement},
    };
    for (const auto& f : files) {
        WriteFile(QStringLiteral("Sessions/%1.qvs").arg(QLatin1String(f.reference)), f.bytes);
        EXPECT_FALSE(LoadSession(QLatin1String(f.reference))) << f.reference;
        EXPECT_EQ(RecordBytes(), previous) << f.reference;
    }
    EXPECT_FALSE(LoadSession(QStringLiteral("MISSING")));
    EXPECT_FALSE(LoadSession(QStringLiteral("../Sessions/SHORT")));
    EXPECT_EQ(RecordBytes(), previous);
}

TEST(SessionFile, AnEmptyReferenceLooksForDotQvs) {
    TemporaryWorkingDirectory cwd;
    const QByteArray image = PlausibleImage(8);
    WriteFile(QStringLiteral("Sessions/.qvs"), image);
    ASSERT_TRUE(LoadSession(QString()));
    EXPECT_EQ(RecordBytes(), image);
}

TEST(SessionFile, AFailedSaveSaysSoOnceAndKeepsTheRecord) {
    ScriptedDialogs dialogs;
    SessionRecord = {};
    SetReference("NOFOLDER");
    SessionRecord.CurrentMaterial = 2;
    const QByteArray before = RecordBytes();
    {
        TemporaryWorkingDirectory cwd(/*withSessionsFolder=*/false);
        EXPECT_FALSE(SaveSession());
        EXPECT_FALSE(QFile::exists(QStringLiteral("Sessions")));
    }
    {
        // "Sessions" is a file, not a folder: no amount of rights helps.
        TemporaryWorkingDirectory cwd(false);
        WriteFile(QStringLiteral("Sessions"), "not a folder");
        EXPECT_FALSE(SaveSession());
    }
    {
        TemporaryWorkingDirectory cwd;
        SetReference("A/B");
        EXPECT_FALSE(SaveSession());
        EXPECT_FALSE(QFile::exists(QStringLiteral("Sessions/A")));
        SetReference("NOFOLDER");
    }
    EXPECT_EQ(dialogs.infos, QStringList(3, QStringLiteral("File creation failed.")));
    EXPECT_EQ(RecordBytes(), before);
}

// Writing stops part way (the file size limit stands in for a full disk): the old
// file must stay exactly as it was and no temporary file may be left behind.
TEST(SessionFile, AFailedSaveLeavesThePreviousFileUntouched) {
    TemporaryWorkingDirectory cwd;
    ScriptedDialogs dialogs;
    const QByteArray old = PlausibleImage(9);
    WriteFile(QStringLiteral("Sessions/KEEP.qvs"), old);
    std::memcpy(&SessionRecord, PlausibleImage(10).constData(), SessionRecordSize);
    SetReference("KEEP");

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved_ok = SaveSession();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(dialogs.infos, QStringList{QStringLiteral("File creation failed.")});
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/KEEP.qvs")), old);
    EXPECT_EQ(QDir(QStringLiteral("Sessions")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("KEEP.qvs")});

    // With room again the next save goes through.
    EXPECT_TRUE(SaveSession());
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/KEEP.qvs")), RecordBytes());
}

// A program killed while it saved left its temporary files beside the session. The
// next save of that session removes those that nothing has written for a minute:
// regular files alone, never what a link leads to, nor another session's.
TEST(SessionFile, ASaveRemovesWhatStoppedSavesOfItsSessionLeftBehind) {
    TemporaryWorkingDirectory cwd;
    ScriptedDialogs dialogs;
    const QString hex = QStringLiteral("0123456789abcdef");
    const auto leftovers = [&](const QString& name) {
        const QString at = QStringLiteral("Sessions/.") + name + QStringLiteral(".qvs.");
        return QStringList{at + QStringLiteral("Ab12Cd"), at + hex + hex + QStringLiteral(".new")};
    };
    const QStringList fresh = {QStringLiteral("Sessions/.ROUND.qvs.Fresh1")};
    const QStringList oldKept = {QStringLiteral("Sessions/.ROUND.qvs.lock.Ab12Cd"),
                                 QStringLiteral("Sessions/.OTHER.qvs.Ab12Cd"),
                                 QStringLiteral("Sessions/.ROUND.qvs.") + hex + QLatin1Char('-') +
                                     hex + hex + QStringLiteral(".was"),
                                 QStringLiteral("Sessions/target")};
    const QString link = QStringLiteral("Sessions/.ROUND.qvs.Link12");
    const QString folder = QStringLiteral("Sessions/.ROUND.qvs.Fold12");
    for (const QString& path : leftovers("ROUND") + leftovers("NEW") + fresh + oldKept)
        WriteFile(path, "half a session");
    ASSERT_TRUE(QFile::link(QStringLiteral("target"), link));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path :
         leftovers("ROUND") + leftovers("NEW") + oldKept + QStringList{link, folder})
        MakeOld(path, 120);

    QByteArray image = PlausibleImage(11);
    reinterpret_cast<TSessionRecord*>(image.data())->SessionReference.assign("ROUND");
    WriteFile(QStringLiteral("Sessions/ROUND.qvs"), image);
    ASSERT_TRUE(LoadSession(QStringLiteral("ROUND")));
    ASSERT_TRUE(SaveSession());
    for (const QString& path : leftovers("ROUND"))
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : leftovers("NEW") + fresh + oldKept + QStringList{folder})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/target")), "half a session");

    // A session this program did not open, saved whole (the supervisor's new one).
    SetReference("NEW");
    ASSERT_TRUE(SaveSession());
    for (const QString& path : leftovers("NEW"))
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(dialogs.all.isEmpty()) << dialogs.all.join(" | ").toStdString();
}

TEST(RecordStrings, AreUtf8AndOlderWindows1252BytesStillRead) {
    EXPECT_EQ(ToRecordString(QStringLiteral("M\u00fcller")), std::string("M\xC3\xBCller"));
    EXPECT_EQ(ToRecordString(QString::fromUtf8("A\u4e2d\U0001F600B")),
              "A\xE4\xB8\xAD\xF0\x9F\x98\x80"
              "B");
    EXPECT_EQ(FromRecordString(ToRecordString(QStringLiteral("\u0141ukasz"))),
              QStringLiteral("\u0141ukasz"));
    EXPECT_EQ(FromRecordString(std::string("M\xfcller \x80")),
              QStringLiteral("M\u00fcller \u20ac"));
}

}  // namespace
}  // namespace pelmora
