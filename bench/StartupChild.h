#pragma once

#include <cstdint>
#include <string_view>

// What a start-up child process runs: the program's own start-up, or a bare
// Qt window, or a main window with menus and a text area. The child prints
// "bench <key> <value>" lines on stdout: main (entry time), first and last
// (times the first and the last window were drawn, CLOCK_MONOTONIC ns),
// peak-kib (peak RSS when the last window was drawn) and size (that window's size).
namespace startupchild {

inline constexpr std::string_view program = "program";
inline constexpr std::string_view bare = "bare";
inline constexpr std::string_view mainWindow = "fair";

// argv holds "--child MODE [--size WxH]"; Qt ignores those arguments.
int run(std::string_view mode, std::int64_t mainEnteredNs, int& argc, char** argv);

} // namespace startupchild
