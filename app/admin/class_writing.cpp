#include "app/admin/class_writing.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <memory>

#include "app/admin/class_files.h"
#include "app/admin/handouts.h"
#include "app/admin/teachers_sheets.h"
#include "app/sessions_folder/folder_files.h"
#include "app/sessions_folder/session_save.h"
#include "app/translations.h"
#include "app/workbook/sheet_workbook.h"
#include "model/csv.h"
#include "model/record_text.h"
#include "model/session_creation.h"

namespace pelmora::admin {
namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Shown(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

QString FromRecord(const std::string& text) {
    return QString::fromStdString(Utf8FromRecordString(CutToSessionText(text)));
}

struct Step {
    enum Outcome { Written, Refused, Failed };
    Outcome outcome = Written;
    std::string reason;
};

// Under the session's lock: no seat may have it open, and what the plan found at its
// name may have changed since (a seat saved work, someone made the file).
Step ReplaceUnderLock(const SessionTarget& target, const CreateOptions& options,
                      const QByteArray& image) {
    const std::string reference =
        PrintableUtf8FromRecordString(CutToSessionText(target.planned.texts.reference));
    SessionReplacement replacing(target.sessionPath);
    if (replacing.openElsewhere())
        return {Step::Refused, reference + " is open in Pelmora" +
                                   (replacing.host().isEmpty()
                                        ? std::string()
                                        : " on the computer \"" + replacing.host().toStdString() +
                                              "\"") +
                                   "; it was left as it is"};
    if (replacing.unreachable())
        return {Step::Failed, Shown(target.sessionPath) + " cannot be reached"};
    if (replacing.existing().read.status == FolderRead::Done) {
        if (!options.replace)
            return {Step::Refused,
                    Shown(target.sessionPath) + " was made meanwhile; it was left as it is"};
        bool readable = false;
        const std::string work = WorkDone(target.sessionPath, readable);
        if (!options.discardWork && (!readable || !work.empty()))
            return {Step::Refused, Shown(target.sessionPath) +
                                       " holds work saved meanwhile; it was left as it is"};
    }
    switch (replacing.Write(image)) {
    case SessionReplacement::Written::Written:
        return {};
    case SessionReplacement::Written::Changed:
        return {Step::Refused,
                Shown(target.sessionPath) + " changed meanwhile; it was left as it is"};
    case SessionReplacement::Written::Unreachable:
        return {Step::Failed, Shown(target.sessionPath) + " cannot be reached"};
    case SessionReplacement::Written::Failed:
        break;
    }
    return {Step::Failed, Shown(target.sessionPath) + " could not be written"};
}

Step WriteSession(const SessionTarget& target, const CreateOptions& options,
                  const QByteArray& image) {
    if (target.createFolder && !QFileInfo(target.folder).isDir()) {
        const QString error = CreateAccountFolder(target.folder, *target.account);
        if (!error.isEmpty())
            return {Step::Failed, "the folder " + Shown(target.folder) + " could not be created (" +
                                      error.toStdString() + ")"};
    }
    if (!target.account || !RunningAsRoot())
        return ReplaceUnderLock(target, options, image);
    const ActingAs student(*target.account,
                           FolderGroup(target.folder).value_or(target.account->gid));
    if (!student.ok())
        return {Step::Failed,
                "could not write as account \"" + target.account->name.toStdString() + "\""};
    return ReplaceUnderLock(target, options, image);
}

// One line of comma-separated fields as its fields.
std::vector<std::string> FieldsOf(const std::string& line) {
    CsvTable table = ReadCsv(line);
    return table.records.empty() ? std::vector<std::string>{}
                                 : std::move(table.records.front().fields);
}

std::string AccountOf(const SessionTarget& target) {
    return target.account ? target.account->name.toStdString() : std::string();
}

// The key's row of the session that stands at the target's name, when it is one.
std::optional<std::vector<std::string>> KeyRowOfFile(const SessionTarget& target) {
    std::uint64_t size = 0;
    bool readable = false;
    const SessionSummary summary = ReadSessionSummary(
        target.sessionPath, CutToSessionText(target.planned.texts.reference), size, readable);
    if (!readable || summary.state != SessionFileState::Session)
        return std::nullopt;
    const std::unique_ptr<TSessionRecord> head = ReadSessionHead(target.sessionPath);
    if (!head)
        return std::nullopt;
    return FieldsOf(AnswerKeyLine(*head, AccountOf(target)));
}

// --add after a run that was stopped before its key: the sessions it made are kept, and
// the rows the key lacks come from what their files hold.
std::vector<std::vector<std::string>> MissingKeptRows(const ClassPlan& plan) {
    std::vector<std::vector<std::string>> missing;
    for (const SessionTarget& kept : plan.keptSessions) {
        std::optional<std::vector<std::string>> row = KeyRowOfFile(kept);
        if (!row || row->empty())
            continue;
        const auto sameReference = [&](const std::vector<std::string>& r) {
            return !r.empty() && r.front() == row->front();
        };
        if (plan.keptKey.empty() ||
            std::none_of(plan.keptKey.begin() + 1, plan.keptKey.end(), sameReference))
            missing.push_back(std::move(*row));
    }
    return missing;
}

}  // namespace

bool KeyLacksKeptSessions(const ClassPlan& plan) {
    return !MissingKeptRows(plan).empty();
}

std::optional<QString> WriteAnswerKey(const ClassPlan& plan, const CreateOptions& options,
                                      const ClassWritten& outcome) {
    // Written whole for a spreadsheet, also when --add found it in another form (an older
    // key's columns, a CSV key now named as a workbook).
    std::vector<std::vector<std::string>> rows = plan.keptKey;
    if (rows.empty())
        rows.push_back(FieldsOf(AnswerKeyHeader()));
    for (std::vector<std::string>& row : MissingKeptRows(plan))
        rows.push_back(std::move(row));
    std::unique_ptr<TSessionRecord> record = NewSessionRecord();
    for (const SessionTarget& target : plan.targets) {
        const bool written = std::find(outcome.written.begin(), outcome.written.end(), &target) !=
                             outcome.written.end();
        if (written) {
            StoreSessionTexts(*record, target.planned.texts, PELMORA_VERSION);
            rows.push_back(FieldsOf(AnswerKeyLine(*record, AccountOf(target))));
        } else if (std::optional<std::vector<std::string>> row = KeyRowOfFile(target)) {
            rows.push_back(std::move(*row));
        }
    }
    // A name ending in ".xlsx" asks for a workbook, whose percentages are numbers in a
    // spreadsheet of any region.
    if (IsWorkbookPath(options.key))
        return WriteTeachersWorkbookOrError(QStringLiteral("answer key"), options.key, "Answer key",
                                            AnswerKeySheet(rows));
    if (!WriteTeachersFile(options.key, Bytes(SpreadsheetCsv(rows))))
        return QStringLiteral("cannot write the answer key %1.").arg(options.key);
    return std::nullopt;
}

QString WroteSession(const SessionTarget& target) {
    return QStringLiteral("Wrote session %1: %2")
        .arg(QString::fromStdString(
                 PrintableUtf8FromRecordString(CutToSessionText(target.planned.texts.reference))),
             QDir::toNativeSeparators(target.sessionPath));
}

ClassWritten WriteClass(const ClassPlan& plan, const CreateOptions& options,
                        const ClassWriting& writing) {
    ClassWritten out;
    // One record serves every row: the texts' step rewrites everything before the work
    // fields, and the work fields stay as a new session starts them.
    std::unique_ptr<TSessionRecord> record = NewSessionRecord();
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char*>(record.get()),
                                                     static_cast<qsizetype>(SessionRecordSize));
    for (const SessionTarget& target : plan.targets) {
        if (writing.stop && writing.stop()) {
            out.stopped = true;
            break;
        }
        StoreSessionTexts(*record, target.planned.texts, PELMORA_VERSION);
        Step step = WriteSession(target, options, image);
        // The text record is the teacher's, beside the key.
        if (step.outcome == Step::Written && !target.textRecordPath.isEmpty() &&
            !WriteTeachersFile(target.textRecordPath,
                               Bytes(SessionTextRecord(TextRecordFieldsOf(*record)))))
            step = {Step::Failed, Shown(target.textRecordPath) + " could not be written"};
        if (step.outcome == Step::Written) {
            out.written.push_back(&target);
            if (writing.written)
                writing.written(target);
            continue;
        }
        if (step.outcome == Step::Failed)
            step.reason += "; this row and those after it are not created";
        out.notWritten.push_back({target.planned.line, step.reason});
        if (step.outcome == Step::Failed)
            break;
    }
    return out;
}

