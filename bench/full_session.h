// The largest session there is for the report benchmarks: all 50 spectra measured over
// 200..800 nm, with random absorbances, and a stock weighed for the preparation lines.
#pragma once

#include <cmath>
#include <memory>
#include <random>

#include "model/session_record.h"

namespace pelmora::bench {

inline std::unique_ptr<TSessionRecord> FullSession() {
    auto record = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*record);
    record->SessionReference.assign("BENCH");
    record->StudentName.assign("Every Spectrum");
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> absorbance(-0.01F, 2.5F);
    for (int m = 1; m <= MaterialCount; ++m) {
        record->StockWeight[m <= 2 ? m : 1] = 10.25F;
        for (int k = 1; k <= MeasurementCount; ++k) {
            record->ScanStart[m][k] = 200;
            record->ScanEnd[m][k] = 800;
            for (int i = 0; i < SpectrumPoints; ++i) {
                const float a = absorbance(generator);
                record->SavedAbsorbance[m][k][i] = a;
                record->SavedTransmittance[m][k][i] = std::pow(10.0F, -a);
            }
        }
    }
    return record;
}

}  // namespace pelmora::bench
