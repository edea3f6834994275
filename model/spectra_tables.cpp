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

// clang-format off

// Anthracene chromophore, L mol^-1 cm^-1; zero outside 270.0 .. 468.0 nm. The five
// vibronic bands sit at 312.5, 326.0, 342.5, 359.0 and 379.0 nm; each falls to half
// height about 3 nm to its red side, as anthracene's bands do.
constexpr Knot kAmmpKnots[] = {
    {270.0, 1129.43F},  // tail of the strong band near 252 nm
    {272.0, 920.0F},
    {275.0, 680.0F},
    {280.0, 413.574F},
    {284.0, 395.0F},    // minimum between the two band systems
    {290.0, 450.0F},
    {300.0, 590.0F},
    {303.0, 680.0F},
    {306.0, 820.0F},
    {308.0, 1000.0F},
    {310.0, 1250.0F},
    {311.5, 1430.0F},
    {312.5, 1481.61F},  // band
    {313.5, 1440.0F},
    {315.0, 1330.0F},
    {316.5, 1240.0F},
    {318.5, 1180.0F},   // trough
    {320.0, 1380.0F},
    {321.0, 1650.0F},
    {322.0, 2000.0F},
    {323.0, 2400.0F},
    {324.0, 2800.0F},
    {325.0, 3150.0F},
    {326.0, 3342.82F},  // band
    {327.0, 3150.0F},
    {328.0, 2850.0F},
    {329.0, 2600.0F},
    {330.5, 2470.0F},   // trough
    {331.5, 2530.0F},
    {332.5, 2590.02F},  // weak band
    {334.0, 2540.0F},   // trough
    {335.5, 2700.0F},
    {336.5, 2950.0F},
    {337.5, 3250.0F},
    {338.5, 3700.0F},
    {339.5, 4400.0F},
    {340.5, 5200.0F},
    {341.5, 5950.0F},
    {342.5, 6365.09F},  // band
    {343.5, 5950.0F},
    {344.5, 5100.0F},
    {345.5, 4300.0F},
    {346.5, 3800.0F},
    {347.5, 3550.0F},
    {349.0, 3435.0F},   // trough
    {350.0, 3488.12F},
    {351.0, 3560.0F},
    {352.0, 3750.0F},
    {353.0, 4100.0F},
    {354.0, 4700.0F},
    {355.0, 5600.0F},
    {356.0, 6700.0F},
    {357.0, 7900.0F},
    {358.0, 8900.0F},
    {359.0, 9469.58F},  // strongest band
    {360.0, 8800.0F},
    {361.0, 7500.0F},
    {362.0, 5900.0F},
    {363.0, 4400.0F},
    {364.0, 3400.0F},
    {365.5, 2650.0F},
    {367.0, 2330.0F},
    {368.5, 2255.0F},   // trough
    {369.5, 2500.0F},
    {371.0, 3300.0F},
    {372.5, 4200.0F},
    {373.5, 4650.0F},
    {374.0, 4703.96F},  // shoulder
    {375.0, 4680.0F},
    {376.0, 5300.0F},
    {377.0, 6800.0F},
    {378.0, 8050.0F},
    {379.0, 8685.0F},   // 0-0 band
    {380.0, 8100.0F},
    {381.0, 6700.0F},
    {382.0, 4600.0F},
    {383.0, 2900.0F},
    {384.0, 1700.0F},
    {385.0, 1000.0F},
    {386.5, 580.0F},
    {388.0, 360.0F},
    {390.0, 241.617F},
    {392.5, 140.0F},
    {395.0, 90.0F},
    {400.0, 47.2647F},
    {410.0, 20.0F},
    {430.0, 9.5F},
    {450.0, 6.33675F},
    {460.0, 2.5F},
    {468.0, 0.0F},
};

// Acenaphthene chromophore, L mol^-1 cm^-1; zero outside 270.0 .. 400.0 nm. Sharp
// bands at 293.0, 302.0, 307.5 and 321.5 nm (the last about 3.9 nm wide at half
// height), then a low plateau from 333 to 371 nm.
constexpr Knot kAcenaphtheneKnots[] = {
    {270.0, 321.901F},
    {273.0, 560.0F},
    {276.0, 1050.0F},
    {279.0, 1900.0F},
    {282.0, 3100.0F},
    {285.0, 4500.0F},
    {287.5, 5650.0F},
    {290.0, 6438.02F},
    {291.5, 6590.0F},
    {293.0, 6633.06F},  // strongest band
    {294.0, 6450.0F},
    {295.0, 5900.0F},
    {296.0, 5100.0F},
    {297.5, 4150.0F},   // trough
    {299.0, 4450.0F},
    {300.0, 4653.82F},
    {301.0, 4800.0F},
    {302.0, 4870.91F},  // band
    {303.0, 4500.0F},
    {304.0, 3300.0F},
    {304.5, 2200.0F},
    {305.0, 1950.0F},   // trough
    {305.5, 2050.0F},
    {306.0, 2600.0F},
    {306.5, 3450.0F},
    {307.5, 3948.29F},  // band
    {308.5, 3550.0F},
    {309.5, 2700.0F},
    {310.5, 1900.0F},
    {312.0, 1200.0F},
    {314.0, 900.0F},
    {316.5, 790.0F},    // trough
    {318.5, 900.0F},
    {319.5, 1200.0F},
    {320.5, 1700.0F},
    {321.5, 1984.32F},  // sharp band
    {322.5, 1650.0F},
    {323.5, 980.0F},
    {324.5, 620.0F},
    {325.5, 470.0F},
    {327.0, 380.0F},
    {330.0, 300.0F},
    {333.0, 269.0F},    // plateau
    {350.0, 268.816F},
    {371.0, 222.0F},    // end of the plateau
    {380.0, 130.0F},
    {390.0, 50.0F},
    {400.0, 21.1722F},
};

