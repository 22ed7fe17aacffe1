#pragma once

// The engine on its own, registered beside the window benchmarks: a whole
// display built from counts for each of benchcases::cases, the first worked
// example from its three texts, and as the floor for both, one copy of a
// symbol text. Names: "engine/copy_symbol_text", "engine/texts_to_display"
// and benchcases::name("engine", case, "counts_to_display").
namespace enginebench {

inline constexpr const char* copySymbolText = "engine/copy_symbol_text";
inline constexpr const char* textsToDisplay = "engine/texts_to_display";
inline constexpr const char* countsToDisplay = "counts_to_display";

void registerBenchmarks(int repetitions, double minSeconds);

} // namespace enginebench
