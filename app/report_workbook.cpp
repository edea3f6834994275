#include "app/report_workbook.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "app/common.h"
#include "app/workbook/c_numbers.h"
#include "model/report_table.h"

namespace pelmora {
namespace {

constexpr const char* ReportSheetName = QT_TRANSLATE_NOOP("ReportWorkbook", "Report");
constexpr const char* PreparationSheetName = QT_TRANSLATE_NOOP("ReportWorkbook", "Preparation");
constexpr const char* AbsorbanceName = QT_TRANSLATE_NOOP("ReportWorkbook", "Absorbance");
constexpr const char* TransmittanceName = QT_TRANSLATE_NOOP("ReportWorkbook", "Transmittance");
// The same English word as the sheet's name; a translation may want two.
struct TextWithComment {
    const char* source;
    const char* comment;
};
constexpr TextWithComment DateLabel =
    QT_TRANSLATE_NOOP3("ReportWorkbook", "Report", "the label of the date and time");
constexpr const char* SessionLabel = QT_TRANSLATE_NOOP("ReportWorkbook", "Session");
constexpr const char* StudentLabel = QT_TRANSLATE_NOOP("ReportWorkbook", "Student");
constexpr const char* ReportTitle = "Quarv - Software Development Template";

QByteArray Translated(const char* text, const char* disambiguation = nullptr) {
    return QCoreApplication::translate(WorkbookContext, text, disambiguation).toUtf8();
}

// The material's name as the screens show it in the screens' language.
QByteArray MaterialText(int m) {
    const std::string english(MaterialName(m));
    return QCoreApplication::translate(MaterialNameContext, english.c_str()).toUtf8();
}

// A session text as a cell holds it: control characters, which a workbook's XML
// cannot carry as they are, become blanks.
QByteArray CellText(const std::string& recordBytes) {
    QString text = FromRecordString(recordBytes);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.toUtf8();
}

struct Formats {
    lxw_format* heading;
    lxw_format* dateTime;
    lxw_format* whole;
    lxw_format* weight;
    lxw_format* volume;
    lxw_format* wavelength;
    lxw_format* value;
};

lxw_format* NumberFormat(lxw_workbook* book, const char* numberFormat) {
    lxw_format* format = workbook_add_format(book);
    if (format != nullptr)
        format_set_num_format(format, numberFormat);
    return format;
}

// "0.00" for two decimals: the report's numbers show as the report writes them.
std::string DecimalsFormat(int decimals) {
    return "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::optional<Formats> MakeFormats(lxw_workbook* book) {
    Formats f{};
    f.heading = workbook_add_format(book);
    if (f.heading != nullptr)
        format_set_bold(f.heading);
    // ISO order reads the same in every country, unlike a regional short date.
    f.dateTime = NumberFormat(book, "yyyy-mm-dd hh:mm:ss");
    f.whole = NumberFormat(book, "0");
    f.weight = NumberFormat(book, DecimalsFormat(WeightDecimals).c_str());
    f.volume = NumberFormat(book, DecimalsFormat(VolumeDecimals).c_str());
    f.wavelength = NumberFormat(book, DecimalsFormat(WavelengthDecimals).c_str());
    // Absorbance and transmittance as the measurement screen's cursor shows them.
    f.value = NumberFormat(book, "0.0000");
    for (lxw_format* format :
         {f.heading, f.dateTime, f.whole, f.weight, f.volume, f.wavelength, f.value})
        if (format == nullptr)
            return std::nullopt;
    return f;
}

void WriteNumber(lxw_worksheet* sheet, int row, int column, std::optional<double> value,
                 lxw_format* format) {
    if (value && std::isfinite(*value))
        worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               *value, format);
}

bool WriteReportSheet(lxw_workbook* book, const Formats& f, const TSessionRecord& record,
                      const QDateTime& now) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, Translated(ReportSheetName).constData());
    if (sheet == nullptr)
        return false;
    worksheet_set_column(sheet, 0, 0, 12, nullptr);
    worksheet_set_column(sheet, 1, 1, 24, nullptr);
    worksheet_write_string(sheet, 0, 0, ReportTitle, f.heading);
    worksheet_write_string(sheet, 2, 0, Translated(DateLabel.source, DateLabel.comment).constData(),
                           nullptr);
    // The seconds the CSV header shows, without the milliseconds it does not.
    lxw_datetime dateTime{now.date().year(),   now.date().month(),
                          now.date().day(),    now.time().hour(),
                          now.time().minute(), static_cast<double>(now.time().second())};
    worksheet_write_datetime(sheet, 2, 1, &dateTime, f.dateTime);
    worksheet_write_string(sheet, 3, 0, Translated(SessionLabel).constData(), nullptr);
    worksheet_write_string(sheet, 3, 1, CellText(record.SessionReference.str()).constData(),
                           nullptr);
    worksheet_write_string(sheet, 4, 0, Translated(StudentLabel).constData(), nullptr);
    worksheet_write_string(sheet, 4, 1, CellText(record.StudentName.str()).constData(), nullptr);
    return true;
}

