# Where the build lays out the suite (install prefix dist/): the Windows programs as installed
# under Zorvik/, the native command-line tools under linux/.

# A Windows program of the suite: Unicode entry point, statically linked, installed into the
# suite's folder (or a subfolder of it, e.g. MakerZUL).
function(zorvik_windows_program target)
  target_link_options(${target} PRIVATE -municode)
  install(TARGETS ${target} RUNTIME DESTINATION Zorvik/${ARGN})
endfunction()

# A native command-line tool.
function(zorvik_linux_tool target)
  install(TARGETS ${target} RUNTIME DESTINATION linux)
endfunction()

# A static library of the suite: zorvik_library(NAME SOURCES... [LINKS LIBRARIES...]). Its users
# include its headers from the top of the tree and link what it links.
function(zorvik_library name)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "LINKS")
  add_library(${name} STATIC ${LIB_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(LIB_LINKS)
    target_link_libraries(${name} PUBLIC ${LIB_LINKS})
  endif()
endfunction()

# The libFuzzer harnesses of a library, built only in the fuzz tree:
# zorvik_fuzz_harnesses(LIBRARY NAMES...), each from fuzz/NAME.cpp beside the caller.
function(zorvik_fuzz_harnesses library)
  if(NOT ZORVIK_FUZZ)
    return()
  endif()
  foreach(harness ${ARGN})
    add_executable(${harness} fuzz/${harness}.cpp)
    target_link_libraries(${harness} PRIVATE ${library})
    target_link_options(${harness} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
