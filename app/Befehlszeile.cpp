#include "Befehlszeile.h"

#include "Klartext.h"
#include "Simulationen.h"
#include "Zufall.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// The language the texts of this unit come in. They are wanted before any
// application object exists (which Qt's translation lookup needs), so the
// English ones are read from the translation file directly.
Sprache textSprache = Sprache::Deutsch;

struct Texte {
    static QString translate(const char* kontext, const char* quelle)
    {
        if (textSprache == Sprache::Englisch) {
            static const std::unique_ptr<QTranslator> englisch = [] {
                auto t = std::make_unique<QTranslator>();
                if (!t->load(QStringLiteral(":/i18n/kubarix_en.qm")))
                    t.reset();
                return t;
            }();
            if (englisch) {
                const QString text = englisch->translate(kontext, quelle);
                if (!text.isEmpty())
                    return text;
            }
        }
        return QString::fromUtf8(quelle);
    }
};

// --sprache as the line gives it, looked for before anything else is read, so
// that every message about the rest of the line is in that language: anywhere
// before "--", in each spelling the parser takes. Given twice with two
// languages, or with a value that is no language, it decides nothing.
std::optional<Sprache> spracheDerZeile(const QStringList& argumente)
{
    std::optional<Sprache> gefunden;
    bool zweifelhaft = false;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QLatin1String("--"))
            break;
        QString wert;
        if (a == QLatin1String("--sprache") || a == QLatin1String("-sprache")) {
            if (i + 1 >= argumente.size())
                break;
            wert = argumente[++i];
        } else if (a.startsWith(QLatin1String("--sprache=")) || a.startsWith(QLatin1String("-sprache="))) {
            wert = a.section(QLatin1Char('='), 1);
        } else {
            continue;
        }
        const std::optional<Sprache> s = SpracheAusKuerzel(wert);
        zweifelhaft = zweifelhaft || !s || (gefunden && *gefunden != *s);
        gefunden = s;
    }
    return zweifelhaft ? std::nullopt : gefunden;
}

// An argument as a message may quote it.
QString zitat(const QString& text) { return Klartext(text, 60); }

// The options QGuiApplication and QApplication read (and take out of argv) themselves.
struct QtOption {
    // Without dashes, as the parser and the comparisons below expect it.
    const char* name;
    bool wert; // takes a value, as the next argument
    // Asked only where wert is true; it decides whether "-name=value" is turned away before
    // parsing.
    bool gleichWert; // Qt also reads "-name=value"
};
// A Qt option that is not in this table is reported as unknown and stops the start. The table is
// used for registering the options, for collecting those without a value and for checking "=".
constexpr QtOption qtOptionen[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
};

QString aufruf()
{
    return Texte::translate("Befehlszeile",
        "Aufruf: kubarix [--seed Zahl] [--sprache de|en] [--skalierung Faktor] – mehr mit „kubarix --help“.");
}

QString fehler(const QString& grund) { return QStringLiteral("kubarix: %1\n%2\n").arg(grund, aufruf()); }

// A whole sentence of its own (it begins "kubarix: " and ends with a line break),
// with the usage line below as every fault has.
QString mitAufruf(const QString& satz) { return satz + aufruf() + QLatin1Char('\n'); }

} // namespace

std::optional<double> SkalierungAusText(const QString& text)
{
    bool ok = false;
    const double f = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The negated test also turns away NaN.
    if (!ok || !(f >= 1 && f <= 3))
        return std::nullopt;
    return f;
}

