# Run by CPack on the staged Debian package, to make it what Debian expects:
# the program in /usr/games, as the policy keeps games (it finds its data
# from there the same way, ../share/ostrel); the manual page and the
# changelog compressed (gzip -9n: no name, no time stamp).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/${CPACK_OSTREL_BINDIR}/ostrel" "${staged}/games/ostrel")
file(GLOB left "${staged}/${CPACK_OSTREL_BINDIR}/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/${CPACK_OSTREL_BINDIR}")
endif()

find_program(OSTREL_GZIP gzip REQUIRED)
foreach(rel IN LISTS CPACK_OSTREL_COMPRESSED)
  execute_process(COMMAND ${OSTREL_GZIP} -9nf "${staged}/${rel}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "can not compress ${staged}/${rel}")
  endif()
endforeach()
