# Builds the Debian package with CPack into a scratch folder and checks what apt would see: the
# name and version, the dependencies found by dpkg-shlibdeps together with the fonts the program
# asks for by name, the recommended translations, the extended description, and the compressed
# manual page, copyright file and changelog inside, and that lintian finds nothing to say
# (no error, no warning). Run as a test:
#   cmake -DBUILD=<build folder> -DSCRATCH=<scratch folder> -DVERSION=<shown> -P CheckPackage.cmake

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${SCRATCH}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages "${SCRATCH}/helmaro_*.deb")
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${packages} (${status}):\n${out}${err}")
endif()

function(field name)
    execute_process(COMMAND dpkg-deb -f "${packages}" ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${name} "${value}" PARENT_SCOPE)
endfunction()
foreach(name Package Version Depends Recommends Description)
    field(${name})
endforeach()
if(NOT Package STREQUAL "helmaro" OR NOT Version STREQUAL "${VERSION}")
    message(FATAL_ERROR "package ${Package} version ${Version}")
endif()
foreach(dependency fonts-ipafont-gothic fonts-liberation libqt6widgets6 libqt6printsupport6 libc6)
    if(NOT Depends MATCHES "${dependency}")
        message(FATAL_ERROR "Depends lacks ${dependency}: ${Depends}")
    endif()
endforeach()
if(NOT Recommends MATCHES "qt6-translations-l10n")
    message(FATAL_ERROR "Recommends: ${Recommends}")
endif()
string(REGEX MATCHALL "\n" lines "${Description}")
list(LENGTH lines descriptionLines)
if(descriptionLines LESS 5)
    message(FATAL_ERROR "no extended description: ${Description}")
endif()

execute_process(COMMAND dpkg-deb -c "${packages}" OUTPUT_VARIABLE contents)
if(NOT contents MATCHES " ./usr/lib/([a-z0-9_-]+/)?helmaro/helmaro-gui.so\n")
    message(FATAL_ERROR "the package lacks the GUI module")
endif()
foreach(file ./usr/bin/helmaro ./usr/share/man/man1/helmaro.1.gz ./usr/share/man/ja/man1/helmaro.1.gz
        ./usr/share/doc/helmaro/copyright ./usr/share/doc/helmaro/changelog.gz
        ./usr/share/applications/org.helmaro.Helmaro.desktop)
    if(NOT contents MATCHES " ${file}\n")
        message(FATAL_ERROR "the package lacks ${file}")
    endif()
endforeach()
# lintian, as Debian's archive would run it on the package.
execute_process(COMMAND lintian --fail-on error,warning "${packages}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds fault with the package (${status}):\n${out}${err}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
