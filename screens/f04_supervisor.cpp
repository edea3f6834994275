#include "screens/f04_supervisor.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/accessibility.h"
#include "app/common.h"
#include "app/local_numbers.h"
#include "app/sessions_folder/folder_worker.h"
#include "app/sessions_folder/session_save.h"
#include "app/settings/sessions_folder.h"
#include "model/session_creation.h"
#include "model/session_files.h"
#include "model/session_summary.h"
#include "screens/f03_session.h"

namespace pelmora {
namespace {

constexpr int FieldLeft = 28;      // labels inside the bevels
constexpr int TextEditLeft = 160;  // reference, password, name
constexpr int PercentEditLeft = 380;

// A red bold heading sized to its text.
QLabel* MakeHeading(QWidget* parent, const char* name, const QString& text, int pixels,
                    QPoint topLeft) {
    QLabel* label = MakeLabel(parent, name, text, topLeft);
    label->setFont(ScreenFont(pixels, true));
    SetTextColour(label, Qt::red);
    label->adjustSize();
    return label;
}

// An edit whose label stands to its left, the label's text centred on the edit's line.
QLineEdit* MakeField(QWidget* parent, const char* editName, const char* labelName,
                     const QString& labelText, QLabel*& label, QRect geometry) {
    label = MakeLabel(parent, labelName, labelText, QPoint(FieldLeft, geometry.top() + 4));
    QLineEdit* edit = MakeEdit(parent, editName, geometry);
    Caption(label, edit);
    MakeEnterMoveFocus(edit);
    return edit;
}

// Where the sessions live decides where the text record, which holds the answers, may go.
enum class SessionsLayout {
    // A computer of the supervisor's own: the record beside the session file.
    OwnFolder,
    // A folder set for every account of a lab computer: whoever runs the program may be
    // a student, and every student reads that folder.
    SharedByTheLab,
    // A folder per account: the session belongs in the folder of a student's account,
    // which this screen cannot tell from a reference.
    FolderPerAccount,
};

SessionsLayout CurrentLayout() {
    if (SessionsFolderPattern())
        return SessionsLayout::FolderPerAccount;
    // A system-wide setting that cannot be read or trusted counts as set: the record
    // must not fall back to a folder the students share.
    return ResolveSessionsFolder(FolderCreation::DoNotCreate).source == SettingSource::System
               ? SessionsLayout::SharedByTheLab
               : SessionsLayout::OwnFolder;
}

// The folder that holds `path` as the file system reaches it, the way the write will:
// links followed, and a ".." taken from where a link leads.
QString FolderHolding(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString parent =
        slash < 0 ? QStringLiteral(".") : path.left(std::max<qsizetype>(slash, 1));
    const std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(QFile::encodeName(parent).constData(), nullptr), &std::free);
    return real ? QFile::decodeName(real.get())
                : QDir::cleanPath(QFileInfo(parent).absoluteFilePath());
}

// Whether `path` would be in the sessions folder or a folder inside it, also where the
// sessions folder goes by a second name (a link, a bind mount).
bool InSessionsFolder(const QString& path) {
    const QString sessions = QString::fromStdString(SessionsFolder());
    struct stat sessionsInfo {};
    const bool reachable = ::stat(QFile::encodeName(sessions).constData(), &sessionsInfo) == 0;
    const QString sessionsName = QDir::cleanPath(QFileInfo(sessions).absoluteFilePath());
    for (QString folder = FolderHolding(path);; folder = QFileInfo(folder).path()) {
        struct stat info {};
        if (reachable ? ::stat(QFile::encodeName(folder).constData(), &info) == 0 &&
                            info.st_dev == sessionsInfo.st_dev && info.st_ino == sessionsInfo.st_ino
                      : folder == sessionsName)
            return true;
        if (folder == QFileInfo(folder).path())
            return false;
    }
}

}  // namespace

