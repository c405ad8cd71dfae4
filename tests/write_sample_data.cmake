# Writes the sample data set once for a ctest run; the tests copy it.
# The ready mark comes last, so a set cut short is never copied.
file(REMOVE_RECURSE "${DIR}")
execute_process(COMMAND "${GENERATOR}" "${DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vdr-sample-data failed: ${rc}")
endif()
file(WRITE "${DIR}/.ready" "")
