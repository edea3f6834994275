// The supervisor screen: generating session files and text records from what the
// supervisor types, the checks in their order, and a student using the new session.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder_message.h"
#include "app/settings/settings_scopes.h"
#include "model/session_creation.h"
#include "model/session_files.h"
#include "screens/f03_session.h"
#include "screens/f04_supervisor.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

const QString SessionFileCreated = QStringLiteral("Session file created.");
const QString InvalidFilename = QStringLiteral("Invalid filename.");
const QString InvalidValue = QStringLiteral("Invalid value.");

class SupervisorScreen : public ::testing::Test {
protected:
    void SetUp() override {
        StartOfProgram();
        ShowScreen(ScreenSupervisor);
        FRMSU->CheckBox1->setChecked(false);
    }
    void TearDown() override { FRMSU->CheckBox1->setChecked(false); }

    void Fill(const QString& reference, const QString& password, const QString& name,
              const QStringList& percentages) {
        FRMSU->EditB1->setText(reference);
        FRMSU->EditB2->setText(password);
        FRMSU->EditB3->setText(name);
        QLineEdit* edits[] = {FRMSU->EditC1, FRMSU->EditC2, FRMSU->EditC3, FRMSU->EditC4};
        for (int n = 0; n < 4; ++n)
            edits[n]->setText(percentages.value(n, QStringLiteral("1.00")));
    }
    QStringList PercentTexts() const {
        return {FRMSU->EditC1->text(), FRMSU->EditC2->text(), FRMSU->EditC3->text(),
                FRMSU->EditC4->text()};
    }
    QStringList SessionFiles() const {
        return QDir(QStringLiteral("Sessions")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    TemporarySettings settings;
};

TEST_F(SupervisorScreen, EnteringResetsTheFieldsAndTheWork) {
    SessionRecord.StockPrepared[1] = 1;
    SessionRecord.CurrentMaterial = 3;
    FRMSU->EditB1->setText(QStringLiteral("OLD"));
    FRMSU->CheckBox1->setChecked(true);
    ShowScreen(ScreenSupervisor);
    EXPECT_EQ(FRMSU->EditB1->text(), QString());
    EXPECT_EQ(PercentTexts(), QStringList({"1.00", "1.00", "1.00", "1.00"}));
    EXPECT_TRUE(FRMSU->CheckBox1->isChecked()) << "the text record choice is kept";
    EXPECT_EQ(SessionRecord.StockPrepared[1], 0);
    EXPECT_EQ(SessionRecord.CurrentMaterial, 1);
    EXPECT_EQ(SessionRecord.SavedTransmittance[5][10][1200], 1.0F);
}

TEST_F(SupervisorScreen, CreatesTheSessionFileAndTextRecord) {
    FRMSU->EditB1->setFocus();
    TypeInto(FRMSU->EditB1, QStringLiteral("group7"));
    EXPECT_EQ(FRMSU->EditB1->text(), QStringLiteral("GROUP7"));
    FRMSU->EditB2->setText(QStringLiteral("Tulip"));
    FRMSU->EditB3->setText(QStringLiteral("Ann Lee"));
    FRMSU->EditC2->setText(QStringLiteral("0.1"));
    FRMSU->EditC3->setText(QStringLiteral(" 2.5"));
    FRMSU->EditC4->setText(QStringLiteral("2.345"));
    FRMSU->CheckBox1->setChecked(true);
    FRMSU->Button1->click();

    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    dialogs.AnswerYes();
    EXPECT_EQ(PercentTexts(), QStringList({"  1.00", "  0.10", "  2.50", "  2.35"}));
    EXPECT_EQ(SessionFiles(), QStringList({"GROUP7.qvs", "GROUP7.txt"}));

    auto onDisk = ReadRecordFile(SessionPath("GROUP7"));
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->SessionReference.str(), "GROUP7");
    EXPECT_EQ(onDisk->SessionPassword.str(), "Tulip");
    EXPECT_EQ(onDisk->StudentName.str(), "Ann Lee");
    EXPECT_EQ(onDisk->LabelPercent[1], 1.0F);
    EXPECT_EQ(onDisk->LabelPercent[2], 0.1F);
    EXPECT_EQ(onDisk->LabelPercent[3], 2.5F);
    EXPECT_EQ(onDisk->LabelPercent[4], 2.345F);
    EXPECT_EQ(onDisk->HeaderBlock.Words[0], 1);
    EXPECT_EQ(onDisk->HeaderBlock.Creator.str(), "Pelmora " PELMORA_VERSION);
    // Everything from the work fields on is a fresh session's.
    auto fresh = NewSession("", "", "");
    EXPECT_EQ(
        std::memcmp(reinterpret_cast<const char*>(onDisk.get()) + 232,
                    reinterpret_cast<const char*>(fresh.get()) + 232, SessionRecordSize - 232),
        0);

    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/GROUP7.txt")),
              QByteArray("\xEF\xBB\xBF"
                         "Quarv - Software Development Template\r\n"
                         "\r\n"
                         "Session reference : GROUP7\r\n"
                         "Password          : Tulip\r\n"
                         "Student names     : Ann Lee\r\n"
                         "\r\n"
                         "Percentage values:\r\n"
                         "\r\n"
                         "Copolymer 1 - Percentage by weight AMMA :   1.00\r\n"
                         "Copolymer 2 - Percentage by weight ACE  :   0.10\r\n"
                         "Copolymer 3 - Percentage by weight AMMA :   2.50\r\n"
                         "Copolymer 3 - Percentage by weight ACE  :   2.35\r\n"
                         "\r\n"));

