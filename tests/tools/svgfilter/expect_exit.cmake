# Runs COMMAND with ARGUMENTS (a ;-list) and fails unless it exits EXPECTED_EXIT.
execute_process(COMMAND ${COMMAND} ${ARGUMENTS} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status STREQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "${COMMAND} ${ARGUMENTS} exited ${status}, expected ${EXPECTED_EXIT}")
endif()
