#pragma once

#include "resources/VersionData.h"

#include <QApplication>

// The one application object, holding the version record. Making it is the
// program's whole start-up before the first window: the high-DPI policy, the
// program's identity (name, version, window icon, desktop file name), the quit
// policy and the shared menu bar. The program, the window tests and the
// benchmark all start by making one.
class Tallyglass : public QApplication {
    Q_OBJECT

public:
    // The program reads no command line: of its arguments only the program
    // name reaches Qt, so Qt's own options (-reverse, -style,
    // -qwindowgeometry...) cannot change the program either.
    Tallyglass(int argc, char** argv);

    const VersionData& versionData() const { return m_versionData; }

    // Opens the start-up window, runs the event loop and deletes the windows
    // once it has ended; returns the exit status.
    int run();

    // Opens the start-up window; run() calls it once the event loop has started.
    static void openFirstWindow();

    // Deletes the windows, so nothing outlives the application object.
    static void releaseWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the program name alone as Qt's argument list; returns its count.
    static int& programNameOnly(int argc, char** argv);

    // Sets the high-DPI policy, which must be in place before QApplication is
    // constructed; returns argc so the constructor can call it first.
    static int& withHighDpiPolicy(int& argc);

    void applyIdentity();
    // The icon title bars and task bars show, read once the first window has
    // been painted: the about box, which comes first, has no title bar.
    void setWindowIconAfterFirstPaint();
    void loadWindowIcon();

    VersionData m_versionData;
};
