#include "bench/EngineBench.h"

#include "bench/BenchCases.h"
#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace enginebench {

namespace {

using namespace tallyglass;

NaturalFrequencies countsOf(const char* prevalence) {
    const auto checked = checkInputs(prevalence, benchcases::sensitivity, benchcases::specificity);
    return computeFrequencies(std::get<ProportionInputs>(checked));
}

void copyText(benchmark::State& state) {
    const std::string text = buildFrequencyDisplay(countsOf(".015")).symbolText;
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void buildDisplay(benchmark::State& state, NaturalFrequencies counts) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(counts);
        FrequencyDisplay display = buildFrequencyDisplay(counts);
        benchmark::DoNotOptimize(display.symbolText.data());
        benchmark::ClobberMemory();
    }
}

void fromTexts(benchmark::State& state) {
    std::string prevalence = ".015";
    std::string sensitivity = benchcases::sensitivity;
    std::string specificity = benchcases::specificity;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prevalence.data());
        const auto checked = checkInputs(prevalence, sensitivity, specificity);
        FrequencyDisplay display =
            buildFrequencyDisplay(computeFrequencies(std::get<ProportionInputs>(checked)));
        benchmark::DoNotOptimize(display.symbolText.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

void registerBenchmarks(int repetitions, double minSeconds) {
    const auto settle = [&](benchmark::internal::Benchmark* benchmark) {
        benchmark->Repetitions(repetitions)->MinTime(minSeconds);
    };
    settle(benchmark::RegisterBenchmark(copySymbolText, copyText));
    settle(benchmark::RegisterBenchmark(textsToDisplay, fromTexts));
    for (const benchcases::Case& c : benchcases::cases) {
        settle(benchmark::RegisterBenchmark(
            benchcases::name("engine", c, countsToDisplay).c_str(),
            [counts = countsOf(c.prevalence)](benchmark::State& state) {
                buildDisplay(state, counts);
            }));
    }
}

} // namespace enginebench