std::optional<QString> WriteHandouts(const std::vector<const SessionTarget*>& targets,
                                     const CreateOptions& options) {
    if (options.handouts.isEmpty() || targets.empty())
        return std::nullopt;
    std::vector<HandoutSlip> slips;
    for (const SessionTarget* target : targets) {
        const SessionTexts& texts = target->planned.texts;
        slips.push_back({FromRecord(texts.studentName), FromRecord(texts.reference),
                         FromRecord(texts.password)});
    }
    QString error;
    const bool pdf = options.handouts.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const std::unique_ptr<QTranslator> catalogue = LoadCatalogue(options.language);
    const HandoutTexts texts = HandoutTextsIn(catalogue.get());
    const std::optional<QByteArray> bytes =
        pdf ? HandoutsPdf(slips, texts, error) : HandoutsCsv(slips, texts);
    // They hold the passwords: for the teacher's eyes until handed out.
    if (!bytes || !WriteTeachersFile(options.handouts, *bytes))
        return QStringLiteral("cannot write the handouts %1%2.")
            .arg(options.handouts, error.isEmpty() ? QString() : QStringLiteral(": ") + error);
    return std::nullopt;
}

QString ClassSummary(const ClassPlan& plan, const ClassWritten& written,
                     const CreateOptions& options) {
    const std::size_t count = written.written.size();
    QString summary = QStringLiteral("Created %1 %2%3%4; answer key in %5.")
                          .arg(count)
                          .arg(count == 1 ? QStringLiteral("session") : QStringLiteral("sessions"),
                               plan.perAccount ? QStringLiteral(" in the accounts' folders in ")
                                               : QStringLiteral(" in "),
                               QDir::toNativeSeparators(plan.sessionsFolder), options.key);
    if (plan.kept > 0)
        summary += QStringLiteral(" Existing sessions left as they were: %1.").arg(plan.kept);
    if (!options.handouts.isEmpty() && !written.written.empty())
        summary += QStringLiteral(" Handouts in %1, in %2.")
                       .arg(options.handouts,
                            QLocale::languageToString(QLocale(options.language).language()));
    return summary;
}

QString NothingToCreate(const CreateOptions& options) {
    return QStringLiteral("Nothing to create: every row of %1 has a session already.")
        .arg(options.roster);
}

}  // namespace pelmora::admin