TFRMSU::TFRMSU() : ScreenForm(TFRMSU::tr("Quarv - Pelmora - Supervisor Screen"), ScreenStyle{}) {
    CreateTitleAndTextFields();
    CreatePercentageFields();
    Button1 =
        MakeButton(this, "Button1", TFRMSU::tr("Generate session file"), QRect(16, 420, 150, 25));
    CheckBox1 = new QCheckBox(TFRMSU::tr("Save Text Record"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(186, 424);
    CheckBox1->adjustSize();
    Button2 = MakeButton(this, "Button2", TFRMSU::tr("Return"), QRect(529, 420, 75, 25));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    SetTabOrder(
        {EditB1, EditB2, EditB3, EditC1, EditC2, EditC3, EditC4, Button1, CheckBox1, Button2});
    UseHandCursors(true);
    ResetSupervisorScreen();
}

void TFRMSU::CreateTitleAndTextFields() {
    Bevel1 = MakeBevel(this, "Bevel1", QRect(16, 12, 588, 92));
    LabelA1 = MakeHeading(this, "LabelA1", TFRMSU::tr("Supervisor Session Creation Screen"), 16,
                          {FieldLeft, 20});
    LabelA2 = MakeTextBlock(
        this, "LabelA2",
        TFRMSU::tr("A different session can be created for each student or group of "
                   "students running\n"
                   "the experiment. To create a session file, simply fill in the details "
                   "in the form below\n"
                   "then press the <Generate session file> button."),
        {FieldLeft, 46});
    LabelA2->setTextFormat(Qt::PlainText);
    LabelA2->adjustSize();

    Bevel2 = MakeBevel(this, "Bevel2", QRect(16, 114, 588, 96));
    EditB1 = MakeField(this, "EditB1", "LabelB1", TFRMSU::tr("Session reference"), LabelB1,
                       QRect(TextEditLeft, 124, 220, 21));
    EditB1->setValidator(new UpperCaseValidator(EditB1));
    EditB2 = MakeField(this, "EditB2", "LabelB2", TFRMSU::tr("Password"), LabelB2,
                       QRect(TextEditLeft, 152, 220, 21));
    EditB3 = MakeField(this, "EditB3", "LabelB3", TFRMSU::tr("Student name"), LabelB3,
                       QRect(TextEditLeft, 180, 220, 21));
}

void TFRMSU::CreatePercentageFields() {
    LabelC0 = MakeHeading(this, "LabelC0",
                          TFRMSU::tr("Specify the percentages by weight of the aromatic labels"),
                          13, {16, 222});
    Bevel3 = MakeBevel(this, "Bevel3", QRect(16, 244, 588, 37));
    EditC1 = MakeField(this, "EditC1", "LabelC1",
                       TFRMSU::tr("Percentage by weight of AMMA in \"Copolymer-1\"   (0.1 - 3.0)"),
                       LabelC1, QRect(PercentEditLeft, 252, 64, 21));
    Bevel4 = MakeBevel(this, "Bevel4", QRect(16, 289, 588, 37));
    EditC2 =
        MakeField(this, "EditC2", "LabelC2",
                  TFRMSU::tr("Percentage be weight of  ACE   in \"Copolymer-2\"   (0.1 - 3.0)"),
                  LabelC2, QRect(PercentEditLeft, 297, 64, 21));
    Bevel5 = MakeBevel(this, "Bevel5", QRect(16, 334, 588, 66));
    EditC3 = MakeField(this, "EditC3", "LabelC3",
                       TFRMSU::tr("Percentage by weight of AMMA in \"Copolymer-3\"   (0.1 - 3.0)"),
                       LabelC3, QRect(PercentEditLeft, 342, 64, 21));
    EditC4 =
        MakeField(this, "EditC4", "LabelC4",
                  TFRMSU::tr("Percentage be weight of  ACE   in \"Copolymer-3\"   (0.1 - 3.0)"),
                  LabelC4, QRect(PercentEditLeft, 370, 64, 21));
}

std::array<QLineEdit*, 4> TFRMSU::PercentageEdits() const {
    return {EditC1, EditC2, EditC3, EditC4};
}

void TFRMSU::ResetSupervisorScreen() {
    EditB1->clear();
    EditB2->clear();
    EditB3->clear();
    for (QLineEdit* edit : PercentageEdits())
        edit->setText(LocalNumber("1.00"));
}

void TFRMSU::EnterSupervisorScreen() {
    ResetSupervisorScreen();
    ResetSession();
    EditB1->setFocus();
}

void TFRMSU::Button1Click() {
    const SessionsLayout layout = CurrentLayout();
    if (layout == SessionsLayout::FolderPerAccount) {
        InfoBox(
            TFRMSU::tr("Each student account of this computer has a sessions folder of its "
                       "own, and this screen cannot tell which account a session belongs "
                       "to: no session file was written.\r\nCreate the sessions with "
                       "\"pelmora-admin create-sessions\" from a class roster with an "
                       "account column."));
        return;
    }
    const SessionCreation creation =
        StoreSessionTexts(SessionRecord, TypedTexts(), PELMORA_VERSION);
    // The reference names both files; one that could leave the sessions folder is
    // refused like an empty one.
    if (creation.outcome == SessionCreation::Outcome::BadReference) {
        RefusalBox(TFRMSU::tr("Invalid filename."), EditB1);
        return;
    }
    ShowStoredTexts(creation.percentsStored);
    if (creation.outcome == SessionCreation::Outcome::BadPercent) {
        RefusalBox(TFRMSU::tr("Invalid value."),
                   PercentageEdits()[static_cast<std::size_t>(creation.percentsStored)]);
        return;
    }
    const std::optional<QString> path =
        SessionFilePathFor(SessionRecord.SessionReference.str(), ".qvs");
    if (!path)
        return;
    // The session's lock is held from the look at its file until it is replaced, so that
    // no seat opens it half-way; made, used and let go of on the folder's own thread.
    auto replacing = std::make_shared<std::unique_ptr<SessionReplacement>>();
    struct Look {
        bool openElsewhere = false;
        bool unreachable = false;
        QString host;
        SessionFileRead existing;
    };
    const std::optional<Look> look = RunOnFolder<Look>([replacing, path = *path] {
        *replacing = std::make_unique<SessionReplacement>(path);
        const SessionReplacement& r = **replacing;
        return Look{r.openElsewhere(), r.unreachable(), r.host(), r.existing()};
    });
    const auto letGo = [replacing] {
        RunOnFolder<bool>(
            [replacing] {
                replacing->reset();
                return true;
            },
            std::chrono::seconds(5));
    };
    if (look && look->openElsewhere) {
        letGo();
        InfoBox(SessionOpenMessage(look->host));
        return;
    }
    if (look && !look->unreachable && !ReplacementConfirmed(look->existing)) {
        letGo();
        return;
    }
    const QByteArray image(reinterpret_cast<const char*>(&SessionRecord),
                           static_cast<qsizetype>(SessionRecordSize));
    SessionReplacement::Written written = SessionReplacement::Written::Unreachable;
    if (look && !look->unreachable) {
        if (const auto done = RunOnFolder<SessionReplacement::Written>(
                [replacing, image] { return (*replacing)->Write(image); }))
            written = *done;
    }
    letGo();
    ForgetLoadedSession();
    if (written == SessionReplacement::Written::Changed) {
        InfoBox(TFRMSU::tr("The session %1 changed while you were asked.\r\nIts file was not "
                           "replaced. Press Generate session file again to see it as it is now.")
                    .arg(EditB1->text()));
        return;
    }
    InfoBox(written == SessionReplacement::Written::Written ? TFRMSU::tr("Session file created.")
                                                            : TFRMSU::tr("File creation failed."));
    if (CheckBox1->isChecked())
        WriteTextRecord(layout == SessionsLayout::SharedByTheLab);
}

QString TFRMSU::SessionOpenMessage(const QString& host) const {
    return TFRMSU::tr(
               "The session %1 is open on %2.\r\nIts file was not replaced.\r\n"
               "Ask the student to Log Out there first.")
        .arg(EditB1->text(), ComputerHoldingSession(host));
}

// A reference typed by mistake must not wipe another student's session: an existing
// file is replaced only when the supervisor says so, told whether it holds work.
bool TFRMSU::ReplacementConfirmed(const SessionFileRead& file) const {
    const FolderRead& existing = file.read;
    if (existing.status == FolderRead::Missing)
        return true;
    const QString reference = EditB1->text();
    QString state;
    if (existing.status != FolderRead::Done) {
        state = TFRMSU::tr("A file of the session %1 exists but cannot be read as a session.")
                    .arg(reference);
    } else {
        // The read's identity carries the whole file's size.
        const SessionSummary summary =
            SummariseSession(std::string_view(existing.bytes.constData(),
                                              static_cast<std::size_t>(existing.bytes.size())),
                             static_cast<std::uint64_t>(existing.identity.size),
                             SessionRecord.SessionReference.str());
        state = HoldsWork(summary) ? TFRMSU::tr(
                                         "The session %1 already exists, and its student has done "
                                         "work in it.\r\nReplacing it erases that work.")
                                         .arg(reference)
                                   : TFRMSU::tr(
                                         "The session %1 already exists; no work has been done in "
                                         "it yet.")
                                         .arg(reference);
    }
    return ConfirmBox(state + TFRMSU::tr("\r\nReplace it?"));
}

SessionTexts TFRMSU::TypedTexts() const {
    SessionTexts texts;
    texts.reference = ToRecordString(EditB1->text());
    texts.password = ToRecordString(EditB2->text());
    texts.studentName = ToRecordString(EditB3->text());
    const std::array<QLineEdit*, 4> edits = PercentageEdits();
    for (std::size_t n = 0; n < 4; ++n)
        texts.percent[n] = PointDecimalText(edits[n]->text());
    return texts;
}

// The edits show what the record kept: 32 single-byte characters of each text, and
// the percentages read so far in their six-character form. A refused percentage
// stays as typed, for mending.
void TFRMSU::ShowStoredTexts(int percentsStored) {
    EditB1->setText(FromRecordString(SessionRecord.SessionReference.str()));
    EditB2->setText(FromRecordString(SessionRecord.SessionPassword.str()));
    EditB3->setText(FromRecordString(SessionRecord.StudentName.str()));
    const std::array<QLineEdit*, 4> edits = PercentageEdits();
    for (int n = 1; n <= percentsStored; ++n)
        edits[static_cast<std::size_t>(n - 1)]->setText(
            LocalNumber(FormatLabelPercent(SessionRecord.LabelPercent[n])));
}

void TFRMSU::WriteTextRecord(bool whereChosen) {
    SessionTextRecordFields fields;
    fields.reference = ToRecordString(EditB1->text());
    fields.password = ToRecordString(EditB2->text());
    fields.studentName = ToRecordString(EditB3->text());
    // The percentages as the session file holds them: the edits show them in the
    // screens' language, the record is read with a decimal point in every language.
    for (std::size_t n = 0; n < 4; ++n)
        fields.percent[n] = FormatLabelPercent(SessionRecord.LabelPercent[n + 1]);
    const std::string text = SessionTextRecord(fields);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    if (whereChosen) {
        SaveTextRecordWhereChosen(FromRecordString(fields.reference), bytes);
        return;
    }
    const std::optional<QString> path = SessionFilePathFor(fields.reference, ".txt");
    // The record holds the hidden percentages: it is for the supervisor alone. A
    // supervisor who was told nothing would hand out a record that does not exist.
    if (!path || !ReplaceFolderFile(*path, bytes, FileSharing::OwnerOnly))
        InfoBox(TFRMSU::tr("Text record creation failed."));
}

// The supervisor picks the place, told what the record holds; the sessions folder, which
// every student reads, is refused. A file the account alone reads, replaced in one step.
void TFRMSU::SaveTextRecordWhereChosen(const QString& reference, const QByteArray& bytes) {
    const SaveDialogRequest request{
        .parent = this,
        .defaultSuffix = QStringLiteral("txt"),
        .fileName = QDir::homePath() + QLatin1Char('/') + reference + QStringLiteral(".txt"),
        .nameFilters = {TFRMSU::tr("Text record (*.txt)")},
        .caption = TFRMSU::tr("Save the text record where no student can read it: it holds the "
                              "session's password and hidden percentages"),
    };
    while (const std::optional<QString> path = RunSaveDialog(request)) {
        if (InSessionsFolder(*path))
            InfoBox(TFRMSU::tr("The text record was not saved: %1 is in the sessions folder, "
                               "which students can read, and the record holds the session's "
                               "password and hidden percentages.\r\nChoose another folder.")
                        .arg(QDir::toNativeSeparators(*path)));
        else if (WritePrivateFileAtomically(*path, bytes))
            return;
        else
            InfoBox(TFRMSU::tr("Text record creation failed."));
    }
}

void TFRMSU::Button2Click() {
    ShowScreen(ScreenSessionControl);
}

}  // namespace pelmora
