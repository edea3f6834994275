// A whole class at the real screens: the supervisor creates a session with four label
// percentages, a student prepares and measures the model compounds and the three
// copolymers, logs out and in again, views a spectrum and exports everything. Then
// the report alone is worked up as in a spreadsheet, and the label percentages must
// come back close to what the supervisor set. The same class in a decimal-comma
// locale must give the same report.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "model/random.h"
#include "model/report.h"
#include "model/spectrometer.h"
#include "tests/screens/class_driver.h"
#include "tests/screens/report_analysis.h"

namespace pelmora::testing {
namespace {

const QString Reference = QStringLiteral("CLASS7");
const QString Password = QStringLiteral("Quartz-9");
const QString Student = QStringLiteral("Noor Haddad");
const QStringList PercentTexts = {"1.20", "2.40", "0.80", "1.60"};
constexpr std::array<double, 4> SupervisorPercent = {1.20, 2.40, 0.80, 1.60};
constexpr std::uint64_t Seed = 20240611;
// Slow, over a range that holds both bands the student reads. At Medium the
// acenaphthene band reads only some 70 to 150 detector counts (the toluene reference
// already takes half of the weak light there), one count is about 2 % of its
// absorbance, and the recovered percentages miss by up to 4 or 5 %.
constexpr std::pair<int, int> ScanRange = {280, 400};

// Flask and pipette list items: flask 1 5 ml, 2 10 ml, 3 25 ml; pipette n is 25n ul.
struct Dilution {
    int flask;
    int pipette;
};
struct ModelCompound {
    int material;
    int stockFlask;
    float stockMilligrams;
    std::array<Dilution, 3> dilutions;
};
struct Copolymer {
    int material;
    int flask;
    float milligrams;
};

// Absorbances of about 0.2 to 0.6 at the bands the student reads.
constexpr ModelCompound Ammp = {1, 2, 10.0F, {{{1, 2}, {2, 6}, {2, 8}}}};
constexpr ModelCompound Acenaphthene = {2, 3, 12.0F, {{{2, 4}, {2, 6}, {1, 4}}}};
constexpr std::array<Copolymer, 3> Copolymers = {{{3, 2, 13.0F}, {4, 3, 11.0F}, {5, 2, 7.0F}}};

const char* const MaterialNames[] = {
    "", "AMMP", "Acenaphthene", "Copolymer-1", "Copolymer-2", "Copolymer-3"};
constexpr double FlaskMl[] = {0, 5, 10, 25, 50, 100};

// Sets the C library locale for the lifetime of the object.
class CLibraryLocale {
public:
    explicit CLibraryLocale(const char* name) : previous(std::setlocale(LC_ALL, nullptr)) {
        available = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~CLibraryLocale() { std::setlocale(LC_ALL, previous.c_str()); }
    CLibraryLocale(const CLibraryLocale&) = delete;
    CLibraryLocale& operator=(const CLibraryLocale&) = delete;

    bool available = false;

private:
    std::string previous;
};

struct ClassRun {
    QByteArray report;
    QByteArray textRecord;
    QStringList messages;  // every message and question, in order
    int scanTicks = 0;
    qint64 milliseconds = 0;
};

void RunWholeClass(ClassRun& run) {
    QElapsedTimer clock;
    clock.start();
    ScriptedDialogs dialogs;
    TemporaryWorkingDirectory cwd;
    TemporarySettings settings;  // the built-in supervisor credentials
    ScriptRandom({});
    SeedRandom(Seed);
    FreshProgram();
    ClassDriver at(dialogs);
    TFRMME& me = *FRMME;

    ASSERT_NO_FATAL_FAILURE(at.SupervisorLogsIn("ZANDO", "lirvo"));
    ASSERT_NO_FATAL_FAILURE(
        at.SupervisorCreatesSession(Reference, Password, Student, PercentTexts));

    ASSERT_NO_FATAL_FAILURE(at.StudentLogsIn(Reference, Password));
    for (const ModelCompound& compound : {Ammp, Acenaphthene}) {
        ASSERT_NO_FATAL_FAILURE(
            at.PrepareStock(compound.material, compound.stockFlask, compound.stockMilligrams));
        for (int k = 1; k <= 3; ++k) {
            const Dilution& d = compound.dilutions[static_cast<std::size_t>(k - 1)];
            ASSERT_NO_FATAL_FAILURE(at.PrepareDilution(compound.material, k, d.flask, d.pipette));
            ASSERT_NO_FATAL_FAILURE(
                at.MeasureSpectrum(compound.material, k, me.RadioButtonS3, ScanRange));
        }
    }
    for (const Copolymer& polymer : Copolymers) {
        ASSERT_NO_FATAL_FAILURE(
            at.PreparePolymer(polymer.material, 1, polymer.flask, polymer.milligrams));
        ASSERT_NO_FATAL_FAILURE(
            at.MeasureSpectrum(polymer.material, 1, me.RadioButtonS3, ScanRange));
    }
    ASSERT_NO_FATAL_FAILURE(at.LogsOut());

    ASSERT_NO_FATAL_FAILURE(at.StudentLogsIn(Reference, Password));
    EXPECT_EQ(FRMSC->LabelA4->text(), Student);
    ASSERT_NO_FATAL_FAILURE(at.ViewSpectrum(1, 2));
    const QString reportPath = cwd.path() + QStringLiteral("/class7.csv");
    ASSERT_NO_FATAL_FAILURE(at.ExportEverything(reportPath));

    run.report = ReadWholeFile(reportPath);
    run.textRecord = ReadWholeFile(cwd.sessionsPath() + QStringLiteral("/CLASS7.txt"));
    run.messages = dialogs.all;
    run.scanTicks = at.scanTicks;
    run.milliseconds = clock.elapsed();
}

// The class in the C locale, run once and shared by the tests that need it.
const ClassRun* CLocaleRun() {
    static ClassRun run;
    static bool started = false;
    static bool finished = false;
    if (!started) {
        started = true;
        CLibraryLocale c("C");
        RunWholeClass(run);
        finished = !::testing::Test::HasFatalFailure();
        std::printf("[ class run  ] %lld ms, %d scan ticks\n",
                    static_cast<long long>(run.milliseconds), run.scanTicks);
    }
    return finished ? &run : nullptr;
}

std::string Str(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TEST(WholeClass, StudentRecoversTheSupervisorsLabelPercentagesFromTheReport) {
    const ClassRun* run = CLocaleRun();
    ASSERT_NE(run, nullptr) << "the class did not get to the export";

    // The only messages: the supervisor's confirmation, the lamp question once (the
    // student then switches the lamps on) and the log-out question.
    EXPECT_EQ(run->messages, QStringList({"Session file created.", LampQuestion,
                                          "This will end your session.\r\nAre you sure?"}));
    EXPECT_EQ(run->scanTicks, 18 * 120) << "nine references and nine samples, 1 nm a tick";
    EXPECT_TRUE(
        run->textRecord.contains("Copolymer 1 - Percentage by weight AMMA :   1.20\r\n"
                                 "Copolymer 2 - Percentage by weight ACE  :   2.40\r\n"
                                 "Copolymer 3 - Percentage by weight AMMA :   0.80\r\n"
                                 "Copolymer 3 - Percentage by weight ACE  :   1.60\r\n"));

    const ParsedReport report = ParseReport(Str(run->report));
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    ASSERT_EQ(report.header.size(), 6U);
    EXPECT_EQ(report.header[0], "Quarv - Software Development Template");
    EXPECT_EQ(report.header[2].rfind("Report  : ", 0), 0U);
    EXPECT_EQ(report.header[3], "Session : CLASS7");
    EXPECT_EQ(report.header[4], "Student : Noor Haddad");

    // Every measurement, in the order of the export's columns, each over the scanned
    // range, with what the student chose on the bench.
    ASSERT_EQ(report.sections.size(), 9U);
    std::size_t at = 0;
    for (const ModelCompound& compound : {Ammp, Acenaphthene}) {
        for (int k = 1; k <= 3; ++k) {
            const ReportSection& s = report.sections[at++];
            const Dilution& d = compound.dilutions[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(s.material, MaterialNames[compound.material]);
            EXPECT_EQ(s.measurement, k);
            EXPECT_NEAR(s.soluteMilligrams, compound.stockMilligrams, 0.021);
            EXPECT_EQ(s.flask1Millilitres, FlaskMl[compound.stockFlask]);
            EXPECT_EQ(s.pipetteMicrolitres, 25.0 * d.pipette);
            EXPECT_EQ(s.flask2Millilitres, FlaskMl[d.flask]);
        }
    }
    for (const Copolymer& polymer : Copolymers) {
        const ReportSection& s = report.sections[at++];
        EXPECT_EQ(s.material, MaterialNames[polymer.material]);
        EXPECT_EQ(s.measurement, 1);
        EXPECT_NEAR(s.soluteMilligrams, polymer.milligrams, 0.021);
        EXPECT_EQ(s.flask1Millilitres, FlaskMl[polymer.flask]);
    }
    for (const ReportSection& s : report.sections) {
        ASSERT_EQ(s.rows.size(), 241U) << s.material;
        EXPECT_EQ(s.rows.front().wavelength, 280.0);
        EXPECT_EQ(s.rows.back().wavelength, 400.0);
    }

    const LabelAnalysis analysis = AnalyseLabels(report);
    // The calibration slopes are the chromophores' molar absorption coefficients.
    EXPECT_NEAR(analysis.anthracene.atAnthraceneBand / 8685.0, 1.0, 0.02);
    EXPECT_NEAR(analysis.acenaphthene.atAcenaphtheneBand / 6633.06, 1.0, 0.02);
    // Each dilution lies on its calibration line: a wrongly stored dilution stands out.
    for (const ReportSection& s : report.sections) {
        if (s.material == "AMMP") {
            const double expected =
                analysis.anthracene.atAnthraceneBand * DilutionMolarity(s, AmmpGramsPerMole);
            EXPECT_NEAR(s.AbsorbanceAt(AnthraceneBandNm) / expected, 1.0, 0.02)
                << "AMMP " << s.measurement;
        } else if (s.material == "Acenaphthene") {
            const double expected = analysis.acenaphthene.atAcenaphtheneBand *
                                    DilutionMolarity(s, AcenaphtheneGramsPerMole);
            EXPECT_NEAR(s.AbsorbanceAt(AcenaphtheneBandNm) / expected, 1.0, 0.02)
                << "Acenaphthene " << s.measurement;
        }
    }

    std::printf(
        "[ recovered  ] AMMA/Copolymer-1 %.4f  ACE/Copolymer-2 %.4f  "
        "AMMA/Copolymer-3 %.4f  ACE/Copolymer-3 %.4f  (slopes %.1f, %.1f)\n",
        analysis.percent[0], analysis.percent[1], analysis.percent[2], analysis.percent[3],
        analysis.anthracene.atAnthraceneBand, analysis.acenaphthene.atAcenaphtheneBand);
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_NEAR(analysis.percent[n] / SupervisorPercent[n], 1.0, 0.03)
            << "label " << n + 1 << ": " << analysis.percent[n] << " % for " << SupervisorPercent[n]
            << " %";
}

TEST(WholeClass, DecimalCommaLocaleLeavesTheReportUnchanged) {
    const ClassRun* reference = CLocaleRun();
    ASSERT_NE(reference, nullptr) << "the class in the C locale did not get to the export";

    CLibraryLocale german("de_DE.UTF-8");
    if (!german.available)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << "the locale does not write decimal commas";

    ClassRun run;
    RunWholeClass(run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(run.messages, reference->messages);
    EXPECT_EQ(run.textRecord, reference->textRecord);

    // Byte for byte the same, but for the date and time of the header.
    QList<QByteArray> lines = run.report.split('\n');
    QList<QByteArray> expected = reference->report.split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    ASSERT_GT(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith("Report  : "));
    lines.removeAt(2);
    expected.removeAt(2);
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].toStdString(), expected[i].toStdString())
            << "line " << (i < 2 ? i + 1 : i + 2);

    const ParsedReport report = ParseReport(Str(run.report));
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(report.sections.size(), 9U);
}

// The work-up itself, on a report written from a record whose spectra are the noise-
// free Beer-Lambert absorbances of perfectly filled solutions: the percentages must
// come back almost exactly, so the tolerance of the class above is spent on the
// student's and the instrument's imprecision, not on the arithmetic.
TEST(WholeClass, WorkUpIsExactOnNoiseFreeSpectra) {
    auto record = std::make_unique<TSessionRecord>();
    std::memset(record.get(), 0, sizeof(TSessionRecord));
    ResetSessionRecord(*record);
    record->SessionReference.assign("CLASS7");
    for (int n = 1; n <= 4; ++n)
        record->LabelPercent[n] =
            static_cast<float>(SupervisorPercent[static_cast<std::size_t>(n - 1)]);
    ReportSelection selection{};
    const auto measured = [&](int m, int k) {
        record->SolutionPrepared[m][k] = 1;
        record->SpectrumMeasured[m][k] = 1;
        selection[m][k] = true;
        Cuvette cuvette;
        LoadSampleCuvette(*record, m, k, cuvette);
        for (int i = 0; i < SpectrumPoints; ++i)
            record->SavedAbsorbance[m][k][i] = cuvette.absorbance[static_cast<std::size_t>(i)] -
                                               SolventAbsorbance()[static_cast<std::size_t>(i)];
    };
    for (const ModelCompound& c : {Ammp, Acenaphthene}) {
        record->StockPrepared[c.material] = 1;
        record->StockWeight[c.material] = c.stockMilligrams;
        record->StockFlask[c.material] = c.stockFlask;
        record->StockConcentration[c.material] =
            StockConcentration(c.stockMilligrams, c.stockFlask, 100.0F);
        for (int k = 1; k <= 3; ++k) {
            const Dilution& d = c.dilutions[static_cast<std::size_t>(k - 1)];
            record->DilutionPipette[c.material][k] = d.pipette;
            record->DilutionFlask[c.material][k] = d.flask;
            record->DilutionFactor[c.material][k] = DilutionFactor(d.pipette, d.flask, 100.0F);
            measured(c.material, k);
        }
    }
    for (const Copolymer& p : Copolymers) {
        record->PolymerWeight[p.material][1] = p.milligrams;
        record->PolymerFlask[p.material][1] = p.flask;
        record->PolymerConcentration[p.material][1] =
            PolymerConcentration(p.milligrams, p.flask, 100.0F);
        measured(p.material, 1);
    }

    const ParsedReport report = ParseReport(MeasurementReport(*record, selection, "today"));
    EXPECT_TRUE(report.problems.empty());
    const LabelAnalysis analysis = AnalyseLabels(report);
    EXPECT_NEAR(analysis.anthracene.atAnthraceneBand, 8685.0, 1.0);
    EXPECT_NEAR(analysis.acenaphthene.atAcenaphtheneBand, 6633.06, 1.0);
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_NEAR(analysis.percent[n], SupervisorPercent[n], 1e-4 * SupervisorPercent[n]);
}

}  // namespace
}  // namespace pelmora::testing
