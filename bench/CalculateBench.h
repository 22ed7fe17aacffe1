#pragma once

#include "bench/BenchCases.h"

#include <QString>

#include <functional>
#include <memory>

namespace benchmark {
class State;
}

class ControlWnd;
class PaintCounter;
class QTextEdit;
class QWidget;

// Calculate in the real calculator against a bare QTextEdit::setPlainText of
// the same symbol text, in a QTextEdit of the symbol display's size, font and
// margin, for each of benchcases::cases. Each is timed twice: up to the end
// of the repaint of the text area's viewport (the event loop runs until that
// paint event is over), and the call alone with the repaint outside the
// timing. Needs the application object.
class CalculateBench {
public:
    static constexpr const char* pressToRepaint = "press_to_repaint";
    static constexpr const char* setTextToRepaint = "setPlainText_to_repaint";
    static constexpr const char* pressOnly = "press_handler_only";
    static constexpr const char* setTextOnly = "setPlainText_only";

    CalculateBench();
    ~CalculateBench();

    // Names are benchcases::name("calculate", case, one of the four above).
    void registerBenchmarks(int repetitions, double minSeconds);

private:
    void press(benchmark::State& state, const benchcases::Case& c, bool withRepaint);
    void setText(benchmark::State& state, const QString& symbols, bool withRepaint);
    // Shows window alone, then times action, up to the end of the text area's
    // repaint or, without withRepaint, on its own.
    void measure(benchmark::State& state, QWidget* window, QWidget* other,
                 const PaintCounter& paints, bool withRepaint, const std::function<void()>& action);
    bool showOnly(QWidget* window, QWidget* other, const PaintCounter& paints);
    static bool waitForRepaint(const PaintCounter& paints, int before, int timeoutMs);

    ControlWnd* m_calculator = nullptr;
    std::unique_ptr<QTextEdit> m_plain;
    PaintCounter* m_calculatorPaints = nullptr;
    PaintCounter* m_plainPaints = nullptr;
};
