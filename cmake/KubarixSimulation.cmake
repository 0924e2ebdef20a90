# A simulation is its folder sim/<name>/ and its word in KUBARIX_SIMULATIONEN:
#   CMakeLists.txt      builds kubarix_<name> (window, dialog) and its pure model
#   Simulation.cmake    its description, the fields below
#   hilfe/de.html, hilfe/en.html   its help pages, shown as page <HILFE>
#   bilder/*.png        its pictures (":/bilder/<file>"), drawn by bild/*.cpp
#   bild/*.cpp          its part of tools/bildgenerator, if it has pictures of its own
#   testdaten/          what its tests expect (ausgabe.csv: the CSV of a seeded series)
# Everything that names all simulations is written from the descriptions by
# kubarix_simulationen_erzeugen().

# The description's fields, what each is (for the message when one is missing).
set(KUBARIX_BESCHREIBUNG_FELDER
  "KLASSE|der Wortstamm der Klassen (Tfrm<KLASSE> in <KLASSE>U.h, Tfrm<KLASSE>Dlg in <KLASSE>DlgU.h)"
  "TITEL|der deutsche Titel des Fensters"
  "TITEL_EN|der englische Titel des Fensters"
  "MENUE|die Beschriftung im Menü des Startfensters, mit & vor dem Buchstaben der Alt-Taste"
  "IM_SATZ|der deutsche Name in einer Aufzählung im Fließtext"
  "IM_SATZ_EN|der englische Name in einer Aufzählung im Fließtext"
  "STICHWOERTER|die Stichwörter des Menüeintrags im Desktop, durch Semikolons getrennt"
  "HILFE|die Nummer der Hilfeseite (F1 und Verweise)"
  "HILFE_ZEILE|die deutsche Zeile im Hilfe-Index"
  "HILFE_ZEILE_EN|die englische Zeile im Hilfe-Index")

# Reads sim/<name>/Simulation.cmake of the folder ordner into <prefix>_<FELD> in the
# caller's scope; stops with the simulation, the file and the missing piece named.
function(kubarix_beschreibung_lesen name ordner prefix)
  set(datei ${ordner}/Simulation.cmake)
  if(NOT EXISTS ${datei})
    message(FATAL_ERROR "Simulation „${name}“: die Beschreibung ${datei} fehlt.")
  endif()
  foreach(zeile ${KUBARIX_BESCHREIBUNG_FELDER})
    string(REGEX REPLACE "\\|.*" "" feld "${zeile}")
    unset(${feld})
  endforeach()
  include(${datei})
  foreach(zeile ${KUBARIX_BESCHREIBUNG_FELDER})
    string(REGEX REPLACE "\\|.*" "" feld "${zeile}")
    string(REGEX REPLACE "^[^|]*\\|" "" was "${zeile}")
    if("${${feld}}" STREQUAL "")
      message(FATAL_ERROR "Simulation „${name}“: ${datei} nennt kein ${feld} (${was}).")
    endif()
    if("${${feld}}" MATCHES "[\"\\\\<>]")
      message(FATAL_ERROR "Simulation „${name}“: ${feld} in ${datei} enthält \", \\, < oder >.")
    endif()
    set(${prefix}_${feld} "${${feld}}" PARENT_SCOPE)
  endforeach()
  if(NOT MENUE MATCHES "^[^&]*&[^&][^&]*$")
    message(FATAL_ERROR "Simulation „${name}“: MENUE in ${datei} braucht genau ein & vor einem Buchstaben.")
  endif()
  if(NOT HILFE MATCHES "^1[0-9][0-9]$")
    message(FATAL_ERROR "Simulation „${name}“: HILFE in ${datei} ist keine Seitennummer von 100 bis 199.")
  endif()
  foreach(teil hilfe/de.html hilfe/en.html ${KLASSE}U.h ${KLASSE}DlgU.h)
    if(NOT EXISTS ${ordner}/${teil})
      message(FATAL_ERROR "Simulation „${name}“: ${ordner}/${teil} fehlt.")
    endif()
  endforeach()
endfunction()

