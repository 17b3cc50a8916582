# Installs the build into a scratch prefix and checks that the program, the
# desktop entry, the icon, the metainfo and the manual page land in their
# standard places.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/quillfen1
             share/applications/io.github.quillfen.Quillfen1.desktop
             share/icons/hicolor/scalable/apps/quillfen1.svg
             share/metainfo/io.github.quillfen.Quillfen1.metainfo.xml
             share/man/man1/quillfen1.1.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
message(STATUS "installed: program, desktop entry, icon, metainfo, manual page")
