<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Albumbild</name>
    <message>
        <source>Album: %1 von %2 Bildern, %3 gekauft</source>
        <translation>Album: %1 of %2 cards, %3 bought</translation>
    </message>
</context>
<context>
    <name>Aufgabendatei</name>
    <message>
        <source>Der Eintrag „%1“ fehlt oder ist ungültig.</source>
        <translation>The entry “%1” is missing or not valid.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Aufgabendatei (höchstens 64 KB).</source>
        <translation>The file is too large for a task file (64 KB at most).</translation>
    </message>
    <message>
        <source>Die Datei ist keine Aufgabendatei: Sie ist kein gültiges JSON-Objekt.</source>
        <translation>The file is not a task file: it is not a valid JSON object.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Aufgabendatei für den Hypothesentest.</source>
        <translation>The file is not a task file for the hypothesis test.</translation>
    </message>
    <message>
        <source>Die Aufgabendatei hat die Version %1; dieses Programm liest Version %2.</source>
        <translation>The task file is version %1; this program reads version %2.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist unbekannt.</source>
        <translation>The entry “%1” is not known.</translation>
    </message>
    <message>
        <source>Das Gerät fehlt oder ist unbekannt: erlaubt sind „muenze“, „wuerfel“ und „urne“.</source>
        <translation>The device is missing or not known: “muenze” (coin), “wuerfel” (die) and “urne” (urn) are allowed.</translation>
    </message>
    <message>
        <source>Die Augenzahl gehört nur zum Würfel und liegt zwischen 1 und 6.</source>
        <translation>A face belongs to the die only and lies between 1 and 6.</translation>
    </message>
    <message>
        <source>Der Aufgabentext ist zu lang (höchstens 2000 Zeichen).</source>
        <translation>The task text is too long (2000 characters at most).</translation>
    </message>
    <message>
        <source>Die Aufgabendatei muss p enthalten, entweder offen („p“) oder verborgen („verborgen“).</source>
        <translation>The task file must hold p, either open (“p”) or hidden (“verborgen”).</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit p ist ungültig: erlaubt ist ein Dezimalbruch wie 0,6 oder ein Bruch wie 3/5, größer als 0 und kleiner als 1.</source>
        <translation>The probability p is not valid: write a decimal such as 0.6 or a fraction such as 3/5, greater than 0 and less than 1.</translation>
    </message>
    <message>
        <source>Der verborgene Wert ist unvollständig oder beschädigt.</source>
        <translation>The hidden value is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Der verborgene Wert verlangt einen Aufwand, den dieses Programm nicht leistet.</source>
        <translation>The hidden value asks for more computing effort than this program allows.</translation>
    </message>
    <message>
        <source>Die Aufgabendatei wurde nicht gefunden.</source>
        <translation>The task file was not found.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not an ordinary file.</translation>
    </message>
    <message>
        <source>Die Aufgabendatei lässt sich nicht lesen.</source>
        <translation>The task file cannot be read.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>kubarix: „%1“ ist keine Sprache für --sprache (erlaubt sind de und en).
</source>
        <translation>kubarix: &quot;%1&quot; is not a language for --sprache (use de or en).
</translation>
    </message>
    <message>
        <source>kubarix: „%1“ ist kein gültiger Startwert für --seed (erlaubt ist eine ganze Zahl von 0 bis 18446744073709551615).
</source>
        <translation>kubarix: &quot;%1&quot; is not a valid seed for --seed (it must be a whole number from 0 to 18446744073709551615).
</translation>
    </message>
    <message>
        <source>Aufruf: kubarix [--seed Zahl] [--sprache de|en] [--skalierung Faktor] – mehr mit „kubarix --help“.</source>
        <translation>Usage: kubarix [--seed number] [--sprache de|en] [--skalierung factor] – &quot;kubarix --help&quot; tells you more.</translation>
    </message>
    <message>
        <source>bei „-%1“ folgt der Wert nach einem Leerzeichen, nicht nach „=“.</source>
        <translation>after &quot;-%1&quot; the value comes after a space, not after &quot;=&quot;.</translation>
    </message>
    <message>
        <source>„%1“ nimmt keinen Wert an.</source>
        <translation>&quot;%1&quot; does not take a value.</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“.</source>
        <translation>unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>bei --seed fehlt die Zahl.</source>
        <translation>--seed needs a number.</translation>
    </message>
    <message>
        <source>bei --sprache fehlt die Sprache.</source>
        <translation>--sprache needs a language.</translation>
    </message>
    <message>
        <source>bei „-%1“ fehlt der Wert.</source>
        <translation>&quot;-%1&quot; needs a value.</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“.</source>
        <translation>unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 ist mehrfach angegeben.</source>
        <translation>--%1 is given more than once.</translation>
    </message>
    <message>
        <source>die Qt-Plattform „%1“ ließ sich nicht starten</source>
        <translation>the Qt platform &quot;%1&quot; could not be started</translation>
    </message>
    <message>
        <source>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</source>
        <translation>neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>die Anzeige „%1“ aus DISPLAY antwortet nicht</source>
        <translation>the display &quot;%1&quot; from DISPLAY does not respond</translation>
    </message>
    <message>
        <source>die Wayland-Anzeige „%1“ aus WAYLAND_DISPLAY antwortet nicht</source>
        <translation>the Wayland display &quot;%1&quot; from WAYLAND_DISPLAY does not respond</translation>
    </message>
    <message>
        <source>kubarix: Keine grafische Anzeige gefunden (%1). Kubarix braucht eine grafische Oberfläche (X11 oder Wayland); ohne sie antworten nur „kubarix --help“ und „kubarix --version“.
</source>
        <translation>kubarix: No graphical display found (%1). Kubarix needs a graphical desktop (X11 or Wayland); without one, only &quot;kubarix --help&quot; and &quot;kubarix --version&quot; work.
</translation>
    </message>
    <message>
        <source>bei --skalierung fehlt der Faktor.</source>
        <translation>--skalierung needs a factor.</translation>
    </message>
    <message>
        <source>Aufruf: kubarix [Optionen]
Kubarix – Simulationen zur Wahrscheinlichkeitsrechnung: %1.

Optionen:
  -h, --help     Zeigt diese Hilfe an und beendet das Programm.
  -v, --version  Zeigt die Version an und beendet das Programm.
  --seed &lt;Zahl&gt;  Startwert des Zufalls für jede Serie (eine ganze Zahl ab 0).
                 Derselbe Startwert wiederholt eine Serie genau, auf jedem
                 Rechner. Jede Serie zeigt ihren Startwert oben rechts im
                 Fenster und im Fenster „Kennzahlen“.
  --sprache &lt;de|en&gt;
                 Sprache der Oberfläche, der Zahlen und der CSV-Dateien:
                 de Deutsch, en Englisch. Ohne die Option gilt die Sprache
                 des Systems (Englisch bei LANG=en_…, sonst Deutsch).
  --skalierung &lt;Faktor&gt;
                 Vergrößert das ganze Programm um den Faktor von 1 bis 3
                 (etwa 1,5 oder 2) für Beamer und große Bildschirme.
                 Fenster, die dann nicht auf den Bildschirm passen, öffnen
                 bildschirmfüllend und werden verkleinert gezeigt.
Dazu die Optionen jedes Qt-Programms, etwa -platform &lt;Name&gt;, -display &lt;Anzeige&gt;,
-style &lt;Stil&gt; und -reverse.

Umgebung:
  KUBARIX_SEED   wie --seed, wenn --seed fehlt.
</source>
        <translation>Usage: kubarix [options]
Kubarix – probability simulations: %1.

Options:
  -h, --help     Shows this help and quits.
  -v, --version  Shows the version and quits.
  --seed &lt;number&gt;
                 Seed for the random numbers of every series (a whole number,
                 0 or more). The same seed repeats a series exactly, on any
                 computer. Every series shows its seed at the top right of
                 its window and in the &quot;Summary statistics&quot; window.
  --sprache &lt;de|en&gt;
                 Language of the interface, the numbers and the CSV files:
                 de German, en English. Without this option the system&apos;s
                 language is used (English for LANG=en_…, otherwise German).
  --skalierung &lt;factor&gt;
                 Enlarges the whole program by a factor from 1 to 3
                 (such as 1.5 or 2) for projectors and large screens.
                 A window that then does not fit on the screen opens
                 full-screen and is shown scaled down.
Also the options of every Qt program, such as -platform &lt;name&gt;, -display &lt;display&gt;,
-style &lt;style&gt; and -reverse.

Environment:
  KUBARIX_SEED   like --seed, when --seed is not given.
</translation>
    </message>
    <message>
        <source>kubarix: „%1“ ist kein gültiger Faktor für --skalierung (erlaubt ist eine Zahl von 1 bis 3, etwa 1,5).
</source>
        <translation>kubarix: &quot;%1&quot; is not a valid factor for --skalierung (it must be a number from 1 to 3, such as 1.5).
</translation>
    </message>
    <message>
        <source>kubarix: QT_SCALE_FACTOR=„%1“ wird nicht beachtet (erlaubt ist wie bei --skalierung eine Zahl von 1 bis 3, etwa 1.5); Kubarix erscheint in normaler Größe.
