#include "bench/StartupRunner.h"

#include "bench/ChildProcess.h"
#include "bench/StartupChild.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

constexpr int childTimeoutMs = 30000;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

StartupRunner::StartupRunner(std::string executable, int runs)
    : m_executable(std::move(executable))
    , m_runs(runs) {}

std::vector<std::string> StartupRunner::argumentsFor(const std::string& platform,
                                                     const std::string& mode) const {
    std::vector<std::string> arguments{"--child", mode};
    if (const auto size = m_sizes.find(platform); size != m_sizes.end()) {
        arguments.insert(arguments.end(), {"--size", size->second});
    }
    return arguments;
}

bool StartupRunner::runOnce(const std::string& platform, const std::string& mode,
                            Sample& sample) const {
    const ChildProcess::Result result =
        ChildProcess::run(m_executable, argumentsFor(platform, mode),
                          {"QT_QPA_PLATFORM=" + platform}, childTimeoutMs);
    long long mainAt = 0;
    long long firstAt = 0;
    long long lastAt = 0;
    long peakKib = 0;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), "bench main %lld", &mainAt);
        std::sscanf(line.c_str(), "bench first %lld", &firstAt);
        std::sscanf(line.c_str(), "bench last %lld", &lastAt);
        std::sscanf(line.c_str(), "bench peak-kib %ld", &peakKib);
        std::sscanf(line.c_str(), "bench size %d %d", &sample.width, &sample.height);
    }
    if (result.exitStatus != 0 || result.timedOut || firstAt == 0 || lastAt == 0) {
        std::fprintf(stderr, "\n%s on %s failed (status %d%s):\n%s\n", mode.c_str(),
                     platform.c_str(), result.exitStatus, result.timedOut ? ", timed out" : "",
                     result.output.c_str());
        return false;
    }
    const auto sinceSpawn = [&](long long at) {
        return static_cast<double>(at - result.spawnedAtNs) / 1e6;
    };
    sample.mainMs = sinceSpawn(mainAt);
    sample.firstMs = sinceSpawn(firstAt);
    sample.lastMs = sinceSpawn(lastAt);
    sample.peakMiB = static_cast<double>(peakKib) / 1024;
    return true;
}

void StartupRunner::measure(const std::vector<std::string>& platforms,
                            const std::vector<std::string>& modes) {
    // One uncounted round fills the file cache and tells the calculator's size,
    // which the baselines then take.
    for (const std::string& platform : platforms) {
        Sample sample;
        if (runOnce(platform, std::string(startupchild::program), sample)) {
            m_sizes[platform] = std::to_string(sample.width) + "x" + std::to_string(sample.height);
        }
        for (const std::string& mode : modes) {
            runOnce(platform, mode, sample);
        }
    }
    for (int round = 0; round < m_runs; ++round) {
        std::fprintf(stderr, "\rstart-up: round %d of %d", round + 1, m_runs);
        std::fflush(stderr);
        for (const std::string& platform : platforms) {
            // Each round starts with the next mode, so no mode always follows the same one.
            for (std::size_t i = 0; i < modes.size(); ++i) {
                const std::string& mode = modes[(round + i) % modes.size()];
                Sample sample;
                if (runOnce(platform, mode, sample)) {
                    m_samples[{platform, mode}].push_back(sample);
                }
            }
        }
    }
    std::fprintf(stderr, "\n");
}

StartupRunner::Figures StartupRunner::figures(const std::string& platform,
                                              const std::string& mode) const {
    Figures figures;
    const auto found = m_samples.find({platform, mode});
    if (found == m_samples.end()) {
        return figures;
    }
    const std::vector<Sample>& samples = found->second;
    const auto medianOf = [&](double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            values.push_back(sample.*field);
        }
        return median(values);
    };
    figures.runs = static_cast<int>(samples.size());
    figures.mainMs = medianOf(&Sample::mainMs);
    figures.firstMs = medianOf(&Sample::firstMs);
    figures.lastMs = medianOf(&Sample::lastMs);
    figures.peakMiB = medianOf(&Sample::peakMiB);
    return figures;
}
