// The measurement report: a header, then one section per selected spectrum with the
// preparation data of its solution and a row per wavelength, for reading into a
// spreadsheet. Every line ends with CR LF; the file has no byte-order mark.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "model/session_record.h"

namespace pelmora {

// The spectra a report holds: [m][k] for material 1..5 and measurement 1..10.
// Value-initialise it ({}) for an empty selection.
using ReportSelection = PerMaterial<PerMeasurement<bool>>;

// `dateTime` is the local date and time text of the header, as bytes to write.
// Sections follow the order of the materials, then of the measurements, whatever
// order the selection was made in. Numbers never depend on the C library locale.
std::string MeasurementReport(const TSessionRecord& record, const ReportSelection& selection,
                              std::string_view dateTime);
void WriteMeasurementReport(std::ostream& out, const TSessionRecord& record,
                            const ReportSelection& selection, std::string_view dateTime);

// The spectrum indexes a section writes rows for, both included; none when last < first.
// A scan limit from a damaged file is pulled into 200..800 nm first, so a row never
// reads outside the spectrum.
struct ReportRowRange {
    int first;
    int last;
};
ReportRowRange ReportRows(std::int32_t scanStart, std::int32_t scanEnd);

// The values of a section's preparation lines as the report writes them: the weight
// with two decimals, the volumes with one, empty for a flask or pipette the session has
// none of. The class window shows these very texts.
struct ReportPreparationTexts {
    std::string soluteWeight;
    std::string firstFlask;
    std::string pipette;
    std::string secondFlask;
};
ReportPreparationTexts PreparationTexts(const TSessionRecord& record, int m, int k);

}  // namespace pelmora
