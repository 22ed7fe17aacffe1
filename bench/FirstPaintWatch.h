#pragma once

#include <functional>
#include <vector>

class QObject;
class QWidget;

// Notes when windows are first drawn. A window counts as drawn at the end of
// the outermost event delivery (an expose or an update request from the event
// loop) during which any of its widgets got a paint event: by then Qt has
// painted the whole window and handed the picture to the window system.
class FirstPaintWatch {
public:
    using WindowLookup = std::function<QWidget*()>;
    using Handler = std::function<void()>;

    // The window is looked up on every paint, as it may not exist yet; drawn runs once.
    void add(WindowLookup window, Handler drawn);

    // shown runs once, at the first show event of a widget for which isWindow
    // holds (a window may show itself before its constructor has returned).
    void addShow(std::function<bool(const QObject*)> isWindow, Handler shown);

    void notePaint(QObject* receiver);
    void noteShow(QObject* receiver);
    void outermostEventDone();

private:
    struct Entry {
        WindowLookup window;
        Handler drawn;
        bool painted = false;
        bool done = false;
    };

    std::vector<Entry> m_entries;
    std::vector<std::pair<std::function<bool(const QObject*)>, Handler>> m_shows;
};
