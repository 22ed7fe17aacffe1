#include "app/Tallyglass.h"
#include "bench/CalculateBench.h"
#include "bench/EngineResults.h"
#include "bench/MedianReporter.h"
#include "bench/ProcessClock.h"
#include "bench/ResultTable.h"
#include "bench/StartupChild.h"
#include "bench/StartupRunner.h"
#include "support/MenuBar1.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double startupGoal = 1.3;
constexpr double memoryGoal = 1.25;
constexpr double calculateGoal = 1.5;

struct Options {
    int runs = 21;
    int repetitions = 15;
    double minSeconds = 0.1;
    std::vector<std::string> platforms;
    std::string engineResults;
    std::vector<char*> benchmarkArguments;
};

void usage() {
    std::fprintf(stderr,
                 "usage: tallyglass_gui_bench [--runs N] [--repetitions N] [--min-time SECONDS]\n"
                 "                            [--platforms xcb,offscreen] [--engine-results FILE]\n"
                 "                            [--benchmark_... flags]\n");
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) {
            parts.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

bool parse(int argc, char** argv, Options& options) {
    options.benchmarkArguments.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--runs" && hasValue) {
            options.runs = std::atoi(argv[++i]);
        } else if (argument == "--repetitions" && hasValue) {
            options.repetitions = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--min-time" && hasValue) {
            options.minSeconds = std::atof(argv[++i]);
        } else if (argument == "--platforms" && hasValue) {
            options.platforms = split(argv[++i]);
        } else if (argument == "--engine-results" && hasValue) {
            options.engineResults = argv[++i];
        } else if (argument.rfind("--benchmark_", 0) == 0) {
            options.benchmarkArguments.push_back(argv[i]);
        } else {
            return false;
        }
    }
    if (options.platforms.empty()) {
        // xcb needs an X server (xvfb-run); offscreen always works.
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            options.platforms.push_back("xcb");
        }
        options.platforms.push_back("offscreen");
    }
    return true;
}

std::string executablePath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string milliseconds(double value) {
    return format("%.1f ms", value);
}

std::string mebibytes(double value) {
    return format("%.1f MiB", value);
}

std::string nanoseconds(double value) {
    const std::string digits = format("%.0f", value);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[at];
    }
    return grouped + " ns";
}

std::string ratio(double value, double base) {
    return value > 0 && base > 0 ? format("%.2f×", value / base) : "n/a";
}

std::string verdict(double value, double base, double goal) {
    if (value <= 0 || base <= 0) {
        return "n/a";
    }
    // Judged on the ratio as shown, two decimals, so the table never contradicts itself.
    return std::round(value / base * 100) / 100 <= goal ? "met" : "missed";
}

std::string goal(double value) {
    return format("≤ %g×", value);
}

void addStartupRows(ResultTable& table, const StartupRunner& runner, const std::string& platform) {
    const auto program = runner.figures(platform, std::string(startupchild::program));
    const auto bare = runner.figures(platform, std::string(startupchild::bare));
    const auto fair = runner.figures(platform, std::string(startupchild::mainWindow));
    const std::string where = " (" + platform + ")";
    const auto row = [&](const std::string& measure, double mine, double base, double fairer,
                         double target, std::string (*unit)(double)) {
        const auto shown = [&](double value) { return value > 0 ? unit(value) : "failed"; };
        table.addRow({measure + where, shown(mine), shown(base), ratio(mine, base), goal(target),
                      verdict(mine, base, target), shown(fairer), ratio(mine, fairer)});
    };
    row("Start-up to about box drawn", program.firstMs, bare.lastMs, fair.lastMs, startupGoal,
        milliseconds);
    row("Start-up to calculator drawn", program.lastMs, bare.lastMs, fair.lastMs, startupGoal,
        milliseconds);
    row("Peak memory, calculator drawn", program.peakMiB, bare.peakMiB, fair.peakMiB, memoryGoal,
        mebibytes);
}

