#include "model/csv.h"

#include <algorithm>

namespace pelmora {
namespace {

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    CsvTable ReadAll() {
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
        while (pos_ < text_.size() && !stopped_)
            ReadRecord();
        return std::move(table_);
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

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

    void ReadRecord() {
        CsvRecord record{line_, {}};
        bool broken = false;
        for (;;) {
            std::string field;
            if (!AtEnd() && Peek() == '"') {
                if (!ReadQuoted(field, record.line))
                    return;
                // A spreadsheet never writes anything between a closing quote and the
                // next comma; text there means the quotes are not what they seem.
                if (!AtEnd() && Peek() != ',' && Peek() != '\r' && Peek() != '\n') {
                    broken = true;
                    while (!AtEnd() && Peek() != ',' && Peek() != '\r' && Peek() != '\n')
                        ++pos_;
                }
            } else {
                while (!AtEnd() && Peek() != ',' && Peek() != '\r' && Peek() != '\n')
                    field.push_back(text_[pos_++]);
            }
            record.fields.push_back(std::move(field));
            if (!AtEnd() && Peek() == ',') {
                ++pos_;
                continue;
            }
            TakeLineEnd();
            break;
        }
        if (broken)
            table_.problems.push_back({record.line, "text after a closing quote"});
        else if (record.fields.size() > 1 || !record.fields[0].empty())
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

std::string CsvField(std::string_view text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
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
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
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
