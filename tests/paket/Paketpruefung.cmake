# Checks what the package installs. Run with cmake -P and
#   MODUS=installation  cmake --install into a scratch folder: file list, and that
#                       desktop entry, metadata, icons and program name each other
#   MODUS=deb           the .deb that the package target built, if it is newer
#                       than PROGRAMM: control fields and file list (dpkg-deb)
#   MODUS=lintian       lintian on that .deb: no error and no warning, skipped
#                       without lintian or the package
#   MODUS=pruefen       run WERKZEUG on DATEI (a validator), skipped without it
# BAU is the build folder, ERWARTET the file list, ARBEIT a scratch folder.
# Building the package takes half a minute and rebuilds what is stale, too
# much for every test run; so only the install is done here.
cmake_minimum_required(VERSION 3.19)

# A macro, so that its return() ends the script.
macro(uebersprungen grund)
  message("übersprungen: ${grund}")
  return()
endmacro()

function(ausfuehren)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " befehl)
    message(FATAL_ERROR "${befehl} scheiterte (${rc}):\n${aus}")
  endif()
  set(ausgabe "${aus}" PARENT_SCOPE)
endfunction()

function(liste_vergleichen gefunden)
  file(STRINGS "${ERWARTET}" erwartet REGEX "^[^#]")
  list(SORT erwartet)
  list(SORT gefunden)
  set(fehlend ${erwartet})
  list(REMOVE_ITEM fehlend ${gefunden})
  set(zuviel ${gefunden})
  list(REMOVE_ITEM zuviel ${erwartet})
  if(fehlend OR zuviel)
    list(JOIN fehlend "\n  " f)
    list(JOIN zuviel "\n  " z)
    message(FATAL_ERROR "Es fehlen:\n  ${f}\nÜberzählig:\n  ${z}")
  endif()
endfunction()

