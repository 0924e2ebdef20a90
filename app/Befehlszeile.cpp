#include "Befehlszeile.h"

#include "Zufall.h"

#include <QCommandLineParser>
#include <QCoreApplication>

Befehlszeile BefehlszeileLesen(const QStringList& argumente)
{
    QCommandLineParser p;
    // Only the names: the help text is our own (see below), the parser's would be English.
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption seed(QStringLiteral("seed"));
    seed.setValueName(QStringLiteral("Zahl")); // takes a value
    p.addOption(hilfe);
    p.addOption(version);
    p.addOption(seed);

    Befehlszeile b;
    if (!p.parse(argumente)) {
        b.aktion = Befehlszeile::Fehler;
        // Our own words: the parser's come in English before any translation is loaded.
        const QStringList unbekannt = p.unknownOptionNames();
        const QString grund = !unbekannt.isEmpty()
                                  ? QStringLiteral("unbekannte Option „%1“").arg(unbekannt.first())
                                  : QStringLiteral("bei --seed fehlt die Zahl");
        b.text = QStringLiteral("kubarix: %1.\nAufruf: kubarix [--seed Zahl] – mehr mit „kubarix --help“.\n").arg(grund);
        return b;
    }
    if (p.isSet(hilfe)) {
        b.aktion = Befehlszeile::HilfeZeigen;
        b.text = QStringLiteral("Aufruf: kubarix [Optionen]\n"
                                "Kubarix – Simulationen zur Wahrscheinlichkeitsrechnung: Würfel, Münzen, Glücksrad, "
                                "Urne, Roulette, Galtonbrett und das Gesetz der großen Zahlen.\n\n"
                                "Optionen:\n"
                                "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
                                "  -v, --version  Zeigt die Version an und beendet das Programm.\n"
                                "  --seed <Zahl>  Startwert des Zufalls für jede Serie (eine ganze Zahl ab 0).\n"
                                "                 Derselbe Startwert wiederholt eine Serie genau, auf jedem\n"
                                "                 Rechner. Jede Serie zeigt ihren Startwert oben rechts im\n"
                                "                 Fenster und im Fenster „Kennzahlen“.\n\n"
                                "Umgebung:\n"
                                "  KUBARIX_SEED   wie --seed, wenn --seed fehlt.\n");
        return b;
    }
    if (p.isSet(version)) {
        b.aktion = Befehlszeile::VersionZeigen;
        b.text = QStringLiteral("Kubarix %1\n").arg(QCoreApplication::applicationVersion());
        return b;
    }
    if (p.isSet(seed)) {
        const QString wert = p.value(seed);
        b.startwert = Zufall::startwertAusText(wert.toStdString());
        if (!b.startwert) {
            b.aktion = Befehlszeile::Fehler;
            b.text = QStringLiteral("kubarix: „%1“ ist kein gültiger Startwert für --seed (erlaubt ist eine ganze "
                                    "Zahl von 0 bis 18446744073709551615).\n")
                         .arg(wert);
        }
    }
    return b;
}