    // The session file is for every seat of the lab's group, whatever the umask; the
    // text record, which holds the answers, for its owner alone.
    const mode_t umaskBefore = ::umask(022);
    FRMSU->Button1->click();  // replaced after a question, now under the usual umask
    ::umask(umaskBefore);
    EXPECT_EQ(LookAt(SessionPath("GROUP7")).mode, 0660u);
    EXPECT_EQ(LookAt(QStringLiteral("Sessions/GROUP7.txt")).mode, 0600u);
    EXPECT_EQ(dialogs.questions.size(), 1);
    dialogs.questions.clear();
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

// A reference typed again by mistake must not wipe a student's session: the supervisor
// is asked, told whether the session holds work, and No keeps the file byte for byte.
TEST_F(SupervisorScreen, AnExistingSessionIsReplacedOnlyWhenTheSupervisorSaysSo) {
    const QString fresh = QStringLiteral(
        "The session GROUP7 already exists; no work has been done in it yet.\r\nReplace it?");
    const QString worked = QStringLiteral(
        "The session GROUP7 already exists, and its student has done work in it.\r\n"
        "Replacing it erases that work.\r\nReplace it?");
    FRMSU->CheckBox1->setChecked(true);
    Fill(QStringLiteral("GROUP7"), QStringLiteral("Tulip"), QStringLiteral("Ann"), {"1.5"});
    FRMSU->Button1->click();
    auto record = ReadRecordFile(SessionPath("GROUP7"));
    ASSERT_NE(record, nullptr);
    record->StockPrepared[2] = 1;
    WriteRecordFile(SessionPath("GROUP7"), *record);
    const QByteArray session = ReadWholeFile(SessionPath("GROUP7"));
    const QByteArray text = ReadWholeFile(QStringLiteral("Sessions/GROUP7.txt"));

    dialogs.infos.clear();
    dialogs.AnswerNo();
    Fill(QStringLiteral("GROUP7"), QStringLiteral("Rose"), QStringLiteral("Ann"), {"3"});
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.questions, QStringList{worked});
    EXPECT_TRUE(dialogs.infos.isEmpty());
    EXPECT_EQ(ReadWholeFile(SessionPath("GROUP7")), session);
    EXPECT_EQ(ReadWholeFile(QStringLiteral("Sessions/GROUP7.txt")), text);

    dialogs.AnswerYes();
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->LabelPercent[1], 3.0F);
    EXPECT_EQ(ReadRecordFile(SessionPath("GROUP7"))->StockPrepared[2], 0);
    EXPECT_TRUE(ReadWholeFile(QStringLiteral("Sessions/GROUP7.txt"))
                    .contains("Copolymer 1 - Percentage by weight AMMA :   3.00\r\n"));

    dialogs.AnswerYes();
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.questions.last(), fresh);
}

