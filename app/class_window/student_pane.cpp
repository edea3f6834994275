/*
 * Shows the work in one session record: a table of the solutions prepared and a plot of one stored
 * spectrum. ShowSession, ShowProblem and ShowNothing each set or drop record_ first, then rebuild
 * the table and the list of spectra from it, which ends in a redraw. spectra_ runs parallel to the
 * entries of the spectrum box, so the box's index finds the material and measurement to draw.
 * DrawChosenSpectrum is the one place that paints; a new choice, a change of mode and a resize of
 * the plot all lead to it.
 */
#include "app/class_window/student_pane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/accessibility.h"
#include "app/local_numbers.h"
#include "model/plot_geometry.h"
#include "model/record_text.h"
#include "model/report_table.h"
#include "screens/f07_measurement.h"
#include "screens/f07_measurement_widgets.h"
#include "screens/spectrum_drawing.h"

namespace pelmora {
namespace {

// The measurement screen's plot size, which the plot takes where the window has room; on
// a small screen it draws smaller, as the measurement screen would at that size.
constexpr int PlotWidth = 615;
constexpr int PlotHeight = 377;
// The plot may take any size from 320 by 180 up to 615 by 377, and it is redrawn at the size it
// gets.
constexpr int SmallestPlotWidth = 320;
constexpr int SmallestPlotHeight = 180;

QString MaterialText(int m) {
    // The copy gives a string that ends in a null character, which translate needs and a string
    // view does not promise.
    const std::string english(MaterialName(m));
    return QCoreApplication::translate(MaterialNameContext, english.c_str());
}

QString SpectrumText(int m, int k) {
    return QString::fromStdString(SpectrumHeading(MaterialText(m).toStdString(), k));
}

QString RecordText(std::string_view bytes) {
    // Text from a record is turned into printable UTF-8 before it reaches a label.
    return QString::fromStdString(PrintableUtf8FromRecordString(bytes));
}

// The report's text of a value, with the decimal separator of the window's language.
QString Shown(const std::string& reportText) {
    return LocalNumber(reportText);
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // The editable flag is left out, while the cell can still be selected and read.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

bool StoredSpectrum(const TSessionRecord& record, int m, int k) {
    return record.SpectrumMeasured[m][k] != 0;
}

bool Prepared(const TSessionRecord& record, int m, int k) {
    // A stored spectrum counts as proof of a solution even when the record's own flag for the
    // solution is not set, so a measured spectrum never lacks its row in the table.
    return record.SolutionPrepared[m][k] != 0 || StoredSpectrum(record, m, k);
}

}  // namespace

// Builds the widgets and connects them, and calls ShowNothing last, because that already fills the
// table and draws into the plot.
StudentPane::StudentPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StudentPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("StudentTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    // The title holds a student's name from the record. As plain text, characters such as angle
    // brackets in it are shown and not read as markup.
    title_->setTextFormat(Qt::PlainText);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("StudentMessage"));
    message_->setTextFormat(Qt::PlainText);
    layout->addWidget(title_);
    layout->addWidget(message_);

    auto* work = new QHBoxLayout();
    preparations_ = new QTableWidget(0, PreparationColumnCount, this);
    preparations_->setObjectName(QStringLiteral("Preparations"));
    preparations_->setAccessibleName(tr("Preparations"));
    QStringList headings;
    // The headings are translated in WorkbookContext, not in this class's own context, so their
    // translations are looked up there.
    for (const char* heading : PreparationHeadings)
        headings << QCoreApplication::translate(WorkbookContext, heading);
    preparations_->setHorizontalHeaderLabels(headings);
    preparations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preparations_->setSelectionBehavior(QAbstractItemView::SelectRows);
    preparations_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the spectrum box, as the tab order below has it, instead of moving from cell
    // to cell.
    preparations_->setTabKeyNavigation(false);
    preparations_->setWordWrap(false);
    preparations_->verticalHeader()->setVisible(false);
    // Each column as wide as its cells and its title, also before any row is there.
    preparations_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    work->addWidget(preparations_, 1);

