// The program under test as it was built while the application shell lived in
// app/: main() switched on high-DPI handling, set the version record, built the
// menu bar and opened the first window from the event loop.
#include "app/MenuBar1.h"
#include "app/SingleInstance.h"
#include "app/Tallyglass.h"
#include "bench/ProbedApplication.h"
#include "bench/ProgramUnderTest.h"
#include "windows/AboutWnd.h"
#include "windows/ControlWnd.h"

#include <QTimer>

namespace programundertest {

int run(int& argc, char** argv, const Prepare& prepare) {
    Tallyglass::prepareHighDpi();
    ProbedApplication<Tallyglass> app(argc, argv);
    app.setVersionData(VersionData::tallyglass());
    MenuBar1::instance();
    prepare(app, app.firstPaints());
    QTimer::singleShot(0, &app, &Tallyglass::openFirstWindow);
    const int status = app.exec();
    Tallyglass::releaseWindows();
    return status;
}

QWidget* aboutBox() {
    return SingleInstance<AboutWnd>::existing();
}

QWidget* calculator() {
    return SingleInstance<ControlWnd>::existing();
}

bool isCalculator(const QObject* object) {
    return qobject_cast<const ControlWnd*>(object) != nullptr;
}

} // namespace programundertest
