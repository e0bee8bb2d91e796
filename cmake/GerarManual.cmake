# Writes a program's manual page, which the program makes from its help texts (hidden
# option --manual), and a copy compressed without a time stamp (the same bytes for the
# same page).
#   cmake -DPROGRAMA=<tessarine-cli> -DSAIDA=<.../tessarine-cli.1> -P GerarManual.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(pasta "${SAIDA}" DIRECTORY)
file(MAKE_DIRECTORY "${pasta}")
execute_process(COMMAND "${PROGRAMA}" --manual OUTPUT_FILE "${SAIDA}.novo" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${SAIDA}.novo")
  message(FATAL_ERROR "${PROGRAMA} --manual falhou (${rc})")
endif()
file(RENAME "${SAIDA}.novo" "${SAIDA}")
execute_process(COMMAND gzip -9 -n -c "${SAIDA}" OUTPUT_FILE "${SAIDA}.gz" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip falhou (${rc})")
endif()