bool WritePreparationSheet(lxw_workbook* book, const Formats& f, const TSessionRecord& record,
                           const std::vector<ReportSpectrum>& spectra) {
    lxw_worksheet* sheet =
        workbook_add_worksheet(book, Translated(PreparationSheetName).constData());
    if (sheet == nullptr)
        return false;
    worksheet_set_column(sheet, 0, 0, 14, nullptr);
    worksheet_set_column(sheet, 1, PreparationHeadings.size() - 1, 20, nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
    for (std::size_t c = 0; c < PreparationHeadings.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                               Translated(PreparationHeadings[c]).constData(), f.heading);
    int row = 1;
    for (const ReportSpectrum& s : spectra) {
        const ReportPreparation p = PreparationOf(record, s.material, s.measurement);
        const auto r = static_cast<lxw_row_t>(row);
        worksheet_write_string(sheet, r, 0, MaterialText(s.material).constData(), nullptr);
        WriteNumber(sheet, row, 1, s.measurement, f.whole);
        WriteNumber(sheet, row, 2, ReportFixedNumber(p.soluteWeightMg, WeightDecimals), f.weight);
        WriteNumber(sheet, row, 3, p.firstFlaskMl, f.volume);
        WriteNumber(sheet, row, 4, p.pipetteUl, f.volume);
        WriteNumber(sheet, row, 5, p.secondFlaskMl, f.volume);
        WriteNumber(sheet, row, 6, ReportWavelength(s.rows.first), f.wavelength);
        WriteNumber(sheet, row, 7, ReportWavelength(s.rows.last), f.wavelength);
        ++row;
    }
    return true;
}

// One of the two data sheets, filled row by row as the library's constant-memory mode
// asks: the sheet itself never holds more than its current row.
struct DataSheet {
    QByteArray name;
    lxw_worksheet* sheet = nullptr;
    const Spectrum& (*values)(const TSessionRecord&, int m, int k);
};

lxw_worksheet* AddDataSheet(lxw_workbook* book, const Formats& f, const QByteArray& name,
                            const std::vector<ReportSpectrum>& spectra) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    if (sheet == nullptr)
        return nullptr;
    worksheet_set_column(sheet, 0, 0, 16, nullptr);
    if (!spectra.empty())
        worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(spectra.size()), 14, nullptr);
    worksheet_freeze_panes(sheet, 1, 1);
    worksheet_write_string(sheet, 0, 0, Translated(WavelengthHeading).constData(), f.heading);
    for (std::size_t j = 0; j < spectra.size(); ++j)
        worksheet_write_string(
            sheet, 0, static_cast<lxw_col_t>(j + 1),
            SpectrumHeading(MaterialText(spectra[j].material).toStdString(), spectra[j].measurement)
                .c_str(),
            f.heading);
    return sheet;
}

// An XY chart of every spectrum that has rows, beside the sheet's columns.
bool AddChart(lxw_workbook* book, const DataSheet& data, const std::vector<ReportSpectrum>& spectra,
              ReportRowRange grid) {
    if (grid.last < grid.first)
        return true;  // nothing to draw, and a chart without a series is no chart
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT);
    if (chart == nullptr)
        return false;
    const char* sheet = data.name.constData();
    for (std::size_t j = 0; j < spectra.size(); ++j) {
        if (!spectra[j].hasRows())
            continue;
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (series == nullptr)
            return false;
        const auto first = static_cast<lxw_row_t>(1 + spectra[j].rows.first - grid.first);
        const auto last = static_cast<lxw_row_t>(1 + spectra[j].rows.last - grid.first);
        const auto column = static_cast<lxw_col_t>(j + 1);
        chart_series_set_categories(series, sheet, first, 0, last, 0);
        chart_series_set_values(series, sheet, first, column, last, column);
        chart_series_set_name_range(series, sheet, 0, column);
    }
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis, Translated(WavelengthHeading).constData());
    chart_axis_set_name(chart->y_axis, data.name.constData());
    // The wavelengths stay below the plot when an absorbance dips under zero.
    chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    if (grid.last > grid.first) {
        chart_axis_set_min(chart->x_axis, ReportWavelength(grid.first));
        chart_axis_set_max(chart->x_axis, ReportWavelength(grid.last));
    }
    lxw_chart_options placement{};
    placement.x_scale = 1.5;
    placement.y_scale = 1.5;
    return worksheet_insert_chart_opt(data.sheet, 1, static_cast<lxw_col_t>(spectra.size() + 2),
                                      chart, &placement) == LXW_NO_ERROR;
}

