#!/usr/bin/python3
"""Reads a running program's window through AT-SPI, as a screen reader does.

Arguments: process id, window title. Prints JSON: the window's tables (name, cells
row by row, column headers), its charts (name, description) and the names of all
it holds outside the tables."""
import json
import sys
import time

import pyatspi


def fenster_finden(pid, titel):
    # The program registers with the desktop shortly after it starts.
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            for f in app:
                if f is not None and f.name == titel:
                    return f
        time.sleep(0.1)
    return None


def ablaufen(knoten, tiefe, tabellen, grafiken, namen):
    if knoten is None or tiefe > 12:
        return
    if knoten.name:
        namen.append(knoten.name)
    rolle = knoten.getRole()
    if rolle == pyatspi.ROLE_TABLE:
        t = knoten.queryTable()
        kopf = [t.getColumnDescription(s) for s in range(t.nColumns)]
        # The header row is the columns' headers, not a row of the body.
        zeilen = [kopf] + [[t.getAccessibleAt(r, s).name for s in range(t.nColumns)] for r in range(t.nRows)]
        tabellen.append({"name": knoten.name, "zeilen": zeilen, "kopf": kopf,
                         "beschreibung": knoten.description})
        return
    if rolle == pyatspi.ROLE_CHART:
        grafiken.append({"name": knoten.name, "beschreibung": knoten.description})
    for kind in knoten:
        ablaufen(kind, tiefe + 1, tabellen, grafiken, namen)


def main():
    pid, titel = int(sys.argv[1]), sys.argv[2]
    f = fenster_finden(pid, titel)
    if f is None:
        print("Fenster „%s“ des Prozesses %d nicht im AT-SPI-Baum" % (titel, pid), file=sys.stderr)
        return 3
    tabellen, grafiken, namen = [], [], []
    ablaufen(f, 0, tabellen, grafiken, namen)
    json.dump({"tabellen": tabellen, "grafiken": grafiken, "namen": namen}, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
