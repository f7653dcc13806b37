# Installs the build into a scratch DESTDIR and checks what a packager would ship: every file in
# its place and no program but helmaro, the desktop entry and the AppStream metadata under their
# real validators, the file types' globs, and the installed program itself. Run as a test:
#   cmake -DBUILD=<build folder> -DSCRATCH=<scratch folder> -DAPP_ID=<id> -DVERSION=<shown>
#         -DLIBDIR=<library folder under the prefix> -DSPRING=<a .Tsp file> -P CheckInstall.cmake
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${SCRATCH}" "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(root "${SCRATCH}/usr")

set(expected
    bin/helmaro
    ${LIBDIR}/helmaro/helmaro-gui.so
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/scalable/mimetypes/application-x-helmaro-tension-spring.svg
    share/icons/hicolor/scalable/mimetypes/application-x-helmaro-compression-spring.svg
    share/man/man1/helmaro.1.gz share/man/man1/helmaro-check.1.gz share/man/man1/helmaro-print.1.gz share/man/man1/helmaro-report.1.gz share/man/man1/helmaro-design.1.gz
    share/man/ja/man1/helmaro.1.gz share/man/ja/man1/helmaro-check.1.gz share/man/ja/man1/helmaro-print.1.gz share/man/ja/man1/helmaro-report.1.gz share/man/ja/man1/helmaro-design.1.gz
    share/doc/helmaro/copyright
    share/doc/helmaro/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
         share/icons/hicolor/${size}x${size}/mimetypes/application-x-helmaro-tension-spring.png
         share/icons/hicolor/${size}x${size}/mimetypes/application-x-helmaro-compression-spring.png)
endforeach()
file(GLOB_RECURSE installed RELATIVE "${root}" "${root}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n${installed}\nexpected:\n${expected}")
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

run(desktop-file-validate "${root}/share/applications/${APP_ID}.desktop")
run(appstreamcli validate --no-net "${root}/share/metainfo/${APP_ID}.metainfo.xml")

# The file types: the database built from them maps both extensions, in any letter case.
run(update-mime-database "${root}/share/mime")
file(STRINGS "${root}/share/mime/globs2" globs REGEX "helmaro")
foreach(glob "application/x-helmaro-tension-spring:\\*\\.tsp" "application/x-helmaro-compression-spring:\\*\\.csp")
    if(NOT globs MATCHES "${glob}")
        message(FATAL_ERROR "no glob ${glob} in ${globs}")
    endif()
endforeach()
file(WRITE "${SCRATCH}/spring.TSP" "")
run("${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${root}/share" "XDG_DATA_HOME=${SCRATCH}/nowhere" xdg-mime query filetype
    "${SCRATCH}/spring.TSP")
if(NOT output MATCHES "^application/x-helmaro-tension-spring")
    message(FATAL_ERROR "xdg-mime names spring.TSP ${output}")
endif()

run("${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "${root}/bin/helmaro" --version)
if(NOT output STREQUAL "Helmaro ${VERSION}\n")
    message(FATAL_ERROR "the installed helmaro says ${output}")
endif()
# The installed program finds its GUI module where it was installed.
run("${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "${root}/bin/helmaro" print "${SPRING}" -o
    "${SCRATCH}/spring.pdf")
if(NOT EXISTS "${SCRATCH}/spring.pdf")
    message(FATAL_ERROR "the installed helmaro print wrote no PDF")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
