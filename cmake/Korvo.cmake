# Settings that every target shares, and the functions that declare layers and tests.

option(KORVO_BUILD_TESTS "Build the tests" ON)
option(KORVO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(KORVO_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(WIN32)
  enable_language(RC)
  add_link_options(-static)
endif()

# A kernel that cannot run the toolchain's programs itself leaves them to a user-mode emulator, which
# translates their system calls. Whether it can is seen by running a small program once.
if(CMAKE_CROSSCOMPILING AND KORVO_USER_MODE_EMULATOR)
  if(NOT DEFINED CACHE{KORVO_RUNS_DIRECTLY})
    set(probe ${PROJECT_BINARY_DIR}/probe)
    file(WRITE ${probe}.cpp "int main() { return 0; }\n")
    try_compile(built ${probe}-build SOURCES ${probe}.cpp COPY_FILE ${probe})
    set(status 1)
    if(built)
      execute_process(COMMAND ${probe} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(status EQUAL 0)
      set(KORVO_RUNS_DIRECTLY ON CACHE BOOL "The kernel runs the toolchain's programs")
    else()
      set(KORVO_RUNS_DIRECTLY OFF CACHE BOOL "The kernel runs the toolchain's programs")
    endif()
  endif()
  if(NOT KORVO_RUNS_DIRECTLY)
    find_program(KORVO_EMULATOR ${KORVO_USER_MODE_EMULATOR} REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVO_EMULATOR})
  endif()
endif()

add_library(korvo_settings INTERFACE)
target_include_directories(korvo_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(korvo_settings INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-fno-math-errno>")

# korvo_layer(NAME SOURCES file... [USES library...]) declares the static library korvo_NAME.
function(korvo_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
  add_library(korvo_${name} STATIC ${layer_SOURCES})
  target_link_libraries(korvo_${name} PUBLIC korvo_settings ${layer_USES})
  if(KORVO_SANITIZE)
    # The counters that guide the fuzzers. Other programs leave them unread.
    target_compile_options(korvo_${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# korvo_test(NAME [REAL_DRAWINGS] SOURCES file... [USES library...]) declares the test program
# NAME_test. A Windows program is run through the toolchain's emulator, scripts/wine, whose exit
# code 77 says that this Wine cannot run here: the test is then skipped. With REAL_DRAWINGS, the
# program's tests whose names hold "RealDrawings" run apart, as NAME_real_drawings, which is skipped
# when KORVO_DRAWINGS names no folder of them.
function(korvo_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "REAL_DRAWINGS" "" "SOURCES;USES")
  add_executable(${name}_test ${test_SOURCES})
  target_link_libraries(${name}_test PRIVATE korvo_test_support GTest::gmock_main ${test_USES})
  set(tests ${name})
  if(test_REAL_DRAWINGS)
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1 --gtest_filter=-*RealDrawings*)
    add_test(NAME ${name}_real_drawings
      COMMAND ${name}_test --gtest_brief=1 --gtest_filter=*RealDrawings*)
    set_tests_properties(${name}_real_drawings PROPERTIES
      SKIP_REGULAR_EXPRESSION "KORVO_DRAWINGS is not set")
    list(APPEND tests ${name}_real_drawings)
  else()
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
  if(WIN32)
    # The programs share one desktop, with its focus, clipboard and profile.
    set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
