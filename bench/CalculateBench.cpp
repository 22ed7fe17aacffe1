#include "bench/CalculateBench.h"

#include "bench/PaintCounter.h"
#include "engine/DisplayBuilder.h"
#include "engine/FrequencyCounts.h"
#include "engine/InputCheck.h"
#include "support/SingleInstance.h"
#include "windows/ControlWnd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <variant>

namespace {

constexpr int firstShowTimeoutMs = 10000;
constexpr int repaintTimeoutMs = 2000;

QString symbolTextOfFirstExample() {
    const auto checked = tallyglass::checkInputs(".015", ".67", ".91");
    const tallyglass::FrequencyDisplay display = tallyglass::buildFrequencyDisplay(
        tallyglass::computeFrequencies(std::get<tallyglass::ProportionInputs>(checked)));
    return QString::fromStdString(display.symbolText);
}

} // namespace

CalculateBench::CalculateBench()
    : m_calculator(SingleInstance<ControlWnd>::get())
    , m_plain(std::make_unique<QTextEdit>())
    , m_symbolText(symbolTextOfFirstExample()) {
    m_calculator->prevFld()->setText(QStringLiteral(".015"));
    m_calculator->senFld()->setText(QStringLiteral(".67"));
    m_calculator->specFld()->setText(QStringLiteral(".91"));
    m_calculatorPaints = new PaintCounter(m_calculator->ddFld()->viewport());

    const QTextEdit* display = m_calculator->ddFld();
    m_plain->setAcceptRichText(false);
    m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_plain->resize(display->size());
    m_plain->setFont(display->font());
    // The display's narrow margin is what lets a full row fit on one line.
    m_plain->document()->setDocumentMargin(display->document()->documentMargin());
    m_plainPaints = new PaintCounter(m_plain->viewport());
}

CalculateBench::~CalculateBench() = default;

void CalculateBench::registerBenchmarks(int repetitions, double minSeconds) {
    const auto add = [&](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(repetitions)
            ->MinTime(minSeconds);
    };
    add(pressToRepaint, [this](benchmark::State& state) { press(state, true); });
    add(setTextToRepaint, [this](benchmark::State& state) { setText(state, true); });
    add(pressOnly, [this](benchmark::State& state) { press(state, false); });
    add(setTextOnly, [this](benchmark::State& state) { setText(state, false); });
}

bool CalculateBench::waitForRepaint(const PaintCounter& paints, int before, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (paints.count() == before) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

bool CalculateBench::showOnly(QWidget* window, QWidget* other, const PaintCounter& paints) {
    // One window at a time: without a window manager both would open at the same place.
    other->hide();
    if (window->isVisible() && paints.count() > 0) {
        return true;
    }
    const int before = paints.count();
    window->show();
    return waitForRepaint(paints, before, firstShowTimeoutMs);
}

void CalculateBench::press(benchmark::State& state, bool withRepaint) {
    if (!showOnly(m_calculator, m_plain.get(), *m_calculatorPaints)) {
        state.SkipWithError("the calculator was never drawn");
        return;
    }
    for (auto _ : state) {
        const int before = m_calculatorPaints->count();
        m_calculator->calcBtn_MouseDown();
        if (!withRepaint) {
            state.PauseTiming();
        }
        const bool repainted = waitForRepaint(*m_calculatorPaints, before, repaintTimeoutMs);
        if (!withRepaint) {
            state.ResumeTiming();
        }
        if (!repainted) {
            state.SkipWithError("the symbol display was not repainted");
            break;
        }
    }
}

void CalculateBench::setText(benchmark::State& state, bool withRepaint) {
    if (!showOnly(m_plain.get(), m_calculator, *m_plainPaints)) {
        state.SkipWithError("the text area was never drawn");
        return;
    }
    for (auto _ : state) {
        const int before = m_plainPaints->count();
        m_plain->setPlainText(m_symbolText);
        if (!withRepaint) {
            state.PauseTiming();
        }
        const bool repainted = waitForRepaint(*m_plainPaints, before, repaintTimeoutMs);
        if (!withRepaint) {
            state.ResumeTiming();
        }
        if (!repainted) {
            state.SkipWithError("the text area was not repainted");
            break;
        }
    }
}
