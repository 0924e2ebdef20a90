#include "Tabellenmaler.h"

#include "GlobalU.h"

#include <QHash>

namespace {
QHash<const Leinwand*, QList<Tabellenlayout>>& gezeichnet()
{
    static QHash<const Leinwand*, QList<Tabellenlayout>> tabellen;
    return tabellen;
}
} // namespace

QList<Tabellenlayout> GezeichneteTabellen(const Leinwand& c) { return gezeichnet().value(&c); }

void TabelleZeichnen(Leinwand& c, const Tabellenlayout& t)
{
    QList<Tabellenlayout>& hier = gezeichnet()[&c];
    hier.removeIf([&](const Tabellenlayout& a) { return a.x == t.x && a.y == t.y; });
    hier.append(t);
    c.stift.farbe = Qt::black;
    c.stift.stil = StiftStil::Durchgehend;
    TabellenGitter(c, t);
    for (const Tabellentext& e : t.texte)
        if (e.einzug >= 0)
            TextLinks(c, t.spaltenLinks(e.spalte) + e.einzug, t.zeilenMitte(e.zeile), e.text, true, e.groesse,
                      alsFarbe(e.farbe));
        else
            TextZentriert(c, false, t.spaltenMitte(e.spalte), t.zeilenMitte(e.zeile), alsFarbe(e.farbe), Qt::white,
                          e.groesse, true, Schriftart, e.text);
}

void ZelleSchreiben(Leinwand& c, const Tabellenlayout& t, int eintrag, int feld, Farbwert farbe, const QString& text,
                    bool kasten, int groesse)
{
    const QPoint m = t.zelle(eintrag, feld);
    TextZentriert(c, kasten, m.x(), m.y(), alsFarbe(farbe), Qt::white, groesse, true, Schriftart, text);
}
