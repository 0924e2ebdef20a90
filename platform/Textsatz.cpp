#include "Textsatz.h"

#include "Leinwandteile.h"

#include <QCache>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <string_view>

using namespace Leinwandteile;

namespace {
struct SatzSchluessel {
    QString text;
    QString name;
    int groesse;
    bool fett;
    bool operator==(const SatzSchluessel&) const = default;
};

size_t qHash(const SatzSchluessel& s, size_t seed = 0) { return qHashMulti(seed, s.text, s.name, s.groesse, s.fett); }

// Counts the insertions into the shaped-text cache, each of which may delete entries.
quint64 satzRunde = 1;

// Bytes, roughly: key and entry, per glyph its index and place.
qsizetype satzKosten(const SatzSchluessel& k, const Textsatz::Satz& s)
{
    qsizetype kosten = 192 + 2 * (k.text.size() + k.name.size());
    for (const Textsatz::Satz::Lauf& l : s.laeufe)
        kosten += 128 + l.nummern.size() * qsizetype(2 * (sizeof(quint32) + sizeof(QPointF)));
    return kosten;
}

QCache<SatzSchluessel, Textsatz::Satz>* satzCache() { return cacheMit<SatzSchluessel, Textsatz::Satz>(Textsatz::KostenGrenze); }

// A number for each font a run is set in: what was asked for and what was found
// (a fallback font for a sign the asked one lacks).
int schriftNummer(const SatzSchluessel& k, const QRawFont& rf)
{
    static QHash<QString, int> nummern;
    const QString name = QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n%7\n%8")
                             .arg(k.name)
                             .arg(k.groesse)
                             .arg(k.fett)
                             .arg(rf.familyName(), rf.styleName())
                             .arg(rf.pixelSize())
                             .arg(rf.weight())
                             .arg(int(rf.style()));
    const auto it = nummern.constFind(name);
    return it != nummern.cend() ? *it : *nummern.insert(name, int(nummern.size()));
}

// Texts a single left-to-right line of glyphs does not draw as drawText does.
bool nurDirekt(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
        switch (c.direction()) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE: case QChar::DirRLO:
        case QChar::DirRLI: case QChar::DirLRE: case QChar::DirLRO: case QChar::DirLRI: case QChar::DirFSI:
        case QChar::DirPDF: case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}
} // namespace

// A text laid out in one line as drawText lays it out: its glyph runs, the baseline
// of their places, its advance.
struct Zeile {
    QList<QGlyphRun> laeufe;
    qreal grundlinie = 0;
    qreal vorschub = 0;
    int schrift = -1;             // its font's number, where known already
    std::optional<QRectF> umriss; // of its glyphs around the baseline's start, where known
};

static std::optional<Zeile> auslegen(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption o;
    o.setTextDirection(Qt::LeftToRight);
    o.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(o);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    if (!zeile.isValid())
        return std::nullopt;
    return Zeile{layout.glyphRuns(), zeile.y() + zeile.ascent(), zeile.horizontalAdvance()};
}

namespace {
// Numbers, shaped without a layout: each sign's glyph and the distance from one sign
// to the next, measured once per font on every pair, are what the shaper gives a
// longer number too (a font kerns pairs). A font where they are not, as checked on
// a few numbers, keeps the layout. A series writes a new number or share almost
// every spin, and a layout costs more than all the rest of drawing it.
constexpr char16_t Zahlzeichen[] = u"0123456789,.%-";

bool nurZahlzeichen(const QString& text)
{
    if (text.isEmpty() || text.size() > 24)
        return false;
    for (const QChar c : text)
        if (std::u16string_view(Zahlzeichen).find(c.unicode()) == std::u16string_view::npos)
            return false;
    return true;
}

struct Zahlsatz {
    bool brauchbar = false;
    QRawFont schrift;
    QGlyphRun::GlyphRunFlags flags;
    qreal grundlinie = 0, y = 0;
    QHash<char16_t, quint32> glyph;
    QHash<char16_t, qreal> vorschub, anfang; // alone: its advance, its glyph's x
    QHash<quint32, qreal> abstand;           // pair a·b: from a's glyph to b's, (a << 16) | b
    QHash<char16_t, QRectF> umriss;          // of its glyph, around its origin
    int nummer = -1;                         // of the font
};

std::optional<Zeile> zahlAuslegen(const Zahlsatz& z, const QString& text)
{
    QList<quint32> glyphen;
    QList<QPointF> orte;
    QRectF umriss;
    qreal x = z.anfang.value(text.front().unicode());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (i > 0)
            x += z.abstand.value((quint32(text[i - 1].unicode()) << 16) | c);
        glyphen << z.glyph.value(c);
        orte << QPointF(x, z.y);
        umriss |= z.umriss.value(c).translated(x, z.y - z.grundlinie);
    }
    QGlyphRun lauf;
    lauf.setRawFont(z.schrift);
    lauf.setFlags(z.flags);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(orte);
    const qreal ende = x - z.anfang.value(text.back().unicode()) + z.vorschub.value(text.back().unicode());
    return Zeile{{lauf}, z.grundlinie, ende, z.nummer, umriss};
}

bool gleich(const Zeile& a, const Zeile& b)
{
    if (a.laeufe.size() != b.laeufe.size() || a.grundlinie != b.grundlinie || a.vorschub != b.vorschub)
        return false;
    for (qsizetype i = 0; i < a.laeufe.size(); ++i)
        if (a.laeufe[i].glyphIndexes() != b.laeufe[i].glyphIndexes()
            || a.laeufe[i].positions() != b.laeufe[i].positions() || a.laeufe[i].rawFont() != b.laeufe[i].rawFont())
            return false;
    return true;
}

