# The Windows program: its icon and version resource, and install rules that
# make one self-contained folder of it (the program, the Qt libraries and
# plugins it loads, the MinGW run-time libraries they need, qt.conf and the
# example settings). scripts/windows-package.sh turns that folder into the
# installer and the portable zip.
set(windows_source ${PROJECT_SOURCE_DIR}/package/windows)
set(windows_build ${PROJECT_BINARY_DIR}/package/windows)
enable_language(RC)

# The icon, drawn from the SVG at the sizes Explorer and the task bar ask for;
# the largest is kept as PNG inside the icon file.
find_program(QUILLFEN_RSVG rsvg-convert REQUIRED)
find_program(QUILLFEN_ICOTOOL icotool REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/quillfen1.svg)
set(icon_file ${windows_build}/quillfen1.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 64 256)
    set(png ${windows_build}/icon-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands COMMAND ${QUILLFEN_RSVG} -w ${size} -h ${size} -o ${png} ${icon_svg})
endforeach()
list(POP_BACK icon_pngs largest)
add_custom_command(OUTPUT ${icon_file} ${icon_commands}
                   COMMAND ${QUILLFEN_ICOTOOL} -c -o ${icon_file} ${icon_pngs} --raw=${largest}
                   DEPENDS ${icon_svg} VERBATIM)
set(QUILLFEN_ICON ${icon_file})
configure_file(${windows_source}/quillfen1.rc.in ${windows_build}/quillfen1.rc @ONLY)
target_sources(quillfen1 PRIVATE ${windows_build}/quillfen1.rc)
set_source_files_properties(${windows_build}/quillfen1.rc PROPERTIES OBJECT_DEPENDS ${icon_file})

# The C and C++ run-times inside the program (the toolchain links it with
# -static); the Qt libraries bring their own copies as DLLs.
target_link_options(quillfen1 PRIVATE -static-libgcc -static-libstdc++)

# The example settings, all in comments, with Windows line ends. The System
# Information tool is found through the registry there, so the file's last
# part, about the tool's command line on Linux, is left out.
file(READ ${PROJECT_SOURCE_DIR}/package/quillfen1.conf settings_text)
string(FIND "${settings_text}" "\n# System Info" linux_part)
string(SUBSTRING "${settings_text}" 0 ${linux_part} settings_text)
file(CONFIGURE OUTPUT ${windows_build}/quillfen1.conf CONTENT "${settings_text}" @ONLY
     NEWLINE_STYLE CRLF)

# The folder: the program at its top, the plugins in the folders Qt looks in
# below it (qt.conf makes the folder Qt's prefix).
set(platform_plugin Qt6::QWindowsIntegrationPlugin)
set(style_plugin Qt6::QWindowsVistaStylePlugin)
install(TARGETS quillfen1 RUNTIME DESTINATION .)
# Reading aloud's speech module, beside the program where it looks for it.
install(TARGETS quillfen1-speech LIBRARY DESTINATION .)
install(FILES ${windows_source}/qt.conf DESTINATION .)
install(FILES ${windows_build}/quillfen1.conf DESTINATION . RENAME quillfen1-example.conf)
install(FILES $<TARGET_FILE:${platform_plugin}> DESTINATION platforms)
install(FILES $<TARGET_FILE:${style_plugin}> DESTINATION styles)

# The DLLs these load, found from their import tables in the Qt and MinGW
# folders (package/windows/runtime-dlls.cmake).
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
set(mingw_dlls)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(folder ${found} DIRECTORY)
    list(APPEND mingw_dlls ${folder})
endforeach()
find_program(QUILLFEN_OBJDUMP NAMES ${CMAKE_OBJDUMP} x86_64-w64-mingw32-objdump REQUIRED)
install(CODE "
    set(QUILLFEN_DLL_USERS [[$<TARGET_FILE:quillfen1>]] [[$<TARGET_FILE:${platform_plugin}>]]
        [[$<TARGET_FILE:${style_plugin}>]])
    set(QUILLFEN_DLL_FOLDERS [[${qt_bin}]] ${mingw_dlls})
    set(QUILLFEN_OBJDUMP [[${QUILLFEN_OBJDUMP}]])
    set(QUILLFEN_DLL_LINKS [[${windows_build}/dll-links]])
")
install(SCRIPT ${windows_source}/runtime-dlls.cmake)