# Builds the simulation's libraries and records its description.
function(kubarix_simulation name)
  foreach(ordner sim/${name} tests/sim/${name})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${ordner}/CMakeLists.txt)
      message(FATAL_ERROR "Simulation „${name}“: ${ordner}/CMakeLists.txt fehlt.")
    endif()
  endforeach()
  set(ordner ${PROJECT_SOURCE_DIR}/sim/${name})
  kubarix_beschreibung_lesen(${name} ${ordner} b)
  get_property(nummern GLOBAL PROPERTY KUBARIX_HILFENUMMERN)
  if(b_HILFE IN_LIST nummern)
    message(FATAL_ERROR "Simulation „${name}“: die Hilfeseite ${b_HILFE} hat schon eine andere Simulation.")
  endif()
  if(EXISTS ${PROJECT_SOURCE_DIR}/assets/hilfe/${b_HILFE}.html OR EXISTS ${PROJECT_SOURCE_DIR}/assets/hilfe/${b_HILFE}.html.in)
    message(FATAL_ERROR "Simulation „${name}“: die Hilfeseite ${b_HILFE} ist eine Seite des Programms (assets/hilfe).")
  endif()
  set_property(GLOBAL APPEND PROPERTY KUBARIX_HILFENUMMERN ${b_HILFE})
  foreach(zeile ${KUBARIX_BESCHREIBUNG_FELDER})
    string(REGEX REPLACE "\\|.*" "" feld "${zeile}")
    set_property(GLOBAL PROPERTY KUBARIX_SIM_${name}_${feld} "${b_${feld}}")
  endforeach()
  add_subdirectory(sim/${name})
  if(NOT TARGET kubarix_${name})
    message(FATAL_ERROR "Simulation „${name}“: sim/${name}/CMakeLists.txt baut keine Bibliothek kubarix_${name}.")
  endif()
  # The window and the dialog open its help page by the number its description gives.
  target_compile_definitions(kubarix_${name} PRIVATE KUBARIX_HILFESEITE=${b_HILFE})
endfunction()

# "a, b und c" from a list.
function(kubarix_aufzaehlen ergebnis und)
  list(POP_BACK ARGN letzter)
  list(JOIN ARGN ", " anfang)
  if(anfang STREQUAL "")
    set(${ergebnis} "${letzter}" PARENT_SCOPE)
  else()
    set(${ergebnis} "${anfang} ${und} ${letzter}" PARENT_SCOPE)
  endif()
endfunction()

# Lines of at most breite characters, the first beginning with anfang and every
# further one with weiter.
function(kubarix_umbrechen ergebnis text breite anfang weiter)
  string(REPLACE " " ";" woerter "${text}")
  set(zeilen)
  set(zeile "${anfang}")
  set(leer TRUE)
  foreach(wort ${woerter})
    string(LENGTH "${zeile} ${wort}" laenge)
    if(leer)
      string(APPEND zeile "${wort}")
      set(leer FALSE)
    elseif(laenge GREATER breite)
      list(APPEND zeilen "${zeile}")
      set(zeile "${weiter}${wort}")
    else()
      string(APPEND zeile " ${wort}")
    endif()
  endforeach()
  list(APPEND zeilen "${zeile}")
  list(JOIN zeilen "\n" text)
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

