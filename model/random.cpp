#include "random.h"

#include <cstdlib>
#include <random>
#include <utility>

namespace pelmora {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{5489U};
    return generator;
}

struct Script {
    std::vector<double> values;
    std::size_t next = 0;
};

Script& ActiveScript() {
    static Script script;
    return script;
}

}  // namespace

double RandomUniform() {
    Script& script = ActiveScript();
    if (!script.values.empty()) {
        const double v = script.values[script.next];
        script.next = (script.next + 1) % script.values.size();
        return v;
    }
    // 53 random bits scaled into [0, 1): never 1.0, unlike some distributions.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void SeedRandom(std::uint64_t seed) {
    Generator().seed(seed);
}

void ScriptRandom(std::vector<double> values) {
    for (double v : values)
        if (!(v >= 0.0 && v < 1.0))
            std::abort();
    ActiveScript().values = std::move(values);
    ActiveScript().next = 0;
}

}  // namespace pelmora
