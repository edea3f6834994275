#include "screens/f05_export.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "app/accessibility.h"
#include "app/common.h"
#include "app/local_numbers.h"
#include "app/report_workbook.h"

namespace pelmora {
namespace {

constexpr std::array<int, MaterialCount> ColumnLeft = {75, 194, 320, 410, 500};
constexpr int FirstRowTop = 127;
constexpr int RowPitch = 30;

// Made before any catalogue is loaded: translated where they are shown.
constexpr std::array<const char*, MaterialCount> ColumnHeadings = {
    QT_TRANSLATE_NOOP("pelmora::TFRMEX", "AMMP"),
    QT_TRANSLATE_NOOP("pelmora::TFRMEX", "Acenaphthene"),
    QT_TRANSLATE_NOOP("pelmora::TFRMEX", "Copolymer-1"),
    QT_TRANSLATE_NOOP("pelmora::TFRMEX", "Copolymer-2"),
    QT_TRANSLATE_NOOP("pelmora::TFRMEX", "Coolymer-3")};

QString CheckBoxName(int m, int k) {
    return QStringLiteral("CheckBox%1%2")
        .arg(QChar(u'A' + (m - 1)))
        .arg(k, 2, 10, QLatin1Char('0'));
}

// The instruction's two lines were laid out for Tahoma; where a wider face stands in
// for it, the text narrows or shrinks a little rather than being cut off at the edge.
void FitLabelToWidth(QLabel* label, int width) {
    QFont font = label->font();
    for (const int pixels : {font.pixelSize(), font.pixelSize() - 1}) {
        for (const int stretch : {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}) {
            font.setPixelSize(pixels);
            font.setStretch(stretch);
            if (QFontMetrics(font).boundingRect(QRect(), 0, label->text()).width() <= width) {
                label->setFont(font);
                label->adjustSize();
                return;
            }
        }
    }
    label->setFont(font);
    label->adjustSize();
}

}  // namespace

TFRMEX::TFRMEX()
    : ScreenForm(TFRMEX::tr("Quarv - Pelmora - Export"), ScreenStyle{.staysOnTop = true}) {
    // Where the screens write a decimal comma, so does the student's spreadsheet, which
    // takes the CSV report's points for text: the text points to the workbook instead.
    const QString instruction =
        ScreensWriteDecimalComma()
            ? TFRMEX::tr(
                  "The export function allows information about the various measurement "
                  "sections to be output. For a spreadsheet,\n"
                  "choose the Excel workbook (\".xlsx\"): its numbers arrive as numbers. "
                  "Check boxes to select sections - then press <Export>.")
            : TFRMEX::tr(
                  "The export function allows information about the various "
                  "measurement sections to be output. Either \".txt\" or "
                  "\".csv\"\n"
                  "files can be saved. The \".csv\" files can be read by "
                  "spreadsheets. Check boxes to select sections - then "
                  "press <Export>.");
    LabelT1 = MakeTextBlock(this, "LabelT1", instruction, {8, 12});
    LabelT1->setTextFormat(Qt::PlainText);
    FitLabelToWidth(LabelT1, width() - 2 * 8);

    std::array<QLabel**, MaterialCount> headings = {&LabelM1, &LabelM2, &LabelM3, &LabelM4,
                                                    &LabelM5};
    for (int m = 1; m <= MaterialCount; ++m) {
        const std::string name = "LabelM" + std::to_string(m);
        *headings[m - 1] = MakeLabel(this, name.c_str(), TFRMEX::tr(ColumnHeadings[m - 1]),
                                     {ColumnLeft[m - 1], 104});
    }

    MakeCheckBoxes();
    MakeButtons();
    SetTabOrderOfScreen();
    UseHandCursors(false);
    move(300, 121);
    ResetTFRMEX();
}

void TFRMEX::MakeCheckBoxes() {
    for (int m = 1; m <= MaterialCount; ++m) {
        for (int k = 1; k <= MeasurementCount; ++k) {
            auto* box = new QCheckBox(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), this);
            box->setObjectName(CheckBoxName(m, k));
            box->setGeometry(ColumnLeft[m - 1], FirstRowTop + RowPitch * (k - 1), 48, 20);
            // A box of a measurement the session does not have must look unavailable
            // at a glance, and its number still be legible.
            UseReadableDisabledText(box);
            // Its caption is only the number; the column heading says whose it is.
            box->setAccessibleDescription(TFRMEX::tr(ColumnHeadings[m - 1]));
            CheckBoxes[m][k] = box;
        }
    }
}

void TFRMEX::MakeButtons() {
    ButtonS1 = MakeButton(this, "ButtonS1", TFRMEX::tr("Select all"), QRect(75, 58, 90, 27));
    ButtonS2 = MakeButton(this, "ButtonS2", TFRMEX::tr("Clear all"), QRect(194, 58, 90, 27));
    ButtonM1 = MakeButton(this, "ButtonM1", TFRMEX::tr("Export"), QRect(16, 436, 100, 30));
    ButtonM2 = MakeButton(this, "ButtonM2", TFRMEX::tr("Return"), QRect(504, 436, 100, 30));
    connect(ButtonS1, &QPushButton::clicked, this, [this] { ButtonS1Click(); });
    connect(ButtonS2, &QPushButton::clicked, this, [this] { ButtonS2Click(); });
    connect(ButtonM1, &QPushButton::clicked, this, [this] { ButtonM1Click(); });
    connect(ButtonM2, &QPushButton::clicked, this, [this] { ButtonM2Click(); });
}

