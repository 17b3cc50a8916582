# Settings of the WebAssembly build. The about screen relies on exceptions,
# so every unit, GoogleTest's included, is built with WebAssembly exceptions.
set(QUILLFEN_WITH_QT OFF CACHE BOOL "" FORCE)
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
# No run-time type information of our own classes: nothing casts or asks
# for a type, exceptions are caught as the standard library's, which keeps
# its own; some 2 KB less of a first visit's module, gzipped.
string(APPEND CMAKE_CXX_FLAGS " -fno-rtti")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
# The site's build is optimised across the libraries at the link: what the
# page never calls goes, some 8 KB of a first visit's module, gzipped.
string(APPEND CMAKE_CXX_FLAGS_MINSIZEREL " -flto")
string(APPEND CMAKE_EXE_LINKER_FLAGS_MINSIZEREL " -flto")

# Tests and the scenario runner run under node, with the real file system;
# their directories add these link options.
set(QUILLFEN_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
find_program(QUILLFEN_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUILLFEN_NODE};--no-experimental-fetch;--stack-size=8192")
