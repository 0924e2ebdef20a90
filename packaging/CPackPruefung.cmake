# Read by cpack. Without dpkg-shlibdeps CPack would quietly build a package that
# declares none of the libraries it links against.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(KUBARIX_SHLIBDEPS dpkg-shlibdeps)
  if(NOT KUBARIX_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps fehlt (Paket dpkg-dev): ohne es stünden im Paket keine Abhängigkeiten.")
  endif()
endif()
