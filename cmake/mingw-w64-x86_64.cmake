# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (the posix thread model).
# The runtime is linked statically, so the programs need no DLL beside them; tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kadenzo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kadenzo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kadenzo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kadenzo_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kadenzo_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(KADENZO_WINE wine)
if(KADENZO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KADENZO_WINE})
endif()
