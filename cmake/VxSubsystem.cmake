# vx_subsystem(NAME <lib> SOURCES_DIR <dir> LINKS <libs...>)
# One static library per subsystem folder, built from every .cpp below it
# except its tests/ and fuzz/ folders.
function(vx_subsystem)
  cmake_parse_arguments(ARG "" "NAME" "LINKS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "/(tests|fuzz)/")
  add_library(${ARG_NAME} STATIC ${_sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
endfunction()

# vx_tests(NAME <exe> LINKS <libs...> LABELS <labels...>)
# One GoogleTest binary per subsystem, built from its tests/ folder. Tests
# above the platform layer link vx_test_main (French settings pinned).
function(vx_tests)
  cmake_parse_arguments(ARG "" "NAME" "LINKS;LABELS" ${ARGN})
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${ARG_NAME} ${_sources})
  if(ARG_NAME STREQUAL "platform_tests")
    set(_main GTest::gtest_main)
  else()
    set(_main vx_test_main)
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} ${_main} GTest::gtest GTest::gmock Threads::Threads)
  gtest_discover_tests(${ARG_NAME}
    PROPERTIES LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# vx_fuzz(LINKS <libs...>)
# One libFuzzer program per .cpp of the subsystem's fuzz/ folder, named
# after the file; built only with VX_BUILD_FUZZ (clang), never run by CTest.
function(vx_fuzz)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  if(NOT VX_BUILD_FUZZ)
    return()
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(_source ${_sources})
    get_filename_component(_nom ${_source} NAME_WE)
    add_executable(${_nom} ${_source})
    target_link_libraries(${_nom} PRIVATE ${ARG_LINKS})
    target_link_options(${_nom} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
