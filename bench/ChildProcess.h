#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts a program with posix_spawn, its stdout and stderr on one pipe, and
// waits for it to end (killing it after a time limit).
class ChildProcess {
public:
    struct Result {
        // CLOCK_MONOTONIC just before posix_spawn.
        std::int64_t spawnedAtNs = 0;
        int exitStatus = -1;
        bool timedOut = false;
        std::string output;
    };

    // environment: NAME=value entries added to (or replacing those of) this process's own.
    static Result run(const std::string& path, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, int timeoutMs);
};
