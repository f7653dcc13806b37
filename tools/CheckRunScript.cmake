# Runs scripts/run with --version and checks that standard output holds the program's version
# line and nothing else: the set-up and the build report on standard error, so that
# `scripts/run check --json spring.Tsp | jq .` reads only JSON. Run as a test:
#   cmake -DSCRIPT=<scripts/run> -DEXPECTED=<the version line> -P CheckRunScript.cmake
execute_process(COMMAND "${SCRIPT}" --version RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${EXPECTED}\n")
    message(FATAL_ERROR "scripts/run --version (${status}) wrote on standard output:\n[${out}]\n"
                        "standard error:\n${err}")
endif()
