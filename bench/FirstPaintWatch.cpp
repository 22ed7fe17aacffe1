#include "bench/FirstPaintWatch.h"

#include <QWidget>

#include <utility>

void FirstPaintWatch::add(WindowLookup window, Handler drawn) {
    m_entries.push_back({std::move(window), std::move(drawn)});
}

void FirstPaintWatch::addShow(std::function<bool(const QObject*)> isWindow, Handler shown) {
    m_shows.emplace_back(std::move(isWindow), std::move(shown));
}

void FirstPaintWatch::noteShow(QObject* receiver) {
    for (auto& [isWindow, shown] : m_shows) {
        if (shown && isWindow(receiver)) {
            std::exchange(shown, {})();
        }
    }
}

void FirstPaintWatch::notePaint(QObject* receiver) {
    if (!receiver->isWidgetType()) {
        return;
    }
    const QWidget* window = static_cast<QWidget*>(receiver)->window();
    for (Entry& entry : m_entries) {
        if (!entry.done && entry.window() == window) {
            entry.painted = true;
        }
    }
}

void FirstPaintWatch::outermostEventDone() {
    for (Entry& entry : m_entries) {
        if (entry.painted && !entry.done) {
            entry.done = true;
            entry.drawn();
        }
    }
}
