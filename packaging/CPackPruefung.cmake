# Read by cpack. Without dpkg-shlibdeps CPack would quietly build a package that
# declares none of the libraries it links against.
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW) # a program must be executable, not just readable
  find_program(KUBARIX_SHLIBDEPS dpkg-shlibdeps)
  cmake_policy(POP)
  if(NOT KUBARIX_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps fehlt (Paket dpkg-dev): ohne es stünden im Paket keine Abhängigkeiten.")
  endif()
endif()
