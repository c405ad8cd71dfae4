# Writes the sample data set once for a ctest run; the tests copy it.
# The ready mark comes last, so a set cut short is never copied.
# A writer older than a library it is linked from would write a stale set.
if(NOT EXISTS "${GENERATOR}")
  message(FATAL_ERROR "build the vdr-sample-data target first: ${GENERATOR}")
endif()
string(REPLACE "|" ";" libraries "${LIBRARIES}")
foreach(library IN LISTS libraries)
  if(EXISTS "${library}" AND "${library}" IS_NEWER_THAN "${GENERATOR}")
    message(FATAL_ERROR "${GENERATOR} is older than ${library}: build the vdr-sample-data target")
  endif()
endforeach()
file(REMOVE_RECURSE "${DIR}")
execute_process(COMMAND "${GENERATOR}" "${DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vdr-sample-data failed: ${rc}")
endif()
file(WRITE "${DIR}/.ready" "")
