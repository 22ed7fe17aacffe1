#include "bench/MedianReporter.h"

#include <iostream>

MedianReporter::MedianReporter()
    : ConsoleReporter(OO_Tabular) {
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        const double nanoseconds = run.GetAdjustedRealTime() *
                                   benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                   benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_medians[name] = nanoseconds;
        } else if (run.run_type == Run::RT_Iteration) {
            m_single[name] = nanoseconds;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double MedianReporter::medianNs(const std::string& name) const {
    if (const auto found = m_medians.find(name); found != m_medians.end()) {
        return found->second;
    }
    // A single repetition has no aggregates.
    const auto found = m_single.find(name);
    return found == m_single.end() ? 0 : found->second;
}
