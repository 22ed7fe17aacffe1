#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The usual console output, sent to stderr so stdout keeps only the table,
// and the median real time of each benchmark in nanoseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // 0 when the benchmark did not run or failed.
    double medianNs(const std::string& name) const;

private:
    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_single;
};