// A session that a seat has open is not replaced under it: its next save would put the
// old password and work back. Whatever the lock's time says: the teacher's clock may be
// ahead of the seat's (the lock looks old) or behind it.
TEST_F(SupervisorScreen, ASessionOpenOnASeatIsNotReplaced) {
    Fill(QStringLiteral("GROUP8"), QStringLiteral("Tulip"), QStringLiteral("Ann"), {});
    FRMSU->Button1->click();
    const QByteArray session = ReadWholeFile(SessionPath("GROUP8"));
    const QString lockPath = QStringLiteral("Sessions/GROUP8.qvs.lock");
    for (const int minutes : {0, -10, 10, -120}) {
        SCOPED_TRACE(minutes);
        {
            QFile lock(lockPath);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write("4242\npelmora\nLAB-PC-07\n");
            ASSERT_TRUE(lock.flush());
            ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(minutes * 60),
                                         QFileDevice::FileModificationTime));
        }
        dialogs.infos.clear();
        FRMSU->Button1->click();
        EXPECT_EQ(dialogs.infos,
                  QStringList{QStringLiteral("The session GROUP8 is open on the computer "
                                             "\"LAB-PC-07\".\r\nIts file was not replaced.\r\n"
                                             "Ask the student to Log Out there first.")});
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_EQ(ReadWholeFile(SessionPath("GROUP8")), session);
        EXPECT_EQ(ReadWholeFile(lockPath), QByteArray("4242\npelmora\nLAB-PC-07\n"));
    }
}

TEST_F(SupervisorScreen, WithoutTheTickNoTextRecordIsWritten) {
    Fill(QStringLiteral("NOTEXT"), QString(), QString(), {});
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    EXPECT_EQ(SessionFiles(), QStringList{"NOTEXT.qvs"});
}

TEST_F(SupervisorScreen, EmptyOrRefusedReferencesAreInvalidFilenames) {
    const QString references[] = {QString(),
                                  QStringLiteral("../UP"),
                                  QStringLiteral("A\\B"),
                                  QStringLiteral("C:X"),
                                  QStringLiteral("A\tB"),
                                  QStringLiteral("A\nB")};
    for (const QString& reference : references) {
        SCOPED_TRACE(reference.toStdString());
        dialogs.infos.clear();
        FRMSU->CheckBox1->setChecked(true);
        Fill(reference, QStringLiteral("p"), QStringLiteral("n"), {"7"});
        FRMSU->EditC2->setFocus();
        FRMSU->Button1Click();
        EXPECT_EQ(dialogs.infos, QStringList{InvalidFilename});
        EXPECT_EQ(FRMSU->focusWidget(), FRMSU->EditB1);
        EXPECT_EQ(FRMSU->EditC1->text(), QStringLiteral("7")) << "nothing after the check ran";
        EXPECT_TRUE(SessionFiles().isEmpty());
        EXPECT_FALSE(QFile::exists(QStringLiteral("UP.qvs")));
    }
}

