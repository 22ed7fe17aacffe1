#pragma once

#include "bench/FirstPaintWatch.h"

#include <QEvent>

// The application class App, unchanged but for notify(): every event still
// goes to App::notify, and a FirstPaintWatch hears of each paint and show
// event and of the end of each outermost delivery. The cost is one call and a counter per event.
template <class App> class ProbedApplication : public App {
public:
    ProbedApplication(int& argc, char** argv)
        : App(argc, argv) {}

    FirstPaintWatch& firstPaints() { return m_firstPaints; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_firstPaints.notePaint(receiver);
        } else if (event->type() == QEvent::Show) {
            m_firstPaints.noteShow(receiver);
        }
        ++m_depth;
        const bool result = App::notify(receiver, event);
        if (--m_depth == 0) {
            m_firstPaints.outermostEventDone();
        }
        return result;
    }

private:
    FirstPaintWatch m_firstPaints;
    int m_depth = 0;
};
