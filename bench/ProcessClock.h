#pragma once

#include <cstdint>

// CLOCK_MONOTONIC is one clock for the whole machine, so a time taken in a
// child process can be set against a time taken in its parent.
namespace processclock {

std::int64_t nowNs();

// The process's peak resident set size so far (getrusage ru_maxrss), in KiB.
long peakRssKib();

// The 1-minute load average, or -1 when /proc/loadavg cannot be read.
double loadAverage();

} // namespace processclock
