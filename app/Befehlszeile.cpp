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
    QCommandLineOption skalierung(QStringLiteral("skalierung"));
    skalierung.setValueName(QStringLiteral("Faktor"));
    p.addOption(skalierung);

    Befehlszeile b;
    if (!p.parse(argumente)) {
        b.aktion = Befehlszeile::Fehler;
        // Our own words: the parser's come in English before any translation is loaded.
        const QStringList unbekannt = p.unknownOptionNames();
        QString grund = QStringLiteral("bei --seed fehlt die Zahl");
        if (!unbekannt.isEmpty())
            grund = QStringLiteral("unbekannte Option „%1“").arg(unbekannt.first());
        else if (argumente.last() == QLatin1String("--skalierung"))
            grund = QStringLiteral("bei --skalierung fehlt der Faktor");
        b.text = QStringLiteral("kubarix: %1.\nAufruf: kubarix [--seed Zahl] [--skalierung Faktor] – mehr mit "
                                "„kubarix --help“.\n")
                     .arg(grund);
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
                                "                 Fenster und im Fenster „Kennzahlen“.\n"
                                "  --skalierung <Faktor>\n"
                                "                 Vergrößert das ganze Programm um den Faktor von 1 bis 3\n"
                                "                 (etwa 1,5 oder 2) für Beamer und große Bildschirme.\n"
                                "                 Fenster, die dann nicht auf den Bildschirm passen, öffnen\n"
                                "                 bildschirmfüllend und werden verkleinert gezeigt.\n\n"
                                "Umgebung:\n"
                                "  KUBARIX_SEED   wie --seed, wenn --seed fehlt.\n");
        return b;
    }
    if (p.isSet(version)) {
        b.aktion = Befehlszeile::VersionZeigen;
        b.text = QStringLiteral("Kubarix %1\n").arg(QCoreApplication::applicationVersion());
        return b;
    }
    if (p.isSet(skalierung)) {
        const QString wert = p.value(skalierung);
        bool ok = false;
        const double f = QString(wert).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // The negated test also turns away NaN.
        if (!ok || !(f >= 1 && f <= 3)) {
            b.aktion = Befehlszeile::Fehler;
            b.text = QStringLiteral("kubarix: „%1“ ist kein gültiger Faktor für --skalierung (erlaubt ist eine Zahl "
                                    "von 1 bis 3, etwa 1,5).\n")
                         .arg(wert);
            return b;
        }
        b.skalierung = f;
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
