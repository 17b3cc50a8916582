# The manual page, and the Debian package built with CPack. scripts/package.sh
# configures a Release build with -DQUILLFEN_PACKAGE=ON and runs cpack there.
include(GNUInstallDirs)
set(package_source ${PROJECT_SOURCE_DIR}/package)
set(package_build ${PROJECT_BINARY_DIR}/package)

# Text files that Debian installs compressed (gzip -9n, no name or time in it,
# so that the same source gives the same package).
function(quillfen_gzip input output)
    add_custom_command(OUTPUT ${output} COMMAND gzip -9n -c ${input} > ${output}
                       DEPENDS ${input} VERBATIM)
endfunction()

if(UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
    configure_file(${package_source}/quillfen1.1.in ${package_build}/quillfen1.1 @ONLY)
    quillfen_gzip(${package_build}/quillfen1.1 ${package_build}/quillfen1.1.gz)
    add_custom_target(manual_page ALL DEPENDS ${package_build}/quillfen1.1.gz)
    install(FILES ${package_build}/quillfen1.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

option(QUILLFEN_PACKAGE "Install the Debian files (/etc, the copyright) and set up cpack" OFF)
if(NOT QUILLFEN_PACKAGE)
    return()
endif()

# cpack installs what scripts/package.sh built, without building every target.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The example settings, all in comments, at the place the program reads them.
install(FILES ${package_source}/quillfen1.conf DESTINATION /etc/quillfen1)
file(WRITE ${package_build}/conffiles "/etc/quillfen1/quillfen1.conf\n")

configure_file(${package_source}/changelog.in ${package_build}/changelog @ONLY)
quillfen_gzip(${package_build}/changelog ${package_build}/changelog.gz)
add_custom_target(package_changelog ALL DEPENDS ${package_build}/changelog.gz)
install(FILES ${package_source}/copyright ${package_build}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillfen1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillfen1)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill program for linear equations in one variable")
# The long description, in lines that fit a terminal.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quillfen 1 teaches a student to solve linear equations in one variable\n"
       "the way it is done on paper: draw a problem, choose an operation, type\n"
       "the number to apply to both sides, watch the new equation, undo a step,\n"
       "and have the result judged. In test mode it keeps a score. Four types\n"
       "of equation are drilled: x + A = B, Ax = B, x/A = B and Ax + B = C.")
set(CPACK_PACKAGE_CONTACT "Marlowick Associates <software@marlowick.example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.marlowick.example.com/")
# The program depends on the libraries it links and on the fonts, looked up by
# name. What only reading aloud needs is recommended: the speech module's
# libraries, the speech service and its voices; without them the program runs
# and says that no voice is installed. package/debian-depends.cmake works the
# libraries out with dpkg-shlibdeps when cpack runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_QUILLFEN_SPEECH_RECOMMENDS qt6-speech-speechd-plugin speech-dispatcher-espeak-ng)
set(binaries "[[-e$<TARGET_FILE:quillfen1>]]")
if(TARGET quillfen1-speech)
    string(APPEND binaries " -dRecommends [[-e$<TARGET_FILE:quillfen1-speech>]]")
endif()
file(GENERATE OUTPUT ${package_build}/debian-binaries.cmake
     CONTENT "set(QUILLFEN_BINARIES ${binaries})\n")
set(CPACK_QUILLFEN_PACKAGE_BUILD ${package_build})
set(CPACK_PROJECT_CONFIG_FILE ${package_source}/debian-depends.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${package_build}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
