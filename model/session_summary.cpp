#include "model/session_summary.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>

#include "model/csv.h"
#include "model/record_text.h"
#include "model/report_table.h"
#include "model/text_table.h"

namespace pelmora {
namespace {

// The leading bytes are laid into a whole record so that the record's own fields and
// plausibility rule serve; the bytes behind them are never looked at.
TSessionRecord& Scratch() {
    thread_local const std::unique_ptr<TSessionRecord> record = std::make_unique<TSessionRecord>();
    return *record;
}

MaterialProgress ProgressOf(const TSessionRecord& r, int m) {
    MaterialProgress progress;
    progress.stock = m <= 2 && r.StockPrepared[m] != 0;
    for (int k = 1; k <= MeasurementCount; ++k) {
        progress.solutions += r.SolutionPrepared[m][k] != 0 ? 1 : 0;
        progress.spectra += r.SpectrumMeasured[m][k] != 0 ? 1 : 0;
    }
    return progress;
}

constexpr std::array<std::string_view, MaterialCount> MaterialNames = {
    "AMMP", "ACENAPHTHENE", "COPOLYMER-1", "COPOLYMER-2", "COPOLYMER-3"};
constexpr std::array<std::string_view, MaterialCount> MaterialKeys = {
    "ammp", "acenaphthene", "copolymer1", "copolymer2", "copolymer3"};

void SortByReference(std::vector<ProgressEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const ProgressEntry& a, const ProgressEntry& b) {
        return std::tie(a.fileReference, a.account) < std::tie(b.fileReference, b.account);
    });
}

bool AnyAccount(const std::vector<ProgressEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const ProgressEntry& e) { return !e.account.empty(); });
}

}  // namespace

SessionSummary SummariseSession(std::string_view leading, std::uint64_t fileSize,
                                std::string_view fileReference) {
    SessionSummary summary;
    if (fileSize != SessionRecordSize || leading.size() < SessionSummaryBytes)
        return summary;
    TSessionRecord& r = Scratch();
    std::memcpy(&r, leading.data(), SessionSummaryBytes);
    summary.reference = r.SessionReference.str();
    summary.studentName = r.StudentName.str();
    const bool stringsFit = r.SessionReference.length <= 32 && r.SessionPassword.length <= 32 &&
                            r.StudentName.length <= 32;
    if (!stringsFit || !IsPlausibleSessionRecord(r)) {
        summary.state = SessionFileState::Damaged;
        return summary;
    }
    // File names are UTF-8 and an older session may store its reference in Windows-1252:
    // they are compared as texts.
    summary.state = Utf8FromRecordString(summary.reference) == Utf8FromRecordString(fileReference)
                        ? SessionFileState::Session
                        : SessionFileState::Foreign;
    for (int m = 1; m <= MaterialCount; ++m)
        summary.materials[static_cast<std::size_t>(m - 1)] = ProgressOf(r, m);
    for (int n = 1; n <= 4; ++n)
        summary.labelPercent[static_cast<std::size_t>(n - 1)] = r.LabelPercent[n];
    return summary;
}

bool HoldsWork(const SessionSummary& summary) {
    return std::any_of(
        summary.materials.begin(), summary.materials.end(),
        [](const MaterialProgress& p) { return p.stock || p.solutions > 0 || p.spectra > 0; });
}

StateWords DescribeStateWords(const SessionSummary& summary, std::uint64_t fileSize) {
    switch (summary.state) {
        case SessionFileState::Session:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState", "session"), {}};
        case SessionFileState::WrongSize:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState",
                                           "not a session file: %1 bytes, not %2"),
                    {std::to_string(fileSize), std::to_string(SessionRecordSize)}};
        case SessionFileState::Damaged:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState", "damaged session file"),
                    {}};
        case SessionFileState::Unreadable:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState", "cannot be read"), {}};
        case SessionFileState::NotRegular:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState",
                                           "not a regular file: a link, folder or special file"),
                    {}};
        case SessionFileState::Foreign:
            return {PELMORA_TRANSLATE_NOOP("pelmora::SessionFileState",
                                           "session of %1 under another name"),
                    {PrintableUtf8FromRecordString(summary.reference)}};
    }
    return {"", {}};
}

