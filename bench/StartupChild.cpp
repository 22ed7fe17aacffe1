#include "bench/StartupChild.h"

#include "bench/ProbedApplication.h"
#include "bench/ProgramUnderTest.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TALLYGLASS_BENCH_CALLGRIND 1
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace startupchild {

namespace {

// A child that never sees its window drawn ends itself; the parent reports it.
constexpr int watchdogMs = 20000;
constexpr int watchdogStatus = 3;

// Under callgrind (StartupRunner::countInstructions) a child runs some fifty
// times slower, and counts instructions only between handOverBegins() and
// lastWindowDrawn(); anywhere else these do nothing.
bool underValgrind() {
#ifdef TALLYGLASS_BENCH_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

void toggleInstructionCount() {
#ifdef TALLYGLASS_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

// CLOCK_MONOTONIC, one clock for the whole machine, so the launcher's time
// and the child's can be set against each other.
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Options {
    QString mode;
    std::int64_t startedNs = 0;
    QSize size{880, 700};
};

Options parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    QCommandLineParser parser;
    const QCommandLineOption child(QStringLiteral("child"), QString(), QStringLiteral("mode"));
    const QCommandLineOption started(QStringLiteral("started-at"), QString(), QStringLiteral("ns"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    parser.addOptions({child, started, size});
    // Qt's own options (-platform and the like) may follow.
    parser.parse(arguments);

    Options options;
    options.mode = parser.value(child);
    options.startedNs = parser.value(started).toLongLong();
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) {
        options.size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    return options;
}

// Peak resident memory of this process image: VmHWM starts afresh at exec,
// unlike getrusage's maximum, which would also count the launcher.
double peakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression line(QStringLiteral("^VmHWM:\\s+(\\d+) kB"),
                                             QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
        if (match.hasMatch()) {
            return match.captured(1).toDouble() / 1024;
        }
    }
    return 0;
}

// The image format plugins mapped into this process, by file name.
QString imagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QStringLiteral("unknown");
    }
    // Read whole: a /proc file has no size, so atEnd() would hold at once.
    QSet<QString> found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            found.insert(QString::fromLocal8Bit(line.trimmed()).section(QLatin1Char('/'), -1));
        }
    }
    QStringList names(found.cbegin(), found.cend());
    names.sort();
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(','));
}

// CPU time of the whole process, all threads: under load it is steadier than
// the time on the clock, which also counts waiting for a CPU.
std::int64_t cpuNs() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return std::int64_t{cpu.tv_sec} * 1'000'000'000 + cpu.tv_nsec;
}

QString milliseconds(std::int64_t ns) {
    return QString::number(double(ns) / 1e6, 'f', 3);
}

class Report {
public:
    explicit Report(std::int64_t startedNs)
        : m_startedNs(startedNs) {}

    void line(const char* key, const QString& value) {
        std::printf("bench %s %s\n", key, qPrintable(value));
    }
    void time(const char* key, std::int64_t atNs = nowNs()) {
        line(key, milliseconds(atNs - m_startedNs));
    }

    // The window that counts as usable is drawn: memory, size and plugins now.
    void usable(const QWidget* window) {
        line("peak-mib", QString::number(peakMiB(), 'f', 2));
        line("size", QStringLiteral("%1 %2").arg(window->width()).arg(window->height()));
        line("image-plugins", imagePlugins());
    }

    // The hand-over to the last window begins; that window gets its show event.
    void handOverBegins() {
        m_handOverNs = nowNs();
        m_handOverCpuNs = cpuNs();
        toggleInstructionCount();
    }
    void lastWindowShown() { m_shownNs = nowNs(); }

    void lastWindowDrawn() {
        if (m_handOverNs > 0) {
            toggleInstructionCount();
        }
        m_lastNs = nowNs();
        m_lastCpuNs = cpuNs();
    }

