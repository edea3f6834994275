// Undoing one step of a student's work in the session record: the stock solution of a
// model compound, the solution of one measurement, or the spectrum of one measurement.
// The session control screen asks first and saves afterwards; these only edit the record.
#pragma once

#include "model/session_record.h"

namespace pelmora {

// Clears the stock solution of material m (1 or 2) and, since every dilution is made
// from it, all ten of its measurements; its measurement number goes back to 1.
// Any other m leaves the record untouched.
void DeleteStockSolution(TSessionRecord& record, int m);

// Clears the solution of measurement (m, k) and the spectrum measured from it. The
// saved scan's speed and display codes become 0: the next saved spectrum writes them.
// The stock solution and the measurement number stay. Out-of-range m or k: no change.
void DeleteSolution(TSessionRecord& record, int m, int k);

// Clears the spectrum of measurement (m, k); its solution stays prepared.
// Out-of-range m or k: no change.
void DeleteSpectrum(TSessionRecord& record, int m, int k);

}  // namespace pelmora
