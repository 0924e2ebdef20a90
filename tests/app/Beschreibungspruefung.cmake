# A description that lacks a piece stops the configuring with the simulation, its
# file and the piece named. Run with -P: builds fixture folders from a complete
# description, each short of one piece, reads each in a cmake of its own and
# expects its message; the complete one must read without one.
#   -DMODUL=<cmake/KubarixSimulation.cmake> -DARBEIT=<scratch folder>
# Inner run: -DLESEN=<folder> reads that folder's description.
cmake_minimum_required(VERSION 3.19)
include(${MODUL})
if(DEFINED LESEN)
  kubarix_beschreibung_lesen(lotto ${LESEN} b)
  message(STATUS "gelesen: ${b_TITEL}")
  return()
endif()

set(vollstaendig
  "set(KLASSE Lotto)" "set(TITEL \"Lotto\")" "set(TITEL_EN \"Lottery\")" "set(MENUE \"&Lotto\")"
  "set(IM_SATZ \"Lotto\")" "set(IM_SATZ_EN \"lottery\")" "set(STICHWOERTER \"Lotto\")" "set(HILFE 110)"
  "set(HILFE_ZEILE \"6 aus 49 ziehen\")" "set(HILFE_ZEILE_EN \"draw 6 from 49\")")

# name | what to change (a field to leave out, FELD=value, or a file to leave out) | expected message
set(faelle "vollständig||gelesen: Lotto")
foreach(zeile ${KUBARIX_BESCHREIBUNG_FELDER})
  string(REGEX REPLACE "\\|.*" "" feld "${zeile}")
  list(APPEND faelle "ohne ${feld}|${feld}|Simulation „lotto“: .*/Simulation.cmake nennt kein ${feld} \\(")
endforeach()
list(APPEND faelle
  "Menü ohne &|MENUE=Lotto|MENUE in .* braucht genau ein &"
  "Menü mit zwei &|MENUE=&Lot&to|MENUE in .* braucht genau ein &"
  "Hilfe keine Nummer|HILFE=lotto|HILFE in .* ist keine Seitennummer"
  "Anführungszeichen im Titel|TITEL=Lotto \\\"6 aus 49\\\"|TITEL in .* enthält"
  "ohne englische Hilfeseite|-hilfe/en.html|lotto/hilfe/en.html fehlt"
  "ohne Dialog|-LottoDlgU.h|lotto/LottoDlgU.h fehlt"
  "ohne Beschreibung|-Simulation.cmake|die Beschreibung .*/Simulation.cmake fehlt")

set(fehler)
set(nr 0)
foreach(fall ${faelle})
  string(REPLACE "|" ";" fall "${fall}")
  list(GET fall 0 name)
  list(GET fall 1 aenderung)
  list(GET fall 2 erwartet)
  math(EXPR nr "${nr} + 1")
  set(ordner ${ARBEIT}/${nr}/lotto)
  file(REMOVE_RECURSE ${ARBEIT}/${nr})
  file(MAKE_DIRECTORY ${ordner}/hilfe)
  set(text "")
  foreach(z ${vollstaendig})
    string(REGEX REPLACE "^set\\(([A-Z_]+) .*" "\\1" feld "${z}")
    if(aenderung STREQUAL feld)
      continue()
    elseif(aenderung MATCHES "^${feld}=(.*)$")
      string(APPEND text "set(${feld} \"${CMAKE_MATCH_1}\")\n")
    else()
      string(APPEND text "${z}\n")
    endif()
  endforeach()
  foreach(datei Simulation.cmake hilfe/de.html hilfe/en.html LottoU.h LottoDlgU.h)
    if(NOT aenderung STREQUAL "-${datei}")
      if(datei STREQUAL "Simulation.cmake")
        file(WRITE ${ordner}/${datei} "${text}")
      else()
        file(WRITE ${ordner}/${datei} "")
      endif()
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DMODUL=${MODUL} -DLESEN=${ordner} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  string(REGEX REPLACE "[ \n]+" " " ausgabe "${ausgabe}")
  if(name STREQUAL "vollständig")
    set(ok_ergebnis 0)
  else()
    set(ok_ergebnis 1)
  endif()
  if(NOT ergebnis EQUAL ok_ergebnis OR NOT ausgabe MATCHES "${erwartet}")
    list(APPEND fehler "${name}: erwartet „${erwartet}“ (Ende ${ok_ergebnis}), erhalten (Ende ${ergebnis}): ${ausgabe}")
  endif()
endforeach()
if(fehler)
  list(JOIN fehler "\n" fehler)
  message(FATAL_ERROR "${fehler}")
endif()
list(LENGTH faelle n)
message(STATUS "${n} Beschreibungen, jede wie erwartet gelesen oder abgelehnt")