void addCalculateRows(ResultTable& table, const MedianReporter& reporter,
                      const std::string& platform) {
    const std::string where = " (" + platform + ")";
    const double press = reporter.medianNs(CalculateBench::pressToRepaint);
    const double setText = reporter.medianNs(CalculateBench::setTextToRepaint);
    table.addRow({"Calculate, press to ddFld repainted" + where, nanoseconds(press),
                  nanoseconds(setText) + " setPlainText, repainted", ratio(press, setText),
                  goal(calculateGoal), verdict(press, setText, calculateGoal), "", ""});
    const double pressOnly = reporter.medianNs(CalculateBench::pressOnly);
    const double setTextOnly = reporter.medianNs(CalculateBench::setTextOnly);
    table.addRow({"Calculate handler alone, no repaint" + where, nanoseconds(pressOnly),
                  nanoseconds(setTextOnly) + " setPlainText alone", ratio(pressOnly, setTextOnly),
                  "", "", "", ""});
}

void addEngineRows(ResultTable& table, const EngineResults& engine) {
    const double copy = engine.nanoseconds(QStringLiteral("copySymbolText"));
    const auto row = [&](const char* measure, const char* name) {
        const double value = engine.nanoseconds(QString::fromLatin1(name));
        table.addRow({measure, nanoseconds(value), nanoseconds(copy) + " copy of the text",
                      ratio(value, copy), "", "", "", ""});
    };
    row("Engine: three texts to display (textsToDisplay)", "textsToDisplay");
    row("Engine: counts to display (buildDisplay)", "buildDisplay");
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t entered = processclock::nowNs();
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        return startupchild::run(argv[2], entered, argc, argv);
    }

    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    const double loadBefore = processclock::loadAverage();

    StartupRunner startup(executablePath(), options.runs);
    if (options.runs > 0) {
        startup.measure(options.platforms,
                        {std::string(startupchild::program), std::string(startupchild::bare),
                         std::string(startupchild::mainWindow)});
    }

    for (const std::string& platform : options.platforms) {
        for (const std::string_view mode :
             {startupchild::program, startupchild::bare, startupchild::mainWindow}) {
            const auto figures = startup.figures(platform, std::string(mode));
            std::fprintf(stderr,
                         "%-9s %-7s runs %2d  main() %6.1f ms  first drawn %6.1f ms  last drawn "
                         "%6.1f ms  peak %5.1f MiB\n",
                         platform.c_str(), std::string(mode).c_str(), figures.runs, figures.mainMs,
                         figures.firstMs, figures.lastMs, figures.peakMiB);
        }
    }

    // Calculate runs in this process, on the first platform asked for.
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(options.platforms.front()));
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    Tallyglass app(appArgc, appArgv);

    MedianReporter reporter;
    {
        CalculateBench calculate;
        calculate.registerBenchmarks(options.repetitions, options.minSeconds);
        // Repetitions of the program and of the baseline take turns, so load from
        // other work on the machine falls on both alike.
        static char interleave[] = "--benchmark_enable_random_interleaving=true";
        std::vector<char*> arguments{options.benchmarkArguments.front(), interleave};
        arguments.insert(arguments.end(), options.benchmarkArguments.begin() + 1,
                         options.benchmarkArguments.end());
        int benchmarkArgc = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        benchmark::Initialize(&benchmarkArgc, arguments.data());
        if (benchmark::ReportUnrecognizedArguments(benchmarkArgc, arguments.data())) {
            return 2;
        }
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        Tallyglass::releaseWindows();
    }
    const double loadAfter = processclock::loadAverage();

    ResultTable table({"Measure", "Tallyglass", "Bare Qt baseline", "Ratio", "Goal", "Verdict",
                       "QMainWindow + menus + QTextEdit", "Ratio"});
    if (options.runs > 0) {
        for (const std::string& platform : options.platforms) {
            addStartupRows(table, startup, platform);
        }
    }
    addCalculateRows(table, reporter, QGuiApplication::platformName().toStdString());
    if (!options.engineResults.empty()) {
        addEngineRows(table, EngineResults::load(QString::fromStdString(options.engineResults)));
    }
    std::printf("%s\n", table.markdown().c_str());
    std::printf("Medians: start-up and memory of %d runs per window, Calculate of %d "
                "repetitions. %u CPUs, load average %.2f before and %.2f after, Qt %s.\n",
                options.runs, options.repetitions, std::thread::hardware_concurrency(), loadBefore,
                loadAfter, qVersion());
    std::printf("Start-up runs from just before posix_spawn to the end of the event delivery in "
                "which the window was first painted and flushed; the about box is dismissed by a "
                "key press as soon as it is drawn. Calculate calls calcBtn_MouseDown() with "
                ".015, .67 and .91 in the fields.\n");
    return 0;
}
