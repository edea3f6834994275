// A session file edited by hand or damaged on disk: every field that selects, counts
// or indexes something, set to values no screen would write, must leave every view,
// drawing and the export without a crash and without reading outside an array (the
// sanitizer build runs this too).
#include <gtest/gtest.h>

#include <QFile>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "app/common.h"
#include "support/scripted.h"
#include "support/visit_every_view.h"

namespace pelmora {
namespace {

// A session with a stock, every solution, and the first spectrum of each material
// (the one the damage is put into) saved.
std::unique_ptr<TSessionRecord> FullSession() {
    auto record = std::make_unique<TSessionRecord>();
    ResetSessionRecord(*record);
    record->SessionReference.assign("DAMAGED");
    for (int m = 1; m <= 5; ++m) {
        if (m <= 2) {
            record->StockPrepared[m] = 1;
            record->StockFlask[m] = 2;
        }
        for (int k = 1; k <= 10; ++k) {
            record->SolutionPrepared[m][k] = 1;
            record->SpectrumMeasured[m][k] = k == 1 ? 1 : 0;
        }
    }
    return record;
}

void WriteSession(const TSessionRecord& record) {
    QFile file(QStringLiteral("Sessions/DAMAGED.qvs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(&record), static_cast<qint64>(SessionRecordSize));
}

TEST(DamagedSession, OutOfRangeValuesInEveryIndexFieldAreSurvived) {
    testing::TemporaryWorkingDirectory cwd;
    testing::ScriptedDialogs dialogs;
    const QString report = cwd.path() + QStringLiteral("/report.csv");

    using Damage = std::function<void(TSessionRecord&, std::int32_t)>;
    const struct {
        const char* field;
        Damage damage;
    } fields[] = {
        {"StockFlask", [](TSessionRecord& r, std::int32_t v) { r.StockFlask[1] = v; }},
        {"DilutionPipette", [](TSessionRecord& r, std::int32_t v) { r.DilutionPipette[1][1] = v; }},
        {"DilutionFlask", [](TSessionRecord& r, std::int32_t v) { r.DilutionFlask[2][1] = v; }},
        {"PolymerFlask", [](TSessionRecord& r, std::int32_t v) { r.PolymerFlask[3][1] = v; }},
        {"PolymerWait", [](TSessionRecord& r, std::int32_t v) { r.PolymerWait[4][1] = v; }},
        {"ScanStart", [](TSessionRecord& r, std::int32_t v) { r.ScanStart[1][1] = v; }},
        {"ScanEnd", [](TSessionRecord& r, std::int32_t v) { r.ScanEnd[2][1] = v; }},
        {"ScanSpeed", [](TSessionRecord& r, std::int32_t v) { r.ScanSpeed[3][1] = v; }},
        {"MeasurementMode", [](TSessionRecord& r, std::int32_t v) { r.MeasurementMode[5][1] = v; }},
    };
    const std::int32_t values[] = {INT_MIN, -1, 0, 9, 1000, INT_MAX};
    const float floats[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -1.0e30F, 0.0F};

    for (int material = 1; material <= 5; ++material) {
        for (const auto& f : fields) {
            for (std::int32_t value : values) {
                SCOPED_TRACE(::testing::Message() << "material " << material << ", " << f.field
                                                  << " = " << value);
                auto record = FullSession();
                record->CurrentMaterial = material;
                f.damage(*record, value);
                // Levels, weights and stored spectra that no preparation makes.
                const float odd = floats[static_cast<std::size_t>(value & 3)];
                record->StockFill[1] = odd;
                record->DilutionFill[1][1] = odd;
                record->PolymerHalfFill[3][1] = odd;
                record->PolymerFill[3][1] = odd;
                record->PolymerWeight[4][1] = odd;
                record->SavedAbsorbance[material][1][600] = odd;
                WriteSession(*record);
                ASSERT_TRUE(LoadSession(QStringLiteral("DAMAGED")));
                dialogs.ChooseSavePath(report);
                testing::VisitEveryView();
                EXPECT_TRUE(QFile::exists(report));
            }
        }
    }
}

}  // namespace
}  // namespace pelmora
