// pelmora-admin progress: how far each student of the class got, from the leading
// bytes of every session file in the sessions folder (or in every account's folder).
#include <QDir>
#include <iostream>
#include <map>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "app/admin/key_references.h"
#include "app/admin/teachers_sheets.h"
#include "app/sessions_folder/folder_files.h"
#include "model/record_text.h"
#include "model/session_summary.h"

namespace pelmora::admin {
namespace {

const QString Name = QStringLiteral("progress");
bool ListFolder(const ClassFolder& folder, std::vector<ProgressEntry>& entries) {
    const std::optional<QStringList> names = SessionFileNamesIn(folder.path);
    if (!names) {
        PrintError(Name, QStringLiteral("cannot read the folder %1.")
                             .arg(QString::fromStdString(EscapedForTerminal(
                                 QDir::toNativeSeparators(folder.path).toStdString()))));
        return false;
    }
    for (const QString& name : *names)
        entries.push_back(ReadProgressEntry(folder, name));
    return true;
}

// The accounts the answer key at `path` gives its sessions; nothing when it cannot be
// read. The key's own problems are said, and the rows it could read still count.
std::optional<std::map<std::string, QString>> ReadKeyAccounts(const QString& path) {
    const std::optional<AnswerKey> key = ReadAnswerKeyFile(Name, path);
    if (!key)
        return std::nullopt;
    PrintProblems(path, key->problems);
    return KeyAccounts(*key);
}

// In the per-account layout a file at a session's name in another account's folder
// than the key's is a stray: a classmate may have made it.
void MarkStrays(const std::map<std::string, QString>& keyAccounts,
                std::vector<ProgressEntry>& entries) {
    std::map<std::string, QString> byText;
    for (const auto& [reference, account] : keyAccounts)
        byText.emplace(Utf8FromRecordString(reference), account);
    for (ProgressEntry& entry : entries) {
        const auto at = byText.find(Utf8FromRecordString(entry.fileReference));
        if (!entry.account.empty() && at != byText.end() &&
            at->second.toStdString() != entry.account)
            entry.keyAccount = at->second.toStdString();
    }
}

}  // namespace

int RunProgress(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write CSV with a header row instead of a table."));
    const QCommandLineOption xlsx(
        QStringLiteral("xlsx"),
        QStringLiteral("Also write the CSV's rows to FILE.xlsx as a workbook (readable by you "
                       "only), the counts as numbers and the last changes as dates."),
        QStringLiteral("FILE.xlsx"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("With a sessions folder per account, mark a session file in another "
                       "account's folder than the one the answer key KEY.csv or KEY.xlsx "
                       "gives it as a stray file."),
        QStringLiteral("KEY"));
    parser.addOptions({csv, xlsx, key});
    const CommandSyntax syntax{
        Name, QStringLiteral(
                  "Lists every session file in the sessions folder, by reference: the student's\n"
                  "name, when the file last changed, and for each material whether the stock\n"
                  "solution is made (AMMP and acenaphthene), how many solutions are prepared and\n"
                  "how many spectra measured. A file that is not a session, a link or a special\n"
                  "file at a session's name is listed as such. When each account has a sessions\n"
                  "folder of its own (%u in the setting), all of them are listed, with the\n"
                  "account.")};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const QString workbook = parser.value(xlsx);
    if (parser.isSet(xlsx))
        if (const auto status = CheckWorkbookName(Name, workbook))
            return *status;
    std::optional<std::map<std::string, QString>> keyAccounts;
    if (parser.isSet(key) && !(keyAccounts = ReadKeyAccounts(parser.value(key))))
        return ExitBadInput;
    const std::optional<std::vector<ClassFolder>> folders = ClassFolders(Name);
    if (!folders)
        return ExitBadInput;
    if (!workbook.isEmpty())
        if (const auto status = CheckWorkbookPlace(Name, workbook, {parser.value(key)}))
            return *status;
    std::vector<ProgressEntry> entries;
    bool everyFolderRead = true;
    for (const ClassFolder& folder : *folders)
        everyFolderRead = ListFolder(folder, entries) && everyFolderRead;
    if (keyAccounts)
        MarkStrays(*keyAccounts, entries);
    const bool written =
        workbook.isEmpty() || WriteTeachersWorkbook(Name, QStringLiteral("workbook"), workbook,
                                                    "Progress", ProgressSheet(entries));
    std::cout << (parser.isSet(csv) ? ProgressCsv(std::move(entries))
                                    : ProgressTable(std::move(entries)))
              << std::flush;
    if (!std::cout) {
        PrintError(Name, QStringLiteral("could not write the list."));
        return ExitBadInput;
    }
    return everyFolderRead && written ? ExitDone : ExitBadInput;
}

}  // namespace pelmora::admin
