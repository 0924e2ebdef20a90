/*
 * Turns hypothesis-test tasks into JSON bytes and back, and seals or opens the probability they
 * carry. Loading goes from AufgabeLaden, which limits what is read, to AufgabeAusDaten, which
 * checks entry by entry and stops at the first error with a sentence for the user. Sealing and
 * opening both pass the bytes of AufgabeZusatz to Verborgen, so device, face and text must be
 * final before p is sealed. WahrscheinlichkeitLesen is the one test of a probability for files,
 * sealing and opening alike.
 */
#include "Aufgabendatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <numeric>

namespace {

// Kennung and Version are also part of what a seal is bound to, so changing either one locks the p
// of tasks sealed before.
constexpr auto Kennung = "hypothesentest";
constexpr int Version = 1;
constexpr auto Verfahren = "argon2id13-xchacha20poly1305";

// These names go into the file and into the seal's bound data, and must match the strings
// AufgabeAusDaten compares with.
const char* geraetName(Geraet g)
{
    switch (g) {
    case Geraet::Muenze:
        return "muenze";
    case Geraet::Wuerfel:
        return "wuerfel";
    case Geraet::Urne:
        return "urne";
    }
    return "";
}

AufgabeGelesen fehler(const QString& satz) { return {std::nullopt, satz}; }

AufgabeGelesen eintragUngueltig(const QString& name)
{
    return fehler(QCoreApplication::translate("Aufgabendatei", "Der Eintrag „%1“ fehlt oder ist ungültig.").arg(name));
}

// A whole number held exactly by a JSON number.
std::optional<qint64> ganzzahl(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The range test has to come before the cast, because converting a double that qint64 cannot
    // hold is undefined. Up to 2^53 a double represents each whole number exactly. 1.5 is cast to
    // 1, differs from it and is refused.
    if (!(d >= 0 && d <= 9007199254740992.0) || d != static_cast<double>(static_cast<qint64>(d)))
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<QByteArray> base64(const QJsonValue& v, int laenge)
{
    if (!v.isString())
        return std::nullopt;
    // With this option a foreign character makes decoding fail; by default it would be skipped and
    // a damaged value could pass. The decoded length must then match exactly.
    const auto ergebnis = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ergebnis || ergebnis.decoded.size() != laenge)
        return std::nullopt;
    return ergebnis.decoded;
}

} // namespace

bool AufgabeTextErlaubt(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            return false;
        if (c.category() == QChar::Other_Format)
            return false;
    }
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    return text.size() <= AufgabeHoechstText;
}

