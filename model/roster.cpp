#include "model/roster.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "model/record_text.h"

namespace pelmora {
namespace {

enum Column { Reference, Password, Name, Account, FirstPercent };
constexpr std::size_t ColumnCount = FirstPercent + LabelColumns.size();

std::string ColumnName(std::size_t column) {
    static constexpr std::array<std::string_view, FirstPercent> Texts = {"reference", "password",
                                                                         "name", "account"};
    return std::string(column < FirstPercent ? Texts[column] : LabelColumns[column - FirstPercent]);
}

constexpr bool IsRequired(std::size_t column) {
    return column < Account;
}

// In a message: the text in quotes, control characters shown as "?".
std::string Quoted(std::string_view utf8) {
    std::string shown = "\"";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        shown.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
    }
    return shown + "\"";
}

bool HasControlCharacter(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Where each column stands in the rows; -1 for an absent optional column. A row needs
// the fields up to the last column read; the ignored ones after it may be missing.
struct Header {
    std::array<int, ColumnCount> position{};
    std::size_t width = 0;
    std::size_t needed = 0;
};

bool ReadHeader(const CsvRecord& record, Header& header, std::vector<std::string>& ignored,
                std::vector<LineProblem>& problems) {
    header.position.fill(-1);
    header.width = record.fields.size();
    const std::size_t before = problems.size();
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string name = ColumnNameOf(record.fields[i]);
        std::size_t column = 0;
        while (column < ColumnCount && ColumnName(column) != name)
            ++column;
        if (column == ColumnCount) {
            // Notes, marks and the empty cells of formatted columns are the teacher's own.
            if (!name.empty() && std::find(ignored.begin(), ignored.end(), name) == ignored.end())
                ignored.push_back(name);
        } else if (header.position[column] >= 0) {
            problems.push_back({record.line, "column " + Quoted(name) + " is there twice"});
        } else {
            header.position[column] = static_cast<int>(i);
            header.needed = std::max(header.needed, i + 1);
        }
    }
    for (std::size_t column = 0; column < ColumnCount; ++column)
        if (IsRequired(column) && header.position[column] < 0)
            problems.push_back({record.line, "no column " + Quoted(ColumnName(column))});
    return problems.size() == before;
}

std::optional<RosterRow> ReadRow(const CsvRecord& record, const Header& header,
                                 std::vector<LineProblem>& problems) {
    const std::size_t count = record.fields.size();
    const bool extraAreEmpty = std::all_of(
        record.fields.begin() + static_cast<std::ptrdiff_t>(std::min(count, header.width)),
        record.fields.end(), [](const std::string& f) { return f.empty(); });
    if (count < header.needed || !extraAreEmpty) {
        problems.push_back({record.line, std::to_string(count) + " fields where the header has " +
                                             std::to_string(header.width)});
        return std::nullopt;
    }
    for (const std::string& field : record.fields) {
        if (!IsUtf8(field)) {
            problems.push_back(
                {record.line, "text that is not UTF-8 (save the roster as CSV UTF-8)"});
            return std::nullopt;
        }
    }
    const auto field = [&](std::size_t column) {
        const int at = header.position[column];
        return at < 0 ? std::string() : record.fields[static_cast<std::size_t>(at)];
    };
    RosterRow row;
    row.line = record.line;
    row.reference = field(Reference);
    row.password = field(Password);
    row.name = field(Name);
    row.account = field(Account);
    for (std::size_t n = 0; n < LabelColumns.size(); ++n)
        row.percent[n] = field(FirstPercent + n);
    return row;
}

}  // namespace

Roster ReadRoster(std::string_view csvText) {
    CsvTable table = ReadCsv(csvText);
    Roster roster;
    roster.problems = std::move(table.problems);
    if (table.records.empty()) {
        if (roster.problems.empty())
            roster.problems.push_back({1, "no header row: the roster is empty"});
        return roster;
    }
    Header header;
    roster.headerLine = table.records.front().line;
    if (!ReadHeader(table.records.front(), header, roster.ignoredColumns, roster.problems))
        return roster;
    for (std::size_t i = 1; i < table.records.size(); ++i)
        if (std::optional<RosterRow> row = ReadRow(table.records[i], header, roster.problems))
            roster.rows.push_back(std::move(*row));
    if (table.records.size() == 1 && roster.problems.empty())
        roster.problems.push_back({table.records.front().line, "no students below the header"});
    return roster;
}

std::uint64_t SessionDraws::Below(std::uint64_t bound) {
    // Rejecting the top of the range keeps every value equally likely, and the
    // sequence for a seed is the same with any standard library.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    for (;;) {
        const std::uint64_t x = generator_();
        if (x < limit)
            return x % bound;
    }
}

std::string SessionDraws::Percent() {
    const std::uint64_t hundredths = 10 + Below(291);  // 10 .. 300
    std::string text = std::to_string(hundredths / 100) + ".";
    text.push_back(static_cast<char>('0' + hundredths / 10 % 10));
    text.push_back(static_cast<char>('0' + hundredths % 10));
    return text;
}

std::string SessionDraws::Password() {
    std::string password;
    for (int i = 0; i < DrawnPasswordLength; ++i)
        password.push_back(PasswordAlphabet[Below(PasswordAlphabet.size())]);
    return password;
}