</source>
        <translation>kubarix: QT_SCALE_FACTOR=&quot;%1&quot; is ignored (as with --skalierung, it must be a number from 1 to 3, such as 1.5); Kubarix appears at its normal size.
</translation>
    </message>
</context>
<context>
    <name>Binomialtest</name>
    <message>
        <source>H₀ wird abgelehnt, wenn X ≤ %1 oder X ≥ %2.</source>
        <translation>Reject H₀ if X ≤ %1 or X ≥ %2.</translation>
    </message>
    <message>
        <source>H₀ wird abgelehnt, wenn X ≤ %1.</source>
        <translation>Reject H₀ if X ≤ %1.</translation>
    </message>
    <message>
        <source>H₀ wird abgelehnt, wenn X ≥ %1.</source>
        <translation>Reject H₀ if X ≥ %1.</translation>
    </message>
    <message>
        <source>H₀ wird nie abgelehnt: Bei diesem Stichprobenumfang hält kein Ablehnungsbereich das Signifikanzniveau ein.</source>
        <translation>H₀ is never rejected: with this sample size no critical region keeps within the significance level.</translation>
    </message>
    <message>
        <source>Ablehnungsbereich: leer</source>
        <translation>Critical region: empty</translation>
    </message>
    <message>
        <source>Ablehnungsbereich: %1</source>
        <translation>Critical region: %1</translation>
    </message>
</context>
<context>
    <name>Eingabe</name>
    <message>
        <source>Das Eingabefeld darf nicht leer sein.</source>
        <translation>Please enter a number: the box must not be empty.</translation>
    </message>
    <message>
        <source>Die Anzahl der Versuche ist nicht im erlaubten Bereich.</source>
        <translation>The number of trials is outside the allowed range.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation>JPEG picture (*.jpg)</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht erzeugt werden.</source>
        <translation>The page could not be created.</translation>
    </message>
    <message>
        <source>Das Formular konnte nicht gedruckt werden.</source>
        <translation>The window could not be printed.</translation>
    </message>
</context>
<context>
    <name>GaltonbrettModell</name>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Eine Kugel trifft auf %1 Stiftreihe und wird dabei nach links oder rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts können dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %2 mal durch.</source>
        <translation>A ball falls through %1 row of pins and is knocked to the left or to the right. The number of times it goes right can be 0 – %1. The simulation drops %2 balls.</translation>
    </message>
    <message>
        <source>Eine Kugel trifft auf %1 Stiftreihen und wird dabei nach links oder rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts können dabei die Werte 0 – %1 annehmen. Eine Simulation führt diesen Vorgang %2 mal durch.</source>
        <translation>A ball falls through %1 rows of pins and is knocked to the left or to the right at each row. The number of times it goes right can be 0 – %1. The simulation drops %2 balls.</translation>
    </message>
</context>
<context>
    <name>GeburtstagsModell</name>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>In einer Gruppe von %1 Personen hat jede an einem von %2 gleich wahrscheinlichen Tagen Geburtstag. Die Simulation bildet %3 Gruppen.</source>
        <translation>Each person in a group of %1 has a birthday on one of %2 equally likely days. The simulation forms %3 groups.</translation>
    </message>
    <message>
        <source>gemeinsamer Geburtstag</source>
        <translation>shared birthday</translation>
    </message>
    <message>
        <source>alle verschieden</source>
        <translation>all different</translation>
    </message>
    <message>
        <source>In der Gruppe</source>
        <translation>In the group</translation>
    </message>
    <message>
        <source>Geteilte Tage</source>
        <translation>Shared days</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Geburtstagsbild</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>ein Geburtstag</source>
        <translation>one birthday</translation>
    </message>
    <message>
        <source>zwei oder mehr am selben Tag</source>
        <translation>two or more on the same day</translation>
    </message>
    <message>
        <source>Gruppengröße</source>
        <translation>Group size</translation>
    </message>
    <message>
        <source>P(gemeinsamer Geburtstag)</source>
        <translation>P(shared birthday)</translation>
    </message>
    <message>
        <source>simuliert</source>
        <translation>simulated</translation>
    </message>
</context>
<context>
    <name>GluecksradModell</name>
    <message>
        <source>Die Winkelsumme ist größer als 360 Grad.</source>
        <translation>The angles add up to more than 360°.</translation>
    </message>
    <message>
        <source>1, 2, 3 oder 4</source>
        <translation>1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>1, 2 oder 3</source>
        <translation>1, 2 or 3</translation>
    </message>
    <message>
        <source>1 oder 2</source>
        <translation>1 or 2</translation>
    </message>
    <message>
        <source>Der Zeiger eines Glücksrades wird einmal gedreht. Der Zeiger kann dabei in den Sektoren %1 anhalten. Eine Simulation führt den Vorgang des Drehens %2 mal durch.</source>
        <translation>The pointer of a wheel of fortune is spun once. It can stop in sector %1. The simulation spins the wheel %2 times.</translation>
    </message>
    <message>
        <source>Sektoren</source>
        <translation>Sector</translation>
    </message>
</context>
<context>
    <name>GrenzwertModell</name>
    <message>
        <source>Wappen</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Sektoren</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ein Würfel wird in einer Versuchsserie %1 mal geworfen. Die relativen Häufigkeiten der erhaltenen Augen h(1) – h(6) nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige Ereignis.</source>
        <translation>A die is thrown %1 times in one series. The relative frequencies of the scores, h(1) – h(6), settle down towards the probability of each score.</translation>
    </message>
    <message>
        <source>Ein Glücksrad wird in einer Versuchsserie %1 mal gedreht. Die relativen Häufigkeiten der erhaltenen Sektoren h(1): 120°, h(2): 100°, h(3): 80° und h(4): 60° nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige Ereignis.</source>
        <translation>A wheel of fortune is spun %1 times in one series. The relative frequencies of the sectors, h(1): 120°, h(2): 100°, h(3): 80° and h(4): 60°, settle down towards the probability of each sector.</translation>
    </message>
    <message>
        <source>Eine Münze wird in einer Versuchsserie %1 mal geworfen. Die relativen Häufigkeiten von Wappen h(0) bzw. h(1) nähern sich dabei der entsprechenden Wahrscheinlichkeit für das jeweilige Ereignis.</source>
        <translation>A coin is tossed %1 times in one series. The relative frequencies of 0 and 1 heads, h(0) and h(1), settle down towards the probability of each.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <comment>Versuche bis zum Kontrollpunkt</comment>
        <translation>Trials</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Kubarix – Hilfe</source>
        <translation>Kubarix – Help</translation>
    </message>
    <message>
        <source>◀ Zurück</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zu diesem Thema gibt es keine Hilfeseite.</source>
        <translation>There is no help page on this topic.</translation>
    </message>
</context>
<context>
    <name>HypothesentestModell</name>
    <message>
        <source>Münze (Treffer: Wappen)</source>
        <translation>Coin (hit: heads)</translation>
    </message>
    <message>
        <source>Würfel (Treffer: Augenzahl %1)</source>
        <translation>Die (hit: a %1)</translation>
    </message>
    <message>
        <source>Urne mit zwei Farben (Treffer: rote Kugel)</source>
        <translation>Urn of two colours (hit: a red ball)</translation>
    </message>
    <message>
        <source>wahre Trefferwahrscheinlichkeit p: verborgen</source>
        <translation>true probability of a hit p: hidden</translation>
    </message>
    <message>
        <source>wahre Trefferwahrscheinlichkeit p = %1: %2 rote von %3 Kugeln</source>
        <translation>true probability of a hit p = %1: %2 red of %3 balls</translation>
    </message>
    <message>
        <source>wahre Trefferwahrscheinlichkeit p = %1</source>
        <translation>true probability of a hit p = %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Tests mit je %1 Versuchen</source>
        <translation>
            <numerusform>%n test of %1 trials</numerusform>
            <numerusform>%n tests of %1 trials each</numerusform>
        </translation>
    </message>
    <message>
        <source>Fehler 1. Art</source>
        <translation>Type I error</translation>
    </message>
    <message>
        <source>Fehler 2. Art</source>
        <translation>Type II error</translation>
    </message>
    <message>
        <source>Gerät: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Stichprobenumfang n = %1, Signifikanzniveau α = %2</source>
        <translation>Sample size n = %1, significance level α = %2</translation>
    </message>
    <message>
        <source>tatsächliches Niveau α&apos; = %1</source>
        <translation>actual level α&apos; = %1</translation>
    </message>
    <message>
        <source>exakt</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Entscheidung</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>H₀ abgelehnt</source>
        <translation>H₀ rejected</translation>
    </message>
    <message>
        <source>H₀ nicht abgelehnt</source>
        <translation>H₀ not rejected</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
