// The program's one uniform random generator in [0, 1): weighing and filling noise
// and the detector noise draw from it. Tests script it.
#pragma once

#include <cstdint>
#include <vector>

namespace pelmora {

double RandomUniform();

// Seeds the generator; the program does this once at start from the tick count.
void SeedRandom(std::uint64_t seed);

// From now on RandomUniform returns these values in turn, starting again at the first
// after the last; values outside [0, 1) are not allowed. An empty list goes back to
// the seeded generator.
void ScriptRandom(std::vector<double> values);

}  // namespace pelmora
