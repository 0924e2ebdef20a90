#!/usr/bin/python3
"""Drives Kubarix by keyboard while Orca runs and prints what Orca spoke at each step.

Run by tools/orca-probe.sh, which starts the session bus, the X server, Orca and the
program. Arguments: process id of the program, Orca's debug log. Keys go to the X
server (xdotool) as a user types them; AT-SPI is only asked where the focus is, so
that the start-values dialog is answered with Tab and Space, as by a blind pupil."""
import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi

# The keys that open a window from the start window (German interface: "Beenden"
# and "Galtonbrett" share their letter, so Alt+B twice selects the second, Enter opens
# it), the letter of the key-figures item (None: the window has none or, as the urn,
# only after a series of more than one draw), and the
# fewest trials the window takes where that is more than the probe's count.
FENSTER = [
    ("Würfel", ["alt+w"], "k", 0),
    ("Münzen", ["alt+m"], "k", 0),
    ("Glücksrad", ["alt+g"], "k", 0),
    ("Urne", ["alt+u"], None, 0),  # Zusatzberechnung only with more than one draw
    ("Roulette", ["alt+r"], "k", 0),
    ("Galtonbrett", ["alt+b", "alt+b", "Return"], "k", 0),
    ("Große Zahlen", ["alt+z"], None, 500),
    ("Ziegenproblem", ["alt+p"], None, 0),
    ("Geburtstage", ["alt+t"], None, 0),
    ("Sammelbilder", ["alt+s"], None, 0),
    ("Hypothesentest", ["alt+h"], None, 0),
]


class Protokoll:
    """Orca writes its log in bursts: each phrase is put under the step during which
    it was spoken, by its time stamp, once the run is over."""

    def __init__(self, pfad):
        self.pfad = pfad
        self.schritte = []

    def schritt(self, titel):
        self.schritte.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), titel))

    def ausgeben(self):
        # An entry begins with its time stamp; a phrase may run over several lines.
        eintraege = []
        with open(self.pfad, encoding="utf-8", errors="replace") as f:
            for zeile in f:
                if re.match(r"\d\d:\d\d:\d\d\.\d+ - ", zeile) or not eintraege:
                    eintraege.append(zeile)
                else:
                    eintraege[-1] += zeile
        gesprochen = []
        for e in eintraege:
            i = e.find("SPEECH OUTPUT: '")
            if i < 0:
                continue
            # The phrase, then the voice it was spoken in: "'…'{'established': …}".
            treffer = re.match(r"(.*?)'\s*(?:voice=\S+)?\s*\{", e[i + len("SPEECH OUTPUT: '"):], re.S)
            if treffer and treffer.group(1).strip():
                gesprochen.append((e[:15], " ".join(treffer.group(1).split())))
        for n, (beginn, titel) in enumerate(self.schritte):
            ende = self.schritte[n + 1][0] if n + 1 < len(self.schritte) else "99"
            print(titel)
            for zeit, satz in gesprochen:
                if beginn <= zeit < ende:
                    print("    „%s“" % satz)


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(tasten), check=False)


def tippen(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=False)


def programm(pid):
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def fokus_objekt(app):
    """The object that has the focus, searched from the windows down."""
    def suchen(k, tiefe):
        if k is None or tiefe > 12:
            return None
        try:
            # An item view's current cell stays "focused" when its table is left.
            if k.getState().contains(pyatspi.STATE_FOCUSED) and k.getRole() != pyatspi.ROLE_TABLE_CELL:
                return k
            for kind in k:
                t = suchen(kind, tiefe + 1)
                if t is not None:
                    return t
        except Exception:
            return None
        return None
    # The active window first: a main window behind a dialog keeps its focused state.
    def aktiv(f):
        try:
            return not f.getState().contains(pyatspi.STATE_ACTIVE)
        except Exception:
            return True
    for f in sorted(list(app), key=aktiv):
        t = suchen(f, 0)
        if t is not None:
            return t
    return None


def fokus(app):
    """Name and role of the object that has the focus."""
    t = fokus_objekt(app)
    try:
        return (t.name, t.getRoleName()) if t is not None else (None, None)
    except Exception:
        return None, None


def hat_tabellen(app):
    """Whether the focused object holds tables of its own."""
    t = fokus_objekt(app)
    try:
        return t is not None and any(kind.getRole() == pyatspi.ROLE_TABLE for kind in t)
    except Exception:
        return False


def schritt(protokoll, titel, warten):
    """Waits after the keys of the step just begun."""
    time.sleep(warten)


def beginn(protokoll, titel):
    protokoll.schritt("  " + titel + ":")


