#include "app/MenuBar1.h"
#include "app/Tallyglass.h"

#include <QTimer>

int main(int argc, char** argv) {
    Tallyglass::prepareHighDpi();

    Tallyglass app(argc, argv);
    app.setVersionData(VersionData::tallyglass());
    MenuBar1::instance();

    QTimer::singleShot(0, &app, &Tallyglass::openFirstWindow);
    const int status = app.exec();
    Tallyglass::releaseWindows();
    return status;
}
