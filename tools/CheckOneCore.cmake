# Checks that the program and the window module share one core: the core's functions and its
# translator in force are defined in helmaro-core.so alone, the command line's English table in
# the program alone, and the module holds neither. Run as a test:
#   cmake -DNM=nm -DPROGRAM=<helmaro> -DMODULE=<helmaro-gui.so> -DCORE=<helmaro-core.so> -P CheckOneCore.cmake
function(defined_symbols binary result)
    execute_process(COMMAND "${NM}" --defined-only --demangle "${binary}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} ${binary} failed (${status}): ${err}")
    endif()
    set(${result} "${out}" PARENT_SCOPE)
endfunction()

defined_symbols("${PROGRAM}" program)
defined_symbols("${MODULE}" module)
defined_symbols("${CORE}" core)

# What to look for, and the one binary that may define it.
set(state "helmaro::\\(anonymous namespace\\)::g_translator")
set(core_function "helmaro::translate\\(std::")
set(english_table "helmaro::\\(anonymous namespace\\)::kTexts")
foreach(check "core;${state}" "core;${core_function}" "program;${english_table}")
    list(GET check 0 owner)
    list(GET check 1 pattern)
    foreach(binary program module core)
        string(REGEX MATCHALL "[^\n]*${pattern}[^\n]*" found "${${binary}}")
        list(LENGTH found count)
        if(binary STREQUAL owner AND NOT count EQUAL 1)
            message(FATAL_ERROR "${binary} defines ${pattern} ${count} times, not once")
        elseif(NOT binary STREQUAL owner AND count GREATER 0)
            message(FATAL_ERROR "${binary} defines ${pattern} too:\n${found}")
        endif()
    endforeach()
endforeach()
