#include "Zahltext.h"

#include "Sprache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// The text of a value given by its first seven significant digits d1 … d7 and the
// exponent of d1: rounded to `dezimalen` decimals as a school would.
QString ausZiffern(QByteArray ziffern, int exponent, bool negativ, int dezimalen, QChar komma)
{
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
    bool null = true;
    for (char c : std::as_const(ziffern))
        if (c != '0')
            null = false;
    // Built in one piece: a series writes a dozen of these a trial.
    QString text;
    text.reserve(2 + ganzStellen + dezimalen);
    if (negativ && !null)
        text += QLatin1Char('-');
    text.append(QLatin1StringView(ziffern.constData(), qMin(qsizetype(ganzStellen), ziffern.size())));
    if (dezimalen > 0) {
        text += komma;
        text.append(QLatin1StringView(ziffern).mid(ganzStellen, dezimalen));
    }
    return text;
}

#ifdef __SIZEOF_INT128__
// The seven significant digits of zaehler / nenner as "%.6Le" gives them for the
// long double next to the quotient, found in whole numbers. False where they are
// not certain: a quotient on a tie between two roundings, which the long double may
// miss either way, or one too large for the margin the long double leaves.
bool siebenStellen(quint64 zaehler, quint64 nenner, QByteArray& ziffern, int& exponent)
{
    using Gross = unsigned __int128;
    if (nenner == 0 || nenner > (quint64(1) << 32) || zaehler > (quint64(1) << 40))
        return false;
    if (zaehler == 0) {
        ziffern = "0000000";
        exponent = 0;
        return true;
    }
    auto zehnHoch = [](int n) {
        Gross z = 1;
        while (n-- > 0)
            z *= 10;
        return z;
    };
    // 10^e <= zaehler / nenner < 10^(e + 1)
    int e = 0;
    while (Gross(zaehler) >= Gross(nenner) * zehnHoch(e + 1))
        ++e;
    while (Gross(zaehler) * zehnHoch(-e) < Gross(nenner))
        --e;
    if (e > 6)
        return false;
    const Gross z = Gross(zaehler) * zehnHoch(6 - e);
    Gross q = z / nenner;
    const Gross r2 = 2 * (z % nenner);
    if (r2 == nenner)
        return false;
    if (r2 > nenner)
        ++q;
    if (q == 10000000) {
        q = 1000000;
        ++e;
    }
    ziffern = QByteArray::number(quint64(q));
    exponent = e;
    return true;
}
#endif

QString mitProzent(QString zahl) { return zahl + QLatin1Char('%'); }
} // namespace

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
    QByteArray ziffern;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ziffern.append(*p);
    return ausZiffern(ziffern, std::atoi(p + 1), negativ, dezimalen, komma);
}

QString DezimalText(long double wert, int dezimalen)
{
    return FestText(wert, dezimalen, Dezimalzeichen());
}

QString ProzentText(long double prozent, int dezimalen) { return mitProzent(DezimalText(prozent, dezimalen)); }

QString AnteilText(int anzahl, int wiederholungen, int dezimalen)
{
    if (wiederholungen <= 0)
        return ProzentText(0, dezimalen);
#ifdef __SIZEOF_INT128__
    // A series writes a dozen shares a spin: the same digits without printf.
    QByteArray ziffern;
    int exponent = 0;
    if (anzahl >= 0 && siebenStellen(quint64(anzahl) * 100, quint64(wiederholungen), ziffern, exponent))
        return mitProzent(ausZiffern(ziffern, exponent, false, dezimalen, Dezimalzeichen()));
#endif
    return ProzentText(static_cast<long double>(anzahl) / wiederholungen * 100, dezimalen);
}

QString KennzahlText(long double wert) { return FestText(wert, 2, Dezimalzeichen()); }
