# ruvo_add_usage_error_test(NAME PROGRAM SCRIPT ARGS ERROR)
# A test that PROGRAM refuses ARGS (a command line) with exit code 2, naming
# SCRIPT, the one the user runs, and the argument in ERROR
# (CheckUsageError.cmake).
function(ruvo_add_usage_error_test name program script args error)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DWINE_RUN=${PROJECT_SOURCE_DIR}/scripts/wine-run -DPROGRAM=$<TARGET_FILE:${program}>
                "-DARGS=${args}" -DSCRIPT=${script} "-DERROR=${error}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckUsageError.cmake)
    ruvo_test_defaults(${name})
endfunction()