# Writes what names every simulation, from the descriptions, in the order of the
# list: the registry (its data header and its rows), and the texts the help index,
# the package, the manual page and the desktop entry are configured with. Sets them
# in the caller's scope, for the folders added after it.
function(kubarix_simulationen_erzeugen)
  set(ziel ${PROJECT_BINARY_DIR}/simulationen)
  set(angaben)
  set(includes)
  set(zeilen)
  set(menue_de)
  set(menue_en)
  set(leiste_de)
  set(leiste_en)
  set(metainfo)
  set(im_satz_de)
  set(im_satz_en)
  set(titel_en)
  set(stichwoerter)
  set(hilfe)
  set(bilder)
  set(bildquellen)
  set(i 0)
  foreach(name ${KUBARIX_SIMULATIONEN})
    foreach(zeile ${KUBARIX_BESCHREIBUNG_FELDER})
      string(REGEX REPLACE "\\|.*" "" feld "${zeile}")
      get_property(${feld} GLOBAL PROPERTY KUBARIX_SIM_${name}_${feld})
    endforeach()
    set(ordner ${PROJECT_SOURCE_DIR}/sim/${name})
    string(APPEND angaben "    {\"${name}\", \"${KLASSE}\", \"Tfrm${KLASSE}\", QT_TRANSLATE_NOOP(\"Tfrm${KLASSE}\", \"${TITEL}\"), \"${TITEL_EN}\",\n"
                          "     QT_TRANSLATE_NOOP(\"Simulationen\", \"${MENUE}\"), QT_TRANSLATE_NOOP(\"Simulationen\", \"${IM_SATZ}\"), \"${IM_SATZ_EN}\", \"${STICHWOERTER}\", ${HILFE}},\n")
    string(APPEND includes "#include \"${KLASSE}DlgU.h\"\n#include \"${KLASSE}U.h\"\n")
    string(APPEND zeilen "        eintrag<Tfrm${KLASSE}Dlg, Tfrm${KLASSE}>(Simulationsangaben[${i}]),\n")
    string(REPLACE "&" "" menue "${MENUE}")
    string(APPEND menue_de "<li><span class=\"menue\">${menue}</span> – ${HILFE_ZEILE} (<a href=\"${HILFE}.html\">mehr</a>)</li>\n")
    string(APPEND menue_en "<li><span class=\"menue\">${TITEL_EN}</span> – ${HILFE_ZEILE_EN} (<a href=\"${HILFE}.html\">more</a>)</li>\n")
    list(APPEND leiste_de "${HILFE}|${TITEL}")
    list(APPEND leiste_en "${HILFE}|${TITEL_EN}")
    string(APPEND metainfo "      <li>${TITEL_EN}: ${HILFE_ZEILE_EN}</li>\n"
                           "      <li xml:lang=\"de\">${TITEL}: ${HILFE_ZEILE}</li>\n")
    list(APPEND im_satz_de "${IM_SATZ}")
    list(APPEND im_satz_en "${IM_SATZ_EN}")
    list(APPEND titel_en "${TITEL_EN}")
    string(APPEND stichwoerter "${STICHWOERTER};")
    list(APPEND hilfe "${ordner}/hilfe/de.html|hilfe/${HILFE}.html" "${ordner}/hilfe/en.html|hilfe/en/${HILFE}.html")
    file(GLOB b CONFIGURE_DEPENDS ${ordner}/bilder/*.png)
    list(APPEND bilder ${b})
    file(GLOB b CONFIGURE_DEPENDS ${ordner}/bild/*.cpp ${ordner}/bild/*.h)
    list(APPEND bildquellen ${b})
    math(EXPR i "${i} + 1")
  endforeach()
  string(REGEX REPLACE "\n$" "" menue_de "${menue_de}")
  string(REGEX REPLACE "\n$" "" menue_en "${menue_en}")
  string(REGEX REPLACE "\n$" "" metainfo "${metainfo}")

  file(CONFIGURE OUTPUT ${ziel}/Simulationsangaben.h @ONLY CONTENT
"#pragma once
// Written by kubarix_simulationen_erzeugen() from sim/<name>/Simulation.cmake:
// change the descriptions, not this file.
#include <QtGlobal>

// What the description says of one simulation, in the order of the start window's menu.
struct Simulationsangabe {
    const char* name;         // its folder sim/<name>/
    const char* klasse;       // Tfrm<klasse> in <klasse>U.h, Tfrm<klasse>Dlg in <klasse>DlgU.h
    const char* titelKontext; // the window's translation context
    const char* titel;        // the window's German title
    const char* titelEn;      // its English title, as the help index and the package say it
    const char* menue;        // the start window's caption (context \"Simulationen\")
    const char* imSatz;       // its name in a list in running text (context \"Simulationen\")
    const char* imSatzEn;
    const char* stichwoerter; // the desktop entry's keywords, separated by ;
    int hilfe;                // its help page
};

inline constexpr Simulationsangabe Simulationsangaben[] = {
${angaben}};
")
  file(CONFIGURE OUTPUT ${ziel}/Simulationsliste.cpp @ONLY CONTENT
"// Written by kubarix_simulationen_erzeugen() from KUBARIX_SIMULATIONEN and the
// descriptions: change those, not this file.
#include \"Simulationen.h\"

${includes}
const QList<Simulation>& Simulationen()
{
    static const QList<Simulation> liste{
${zeilen}    };
    return liste;
}
")

  kubarix_aufzaehlen(liste_de "und" ${im_satz_de})
  kubarix_aufzaehlen(liste_en "and" ${im_satz_en})
  string(REPLACE ";" ", " liste_titel_en "${titel_en}")
  set(KUBARIX_SIMULATIONSANGABEN ${ziel} PARENT_SCOPE)
  set(KUBARIX_SIMULATIONSLISTE ${ziel}/Simulationsliste.cpp PARENT_SCOPE)
  set(KUBARIX_HILFE_MENUE "${menue_de}" PARENT_SCOPE)
  set(KUBARIX_HILFE_MENUE_EN "${menue_en}" PARENT_SCOPE)
  set(KUBARIX_HILFE_LEISTE "${leiste_de}" PARENT_SCOPE)
  set(KUBARIX_HILFE_LEISTE_EN "${leiste_en}" PARENT_SCOPE)
  set(KUBARIX_METAINFO_VERSUCHE "${metainfo}" PARENT_SCOPE)
  set(KUBARIX_AUFZAEHLUNG "${liste_de}" PARENT_SCOPE)
  set(KUBARIX_AUFZAEHLUNG_EN "${liste_en}" PARENT_SCOPE)
  set(KUBARIX_TITEL_EN "${liste_titel_en}" PARENT_SCOPE)
  set(KUBARIX_STICHWOERTER "${stichwoerter}" PARENT_SCOPE)
  set(KUBARIX_SIM_HILFE "${hilfe}" PARENT_SCOPE)
  set(KUBARIX_SIM_BILDER "${bilder}" PARENT_SCOPE)
  set(KUBARIX_SIM_BILDQUELLEN "${bildquellen}" PARENT_SCOPE)
endfunction()
