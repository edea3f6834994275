#include "model/session_edits.h"

namespace pelmora {
namespace {

bool IsMeasurement(int m, int k) {
    return m >= 1 && m <= MaterialCount && k >= 1 && k <= MeasurementCount;
}

}  // namespace

void DeleteStockSolution(TSessionRecord& r, int m) {
    if (!PerModelCompound<Flag>::contains(m))
        return;
    r.CurrentMeasurement[m] = 1;
    r.StockPrepared[m] = 0;
    ClearStockSolution(r, m);
    for (int j = 1; j <= MeasurementCount; ++j) {
        r.SolutionPrepared[m][j] = 0;
        r.SpectrumMeasured[m][j] = 0;
        ClearDilution(r, m, j);
        ResetSavedScan(r, m, j, 1);
    }
}

void DeleteSolution(TSessionRecord& r, int m, int k) {
    if (!IsMeasurement(m, k))
        return;
    r.SolutionPrepared[m][k] = 0;
    r.SpectrumMeasured[m][k] = 0;
    ResetSavedScan(r, m, k, 0);
    if (PerModelCompound<Flag>::contains(m))
        ClearDilution(r, m, k);
    else
        ClearPolymerSolution(r, m, k);
}

void DeleteSpectrum(TSessionRecord& r, int m, int k) {
    if (!IsMeasurement(m, k))
        return;
    r.SpectrumMeasured[m][k] = 0;
    ResetSavedScan(r, m, k, 1);
}

}  // namespace pelmora
