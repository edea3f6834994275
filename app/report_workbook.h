// The measurement report as a spreadsheet workbook: typed numbers and native charts,
// which a spreadsheet reads the same in every language, unlike the CSV report, whose
// decimal points a decimal-comma spreadsheet takes for text or dates.
#pragma once

#include <QDateTime>
#include <QString>

#include "app/workbook/sheet_workbook.h"
#include "model/report.h"

namespace pelmora {

// Writes the report of `selection` to `path` as a workbook with the sheets "Report"
// (the header, dated `now`), "Preparation" (a row per spectrum), "Absorbance" and
// "Transmittance" (the wavelength, then a column per spectrum, and a chart). The
// workbook is made beside `path` under another name and takes the name only when
// complete: on false nothing new stands at `path`, and a file that was there is as it was.
bool WriteReportWorkbook(const QString& path, const TSessionRecord& record,
                         const ReportSelection& selection, const QDateTime& now);

}  // namespace pelmora