def bis_fokus(app, passt, tasten=("Tab",)):
    """Tab until the focus is on what `passt` accepts (name, role)."""
    for _ in range(25):
        if passt(*fokus(app)):
            return True
        taste(*tasten)
        time.sleep(0.3)
    return False


def startwerte_annehmen(app, anzahl, verzoegerung=0):
    """The count field, the delay slider (from its fast end), then OK: all by keyboard."""
    # The count field: of trials, or of tests in the hypothesis test.
    if not bis_fokus(app, lambda n, r: r == "text" and n and ("Wiederholungen" in n or "Anzahl der Tests" in n)):
        return False
    taste("ctrl+a")
    tippen(str(anzahl))
    taste("Tab")
    if bis_fokus(app, lambda n, r: r == "scroll bar" and n and "Zeitverz" in n):
        taste("Home", *(["Right"] * verzoegerung))
    return bis_fokus(app, lambda n, r: n == "OK" and r == "push button") and (taste("space") or True)


def main():
    pid, log = int(sys.argv[1]), sys.argv[2]
    anzahl = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    p = Protokoll(log)
    p.schritt("Start:")
    app = programm(pid)
    if app is None:
        print("Das Programm erscheint nicht im AT-SPI-Baum.")
        return 3
    time.sleep(3)

    def tun(titel, tasten, warten):
        p.schritt("  %s:" % titel)
        if tasten:
            taste(*tasten)
        time.sleep(warten)

    try:
        fenster_durchgehen(p, app, anzahl, tun)
    finally:
        p.ausgeben()
    return 0


def durchgehen(p, app, wo, tun, hoechstens=14):
    """Tab through what takes the focus until the first stop comes round again, as a
    pupil looks for the tables and summaries; in a table the arrow keys move the cell."""
    vorher = fokus(app)
    p.schritt("  %s, Fokus vorher: %s (%s)" % (wo, vorher[0], vorher[1]))
    erster = None
    for _ in range(hoechstens):
        tun("Tab", ["Tab"], 1.2)
        jetzt = fokus(app)
        p.schritt("    (Fokus: %s, %s)" % (jetzt[0] if jetzt[0] is None else jetzt[0][:70], jetzt[1]))
        if jetzt == vorher or jetzt == erster:
            break
        erster = erster or jetzt
        # A table, or a picture that holds tables (the arrow keys walk them too).
        if jetzt[1] == "table" or hat_tabellen(app):
            tun("Pfeil runter", ["Down"], 1)
            tun("Pfeil runter", ["Down"], 1)
            tun("Pfeil rechts", ["Right"], 1)


def fenster_durchgehen(p, app, anzahl, tun):
    # ORCA_PROBE_FENSTER="Würfel,Urne": only these windows.
    nur = [n for n in os.environ.get("ORCA_PROBE_FENSTER", "").split(",") if n]
    for name, oeffnen, drittes, mindestens in FENSTER:
        if nur and name not in nur:
            continue
        p.schritt("== %s ==" % name)
        tun("Fenster und Startwerte geöffnet", oeffnen, 3)
        n = max(anzahl, mindestens)
        p.schritt("  Startwerte angenommen (%d Versuche, keine Verzögerung):" % n)
        if not startwerte_annehmen(app, n):
            print("(%s: OK nicht erreicht)" % name)
        time.sleep(2)
        tun("Serie", ["alt+i"], 4 if name != "Galtonbrett" else 8)
        durchgehen(p, app, "Fenster nach der Serie", tun)
        if drittes:
            tun("Kennzahlen", ["alt+" + drittes], 3)
            durchgehen(p, app, "Kennzahlen", tun, 10)
            tun("Kennzahlen geschlossen", ["Escape"], 1)
        tun("Vergleich", ["alt+v"], 3)
        durchgehen(p, app, "Vergleich", tun, 10)
        tun("Vergleich geschlossen", ["Escape"], 1)
        if name == "Galtonbrett":
            # A long, slow series: paused and continued through the menu bar (Alt,
            # then the item right of "Schließen"), then ended with ESC.
            tun("Startwerte", ["alt+s"], 2)
            p.schritt("  Startwerte angenommen (10000, Verzögerung 1):")
            startwerte_annehmen(app, 10000, 1)
            time.sleep(2)
            tun("Serie läuft", ["alt+i"], 2)
            tun("Anhalten", ["alt", "Right", "Return"], 3)
            tun("Fortsetzen", ["alt", "Right", "Return"], 2)
            tun("ESC", ["Escape"], 3)
        tun("Fenster geschlossen", ["alt+F4"], 2)


if __name__ == "__main__":
    sys.exit(main())
