# Cross-compiling for Windows x86-64 with Debian's MinGW-w64 (POSIX threads, which
# std::thread and std::mutex need). Test executables run under Wine through CTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BSZ_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BSZ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BSZ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BSZ_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot and the prefixes given on the command
# line (the static Qt, the cross-built GoogleTest); programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${BSZ_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 keeps its loader off PATH.
find_program(BSZ_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(BSZ_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BSZ_WINE})
endif()
