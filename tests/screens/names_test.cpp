// Students' names in any script, from the roster a teacher's spreadsheet exports to the
// screens, the text record and the report: what the teacher typed comes back exactly.
// A session file made elsewhere with a Windows-1252 name still shows that name.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/record_text.h"
#include "model/session_creation.h"
#include "screens/f03_session.h"
#include "screens/f05_export.h"
#include "screens/screens.h"
#include "support/scripted.h"
#include "tests/screens/admin_process.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora::testing {
namespace {

struct Student {
    const char* reference;
    std::string typed;   // UTF-8, as in the roster
    std::string stored;  // what the 32-byte field keeps
};

const std::string Vietnamese = "Nguy\xE1\xBB\x85n V\xC4\x83n An";  // Nguyễn Văn An
const std::string Polish = "\xC5\x81ukasz W\xC3\xB3jcik";          // Łukasz Wójcik
// 29 letters and a two-byte one: 31 bytes, kept whole.
const std::string ThirtyOne = std::string(29, 'x') + "\xC5\x82";
// 31 letters and a two-byte one: the cut at 32 bytes would split it, so it goes.
const std::string ThirtyThree = std::string(31, 'y') + "\xC5\x82";

QString Shown(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

class Names : public ::testing::Test {
protected:
    void SetUp() override {
        StartOfProgram();
        ShowScreen(ScreenSessionControl);
    }
    void TearDown() override {
        if (LoggedIn) {
            dialogs.AnswerYes();
            FRMSC->ButtonM3->click();
        }
    }
    void Login(const char* reference) {
        FRMSC->EditA1->setText(QString::fromLatin1(reference));
        FRMSC->EditA2->setText(QStringLiteral("p"));
        FRMSC->ButtonA2->click();
    }
    QByteArray Report(const QString& path) {
        FRMSC->ButtonM1->click();
        dialogs.ChooseSavePath(path);
        FRMEX->ButtonM1->click();
        FRMEX->ButtonM2->click();
        return ReadWholeFile(path);
    }

    TemporaryWorkingDirectory cwd;
    ScriptedDialogs dialogs;
};

TEST_F(Names, ARosterInAnyScriptReachesTheScreenTheTextRecordAndTheReport) {
    const Student students[] = {
        {"A", Vietnamese, Vietnamese},
        {"B", Polish, Polish},
        {"C", ThirtyOne, ThirtyOne},
        {"D", ThirtyThree, std::string(31, 'y')},
    };
    // As a spreadsheet's "CSV UTF-8" writes it: a byte-order mark and CR LF.
    std::string roster = "\xEF\xBB\xBFreference,password,name\r\n";
    for (const Student& s : students)
        roster += std::string(s.reference) + ",p," + s.typed + "\r\n";
    WriteFile(QStringLiteral("class.csv"), QByteArray::fromStdString(roster));
    const AdminRun run = RunAdmin({"create-sessions", "class.csv", "--text-records"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    for (const Student& s : students) {
        SCOPED_TRACE(s.reference);
        auto record = ReadRecordFile(SessionPath(QString::fromLatin1(s.reference)));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->StudentName.str(), s.stored);
        EXPECT_TRUE(ReadWholeFile(QStringLiteral("%1.txt").arg(QLatin1String(s.reference)))
                        .contains(QByteArray::fromStdString("Student names     : " + s.stored +
                                                            "\r\n")));

        Login(s.reference);
        ASSERT_TRUE(LoggedIn) << dialogs.infos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FRMSC->LabelA4->text(), Shown(s.stored));
        EXPECT_TRUE(Report(QStringLiteral("report.csv"))
                        .contains(QByteArray::fromStdString(s.stored)));
        dialogs.AnswerYes();
        FRMSC->ButtonM3->click();
    }
}

// A session file written by another program with single-byte Windows-1252 text.
TEST_F(Names, AWindows1252NameStillShows) {
    auto record = NewSession("OLD", "p", "Zo\xEB M\xFCller \x8A");  // Zoë Müller Š
    WriteRecordFile(SessionPath("OLD"), *record);
    Login("OLD");
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(FRMSC->LabelA4->text(), QStringLiteral(u"Zo\u00EB M\u00FCller \u0160"));
}

}  // namespace
}  // namespace pelmora::testing
