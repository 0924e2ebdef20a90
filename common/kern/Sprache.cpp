/*
 * Keeps the interface language in one variable shared by the whole program and derives the decimal
 * sign and the CSV separator from it at each call. Text formatted before a switch keeps its old
 * signs, so it has to be built again.
 */
#include "Sprache.h"

#include <QLocale>
#include <QStringList>

namespace {
Sprache g_sprache = Sprache::Deutsch;
}

Sprache AktuelleSprache() { return g_sprache; }

void SpracheSetzen(Sprache sprache) { g_sprache = sprache; }

std::optional<Sprache> SpracheAusKuerzel(const QString& kuerzel)
{
    if (kuerzel == QLatin1String("de"))
        return Sprache::Deutsch;
    if (kuerzel == QLatin1String("en"))
        return Sprache::Englisch;
    return std::nullopt;
}

QString SprachKuerzel(Sprache sprache)
{
    return sprache == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de");
}

Sprache SpracheDesSystems()
{
    const QStringList sprachen = QLocale::system().uiLanguages();
    const QString erste = sprachen.isEmpty() ? QString() : sprachen.first();
    // The hyphen keeps out longer codes such as "enm", while "en-GB" counts as English; an empty
    // list ends in German.
    return erste == QLatin1String("en") || erste.startsWith(QLatin1String("en-")) ? Sprache::Englisch
                                                                                    : Sprache::Deutsch;
}

QChar Dezimalzeichen() { return g_sprache == Sprache::Englisch ? QLatin1Char('.') : QLatin1Char(','); }

QChar CsvTrenner() { return g_sprache == Sprache::Englisch ? QLatin1Char(',') : QLatin1Char(';'); }
