// The session record: all of one student's work, and byte for byte the session file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace pelmora {

static_assert(std::endian::native == std::endian::little,
              "the session file is the in-memory record; it is little-endian");

// An array indexed First..First+Count-1, as the record's fields are numbered
// (materials 1..5, measurements 1..10, spectrum points 0..1200). An index outside
// the range stops the program rather than touching memory that is not the array's.
template <typename T, int First, int Count>
struct IndexedArray {
    T items[Count];

    T& operator[](int i) {
        if (i < First || i >= First + Count) [[unlikely]]
            std::abort();
        return items[i - First];
    }
    const T& operator[](int i) const {
        if (i < First || i >= First + Count) [[unlikely]]
            std::abort();
        return items[i - First];
    }
    static constexpr int first() { return First; }
    static constexpr int last() { return First + Count - 1; }
    static constexpr bool contains(int i) { return i >= First && i < First + Count; }
    T* begin() { return items; }
    T* end() { return items + Count; }
    const T* begin() const { return items; }
    const T* end() const { return items + Count; }
};

// A length byte followed by N bytes; only the first `length` bytes count, the bytes
// behind them are kept as they are. The bytes are a session string (record_text.h).
template <int N>
struct ShortString {
    std::uint8_t length;
    char chars[N];

    static constexpr int capacity() { return N; }
    std::string str() const {
        const int n = length <= N ? length : N;
        return std::string(chars, static_cast<std::size_t>(n));
    }
    // Stores at most N bytes of `bytes`, already a session string cut to fit.
    void assign(std::string_view bytes) {
        const std::size_t n = bytes.size() < static_cast<std::size_t>(N) ? bytes.size() : N;
        for (std::size_t i = 0; i < n; ++i)
            chars[i] = bytes[i];
        length = static_cast<std::uint8_t>(n);
    }
};

using Flag = std::uint8_t;  // a stored bool: any non-zero byte reads as true

constexpr int MaterialCount = 5;
constexpr int MeasurementCount = 10;
constexpr int SpectrumPoints = 1201;  // 200.0 .. 800.0 nm in 0.5 nm steps

template <typename T>
using PerModelCompound = IndexedArray<T, 1, 2>;  // materials 1 and 2
template <typename T>
using PerMaterial = IndexedArray<T, 1, MaterialCount>;
template <typename T>
using PerMeasurement = IndexedArray<T, 1, MeasurementCount>;
template <typename T>
using PerPolymer = IndexedArray<T, 3, 3>;  // materials 3..5
using Spectrum = IndexedArray<float, 0, SpectrumPoints>;

#pragma pack(push, 1)

struct THeaderBlock {
    std::int32_t Words[4];
    ShortString<64> Title;
    ShortString<32> Creator;
};

struct TSessionRecord {
    THeaderBlock HeaderBlock;
    ShortString<32> SessionReference;
    ShortString<32> SessionPassword;
    ShortString<32> StudentName;
    std::uint8_t Gap1[3];
    IndexedArray<float, 1, 4> LabelPercent;
    std::int32_t CurrentMaterial;
    PerMaterial<std::int32_t> CurrentMeasurement;
    PerModelCompound<Flag> StockPrepared;
    PerMaterial<PerMeasurement<Flag>> SolutionPrepared;
    PerMaterial<PerMeasurement<Flag>> SpectrumMeasured;
    std::uint8_t Gap2[2];
    PerModelCompound<float> StockWeight;
    PerModelCompound<std::int32_t> StockFlask;
    PerModelCompound<float> StockFill;
    PerModelCompound<float> StockConcentration;
    PerModelCompound<PerMeasurement<std::int32_t>> DilutionPipette;
    PerModelCompound<PerMeasurement<std::int32_t>> DilutionFlask;
    PerModelCompound<PerMeasurement<float>> DilutionFill;
    PerModelCompound<PerMeasurement<float>> DilutionFactor;
    PerPolymer<PerMeasurement<float>> PolymerWeight;
    PerPolymer<PerMeasurement<std::int32_t>> PolymerFlask;
    PerPolymer<PerMeasurement<float>> PolymerHalfFill;
    PerPolymer<PerMeasurement<std::int32_t>> PolymerWait;
    PerPolymer<PerMeasurement<float>> PolymerFill;
    PerPolymer<PerMeasurement<float>> PolymerConcentration;
    PerMaterial<PerMeasurement<std::int32_t>> ScanStart;
    PerMaterial<PerMeasurement<std::int32_t>> ScanEnd;
    PerMaterial<PerMeasurement<std::int32_t>> ScanSpeed;
    PerMaterial<PerMeasurement<std::int32_t>> MeasurementMode;
    PerMaterial<PerMeasurement<Spectrum>> SavedAbsorbance;
    PerMaterial<PerMeasurement<Spectrum>> SavedTransmittance;
};