TEST_F(SupervisorScreen, PercentageTexts) {
    struct Case {
        const char* text;
        const char* shown;  // nullptr: refused with "Invalid value."
        float stored;
    };
    // In English a comma is no decimal separator: "2,5" is refused as it always was,
    // and "1,250" is never 1.25 (SupervisorScreenInGerman takes the comma).
    const Case cases[] = {
        {"0.1", "  0.10", 0.1F},  {"3", "  3.00", 3.0F},   {"3.0", "  3.00", 3.0F},
        {" 2.5", "  2.50", 2.5F}, {"1e0", "  1.00", 1.0F}, {"3.0000001", "  3.00", 3.0F},
        {"2,5", nullptr, 0},      {"1,250", nullptr, 0},   {"1.000,5", nullptr, 0},
        {"", nullptr, 0},         {"0.09", nullptr, 0},    {"3.01", nullptr, 0},
        {"2.5 ", nullptr, 0},     {"-1", nullptr, 0},      {"abc", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.infos.clear();
        QFile::remove(SessionPath("PCT"));
        SessionRecord.LabelPercent[1] = -7.0F;
        Fill(QStringLiteral("PCT"), QString(), QString(), {QString::fromLatin1(c.text)});
        FRMSU->Button1->click();
        if (c.shown != nullptr) {
            EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
            EXPECT_EQ(FRMSU->EditC1->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(SessionRecord.LabelPercent[1], c.stored);
            ASSERT_NE(ReadRecordFile(SessionPath("PCT")), nullptr);
            EXPECT_EQ(ReadRecordFile(SessionPath("PCT"))->LabelPercent[1], c.stored);
        } else {
            EXPECT_EQ(dialogs.infos, QStringList{InvalidValue});
            EXPECT_EQ(FRMSU->focusWidget(), FRMSU->EditC1);
            EXPECT_EQ(FRMSU->EditC1->text(), QString::fromLatin1(c.text)) << "left for mending";
            EXPECT_EQ(SessionRecord.LabelPercent[1], -7.0F);
            EXPECT_FALSE(QFile::exists(SessionPath("PCT")));
        }
    }
}

// Where the screens write a decimal comma, either separator is read; a text holding
// both is refused in every language.
TEST_F(SupervisorScreen, PercentageTextsInTheCommaLanguages) {
    struct Case {
        const char* text;
        const char* shown;  // nullptr: refused with "Invalid value."
        float stored;
    };
    const Case cases[] = {
        {"2,5", "  2,50", 2.5F}, {"2.5", "  2,50", 2.5F},  {"0,1", "  0,10", 0.1F},
        {"1,250", "  1,25", 1.25F}, {"1.250,5", nullptr, 0}, {"1,250.5", nullptr, 0},
    };
    for (const char* language : {"de", "fr", "es"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.text);
            dialogs.infos.clear();
            QFile::remove(SessionPath("PCT"));
            SessionRecord.LabelPercent[1] = -7.0F;
            Fill(QStringLiteral("PCT"), QString(), QString(), {QString::fromLatin1(c.text)});
            FRMSU->Button1->click();
            if (c.shown != nullptr) {
                EXPECT_EQ(FRMSU->EditC1->text(), QString::fromLatin1(c.shown));
                EXPECT_EQ(SessionRecord.LabelPercent[1], c.stored);
            } else {
                EXPECT_EQ(dialogs.infos.size(), 1);
                EXPECT_EQ(SessionRecord.LabelPercent[1], -7.0F);
            }
        }
    }
    QLocale::setDefault(QLocale(QLocale::English));
}

TEST_F(SupervisorScreen, ABadFourthPercentageStopsAfterTheFirstThreeAreStored) {
    FRMSU->CheckBox1->setChecked(true);
    Fill(QStringLiteral("FOURTH"), QStringLiteral("pw"), QStringLiteral("Kim"),
         {"0.5", "1.5", "2", "3.5"});
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos, QStringList{InvalidValue});
    EXPECT_EQ(FRMSU->focusWidget(), FRMSU->EditC4);
    EXPECT_EQ(PercentTexts(), QStringList({"  0.50", "  1.50", "  2.00", "3.5"}));
    EXPECT_EQ(SessionRecord.LabelPercent[1], 0.5F);
    EXPECT_EQ(SessionRecord.LabelPercent[2], 1.5F);
    EXPECT_EQ(SessionRecord.LabelPercent[3], 2.0F);
    EXPECT_EQ(SessionRecord.SessionReference.str(), "FOURTH");
    EXPECT_TRUE(SessionFiles().isEmpty());
}

TEST_F(SupervisorScreen, LongTextsAreCutTo32BytesEverywhere) {
    const QString reference = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ");  // 40
    const QString cut = reference.left(32);
    // 31 characters in 32 bytes (the e with diaeresis takes two), then an omega that no
    // longer fits whole.
    const QString name = QStringLiteral("Zo\u00eb Lindqvist and Ravi Patel ab\u03a9mega!!!");
    FRMSU->CheckBox1->setChecked(true);
    Fill(reference, QString(40, QLatin1Char('p')), name, {});
    FRMSU->Button1->click();

    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    EXPECT_EQ(FRMSU->EditB1->text(), cut);
    EXPECT_EQ(FRMSU->EditB2->text(), QString(32, QLatin1Char('p')));
    EXPECT_EQ(FRMSU->EditB3->text(), QStringLiteral("Zo\u00eb Lindqvist and Ravi Patel ab"));
    EXPECT_EQ(SessionFiles(), QStringList({cut + ".qvs", cut + ".txt"}));
    auto onDisk = ReadRecordFile(SessionPath(cut));
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->SessionReference.str(), cut.toStdString());
    EXPECT_EQ(onDisk->StudentName.str(), "Zo\xC3\xAB Lindqvist and Ravi Patel ab");
    EXPECT_TRUE(ReadWholeFile(QStringLiteral("Sessions/") + cut + ".txt")
                    .contains("Student names     : Zo\xC3\xAB Lindqvist and Ravi Patel ab\r\n"));
}

