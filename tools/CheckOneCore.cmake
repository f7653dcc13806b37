# Checks that the program and the window module run one core: the translator in force and the
# core's functions are the program's alone, the command line's English table too; every symbol
# of the core that the module asks for, the program exports; and no function of the core is
# linked into both (the module carries only the parts no command uses). Run as a test:
#   cmake -DNM=nm -DPROGRAM=<helmaro> -DMODULE=<helmaro-gui.so> -P CheckOneCore.cmake
function(symbols binary options result)
    execute_process(COMMAND "${NM}" ${options} "${binary}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} ${binary} failed (${status}): ${err}")
    endif()
    set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(count_of text pattern result)
    string(REGEX MATCHALL "[^\n]*${pattern}[^\n]*" found "${text}")
    list(LENGTH found count)
    set(${result} ${count} PARENT_SCOPE)
endfunction()

# The names in nm's listing of one kind of symbol ("T": a function defined here), mangled.
function(names_of text kinds result)
    string(REGEX MATCHALL "[0-9a-f ]+ [${kinds}] [^\n]+" lines "${text}")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[0-9a-f ]+ [${kinds}] " "" name "${line}")
        if(name MATCHES "7helmaro")
            list(APPEND names "${name}")
        endif()
    endforeach()
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

symbols("${PROGRAM}" "--defined-only;--demangle" program)
symbols("${MODULE}" "--defined-only;--demangle" module)

set(state "helmaro::\\(anonymous namespace\\)::g_translator")
set(core_function "helmaro::translate\\(std::")
set(english_table "helmaro::\\(anonymous namespace\\)::kTexts")
foreach(pattern "${state}" "${core_function}" "${english_table}")
    count_of("${program}" "${pattern}" in_program)
    count_of("${module}" "${pattern}" in_module)
    if(NOT in_program EQUAL 1)
        message(FATAL_ERROR "the program defines ${pattern} ${in_program} times, not once")
    endif()
    if(in_module GREATER 0)
        message(FATAL_ERROR "the module defines ${pattern} too")
    endif()
endforeach()

# What the module asks of the core, the program exports.
symbols("${MODULE}" "--dynamic;--undefined-only" module_asks)
symbols("${PROGRAM}" "--dynamic;--defined-only" program_exports)
names_of("${module_asks}" "U" asked)
names_of("${program_exports}" "TDRBVW" exported)
list(LENGTH asked asked_count)
if(asked_count EQUAL 0)
    message(FATAL_ERROR "the module asks nothing of the core: does it link a core of its own?")
endif()
list(REMOVE_ITEM asked ${exported})
if(asked)
    message(FATAL_ERROR "the module asks for what the program does not export:\n${asked}")
endif()

# No function of the core in both.
symbols("${PROGRAM}" "--defined-only" program_raw)
symbols("${MODULE}" "--defined-only" module_raw)
names_of("${program_raw}" "T" program_functions)
names_of("${module_raw}" "T" module_functions)
set(both ${module_functions})
list(REMOVE_ITEM both ${program_functions})
list(LENGTH module_functions module_count)
list(LENGTH both left)
if(NOT left EQUAL module_count)
    list(REMOVE_ITEM module_functions ${both})
    message(FATAL_ERROR "the program and the module both carry:\n${module_functions}")
endif()
