#include "bench/StartupChild.h"

#include "app/Tallyglass.h"
#include "bench/ProbedApplication.h"
#include "bench/ProcessClock.h"
#include "support/MenuBar1.h"
#include "support/SingleInstance.h"
#include "windows/AboutWnd.h"
#include "windows/ControlWnd.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace startupchild {

namespace {

// A child that never sees its window drawn ends itself; the parent reports it.
constexpr int watchdogMs = 20000;
constexpr int watchdogStatus = 3;

struct Report {
    std::int64_t mainEntered = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
    long peakKib = 0;
    QSize size;
};

void noteLastWindow(Report& report, const QWidget* window) {
    report.last = processclock::nowNs();
    report.peakKib = processclock::peakRssKib();
    report.size = window->size();
    QCoreApplication::exit(0);
}

void print(const Report& report) {
    std::printf("bench main %lld\n", static_cast<long long>(report.mainEntered));
    std::printf("bench first %lld\n", static_cast<long long>(report.first));
    std::printf("bench last %lld\n", static_cast<long long>(report.last));
    std::printf("bench peak-kib %ld\n", report.peakKib);
    std::printf("bench size %d %d\n", report.size.width(), report.size.height());
    std::fflush(stdout);
}

QSize requestedSize(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::strcmp(argv[i], "--size") == 0 &&
            std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            return {width, height};
        }
    }
    return {880, 700};
}

void armWatchdog(QCoreApplication& app) {
    QTimer::singleShot(watchdogMs, &app, [] {
        std::fprintf(stderr, "no window was drawn within %d ms\n", watchdogMs);
        QCoreApplication::exit(watchdogStatus);
    });
}

// The program's own start-up and run, with the application's notify() watched.
int runProgram(int& argc, char** argv, Report& report) {
    ProbedApplication<Tallyglass> app(argc, argv);

    app.firstPaints().add([] { return SingleInstance<AboutWnd>::existing(); },
                          [&report] {
                              report.first = processclock::nowNs();
                              // Dismissed at once by a key press, so its 4-second timer plays no
                              // part.
                              QCoreApplication::postEvent(
                                  SingleInstance<AboutWnd>::existing(),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                                QStringLiteral(" ")));
                          });
    app.firstPaints().add(
        [] { return SingleInstance<ControlWnd>::existing(); },
        [&report] { noteLastWindow(report, SingleInstance<ControlWnd>::existing()); });
    armWatchdog(app);

    return app.run();
}

// A baseline window is done once it has been drawn: that moment is its start-up time.
int runUntilDrawn(ProbedApplication<QApplication>& app, QWidget& window, Report& report) {
    app.firstPaints().add([&window] { return &window; },
                          [&report, &window] {
                              report.first = processclock::nowNs();
                              noteLastWindow(report, &window);
                          });
    armWatchdog(app);
    window.show();
    return app.exec();
}

int runBare(int& argc, char** argv, Report& report) {
    const QSize size = requestedSize(argc, argv);
    ProbedApplication<QApplication> app(argc, argv);
    QWidget window;
    window.resize(size);
    return runUntilDrawn(app, window, report);
}

// Closer to what the calculator is made of: the same menu tree and a text
// area of the symbol display's size, but no pictures, fields or font fitting.
int runMainWindow(int& argc, char** argv, Report& report) {
    const QSize size = requestedSize(argc, argv);
    ProbedApplication<QApplication> app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    file->addAction(QStringLiteral("About"));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"))->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cu&t"))->setShortcut(QKeySequence::Cut);
    edit->addAction(QStringLiteral("&Copy"))->setShortcut(QKeySequence::Copy);
    edit->addAction(QStringLiteral("&Paste"))->setShortcut(QKeySequence::Paste);
    edit->addAction(QStringLiteral("&Delete"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"))->setShortcut(QKeySequence::SelectAll);
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("Window"));
    windows->addAction(QStringLiteral("Control"));
    windows->addAction(QStringLiteral("Info"));

    auto* client = new QWidget(&window);
    auto* area = new QTextEdit(client);
    area->setGeometry(30, 196, 812, 400);
    window.setCentralWidget(client);
    window.resize(size);

    return runUntilDrawn(app, window, report);
}

} // namespace

int run(std::string_view mode, std::int64_t mainEnteredNs, int& argc, char** argv) {
    Report report;
    report.mainEntered = mainEnteredNs;
    int status = 2;
    if (mode == program) {
        status = runProgram(argc, argv, report);
    } else if (mode == bare) {
        status = runBare(argc, argv, report);
    } else if (mode == mainWindow) {
        status = runMainWindow(argc, argv, report);
    } else {
        std::fprintf(stderr, "unknown mode %.*s\n", static_cast<int>(mode.size()), mode.data());
        return 2;
    }
    if (status == 0) {
        print(report);
    }
    return status;
}

} // namespace startupchild
