#pragma once

#include <map>
#include <string>
#include <vector>

// Runs the start-up children over and over, the modes in turn, and keeps the
// median of each figure. Start-up is timed from just before posix_spawn in
// this process to the moment the child notes its window drawn.
class StartupRunner {
public:
    struct Figures {
        int runs = 0;
        double mainMs = 0;  // spawn to main() entered: loading and linking
        double firstMs = 0; // spawn to the first window drawn
        double lastMs = 0;  // spawn to the last window drawn
        double peakMiB = 0; // peak RSS once the last window is drawn
    };

    StartupRunner(std::string executable, int runs);

    // platform: a QT_QPA_PLATFORM value; mode: one of startupchild's modes.
    void measure(const std::vector<std::string>& platforms, const std::vector<std::string>& modes);

    // Zero runs when every child of that kind failed.
    Figures figures(const std::string& platform, const std::string& mode) const;

private:
    struct Sample {
        double mainMs = 0;
        double firstMs = 0;
        double lastMs = 0;
        double peakMiB = 0;
        int width = 0;
        int height = 0;
    };

    bool runOnce(const std::string& platform, const std::string& mode, Sample& sample) const;
    std::vector<std::string> argumentsFor(const std::string& platform,
                                          const std::string& mode) const;

    std::string m_executable;
    int m_runs;
    // The calculator's size per platform, learnt from the program's own first run.
    std::map<std::string, std::string> m_sizes;
    std::map<std::pair<std::string, std::string>, std::vector<Sample>> m_samples;
};
