# Builds the Windows installer: installs the build into a staging folder, lists its files for
# helmaro.nsi (what to install, and what the uninstaller takes away: exactly those files), and
# runs makensis.
#   cmake -DBUILD=... -DSTAGE=... -DSCRIPT=helmaro.nsi -DICON=helmaro.ico -DMAKENSIS=makensis
#         -DSTRIP=x86_64-w64-mingw32-strip -DVERSION=2.01 -DVERSION_NUMBERS=2.1.0.0 -DOUTPUT=setup.exe -P BuildInstaller.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${STAGE}/files" --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

# Qt's libraries and the MinGW-w64 runtime are copied as they are; stripped, they are a third of
# the size.
file(GLOB_RECURSE libraries "${STAGE}/files/*.dll")
foreach(library IN LISTS libraries)
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${library}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} ${library} failed: ${status}")
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${STAGE}/files" "${STAGE}/files/*")
list(SORT files)
set(install_lines "")
set(remove_lines "")
set(folders "")
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current_folder)
        if(folder STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            list(APPEND folders "${folder}")
        endif()
        set(current_folder "${folder}")
    endif()
    string(APPEND install_lines "File \"${STAGE}/files/${file}\"\n")
    string(APPEND remove_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# The folders deepest first, each with the folders above it.
set(all_folders "")
foreach(folder IN LISTS folders)
    while(NOT folder STREQUAL "")
        list(APPEND all_folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES all_folders)
list(SORT all_folders ORDER DESCENDING)
foreach(folder IN LISTS all_folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND remove_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE "${STAGE}/files.nsh" "${install_lines}")
file(WRITE "${STAGE}/remove.nsh" "${remove_lines}")

execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${VERSION}" "-DVERSION_NUMBERS=${VERSION_NUMBERS}"
                        "-DSTAGE=${STAGE}" "-DICON=${ICON}" "-DFILES=${STAGE}/files.nsh" "-DREMOVE=${STAGE}/remove.nsh"
                        "-DOUTPUT=${OUTPUT}" "${SCRIPT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "makensis failed: ${status}")
endif()
