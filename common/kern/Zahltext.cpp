#include "Zahltext.h"

#include "Sprache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString FestText(long double wert, int dezimalen, QChar komma)
{
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    // Seven significant digits first, as the value is shown to be computed in
    // single precision; only then the decimals, rounded as a school would.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.6Le", wert);
    const bool negativ = puffer[0] == '-';
    const char* p = puffer + (negativ ? 1 : 0);
    QByteArray ziffern; // d1 d2 … d7, the value is 0.d1d2…d7 · 10^(exponent + 1)
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ziffern.append(*p);
    const int exponent = std::atoi(p + 1);
    int ganzStellen = exponent + 1;        // digits before the separator
    int behalten = ganzStellen + dezimalen; // digits that survive the rounding
    if (behalten < 0) {
        ziffern = QByteArray(1 + dezimalen, '0');
        ganzStellen = 1;
    } else {
        if (behalten < ziffern.size()) {
            const bool aufrunden = ziffern[behalten] >= '5';
            ziffern.truncate(behalten);
            if (aufrunden) {
                int i = ziffern.size() - 1;
                for (; i >= 0; --i) {
                    if (ziffern[i] == '9') {
                        ziffern[i] = '0';
                    } else {
                        ziffern[i] = char(ziffern[i] + 1);
                        break;
                    }
                }
                if (i < 0) {
                    ziffern.prepend('1');
                    ++ganzStellen;
                }
            }
        }
        while (ziffern.size() < ganzStellen + dezimalen)
            ziffern.append('0');
    }
    // Leading zeros for values below one.
    while (ganzStellen < 1) {
        ziffern.prepend('0');
        ++ganzStellen;
    }
    QString text = QString::fromLatin1(ziffern.left(ganzStellen));
    if (dezimalen > 0)
        text += komma + QString::fromLatin1(ziffern.mid(ganzStellen, dezimalen));
    bool null = true;
    for (char c : ziffern)
        if (c != '0')
            null = false;
    if (negativ && !null)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString DezimalText(long double wert, int dezimalen)
{
    return FestText(wert, dezimalen, Dezimalzeichen());
}

QString ProzentText(long double prozent, int dezimalen) { return DezimalText(prozent, dezimalen) + QLatin1Char('%'); }

QString AnteilText(int anzahl, int wiederholungen, int dezimalen)
{
    if (wiederholungen <= 0)
        return ProzentText(0, dezimalen);
    return ProzentText(static_cast<long double>(anzahl) / wiederholungen * 100, dezimalen);
}

QString KennzahlText(long double wert) { return FestText(wert, 2, Dezimalzeichen()); }