std::string DescribeState(const SessionSummary& summary, std::uint64_t fileSize) {
    const StateWords words = DescribeStateWords(summary, fileSize);
    std::string text = words.text;
    // The last value first: a value put in holds no marker of a later one.
    for (std::size_t n = words.values.size(); n >= 1; --n) {
        const char marker[] = {'%', static_cast<char>('0' + n), '\0'};
        const std::size_t at = text.find(marker);
        if (at != std::string::npos)
            text.replace(at, 2, words.values[n - 1]);
    }
    return text;
}

std::string ProgressEntryProblem(const ProgressEntry& e) {
    std::string problem;
    if (!e.keyAccount.empty())
        problem =
            "stray file: the answer key gives this session to " + EscapedForTerminal(e.keyAccount);
    if (e.summary.state != SessionFileState::Session)
        problem += (problem.empty() ? "" : "; ") + DescribeState(e.summary, e.fileSize);
    return problem;
}

std::string ProgressMaterialCell(const SessionSummary& s, int m) {
    const MaterialProgress& p = s.materials[static_cast<std::size_t>(m - 1)];
    std::string cell = m <= 2 ? (p.stock ? "+ " : "- ") : "";
    return cell + std::to_string(p.solutions) + "/" + std::to_string(p.spectra);
}

std::string ProgressTable(std::vector<ProgressEntry> entries) {
    SortByReference(entries);
    const bool accounts = AnyAccount(entries);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading = {"REFERENCE", "NAME", "LAST CHANGE"};
    if (accounts)
        heading.insert(heading.begin() + 1, "ACCOUNT");
    heading.insert(heading.end(), MaterialNames.begin(), MaterialNames.end());
    rows.push_back(heading);
    for (const ProgressEntry& e : entries) {
        std::vector<std::string> row = {PrintableUtf8FromRecordString(e.fileReference)};
        if (accounts)
            row.push_back(EscapedForTerminal(e.account));
        if (const std::string problem = ProgressEntryProblem(e); !problem.empty()) {
            row.push_back("(" + problem + ")");
            row.push_back(e.lastChange);
        } else {
            row.push_back(PrintableUtf8FromRecordString(e.summary.studentName));
            row.push_back(e.lastChange);
            for (int m = 1; m <= MaterialCount; ++m)
                row.push_back(ProgressMaterialCell(e.summary, m));
        }
        rows.push_back(std::move(row));
    }
    return "Each material: stock made (+) or not (-), then solutions prepared / spectra "
           "measured, of 10.\n" +
           AlignedTable(rows);
}

SheetRows ProgressSheet(std::vector<ProgressEntry> entries) {
    SortByReference(entries);
    const bool accounts = AnyAccount(entries);
    std::vector<std::string> heading = {"reference", "name", "last_change", "state"};
    if (accounts)
        heading.insert(heading.begin() + 1, "account");
    for (int m = 1; m <= MaterialCount; ++m) {
        const std::string key(MaterialKeys[static_cast<std::size_t>(m - 1)]);
        if (m <= 2)
            heading.push_back(key + "_stock");
        heading.push_back(key + "_solutions");
        heading.push_back(key + "_spectra");
    }
    SheetRows rows = {TextCells(heading)};
    for (const ProgressEntry& e : entries) {
        const std::string problem = ProgressEntryProblem(e);
        const bool session = problem.empty();
        std::vector<SheetCell> row = {
            TextCell(PrintableUtf8FromRecordString(e.fileReference)),
            TextCell(session ? PrintableUtf8FromRecordString(e.summary.studentName)
                             : std::string()),
            DateTimeCell(e.lastChange),
            TextCell(session ? DescribeState(e.summary, e.fileSize) : problem)};
        if (accounts)
            row.insert(row.begin() + 1, TextCell(EscapedForTerminal(e.account)));
        for (int m = 1; m <= MaterialCount; ++m) {
            const MaterialProgress& p = e.summary.materials[static_cast<std::size_t>(m - 1)];
            const auto count = [session](int n) {
                return NumberCell(session ? std::to_string(n) : std::string());
            };
            if (m <= 2)
                row.push_back(TextCell(session ? (p.stock ? "yes" : "no") : ""));
            row.push_back(count(p.solutions));
            row.push_back(count(p.spectra));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ProgressCsv(std::vector<ProgressEntry> entries) {
    return SheetCsv(ProgressSheet(std::move(entries)));
}

}  // namespace pelmora
