// The start-up children alone, for a build of an earlier commit: scripts/bench
// builds this against that commit's program and the benchmark starts it beside
// its own children.
#include "bench/StartupChild.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--launch") == 0) {
        return startupchild::launch(argc, argv);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) {
        return startupchild::run(argc, argv);
    }
    std::fprintf(stderr, "usage: %s --launch --child MODE ... | --child MODE --started-at NS\n",
                 argv[0]);
    return 2;
}
