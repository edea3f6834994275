// pelmora-admin progress: how far each student of the class got, from the leading
// bytes of every session file in the sessions folder.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <iostream>

#include "app/admin/admin_commands.h"
#include "app/admin/class_files.h"
#include "app/admin/command_line.h"
#include "model/session_summary.h"

namespace pelmora::admin {
namespace {

const QString Name = QStringLiteral("progress");

ProgressEntry EntryFor(const QFileInfo& file) {
    ProgressEntry entry;
    QString reference = file.fileName();
    reference.chop(4);  // ".qvs"
    entry.fileReference = RecordStringFromFileName(reference);
    entry.lastChange =
        file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    bool readable = false;
    entry.summary =
        ReadSessionSummary(file.filePath(), entry.fileReference, entry.fileSize, readable);
    if (!readable)
        entry.summary.state = SessionFileState::Unreadable;
    return entry;
}

}  // namespace

int RunProgress(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Write CSV with a header row instead of a table."));
    parser.addOption(csv);
    const CommandSyntax syntax{
        Name, QStringLiteral(
                  "Lists every session file in the sessions folder, by reference: the student's\n"
                  "name, when the file last changed, and for each material whether the stock\n"
                  "solution is made (AMMP and acenaphthene), how many solutions are prepared and\n"
                  "how many spectra measured. A file that is not a session is listed as such.")};
    if (const auto status = ParseCommandLine(parser, syntax, arguments))
        return *status;
    const std::optional<QString> folder = SessionsFolderFor(Name);
    if (!folder)
        return ExitBadInput;
    std::vector<ProgressEntry> entries;
    const QFileInfoList files =
        QDir(*folder).entryInfoList({QStringLiteral("*.qvs")}, QDir::Files, QDir::Name);
    entries.reserve(static_cast<std::size_t>(files.size()));
    for (const QFileInfo& file : files)
        entries.push_back(EntryFor(file));
    std::cout << (parser.isSet(csv) ? ProgressCsv(std::move(entries))
                                    : ProgressTable(std::move(entries)))
              << std::flush;
    if (!std::cout) {
        PrintError(Name, QStringLiteral("could not write the list."));
        return ExitBadInput;
    }
    return ExitDone;
}

}  // namespace pelmora::admin
