#include "app/Tallyglass.h"

#include "app/SingleInstance.h"
#include "windows/AboutWnd.h"
#include "windows/ControlWnd.h"
#include "windows/helpWnd.h"

#include <QIcon>
#include <QImageReader>

Tallyglass::Tallyglass(int& argc, char** argv)
    : QApplication(argc, argv) {}

void Tallyglass::setVersionData(const VersionData& data) {
    m_versionData = data;
    setApplicationName(data.packageInfo);
    setApplicationVersion(data.shortVersion);
    // The program ends only through Exit or by closing the calculator; a hidden
    // about box or a closed help window must never end it.
    setQuitOnLastWindowClosed(false);

    // Title bars and task bars use the small sizes; larger ones would be decoded
    // and handed to the window system for every window. Menus and launchers take
    // the installed icon theme's files instead.
    // Read as PNG outright: QIcon::addFile detects the format from content,
    // which loads every image plugin and its libraries before the first window.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(
            QStringLiteral(":/tallyglass/icons/%1x%1/apps/tallyglass.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
    // Lets Wayland desktops match the windows to the installed menu entry.
    setDesktopFileName(QStringLiteral("io.github.tallyglass.Tallyglass"));
}

void Tallyglass::prepareHighDpi() {
    // Fractional scale factors (125 %, 150 %) are used as they are, so the
    // window keeps its designed proportions on every monitor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void Tallyglass::openFirstWindow() {
    // A new about box shows itself; the calculator follows when it is dismissed.
    SingleInstance<AboutWnd>::get();
}

void Tallyglass::releaseWindows() {
    SingleInstance<helpWnd>::destroy();
    SingleInstance<AboutWnd>::destroy();
    SingleInstance<ControlWnd>::destroy();
}
