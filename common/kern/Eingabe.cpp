/*
 * Reads trial counts by comparing each character with ASCII 0 to 9, so a sign or a digit of
 * another script is refused; neither function keeps any state.
 */
#include "Eingabe.h"

AnzahlPruefung PruefeAnzahl(const QString& text, int min, int max)
{
    if (text.isEmpty())
        return {AnzahlPruefung::Leer, false, 0};
    long long wert = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {AnzahlPruefung::AusserhalbBereich, false, 0};
        wert = wert * 10 + (c.unicode() - '0');
        // Tested after each digit, so wert stays far inside long long however long the text is:
        // 2147483647 goes on, 2147483648 stops here.
        if (wert > 2147483647LL)
            return {AnzahlPruefung::AusserhalbBereich, false, 0};
    }
    const int n = static_cast<int>(wert);
    if (n < min || n > max)
        return {AnzahlPruefung::AusserhalbBereich, true, n};
    return {AnzahlPruefung::Gueltig, true, n};
}

std::optional<QString> NurZiffern(const QString& text)
{
    QString ziffern;
    ziffern.reserve(text.size());
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern += c;
        else if (!c.isSpace())
            return std::nullopt;
    }
    return ziffern;
}
