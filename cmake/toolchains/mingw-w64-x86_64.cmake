# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix).
# The posix flavour is the one whose libstdc++ has std::thread and friends. Everything is linked
# statically, so the programs need no MinGW DLL beside them, under Wine or on Windows.
#
#   cmake -S . -B build-mingw -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#     -DTHERMALOG_BUILD_GUI=OFF -DTHERMALOG_BUILD_BENCH=OFF
#
# When Wine is found, ctest runs the test programs through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(THERMALOG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${THERMALOG_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${THERMALOG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${THERMALOG_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${THERMALOG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(THERMALOG_WINE NAMES wine wine64 wine-stable)
if(THERMALOG_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${THERMALOG_WINE})
endif()