</context>
<context>
    <name>Jpeg</name>
    <message>
        <source>keine JPEG-Datei</source>
        <translation>not a JPEG file</translation>
    </message>
    <message>
        <source>die Daten enden vorzeitig</source>
        <translation>the data end too early</translation>
    </message>
    <message>
        <source>die Bilddaten sind beschädigt</source>
        <translation>the picture data are corrupt</translation>
    </message>
    <message>
        <source>das Bild ist zu groß für JPEG</source>
        <translation>the picture is too large for JPEG</translation>
    </message>
    <message>
        <source>nicht genug Speicher frei</source>
        <translation>not enough free memory</translation>
    </message>
    <message>
        <source>libjpeg meldet: %1</source>
        <translation>libjpeg reports: %1</translation>
    </message>
    <message>
        <source>Bilder mit %1 Farbkomponenten werden nicht unterstützt</source>
        <translation>pictures with %1 colour channels are not supported</translation>
    </message>
    <message>
        <source>das Bild ist mit %1 × %2 Bildpunkten zu groß</source>
        <translation>the picture is too large at %1 × %2 pixels</translation>
    </message>
    <message>
        <source>keine Daten vorhanden</source>
        <translation>there are no data</translation>
    </message>
    <message>
        <source>Die Bilddaten sind kein lesbares JPEG-Bild: %1</source>
        <translation>The picture data are not a readable JPEG picture: %1</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geöffnet werden: %2</source>
        <translation>The file &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein lesbares JPEG-Bild: %2</source>
        <translation>The file &quot;%1&quot; is not a readable JPEG picture: %2</translation>
    </message>
    <message>
        <source>kein Bild vorhanden</source>
        <translation>there is no picture</translation>
    </message>
    <message>
        <source>Das Bild für „%1“ konnte nicht als JPEG umgewandelt werden: %2</source>
        <translation>The picture for &quot;%1&quot; could not be saved as JPEG: %2</translation>
    </message>
</context>
<context>
    <name>Lauf</name>
    <message>
        <source>Berechnung anhalten (Abbruch mit ESC)</source>
        <translation>Pause (Esc to stop)</translation>
    </message>
    <message>
        <source>Berechnung fortsetzen (Abbruch mit ESC)</source>
        <translation>Resume (Esc to stop)</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MuenzenModell</name>
    <message>
        <source>Wappen</source>
        <translation>Heads</translation>
    </message>
    <message numerus="yes">
        <source>Ein Münze wird %n mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei die Werte 0 – %n annehmen. Eine Simulation führt den Vorgang des Werfens einer Münze %1 mal durch.</source>
        <translation>
            <numerusform>A coin is tossed %n time. The number of heads can be 0 – %n. The simulation does this %1 times.</numerusform>
            <numerusform>A coin is tossed %n times. The number of heads can be 0 – %n. The simulation does this %1 times.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouletteModell</name>
    <message>
        <source>1.Dutzend</source>
        <translation>1st dozen</translation>
    </message>
    <message>
        <source>2.Dutzend</source>
        <translation>2nd dozen</translation>
    </message>
    <message>
        <source>3.Dutzend</source>
        <translation>3rd dozen</translation>
    </message>
    <message>
        <source>3.Kolonne</source>
        <translation>3rd column</translation>
    </message>
    <message>
        <source>2.Kolonne</source>
        <translation>2nd column</translation>
    </message>
    <message>
        <source>1.Kolonne</source>
        <translation>1st column</translation>
    </message>
    <message>
        <source>Ungerade</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Ein Roulettezylinder wird gedreht. Die Kugel kann dabei in die Fächer 0 – 36 fallen. Eine Simulation führt den Vorgang des Drehens eines Roulettezylinders %1 mal durch.</source>
        <translation>A roulette wheel is spun. The ball can land in any of the pockets 0 – 36. The simulation spins the wheel %1 times.</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Bet</translation>
    </message>
