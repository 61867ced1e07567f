# kadenzo_use_distribution_flags(): builds with the compiler and linker flags that Debian builds its
# own packages with (dpkg-buildflags, every hardening feature on), so the program it packages is
# hardened as theirs are: stack protector, fortified libc calls, read-only relocations bound at
# start. Debian 12's dpkg does not yet add stack clash and control-flow protection (CET), which
# later releases do, so they are added here.
function(kadenzo_use_distribution_flags)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source tree, so the file-prefix map makes the paths in the binary relative.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${kind} ${flags})
  endforeach()
  add_compile_options(${CPPFLAGS} ${CXXFLAGS} -fstack-clash-protection -fcf-protection=full)
  add_link_options(${LDFLAGS})
endfunction()