#pragma pack(pop)

constexpr std::size_t SessionRecordSize = 482632;

static_assert(std::is_trivially_copyable_v<TSessionRecord>);
static_assert(std::is_standard_layout_v<TSessionRecord>);
static_assert(sizeof(THeaderBlock) == 114);
static_assert(sizeof(TSessionRecord) == SessionRecordSize);
static_assert(offsetof(THeaderBlock, Title) == 16);
static_assert(offsetof(THeaderBlock, Creator) == 81);
static_assert(offsetof(TSessionRecord, SessionReference) == 114);
static_assert(offsetof(TSessionRecord, SessionPassword) == 147);
static_assert(offsetof(TSessionRecord, StudentName) == 180);
static_assert(offsetof(TSessionRecord, Gap1) == 213);
static_assert(offsetof(TSessionRecord, LabelPercent) == 216);
static_assert(offsetof(TSessionRecord, CurrentMaterial) == 232);
static_assert(offsetof(TSessionRecord, CurrentMeasurement) == 236);
static_assert(offsetof(TSessionRecord, StockPrepared) == 256);
static_assert(offsetof(TSessionRecord, SolutionPrepared) == 258);
static_assert(offsetof(TSessionRecord, SpectrumMeasured) == 308);
static_assert(offsetof(TSessionRecord, Gap2) == 358);
static_assert(offsetof(TSessionRecord, StockWeight) == 360);
static_assert(offsetof(TSessionRecord, StockFlask) == 368);
static_assert(offsetof(TSessionRecord, StockFill) == 376);
static_assert(offsetof(TSessionRecord, StockConcentration) == 384);
static_assert(offsetof(TSessionRecord, DilutionPipette) == 392);
static_assert(offsetof(TSessionRecord, DilutionFlask) == 472);
static_assert(offsetof(TSessionRecord, DilutionFill) == 552);
static_assert(offsetof(TSessionRecord, DilutionFactor) == 632);
static_assert(offsetof(TSessionRecord, PolymerWeight) == 712);
static_assert(offsetof(TSessionRecord, PolymerFlask) == 832);
static_assert(offsetof(TSessionRecord, PolymerHalfFill) == 952);
static_assert(offsetof(TSessionRecord, PolymerWait) == 1072);
static_assert(offsetof(TSessionRecord, PolymerFill) == 1192);
static_assert(offsetof(TSessionRecord, PolymerConcentration) == 1312);
static_assert(offsetof(TSessionRecord, ScanStart) == 1432);
static_assert(offsetof(TSessionRecord, ScanEnd) == 1632);
static_assert(offsetof(TSessionRecord, ScanSpeed) == 1832);
static_assert(offsetof(TSessionRecord, MeasurementMode) == 2032);
static_assert(offsetof(TSessionRecord, SavedAbsorbance) == 2232);
static_assert(offsetof(TSessionRecord, SavedTransmittance) == 242432);

// Sets every field from CurrentMaterial to the end of the record to its start value;
// the header block, the three strings, the label percentages and the gaps are kept.
void ResetSessionRecord(TSessionRecord& record);

// A loaded image is taken only when it could have been written by this program:
// the selection fields that every screen indexes with must lie in their ranges.
bool IsPlausibleSessionRecord(const TSessionRecord& record);

// Puts the saved scan of (m, k) back to an unmeasured state: range 200..800 nm,
// the given speed and display mode codes, absorbance 0.0 and transmittance 1.0.
void ResetSavedScan(TSessionRecord& record, int m, int k, std::int32_t speedAndMode);

// These zero what a preparation stored and leave its prepared flag to the caller;
// m and k must lie in the fields' ranges.

// The stock solution of model compound m (1 or 2): weight, flask, fill, concentration.
void ClearStockSolution(TSessionRecord& record, int m);
// The dilution of measurement (m, k), m 1 or 2: pipette, flask, fill, dilution factor.
void ClearDilution(TSessionRecord& record, int m, int k);
// The polymer solution of measurement (m, k), m 3..5: weight, flask, half fill, wait,
// fill and concentration.
void ClearPolymerSolution(TSessionRecord& record, int m, int k);

}  // namespace pelmora
