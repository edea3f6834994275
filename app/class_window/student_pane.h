// One student's work beside the class table: the preparations of each solution in the
// words and numbers of the measurement report, and the measured spectra on the
// measurement screen's own plot. It only shows: nothing here changes the session, and the
// label percentages the student is to find are never on it.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "model/session_record.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace pelmora {

class SpectrumPaintBox;

class StudentPane : public QWidget {
    Q_OBJECT

public:
    enum PreparationColumn {
        MaterialColumn,
        MeasurementColumn,
        WeightColumn,
        FirstFlaskColumn,
        PipetteColumn,
        SecondFlaskColumn,
        ScanStartColumn,
        ScanEndColumn,
        PreparationColumnCount
    };

    explicit StudentPane(QWidget* parent = nullptr);

    // No row chosen.
    void ShowNothing();
    // A file that is no one's work to show, with the words its row says of it.
    void ShowProblem(const QString& reference, const QString& words);
    // The session of a file read whole.
    void ShowSession(std::shared_ptr<const TSessionRecord> record);

    // The spectra listed, in the report's order, as (material, measurement).
    struct Measured {
        int material;
        int measurement;
    };
    const std::vector<Measured>& spectra() const { return spectra_; }
    // The plot as last drawn.
    const QImage& plotImage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMessage(const QString& text);
    void FillPreparations();
    void FillSpectra();
    void DrawChosenSpectrum();

    QLabel* title_ = nullptr;
    QLabel* message_ = nullptr;
    QTableWidget* preparations_ = nullptr;
    QComboBox* spectrumChoice_ = nullptr;
    QComboBox* modeChoice_ = nullptr;
    SpectrumPaintBox* plot_ = nullptr;
    QImage plotBuffer_;
    std::shared_ptr<const TSessionRecord> record_;
    std::vector<Measured> spectra_;
};

}  // namespace pelmora
