// The built-in spectra of the simulated experiment, as knots of a monotone cubic curve.
//
// Each table lists the values the program promises (band maxima, marked points, the
// flat stretches) together with troughs and band flanks placed after published
// spectra: anthracene in cyclohexane for the AMMP/AMMA chromophore, moved 2.75 nm to
// the red and scaled to this program's band heights, and acenaphthene with its sharp
// bands whose troughs fall to about 40 % of the neighbouring peaks. Between knots the
// curve is monotone, so a maximum or minimum appears only where a knot puts it.
#include <span>

#include "model/monotone_cubic.h"
#include "model/spectrometer.h"

namespace pelmora {
namespace {

// Anthracene chromophore, L mol^-1 cm^-1; zero outside 270.0 .. 468.0 nm.
constexpr Knot kAmmpKnots[] = {
    {270.0, 1129.43F},                                      // tail of the strong band near 252 nm
    {275.0, 700.0F},   {280.0, 413.574F}, {284.0, 395.0F},  // minimum between the two band systems
    {290.0, 440.0F},   {300.0, 590.0F},   {306.0, 800.0F},   {310.0, 1250.0F},
    {312.5, 1481.61F},                                                           // band
    {315.0, 1280.0F},  {318.5, 1150.0F},                                         // trough
    {322.0, 2000.0F},  {324.0, 2900.0F},  {326.0, 3342.82F},                     // band
    {328.0, 2900.0F},  {330.0, 2480.0F},                                         // trough
    {332.5, 2590.02F},                                                           // weak band
    {334.0, 2560.0F},  {337.0, 3500.0F},  {340.0, 5400.0F},  {342.5, 6365.09F},  // band
    {345.0, 4500.0F},  {348.5, 3420.0F},                                         // trough
    {350.0, 3488.12F}, {352.0, 4300.0F},  {355.0, 6600.0F},  {357.0, 8700.0F},
    {359.0, 9469.58F},                                                          // strongest band
    {361.0, 8100.0F},  {362.5, 5000.0F},  {365.0, 2800.0F},  {368.5, 2255.0F},  // trough
    {371.0, 3600.0F},  {374.0, 4703.96F},                                       // shoulder
    {375.0, 4660.0F},  {376.5, 6200.0F},  {378.0, 8200.0F},  {379.0, 8685.0F},  // 0-0 band
    {381.0, 6500.0F},  {382.0, 4350.0F},  {383.5, 2200.0F},  {385.0, 980.0F},
    {388.0, 350.0F},   {390.0, 241.617F}, {395.0, 100.0F},   {400.0, 47.2647F},
    {410.0, 20.0F},    {430.0, 9.5F},     {450.0, 6.33675F}, {460.0, 2.5F},
    {468.0, 0.0F},
};

// Acenaphthene chromophore, L mol^-1 cm^-1; zero outside 270.0 .. 400.0 nm.
constexpr Knot kAcenaphtheneKnots[] = {
    {270.0, 321.901F}, {275.0, 900.0F},   {280.0, 2400.0F}, {285.0, 4700.0F}, {290.0, 6438.02F},
    {293.0, 6633.06F},                                                        // strongest band
    {295.0, 5800.0F},  {297.5, 4300.0F},                                      // trough
    {300.0, 4653.82F}, {302.0, 4870.91F},                                     // band
    {305.0, 3000.0F},                                                         // trough
    {307.5, 3948.29F},                                                        // band
    {309.5, 2000.0F},  {312.0, 1100.0F},  {316.0, 790.0F},                    // trough
    {319.5, 1000.0F},  {321.5, 1984.32F},                                     // sharp band
    {323.5, 990.0F},   {325.5, 520.0F},   {328.0, 350.0F},  {333.0, 269.0F},  // low plateau up to
                                                                              // 371 nm
    {350.0, 268.816F}, {371.0, 222.0F},   {380.0, 120.0F},  {390.0, 50.0F},   {400.0, 21.1722F},
};

// Toluene in the cuvette, absorbance; opaque (2.0) in the far ultraviolet.
constexpr Knot kSolventKnots[] = {
    {200.0, 2.0F},     {253.0, 2.0F},     {258.0, 1.95884F},  // shallow window
    {262.0, 2.0F},     {273.0, 2.0F},     {280.0, 1.79334F}, {285.0, 0.84986F},
    {290.0, 0.3608F},  {300.0, 0.15732F}, {310.0, 0.09694F}, {350.0, 0.04738F},
    {359.0, 0.04216F}, {400.0, 0.03418F}, {400.5, 0.034F},   {800.0, 0.034F},
};

// Deuterium-type ultraviolet lamp: a falling continuum with three narrow emission
// lines, dark near 667 nm and a faint constant glow from 714 nm on.
constexpr Knot kUvLampKnots[] = {
    {200.0, 0.999687F},     {210.0, 0.685403F}, {220.0, 0.456169F},
    {230.0, 0.304204F},     {250.0, 0.153769F}, {300.0, 0.053956F},
    {303.0, 0.0527F},  // the visible lamp takes over here
    {350.0, 0.037032F},     {400.0, 0.018017F}, {450.0, 0.010699F},
    {471.0, 0.0101F},       {474.0, 0.016673F},  // emission line
    {477.0, 0.0098F},       {500.0, 0.008718F}, {530.0, 0.0084F},
    {562.5, 0.0105F},       {565.5, 0.020897F},  // emission line
    {568.5, 0.0112F},       {600.0, 0.012987F}, {630.0, 0.0195F},
    {650.0, 0.029272F},     {651.5, 0.030742F},  // emission line
    {654.0, 0.02F},         {657.0, 0.009F},    {661.0, 0.003F},
    {667.0, 0.0011766F},  // darkest point
    {680.0, 0.0014F},       {700.0, 0.0019F},   {714.0, 0.002002428F},
    {1000.0, 0.002002428F},
};

// Tungsten-type visible lamp: flat and faint to 220 nm, then rising to the red.
constexpr Knot kVisibleLampKnots[] = {
    {200.0, 0.01F},     {220.0, 0.01F},     {250.0, 0.018949F}, {300.0, 0.050347F},
    {303.0, 0.05272F},  {350.0, 0.105978F}, {400.0, 0.174114F}, {450.0, 0.269956F},
    {500.0, 0.397238F}, {550.0, 0.552235F}, {600.0, 0.743399F}, {650.0, 0.94565F},
    {700.0, 1.173572F}, {750.0, 1.390936F}, {800.0, 1.608112F}, {900.0, 1.87F},
    {1000.0, 2.0657F},
};

template <typename Table>
Table Build(std::span<const Knot> knots) {
    Table table{};  // zero wherever no knot span reaches
    FillMonotoneCubic(knots, table);
    return table;
}

}  // namespace

const SpectrumArray& AmmpAbsorptivity() {
    static const SpectrumArray table = Build<SpectrumArray>(kAmmpKnots);
    return table;
}

const SpectrumArray& AcenaphtheneAbsorptivity() {
    static const SpectrumArray table = Build<SpectrumArray>(kAcenaphtheneKnots);
    return table;
}

const SpectrumArray& SolventAbsorbance() {
    static const SpectrumArray table = Build<SpectrumArray>(kSolventKnots);
    return table;
}

const LampArray& UvLampIntensity() {
    static const LampArray table = Build<LampArray>(kUvLampKnots);
    return table;
}

const LampArray& VisibleLampIntensity() {
    static const LampArray table = Build<LampArray>(kVisibleLampKnots);
    return table;
}

}  // namespace pelmora