// Only the stored 32 bytes name the files, so only they are checked for characters a
// file name must not hold.
TEST_F(SupervisorScreen, TheReferenceIsCheckedAsItIsStored) {
    const QString kept = QString(32, QLatin1Char('R'));
    const struct {
        QString typed;
        bool accepted;
    } cases[] = {
        {kept + QStringLiteral("/"), true},
        {kept + QStringLiteral("\\..:\t"), true},
        {QString(31, QLatin1Char('R')) + QStringLiteral("/"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.infos.clear();
        QDir(QStringLiteral("Sessions")).removeRecursively();
        QDir().mkdir(QStringLiteral("Sessions"));
        FRMSU->CheckBox1->setChecked(true);
        Fill(c.typed, QStringLiteral("p"), QStringLiteral("n"), {});
        FRMSU->Button1->click();
        if (c.accepted) {
            EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
            EXPECT_EQ(FRMSU->EditB1->text(), kept);
            EXPECT_EQ(SessionFiles(), QStringList({kept + ".qvs", kept + ".txt"}));
        } else {
            EXPECT_EQ(dialogs.infos, QStringList{InvalidFilename});
            EXPECT_TRUE(SessionFiles().isEmpty());
        }
    }
}

TEST_F(SupervisorScreen, FailuresToWriteAreReported) {
    // The text record's name taken by a folder: the session file is written, the record not.
    ASSERT_TRUE(QDir(QStringLiteral("Sessions")).mkdir(QStringLiteral("BUSY.txt")));
    FRMSU->CheckBox1->setChecked(true);
    Fill(QStringLiteral("BUSY"), QString(), QString(), {});
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos,
              QStringList({SessionFileCreated, QStringLiteral("Text record creation failed.")}));

    // No sessions folder at all: both fail, and each says so.
    dialogs.infos.clear();
    ASSERT_TRUE(QDir(QStringLiteral("Sessions")).removeRecursively());
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos, QStringList({QStringLiteral("File creation failed."),
                                          QStringLiteral("Text record creation failed.")}));
}

// A lab computer: the sessions folder is set for every account, so whoever runs the
// program may be a student, and every student reads that folder.
class SupervisorScreenInALab : public SupervisorScreen {
protected:
    void SetUp() override {
        SupervisorScreen::SetUp();
        SetSystemSessionsFolder(cwd.sessionsPath());
        FRMSU->CheckBox1->setChecked(true);
    }
    void TearDown() override {
        SetSessionsFolder({});
        SupervisorScreen::TearDown();
    }

    // The system-wide setting, and the folder the program then uses from its start.
    void SetSystemSessionsFolder(const QString& folder) {
        ASSERT_TRUE(QDir(system.path()).mkpath(QStringLiteral("Quarv")));
        WriteText(system.filePath(QStringLiteral("Quarv/Pelmora.ini")),
                  "[Sessions]\nFolder=" + folder.toUtf8() + "\n");
        SetSettingsFilePath(user.filePath(QStringLiteral("Pelmora.ini")), system.path());
        UseSessionsFolder();
        ASSERT_EQ(SessionsFolder(), ExpandAccount(folder, AccountName()).toStdString());
    }
    static QString AccountName() {
        return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    }

    QTemporaryDir system;
    QTemporaryDir user;
    QTemporaryDir teacher;  // a place of the supervisor's choosing
};

const QString RecordCaption = QStringLiteral(
    "Save the text record where no student can read it: it holds the session's password and "
    "hidden percentages");

