# Runs the leak canary and passes only if LeakSanitizer failed it and named our Surface.
execute_process(COMMAND ${CANARY} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the canary's leak did not fail it:\n${output}")
endif()
if(NOT output MATCHES "LeakSanitizer: detected memory leaks" OR NOT output MATCHES "Surface::Surface")
  message(FATAL_ERROR "no leak report of Surface (exit ${result}):\n${output}")
endif()
message(STATUS "the canary's leak was reported and failed it, exit code ${result}")