# The PNG header holds width and height as big-endian words at bytes 16 and 20.
function(png_groesse datei ergebnis)
  file(READ "${datei}" kopf OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${kopf}" 0 8 b)
  string(SUBSTRING "${kopf}" 8 8 h)
  math(EXPR b "0x${b}")
  math(EXPR h "0x${h}")
  set(${ergebnis} "${b}x${h}" PARENT_SCOPE)
endfunction()

function(verweise_pruefen usr)
  file(GLOB desktop RELATIVE "${usr}/share/applications" "${usr}/share/applications/*.desktop")
  file(STRINGS "${usr}/share/applications/${desktop}" exec REGEX "^Exec=")
  file(STRINGS "${usr}/share/applications/${desktop}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" programm "${exec}")
  string(REGEX REPLACE "^Icon=" "" symbol "${icon}")
  if(NOT EXISTS "${usr}/bin/${programm}")
    message(FATAL_ERROR "Der Menüeintrag startet „${programm}“, installiert ist es nicht.")
  endif()

  file(GLOB metainfo "${usr}/share/metainfo/*.metainfo.xml")
  file(READ "${metainfo}" xml)
  string(REGEX MATCH "<id>([^<]+)</id>" _ "${xml}")
  set(id "${CMAKE_MATCH_1}")
  string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${xml}")
  set(startbar "${CMAKE_MATCH_1}")
  string(REGEX MATCH "<binary>([^<]+)</binary>" _ "${xml}")
  set(binaer "${CMAKE_MATCH_1}")
  foreach(paar "metainfo-Datei;${id}.metainfo.xml;${metainfo}"
               "launchable;${desktop};${startbar}"
               "binary;${programm};${binaer}"
               "Icon;${id};${symbol}")
    list(GET paar 0 was)
    list(GET paar 1 soll)
    list(GET paar 2 ist)
    get_filename_component(ist "${ist}" NAME)
    if(NOT ist STREQUAL soll)
      message(FATAL_ERROR "${was}: „${ist}“ statt „${soll}“")
    endif()
  endforeach()

  file(GLOB_RECURSE pngs "${usr}/share/icons/hicolor/*.png")
  foreach(png ${pngs})
    string(REGEX MATCH "/hicolor/([0-9]+x[0-9]+)/apps/([^/]+)\\.png$" _ "${png}")
    png_groesse("${png}" groesse)
    if(NOT groesse STREQUAL CMAKE_MATCH_1 OR NOT CMAKE_MATCH_2 STREQUAL symbol)
      message(FATAL_ERROR "${png}: ${groesse} Pixel statt ${CMAKE_MATCH_1}, Name „${CMAKE_MATCH_2}“ statt „${symbol}“")
    endif()
  endforeach()
  if(NOT EXISTS "${usr}/share/icons/hicolor/scalable/apps/${symbol}.svg")
    message(FATAL_ERROR "Kein skalierbares Symbol ${symbol}.svg")
  endif()
endfunction()

# Sets deb and arch to the package the package target built; skips the test
# while there is none, or only one older than the program.
macro(gebautes_paket)
  find_program(dpkg_deb dpkg-deb)
  find_program(dpkg dpkg)
  if(NOT dpkg_deb OR NOT dpkg)
    uebersprungen("dpkg-deb fehlt")
  endif()
  ausfuehren(${dpkg} --print-architecture)
  string(STRIP "${ausgabe}" arch)
  set(deb "${BAU}/kubarix_${VERSION}_${arch}.deb")
  if(NOT EXISTS "${deb}")
    uebersprungen("${deb} ist nicht gebaut (cmake --build build --target package)")
  endif()
  if("${PROGRAMM}" IS_NEWER_THAN "${deb}")
    uebersprungen("${deb} ist älter als ${PROGRAMM}")
  endif()
endmacro()

if(MODUS STREQUAL "installation")
  file(REMOVE_RECURSE "${ARBEIT}")
  set(ENV{DESTDIR} "${ARBEIT}")
  ausfuehren(${CMAKE_COMMAND} --install "${BAU}" --prefix /usr)
  file(GLOB_RECURSE gefunden RELATIVE "${ARBEIT}/usr" "${ARBEIT}/usr/*")
  liste_vergleichen("${gefunden}")
  verweise_pruefen("${ARBEIT}/usr")

elseif(MODUS STREQUAL "lintian")
  find_program(lintian lintian)
  if(NOT lintian)
    uebersprungen("lintian ist nicht installiert")
  endif()
  gebautes_paket()
  # Every error and every warning counts; notes (I:, P:) do not. Root gets a
  # caution on standard error, which is not about the package.
  execute_process(COMMAND ${lintian} --tag-display-limit 0 "${deb}" RESULT_VARIABLE rc OUTPUT_VARIABLE aus
                  ERROR_VARIABLE fehler)
  string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" befunde "${aus}")
  if(befunde OR NOT rc MATCHES "^[01]$")
    message(FATAL_ERROR "lintian (${rc}):\n${aus}${fehler}")
  endif()
  message("${aus}")

elseif(MODUS STREQUAL "deb")
  gebautes_paket()

  ausfuehren(${dpkg_deb} -c "${deb}")
  string(REGEX REPLACE "\n$" "" ausgabe "${ausgabe}")
  string(REPLACE "\n" ";" zeilen "${ausgabe}")
  set(gefunden)
  foreach(z ${zeilen})
    # Folders end in a slash; files are listed as ./usr/<path>.
    if(z MATCHES "^-.* \\./usr/(.+)$")
      list(APPEND gefunden "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  liste_vergleichen("${gefunden}")

  foreach(feld "Package;kubarix" "Version;${VERSION}" "Section;education" "Architecture;${arch}")
    list(GET feld 0 name)
    list(GET feld 1 soll)
    ausfuehren(${dpkg_deb} -f "${deb}" ${name})
    string(STRIP "${ausgabe}" ist)
    if(NOT ist STREQUAL soll)
      message(FATAL_ERROR "${name}: „${ist}“ statt „${soll}“")
    endif()
  endforeach()
  ausfuehren(${dpkg_deb} -f "${deb}" Depends)
  foreach(paket fonts-liberation qt6-qpa-plugins libqt6widgets6 libqt6printsupport6 libjpeg62-turbo)
    if(NOT ausgabe MATCHES "(^|, )${paket}( |,|$)")
      message(FATAL_ERROR "Depends nennt ${paket} nicht: ${ausgabe}")
    endif()
  endforeach()

elseif(MODUS STREQUAL "pruefen")
  find_program(werkzeug ${WERKZEUG})
  if(NOT werkzeug)
    uebersprungen("${WERKZEUG} ist nicht installiert")
  endif()
  separate_arguments(OPTIONEN)
  ausfuehren(${werkzeug} ${OPTIONEN} "${DATEI}")
  message("${ausgabe}")

else()
  message(FATAL_ERROR "MODUS installation, deb, lintian oder pruefen")
endif()
