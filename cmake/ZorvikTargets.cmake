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