// Reads the digits as a fraction and reduces it: "0,60" gives 60/100, the divisor 20 turns that
// into 3/5, and wert is computed from the reduced pair. At most four decimals keep the denominator
// within the same 10000 that is allowed for a typed fraction.
std::optional<Wahrscheinlichkeit> WahrscheinlichkeitLesen(const QString& eingabe)
{
    static const QRegularExpression dezimal(QStringLiteral("^0[,.](\\d{1,4})$"));
    static const QRegularExpression bruch(QStringLiteral("^(\\d{1,5})\\s*/\\s*(\\d{1,5})$"));
    const QString text = eingabe.trimmed();
    qint64 z = 0, n = 1;
    if (const auto m = dezimal.match(text); m.hasMatch()) {
        z = m.captured(1).toLongLong();
        for (int i = 0; i < m.captured(1).size(); ++i)
            n *= 10;
    } else if (const auto b = bruch.match(text); b.hasMatch()) {
        z = b.captured(1).toLongLong();
        n = b.captured(2).toLongLong();
        if (n > 10000)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // This also catches a denominator of zero: 3/0 fails because 3 >= 0, and 0/0 because its
    // numerator is not positive. The division below therefore has a denominator of at least 2.
    if (z <= 0 || z >= n)
        return std::nullopt;
    const qint64 g = std::gcd(z, n);
    Wahrscheinlichkeit w;
    w.zaehler = static_cast<int>(z / g);
    w.nenner = static_cast<int>(n / g);
    w.wert = static_cast<long double>(w.zaehler) / w.nenner;
    return w;
}

// Builds the bytes that must be identical when sealing and when opening; any change to their
// layout makes existing seals unopenable. A die with face 6 gives the lines "kubarix
// hypothesentest 1", "wuerfel", "6" and then the text. Other devices leave the third line empty,
// so the text always starts on the fourth. It stands last because it may contain line breaks
// itself.
QByteArray AufgabeZusatz(const Aufgabe& a)
{
    QByteArray z = QByteArrayLiteral("kubarix ") + Kennung + ' ' + QByteArray::number(Version) + '\n';
    z += geraetName(a.geraet);
    z += '\n';
    if (a.geraet == Geraet::Wuerfel)
        z += QByteArray::number(a.augenzahl);
    z += '\n';
    z += a.text.toUtf8();
    return z;
}

AufgabeGelesen AufgabeAusDaten(const QByteArray& daten)
{
    if (daten.size() > AufgabeHoechstGroesse)
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Datei ist zu groß für eine Aufgabendatei (höchstens 64 KB)."));
    QJsonParseError fehlerJson;
    const QJsonDocument dokument = QJsonDocument::fromJson(daten, &fehlerJson);
    if (fehlerJson.error != QJsonParseError::NoError || !dokument.isObject())
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Datei ist keine Aufgabendatei: Sie ist kein gültiges JSON-Objekt."));
    const QJsonObject o = dokument.object();
    if (o.value(QStringLiteral("kubarix")).toString() != QLatin1String(Kennung))
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Datei ist keine Aufgabendatei für den Hypothesentest."));
    const auto version = ganzzahl(o.value(QStringLiteral("version")));
    if (!version)
        return eintragUngueltig(QStringLiteral("version"));
    // The version is judged before the entry names, so a file of another version that has
    // additional entries is reported as such and not as having an unknown entry.
    if (*version != Version)
        return fehler(QCoreApplication::translate("Aufgabendatei",
                                                  "Die Aufgabendatei hat die Version %1; dieses Programm liest "
                                                  "Version %2.")
                          .arg(*version)
                          .arg(Version));
    static const QStringList bekannt{QStringLiteral("kubarix"), QStringLiteral("version"), QStringLiteral("geraet"),
                                     QStringLiteral("augenzahl"), QStringLiteral("aufgabe"), QStringLiteral("p"),
                                     QStringLiteral("verborgen")};
    // An unknown name comes from the file and may be very long, so the message shows only its
    // first 40 characters.
    for (const QString& name : o.keys())
        if (!bekannt.contains(name))
            return fehler(QCoreApplication::translate("Aufgabendatei", "Der Eintrag „%1“ ist unbekannt.")
                              .arg(name.left(40)));

    Aufgabe a;
    const QString geraet = o.value(QStringLiteral("geraet")).toString();
    if (geraet == QLatin1String("muenze"))
        a.geraet = Geraet::Muenze;
    else if (geraet == QLatin1String("wuerfel"))
        a.geraet = Geraet::Wuerfel;
    else if (geraet == QLatin1String("urne"))
        a.geraet = Geraet::Urne;
    else
        return fehler(QCoreApplication::translate("Aufgabendatei", "Das Gerät fehlt oder ist unbekannt: erlaubt sind „muenze“, „wuerfel“ und „urne“."));

    if (o.contains(QStringLiteral("augenzahl"))) {
        const auto augen = ganzzahl(o.value(QStringLiteral("augenzahl")));
        if (a.geraet != Geraet::Wuerfel || !augen || *augen < 1 || *augen > 6)
            return fehler(QCoreApplication::translate("Aufgabendatei", "Die Augenzahl gehört nur zum Würfel und liegt zwischen 1 und 6."));
        a.augenzahl = static_cast<int>(*augen);
    }

    if (o.contains(QStringLiteral("aufgabe"))) {
        const QJsonValue t = o.value(QStringLiteral("aufgabe"));
        // Only the first 2000 characters are checked here, because AufgabeTextErlaubt also refuses
        // for length; a text that is merely too long thus reaches its own message below.
        if (!t.isString() || !AufgabeTextErlaubt(t.toString().left(AufgabeHoechstText)))
            return eintragUngueltig(QStringLiteral("aufgabe"));
        if (t.toString().size() > AufgabeHoechstText)
            return fehler(QCoreApplication::translate("Aufgabendatei", "Der Aufgabentext ist zu lang (höchstens 2000 Zeichen)."));
        a.text = t.toString();
    }

    const bool offen = o.contains(QStringLiteral("p")), versiegelt = o.contains(QStringLiteral("verborgen"));
    // The two flags are equal when both entries are present or both are missing, and either case
    // is refused.
    if (offen == versiegelt)
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Aufgabendatei muss p enthalten, entweder offen („p“) oder verborgen („verborgen“)."));
    if (offen) {
        const QJsonValue p = o.value(QStringLiteral("p"));
        if (!p.isString() || !WahrscheinlichkeitLesen(p.toString()))
            return fehler(QCoreApplication::translate("Aufgabendatei", "Die Wahrscheinlichkeit p ist ungültig: erlaubt ist ein Dezimalbruch wie 0,6 oder ein "
                             "Bruch wie 3/5, größer als 0 und kleiner als 1."));
        // The text is kept as written, not reduced, so "6/10" stays "6/10" when the task is saved
        // again.
        a.p = p.toString().trimmed();
    } else {
        const QJsonValue wert = o.value(QStringLiteral("verborgen"));
        const QJsonObject v = wert.toObject();
        static const QStringList felder{QStringLiteral("verfahren"), QStringLiteral("durchlaeufe"),
                                        QStringLiteral("speicher"),  QStringLiteral("salz"),
                                        QStringLiteral("nonce"),     QStringLiteral("geheim")};
        // Equal count plus each known name present means exactly these six entries. If wert is no
        // object, v is empty and the reads below yield nothing, so the one test after them covers
        // that case too.
        bool vollstaendig = wert.isObject() && v.size() == felder.size();
        for (const QString& f : felder)
            vollstaendig = vollstaendig && v.contains(f);
        const auto durchlaeufe = ganzzahl(v.value(QStringLiteral("durchlaeufe")));
        const auto speicher = ganzzahl(v.value(QStringLiteral("speicher")));
        const auto salz = base64(v.value(QStringLiteral("salz")), Verborgen::SalzBytes);
        const auto nonce = base64(v.value(QStringLiteral("nonce")), Verborgen::NonceBytes);
        const auto geheim = base64(v.value(QStringLiteral("geheim")), Verborgen::GeheimBytes);
        if (!vollstaendig || v.value(QStringLiteral("verfahren")).toString() != QLatin1String(Verfahren)
            || !durchlaeufe || !speicher || !salz || !nonce || !geheim)
            return fehler(QCoreApplication::translate("Aufgabendatei", "Der verborgene Wert ist unvollständig oder beschädigt."));
        // The cost figures come from the file, so they are checked while reading, before an
        // attempt to open the seal could spend that time and memory.
        if (!Verborgen::KostenErlaubt(static_cast<quint64>(*durchlaeufe), static_cast<quint64>(*speicher)))
            return fehler(QCoreApplication::translate("Aufgabendatei", "Der verborgene Wert verlangt einen Aufwand, den dieses Programm nicht leistet."));
        a.verborgen = Verborgen::Geheimnis{*salz, *nonce, *geheim, static_cast<quint64>(*durchlaeufe),
                                           static_cast<quint64>(*speicher)};
    }
    return {a, {}};
}

AufgabeGelesen AufgabeLaden(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Aufgabendatei wurde nicht gefunden."));
    // A device, a pipe or a folder is no task: reading /dev/zero would never end.
    if (!info.isFile())
        return fehler(QCoreApplication::translate("Aufgabendatei", "Das ist keine gewöhnliche Datei."));
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(QCoreApplication::translate("Aufgabendatei", "Die Aufgabendatei lässt sich nicht lesen."));
    // One byte more than allowed tells a too large file without reading it whole.
    const QByteArray daten = datei.read(AufgabeHoechstGroesse + 1);
    // A file over the limit arrives here as 65537 bytes, which AufgabeAusDaten refuses by its size
    // before parsing.
    return AufgabeAusDaten(daten);
}

// Writes without checking. An empty text is left out and reads back as empty. If both forms of p
// are set, the sealed one wins and the clear one is not written; with neither, the result is a
// file that AufgabeAusDaten refuses.
QByteArray AufgabeAlsDaten(const Aufgabe& a)
{
    QJsonObject o;
    o.insert(QStringLiteral("kubarix"), QLatin1String(Kennung));
    o.insert(QStringLiteral("version"), Version);
    o.insert(QStringLiteral("geraet"), QLatin1String(geraetName(a.geraet)));
    if (a.geraet == Geraet::Wuerfel)
        o.insert(QStringLiteral("augenzahl"), a.augenzahl);
    if (!a.text.isEmpty())
        o.insert(QStringLiteral("aufgabe"), a.text);
    if (a.verborgen) {
        const Verborgen::Geheimnis& g = *a.verborgen;
        QJsonObject v;
        v.insert(QStringLiteral("verfahren"), QLatin1String(Verfahren));
        // QJsonValue has no constructor for unsigned 64-bit numbers, hence the casts.
        v.insert(QStringLiteral("durchlaeufe"), static_cast<qint64>(g.durchlaeufe));
        v.insert(QStringLiteral("speicher"), static_cast<qint64>(g.speicher));
        v.insert(QStringLiteral("salz"), QString::fromLatin1(g.salz.toBase64()));
        v.insert(QStringLiteral("nonce"), QString::fromLatin1(g.nonce.toBase64()));
        v.insert(QStringLiteral("geheim"), QString::fromLatin1(g.geheimtext.toBase64()));
        o.insert(QStringLiteral("verborgen"), v);
    } else if (a.p) {
        o.insert(QStringLiteral("p"), *a.p);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

bool AufgabeVerbergen(Aufgabe& a, const QString& p, const QString& wort)
{
    if (!WahrscheinlichkeitLesen(p))
        return false;
    // The seal is bound to the device, face and text that the task has at this moment; changing
    // one of them afterwards means sealing anew.
    auto g = Verborgen::verbergen(p.trimmed(), wort, AufgabeZusatz(a));
    if (!g)
        return false;
    // The task changes only once sealing has succeeded; until then a failure leaves it with its
    // old p.
    a.verborgen = std::move(g);
    a.p.reset();
    return true;
}

std::optional<QString> AufgabeAufdecken(const Aufgabe& a, const QString& wort)
{
    if (!a.verborgen)
        return std::nullopt;
    // The bound data is rebuilt from the task as it stands, so a changed text or device fails just
    // like a wrong word, and the caller cannot tell the two apart.
    auto p = Verborgen::aufdecken(*a.verborgen, wort, AufgabeZusatz(a));
    // A seal that opens but holds no probability was not made by this program.
    if (!p || !WahrscheinlichkeitLesen(*p))
        return std::nullopt;
    return p;
}
