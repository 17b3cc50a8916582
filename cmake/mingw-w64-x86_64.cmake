# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (GCC, posix threads).
# The program links everything statically, so its executables run under Wine
# or on Windows without the MinGW run-time DLLs beside them.
# Qt for Windows is built with this file as well (scripts/windows-qt.sh), which
# sets QUILLFEN_MINGW_FOR_QT at its top: Qt's build takes only the compilers and
# search paths, for shared libraries and without Wine. Its cached build is not
# redone when this file changes; raise recipe_rev there for a change Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT QUILLFEN_MINGW_FOR_QT)
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

    # ctest runs the tests, and lists the GoogleTest cases, through Wine.
    find_program(QUILLFEN_WINE NAMES wine wine64)
    if(QUILLFEN_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLFEN_WINE})
    endif()
endif()
