# Runs a tool program under Wine with arguments it must refuse (cmake
# -DWINE_RUN=... -DPROGRAM=... -DARGS="..." -DSCRIPT=... -DERROR=... -P):
# exit code 2, nothing on standard output, and on standard error the line
# "<SCRIPT>: <ERROR>" followed by the usage, which names the script too.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${WINE_RUN} ${PROGRAM} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "${SCRIPT}: ${ERROR}\nusage: ${SCRIPT} " at)
if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT at EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${code} and wrote:\n${out}\non standard error:\n${err}")
endif()
