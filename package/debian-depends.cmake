# Read by cpack before it builds the Debian package: adds to the package's
# Depends what the program's libraries need and to its Recommends what the
# speech module's need, as dpkg-shlibdeps finds them in the built files.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
include(${CPACK_QUILLFEN_PACKAGE_BUILD}/debian-binaries.cmake)
# dpkg-shlibdeps runs in a folder that looks like a package's source.
set(work ${CPACK_QUILLFEN_PACKAGE_BUILD}/shlibdeps)
file(MAKE_DIRECTORY ${work}/debian)
file(TOUCH ${work}/debian/control)
execute_process(COMMAND dpkg-shlibdeps -O ${QUILLFEN_BINARIES} WORKING_DIRECTORY ${work}
                OUTPUT_VARIABLE fields ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" _ "${fields}")
set(libraries ${CMAKE_MATCH_1})
if(libraries STREQUAL "")
    message(FATAL_ERROR "dpkg-shlibdeps found no library for the program")
endif()
string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}, ")
string(REGEX MATCH "shlibs:Recommends=([^\n]*)" _ "${fields}")
if(CMAKE_MATCH_1)
    list(JOIN CPACK_QUILLFEN_SPEECH_RECOMMENDS ", " speech)
    string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", ${CMAKE_MATCH_1}, ${speech}")
endif()
