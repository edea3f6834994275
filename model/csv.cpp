#include "model/csv.h"

#include <algorithm>

#include "model/record_text.h"

namespace pelmora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The header row's separator: a semicolon when it holds more of them than commas, as
// spreadsheets in regions with a decimal comma write; otherwise a comma.
char DetectSeparator(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    bool started = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\r' || c == '\n') && started)
            break;
        commas += !quoted && c == ',' ? 1 : 0;
        semicolons += !quoted && c == ';' ? 1 : 0;
        started = started || (c != '\r' && c != '\n');
    }
    return semicolons > commas ? ';' : ',';
}

bool StartsAFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number a spreadsheet reads as one: a sign, digits with at most one point,
// and an exponent ("-1.25", "+2.00", "1e-3").
bool IsPlainNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&text, &at] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t count = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        count += digits();
    }
    if (count == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    CsvTable ReadAll() {
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
        separator_ = DetectSeparator(text_.substr(pos_));
        table_.separator = separator_;
        while (pos_ < text_.size() && !stopped_)
            ReadRecord();
        return std::move(table_);
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    bool AtFieldEnd() const {
        return AtEnd() || Peek() == separator_ || Peek() == '\r' || Peek() == '\n';
    }

    // CR LF, LF or a lone CR; true when one was taken.
    bool TakeLineEnd() {
        if (AtEnd())
            return false;
        if (Peek() == '\r') {
            ++pos_;
            if (!AtEnd() && Peek() == '\n')
                ++pos_;
        } else if (Peek() == '\n') {
            ++pos_;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Peek()))
            ++pos_;
    }

    void ReadRecord() {
        CsvRecord record{line_, {}};
        bool broken = false;
        for (;;) {
            std::string field;
            // Blanks around a value are how people line up columns, never part of it;
            // quotes keep them.
            SkipBlanks();
            if (!AtEnd() && Peek() == '"') {
                if (!ReadQuoted(field, record.line))
                    return;
                SkipBlanks();
                // A spreadsheet never writes anything between a closing quote and the
                // next separator; text there means the quotes are not what they seem.
                if (!AtFieldEnd()) {
                    broken = true;
                    while (!AtFieldEnd())
                        ++pos_;
                }
            } else {
                while (!AtFieldEnd())
                    field.push_back(text_[pos_++]);
                field = std::string(TrimBlanks(field));
            }
            if (const std::string_view kept = UnguardedCell(field); kept.size() != field.size())
                field = std::string(kept);
            record.fields.push_back(std::move(field));
            if (!AtEnd() && Peek() == separator_) {
                ++pos_;
                continue;
            }
            TakeLineEnd();
            break;
        }
        // Spreadsheets write rows of bare separators below cells that were only formatted.
        const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                       [](const std::string& f) { return f.empty(); });
        if (broken)
            table_.problems.push_back({record.line, "text after a closing quote"});
        else if (!blank)
            table_.records.push_back(std::move(record));
    }

    bool ReadQuoted(std::string& field, int startLine) {
        ++pos_;
        for (;;) {
            if (AtEnd()) {
                table_.problems.push_back({startLine, "a quoted field is never closed"});
                stopped_ = true;
                return false;
            }
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field.push_back('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return true;
            }
            if (c == '\r' || c == '\n') {
                const std::size_t before = pos_;
                TakeLineEnd();
                field.append(text_.substr(before, pos_ - before));
                continue;
            }
            field.push_back(c);
            ++pos_;
        }
    }

    std::string_view text_;
    char separator_ = ',';
    std::size_t pos_ = 0;
    int line_ = 1;
    bool stopped_ = false;
    CsvTable table_;
};

}  // namespace

void SortProblems(std::vector<LineProblem>& problems) {
    std::stable_sort(problems.begin(), problems.end(),
                     [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
}

CsvTable ReadCsv(std::string_view text) {
    return CsvReader(text).ReadAll();
}

bool NeedsFormulaGuard(std::string_view text) {
    return !text.empty() && StartsAFormula(text.front()) && !IsPlainNumber(text);
}

std::string GuardedCell(std::string_view text) {
    const bool readAsGuarded =
        text.size() > 1 && text.front() == '\'' && (StartsAFormula(text[1]) || text[1] == '\'');
    if (!NeedsFormulaGuard(text) && !readAsGuarded)
        return std::string(text);
    std::string cell(1, '\'');
    cell += text;
    return cell;
}

std::string_view UnguardedCell(std::string_view field) {
    if (field.size() > 1 && field.front() == '\'' && (StartsAFormula(field[1]) || field[1] == '\''))
        field.remove_prefix(1);
    return field;
}

std::string CsvField(std::string_view original) {
    const std::string guarded = GuardedCell(original);
    const std::string_view text = guarded;
    // A reader drops blanks and tabs around a field that is not quoted.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back())));
    if (!quote)
        return guarded;
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field.push_back('"');
        field.push_back(c);
    }
    field.push_back('"');
    return field;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.push_back(',');
        line.append(CsvField(fields[i]));
    }
    return line;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ColumnNameOf(std::string_view field) {
    std::string name(TrimBlanks(field));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace pelmora

namespace pelmora {

std::string SpreadsheetCsv(const std::vector<std::vector<std::string>>& rows) {
    std::string text(Utf8ByteOrderMark);
    for (const std::vector<std::string>& row : rows)
        text.append(CsvLine(row)).append(SpreadsheetLineEnd);
    return text;
}

std::string WithDecimalPoint(std::string_view number) {
    std::string text(number);
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos && text.find_first_of(",.", comma + 1) == std::string::npos &&
        text.find('.') == std::string::npos)
        text[comma] = '.';
    return text;
}

std::string IgnoredColumnsNote(const std::vector<std::string>& columns) {
    std::string note = columns.size() == 1 ? "note: ignored column " : "note: ignored columns ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        note += (i > 0 ? ", \"" : "\"") + EscapedForTerminal(columns[i]) + "\"";
    return note;
}

}  // namespace pelmora
