# Checks that every folder of src/ includes only itself and the folders below it, so that no two
# folders include each other. Run as a test: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
#
# The layers, bottom up. Includes name their folder from src/ ("core/calc/TensionCalc.h");
# "core" itself holds only the generated Version.h, "ui" itself the GUI module's entry points;
# main.cpp stands above everything.
set(layers core core/text core/calc core/checks core/sheet core/drawing core/design core/report cli ui/widgets ui/print ui/windows ui)
list(LENGTH layers top)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h.in)
set(problems "")
foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    if(folder STREQUAL "")
        set(rank ${top})
    else()
        list(FIND layers "${folder}" rank)
        if(rank EQUAL -1)
            string(APPEND problems "\n  ${source}: the folder ${folder} is no layer; add it to tools/CheckLayers.cmake")
            continue()
        endif()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        get_filename_component(includedFolder "${included}" DIRECTORY)
        list(FIND layers "${includedFolder}" includedRank)
        if(includedRank EQUAL -1)
            string(APPEND problems "\n  ${source}: \"${included}\" does not name its folder from src/")
        elseif(includedRank GREATER rank)
            string(APPEND problems "\n  ${source}: \"${included}\" lies in a layer above ${folder}")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Includes that break the layers:${problems}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources of src/ include only their own layer and those below it")
