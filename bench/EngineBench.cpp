#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tallyglass;

// .015 / .67 / .91: 15 with the condition, 10 true and 89 false positives.
const NaturalFrequencies firstExample{15, 10, 5, 985, 896, 89};

// The floor for any display: one copy of a symbol text of the same size.
void copySymbolText(benchmark::State& state) {
    const std::string text = buildFrequencyDisplay(firstExample).symbolText;
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copySymbolText);

void buildDisplay(benchmark::State& state) {
    NaturalFrequencies counts = firstExample;
    for (auto _ : state) {
        benchmark::DoNotOptimize(counts);
        FrequencyDisplay display = buildFrequencyDisplay(counts);
        benchmark::DoNotOptimize(display.symbolText.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(buildDisplay);

void textsToDisplay(benchmark::State& state) {
    std::string prevalence = ".015";
    std::string sensitivity = ".67";
    std::string specificity = ".91";
    for (auto _ : state) {
        benchmark::DoNotOptimize(prevalence.data());
        const auto checked = checkInputs(prevalence, sensitivity, specificity);
        FrequencyDisplay display =
            buildFrequencyDisplay(computeFrequencies(std::get<ProportionInputs>(checked)));
        benchmark::DoNotOptimize(display.symbolText.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(textsToDisplay);

// Shows the runs as usual and keeps their times for the ratios printed last.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures usually end up in a log or a report.
    RatioReporter()
        : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_nanoseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const auto floor = m_nanoseconds.find("copySymbolText");
        if (floor == m_nanoseconds.end() || floor->second <= 0) {
            return;
        }
        std::printf("\nAgainst copying a 2,041-character text (%.1f ns):\n", floor->second);
        for (const auto& [name, nanoseconds] : m_nanoseconds) {
            if (name != floor->first) {
                std::printf("  %-16s %8.1f ns  %5.1f x copy\n", name.c_str(), nanoseconds,
                            nanoseconds / floor->second);
            }
        }
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
