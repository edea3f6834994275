#include <xlsxwriter.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <map>

#include "app/workbook/c_numbers.h"
#include "app/workbook/sheet_workbook.h"

namespace pelmora {
namespace {

// "-2.13" and "7" are; "1e3", "inf", "2,5", "" and "+1" are not: what the sheets'
// numbers are written as, and nothing a workbook would show otherwise.
std::optional<int> DecimalsOf(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = text.find_first_not_of("0123456789", i);
    if (digits == i)
        return std::nullopt;
    if (digits == std::string_view::npos)
        return 0;
    if (text[digits] != '.' || digits + 1 == text.size() ||
        text.find_first_not_of("0123456789", digits + 1) != std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(text.size() - digits - 1);
}

// A text as a cell holds it: control characters, which a workbook's XML cannot carry,
// become blanks, and bytes that are not UTF-8 the replacement character.
QByteArray CellText(const std::string& utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.toUtf8();
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, lxw_worksheet* sheet) : book_(book), sheet_(sheet) {}

    bool Write(const SheetRows& rows) {
        heading_ = workbook_add_format(book_);
        if (heading_ == nullptr)
            return false;
        format_set_bold(heading_);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!WriteCell(static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), rows[r][c],
                               r == 0))
                    return false;
        worksheet_freeze_panes(sheet_, 1, 0);
        for (std::size_t c = 0; c < widths_.size(); ++c)
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 std::clamp(widths_[c] + 2.0, 8.0, 60.0), nullptr);
        return true;
    }

private:
    bool WriteCell(lxw_row_t row, lxw_col_t column, const SheetCell& cell, bool heading) {
        if (cell.text.empty())
            return true;
        const QByteArray text = CellText(cell.text);
        Widen(column, QString::fromUtf8(text).size());
        if (!heading && cell.kind == SheetCell::Kind::Number)
            if (const std::optional<int> decimals = DecimalsOf(cell.text)) {
                double value = 0;
                std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), value);
                lxw_format* format = NumberFormat(*decimals);
                return format != nullptr &&
                       worksheet_write_number(sheet_, row, column, value, format) == LXW_NO_ERROR;
            }
        if (!heading && cell.kind == SheetCell::Kind::DateTime) {
            const QDateTime time =
                QDateTime::fromString(QString::fromUtf8(text), QStringLiteral("yyyy-MM-dd HH:mm"));
            if (time.isValid()) {
                lxw_datetime value{time.date().year(), time.date().month(),  time.date().day(),
                                   time.time().hour(), time.time().minute(), 0.0};
                lxw_format* format = Format("yyyy-mm-dd hh:mm");
                return format != nullptr && worksheet_write_datetime(sheet_, row, column, &value,
                                                                     format) == LXW_NO_ERROR;
            }
        }
        return worksheet_write_string(sheet_, row, column, text.constData(),
                                      heading ? heading_ : nullptr) == LXW_NO_ERROR;
    }

    // "0.00" for two decimals: the number shows as the CSV writes it.
    lxw_format* NumberFormat(int decimals) {
        return Format(decimals == 0 ? std::string("0")
                                    : "0." + std::string(static_cast<std::size_t>(decimals), '0'));
    }

    lxw_format* Format(const std::string& numberFormat) {
        lxw_format*& format = formats_[numberFormat];
        if (format == nullptr && (format = workbook_add_format(book_)) != nullptr)
            format_set_num_format(format, numberFormat.c_str());
        return format;
    }

    void Widen(lxw_col_t column, qsizetype characters) {
        if (widths_.size() <= column)
            widths_.resize(column + 1U, 0.0);
        widths_[column] = std::max(widths_[column], static_cast<double>(characters));
    }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    lxw_format* heading_ = nullptr;
    std::map<std::string, lxw_format*> formats_;
    std::vector<double> widths_;
};

}  // namespace

bool IsWorkbookPath(const QString& path) {
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

std::optional<QByteArray> SheetWorkbook(const std::string& sheetName, const SheetRows& rows) {
    // The library writes to a file: one in a folder of this process's alone, so that no
    // one else reads the marks or passwords on the way.
    const QTemporaryDir folder;
    const CNumbersOnThisThread cNumbers;
    if (!folder.isValid() || !cNumbers.active())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("sheet.xlsx"));
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporaries = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = temporaries.data();
    lxw_workbook* book = workbook_new_opt(name.constData(), &options);
    if (book == nullptr)
        return std::nullopt;
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.c_str());
    if (sheet == nullptr || !SheetWriter(book, sheet).Write(rows)) {
        lxw_workbook_free(book);
        return std::nullopt;
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

}  // namespace pelmora
