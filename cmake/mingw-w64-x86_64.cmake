# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (gcc-mingw-w64-x86-64-posix,
# g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64):
#   cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYGLASS_MINGW_PREFIX x86_64-w64-mingw32)
# The posix thread model: the win32 one of GCC 12 has no std::mutex or
# std::thread, and GoogleTest needs them on Windows.
set(CMAKE_C_COMPILER ${TALLYGLASS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYGLASS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYGLASS_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TALLYGLASS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: no libstdc++, libgcc or winpthread DLLs to ship
# beside them or to find under wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here can run on Linux under wine (test discovery, ctest).
find_program(TALLYGLASS_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(TALLYGLASS_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TALLYGLASS_WINE})
endif()