void TFRMEX::SetTabOrderOfScreen() {
    QWidget* previous = ButtonS2;
    QWidget::setTabOrder(ButtonS1, ButtonS2);
    for (int m = 1; m <= MaterialCount; ++m) {
        for (int k = 1; k <= MeasurementCount; ++k) {
            QWidget::setTabOrder(previous, CheckBoxes[m][k]);
            previous = CheckBoxes[m][k];
        }
    }
    QWidget::setTabOrder(previous, ButtonM1);
    QWidget::setTabOrder(ButtonM1, ButtonM2);
}

void TFRMEX::ResetTFRMEX() {
    for (auto& material : CheckBoxes)
        for (QCheckBox* box : material)
            box->setEnabled(false);
}

void TFRMEX::EnterScreen() {
    ResetTFRMEX();
    // A box whose measurement is not in this session is also unchecked, so a report
    // never carries a section for a spectrum the session does not have (a tick left
    // from another student's session, say).
    for (int m = 1; m <= MaterialCount; ++m) {
        for (int k = 1; k <= MeasurementCount; ++k) {
            if (SessionRecord.SpectrumMeasured[m][k] != 0)
                CheckBoxes[m][k]->setEnabled(true);
            else
                CheckBoxes[m][k]->setChecked(false);
        }
    }
    FocusFirstSpectrum();
}

// The screen opens on the first spectrum to choose, or on Return when the session has
// none, never with nothing focused.
void TFRMEX::FocusFirstSpectrum() {
    for (int m = 1; m <= MaterialCount; ++m) {
        for (int k = 1; k <= MeasurementCount; ++k) {
            if (CheckBoxes[m][k]->isEnabled()) {
                CheckBoxes[m][k]->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    ButtonM2->setFocus(Qt::OtherFocusReason);
}

void TFRMEX::ButtonS1Click() {
    for (auto& material : CheckBoxes)
        for (QCheckBox* box : material)
            if (box->isEnabled())
                box->setChecked(true);
}

void TFRMEX::ButtonS2Click() {
    for (auto& material : CheckBoxes)
        for (QCheckBox* box : material)
            if (box->isEnabled())
                box->setChecked(false);
}

ReportSelection TFRMEX::CheckedSelection() const {
    ReportSelection selection{};
    for (int m = 1; m <= MaterialCount; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            selection[m][k] = CheckBoxes[m][k]->isChecked();
    return selection;
}

void TFRMEX::ButtonM1Click() {
    const bool workbookFirst = ScreensWriteDecimalComma();
    const QString workbook = tr("Excel workbook (*.xlsx)");
    QStringList filters = {tr("Spreadsheet / CSV file (*.csv)"), tr("Text file (*.txt)")};
    if (workbookFirst)
        filters.prepend(workbook);
    else
        filters.append(workbook);
    const std::optional<QString> path = RunSaveDialog(SaveDialogRequest{
        .parent = this,
        .defaultSuffix = workbookFirst ? QStringLiteral("xlsx") : QStringLiteral("csv"),
        .fileName = SaveDialogFileName.isEmpty() ? ProposedName() : SaveDialogFileName,
        .nameFilters = filters,
        .caption = {},  // the platform's own title
    });
    if (!path)
        return;
    SaveDialogFileName = *path;

    const QDateTime now = QDateTime::currentDateTime();
    const ReportSelection selection = CheckedSelection();
    bool written = false;
    if (IsWorkbookPath(*path)) {
        written = WriteReportWorkbook(*path, SessionRecord, selection, now);
    } else {
        const std::string report =
            MeasurementReport(SessionRecord, selection, ReportDateTimeText(now));
        written = WriteFileAtomically(
            *path, QByteArray::fromRawData(report.data(), static_cast<qsizetype>(report.size())));
    }
    // A report that silently fails to appear would send the student away believing
    // the data are saved; say so instead.
    if (!written)
        InfoBox(TFRMEX::tr("Report creation failed."));
}

QString TFRMEX::ProposedName() {
    return ScreensWriteDecimalComma() ? QStringLiteral("export.xlsx")
                                      : QStringLiteral("export.csv");
}

void TFRMEX::ButtonM2Click() {
    ShowScreen(ScreenSessionControl);
}

std::string ReportDateTimeText(const QDateTime& now) {
    const QLocale locale = QLocale::system();
    QString text = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   locale.toString(now.time(), QLocale::LongFormat);
    // Some regions separate the time from "AM"/"PM" with a narrow no-break space,
    // which the report's single-byte text cannot hold; a plain blank reads the same.
    for (QChar& c : text)
        if (c.isSpace())
            c = QLatin1Char(' ');
    // Regions that write the time in characters beyond the single-byte range would
    // leave a row of "?"; the international form stays readable.
    const bool singleByte =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!singleByte)
        text =
            now.date().toString(Qt::ISODate) + QLatin1Char(' ') + now.time().toString(Qt::ISODate);
    return ToRecordString(text);
}

}  // namespace pelmora
