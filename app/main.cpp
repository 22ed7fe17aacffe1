#include "app/Tallyglass.h"

#ifdef Q_OS_WIN
#include "resources/VersionData.h"

#include <string>
#include <windows.h>
#endif

int main(int argc, char** argv) {
#ifdef Q_OS_WIN
    // Tells the installer and the uninstaller that the program is running, so
    // that they ask for it to be closed instead of failing on its locked file.
    // The handle stays open until the process ends, and the mutex with it.
    const std::wstring runningMarker =
        L"Local\\" + VersionData::tallyglass().desktopFileName.toStdWString();
    CreateMutexW(nullptr, FALSE, runningMarker.c_str());
#endif
    Tallyglass app(argc, argv);
    return app.run();
}