    // Reports the last window and the hand-over to it, and ends the child.
    void finish() {
        time("last", m_lastNs);
        if (m_handOverNs > 0) {
            line("hand-over", milliseconds(m_lastNs - m_handOverNs));
            line("hand-over-shown", milliseconds(m_shownNs - m_handOverNs));
            line("hand-over-cpu", milliseconds(m_lastCpuNs - m_handOverCpuNs));
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    std::int64_t m_startedNs;
    std::int64_t m_handOverNs = 0;
    std::int64_t m_handOverCpuNs = 0;
    std::int64_t m_shownNs = 0;
    std::int64_t m_lastNs = 0;
    std::int64_t m_lastCpuNs = 0;
};

void armWatchdog(QCoreApplication& app) {
    const int limitMs = underValgrind() ? 20 * watchdogMs : watchdogMs;
    QTimer::singleShot(limitMs, &app, [limitMs] {
        std::fprintf(stderr, "no window was drawn within %d ms\n", limitMs);
        QCoreApplication::exit(watchdogStatus);
    });
}

// The program as it starts itself; only notify() is watched.
int runProgram(int& argc, char** argv, Report& report) {
    using namespace programundertest;
    return programundertest::run(
        argc, argv, [&report](QCoreApplication& app, FirstPaintWatch& firstPaints) {
            firstPaints.add(aboutBox, [&report] {
                report.time("first");
                // Dismissed by a key press as soon as it is drawn, so its 4-second
                // timer plays no part; the hand-over starts with the press.
                QTimer::singleShot(0, [&report] {
                    report.handOverBegins();
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                    QStringLiteral(" "));
                    QCoreApplication::sendEvent(aboutBox(), &press);
                });
            });
            // The calculator shows itself from its constructor, before calculator() knows it.
            firstPaints.addShow(isCalculator, [&report] { report.lastWindowShown(); });
            firstPaints.add(calculator, [&report] {
                report.lastWindowDrawn();
                report.usable(calculator());
                report.finish();
            });
            armWatchdog(app);
        });
}

// The same menu tree as the calculator and a text area of the symbol
// display's size, but no pictures, fields or font fitting.
std::unique_ptr<QMainWindow> menuWindow(QSize size) {
    auto window = std::make_unique<QMainWindow>();
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    file->addAction(QStringLiteral("About"));
    QMenu* edit = window->menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"))->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cu&t"))->setShortcut(QKeySequence::Cut);
    edit->addAction(QStringLiteral("&Copy"))->setShortcut(QKeySequence::Copy);
    edit->addAction(QStringLiteral("&Paste"))->setShortcut(QKeySequence::Paste);
    edit->addAction(QStringLiteral("&Delete"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"))->setShortcut(QKeySequence::SelectAll);
    QMenu* windows = window->menuBar()->addMenu(QStringLiteral("Window"));
    windows->addAction(QStringLiteral("Control"));
    windows->addAction(QStringLiteral("Info"));

    auto* client = new QWidget(window.get());
    auto* area = new QTextEdit(client);
    area->setGeometry(30, 196, 812, 400);
    window->setCentralWidget(client);
    window->resize(size);
    return window;
}

// A bare window of the calculator's size, drawn and nothing else.
int runBare(int& argc, char** argv, const Options& options, Report& report) {
    ProbedApplication<QApplication> app(argc, argv);
    QWidget window;
    window.resize(options.size);
    app.firstPaints().add([&window] { return &window; },
                          [&] {
                              report.time("first");
                              report.lastWindowDrawn();
                              report.usable(&window);
                              report.finish();
                          });
    armWatchdog(app);
    window.show();
    return app.exec();
}

// A menu window; once drawn it counts as started, and is then replaced by a
// new one the way the about box is replaced by the calculator, with fonts
// and styles already loaded for the first.
int runMainWindow(int& argc, char** argv, const Options& options, Report& report) {
    ProbedApplication<QApplication> app(argc, argv);
    const std::unique_ptr<QMainWindow> first = menuWindow(options.size);
    std::unique_ptr<QMainWindow> second;
    app.firstPaints().add([&first] { return first.get(); },
                          [&] {
                              report.time("first");
                              report.usable(first.get());
                              QTimer::singleShot(0, [&] {
                                  report.handOverBegins();
                                  first->hide();
                                  second = menuWindow(options.size);
                                  second->show();
                              });
                          });
    app.firstPaints().addShow(
        [&second](const QObject* object) { return second && object == second.get(); },
        [&report] { report.lastWindowShown(); });
    app.firstPaints().add([&second] { return second.get(); },
                          [&report] {
                              report.lastWindowDrawn();
                              report.finish();
                          });
    armWatchdog(app);
    first->show();
    return app.exec();
}

} // namespace

int launch(int argc, char** argv) {
    std::vector<std::string> arguments{argv[0]};
    for (int i = 2; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    arguments.emplace_back("--started-at");
    std::vector<char*> pointers;
    const std::int64_t started = nowNs();
    arguments.push_back(std::to_string(started));
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    execv("/proc/self/exe", pointers.data());
    std::perror("execv");
    return 127;
}

int run(int argc, char** argv) {
    const std::int64_t entered = nowNs();
    const Options options = parse(argc, argv);
    Report report(options.startedNs);
    report.time("main", entered);
    if (options.mode == program) {
        return runProgram(argc, argv, report);
    }
    if (options.mode == bare) {
        return runBare(argc, argv, options, report);
    }
    if (options.mode == mainWindow) {
        return runMainWindow(argc, argv, options, report);
    }
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(options.mode));
    return 2;
}

} // namespace startupchild
