#include "GlobalU.h"

#include "Tastatur.h"

int Versuch = 0;
int Wiederholungen = 0;
int SkalaMax = 0;
int Balkenbreite = 0;
int Faktor = 0;
bool Abbruch = false;
bool Laeuft = false;
bool Vollbild = false;
bool DlgAbbruch = false;
bool StartwerteOk = false;
bool ErgebnisDa = false;
std::array<QColor, 20> Farben = [] {
    std::array<QColor, 20> a;
    a.fill(QColor(Qt::black));
    return a;
}();
Kennzahlen KennzahlDaten;

void FarbenSetzen()
{
    static const QRgb tabelle[19] = {0x800080, 0x0000FF, 0x800000, 0x008000, 0x333333, 0xFF0000, 0x008080,
                                     0x666600, 0xCC6600, 0xFF00FF, 0x000080, 0x663300, 0x000000, 0x00AA00,
                                     0x0000FF, 0x800000, 0x800080, 0x008000, 0x333300};
    for (int i = 0; i < 19; ++i)
        Farben[i] = QColor::fromRgb(tabelle[i]);
}

void TabellenGitter(Leinwand& c, int x, int y, int zeilen, int spalten, int zeilenhoehe,
                    int spaltenbreite, bool fett)
{
    for (int i = 1; i <= zeilen + 1; ++i) {
        c.stift.breite = (i == 2 || (fett && i == zeilen)) ? 2 : 1;
        const int yi = y + (i - 1) * zeilenhoehe;
        c.bewegeZu(x, yi);
        c.linieZu(x + spalten * spaltenbreite, yi);
    }
    for (int j = 1; j <= spalten + 1; ++j) {
        const int xj = x + (j - 1) * spaltenbreite;
        c.bewegeZu(xj, y);
        c.linieZu(xj, y + zeilen * zeilenhoehe);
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
