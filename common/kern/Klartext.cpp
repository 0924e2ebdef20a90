/*
 * Walks a UTF-16 string code point by code point and builds a visible copy of it. The loop in
 * Klartext joins surrogate pairs and watches the length, zeichenSichtbar decides how each code
 * point appears, and hex supplies the digits of the numeric escapes.
 */
#include "Klartext.h"

namespace {
QString hex(char32_t c, int stellen)
{
    return QString::number(uint(c), 16).toUpper().rightJustified(stellen, QLatin1Char('0'));
}

QString zeichenSichtbar(char32_t c)
{
    switch (c) {
    case U'\\':
        return QStringLiteral("\\\\");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F)
        return QStringLiteral("\\x") + hex(c, 2);
    // C1 controls (0x9B starts a sequence on some terminals), format characters
    // (bidi overrides, zero widths) and the line and paragraph separators.
    const QChar::Category art = QChar::category(c);
    if (art == QChar::Other_Control || art == QChar::Other_Format || art == QChar::Separator_Line
        || art == QChar::Separator_Paragraph || art == QChar::Other_Surrogate)
        return QStringLiteral("\\u") + hex(c, 4);
    return QString::fromUcs4(&c, 1);
}
} // namespace

QString Klartext(QStringView text, qsizetype hoechstens)
{
    QString ergebnis;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype laenge = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            laenge = 2;
        }
        const QString stueck = zeichenSichtbar(c);
        // The limit counts characters after escaping, and a piece goes in whole or not at all, so
        // no escape is split. The "…" comes on top of the limit.
        if (ergebnis.size() + stueck.size() > hoechstens) {
            ergebnis += QChar(0x2026);
            break;
        }
        ergebnis += stueck;
        i += laenge;
    }
    return ergebnis;
}
