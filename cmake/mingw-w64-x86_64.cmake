# Cross-building the Qt-free parts for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, for std::thread and std::mutex), and running what is built under Wine:
#
#   cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# MinGW-w64 keeps the 80-bit x87 long double the arithmetic depends on; MSVC and clang-cl do not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Only the cross compiler's own headers and libraries: the host's /usr/include must never be
# searched. Third-party headers come from copies (see cmake/WindowsThirdParty.cmake).
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file per program: no libstdc++, libgcc or winpthread DLLs to ship or to find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# What runs a built program: ctest runs each test program under Wine.
find_program(HELMARO_WINE NAMES wine64 wine)
if(HELMARO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HELMARO_WINE})
endif()

set(HELMARO_WITH_QT OFF CACHE BOOL "Build the windows and the print command (Qt 6)")
set(HELMARO_BUILD_BENCH OFF CACHE BOOL "Build the Google Benchmark programs")
