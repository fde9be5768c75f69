# What both Windows cross builds share: Debian's mingw-w64 for the processor the including file
# names, with the thread model it names, and only the target's own libraries and headers.
set(CMAKE_SYSTEM_NAME Windows)
set(kennwerk_triplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${kennwerk_triplet}-gcc-${KENNWERK_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${kennwerk_triplet}-g++-${KENNWERK_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${kennwerk_triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${kennwerk_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
