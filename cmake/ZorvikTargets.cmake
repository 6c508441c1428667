# Where the build lays out the suite: the Windows programs as installed under Zorvik/,
# the native command-line tools under linux/ (install prefix: dist/).
set(ZORVIK_DIST_WINDOWS Zorvik)
set(ZORVIK_DIST_LINUX linux)

# A Windows program of the suite: Unicode entry point, statically linked.
function(zorvik_windows_program target)
  target_link_options(${target} PRIVATE -municode)
endfunction()