Befehlszeile BefehlszeileLesen(const QStringList& argumente)
{
    textSprache = spracheDerZeile(argumente).value_or(SpracheDesSystems());
    QCommandLineParser p;
    // Qt's options take one dash ("-platform"); ours are read the same way ("-seed").
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only the names: the help text is our own (see below), the parser's would be English.
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption seed(QStringLiteral("seed"));
    seed.setValueName(QStringLiteral("Zahl")); // takes a value
    p.addOption(hilfe);
    p.addOption(version);
    p.addOption(seed);
    QCommandLineOption sprache(QStringLiteral("sprache"));
    sprache.setValueName(QStringLiteral("de|en"));
    p.addOption(sprache);
    QCommandLineOption skalierung(QStringLiteral("skalierung"));
    skalierung.setValueName(QStringLiteral("Faktor"));
    p.addOption(skalierung);
    // Our options that take a value: each may be given once.
    const QList<QCommandLineOption> einmalig{seed, sprache, skalierung};
    for (const QtOption& o : qtOptionen) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.wert)
            option.setValueName(QStringLiteral("Wert"));
        p.addOption(option);
    }

    Befehlszeile b;
    b.aktion = Befehlszeile::Fehler;
    // Options without a value, ours and Qt's: the parser's complaint about "--help=x"
    // would name no option.
    QStringList ohneWert = hilfe.names() + version.names();
    for (const QtOption& o : qtOptionen)
        if (!o.wert)
            ohneWert << QString::fromLatin1(o.name);
    for (const QString& a : argumente.mid(1)) {
        if (a == QLatin1String("--"))
            break;
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (!a.startsWith(QLatin1Char('-')) || !a.contains(QLatin1Char('=')))
            continue;
        if (ohneWert.contains(name)) {
            b.text = fehler(Texte::translate("Befehlszeile", "„%1“ nimmt keinen Wert an.")
                                .arg(zitat(a.section(QLatin1Char('='), 0, 0))));
            return b;
        }
        // "-platform=xcb" would pass the parser, but Qt reads such a value only for these two.
        for (const QtOption& o : qtOptionen)
            if (name == QLatin1String(o.name) && o.wert && !o.gleichWert) {
                b.text = fehler(Texte::translate(
                    "Befehlszeile", "bei „-%1“ folgt der Wert nach einem Leerzeichen, nicht nach „=“.")
                                    .arg(zitat(name)));
                return b;
            }
    }
    if (!p.parse(argumente)) {
        // Our own words: the parser's come in English before any translation is loaded.
        const QStringList unbekannt = p.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            b.text
                = fehler(Texte::translate("Befehlszeile", "unbekannte Option „%1“.").arg(zitat(unbekannt.first())));
        } else {
            // The only other fault: the last option lacks its value.
            const QString name = argumente.last().section(QLatin1Char('-'), -1);
            b.text = fehler(name == seed.names().first()
                    ? Texte::translate("Befehlszeile", "bei --seed fehlt die Zahl.")
                    : name == sprache.names().first()
                    ? Texte::translate("Befehlszeile", "bei --sprache fehlt die Sprache.")
                    : name == skalierung.names().first()
                    ? Texte::translate("Befehlszeile", "bei --skalierung fehlt der Faktor.")
                    : Texte::translate("Befehlszeile", "bei „-%1“ fehlt der Wert.").arg(zitat(name)));
        }
        return b;
    }
    if (!p.positionalArguments().isEmpty()) {
        b.text = fehler(Texte::translate("Befehlszeile", "unerwartetes Argument „%1“.")
                            .arg(zitat(p.positionalArguments().first())));
        return b;
    }
    for (const QCommandLineOption& o : einmalig)
        if (p.values(o).size() > 1) {
            b.text = fehler(
                Texte::translate("Befehlszeile", "--%1 ist mehrfach angegeben.").arg(o.names().first()));
            return b;
        }
    if (p.isSet(sprache)) {
        const QString wert = p.value(sprache);
        b.sprache = SpracheAusKuerzel(wert);
        if (!b.sprache) {
            b.text = mitAufruf(Texte::translate("Befehlszeile", "kubarix: „%1“ ist keine Sprache für --sprache "
                                                                "(erlaubt sind de und en).\n")
                                   .arg(zitat(wert)));
            return b;
        }
    }
    b.aktion = Befehlszeile::Starten;
    if (p.isSet(hilfe)) {
        b.aktion = Befehlszeile::HilfeZeigen;
        b.text = Texte::translate("Befehlszeile",
            "Aufruf: kubarix [Optionen]\n"
            "Kubarix – Simulationen zur Wahrscheinlichkeitsrechnung: %1.\n\n"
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
            "                 des Systems (Englisch bei LANG=en_…, sonst Deutsch).\n"
            "  --skalierung <Faktor>\n"
            "                 Vergrößert das ganze Programm um den Faktor von 1 bis 3\n"
            "                 (etwa 1,5 oder 2) für Beamer und große Bildschirme.\n"
            "                 Fenster, die dann nicht auf den Bildschirm passen, öffnen\n"
            "                 bildschirmfüllend und werden verkleinert gezeigt.\n"
            "Dazu die Optionen jedes Qt-Programms, etwa -platform <Name>, -display <Anzeige>,\n"
            "-style <Stil> und -reverse.\n\n"
            "Umgebung:\n"
            "  KUBARIX_SEED   wie --seed, wenn --seed fehlt.\n").arg(SimulationenAufgezaehlt(&Texte::translate));
        return b;
    }
    if (p.isSet(version)) {
        b.aktion = Befehlszeile::VersionZeigen;
        b.text = QStringLiteral("Kubarix %1\n").arg(QCoreApplication::applicationVersion());
        return b;
    }
    b.plattform = p.value(QStringLiteral("platform"));
    if (p.isSet(skalierung)) {
        const QString wert = p.value(skalierung);
        b.skalierung = SkalierungAusText(wert);
        if (!b.skalierung) {
            b.aktion = Befehlszeile::Fehler;
            b.text = mitAufruf(Texte::translate("Befehlszeile",
                "kubarix: „%1“ ist kein gültiger Faktor für --skalierung (erlaubt ist eine Zahl "
                "von 1 bis 3, etwa 1,5).\n")
                                   .arg(zitat(wert)));
            return b;
        }
    }
    if (p.isSet(seed)) {
        const QString wert = p.value(seed);
        b.startwert = Zufall::startwertAusText(wert.toStdString());
        if (!b.startwert) {
            b.aktion = Befehlszeile::Fehler;
            b.text = mitAufruf(Texte::translate("Befehlszeile",
                "kubarix: „%1“ ist kein gültiger Startwert für --seed (erlaubt ist eine ganze "
                "Zahl von 0 bis 18446744073709551615).\n")
                                   .arg(zitat(wert)));
        }
    }
    return b;
}

