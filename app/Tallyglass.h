#pragma once

#include "app/VersionData.h"

#include <QApplication>

// The one application object. It adds nothing to QApplication but the version
// record; start-up and shutdown live in main() and the windows.
class Tallyglass : public QApplication {
    Q_OBJECT

public:
    Tallyglass(int& argc, char** argv);

    const VersionData& versionData() const { return m_versionData; }
    void setVersionData(const VersionData& data);

    // Switches on high-DPI handling; must run before the application object exists.
    static void prepareHighDpi();

    // Opens the start-up window; runs once the event loop is about to start.
    static void openFirstWindow();

    // Deletes the windows once the event loop has ended, so nothing outlives the application.
    static void releaseWindows();

private:
    VersionData m_versionData;
};
