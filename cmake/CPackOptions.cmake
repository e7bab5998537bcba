# Read by cpack itself. Without dpkg-shlibdeps CPack would quietly make a package that
# depends on none of the libraries the program needs; refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(ORLENTA_SHLIBDEPS dpkg-shlibdeps)
  if(NOT ORLENTA_SHLIBDEPS)
    message(FATAL_ERROR
        "The Debian package needs dpkg-shlibdeps to work out its dependencies: "
        "sudo apt-get install dpkg-dev file")
  endif()
endif()
