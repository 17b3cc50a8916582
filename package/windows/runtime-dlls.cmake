# Run at install time (install(SCRIPT)): copies into the install folder every
# DLL that the given programs and plugins load, found from their import tables
# in the given folders, under its own name. The system's DLLs are not in those
# folders and stay out.
#   QUILLFEN_DLL_USERS    the executables and plugins
#   QUILLFEN_DLL_FOLDERS  the folders to look in, the first first
#   QUILLFEN_OBJDUMP      MinGW's objdump
#   QUILLFEN_DLL_LINKS    a scratch folder
# CMake compares DLL names in lower case, as Windows does, and so looks for
# "qt6core.dll" on a file system that tells case: the folder of links gives
# every DLL a lower-case name that leads to it.
file(REMOVE_RECURSE "${QUILLFEN_DLL_LINKS}")
file(MAKE_DIRECTORY "${QUILLFEN_DLL_LINKS}")
foreach(folder IN LISTS QUILLFEN_DLL_FOLDERS)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" lower)
        if(NOT EXISTS "${QUILLFEN_DLL_LINKS}/${lower}")
            file(CREATE_LINK "${dll}" "${QUILLFEN_DLL_LINKS}/${lower}" SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${QUILLFEN_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${QUILLFEN_DLL_USERS}
    DIRECTORIES "${QUILLFEN_DLL_LINKS}"
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR system)
foreach(link IN LISTS found)
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
endforeach()
