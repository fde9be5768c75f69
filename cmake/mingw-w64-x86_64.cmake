# Cross-compiles the same sources for 64-bit Windows, so that the tests can run under 64-bit Wine
# (wine64) on machines whose kernel cannot execute 32-bit code. The product stays the i686 build.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KENNWERK_THREAD_MODEL posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Debian's /usr/bin/wine prefers the 32-bit loader whenever wine32 is installed; call the 64-bit
# loader itself.
find_program(KENNWERK_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
if(NOT KENNWERK_WINE64)
  find_program(KENNWERK_WINE64 NAMES wine64 wine)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${KENNWERK_WINE64}")
