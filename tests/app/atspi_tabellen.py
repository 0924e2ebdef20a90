#!/usr/bin/python3
"""Reads a running program's window through AT-SPI, as a screen reader does.

Arguments: process id, window title. Prints JSON: the window's tables (name, cells
row by row, column headers), its charts (name, description) and the names of all
it holds outside the tables.

With --leser it stays as a reader stays: its main loop runs, it listens to every
event (so that the AT-SPI library keeps its cache up to date from them, and keeps
what it once read, as Orca's does; nothing is ever cleared), and it answers one
command a line on stdin with one line of JSON on stdout:
  fenster <pid> <title>   the window as above, read through the cache, and the role
                          of every object in it ("rollen": name and role)
  zaehlen                 from now on, every event is noted
  bericht                 what was noted since "zaehlen": per object and type the
                          most events within any one second, the notifications that
                          appeared (their names, in order)
  ende                    leaves"""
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


def spaltenkopf(t, s):
    try:
        k = t.getColumnHeader(s)
        return k.name if k is not None else ""
    except Exception:
        return ""


def ablaufen(knoten, tiefe, tabellen, grafiken, namen, rollen):
    if knoten is None or tiefe > 12:
        return
    if knoten.name:
        namen.append(knoten.name)
    rolle = knoten.getRole()
    rollen.append({"name": knoten.name, "rolle": knoten.getRoleName()})
    if rolle == pyatspi.ROLE_TABLE:
        t = knoten.queryTable()
        kopf = [t.getColumnDescription(s) for s in range(t.nColumns)]
        # The header row is the columns' headers, not a row of the body.
        zeilen = [kopf] + [[t.getAccessibleAt(r, s).name for s in range(t.nColumns)] for r in range(t.nRows)]
        tabellen.append({"name": knoten.name, "zeilen": zeilen, "kopf": kopf,
                         "spaltenkoepfe": [spaltenkopf(t, s) for s in range(t.nColumns)],
                         "zeilenkoepfe": [t.getRowDescription(r) for r in range(t.nRows)],
                         "beschreibung": knoten.description})
        return
    if rolle == pyatspi.ROLE_CHART:
        grafiken.append({"name": knoten.name, "beschreibung": knoten.description})
    for kind in knoten:
        ablaufen(kind, tiefe + 1, tabellen, grafiken, namen, rollen)


def lesen(pid, titel):
    f = fenster_finden(pid, titel)
    if f is None:
        return None
    tabellen, grafiken, namen, rollen = [], [], [], []
    ablaufen(f, 0, tabellen, grafiken, namen, rollen)
    return {"tabellen": tabellen, "grafiken": grafiken, "namen": namen, "rollen": rollen}


class Leser:
    """A reader with its main loop running: events keep its cache, commands come on stdin."""

    ARTEN = ["object:property-change", "object:state-changed", "object:children-changed",
             "object:text-changed", "object:text-caret-moved", "object:model-changed",
             "object:row-inserted", "object:row-deleted", "object:column-inserted",
             "object:column-deleted", "object:visible-data-changed", "object:active-descendant-changed",
             "object:selection-changed", "object:bounds-changed", "window"]

    INHALT = ("object:property-change:accessible-description", "object:property-change:accessible-name",
              "object:property-change:accessible-value", "object:model-changed", "object:row-",
              "object:column-", "object:visible-data-changed", "object:text-changed")

    # The roles of the painted boxes: tables, charts, pictures.
    BOXEN = ("table", "chart", "image")

    def __init__(self):
        self.notiert = None
        self.ansagen = []
        pyatspi.Registry.registerEventListener(self.ereignis, *self.ARTEN)

    def ereignis(self, e):
        if e.type.startswith("object:state-changed:showing") and e.detail1:
            try:
                if e.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.ansagen.append(e.source.name)
            except Exception:
                pass
        if self.notiert is not None:
            quelle = getattr(e.source, "path", None) or str(hash(e.source))
            self.notiert.append((time.monotonic(), e.type, quelle, e.source))

    def bericht(self):
        je = {}
        for t, art, quelle, objekt in self.notiert:
            je.setdefault((quelle, art), ([], objekt))[0].append(t)
        objekte, boxen = [], {}
        for (quelle, art), (zeiten, objekt) in je.items():
            meiste, anfang = 0, 0
            for i, t in enumerate(zeiten):
                while zeiten[anfang] <= t - 1.0:
                    anfang += 1
                meiste = max(meiste, i - anfang + 1)
            try:
                name, rolle = objekt.name, objekt.getRoleName()
            except Exception:
                name, rolle = "", ""
            objekte.append({"quelle": quelle, "art": art, "name": name, "rolle": rolle,
                            "anzahl": len(zeiten), "jeSekunde": meiste})
            if rolle in self.BOXEN and art.startswith(self.INHALT):
                boxen[(quelle, art)] = (zeiten, objekt)
        je = boxen
        # What the window's tables and summaries (its painted boxes) tell, all together.
        inhalt = sorted(t for zeiten, o in je.values() if o is not None for t in zeiten)
        meiste, anfang = 0, 0
        for i, t in enumerate(inhalt):
            while inhalt[anfang] <= t - 1.0:
                anfang += 1
            meiste = max(meiste, i - anfang + 1)
        return {"objekte": objekte, "ansagen": self.ansagen, "inhaltJeSekunde": meiste}

    def befehl(self, zeile):
        teile = zeile.rstrip("\n").split(" ", 2)
        if teile[0] == "fenster":
            antwort = lesen(int(teile[1]), teile[2]) or {"fehler": "Fenster „%s“ nicht im AT-SPI-Baum" % teile[2]}
        elif teile[0] == "zaehlen":
            self.notiert, self.ansagen = [], []
            antwort = {}
        elif teile[0] == "bericht":
            antwort = self.bericht()
        else:
            pyatspi.Registry.stop()
            return False
        sys.stdout.write(json.dumps(antwort, ensure_ascii=False) + "\n")
        sys.stdout.flush()
        return True


def leser():
    from gi.repository import GLib
    l = Leser()

    def eingabe(quelle, bedingung):
        zeile = sys.stdin.readline()
        if zeile and l.befehl(zeile):
            return True
        pyatspi.Registry.stop()
        return False

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, eingabe)
    sys.stdout.write("{}\n")
    sys.stdout.flush()
    pyatspi.Registry.start()
    return 0


def main():
    if sys.argv[1] == "--leser":
        return leser()
    pid, titel = int(sys.argv[1]), sys.argv[2]
    baum = lesen(pid, titel)
    if baum is None:
        print("Fenster „%s“ des Prozesses %d nicht im AT-SPI-Baum" % (titel, pid), file=sys.stderr)
        return 3
    json.dump(baum, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