QString KeineAnzeige(const Befehlszeile& b)
{
    textSprache = AktuelleSprache();
    const QString plattform = !b.plattform.isEmpty()
        ? b.plattform
        : qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString grund;
    if (!plattform.isEmpty())
        grund = Texte::translate("Befehlszeile", "die Qt-Plattform „%1“ ließ sich nicht starten")
                    .arg(zitat(plattform));
    else if (display.isEmpty() && wayland.isEmpty())
        grund = Texte::translate("Befehlszeile", "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
    else if (!display.isEmpty())
        grund
            = Texte::translate("Befehlszeile", "die Anzeige „%1“ aus DISPLAY antwortet nicht").arg(zitat(display));
    else
        grund = Texte::translate(
            "Befehlszeile", "die Wayland-Anzeige „%1“ aus WAYLAND_DISPLAY antwortet nicht")
                    .arg(zitat(wayland));
    return Texte::translate("Befehlszeile",
        "kubarix: Keine grafische Anzeige gefunden (%1). Kubarix braucht eine grafische Oberfläche "
        "(X11 oder Wayland); ohne sie antworten nur „kubarix --help“ und „kubarix --version“.\n")
        .arg(grund);
}

QString SkalierungDerUmgebung(const QByteArray& wert, std::optional<double>* faktor)
{
    *faktor = std::nullopt;
    if (wert.isEmpty())
        return {};
    *faktor = SkalierungAusText(QString::fromLocal8Bit(wert));
    if (*faktor)
        return {};
    textSprache = AktuelleSprache();
    return Texte::translate("Befehlszeile",
        "kubarix: QT_SCALE_FACTOR=„%1“ wird nicht beachtet (erlaubt ist wie bei --skalierung eine Zahl von 1 "
        "bis 3, etwa 1.5); Kubarix erscheint in normaler Größe.\n")
        .arg(zitat(QString::fromLocal8Bit(wert)));
}
