#include "app/Tallyglass.h"

int main(int argc, char** argv) {
    Tallyglass app(argc, argv);
    return app.run();
}
