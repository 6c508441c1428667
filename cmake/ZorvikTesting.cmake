# GoogleTest: Debian's package natively; built from Debian's sources for the Windows build.
if(WIN32)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# One test program per library. Natively ctest lists every test case; under Wine each
# program is one ctest entry, since starting Wine once per case would cost minutes.
function(zorvik_add_tests target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  if(WIN32)
    # Not brief: the full report names the skipped cases, which zorvik.sh counts. Each program
    # takes one Wine lane (a display and a prefix of its own) when ctest is given the lanes.
    add_test(NAME ${target}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/xvfb/wine_lane.sh $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES RESOURCE_GROUPS lane:1)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