    auto* spectrumSide = new QVBoxLayout();
    auto* choices = new QHBoxLayout();
    spectrumChoice_ = new QComboBox(this);
    spectrumChoice_->setObjectName(QStringLiteral("SpectrumChoice"));
    modeChoice_ = new QComboBox(this);
    modeChoice_->setObjectName(QStringLiteral("ModeChoice"));
    // A material's name and number, or the mode, always whole.
    spectrumChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box asks for room for 18 characters whatever its entries are, so its width does not jump
    // when another student's spectra are listed.
    spectrumChoice_->setMinimumContentsLength(18);
    modeChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The order of these two entries is relied on elsewhere: index 0 is absorbance and index 1
    // transmittance, both when a saved mode is selected and when the values to draw are picked.
    modeChoice_->addItem(QCoreApplication::translate(WorkbookContext, "Absorbance"));
    modeChoice_->addItem(QCoreApplication::translate(WorkbookContext, "Transmittance"));
    auto* spectrumLabel = new QLabel(tr("S&pectrum:"), this);
    spectrumLabel->setBuddy(spectrumChoice_);
    spectrumChoice_->setAccessibleName(tr("Spectrum"));
    auto* modeLabel = new QLabel(tr("S&how:"), this);
    modeLabel->setBuddy(modeChoice_);
    modeChoice_->setAccessibleName(tr("Show"));
    choices->addWidget(spectrumLabel);
    choices->addWidget(spectrumChoice_, 1);
    choices->addWidget(modeLabel);
    choices->addWidget(modeChoice_);
    spectrumSide->addLayout(choices);
    plot_ = new SpectrumPaintBox(this);
    plot_->setObjectName(QStringLiteral("StudentPlot"));
    plot_->setMinimumSize(SmallestPlotWidth, SmallestPlotHeight);
    plot_->setMaximumSize(PlotWidth, PlotHeight);
    plot_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The picture is painted for one exact size, so the pane watches the plot's resize events to
    // paint it again.
    plot_->installEventFilter(this);
    // The picture takes the focus, so that a screen reader reads what it shows.
    plot_->setFocusPolicy(Qt::TabFocus);
    MakePicture(plot_, tr("Spectrum plot"));
    spectrumSide->addWidget(plot_, 1);
    // Room left over once the plot has its full size stays below it.
    spectrumSide->addStretch(0);
    work->addLayout(spectrumSide, 1);
    layout->addLayout(work, 1);

    setTabOrder(preparations_, spectrumChoice_);
    setTabOrder(spectrumChoice_, modeChoice_);
    setTabOrder(modeChoice_, plot_);

    // Runs when another spectrum is chosen, and FillSpectra also triggers it by hand. With no
    // record or no valid index it leaves the mode alone and only draws, which gives the empty
    // plot.
    connect(spectrumChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (record_ && index >= 0 && index < static_cast<int>(spectra_.size())) {
            const Measured& s = spectra_[static_cast<std::size_t>(index)];
            // As the measurement screen shows a saved spectrum: in the mode it was saved in.
            const QSignalBlocker block(modeChoice_);
            // A saved mode of 2 selects transmittance and any other value absorbance. The blocker
            // above keeps this from drawing once by itself before the draw below.
            modeChoice_->setCurrentIndex(
                record_->MeasurementMode[s.material][s.measurement] == 2 ? 1 : 0);
        }
        DrawChosenSpectrum();
    });
    // A mode picked by the teacher only redraws; the record is not changed, and choosing another
    // spectrum sets the mode from the record again.
    connect(modeChoice_, &QComboBox::currentIndexChanged, this, &StudentPane::DrawChosenSpectrum);
    ShowNothing();
}

// The plot already has its new size when this event arrives, so the drawing can measure it. The
// event is then passed on, so the plot still handles it itself.
bool StudentPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Resize)
        DrawChosenSpectrum();
    return QWidget::eventFilter(watched, event);
}

const QImage& StudentPane::plotImage() const {
    return plot_->Image();
}

// A line under the title only when there is something to say.
void StudentPane::ShowMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    // The labels take no focus: the table, where the Tab key enters the pane, says whose
    // work it holds.
    preparations_->setAccessibleDescription(
        text.isEmpty() ? title_->text() : title_->text() + QStringLiteral(": ") + text);
}