TEST_F(SupervisorScreenInALab, TheTextRecordGoesWhereTheSupervisorChoosesForTheOwnerAlone) {
    // A file the supervisor saved there before, readable by all: replaced whole.
    const QString chosen = teacher.filePath(QStringLiteral("lab records/LAB1.txt"));
    ASSERT_TRUE(QDir(teacher.path()).mkdir(QStringLiteral("lab records")));
    WriteText(chosen,
              "an older record, longer than the new one would be, so that any byte of "
              "it left behind at the end of the file shows up in the comparison\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(chosen).constData(), 0644), 0);
    dialogs.ChooseSavePath(chosen);
    Fill(QStringLiteral("LAB1"), QStringLiteral("Tulip"), QStringLiteral("Ann Lee"),
         {"1", "0.1", " 2.5", "2.345"});
    const mode_t umaskBefore = ::umask(022);
    FRMSU->Button1->click();
    ::umask(umaskBefore);

    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    ASSERT_EQ(dialogs.saveRequests.size(), 1U);
    const SaveDialogRequest& request = dialogs.saveRequests.front();
    EXPECT_EQ(request.caption, RecordCaption);
    EXPECT_EQ(request.fileName, QDir::homePath() + QStringLiteral("/LAB1.txt"));
    EXPECT_EQ(request.parent, FRMSU);
    EXPECT_EQ(SessionFiles(), QStringList{"LAB1.qvs"}) << "no record where students read";
    EXPECT_EQ(ReadWholeFile(chosen),
              QByteArray("\xEF\xBB\xBF"
                         "Quarv - Software Development Template\r\n"
                         "\r\n"
                         "Session reference : LAB1\r\n"
                         "Password          : Tulip\r\n"
                         "Student names     : Ann Lee\r\n"
                         "\r\n"
                         "Percentage values:\r\n"
                         "\r\n"
                         "Copolymer 1 - Percentage by weight AMMA :   1.00\r\n"
                         "Copolymer 2 - Percentage by weight ACE  :   0.10\r\n"
                         "Copolymer 3 - Percentage by weight AMMA :   2.50\r\n"
                         "Copolymer 3 - Percentage by weight ACE  :   2.35\r\n"
                         "\r\n"));
    EXPECT_EQ(LookAt(chosen).mode, 0600u);
    EXPECT_EQ(QDir(teacher.filePath(QStringLiteral("lab records")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"LAB1.txt"});
}

// A place in the sessions folder, however it is named, is refused and the dialog offered
// again; Cancel then writes nothing and says nothing more.
TEST_F(SupervisorScreenInALab, APlaceInTheSessionsFolderIsRefusedAndTheDialogOfferedAgain) {
    ASSERT_TRUE(QDir(cwd.sessionsPath()).mkdir(QStringLiteral("records")));
    ASSERT_TRUE(QFile::link(cwd.sessionsPath(), teacher.filePath(QStringLiteral("shortcut"))));
    ASSERT_TRUE(QFile::link(cwd.sessionsPath() + QStringLiteral("/records"),
                            teacher.filePath(QStringLiteral("deep"))));
    const QString places[] = {
        cwd.sessionsPath() + QStringLiteral("/LAB2.txt"),
        cwd.sessionsPath() + QStringLiteral("/records/LAB2.txt"),
        teacher.filePath(QStringLiteral("shortcut/LAB2.txt")),
        // ".." after a link goes up from where the link leads: into the sessions folder.
        teacher.filePath(QStringLiteral("deep/../LAB2.txt")),
    };
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        dialogs.infos.clear();
        dialogs.saveRequests.clear();
        QFile::remove(SessionPath("LAB2"));
        dialogs.ChooseSavePath(place);
        dialogs.ChooseSavePath(std::nullopt);
        Fill(QStringLiteral("LAB2"), QStringLiteral("Rose"), QStringLiteral("Bo"), {});
        FRMSU->Button1->click();

        EXPECT_EQ(dialogs.infos,
                  QStringList({SessionFileCreated,
                               QStringLiteral("The text record was not saved: ") + place +
                                   QStringLiteral(" is in the sessions folder, which students "
                                                  "can read, and the record holds the "
                                                  "session's password and hidden "
                                                  "percentages.\r\nChoose another folder.")}));
        EXPECT_EQ(dialogs.saveRequests.size(), 2U);
        EXPECT_EQ(SessionFiles(), QStringList{"LAB2.qvs"});
        EXPECT_TRUE(QDir(cwd.sessionsPath() + QStringLiteral("/records")).isEmpty());
    }

    // A place that cannot be written is told, and the dialog offered again.
    dialogs.infos.clear();
    dialogs.saveRequests.clear();
    dialogs.ChooseSavePath(teacher.filePath(QStringLiteral("gone/LAB2.txt")));
    dialogs.ChooseSavePath(std::nullopt);
    dialogs.AnswerYes();  // the session of the same name is replaced
    FRMSU->Button1->click();
    EXPECT_EQ(dialogs.infos,
              QStringList({SessionFileCreated, QStringLiteral("Text record creation failed.")}));
    EXPECT_EQ(dialogs.saveRequests.size(), 2U);
}

// One folder per student account: the screen cannot tell whose folder a session belongs
// in, so it writes nothing at all, and says where sessions are made.
TEST_F(SupervisorScreenInALab, WithAFolderPerAccountNoSessionIsWritten) {
    QTemporaryDir classes;
    ASSERT_TRUE(QDir(classes.path()).mkdir(AccountName()));
    SetSystemSessionsFolder(classes.filePath(QStringLiteral("%u")));
    Fill(QStringLiteral("LAB3"), QStringLiteral("Fern"), QStringLiteral("Cy"), {});
    FRMSU->Button1->click();

    EXPECT_EQ(dialogs.infos,
              QStringList{QStringLiteral(
                  "Each student account of this computer has a sessions folder of its own, and "
                  "this screen cannot tell which account a session belongs to: no session file "
                  "was written.\r\nCreate the sessions with \"pelmora-admin create-sessions\" "
                  "from a class roster with an account column.")});
    EXPECT_TRUE(dialogs.saveRequests.empty());
    EXPECT_TRUE(QDir(classes.filePath(AccountName())).isEmpty());
    EXPECT_TRUE(SessionFiles().isEmpty());
}

TEST_F(SupervisorScreen, EnterMovesAlongTheFieldsAndPressesNothing) {
    QLineEdit* order[] = {FRMSU->EditB1, FRMSU->EditB2, FRMSU->EditB3, FRMSU->EditC1,
                          FRMSU->EditC2, FRMSU->EditC3, FRMSU->EditC4};
    FRMSU->EditB1->setText(QStringLiteral("ENTER"));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        order[i]->setFocus();
        PressEnter(order[i]);
        QWidget* expected = i + 1 < std::size(order) ? static_cast<QWidget*>(order[i + 1])
                                                     : static_cast<QWidget*>(FRMSU->Button1);
        EXPECT_EQ(FRMSU->focusWidget(), expected) << i;
    }
    EXPECT_TRUE(dialogs.all.isEmpty());
    EXPECT_TRUE(SessionFiles().isEmpty());
    const QStringList tabOrder = {"EditB1", "EditB2", "EditB3",  "EditC1",    "EditC2",
                                  "EditC3", "EditC4", "Button1", "CheckBox1", "Button2"};
    EXPECT_EQ(TabOrderFrom(FRMSU->EditB1, tabOrder), tabOrder);
    EXPECT_EQ(FRMSU->EditB2->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(FRMSU->EditC4->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SupervisorScreen, ASupervisorCreatesASessionThatAStudentThenUses) {
    ShowScreen(ScreenSessionControl);
    FRMSC->EditA1->setText(QStringLiteral("ZANDO"));
    FRMSC->EditA2->setText(QStringLiteral("lirvo"));
    FRMSC->ButtonA1->click();
    ASSERT_TRUE(FRMSU->isVisible());

    Fill(QStringLiteral("LAB3"), QStringLiteral("Fern"), QStringLiteral("Group three"),
         {"0.8", "1.2", "0.4", "0.6"});
    FRMSU->Button1->click();
    FRMSU->Button2->click();
    ASSERT_TRUE(FRMSC->isVisible());
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(FRMSC->EditA1->text(), QString());

    StartOfProgram();  // as if the program had been started again
    FRMSC->EditA1->setText(QStringLiteral("LAB3"));
    FRMSC->EditA2->setText(QStringLiteral("Fern"));
    FRMSC->ButtonA2->click();
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral("Group three"));
    EXPECT_EQ(SessionRecord.LabelPercent[3], 0.4F);
    EXPECT_TRUE(FRMSC->ButtonB1G->isEnabled());
    EXPECT_EQ(dialogs.infos, QStringList{SessionFileCreated});
    LoggedIn = false;
}

}  // namespace
}  // namespace pelmora
