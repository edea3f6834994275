// The class window's view of one student: the preparations in the measurement report's
// very words and numbers, the measured spectra on the measurement screen's plot, the
// files that are no one's work in the words of their rows, the pane following the file
// as the seat saves, and never the label percentages the student is to find.
#include "app/class_window/student_pane.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <limits>
#include <map>

#include "app/class_window/class_table_model.h"
#include "app/class_window/class_window.h"
#include "app/sessions_folder/folder_files.h"
#include "model/plot_geometry.h"
#include "model/report.h"
#include "model/report_table.h"
#include "model/session_creation.h"
#include "support/scripted.h"
#include "tests/screens/session_screens_helpers.h"

namespace pelmora {
namespace {

using namespace pelmora::testing;

// Label percentages whose figures no weight, volume or wavelength below shares.
constexpr std::array<float, 4> HiddenPercents = {2.71F, 1.93F, 0.47F, 2.58F};

// A's work: the AMMP stock and its second dilution measured, the acenaphthene stock
// only, and a copolymer solution whose spectrum saturates the detector.
std::unique_ptr<TSessionRecord> WorkOfA() {
    auto a = NewSession("A", "pa", "Ann");
    for (int n = 1; n <= 4; ++n)
        a->LabelPercent[n] = HiddenPercents[static_cast<std::size_t>(n - 1)];
    a->StockPrepared[1] = 1;
    a->StockWeight[1] = 25.3F;
    a->StockFlask[1] = 3;
    a->DilutionPipette[1][2] = 6;
    a->DilutionFlask[1][2] = 4;
    a->SolutionPrepared[1][2] = a->SpectrumMeasured[1][2] = 1;
    a->ScanStart[1][2] = 250;
    a->ScanEnd[1][2] = 400;
    for (int i = GridIndexOf(250); i <= GridIndexOf(400); ++i)
        a->SavedAbsorbance[1][2][i] = 0.2F + 0.001F * static_cast<float>(i % 300);
    a->StockPrepared[2] = 1;
    a->StockWeight[2] = 8.06F;
    a->StockFlask[2] = 2;
    a->PolymerWeight[4][3] = 12.3F;
    a->PolymerFlask[4][3] = 3;
    a->SolutionPrepared[4][3] = a->SpectrumMeasured[4][3] = 1;
    a->ScanStart[4][3] = 280;
    a->ScanEnd[4][3] = 420;
    for (int i = GridIndexOf(280); i <= GridIndexOf(420); ++i)
        a->SavedAbsorbance[4][3][i] = i >= GridIndexOf(300) && i <= GridIndexOf(350) ? 2.0F : 1.2F;
    return a;
}

void Save(const QString& reference, const TSessionRecord& record) {
    // As a seat saves: the new file replaces the old one in one step.
    ASSERT_TRUE(ReplaceFolderFile(
        SessionPath(reference),
        QByteArray(reinterpret_cast<const char*>(&record), sizeof(TSessionRecord)),
        FileSharing::Group));
}

bool WaitFor(QObject* sender, const char* signal, const std::function<bool()>& done) {
    QSignalSpy spy(sender, signal);
    for (int waited = 0; waited < 100 && !done(); ++waited)
        spy.wait(200);
    return done();
}

class StudentPaneTest : public ::testing::Test {
protected:
    void Open(int rows) {
        window = std::make_unique<ClassWindow>();
        ASSERT_TRUE(WaitFor(window.get(), SIGNAL(Scanned()),
                            [&] { return window->table()->rowCount() == rows; }));
        pane = window->studentPane();
    }
    // Makes the row of `reference` the current one and waits until the pane shows
    // what `done` expects.
    bool Choose(const QString& reference, const std::function<bool()>& done) {
        const QAbstractItemModel* shown = window->sortedTable();
        for (int r = 0; r < shown->rowCount(); ++r)
            if (shown->index(r, ClassTableModel::ReferenceColumn).data().toString() == reference)
                window->classTable()->setCurrentIndex(shown->index(r, 0));
        return WaitFor(window.get(), SIGNAL(StudentShown()), done);
    }
    QString Cell(int row, int column) const {
        const auto* table = pane->findChild<QTableWidget*>(QStringLiteral("Preparations"));
        const QTableWidgetItem* item = table->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    int PreparationRows() const {
        return pane->findChild<QTableWidget*>(QStringLiteral("Preparations"))->rowCount();
    }
    QString Message() const {
        return pane->findChild<QLabel*>(QStringLiteral("StudentMessage"))->text();
    }
    void ShowSpectrum(int index) {
        pane->findChild<QComboBox*>(QStringLiteral("SpectrumChoice"))->setCurrentIndex(index);
    }

    TemporaryWorkingDirectory cwd;
    std::unique_ptr<ClassWindow> window;
    StudentPane* pane = nullptr;
};

// The value after "label," in the report's text.
std::string ReportField(const std::string& report, std::string_view label) {
    const std::size_t at = report.find(std::string(label) + ",");
    if (at == std::string::npos)
        return "<missing>";
    const std::size_t start = at + label.size() + 1;
    return report.substr(start, report.find("\r\n", start) - start);
}

TEST_F(StudentPaneTest, PreparationsAreWhatTheReportWritesOfThem) {
    const auto a = WorkOfA();
    Save("A", *a);
    Open(1);
    ASSERT_TRUE(Choose("A", [&] { return PreparationRows() == 3; }));
    // One row per solution, in the report's order; the stock without a dilution alone.
    struct Expected {
        int m;
        int k;
        QString measurement;
    };
    const Expected rows[] = {{1, 2, "2"}, {2, 1, "stock"}, {4, 3, "3"}};
    for (int r = 0; r < 3; ++r) {
        const Expected& e = rows[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(r, StudentPane::MaterialColumn).toStdString(), MaterialName(e.m));
        EXPECT_EQ(Cell(r, StudentPane::MeasurementColumn), e.measurement);
        ReportSelection selection{};
        selection[e.m][e.k] = true;
        const std::string report = MeasurementReport(*a, selection, "now");
        EXPECT_EQ(Cell(r, StudentPane::WeightColumn).toStdString(),
                  ReportField(report, SoluteWeightLabel));
        EXPECT_EQ(Cell(r, StudentPane::FirstFlaskColumn).toStdString(),
                  ReportField(report, FirstFlaskLabel));
        if (e.measurement == QLatin1String("stock"))
            continue;  // no dilution yet: the report has no section for it
        EXPECT_EQ(Cell(r, StudentPane::PipetteColumn).toStdString(),
                  ReportField(report, PipetteLabel));
        EXPECT_EQ(Cell(r, StudentPane::SecondFlaskColumn).toStdString(),
                  ReportField(report, SecondFlaskLabel));
        // The scan's ends are the report's first and last rows.
        const std::size_t rowsAt = report.find("Wavelength,Absorbance,Transmittance\r\n") + 37;
        EXPECT_EQ(Cell(r, StudentPane::ScanStartColumn).toStdString(),
                  report.substr(rowsAt, report.find(',', rowsAt) - rowsAt));
        const std::size_t lastAt = report.rfind("\r\n", report.size() - 5) + 2;
        EXPECT_EQ(Cell(r, StudentPane::ScanEndColumn).toStdString(),
                  report.substr(lastAt, report.find(',', lastAt) - lastAt));
    }
    // Worked out by hand, so that the report and the pane cannot agree on a wrong figure.
    EXPECT_EQ(Cell(0, StudentPane::WeightColumn), QStringLiteral("25.30"));
    EXPECT_EQ(Cell(0, StudentPane::FirstFlaskColumn), QStringLiteral("25.0"));
    EXPECT_EQ(Cell(0, StudentPane::PipetteColumn), QStringLiteral("150.0"));
    EXPECT_EQ(Cell(0, StudentPane::SecondFlaskColumn), QStringLiteral("50.0"));
    EXPECT_EQ(Cell(1, StudentPane::WeightColumn), QStringLiteral("8.06"));
    EXPECT_EQ(Cell(0, StudentPane::ScanStartColumn), QStringLiteral("250.0"));
    EXPECT_EQ(Cell(2, StudentPane::ScanEndColumn), QStringLiteral("420.0"));
    EXPECT_EQ(Cell(2, StudentPane::PipetteColumn), QString());
}

TEST_F(StudentPaneTest, SaturatedSpectrumRunsFlatAlongTheTopAsTheMeasurementScreenDrawsIt) {
    Save("A", *WorkOfA());
    Open(1);
    ASSERT_TRUE(Choose("A", [&] { return pane->spectra().size() == 2; }));
    const auto* plot = pane->findChild<QWidget*>(QStringLiteral("StudentPlot"));
    const auto greenOnTopRow = [&](float ymax) {
        const QImage& image = pane->plotImage();
        const int y = PlotY(2.0F, ymax, image.height() - 2);
        int green = 0;
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor(0, 255, 0) ? 1 : 0;
        return green;
    };
    // The copolymer's spectrum: 50 nm at the detector's limit, on the row of 2.0 under
    // an axis that ends at 2.0 x 1.05.
    ShowSpectrum(1);
    const int saturated = greenOnTopRow(2.0F * 1.05F);
    EXPECT_GT(saturated, (pane->plotImage().width() - 2) * 50 / 140 - 5);
    EXPECT_TRUE(plot->accessibleDescription().contains(QLatin1String("saturated")))
        << plot->accessibleDescription().toStdString();
    // The AMMP spectrum stays below the limit.
    ShowSpectrum(0);
    EXPECT_LT(greenOnTopRow(2.0F * 1.05F), 5);
    EXPECT_FALSE(plot->accessibleDescription().contains(QLatin1String("saturated")));
    EXPECT_TRUE(
        plot->accessibleDescription().startsWith(QLatin1String("AMMP 2 from 250 to 400 nm")))
        << plot->accessibleDescription().toStdString();
}

// Every text of a widget a user or a screen reader can meet.
QStringList TextsOf(const QWidget* w) {
    QStringList texts = {w->toolTip(),   w->accessibleName(), w->accessibleDescription(),
                         w->whatsThis(), w->windowTitle(),    w->statusTip()};
    if (const auto* label = qobject_cast<const QLabel*>(w))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        texts << button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    if (const auto* table = qobject_cast<const QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                 Qt::AccessibleDescriptionRole})
                    texts << table->model()->index(r, c).data(role).toString();
    return texts;
}

TEST_F(StudentPaneTest, LabelPercentagesAreNowhereOnThePane) {
    Save("A", *WorkOfA());
    Open(1);
    ASSERT_TRUE(Choose("A", [&] { return pane->spectra().size() == 2; }));
    QStringList hidden;
    for (float percent : HiddenPercents) {
        const QString point = QString::fromStdString(FormatLabelPercent(percent)).trimmed();
        hidden << point << QString(point).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    ASSERT_EQ(hidden[0], QStringLiteral("2.71"));
    auto* mode = pane->findChild<QComboBox*>(QStringLiteral("ModeChoice"));
    for (int spectrum = 0; spectrum < 2; ++spectrum)
        for (int shown = 0; shown < 2; ++shown) {
            ShowSpectrum(spectrum);
            mode->setCurrentIndex(shown);
            QList<const QWidget*> widgets = {pane};
            for (const QWidget* child : pane->findChildren<QWidget*>())
                widgets << child;
            for (const QWidget* w : widgets)
                for (const QString& text : TextsOf(w))
                    for (const QString& percent : hidden)
                        EXPECT_FALSE(text.contains(percent))
                            << w->objectName().toStdString() << ": " << text.toStdString();
        }
}

TEST_F(StudentPaneTest, FileThatIsNoOnesWorkShowsTheWordsOfItsRow) {
    auto damaged = NewSession("B", "pb", "Bo");
    damaged->StudentName.length = 200;
    WriteRecordFile(SessionPath("B"), *damaged);
    WriteFile(SessionPath("C"), "not a session\n");
    Save("D", *NewSession("E", "pe", "Eve"));  // another session under D's name
    Open(3);
    for (const char* reference : {"B", "C", "D"}) {
        SCOPED_TRACE(reference);
        const QAbstractItemModel* shown = window->sortedTable();
        QString flags;
        for (int r = 0; r < shown->rowCount(); ++r)
            if (shown->index(r, 0).data().toString() == QLatin1String(reference))
                flags = shown->index(r, ClassTableModel::FlagsColumn).data().toString();
        ASSERT_FALSE(flags.isEmpty());
        ASSERT_TRUE(Choose(reference, [&] { return Message() == flags; }))
            << Message().toStdString();
        EXPECT_EQ(PreparationRows(), 0);
        EXPECT_TRUE(pane->spectra().empty());
    }
}

// A session any screen would open, with numbers no screen writes: the pane shows what
// the report would write of them and draws what the measurement screen would draw.
TEST_F(StudentPaneTest, NumbersNoScreenWritesAreShownWithoutFault) {
    auto odd = NewSession("Z", "pz", "Zed");
    const float infinity = std::numeric_limits<float>::infinity();
    odd->StockPrepared[1] = odd->SolutionPrepared[1][1] = odd->SpectrumMeasured[1][1] = 1;
    odd->StockWeight[1] = std::numeric_limits<float>::quiet_NaN();
    odd->StockFlask[1] = 99;
    odd->DilutionPipette[1][1] = -3;
    odd->ScanStart[1][1] = -5000;
    odd->ScanEnd[1][1] = 1000000000;
    odd->MeasurementMode[1][1] = 77;
    odd->SpectrumMeasured[5][10] = 1;
    odd->ScanStart[5][10] = 700;
    odd->ScanEnd[5][10] = 300;
    for (int i = 0; i < SpectrumPoints; ++i) {
        odd->SavedAbsorbance[1][1][i] = i % 3 == 0 ? infinity : -infinity;
        odd->SavedAbsorbance[5][10][i] = std::numeric_limits<float>::quiet_NaN();
    }
    Save("Z", *odd);
    Open(1);
    ASSERT_TRUE(Choose("Z", [&] { return PreparationRows() == 2; }));
    ReportSelection selection{};
    selection[1][1] = true;
    const std::string report = MeasurementReport(*odd, selection, "now");
    EXPECT_EQ(Cell(0, StudentPane::WeightColumn).toStdString(),
              ReportField(report, SoluteWeightLabel));
    EXPECT_EQ(Cell(0, StudentPane::FirstFlaskColumn), QString());
    EXPECT_EQ(Cell(0, StudentPane::PipetteColumn), QString());
    EXPECT_EQ(Cell(0, StudentPane::ScanStartColumn), QStringLiteral("200.0"));
    EXPECT_EQ(Cell(0, StudentPane::ScanEndColumn), QStringLiteral("800.0"));
    for (int spectrum = 0; spectrum < 2; ++spectrum) {
        ShowSpectrum(spectrum);
        EXPECT_FALSE(pane->plotImage().isNull());
    }
}

TEST_F(StudentPaneTest, FollowsTheFileAsTheSeatSaves) {
    auto a = NewSession("A", "pa", "Ann");
    Save("A", *a);
    Open(1);
    ASSERT_TRUE(
        Choose("A", [&] { return Message() == QLatin1String("No solution prepared yet."); }));
    // A save caught half-way (a share that shows a file as it is written) shows as its
    // row does, and the whole file, once there, as the student's work.
    const QByteArray whole(reinterpret_cast<const char*>(a.get()), sizeof(TSessionRecord));
    WriteFile(SessionPath("A"), whole.left(1000));
    ASSERT_TRUE(WaitFor(window.get(), SIGNAL(StudentShown()), [&] {
        return Message().contains(QLatin1String("1000 bytes"));
    })) << Message().toStdString();
    a = WorkOfA();
    Save("A", *a);
    ASSERT_TRUE(
        WaitFor(window.get(), SIGNAL(StudentShown()), [&] { return PreparationRows() == 3; }));
    a->StockWeight[1] = 31.4F;
    Save("A", *a);
    ASSERT_TRUE(WaitFor(window.get(), SIGNAL(StudentShown()), [&] {
        return Cell(0, StudentPane::WeightColumn) == QLatin1String("31.40");
    }));
    EXPECT_EQ(pane->spectra().size(), 2U);
}

// On a share whose times are whole seconds (SSH), a save later in the same second keeps
// the file's numbers: the pane follows what the table's re-read finds, as the table does.
TEST_F(StudentPaneTest, FollowsASaveThatKeepsTheFilesNumbers) {
    auto a = WorkOfA();
    Save("A", *a);
    MakeOld(SessionPath("A"), 1);
    const FileIdentity numbers = LookAt(SessionPath("A")).identity;
    Open(1);
    ASSERT_TRUE(Choose("A", [&] { return Cell(0, StudentPane::WeightColumn) == "25.30"; }));
    a->StockWeight[1] = 31.4F;
    a->SolutionPrepared[1][1] = 1;
    WriteRecordFile(SessionPath("A"), *a);
    const struct timespec times[2] = {{numbers.modifiedSeconds, 0}, {numbers.modifiedSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(SessionPath("A")).constData(), times, 0), 0);
    ASSERT_EQ(LookAt(SessionPath("A")).identity, numbers);
    window->RequestScan();
    EXPECT_TRUE(WaitFor(window.get(), SIGNAL(StudentShown()), [&] {
        return Cell(0, StudentPane::WeightColumn) == "31.40";
    })) << Cell(0, StudentPane::WeightColumn).toStdString();
}

// Each column of the preparations is as wide as its title, before any row is there
// (a long German title is not cut to its middle) and once the rows are.
TEST_F(StudentPaneTest, PreparationTitlesAreWhole) {
    Save("A", *WorkOfA());
    Open(1);
    window->show();
    const auto* header =
        pane->findChild<QTableWidget*>(QStringLiteral("Preparations"))->horizontalHeader();
    const auto titlesFit = [&](const char* when) {
        for (int c = 0; c < header->count(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << when << ", column " << c;
    };
    QApplication::processEvents();
    titlesFit("no row chosen");
    ASSERT_TRUE(Choose("A", [&] { return PreparationRows() == 3; }));
    titlesFit("with rows");
}

TEST_F(StudentPaneTest, EveryControlIsNamedAndReachedByTab) {
    Save("A", *WorkOfA());
    Open(1);
    ASSERT_TRUE(Choose("A", [&] { return pane->spectra().size() == 2; }));
    const QStringList controls = {QStringLiteral("Preparations"), QStringLiteral("SpectrumChoice"),
                                  QStringLiteral("ModeChoice"), QStringLiteral("StudentPlot")};
    EXPECT_EQ(TabOrderFrom(window->classTable(), controls), controls);
    for (const QString& name : controls) {
        const auto* w = pane->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name.toStdString();
        if (name == QLatin1String("Preparations")) {
            EXPECT_EQ(w->accessibleDescription(), QStringLiteral("Ann (A)"));
        }
        EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << name.toStdString();
    }
}

}  // namespace
}  // namespace pelmora