// The record is dropped before the two fill methods run, because they empty the table and the
// spectrum list by finding none.
void StudentPane::ShowNothing() {
    record_.reset();
    title_->setText(tr("No session chosen"));
    ShowMessage(tr("Choose a row of the class to see that student's work."));
    FillPreparations();
    FillSpectra();
}

// Used when there is a session to name but no record to show: the title is the reference alone and
// the old student's work is cleared away.
void StudentPane::ShowProblem(const QString& reference, const QString& words) {
    record_.reset();
    title_->setText(reference);
    ShowMessage(words);
    FillPreparations();
    FillSpectra();
}

// The record must not be null, since its name is read at once. The pane shares ownership, so the
// record stays alive while it is shown.
void StudentPane::ShowSession(std::shared_ptr<const TSessionRecord> record) {
    record_ = std::move(record);
    // Both texts are filled in by a single call. With two calls in a row, a "%2" inside the
    // student's name would be replaced by the reference.
    title_->setText(tr("%1 (%2)").arg(RecordText(record_->StudentName.str()),
                                      RecordText(record_->SessionReference.str())));
    FillPreparations();
    FillSpectra();
    // Comes after FillPreparations because the number of rows decides the message. A stock
    // solution not yet diluted has a row too, so it also counts as prepared work.
    ShowMessage(preparations_->rowCount() == 0 ? tr("No solution prepared yet.") : QString());
}

// Rebuilds the table from the record, one row for each prepared solution, by material and then by
// measurement. Both are numbered from 1. Without a record the table is left empty.
void StudentPane::FillPreparations() {
    preparations_->setRowCount(0);
    if (!record_)
        return;
    const TSessionRecord& record = *record_;
    const auto addRow = [this](const QStringList& cells) {
        const int r = preparations_->rowCount();
        preparations_->insertRow(r);
        for (int c = 0; c < cells.size(); ++c)
            preparations_->setItem(r, c, Cell(cells[c]));
    };
    for (int m = 1; m <= MaterialCount; ++m) {
        // Notes whether this material has any diluted solution, which decides below whether its
        // stock gets a row of its own.
        bool solutions = false;
        for (int k = 1; k <= MeasurementCount; ++k) {
            if (!Prepared(record, m, k))
                continue;
            solutions = true;
            const ReportPreparationTexts texts = PreparationTexts(record, m, k);
            // Six cells for each solution. Two more, the first and last wavelength, are added only
            // when a spectrum is stored; otherwise the row ends here and those columns stay blank.
            QStringList cells = {MaterialText(m),           LocalWhole(k),
                                 Shown(texts.soluteWeight), Shown(texts.firstFlask),
                                 Shown(texts.pipette),      Shown(texts.secondFlask)};
            if (StoredSpectrum(record, m, k)) {
                // The wavelengths are those of the first and last row a report has for this scan,
                // rather than the raw start and end in the record.
                const ReportRowRange rows =
                    ReportRows(record.ScanStart[m][k], record.ScanEnd[m][k]);
                cells << LocalFixed(ReportWavelength(rows.first), 0, WavelengthDecimals)
                      << LocalFixed(ReportWavelength(rows.last), 0, WavelengthDecimals);
            }
            addRow(cells);
        }
        // A stock solution made and not yet diluted: its weight and flask, which every
        // dilution of it will share.
        if (!solutions && PerModelCompound<Flag>::contains(m) && record.StockPrepared[m] != 0) {
            // Measurement 1 stands for all of them here, because only the weight and the first
            // flask are used. The row has four cells, and the pipette and second flask stay blank.
            const ReportPreparationTexts texts = PreparationTexts(record, m, 1);
            addRow(
                {MaterialText(m), tr("stock"), Shown(texts.soluteWeight), Shown(texts.firstFlask)});
        }
    }
}

