# Cross-compiles 32-bit Windows with Debian's mingw-w64 (static runtime). The product starts no
# thread of its own, so it takes the win32 thread model, which needs no winpthread; the tests'
# build sets KENNWERK_THREAD_MODEL to posix for std::jthread.
set(CMAKE_SYSTEM_PROCESSOR i686)
if(NOT KENNWERK_THREAD_MODEL)
  set(KENNWERK_THREAD_MODEL win32)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# One self-contained, stripped exe: libstdc++ and libgcc linked in, no runtime DLL, and of the
# runtime only the functions the program calls. The link writes no time stamp into the PE header
# (and so no checksum that depends on one), so that every build of the same sources is the same
# file.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s -Wl,--gc-sections -Wl,--no-insert-timestamp")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
