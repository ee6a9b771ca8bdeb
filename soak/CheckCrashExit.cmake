# Runs the crash probe under Wine (cmake -DWINE_RUN=... -DPROBE=... -P):
# exit code 3 and one line naming the seed, the step and the exception.
execute_process(COMMAND ${WINE_RUN} ${PROBE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "^RuvoTraySoak: seed 42, step 7: unhandled exception 0xC0000005 at [0-9A-Fa-f]+\n$")
if(NOT code EQUAL 3 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "the crash probe ended with ${code} and wrote:\n${err}")
endif()