// Lists the stored spectra again, keeps the current choice if it is still there, and redraws. The
// choice is matched by its text, so it also carries over to another student who has the same
// spectrum.
void StudentPane::FillSpectra() {
    spectra_.clear();
    if (record_)
        for (int m = 1; m <= MaterialCount; ++m)
            for (int k = 1; k <= MeasurementCount; ++k)
                if (StoredSpectrum(*record_, m, k))
                    spectra_.push_back({m, k});
    // Read before the box is cleared, which would lose it.
    const QString chosen = spectrumChoice_->currentText();
    {
        // Clearing and adding change the current index several times. Without the blocker each
        // change would set the mode and draw while the box and spectra_ do not match yet.
        const QSignalBlocker block(spectrumChoice_);
        spectrumChoice_->clear();
        for (const Measured& s : spectra_)
            spectrumChoice_->addItem(SpectrumText(s.material, s.measurement));
    }
    spectrumChoice_->setEnabled(!spectra_.empty());
    modeChoice_->setEnabled(!spectra_.empty());
    // The spectrum the teacher looks at stays chosen when the student saves again.
    const int again = spectrumChoice_->findText(chosen);
    if (again >= 0)
        spectrumChoice_->setCurrentIndex(again);
    else
        spectrumChoice_->setCurrentIndex(spectra_.empty() ? -1 : 0);
    // Adding the first entry to an empty box has already made it current while signals were
    // blocked, so setting index 0 changes nothing and sends no signal. It is sent by hand so that
    // the saved mode is selected for the new spectrum. Its handler also draws, hence the return.
    if (again < 0 && !spectra_.empty()) {
        emit spectrumChoice_->currentIndexChanged(0);
        return;
    }
    DrawChosenSpectrum();
}

void StudentPane::DrawChosenSpectrum() {
    // Tested at every draw, since the plot may have been resized and the buffer is handed to
    // SwapImage each time. A new image starts with undefined pixels, so both paths below paint all
    // of it before it is shown.
    if (plotBuffer_.size() != plot_->size())
        plotBuffer_ = QImage(plot_->size(), QImage::Format_RGB32);
    const int index = spectrumChoice_->currentIndex();
    // Covers a missing record, an empty box and an index outside spectra_. The plot turns white
    // and its description is replaced, so a screen reader does not go on reading out the previous
    // student's spectrum.
    if (!record_ || index < 0 || index >= static_cast<int>(spectra_.size())) {
        plotBuffer_.fill(Qt::white);
        plot_->SwapImage(plotBuffer_);
        plot_->setAccessibleDescription(tr("No spectrum measured yet"));
        return;
    }
    const Measured& s = spectra_[static_cast<std::size_t>(index)];
    const int m = s.material;
    const int k = s.measurement;
    // A damaged range is pulled into the grid, as the measurement screen does.
    const ScanRange range = ClampScanRange(record_->ScanStart[m][k], record_->ScanEnd[m][k]);
    const PlotFrame frame =
        MakePlotFrame(plot_->width(), plot_->height(), range.start, range.end, range.end);
    const bool absorbance = modeChoice_->currentIndex() == 0;
    const Spectrum& shown =
        absorbance ? record_->SavedAbsorbance[m][k] : record_->SavedTransmittance[m][k];
    const std::span<const float> values(shown.begin(), shown.end());
    // The limit passed for the vertical scale belongs to the quantity shown, so absorbance and
    // transmittance each get their own.
    const float ymax = PlotYMax(values, frame, absorbance ? AbsorbanceLimit : TransmittanceLimit);
    PaintSpectrumPlot(plotBuffer_, plot_->font(), frame, values, ymax, std::nullopt);
    plot_->SwapImage(plotBuffer_);

    // What the picture shows, for one who cannot see it: the range and the highest
    // absorbance, which at the spectrometer's limit means the solution is too strong.
    const Spectrum& a = record_->SavedAbsorbance[m][k];
    // Starts from the first value in the range and not from zero, so the result is right even if
    // every value is negative. Both ends of the range count, and values outside it do not.
    float highest = a[frame.i0];
    for (int i = frame.i0; i <= frame.i1; ++i)
        highest = std::max(highest, a[i]);
    // A value exactly at the limit already counts as saturated. The test uses absorbance even
    // while transmittance is shown, so switching the mode does not change the description.
    const QString description = highest >= AbsorbanceLimit
                                    ? tr("%1 from %2 to %3 nm, highest %4, saturated")
                                    : tr("%1 from %2 to %3 nm, highest %4");
    plot_->setAccessibleDescription(description.arg(SpectrumText(m, k), LocalWhole(range.start),
                                                    LocalWhole(range.end),
                                                    AbsorbanceReadOut(highest)));
}

}  // namespace pelmora