Zahlsatz zahlsatzMessen(const QFont& font)
{
    Zahlsatz z;
    const std::u16string_view zeichen(Zahlzeichen);
    for (const char16_t c : zeichen) {
        const std::optional<Zeile> l = auslegen(QString(QChar(c)), font);
        if (!l || l->laeufe.size() != 1 || l->laeufe[0].glyphIndexes().size() != 1)
            return z;
        if (z.glyph.isEmpty()) {
            z.schrift = l->laeufe[0].rawFont();
            z.flags = l->laeufe[0].flags();
            z.grundlinie = l->grundlinie;
            z.y = l->laeufe[0].positions()[0].y();
        } else if (l->laeufe[0].rawFont() != z.schrift || l->grundlinie != z.grundlinie
                   || l->laeufe[0].positions()[0].y() != z.y) {
            return z; // a sign from another font
        }
        z.glyph.insert(c, l->laeufe[0].glyphIndexes()[0]);
        z.anfang.insert(c, l->laeufe[0].positions()[0].x());
        z.vorschub.insert(c, l->vorschub);
        z.umriss.insert(c, z.schrift.boundingRect(l->laeufe[0].glyphIndexes()[0]));
    }
    for (const char16_t a : zeichen)
        for (const char16_t b : zeichen) {
            const std::optional<Zeile> l = auslegen(QString(QChar(a)) + QChar(b), font);
            if (!l || l->laeufe.size() != 1 || l->laeufe[0].positions().size() != 2)
                return z;
            const QList<QPointF> orte = l->laeufe[0].positions();
            z.abstand.insert((quint32(a) << 16) | b, orte[1].x() - orte[0].x());
        }
    z.brauchbar = true;
    for (const char* probe : {"1111", "11,11%", "100,00%", "0,27%", "48,65%", "-1,5", "7117", "2024", "9.999",
                              "1234567890", "-0,04", "%1%", ",,"}) {
        const QString text = QString::fromLatin1(probe);
        const std::optional<Zeile> soll = auslegen(text, font);
        if (!soll || !gleich(*zahlAuslegen(z, text), *soll)) {
            z.brauchbar = false;
            break;
        }
    }
    return z;
}

// Per font asked for; measured at its first number.
const Zahlsatz& zahlsatz(const SatzSchluessel& k, const QFont& font)
{
    static QHash<SatzSchluessel, Zahlsatz> saetze;
    const SatzSchluessel name{QString(), k.name, k.groesse, k.fett};
    auto it = saetze.constFind(name);
    if (it == saetze.cend()) {
        Zahlsatz z = zahlsatzMessen(font);
        if (z.brauchbar)
            z.nummer = schriftNummer(k, z.schrift);
        it = saetze.insert(name, std::move(z));
    }
    return *it;
}
} // namespace

// Shapes a text in one font and keeps it; null where only drawText draws it right.
static const Textsatz::Satz* setzen(SatzSchluessel k, const QFont& font)
{
    using Satz = Textsatz::Satz;
    const QString& text = k.text;
    QCache<SatzSchluessel, Satz>& cache = *satzCache();
    if (nurDirekt(text))
        return nullptr;
    std::optional<Zeile> zeile;
    if (nurZahlzeichen(text)) {
        const Zahlsatz& z = zahlsatz(k, font);
        if (z.brauchbar)
            zeile = zahlAuslegen(z, text);
    }
    if (!zeile)
        zeile = auslegen(text, font);
    if (!zeile)
        return nullptr;
    auto s = std::make_unique<Satz>();
    static quint64 naechsteNummer = 0;
    s->nummer = ++naechsteNummer;
    s->grundlinie = zeile->grundlinie;
    s->breite = qRound(zeile->vorschub);
    for (const QGlyphRun& l : std::as_const(zeile->laeufe)) {
        Satz::Lauf lauf{l, 0, 0, l.glyphIndexes(), l.positions()};
        if (lauf.nummern.size() != lauf.orte.size())
            return nullptr;
        const QRawFont rf = l.rawFont();
        lauf.schrift = zeile->schrift >= 0 ? zeile->schrift : schriftNummer(k, rf);
        lauf.pixelGroesse = rf.pixelSize();
        // The glyphs' own boxes: a run's box is the whole line, taller than the box a
        // table fills behind its number.
        if (zeile->umriss)
            s->umriss = *zeile->umriss;
        else
            for (qsizetype i = 0; i < lauf.nummern.size(); ++i)
                s->umriss |= rf.boundingRect(lauf.nummern[i]).translated(lauf.orte[i]).translated(0, -s->grundlinie);
        s->laeufe.append(std::move(lauf));
    }
    const qsizetype kosten = satzKosten(k, *s);
    const Satz* roh = s.get();
    ++satzRunde; // the insertion may push out a text a canvas still remembers
    return cache.insert(std::move(k), s.release(), kosten) ? roh : nullptr;
}

namespace Textsatz {

const Satz* gesetzt(const QString& text, const Zeichenzustand::Schrift& schrift, const QFont& font)
{
    QCache<SatzSchluessel, Textsatz::Satz>& cache = *satzCache();
    SatzSchluessel k{text, schrift.name, schrift.groesse, schrift.fett};
    const Textsatz::Satz* s = cache.object(k);
    if (!s)
        s = setzen(std::move(k), font);
    return s;
}

quint64 runde() { return satzRunde; }

qsizetype cacheKosten() { return satzCache()->totalCost(); }

} // namespace Textsatz
