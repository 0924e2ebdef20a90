#include "GlobalU.h"

#include "Tastatur.h"

#include <QGuiApplication>
#include <QScreen>

int Versuch = 0;
int Wiederholungen = 0;
int SkalaMax = 0;
int Balkenbreite = 0;
int Faktor = 0;
bool Abbruch = false;
bool Laeuft = false;
bool Vollbild = false;

bool GenauXga()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->size() == QSize(1024, 768);
}
bool DlgAbbruch = false;
bool StartwerteOk = false;
bool ErgebnisDa = false;
std::array<QColor, 20> Farben = [] {
    std::array<QColor, 20> a;
    a.fill(QColor(Qt::black));
    return a;
}();
Kennzahlen KennzahlDaten;
std::optional<std::uint64_t> SerienStartwert;

void FarbenSetzen()
{
    for (int i = 0; i < 19; ++i)
        Farben[i] = QColor::fromRgb(TabellenFarbe(i));
}

void TabellenGitter(Leinwand& c, int x, int y, int zeilen, int spalten, int zeilenhoehe,
                    int spaltenbreite, bool fett)
{
    TabellenGitter(c, Tabellenlayout::gleichmaessig(x, y, zeilen, spalten, zeilenhoehe, spaltenbreite, fett));
}

void TabellenGitter(Leinwand& c, const Tabellenlayout& t)
{
    const int rechts = t.x + t.breite();
    for (int i = 1; i <= t.zeilen + 1; ++i) {
        c.stift.breite = (i == 2 || (t.fett && i == t.zeilen)) ? 2 : 1;
        const int yi = t.y + (i - 1) * t.zeilenHoehe;
        c.bewegeZu(t.x, yi);
        c.linieZu(rechts, yi);
    }
    for (int j = 0; j <= t.spalten(); ++j) {
        const int xj = t.spaltenLinks(j);
        c.bewegeZu(xj, t.y);
        c.linieZu(xj, t.y + t.hoehe());
    }
}

void TextZentriert(Leinwand& c, bool kasten, int x, int y, const QColor& farbe,
                   const QColor& kastenFarbe, int groesse, bool fett, const QString& schrift,
                   const QString& text)
{
    c.schrift.farbe = farbe;
    c.schrift.name = schrift;
    c.schrift.fett = fett;
    c.schrift.groesse = groesse;
    const QSize g = c.textGroesse(text);
    const int w = g.width(), h = g.height();
    if (kasten) {
        c.pinsel.stil = PinselStil::Voll;
        c.pinsel.farbe = kastenFarbe;
        // The box covers the text's whole cell: a box a row short leaves the tail of
        // a comma from the previous number standing under the new one.
        c.rechteckFuellen(x - w / 2 - 5, y - h / 2, x + w / 2 + 5, y - h / 2 + h);
    }
    c.pinsel.stil = PinselStil::Keiner;
    c.textAus(x - w / 2, y - h / 2, text);
}

void CapsLockAus() { Tastatur::capsLockAus(); }

void TextLinks(Leinwand& c, int x, int y, const QString& text, bool fett, int groesse, const QColor& farbe)
{
    c.schrift.farbe = farbe;
    c.schrift.name = QStringLiteral("Arial");
    c.schrift.fett = fett;
    c.schrift.groesse = groesse;
    const int h = c.textHoehe(text);
    c.pinsel.stil = PinselStil::Keiner;
    c.textAus(x, y - h / 2, text);
}