namespace {

void CheckTexts(const RosterRow& row, const SessionTexts& texts,
                std::vector<LineProblem>& problems) {
    const std::string stored = CutToSessionText(texts.reference);
    if (stored.empty())
        problems.push_back({row.line, "empty reference"});
    else if (!IsValidSessionReference(stored))
        problems.push_back({row.line, "reference " + Quoted(row.reference) +
                                          " cannot name a file: it holds /, \\, : or a "
                                          "control character"});
    if (HasControlCharacter(texts.password))
        problems.push_back({row.line, "password holds a line break or another control character"});
    if (HasControlCharacter(texts.studentName))
        problems.push_back({row.line, "name holds a line break or another control character"});
    if (!row.account.empty() && !IsLoginName(row.account))
        problems.push_back({row.line, "account " + Quoted(row.account) + " is not a login name"});
    for (std::size_t n = 0; n < LabelColumns.size(); ++n)
        if (!ParseLabelPercent(texts.percent[n]))
            problems.push_back({row.line, std::string(LabelColumns[n]) + " " +
                                              Quoted(row.percent[n]) +
                                              " is not a percentage from 0.1 to 3.0"});
}

// A reference, password or name longer than the record's 32 bytes is stored cut at a
// character: the teacher is told what the student will see (a password only that it
// was cut; the slip shows it).
void NoteCutTexts(int line, SessionTexts& texts, std::vector<LineProblem>& notes) {
    const auto cut = [&](std::string& text, std::string_view what, bool show) {
        std::string stored = CutToSessionText(text);
        if (stored.size() == text.size())
            return;
        // Appended piece by piece: GCC 12 at -O3 takes "literal" + string for an
        // overlapping copy (a false -Wrestrict).
        std::string note = "note: ";
        note.append(what);
        if (show)
            note.append(" ").append(Quoted(text));
        note.append(" is longer than a session holds (32 bytes): ");
        if (show)
            note.append("stored as ").append(Quoted(stored));
        else
            note.append("its first ").append(std::to_string(stored.size())).append(" bytes are stored");
        notes.push_back({line, std::move(note)});
        text = std::move(stored);
    };
    cut(texts.reference, "reference", true);
    cut(texts.password, "password", false);
    cut(texts.studentName, "name", true);
}

}  // namespace

bool IsLoginName(std::string_view name) {
    // The characters POSIX allows in a portable user name, no leading "-", and not all
    // digits, which tools would take for a user number; Samba's machine accounts end
    // in "$".
    if (name.ends_with('$'))
        name.remove_suffix(1);
    const auto portable = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    };
    const bool allDigits =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !name.empty() && name.size() <= MaxLoginNameLength && name.front() != '-' &&
           name != "." && name != ".." && !allDigits &&
           std::all_of(name.begin(), name.end(), portable);
}

RosterPlan PlanSessions(const std::vector<RosterRow>& rows, SessionDraws& draws) {
    RosterPlan plan;
    std::map<std::string, int> firstLineOf;
    for (const RosterRow& row : rows) {
        PlannedSession session{row.line, {}, row.account};
        SessionTexts& texts = session.texts;
        // ReadRoster let through UTF-8 only.
        texts.reference = RecordStringFromUtf8(row.reference).value_or("");
        texts.password = RecordStringFromUtf8(row.password).value_or("");
        texts.studentName = RecordStringFromUtf8(row.name).value_or("");
        for (std::size_t n = 0; n < LabelColumns.size(); ++n) {
            const std::string drawn = draws.Percent();
            texts.percent[n] = row.percent[n].empty() ? drawn : WithDecimalPoint(row.percent[n]);
        }
        const std::string drawnPassword = draws.Password();
        if (texts.password.empty())
            texts.password = drawnPassword;

        const std::size_t before = plan.problems.size();
        CheckTexts(row, texts, plan.problems);
        NoteCutTexts(row.line, texts, plan.notes);
        const std::string stored = texts.reference;
        if (!stored.empty()) {
            const auto [first, isNew] = firstLineOf.emplace(stored, row.line);
            if (!isNew)
                plan.problems.push_back({row.line, "reference " + Quoted(row.reference) +
                                                       " is also on line " +
                                                       std::to_string(first->second)});
        }
        if (plan.problems.size() == before)
            plan.sessions.push_back(std::move(session));
    }
    SortProblems(plan.problems);
    return plan;
}

std::string StoredPercentText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string AnswerKeyHeader() {
    std::vector<std::string> names = {"reference", "name", "password"};
    for (std::string_view label : LabelColumns)
        names.emplace_back(label);
    names.emplace_back("account");
    return CsvLine(names);
}

SheetRows AnswerKeySheet(const std::vector<std::vector<std::string>>& rows) {
    SheetRows sheet;
    std::vector<bool> labelColumn;
    for (const std::vector<std::string>& row : rows) {
        std::vector<SheetCell>& cells = sheet.emplace_back();
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (sheet.size() == 1)
                labelColumn.push_back(std::find(LabelColumns.begin(), LabelColumns.end(),
                                                ColumnNameOf(row[c])) != LabelColumns.end());
            const bool number = sheet.size() > 1 && c < labelColumn.size() && labelColumn[c];
            cells.push_back(number ? NumberCell(row[c]) : TextCell(row[c]));
        }
    }
    return sheet;
}

std::string AnswerKeyLine(const TSessionRecord& record, std::string_view account) {
    std::vector<std::string> fields = {Utf8FromRecordString(record.SessionReference.str()),
                                       Utf8FromRecordString(record.StudentName.str()),
                                       Utf8FromRecordString(record.SessionPassword.str())};
    for (int n = 1; n <= 4; ++n)
        fields.push_back(StoredPercentText(record.LabelPercent[n]));
    fields.emplace_back(account);
    return CsvLine(fields);
}

}  // namespace pelmora
