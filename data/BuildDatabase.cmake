# Builds one database file from readable sources, run as
#   cmake -DOUTPUT=<file> -DSOURCES=<a.sql;b.sql> -DSQLITE3=<sqlite3> -P BuildDatabase.cmake
# Each source is fed to the sqlite3 shell in turn, from the folder it lives in, so a
# source may `.import` the CSV files beside it. The file appears only when every
# source ran cleanly: a half-built database never lands in the program folder.
set(tmp "${OUTPUT}.building")
file(REMOVE "${tmp}")
foreach(src IN LISTS SOURCES)
  get_filename_component(dir "${src}" DIRECTORY)
  execute_process(COMMAND "${SQLITE3}" -bail "${tmp}"
                  INPUT_FILE "${src}" WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "building ${OUTPUT} failed in ${src}: ${err}")
  endif()
endforeach()
execute_process(COMMAND "${SQLITE3}" "${tmp}" "PRAGMA integrity_check;" OUTPUT_VARIABLE check)
string(STRIP "${check}" check)
if(NOT check STREQUAL "ok")
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "${OUTPUT} fails its integrity check: ${check}")
endif()
file(RENAME "${tmp}" "${OUTPUT}")
