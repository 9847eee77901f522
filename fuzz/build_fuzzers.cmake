# Configures and builds the fuzz project with clang++ (run by the test
# fuzz_build): cmake -DSOURCE=<fuzz/> -DBINARY=<dir> -DCXX=<clang++>
# -DGENERATOR=<generator> -P build_fuzzers.cmake
foreach(v SOURCE BINARY CXX GENERATOR)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "build_fuzzers.cmake needs -D${v}=...")
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fuzz project did not configure with ${CXX}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the fuzzers did not build")
endif()