</context>
<context>
    <name>SammelFenster</name>
    <message>
        <source>Anteil der Serien je Klasse</source>
        <translation>Share of series per class</translation>
    </message>
    <message numerus="yes">
        <source>simuliert (%n Serien)</source>
        <translation>
            <numerusform>simulated (%n series)</numerusform>
            <numerusform>simulated (%n series)</numerusform>
        </translation>
    </message>
    <message>
        <source>Normalverteilung (Näherung)</source>
        <translation>Normal distribution (approximation)</translation>
    </message>
    <message>
        <source>exakte Verteilung</source>
        <translation>exact distribution</translation>
    </message>
    <message>
        <source>vorige Sammlung (n = %1)</source>
        <translation>previous collection (n = %1)</translation>
    </message>
    <message>
        <source>Serien sammeln – %1</source>
        <translation>Collect series – %1</translation>
    </message>
    <message>
        <source>Anzahl: %1</source>
        <translation>Count: %1</translation>
    </message>
    <message>
        <source>Relative Häufigkeit: %1</source>
        <translation>Relative frequency: %1</translation>
    </message>
    <message>
        <source>Mittelwert: %1</source>
        <translation>Mean: %1</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>&amp;Statistik:</source>
        <translation>&amp;Statistic:</translation>
    </message>
    <message>
        <source>&amp;Versuche je Serie (n):</source>
        <translation>&amp;Trials per series (n):</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Serien (N):</source>
        <translation>&amp;Number of series (N):</translation>
    </message>
    <message>
        <source>Ver&amp;zögerung (ms je Serie):</source>
        <translation>De&amp;lay (ms per series):</translation>
    </message>
    <message>
        <source>Sa&amp;mmeln</source>
        <translation>&amp;Collect</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei …</source>
        <translation>CS&amp;V file …</translation>
    </message>
    <message>
        <source>&amp;JPG-Datei …</source>
        <translation>&amp;JPEG file …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>P&amp;rint …</translation>
    </message>
    <message>
        <source>&amp;Erklärung (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Histogramm der gesammelten Serien</source>
        <translation>Histogram of the collected series</translation>
    </message>
    <message>
        <source>Anteile der Serien in den Bändern</source>
        <translation>Shares of series within the bands</translation>
    </message>
    <message>
        <source>Klassen der gesammelten Serien</source>
        <translation>Classes of the collected series</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <source>B(%1; %2), geteilt durch n</source>
        <translation>B(%1, %2), divided by n</translation>
    </message>
    <message>
        <source>B(%1; %2)</source>
        <translation>B(%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>exakt, Faltung der Werte von %n Versuchen</source>
        <translation>
            <numerusform>exact, convolution of the values of %n trial</numerusform>
            <numerusform>exact, convolution of the values of %n trials</numerusform>
        </translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>μ (exakt)</source>
        <translation>μ (exact)</translation>
    </message>
    <message>
        <source>σ (exakt)</source>
        <translation>σ (exact)</translation>
    </message>
    <message>
        <source>Mittelwert der Serien</source>
        <translation>Mean of the series</translation>
    </message>
    <message>
        <source>Standardabweichung der Serien</source>
        <translation>Standard deviation of the series</translation>
    </message>
    <message>
        <source>95-%-Prognoseintervall der relativen Häufigkeit</source>
        <translation>95% prediction interval of the relative frequency</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Exakt</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Anzahl der Serien</source>
        <translation>Number of series</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Versuche je Serie (n)</source>
        <translation>Trials per series (n)</translation>
    </message>
    <message>
        <source>Anzahl der Serien (N)</source>
        <translation>Number of series (N)</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Noch keine Serien gesammelt.</source>
        <translation>No series collected yet.</translation>
    </message>
    <message>
        <source>%1 von %2 Serien zu je %3 Versuchen. Am häufigsten: %4 mit %5. Mittelwert %6, exakt μ = %7; Standardabweichung %8, exakt σ = %9.</source>
        <translation>%1 over %2 series of %3 trials each. Most often: %4 with %5. Mean %6, exact μ = %7; standard deviation %8, exact σ = %9.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Serien gesammelt</source>
        <translation>
            <numerusform>%n series collected</numerusform>
            <numerusform>%n series collected</numerusform>
        </translation>
    </message>
    <message>
        <source>Serien sammeln</source>
        <translation>collected-series</translation>
    </message>
</context>
<context>
    <name>SammelbilderModell</name>
    <message>
        <source>Es gibt %1 verschiedene Sammelbilder, jedes gleich wahrscheinlich. Gekauft wird, bis alle da sind. Die Simulation sammelt %2-mal ein ganzes Album.</source>
        <translation>There are %1 different cards, all equally likely. Cards are bought until every one is there. The simulation fills a whole album %2 times.</translation>
    </message>
    <message>
        <source>Käufe</source>
        <translation>Bought</translation>
    </message>
</context>
<context>
    <name>Sammelgroesse</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>outcomes</translation>
    </message>
</context>
<context>
    <name>Schreiben</name>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Datenträger.</source>
        <translation>The file is too large for the disk.</translation>
    </message>
    <message>
        <source>Der Zugriff wurde verweigert: Es fehlt die Berechtigung zum Schreiben.</source>
        <translation>Access denied: you do not have permission to write here.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht ein Ordner.</source>
        <translation>A folder of that name is already there.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Der Dateiname ist ungültig.</source>
        <translation>The file name is not valid.</translation>
    </message>
    <message>
        <source>Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
        <translation>An input/output error occurred while writing to the disk.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Die Datei wird gerade von einem anderen Programm benutzt.</source>
        <translation>The file is being used by another program.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Der Pfad enthält zu viele symbolische Verknüpfungen.</source>
        <translation>The path contains too many symbolic links.</translation>
    </message>
    <message>
        <source>Unerwarteter Systemfehler %1 (%2).</source>
        <translation>Unexpected system error %1 (%2).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Die symbolische Verknüpfung gehört einem anderen Benutzer und liegt in einem Ordner, in den alle schreiben dürfen; ihr wird nicht gefolgt.</source>
        <translation>The symbolic link belongs to another user and lies in a folder everyone may write to, so it is not followed.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht keine gewöhnliche Datei, sondern eine benannte Pipe, ein Gerät oder ein Socket.</source>
        <translation>This is not an ordinary file but a named pipe, a device or a socket.</translation>
    </message>
    <message>
        <source>Die Datei hat weitere Namen (harte Verknüpfungen) und wird nicht ersetzt, damit sie nicht von ihnen getrennt wird.</source>
        <translation>The file has further names (hard links), so it is not replaced: that would separate it from them.</translation>
    </message>
    <message>
        <source>In diesem Ordner lassen sich keine Dateien anlegen.</source>
        <translation>Files cannot be created in this folder.</translation>
    </message>
</context>
<context>
    <name>SimFenster</name>
    <message>
        <source>Serie beendet: 1 Versuch</source>
        <translation>Series finished: 1 trial</translation>
    </message>
    <message>
        <source>Serie beendet: %1 Versuche</source>
        <translation>Series finished: %1 trials</translation>
    </message>
    <message>
        <source>Serie abgebrochen: %1 von %2 Versuchen</source>
        <translation>Series stopped: %1 of %2 trials</translation>
    </message>
    <message>
        <source>Serie angehalten: %1 von %2 Versuchen</source>
        <translation>Series paused: %1 of %2 trials</translation>
    </message>
    <message>
        <source>Serie fortgesetzt</source>
        <translation>Series resumed</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Formular</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Zwischenablage</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>&amp;JPG-Datei</source>
        <translation>&amp;JPEG picture</translation>
    </message>
    <message>
        <source>&amp;CSV-Datei</source>
        <translation>C&amp;SV file</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>S&amp;imulation</source>
        <translation>S&amp;imulation</translation>
    </message>
    <message>
        <source>&amp;Kennzahlen</source>
        <translation>S&amp;ummary statistics</translation>
    </message>
    <message>
        <source>&amp;Zusatzberechnung</source>
        <translation>&amp;Further probabilities</translation>
    </message>
    <message>
        <source>&amp;Erklärung (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>Startwert: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of trials </translation>
    </message>
    <message>
        <source>&amp;Vergleich</source>
        <translation>&amp;Comparison</translation>
    </message>
    <message>
        <source>Serien sa&amp;mmeln</source>
        <translation>Collect se&amp;ries</translation>
    </message>
    <message>
        <source>&amp;Hypothesentest</source>
        <translation>H&amp;ypothesis test</translation>
    </message>
</context>
<context>
    <name>Simulationen</name>
    <message>
        <source>&amp;Würfel</source>
        <translation>&amp;Dice</translation>
    </message>
    <message>
        <source>&amp;Münzen</source>
        <translation>&amp;Coins</translation>
    </message>
    <message>
        <source>&amp;Glücksrad</source>
        <translation>&amp;Wheel of fortune</translation>
    </message>
    <message>
        <source>&amp;Urne</source>
        <translation>&amp;Urn</translation>
    </message>
    <message>
        <source>&amp;Roulette</source>
        <translation>&amp;Roulette</translation>
    </message>
    <message>
        <source>Galton&amp;brett</source>
        <translation>&amp;Galton board</translation>
    </message>
    <message>
        <source>Großen &amp;Zahlen</source>
        <translation>&amp;Law of large numbers</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>dice</translation>
    </message>
    <message>
        <source>Münzen</source>
        <translation>coins</translation>
    </message>
    <message>
        <source>Glücksrad</source>
        <translation>wheel of fortune</translation>
    </message>
    <message>
        <source>Urne</source>
        <translation>urn</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>roulette</translation>
    </message>
    <message>
        <source>Galtonbrett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <source>das Gesetz der großen Zahlen</source>
        <translation>the law of large numbers</translation>
    </message>
    <message>
        <source>Ziegen&amp;problem</source>
        <translation>&amp;Monty Hall</translation>
    </message>
    <message>
        <source>Geburts&amp;tage</source>
        <translation>Bir&amp;thdays</translation>
    </message>
    <message>
        <source>&amp;Sammelbilder</source>
        <translation>C&amp;ollecting cards</translation>
    </message>
    <message>
        <source>das Ziegenproblem</source>
        <translation>the Monty Hall problem</translation>
    </message>
    <message>
        <source>das Geburtstagsproblem</source>
        <translation>the birthday problem</translation>
    </message>
    <message>
        <source>das Sammelbilderproblem</source>
        <translation>the collector&apos;s problem</translation>
    </message>
    <message>
        <source>&amp;Hypothesentest</source>
        <translation>H&amp;ypothesis test</translation>
    </message>
    <message>
        <source>der Hypothesentest</source>
        <translation>the hypothesis test</translation>
    </message>
</context>
<context>
    <name>StartwerteDlg</name>
    <message>
        <source>Startwerte</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> Anzahl der Wiederholungen </source>
        <translation> Number of trials </translation>
    </message>
    <message>
        <source> Zeitverzögerung </source>
        <translation> Delay </translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmGaltonbrett</name>
    <message>
        <source>Aktueller Versuch: %1</source>
        <translation>Current trial: %1</translation>
    </message>
    <message>
        <source>Galtonbrett</source>
        <translation>Galton board</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Galtonbrett–Simulation</source>
        <translation>Galton board simulation</translation>
    </message>
    <message>
        <source>Galtonbrett–Simulationen</source>
        <translation>Galton board simulations</translation>
    </message>
    <message>
        <source> Aktueller Versuch </source>
        <translation> Current trial </translation>
    </message>
    <message>
        <source>Häufigkeitstabelle</source>
        <translation>Frequency table</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings chosen yet.</translation>
    </message>
    <message numerus="yes">
        <source>Galtonbrett mit %n Reihen</source>
        <translation>
            <numerusform>Galton board with %n row</numerusform>
            <numerusform>Galton board with %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 von %2 Kugeln gefallen</source>
        <translation>%1 of %2 balls dropped</translation>
    </message>
    <message>
        <source>Galtonbrett</source>
        <comment>Dateiname</comment>
        <translation>galton-board</translation>
    </message>
    <message numerus="yes">
        <source>Fach %1: %n Kugeln, %2</source>
        <translation>
            <numerusform>Bin %1: %n ball, %2</numerusform>
            <numerusform>Bin %1: %n balls, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Galtonbrett mit einer Reihe</source>
        <translation>Galton board with one row</translation>
    </message>
</context>
<context>
    <name>TfrmGaltonbrettDlg</name>
    <message>
        <source>%1 Stiftreihe</source>
        <translation>%1 row of pins</translation>
    </message>
    <message>
        <source>%1 Stiftreihen</source>
        <translation>%1 rows of pins</translation>
    </message>
    <message>
        <source> Simulationsauswahl </source>
        <translation> Choose a simulation </translation>
    </message>
    <message>
        <source>Galtonbrett mit seinen Nägeln</source>
        <translation>Galton board with its pins</translation>
    </message>
</context>
<context>
    <name>TfrmGeburtstage</name>
    <message>
        <source>Geburtstage</source>
        <translation>Birthday problem</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Geburtstagsproblem</source>
        <translation>The birthday problem</translation>
    </message>
    <message>
        <source>Kalender der Gruppe</source>
        <translation>The group&apos;s calendar</translation>
    </message>
    <message>
        <source>Tage, die zwei oder mehr teilen</source>
        <translation>Days shared by two or more</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings yet.</translation>
    </message>
    <message>
        <source>Berechnete Wahrscheinlichkeit eines gemeinsamen Geburtstags bei %1 Personen: %2</source>
        <translation>Exact probability of a shared birthday among %1 people: %2</translation>
    </message>
    <message>
        <source>; simuliert in %1 von %2 Gruppen: %3.</source>
        <translation>; simulated in %1 of %2 groups: %3.</translation>
    </message>
    <message>
        <source>Bisher %1 von %2 Gruppen mit gemeinsamem Geburtstag, %3.</source>
        <translation>So far %1 of %2 groups with a shared birthday, %3.</translation>
    </message>
    <message>
        <source>Der Kalender zeigt die Gruppen nur mit Zeitverzögerung.</source>
        <translation>The calendar shows the groups only with a delay.</translation>
    </message>
    <message>
        <source>Letzte Gruppe: %1 Personen, %2 Tage geteilt.</source>
        <translation>Latest group: %1 people, %2 days shared.</translation>
    </message>
    <message>
        <source>Geburtstage</source>
        <comment>Dateiname</comment>
        <translation>birthday-problem</translation>
    </message>
    <message>
        <source>Tabellen der Gruppen</source>
        <translation>Tables of the groups</translation>
    </message>
    <message>
        <source>Gemeinsamer Geburtstag</source>
        <translation>Shared birthday</translation>
    </message>
    <message>
        <source>Gruppen mit gemeinsamem Geburtstag</source>
        <translation>groups with a shared birthday</translation>
    </message>
</context>
<context>
    <name>TfrmGeburtstageDlg</name>
    <message>
        <source> Personen in einer Gruppe (2–100) </source>
        <translation> People in a group (2–100) </translation>
    </message>
    <message>
        <source>Personen in einer Gruppe</source>
        <translation>People in a group</translation>
    </message>
    <message>
        <source>Ein Kalenderblatt, ein Tag zweimal markiert</source>
        <translation>A calendar page with one day marked twice</translation>
    </message>
</context>
<context>
    <name>TfrmGluecksrad</name>
    <message>
        <source>Glücksrad</source>
        <translation>Wheel of fortune</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Glücksradsimulation</source>
        <translation>Wheel of fortune simulation</translation>
    </message>
    <message>
        <source>Berechnung anhalten ( ABBRUCH mit ESC )</source>
        <translation>Pause (Esc to stop)</translation>
    </message>
    <message>
        <source> Winkel der Sektoren </source>
        <translation> Sector angles </translation>
    </message>
    <message>
        <source>Sektor %1: %2 Grad</source>
        <translation>Sector %1: %2°</translation>
    </message>
    <message numerus="yes">
        <source>Glücksrad mit %n Sektoren: %1</source>
        <translation>
            <numerusform>Wheel of fortune with %n sector: %1</numerusform>
            <numerusform>Wheel of fortune with %n sectors: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Glücksrad</source>
        <comment>Dateiname</comment>
        <translation>wheel-of-fortune</translation>
    </message>
</context>
<context>
    <name>TfrmGluecksradDlg</name>
    <message>
        <source>%1 Grad</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source> Winkel für den Sektor %1 </source>
        <translation> Angle of sector %1 </translation>
    </message>
    <message>
        <source> Sektoren </source>
        <translation> Sectors </translation>
    </message>
    <message>
        <source>2 Sektoren</source>
        <translation>2 sectors</translation>
    </message>
    <message>
        <source>3 Sektoren</source>
        <translation>3 sectors</translation>
    </message>
    <message>
        <source>4 Sektoren</source>
        <translation>4 sectors</translation>
    </message>
    <message>
        <source>Vorschau des Glücksrades mit diesen Sektoren</source>
        <translation>Preview of the wheel with these sectors</translation>
    </message>
    <message>
        <source> Winkel für den Sektor 4 </source>
        <comment>der letzte Sektor, wie viele es auch sind</comment>
        <translation> Angle of the last sector </translation>
    </message>
</context>
<context>
    <name>TfrmGrenzwert</name>
    <message>
        <source>Gesetz der großen Zahlen</source>
        <translation>Law of large numbers</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Große Zahlen</source>
        <translation>law-of-large-numbers</translation>
    </message>
    <message>
        <source>Empirisches Gesetz der großen Zahlen</source>
        <translation>The law of large numbers in an experiment</translation>
    </message>
    <message>
        <source>&amp;Trichter</source>
        <translation>&amp;Funnel</translation>
    </message>
    <message>
        <source>Häufigkeitstabelle</source>
        <translation>Frequency table</translation>
    </message>
    <message>
        <source>Tabelle der Kontrollpunkte</source>
        <translation>Checkpoint table</translation>
    </message>
    <message>
        <source>Verlauf der relativen Häufigkeiten</source>
        <translation>Relative frequencies as the series goes on</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings chosen yet.</translation>
    </message>
    <message>
        <source>Noch keine Serie.</source>
        <translation>No series run yet.</translation>
    </message>
    <message>
        <source>Versuch %1 von %2: %3, relative Häufigkeit %4</source>
        <translation>Trial %1 of %2: %3, relative frequency %4</translation>
    </message>
    <message>
        <source>%1: %2 (Wahrscheinlichkeit %3)</source>
        <translation>%1: %2 (probability %3)</translation>
    </message>
</context>
<context>
    <name>TfrmGrenzwertDlg</name>
    <message>
        <source> Simulationsauswahl </source>
        <translation> Choose a simulation </translation>
    </message>
    <message>
        <source>Werfen einer Münze</source>
        <translation>Tossing a coin</translation>
    </message>
    <message>
        <source>Werfen eines Würfels</source>
        <translation>Throwing a die</translation>
    </message>
    <message>
        <source>Drehen eines Glücksrades</source>
        <translation>Spinning a wheel of fortune</translation>
    </message>
    <message>
        <source>Relative Häufigkeiten beim Münzwurf, die sich einpendeln</source>
        <translation>Relative frequencies of a coin settling down</translation>
    </message>
    <message>
        <source>Relative Häufigkeiten beim Würfeln, die sich einpendeln</source>
        <translation>Relative frequencies of a die settling down</translation>
    </message>
    <message>
        <source>Relative Häufigkeiten beim Glücksrad, die sich einpendeln</source>
        <translation>Relative frequencies of a wheel of fortune settling down</translation>
    </message>
</context>
<context>
    <name>TfrmHypothesentest</name>
    <message>
        <source>Hypothesentest</source>
        <translation>Hypothesis test</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Hypothesentest</source>
        <comment>Dateiname</comment>
        <translation>hypothesis-test</translation>
    </message>
    <message>
        <source> Anzahl der Tests </source>
        <translation> Number of tests </translation>
    </message>
    <message>
        <source>Test und Entscheidungsregel</source>
        <translation>Test and decision rule</translation>
    </message>
    <message>
        <source>Entscheidungen der Tests</source>
        <translation>Decisions of the tests</translation>
    </message>
    <message>
        <source>Verteilung unter H₀ mit Ablehnungsbereich</source>
        <translation>Distribution under H₀ with the critical region</translation>
    </message>
    <message>
        <source>Gütefunktion</source>
        <translation>Power function</translation>
    </message>
    <message>
        <source>Aufgabe ö&amp;ffnen …</source>
        <translation>&amp;Open task …</translation>
    </message>
    <message>
        <source>&amp;Aufgabe speichern …</source>
        <translation>Save &amp;task …</translation>
    </message>
    <message>
        <source>Auf&amp;lösen</source>
        <translation>Re&amp;veal</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Das Wort, mit dem p verborgen wurde:</source>
        <translation>The word p was hidden with:</translation>
    </message>
    <message>
        <source>Das ist nicht das Wort, mit dem p verborgen wurde. p bleibt verborgen.</source>
        <translation>That is not the word p was hidden with. p stays hidden.</translation>
    </message>
    <message>
        <source>Aufgabe öffnen</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>p ist in dieser Aufgabe verborgen. Das Wort der Lehrkraft:</source>
        <translation>p is hidden in this task. The teacher&apos;s word:</translation>
    </message>
    <message>
        <source>Das ist nicht das Wort, mit dem p in dieser Aufgabe verborgen wurde.</source>
        <translation>That is not the word p was hidden with in this task.</translation>
    </message>
    <message>
        <source>Aufgaben (*.json)</source>
        <translation>Tasks (*.json)</translation>
    </message>
    <message>
        <source>Aufgabe speichern</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>Der Aufgabentext für die Schülerinnen und Schüler:</source>
        <translation>The task text for the pupils:</translation>
    </message>
    <message>
        <source>Der Aufgabentext enthält Steuer- oder Formatzeichen, die in einer Aufgabendatei nicht stehen dürfen.</source>
        <translation>The task text holds control or format characters that a task file may not contain.</translation>
    </message>
    <message>
        <source>H₀ abgelehnt</source>
        <translation>H₀ rejected</translation>
    </message>
    <message>
        <source>H₀ nicht abgelehnt</source>
        <translation>H₀ not rejected</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>B(%1; %2): Verteilung von X unter H₀</source>
        <translation>B(%1, %2): distribution of X under H₀</translation>
    </message>
    <message>
        <source>rot: Ablehnungsbereich, α&apos; = %1</source>
        <translation>red: critical region, α&apos; = %1</translation>
    </message>
    <message>
        <source>Gütefunktion: P(H₀ wird abgelehnt) bei wahrem p</source>
        <translation>Power function: P(H₀ rejected) at the true p</translation>
    </message>
    <message>
        <source>gepunktet: p₀ und α; Operationscharakteristik = 1 − Güte</source>
        <translation>dotted: p₀ and α; operating characteristic = 1 − power</translation>
    </message>
    <message>
        <source>Kreuz: simulierter Anteil %1 bei p = %2</source>
        <translation>cross: simulated share %1 at p = %2</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings chosen yet.</translation>
    </message>
    <message>
        <source>%1: %2, Anteil %3, exakt %4</source>
        <translation>%1: %2, share %3, exact %4</translation>
    </message>
    <message numerus="yes">
        <source>%n Tests durchgeführt.</source>
        <translation>
            <numerusform>%n test done.</numerusform>
            <numerusform>%n tests done.</numerusform>
        </translation>
    </message>
    <message>
        <source>Säulen von B(%1; %2). %3 %4. Wahrscheinlichkeit des Ablehnungsbereichs unter H₀: α&apos; = %5 (%6).</source>
        <translation>Bars of B(%1, %2). %3 %4. Probability of the critical region under H₀: α&apos; = %5 (%6).</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit, H₀ abzulehnen, als Funktion des wahren p: bei p₀ = %1 ist sie α&apos; = %2.</source>
        <translation>The probability of rejecting H₀ as a function of the true p: at p₀ = %1 it is α&apos; = %2.</translation>
    </message>
    <message>
        <source>Beim wahren p = %1: exakt %2, simuliert %3.</source>
        <translation>At the true p = %1: exact %2, simulated %3.</translation>
    </message>
</context>
<context>
    <name>TfrmHypothesentestDlg</name>
    <message>
        <source>Hypothesentest</source>
        <translation>Hypothesis test</translation>
    </message>
    <message>
        <source> Gerät </source>
        <translation> Device </translation>
    </message>
    <message>
        <source>Münze (Wappen)</source>
        <translation>Coin (heads)</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Urne (rote Kugel)</source>
        <translation>Urn (red ball)</translation>
    </message>
    <message>
        <source>Augenzahl:</source>
        <translation>Face:</translation>
    </message>
    <message>
        <source> Wahre Trefferwahrscheinlichkeit p </source>
        <translation> True probability of a hit p </translation>
    </message>
    <message>
        <source>p =</source>
        <translation>p =</translation>
    </message>
    <message>
        <source>p verbergen mit dem Wort:</source>
        <translation>Hide p with the word:</translation>
    </message>
    <message>
        <source> Nullhypothese </source>
        <translation> Null hypothesis </translation>
    </message>
    <message>
        <source>H₀: p = p₀ (zweiseitig)</source>
        <translation>H₀: p = p₀ (two-sided)</translation>
    </message>
    <message>
        <source>H₀: p ≤ p₀ (rechtsseitig)</source>
        <translation>H₀: p ≤ p₀ (right-sided)</translation>
    </message>
    <message>
        <source>H₀: p ≥ p₀ (linksseitig)</source>
        <translation>H₀: p ≥ p₀ (left-sided)</translation>
    </message>
    <message>
        <source> Test </source>
        <translation> Test </translation>
    </message>
    <message>
        <source>p₀ =</source>
        <translation>p₀ =</translation>
    </message>
    <message>
        <source>n (10–10000) =</source>
        <translation>n (10–10000) =</translation>
    </message>
    <message>
        <source>α =</source>
        <translation>α =</translation>
    </message>
    <message>
        <source> Anzahl der Tests </source>
        <translation> Number of tests </translation>
    </message>
    <message>
        <source>verborgen</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>Die Trefferwahrscheinlichkeit p ist ein Dezimalbruch wie 0,6 oder ein Bruch wie 3/5, größer als 0 und kleiner als 1.</source>
        <translation>The probability of a hit p is a decimal such as 0.6 or a fraction such as 3/5, greater than 0 and less than 1.</translation>
    </message>
    <message>
        <source>p₀ ist ein Dezimalbruch wie 0,5 oder ein Bruch wie 1/6, größer als 0 und kleiner als 1.</source>
        <translation>p₀ is a decimal such as 0.5 or a fraction such as 1/6, greater than 0 and less than 1.</translation>
    </message>
    <message>
        <source>Der Stichprobenumfang n liegt zwischen 10 und 10000.</source>
        <translation>The sample size n lies between 10 and 10000.</translation>
    </message>
    <message>
        <source>Das Signifikanzniveau α ist eine Prozentzahl größer als 0 und kleiner als 50, etwa 5 % oder 2,5 %.</source>
        <translation>The significance level α is a percentage greater than 0 and less than 50, such as 5 % or 2.5 %.</translation>
    </message>
    <message>
        <source>Das Wort zum Verbergen hat mindestens %1 Zeichen.</source>
        <translation>The word that hides p has at least %1 characters.</translation>
    </message>
    <message>
        <source>p ließ sich nicht verbergen.</source>
        <translation>p could not be hidden.</translation>
    </message>
</context>
<context>
    <name>TfrmKennzahlenDlg</name>
    <message>
        <source>Mittelwert ( x )</source>
        <translation>Mean ( x )</translation>
    </message>
    <message>
        <source>Empirische Varianz ( s^2 )</source>
        <translation>Variance ( s^2 )</translation>
    </message>
    <message>
        <source>Empirische Standardabweichung ( s )</source>
        <translation>Standard deviation ( s )</translation>
    </message>
    <message>
        <source>Erwartungswert ( !m )</source>
        <translation>Expected value ( !m )</translation>
    </message>
    <message>
        <source>Varianz ( !s^2 )</source>
        <translation>Variance ( !s^2 )</translation>
    </message>
    <message>
        <source>Standardabweichung ( !s )</source>
        <translation>Standard deviation ( !s )</translation>
    </message>
    <message>
        <source>Kennzahlen von Verteilungen</source>
        <translation>Summary statistics</translation>
    </message>
    <message>
        <source> Häufigkeitsverteilung </source>
        <translation> Frequency distribution </translation>
    </message>
    <message>
        <source> Wahrscheinlichkeitsverteilung </source>
        <translation> Probability distribution </translation>
    </message>
    <message>
        <source>&amp;Erklärung</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Startwert der Serie:
%1</source>
        <translation>Seed of this series:
%1</translation>
    </message>
    <message>
        <source>Mittelwert (x quer)</source>
        <translation>Mean (x bar)</translation>
    </message>
    <message>
        <source>Empirische Varianz (s Quadrat)</source>
        <translation>Variance (s squared)</translation>
    </message>
    <message>
        <source>Empirische Standardabweichung (s)</source>
        <translation>Standard deviation (s)</translation>
    </message>
    <message>
        <source>Erwartungswert (my)</source>
        <translation>Expected value (mu)</translation>
    </message>
    <message>
        <source>Varianz (Sigma Quadrat)</source>
        <translation>Variance (sigma squared)</translation>
    </message>
    <message>
        <source>Standardabweichung (Sigma)</source>
        <translation>Standard deviation (sigma)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmMuenzen</name>
    <message>
        <source>Münzen</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Münzensimulation</source>
        <translation>Coin simulation</translation>
    </message>
    <message>
        <source> Wahrscheinlichkeit für Wappen  </source>
        <translation> Probability of heads  </translation>
    </message>
    <message>
        <source>Münzen</source>
        <comment>Dateiname</comment>
        <translation>coins</translation>
    </message>
</context>
<context>
    <name>TfrmMuenzenDlg</name>
    <message>
        <source>10x geworfen</source>
        <translation>10 tosses</translation>
    </message>
    <message>
        <source> Anzahl der Münzwürfe </source>
        <translation> Number of tosses </translation>
    </message>
    <message>
        <source>Fünf Münzen</source>
        <translation>Five coins</translation>
    </message>
    <message numerus="yes">
        <source>%n x geworfen</source>
        <translation>
            <numerusform>%n toss</numerusform>
            <numerusform>%n tosses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmRoulette</name>
    <message>
        <source>Zahlen</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Chancen</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Roulettesimulation</source>
        <translation>Roulette simulation</translation>
    </message>
    <message>
        <source> Aktuelle Drehung </source>
        <translation> Current spin </translation>
    </message>
    <message>
        <source>Roulettetisch</source>
        <translation>Roulette table</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings chosen yet.</translation>
    </message>
    <message>
        <source>%1 von %2 Drehungen</source>
        <translation>%1 of %2 spins</translation>
    </message>
    <message>
        <source>zuletzt %1</source>
        <translation>last: %1</translation>
    </message>
    <message>
        <source>Roulette</source>
        <comment>Dateiname</comment>
        <translation>roulette</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n-mal, %2</source>
        <translation>
            <numerusform>%1: %n time, %2</numerusform>
            <numerusform>%1: %n times, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Zahlen und die Chancen stehen in zwei Tabellen; die Pfeiltasten lesen sie Zelle für Zelle.</source>
        <translation>The numbers and the bets are in two tables; use the arrow keys to read them cell by cell.</translation>
    </message>
</context>
<context>
    <name>TfrmRouletteDlg</name>
    <message>
        <source>Roulettekessel</source>
        <translation>Roulette wheel</translation>
    </message>
</context>
<context>
    <name>TfrmSammelbilder</name>
    <message>
        <source>Sammelbilder</source>
        <translation>Collecting cards</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Sammelbilderproblem</source>
        <translation>The collector&apos;s problem</translation>
    </message>
    <message>
        <source>Album des letzten Versuchs: alle %1 Bilder nach %2 Käufen.</source>
        <translation>The latest trial&apos;s album: all %1 cards after %2 bought.</translation>
    </message>
    <message>
        <source>Sammelbilder</source>
        <comment>Dateiname</comment>
        <translation>collecting-cards</translation>
    </message>
    <message>
        <source>Alben mit mehr als %1 Käufen</source>
        <translation>albums that took more than %1 cards</translation>
    </message>
</context>
<context>
    <name>TfrmSammelbilderDlg</name>
    <message>
        <source>Verschiedene Bilder</source>
        <translation>Different cards</translation>
    </message>
    <message>
        <source> Verschiedene Bilder (2–50) </source>
        <translation> Different cards (2–50) </translation>
    </message>
    <message>
        <source>Ein Album mit sechs Plätzen, fünf davon gefüllt</source>
        <translation>An album with six places, five of them filled</translation>
    </message>
    <message>
        <source>6 Bilder: wie bei einem Würfel</source>
        <translation>6 cards: as on a die</translation>
    </message>
</context>
<context>
    <name>TfrmStart</name>
    <message>
        <source>Simulationen zur Wahrscheinlichkeitsrechnung</source>
        <translation>Probability simulations</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Erklärung (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeitsrechnung</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Kubarix – freie Lernsoftware für den Mathematikunterricht</source>
        <translation>Kubarix – free software for maths lessons</translation>
    </message>
    <message>
        <source>Drei Würfel</source>
        <translation>Three dice</translation>
    </message>
</context>
<context>
    <name>TfrmUrne</name>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Urne</source>
        <translation>Urn</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Urnensimulation</source>
        <translation>Urn simulation</translation>
    </message>
    <message>
        <source> Versuche </source>
        <translation> Trials </translation>
    </message>
    <message>
        <source> Anzahl der Kugeln </source>
        <translation> Number of balls </translation>
    </message>
    <message>
        <source> Ziehungen </source>
        <translation> Draws </translation>
    </message>
    <message>
        <source> Zurücklegen </source>
        <translation> Replacement </translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zusatzberechnung</source>
        <translation>Further probabilities</translation>
    </message>
    <message>
        <source>Urne</source>
        <comment>Dateiname</comment>
        <translation>urn</translation>
    </message>
    <message>
        <source>mindestens ein Rot</source>
        <translation>at least one red</translation>
    </message>
</context>
<context>
    <name>TfrmUrneDlg</name>
    <message>
        <source> Anzahl der Ziehungen </source>
        <translation> Number of draws </translation>
    </message>
    <message>
        <source>1 Ziehung</source>
        <translation>1 draw</translation>
    </message>
    <message>
        <source>2 Ziehungen</source>
        <translation>2 draws</translation>
    </message>
    <message>
        <source>3 Ziehungen</source>
        <translation>3 draws</translation>
    </message>
    <message>
        <source> Anzahl der Farben </source>
        <translation> Number of colours </translation>
    </message>
    <message>
        <source>2 Farben</source>
        <translation>2 colours</translation>
    </message>
    <message>
        <source>3 Farben</source>
        <translation>3 colours</translation>
    </message>
    <message>
        <source> Zurücklegen </source>
        <translation> Replacement </translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>without</translation>
    </message>
    <message>
        <source> Anzahl der Kugeln (1-50) </source>
        <translation> Number of balls (1-50) </translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Anzahl der Kugeln (1–50)</source>
        <translation>Number of balls (1–50)</translation>
    </message>
    <message>
        <source>Eine rote Kugel</source>
        <translation>One red ball</translation>
    </message>
    <message>
        <source>Eine rote und eine graue Kugel</source>
        <translation>One red and one grey ball</translation>
    </message>
    <message>
        <source>Zwei rote Kugeln und eine graue</source>
        <translation>Two red balls and one grey one</translation>
    </message>
    <message>
        <source>Eine rote, eine graue und eine blaue Kugel</source>
        <translation>One red, one grey and one blue ball</translation>
    </message>
</context>
<context>
    <name>TfrmVergleichDlg</name>
    <message>
        <source>Vergleich mit der Theorie</source>
        <translation>Comparison with theory</translation>
    </message>
    <message>
        <source>Freiheitsgrade:</source>
        <translation>Degrees of freedom:</translation>
    </message>
    <message>
        <source>Anzahlen und erwartete Anzahlen</source>
        <translation>Observed and expected counts</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Erklärung</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmWuerfel</name>
    <message>
        <source>Würfel</source>
        <translation>Dice</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Würfelsimulation</source>
        <translation>Dice simulation</translation>
    </message>
    <message>
        <source>Würfel</source>
        <comment>Dateiname</comment>
        <translation>dice</translation>
    </message>
    <message>
        <source>Sechser</source>
        <translation>sixes</translation>
    </message>
    <message>
        <source>mindestens ein Sechser</source>
        <translation>at least one six</translation>
    </message>
</context>
<context>
    <name>TfrmWuerfelDlg</name>
    <message>
        <source> Werfen von Würfeln </source>
        <translation> Throwing dice </translation>
    </message>
    <message>
        <source>Werfen eines Würfels</source>
        <translation>Throwing one die</translation>
    </message>
    <message>
        <source>Werfen von zwei Würfeln</source>
        <translation>Throwing two dice</translation>
    </message>
    <message>
        <source>Werfen von drei Würfeln</source>
        <translation>Throwing three dice</translation>
    </message>
    <message>
        <source>Wefen eines Würfels bis zum 1.Sechser</source>
        <translation>Throwing one die until the first six</translation>
    </message>
    <message>
        <source>Ein Würfel</source>
        <translation>One die</translation>
    </message>
    <message>
        <source>Zwei Würfel</source>
        <translation>Two dice</translation>
    </message>
    <message>
        <source>Drei Würfel</source>
        <translation>Three dice</translation>
    </message>
    <message>
        <source>Fünf Würfe eines Würfels</source>
        <translation>Five throws of one die</translation>
    </message>
</context>
<context>
    <name>TfrmZiegenproblem</name>
    <message>
        <source>Ziegenproblem</source>
        <translation>Monty Hall problem</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ziegenproblem: Bleiben oder Wechseln?</source>
        <translation>Monty Hall: stick or switch?</translation>
    </message>
    <message>
        <source>Gewinne unter den gültigen Spielen</source>
        <translation>Wins among the valid games</translation>
    </message>
    <message>
        <source>Letztes Spiel: Auto hinter Tür %1, gewählt Tür %2, geöffnet Tür %3</source>
        <translation>Latest game: car behind door %1, door %2 chosen, door %3 opened</translation>
    </message>
    <message>
        <source>, gewechselt zu Tür %1</source>
        <translation>, switched to door %1</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings yet.</translation>
    </message>
    <message>
        <source>Noch keine Serie.</source>
        <translation>No series yet.</translation>
    </message>
    <message>
        <source>Nach %1 Spielen, davon %2 gültig: Bleiben gewinnt %3, Wechseln %4; berechnet %5 und %6.</source>
        <translation>After %1 games, %2 of them valid: sticking wins %3, switching %4; exact %5 and %6.</translation>
    </message>
    <message>
        <source>Ziegenproblem</source>
        <comment>Dateiname</comment>
        <translation>monty-hall-problem</translation>
    </message>
    <message>
        <source>Tabellen und Türen</source>
        <translation>Tables and doors</translation>
    </message>
    <message>
        <source>Ausgänge der Spiele</source>
        <translation>How the games ended</translation>
    </message>
    <message>
        <source>Gewinne durch Wechseln</source>
        <translation>wins by switching</translation>
    </message>
</context>
<context>
    <name>TfrmZiegenproblemDlg</name>
    <message>
        <source>%1 Türen</source>
        <translation>%1 doors</translation>
    </message>
    <message>
        <source> Anzahl der Türen </source>
        <translation> Number of doors </translation>
    </message>
    <message>
        <source> Der Moderator </source>
        <translation> The host </translation>
    </message>
    <message>
        <source>weiß, wo das Auto steht</source>
        <translation>knows where the car is</translation>
    </message>
    <message>
        <source>öffnet zufällig eine andere Tür</source>
        <translation>opens another door at random</translation>
    </message>
    <message>
        <source>Drei Türen, hinter der mittleren eine Ziege</source>
        <translation>Three doors, a goat behind the middle one</translation>
    </message>
</context>
<context>
    <name>UrneModell</name>
    <message>
        <source>Genau </source>
        <translation>Exactly </translation>
    </message>
    <message>
        <source>Mindestens </source>
        <translation>At least </translation>
    </message>
    <message>
        <source>Höchstens </source>
        <translation>At most </translation>
    </message>
    <message>
        <source> Rot</source>
        <translation> red</translation>
    </message>
    <message>
        <source> Schwarz</source>
        <translation> black</translation>
    </message>
    <message>
        <source> Blau</source>
        <translation> blue</translation>
    </message>
    <message>
        <source>Es wird eine Ziehungen durchgeführt.</source>
        <translation>One ball is drawn.</translation>
    </message>
    <message>
        <source>Es werden zwei Ziehungen durchgeführt.</source>
        <translation>Two balls are drawn.</translation>
    </message>
    <message>
        <source>Es werden drei Ziehungen durchgeführt.</source>
        <translation>Three balls are drawn.</translation>
    </message>
    <message>
        <source>einer Kugel</source>
        <translation>one ball</translation>
    </message>
    <message>
        <source>zwei Kugeln</source>
        <translation>two balls</translation>
    </message>
    <message>
        <source>drei Kugeln</source>
        <translation>three balls</translation>
    </message>
    <message>
        <source>In einer Urne befinden sich %1 rote, %2 schwarze und %3 blaue Kugeln.</source>
        <translation>An urn holds %1 red, %2 black and %3 blue balls.</translation>
    </message>
    <message>
        <source>In einer Urne befinden sich %1 rote und %2 schwarze Kugeln.</source>
        <translation>An urn holds %1 red and %2 black balls.</translation>
    </message>
    <message>
        <source>Eine Simulation führt den Vorgang des Ziehen von %1 %2 Zurücklegen %3 mal durch.</source>
        <translation>The simulation draws %1 %2 replacement %3 times.</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>without</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Kugeln</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Zusatzberechnungen</source>
        <translation>Further probabilities</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Ohne Zurücklegen muss die Urne mindestens so viele Kugeln enthalten, wie gezogen werden.</source>
        <translation>Without replacement the urn must hold at least as many balls as are drawn.</translation>
    </message>
    <message>
        <source>%1  %2 x  %3</source>
        <comment>genau/mindestens/höchstens, Anzahl, Farbe</comment>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source>%1 (%2 von %3 Serien)</source>
        <translation>%1 (%2 of %3 series)</translation>
    </message>
    <message>
        <source>einem Versuch</source>
        <translation>one trial</translation>
    </message>
    <message>
        <source>%1 Versuchen</source>
        <translation>%1 trials</translation>
    </message>
    <message>
        <source>Eine mindestens so große Abweichung kam in keiner der %1 simulierten Serien von %2 vor: Bei diesem Zufallsexperiment ist sie sehr selten.</source>
        <translation>None of the %1 simulated series of %2 had a difference at least this large: in this random experiment it is very rare.</translation>
    </message>
    <message>
        <source>Eine mindestens so große Abweichung kam in allen %1 simulierten Serien von %2 vor.</source>
        <translation>All %1 simulated series of %2 had a difference at least this large.</translation>
    </message>
    <message>
        <source>Eine mindestens so große Abweichung kommt bei diesem Zufallsexperiment in etwa %1 aller Serien von %2 vor.</source>
        <translation>In this random experiment a difference at least this large comes up in about %1 of all series of %2.</translation>
    </message>
    <message>
        <source>Es wurde noch kein Versuch durchgeführt.</source>
        <translation>No trials have been run yet.</translation>
    </message>
    <message>
        <source>Es ist nur ein Ergebnis möglich; da gibt es nichts zu vergleichen.</source>
        <translation>Only one outcome is possible, so there is nothing to compare.</translation>
    </message>
    <message>
        <source>Mindestens eine erwartete Anzahl ist kleiner als 5, und sie bleibt es auch bei %1 Versuchen, den meisten, die hier möglich sind. Die Näherung (χ²-Verteilung) ist dann nicht zuverlässig: Maßgeblich ist der Anteil der simulierten Serien.</source>
        <translation>At least one expected count is below 5, and it stays below 5 even with %1 trials, the most allowed here. The approximation by the χ² distribution is then unreliable: go by the share of simulated series.</translation>
    </message>
    <message>
        <source>Mindestens eine erwartete Anzahl ist kleiner als 5. Dann ist die Näherung (χ²-Verteilung) nicht zuverlässig: Maßgeblich ist der Anteil der simulierten Serien. Mit mehr Versuchen wird auch die Näherung zuverlässig.</source>
        <translation>At least one expected count is below 5. The approximation by the χ² distribution is then unreliable: go by the share of simulated series. With more trials the approximation becomes reliable too.</translation>
    </message>
    <message>
        <source>Fehler im Modell: 1 Versuch ergab ein Ergebnis mit der Wahrscheinlichkeit 0.</source>
        <translation>Fault in the model: 1 trial gave an outcome of probability 0.</translation>
    </message>
    <message>
        <source>Fehler im Modell: %1 Versuche ergaben ein Ergebnis mit der Wahrscheinlichkeit 0.</source>
        <translation>Error in the model: %1 trials gave an outcome whose probability is 0.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Anzahl H</source>
        <translation>Observed O</translation>
    </message>
    <message>
        <source>Erwartet n·p</source>
        <translation>Expected E = n·p</translation>
    </message>
    <message>
        <source>Beitrag (H − n·p)²/(n·p)</source>
        <translation>(O − E)²/E</translation>
    </message>
    <message>
        <source>Vergleich mit der Theorie</source>
        <translation>Comparison with theory</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Degrees of freedom</translation>
    </message>
    <message>
        <source>Anteil der simulierten Serien mit mindestens so großem χ²</source>
        <translation>Share of simulated series with a χ² at least this large</translation>
    </message>
    <message>
        <source>Näherung (χ²-Verteilung)</source>
        <translation>Approximation (χ² distribution)</translation>
    </message>
    <message>
        <source>Simulierte Serien</source>
        <translation>Simulated series</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>In Worten</source>
        <translation>In words</translation>
    </message>
</context>
<context>
    <name>Verteilung</name>
    <message>
        <source>Anzahl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>VerteilungsFenster</name>
    <message>
        <source>Balkendiagramm</source>
        <translation>Bar chart</translation>
    </message>
    <message>
        <source>Häufigkeitstabelle</source>
        <translation>Frequency table</translation>
    </message>
    <message>
        <source>Noch keine Startwerte.</source>
        <translation>No settings chosen yet.</translation>
    </message>
    <message>
        <source>Noch keine Serie.</source>
        <translation>No series run yet.</translation>
    </message>
    <message>
        <source>%1 von %2 Versuchen</source>
        <translation>%1 of %2 trials</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n-mal, %2</source>
        <translation>
            <numerusform>%1: %n time, %2</numerusform>
            <numerusform>%1: %n times, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, berechnet %4</source>
        <translation>%1: %2, %3, exact %4</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>WuerfelModell</name>
    <message>
        <source>Ein Würfel wird geworfen. Die geworfene Augenzahl kann die Werte 1 – 6 annehmen. Eine Simulation führt den Vorgang des Werfens eines Würfels %1 mal durch.</source>
        <translation>A die is thrown. Its score can be 1 – 6. The simulation throws one die %1 times.</translation>
    </message>
    <message>
        <source>Zwei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 2 – 12 annehmen. Eine Simulation führt den Vorgang des Werfens von zwei Würfeln %1 mal durch.</source>
        <translation>Two dice are thrown and their scores added. The total can be 2 – 12. The simulation throws two dice %1 times.</translation>
    </message>
    <message>
        <source>Drei Würfel werden geworfen. Die geworfene Augensumme kann die Werte 3 – 18 annehmen. Eine Simulation führt den Vorgang des Werfens von drei Würfeln %1 mal durch.</source>
        <translation>Three dice are thrown and their scores added. The total can be 3 – 18. The simulation throws three dice %1 times.</translation>
    </message>
    <message>
        <source>Ein Würfel wird solange geworfen, bis die Augebzahl 6 kommt. Die Anzahl der Würfe bis zum ersten Sechser werden gezählt. Eine Simulation führt den Vorgang des des Wefens bis zum ersten Sechser %1 mal durch.</source>
        <translation>A die is thrown until it shows a 6, and the number of throws is counted. The simulation does this %1 times.</translation>
    </message>
    <message>
        <source>1.Sechser</source>
        <translation>Throws</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>ZiegenModell</name>
    <message>
        <source>Bleiben gewinnt</source>
        <translation>Sticking wins</translation>
    </message>
    <message>
        <source>Wechseln gewinnt</source>
        <translation>Switching wins</translation>
    </message>
    <message>
        <source>keine gewinnt</source>
        <translation>neither wins</translation>
    </message>
    <message>
        <source>ungültig</source>
        <translation>void</translation>
    </message>
    <message>
        <source>Der Moderator weiß, wo das Auto steht, und öffnet eine andere Tür mit einer Ziege.</source>
        <translation>The host knows where the car is and opens another door with a goat.</translation>
    </message>
    <message>
        <source>Der Moderator öffnet zufällig eine der anderen Türen.</source>
        <translation>The host opens one of the other doors at random.</translation>
    </message>
    <message>
        <source>Hinter einer von %1 Türen steht ein Auto. %2 Die Simulation spielt %3 Spiele, jedes mit Bleiben und mit Wechseln.</source>
        <translation>There is a car behind one of %1 doors. %2 The simulation plays %3 games, each by sticking and by switching.</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Strategie</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Gewinne</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Simuliert</source>
        <translation>Simulated</translation>
    </message>
    <message>
        <source>Berechnet</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Bleiben</source>
        <translation>Sticking</translation>
    </message>
    <message>
        <source>Wechseln</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>Gültige Spiele</source>
        <translation>Valid games</translation>
    </message>
</context>
<context>
    <name>Ziegenbild</name>
    <message>
        <source>Spiel %1</source>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>Wahl</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Wechsel</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Gewinnanteil</source>
        <translation>Proportion of wins</translation>
    </message>
    <message>
        <source>Bleiben</source>
        <translation>Sticking</translation>
    </message>
    <message>
        <source>Wechseln</source>
        <translation>Switching</translation>
    </message>
</context>
<context>
    <name>Zufall</name>
    <message>
        <source>Kubarix: KUBARIX_SEED=„%1“ ist kein gültiger Startwert (erlaubt ist eine ganze Zahl von 0 bis %2); diese Serie verwendet den Startwert %3 aus der Uhrzeit, der auch oben rechts im Fenster steht.</source>
        <translation>Kubarix: KUBARIX_SEED=&quot;%1&quot; is not a valid seed (it must be a whole number from 0 to %2); this series uses seed %3, taken from the clock, which is also shown at the top right of the window.</translation>
    </message>
    <message>
        <source> Jede weitere Serie nimmt ebenso einen eigenen Startwert aus der Uhrzeit; das wird nicht bei jeder Serie wiederholt.</source>
        <translation> Every further series likewise takes a seed of its own from the clock; this is not repeated for each series.</translation>
    </message>
</context>
</TS>