// Toluene in the cuvette, absorbance; opaque (2.0) in the far ultraviolet, a steep
// edge near 283 nm, then the flat 0.034 of the cuvette windows from 400.5 nm on.
constexpr Knot kSolventKnots[] = {
    {200.0, 2.0F},
    {253.0, 2.0F},
    {258.0, 1.95884F},  // shallow window
    {262.0, 2.0F},
    {273.0, 2.0F},
    {276.0, 1.975F},
    {278.0, 1.925F},
    {279.0, 1.87F},
    {280.0, 1.79334F},
    {281.0, 1.67F},
    {282.0, 1.49F},
    {283.0, 1.27F},
    {284.0, 1.05F},
    {285.0, 0.84986F},
    {286.0, 0.70F},
    {287.5, 0.55F},
    {289.0, 0.43F},
    {290.0, 0.3608F},
    {291.5, 0.30F},
    {293.0, 0.26F},
    {295.0, 0.22F},
    {297.5, 0.185F},
    {300.0, 0.15732F},
    {310.0, 0.09694F},
    {320.0, 0.0735F},
    {335.0, 0.0565F},
    {350.0, 0.04738F},
    {359.0, 0.04216F},
    {375.0, 0.0372F},
    {400.0, 0.03418F},
    {400.5, 0.034F},
    {800.0, 0.034F},
};

// Deuterium-type ultraviolet lamp: a falling continuum with three narrow emission
// lines, dark near 667 nm and a faint constant glow from 714 nm on. Below 303 nm it
// outshines the visible lamp, from there on the visible lamp is the stronger.
constexpr Knot kUvLampKnots[] = {
    {200.0, 0.999687F},
    {210.0, 0.685403F},
    {220.0, 0.456169F},
    {230.0, 0.304204F},
    {240.0, 0.2135F},
    {250.0, 0.153769F},
    {260.0, 0.1183F},
    {270.0, 0.0935F},
    {280.0, 0.0760F},
    {290.0, 0.0632F},
    {300.0, 0.053956F},
    {303.0, 0.0521F},
    {310.0, 0.0483F},
    {320.0, 0.0450F},
    {335.0, 0.0410F},
    {350.0, 0.037032F},
    {375.0, 0.0262F},
    {400.0, 0.018017F},
    {425.0, 0.01314F},
    {450.0, 0.010699F},
    {471.0, 0.0096F},
    {472.5, 0.0115F},
    {474.0, 0.016673F},  // emission line
    {475.5, 0.0113F},
    {477.0, 0.0094F},
    {500.0, 0.008718F},
    {520.0, 0.0085F},
    {545.0, 0.0093F},
    {562.5, 0.0104F},
    {564.0, 0.0135F},
    {565.5, 0.020897F},  // emission line
    {567.0, 0.0140F},
    {568.5, 0.0108F},
    {585.0, 0.0117F},
    {600.0, 0.012987F},
    {625.0, 0.0175F},
    {640.0, 0.0215F},
    {645.0, 0.0240F},
    {648.0, 0.0265F},
    {650.0, 0.029272F},
    {651.5, 0.030742F},  // emission line
    {653.0, 0.0220F},
    {655.0, 0.0110F},
    {658.0, 0.0045F},
    {662.0, 0.0017F},
    {667.0, 0.0011766F},  // darkest point
    {680.0, 0.00145F},
    {695.0, 0.00185F},
    {705.0, 0.00197F},
    {714.0, 0.002002428F},
    {1000.0, 0.002002428F},
};

// Tungsten-type visible lamp: flat and faint to 220 nm, then rising to the red.
constexpr Knot kVisibleLampKnots[] = {
    {200.0, 0.01F},
    {220.0, 0.01F},
    {250.0, 0.018949F},
    {300.0, 0.050347F},
    {303.0, 0.05222F},
    {350.0, 0.105978F},
    {400.0, 0.174114F},
    {450.0, 0.269956F},
    {500.0, 0.397238F},
    {550.0, 0.552235F},
    {600.0, 0.743399F},
    {650.0, 0.94565F},
    {700.0, 1.173572F},
    {750.0, 1.390936F},
    {800.0, 1.608112F},
    {850.0, 1.80F},
    {900.0, 1.93F},
    {950.0, 2.02F},
    {1000.0, 2.0657F},
};

// clang-format on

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