bool WriteDataSheets(lxw_workbook* book, const Formats& f, const TSessionRecord& record,
                     const std::vector<ReportSpectrum>& spectra) {
    DataSheet sheets[] = {
        {Translated(AbsorbanceName), nullptr,
         [](const TSessionRecord& r, int m, int k) -> const Spectrum& {
             return r.SavedAbsorbance[m][k];
         }},
        {Translated(TransmittanceName), nullptr,
         [](const TSessionRecord& r, int m, int k) -> const Spectrum& {
             return r.SavedTransmittance[m][k];
         }},
    };
    for (DataSheet& data : sheets) {
        data.sheet = AddDataSheet(book, f, data.name, spectra);
        if (data.sheet == nullptr)
            return false;
    }
    const ReportRowRange grid = WavelengthGrid(spectra);
    for (int i = grid.first; i <= grid.last; ++i) {
        const int row = 1 + i - grid.first;
        for (const DataSheet& data : sheets) {
            WriteNumber(data.sheet, row, 0, ReportWavelength(i), f.wavelength);
            for (std::size_t j = 0; j < spectra.size(); ++j) {
                const ReportSpectrum& s = spectra[j];
                if (i < s.rows.first || i > s.rows.last)
                    continue;
                const float value = data.values(record, s.material, s.measurement)[i];
                WriteNumber(data.sheet, row, static_cast<int>(j + 1), ReportNumber(value), f.value);
            }
        }
    }
    for (const DataSheet& data : sheets)
        if (!AddChart(book, data, spectra, grid))
            return false;
    return true;
}

bool WriteSheets(lxw_workbook* book, const TSessionRecord& record, const ReportSelection& selection,
                 const QDateTime& now) {
    const std::optional<Formats> formats = MakeFormats(book);
    if (!formats)
        return false;
    const std::vector<ReportSpectrum> spectra = SelectedSpectra(record, selection);
    return WriteReportSheet(book, *formats, record, now) &&
           WritePreparationSheet(book, *formats, record, spectra) &&
           WriteDataSheets(book, *formats, record, spectra);
}

// A new empty file beside `target` that no one else uses, created with the permissions
// a new file of this user gets, which the finished workbook keeps.
std::optional<QString> CreateFileBeside(const QString& target) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = info.dir().filePath(
            QStringLiteral(".%1.%2.part")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        if (!QFileInfo::exists(name))
            return std::nullopt;  // the folder refuses, not a name taken by chance
    }
    return std::nullopt;
}

bool Replace(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).constData()),
                            std::filesystem::path(QFile::encodeName(to).constData()), error);
    return !error;
}

}  // namespace

bool WriteReportWorkbook(const QString& path, const TSessionRecord& record,
                         const ReportSelection& selection, const QDateTime& now) {
    // Saving over a link writes the file it points to, as the CSV report does.
    const QFileInfo chosen(path);
    const QString target = chosen.isSymLink() ? chosen.symLinkTarget() : path;
    const std::optional<QString> part = CreateFileBeside(target);
    if (!part)
        return false;
    const auto discard = [&part] {
        QFile::remove(*part);
        return false;
    };

    const CNumbersOnThisThread cNumbers;
    if (!cNumbers.active())
        return discard();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray partName = QFile::encodeName(*part);
    lxw_workbook* book = workbook_new_opt(partName.constData(), &options);
    if (book == nullptr)
        return discard();
    if (!WriteSheets(book, record, selection, now)) {
        lxw_workbook_free(book);
        return discard();
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        return discard();

    // A file it replaces keeps its permissions, as the CSV report's would.
    if (QFileInfo(target).isFile())
        QFile::setPermissions(*part, QFile::permissions(target));
    if (!Replace(*part, target))
        return discard();
    return true;
}

}  // namespace pelmora
