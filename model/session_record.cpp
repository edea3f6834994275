#include "session_record.h"

namespace pelmora {

void ResetSavedScan(TSessionRecord& record, int m, int k, std::int32_t speedAndMode) {
    record.ScanStart[m][k] = 200;
    record.ScanEnd[m][k] = 800;
    record.ScanSpeed[m][k] = speedAndMode;
    record.MeasurementMode[m][k] = speedAndMode;
    for (float& a : record.SavedAbsorbance[m][k])
        a = 0.0F;
    for (float& t : record.SavedTransmittance[m][k])
        t = 1.0F;
}

void ClearStockSolution(TSessionRecord& r, int m) {
    r.StockWeight[m] = 0.0F;
    r.StockFlask[m] = 0;
    r.StockFill[m] = 0.0F;
    r.StockConcentration[m] = 0.0F;
}

void ClearDilution(TSessionRecord& r, int m, int k) {
    r.DilutionPipette[m][k] = 0;
    r.DilutionFlask[m][k] = 0;
    r.DilutionFill[m][k] = 0.0F;
    r.DilutionFactor[m][k] = 0.0F;
}

void ClearPolymerSolution(TSessionRecord& r, int m, int k) {
    r.PolymerWeight[m][k] = 0.0F;
    r.PolymerFlask[m][k] = 0;
    r.PolymerHalfFill[m][k] = 0.0F;
    r.PolymerWait[m][k] = 0;
    r.PolymerFill[m][k] = 0.0F;
    r.PolymerConcentration[m][k] = 0.0F;
}

void ResetSessionRecord(TSessionRecord& r) {
    r.CurrentMaterial = 1;
    for (auto& k : r.CurrentMeasurement)
        k = 1;
    for (auto& f : r.StockPrepared)
        f = 0;
    for (int m = 1; m <= MaterialCount; ++m) {
        for (int k = 1; k <= MeasurementCount; ++k) {
            r.SolutionPrepared[m][k] = 0;
            r.SpectrumMeasured[m][k] = 0;
        }
    }
    for (int m = 1; m <= 2; ++m) {
        ClearStockSolution(r, m);
        for (int k = 1; k <= MeasurementCount; ++k)
            ClearDilution(r, m, k);
    }
    for (int m = 3; m <= 5; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            ClearPolymerSolution(r, m, k);
    for (int m = 1; m <= MaterialCount; ++m)
        for (int k = 1; k <= MeasurementCount; ++k)
            ResetSavedScan(r, m, k, 1);
}

bool IsPlausibleSessionRecord(const TSessionRecord& record) {
    if (record.CurrentMaterial < 1 || record.CurrentMaterial > MaterialCount)
        return false;
    for (std::int32_t k : record.CurrentMeasurement)
        if (k < 1 || k > MeasurementCount)
            return false;
    return true;
}

}  // namespace pelmora
