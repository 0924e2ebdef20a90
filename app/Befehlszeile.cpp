#include "Befehlszeile.h"

#include "Zufall.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
struct T {
    Q_DECLARE_TR_FUNCTIONS(Befehlszeile)
};
} // namespace

Befehlszeile BefehlszeileLesen(const QStringList& argumente)
{
    QCommandLineParser p;
    // Only the names: the help text is our own (see below), the parser's would be English.
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption seed(QStringLiteral("seed"));
    seed.setValueName(QStringLiteral("Zahl")); // takes a value
    QCommandLineOption sprache(QStringLiteral("sprache"));
    sprache.setValueName(QStringLiteral("de|en"));
    p.addOption(hilfe);
    p.addOption(version);
    p.addOption(seed);
    p.addOption(sprache);

    Befehlszeile b;
    const auto fehler = [&b](const QString& grund) {
        b.aktion = Befehlszeile::Fehler;
        b.text = T::tr("kubarix: %1.\nAufruf: kubarix [--seed Zahl] [--sprache de|en] – mehr mit „kubarix --help“.\n")
                     .arg(grund);
        return b;
    };
    if (!p.parse(argumente)) {
        // Our own words: the parser's come in English before any translation is loaded.
        const QStringList unbekannt = p.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return fehler(T::tr("unbekannte Option „%1“").arg(unbekannt.first()));
        // A value can only be missing after the last argument.
        if (argumente.last().endsWith(QLatin1String("sprache")))
            return fehler(T::tr("bei --sprache fehlt die Sprache"));
        return fehler(T::tr("bei --seed fehlt die Zahl"));
    }
    if (p.isSet(sprache)) {
        const QString wert = p.value(sprache);
        b.sprache = SpracheAusKuerzel(wert);
        if (!b.sprache) {
            b.aktion = Befehlszeile::Fehler;
            b.text = T::tr("kubarix: „%1“ ist keine Sprache für --sprache (erlaubt sind de und en).\n").arg(wert);
            return b;
        }
    }
    if (p.isSet(hilfe)) {
        b.aktion = Befehlszeile::HilfeZeigen;
        b.text = T::tr("Aufruf: kubarix [Optionen]\n"
                    "Kubarix – Simulationen zur Wahrscheinlichkeitsrechnung: Würfel, Münzen, Glücksrad, "
                    "Urne, Roulette, Galtonbrett und das Gesetz der großen Zahlen.\n\n"
                    "Optionen:\n"
                    "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
                    "  -v, --version  Zeigt die Version an und beendet das Programm.\n"
                    "  --seed <Zahl>  Startwert des Zufalls für jede Serie (eine ganze Zahl ab 0).\n"
                    "                 Derselbe Startwert wiederholt eine Serie genau, auf jedem\n"
                    "                 Rechner. Jede Serie zeigt ihren Startwert oben rechts im\n"
                    "                 Fenster und im Fenster „Kennzahlen“.\n"
                    "  --sprache <de|en>\n"
                    "                 Sprache der Oberfläche, der Zahlen und der CSV-Dateien:\n"
                    "                 de Deutsch, en Englisch. Ohne die Option gilt die Sprache\n"
                    "                 des Systems (Englisch bei LANG=en_…, sonst Deutsch).\n\n"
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
            b.text = T::tr("kubarix: „%1“ ist kein gültiger Startwert für --seed (erlaubt ist eine ganze "
                        "Zahl von 0 bis 18446744073709551615).\n")
                         .arg(wert);
        }
    }
    return b;
}
