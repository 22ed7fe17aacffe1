#pragma once

#include <QString>

// What one start-up child process runs, and the launcher step before it.
//
// A child is started as "dbus-run-session -- BENCH --launch --child MODE ...".
// The launcher notes the time and replaces itself with "BENCH --child MODE
// --started-at NS ...", so the start of the session bus and of the launcher
// stay outside every measurement, while loading the program is inside.
//
// The child prints "bench KEY VALUE" lines on stdout, times in ms since the
// launcher's exec: main (main() entered), first (first window drawn), last
// (the last window drawn), hand-over (the second window's share: from the key
// press, or the call, that replaces the first window until the second is
// drawn), peak-mib (peak resident memory once the window that counts as
// usable is drawn), size (that window's size) and image-plugins (image format
// plugins mapped into the process by then, or "none").
namespace startupchild {

// The program's own start-up: about box, dismissed by a key press once drawn, then the calculator.
inline const QString program = QStringLiteral("program");
// A bare QWidget.
inline const QString bare = QStringLiteral("bare");
// A QMainWindow with the calculator's menus and a text area, then a hand-over to another one.
inline const QString mainWindow = QStringLiteral("mainwindow");

// argv is "BENCH --launch REST...": executes "BENCH REST... --started-at NS".
// Returns only when the exec fails.
int launch(int argc, char** argv);

// argv is "BENCH --child MODE --started-at NS [--size WxH]".
int run(int argc, char** argv);

} // namespace startupchild
