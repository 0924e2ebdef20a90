/*
 * Simulates many series of n trials in a modal window and sets the distribution of a chosen
 * statistic beside its theoretical one. sammeln() drives it: it keeps the old collection for
 * comparison, sets up distribution, classes and seed, then adds one series after another while
 * processing events. Picture, labels, tables, CSV rows and the spoken summary are derived afresh
 * from m_sammlung, m_klassen and m_gewaehlt, so these three have to change together. The flags
 * m_sammelt, m_pause, m_abbruch and m_schliessen are set by handlers that run inside sammeln()'s
 * own event processing and are read by its loop. HistogrammZeichnen works from a plain
 * Histogrammdaten and knows nothing of the window.
 */
#include "SammelFenster.h"

#include "Export.h"
#include "Zeichenzustand.h"
#include "Hilfe.h"
#include "Malflaeche.h"
#include "Vorlesen.h"
#include "Zahltext.h"
#include "Zufall.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Where the histogram's parts lie in its box (616 × 456).
constexpr int PlotLinks = 58, PlotRechts = 600, PlotOben = 40, Achse = 300, BandOben = 330, BandHoehe = 15;

// The bars, the exact marks and the earlier outline each share their colour with their legend
// entry. BandFarben is indexed like Sigmabaender(), not by the row in which a band is drawn.
const QColor SimuliertFarbe{0x4a, 0x7f, 0xc8};
const QColor ExaktFarbe{0xc0, 0x10, 0x10};
const QColor VorigeFarbe{0x90, 0x90, 0x90};
const QColor BandFarben[] = {{0x00, 0x80, 0x00}, {0xd0, 0x80, 0x00}, {0x80, 0x00, 0x80},
                             {0x00, 0x60, 0x80}, {0x00, 0x00, 0x80}, {0x60, 0x30, 0x00}};

// A step of 1, 2 or 5 times a power of ten giving about five ticks up to `hoechst`.
long double tickSchritt(long double hoechst)
{
    // hoechst must be positive because of the logarithm. For 0.21 the raw step is 0.042 and the
    // power of ten 0.01; 0.01 and 0.02 are too small, so 0.05 is returned.
    const long double roh = hoechst / 5;
    const long double zehner = std::pow(10.0L, std::floor(std::log10(roh)));
    for (long double s : {1.0L, 2.0L, 5.0L, 10.0L})
        if (s * zehner >= roh)
            return s * zehner;
    // Reached only when rounding in the logarithm leaves roh slightly above ten times zehner.
    return 10 * zehner;
}

// Decimals needed to tell neighbouring values of a statistic divided by n apart: 2 for n = 100, 3
// for n = 250, 4 for n = 10000. Undivided counts are whole numbers and get none.
int dezimalenFuer(const Sammelgroesse& g, int n)
{
    if (!g.geteilt || n <= 1)
        return 0;
    return std::clamp(int(std::ceil(std::log10(double(n)))), 1, 4);
}

// The item has no parent here; the table takes ownership in setItem. Leaving out the editable flag
// keeps the cell read-only while it can still be selected.
QTableWidgetItem* zelle(const QString& text, bool zahl)
{
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    z->setTextAlignment(zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return z;
}

QString prozent(long double anteil) { return ProzentText(anteil * 100); }

// Expects the heading in row 0, as bandZeilen() and klassenZeilen() deliver it, so row r of the
// list becomes table row r - 1. A row shorter than the table is filled up with empty cells, since
// value() returns an empty string past the end.
void tabelleSetzen(QTableWidget* t, const QList<QStringList>& zeilen)
{
    t->setRowCount(std::max(0, int(zeilen.size()) - 1));
    if (zeilen.isEmpty())
        return;
    t->setHorizontalHeaderLabels(zeilen.first());
    for (int r = 1; r < zeilen.size(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            t->setItem(r - 1, c, zelle(zeilen[r].value(c), c > 0));
    Vorlesen::zellenOrteSetzen(t);
}
} // namespace

// Fills only what one collection can tell; the earlier outline and the number of decimals are
// added by SammelFenster::histogramm().
Histogrammdaten Histogrammdaten::aus(const Seriensammlung& s, const Klasseneinteilung& k)
{
    Histogrammdaten d;
    const Serienverteilung& v = s.verteilung();
    const long double skala = v.skala();
    d.serien = s.serien();
    d.mu = v.mu();
    d.sigma = v.sigma();
    d.art = v.art();
    for (int i = 0; i < k.klassen; ++i) {
        Saeule q;
        // Half a lattice step on either side closes the gaps between classes. With skala 0.01 a
        // class from 3 to 5 reaches from 0.025 to 0.055, just where a class starting at 6 begins.
        q.von = (k.von(i) - 0.5L) * skala;
        q.bis = (k.bis(i) + 0.5L) * skala;
        // The cast comes before the division, which would otherwise be done in integers and give 0
        // for nearly every class.
        q.simuliert = d.serien > 0 ? (long double)s.anzahl(k.von(i), k.bis(i)) / d.serien : 0;
        q.exakt = v.anteil(k.von(i), k.bis(i));
        d.saeulen << q;
    }
    if (!d.saeulen.isEmpty()) {
        d.links = d.saeulen.first().von;
        d.rechts = d.saeulen.last().bis;
    }
    return d;
}

// Paints in layers, so later parts cover earlier ones: grid, bars, earlier outline, exact marks,
// axes and μ, bands, legend. Both scales are settled first, as the layers share them.
void HistogrammZeichnen(Leinwand& c, const Histogrammdaten& d)
{
    // Each call changes the canvas font and leaves the brush at Keiner, so code that fills an area
    // after a text has to set its brush again, as the bars and the legend do.
    const auto text = [&c](int x, int y, const QString& t, const QColor& farbe, int groesse = 8, bool fett = false) {
        c.schrift.name = Schriftart;
        c.schrift.groesse = groesse;
        c.schrift.fett = fett;
        c.schrift.farbe = farbe;
        c.pinsel.stil = PinselStil::Keiner; // texts on whatever lies beneath them
        c.textAus(x, y, t);
    };
    // No bars or an axis without width would make the scaling below divide by zero. The negated
    // comparison also catches NaN.
    if (d.saeulen.isEmpty() || !(d.rechts > d.links))
        return;
    const long double breite = d.rechts - d.links;
    // Linear map from the value axis to pixels: d.links lands on 58, d.rechts on 600, the middle
    // on 329.
    const auto x = [&](long double w) { return PlotLinks + int(std::lround(double((w - d.links) / breite * (PlotRechts - PlotLinks)))); };
    // Bars, exact shares and the earlier outline are all searched for the maximum, so that none of
    // them rises above the plot.
    long double hoechst = 0;
    for (const auto& s : d.saeulen)
        hoechst = std::max({hoechst, s.simuliert, s.exakt});
    for (const auto& s : d.vorige)
        hoechst = std::max(hoechst, s.simuliert);
    // With nothing but zero shares the scale falls back to 1, as tickSchritt() takes a logarithm
    // and y() divides by the upper end.
    if (!(hoechst > 0))
        hoechst = 1;
    // Five per cent of headroom, then rounded up to a whole tick. A maximum of 0.2 becomes 0.21,
    // the step 0.05 and the upper end 0.25, so the highest bar ends at y = 92.
    const long double schritt = tickSchritt(hoechst * 1.05L);
    const long double oben = std::ceil(hoechst * 1.05L / schritt) * schritt;
    const auto y = [&](long double a) { return Achse - int(std::lround(double(a / oben * (Achse - PlotOben)))); };

    // Grid and the share axis.
    c.stift = {QColor(0xd0, 0xd0, 0xd0), 1, StiftStil::Punktiert};
    // Counted on the percentage shown, not on the share: a step of 0.05 is 5 % and needs no
    // decimals, a step of 0.005 is 0.5 % and needs one.
    const int tickDezimalen = std::max(0, int(std::ceil(-std::log10(double(schritt) * 100))));
    // Starts one step above zero, where the axis itself is drawn. The thousandth of a step as
    // tolerance keeps the topmost line although repeated addition may overshoot oben slightly.
    for (long double a = schritt; a <= oben + schritt / 1000; a += schritt) {
        c.bewegeZu(PlotLinks, y(a));
        c.linieZu(PlotRechts, y(a));
        const QString t = ProzentText(a * 100, tickDezimalen);
        text(PlotLinks - 6 - c.textBreite(t), y(a) - 7, t, Qt::black);
    }
    text(8, 6, QCoreApplication::translate("SammelFenster", "Anteil der Serien je Klasse"), Qt::black, 9, true);

    // The simulated shares as bars, the exact ones as a red mark on each class.
    c.pinsel = {SimuliertFarbe, PinselStil::Voll};
    c.stift = {SimuliertFarbe, 1, StiftStil::Durchgehend};
    for (const auto& s : d.saeulen) {
        // A class narrower than a pixel still gets a width of one.
        const int l = x(s.von), r = std::max(x(s.bis), l + 1);
        // Bars wider than three pixels give up one on the left as a gap to their neighbour.
        // Limiting the top to Achse - 1 keeps a tiny share visible as a line one pixel high.
        if (s.simuliert > 0)
            c.rechteckFuellen(l + (r - l > 3 ? 1 : 0), std::min(y(s.simuliert), Achse - 1), r, Achse);
    }
    // The previous collection's outline: a grey staircase.
    if (!d.vorige.isEmpty()) {
        c.stift = {VorigeFarbe, 2, StiftStil::Durchgehend};
        // Height of the stair before; it starts on the axis so that the first class rises from
        // there.
        int letzteY = Achse;
        c.bewegeZu(std::clamp(x(d.vorige.first().von), PlotLinks, PlotRechts), Achse);
        for (const auto& s : d.vorige) {
            const int l = std::clamp(x(s.von), PlotLinks, PlotRechts), r = std::clamp(x(s.bis), PlotLinks, PlotRechts);
            const int h = std::max(y(s.simuliert), PlotOben);
            // First level to the new class's left edge, then straight up or down to its height,
            // then across. The line after the loop drops back to the axis at the right end.
            c.linieZu(l, letzteY);
            c.linieZu(l, h);
            c.linieZu(r, h);
            letzteY = h;
        }
        c.linieZu(std::clamp(x(d.vorige.last().bis), PlotLinks, PlotRechts), Achse);
    }
    // Drawn after the bars, so the marks stay visible on top of them. Each is at least two pixels
    // wide, and a share that is not positive gets none, which would only lie on the axis.
    c.stift = {ExaktFarbe, 2, StiftStil::Durchgehend};
    for (const auto& s : d.saeulen) {
        if (!(s.exakt > 0))
            continue;
        const int l = x(s.von), r = std::max(x(s.bis), l + 2);
        c.bewegeZu(l, y(s.exakt));
        c.linieZu(r, y(s.exakt));
    }

    // The value axis with about eight labels, and μ.
    c.stift = {Qt::black, 1, StiftStil::Durchgehend};
    c.bewegeZu(PlotLinks, Achse);
    c.linieZu(PlotRechts, Achse);
    c.bewegeZu(PlotLinks, PlotOben - 6);
    c.linieZu(PlotLinks, Achse);
    // tickSchritt() divides by five, so the factor 5/8 turns that into eight ticks: a width of 40
    // is passed as 25 and gives a step of 5.
    const long double wertSchritt = tickSchritt(breite * 5 / 8);
    // Begins at the first multiple of the step that is not left of the axis's start, so labels are
    // round numbers even if the axis begins at an odd value.
    for (long double w = std::ceil(d.links / wertSchritt) * wertSchritt; w <= d.rechts; w += wertSchritt) {
        const int px = x(w);
        c.bewegeZu(px, Achse);
        c.linieZu(px, Achse + 4);
        // A step of 0.05 needs two decimals, 0.1 one, 5 none. The small deduction stops a power of
        // ten from gaining a decimal when its logarithm comes out a trace too high.
        const int dez = std::max(0, int(std::ceil(-std::log10(double(wertSchritt)) - 1e-9)));
        // Repeated addition can leave a tiny remainder where the axis crosses zero; it is replaced
        // by 0 so that no sign or stray digits appear in the label.
        const QString t = DezimalText(std::fabs(w) < wertSchritt / 1e6 ? 0 : w, std::max(dez, 0));
        text(px - c.textBreite(t) / 2, Achse + 6, t, Qt::black);
    }
    c.stift = {Qt::black, 1, StiftStil::Punktiert};
    c.bewegeZu(x(d.mu), PlotOben - 6);
    c.linieZu(x(d.mu), Achse);
    text(x(d.mu) + 3, PlotOben - 14, QStringLiteral("μ"), Qt::black, 9, true);

    // The bands beneath the axis, the widest at the bottom, clipped to the axis.
    const auto& baender = Sigmabaender();
    QList<int> folge{0, 3, 4, 1, 5, 2}; // by width: σ, 1,64σ, 1,96σ, 2σ, 2,58σ, 3σ
    // j is the row on the canvas, folge[j] the index of band and colour; a change in the order of
    // Sigmabaender() has to be followed in folge and BandFarben.
    for (int j = 0; j < folge.size(); ++j) {
        const Sigmaband& b = baender[std::size_t(folge[j])];
        const QColor farbe = BandFarben[folge[j]];
        const int yy = BandOben + j * BandHoehe;
        // A band reaching past the axis ends at its edge, and the upright end mark is drawn there
        // too.
        const int l = std::clamp(x(d.mu - b.c * d.sigma), PlotLinks, PlotRechts);
        const int r = std::clamp(x(d.mu + b.c * d.sigma), PlotLinks, PlotRechts);
        c.stift = {farbe, 2, StiftStil::Durchgehend};
        c.bewegeZu(l, yy + 6);
        c.linieZu(r, yy + 6);
        c.bewegeZu(l, yy + 1);
        c.linieZu(l, yy + 11);
        c.bewegeZu(r, yy + 1);
        c.linieZu(r, yy + 11);
        // The band texts carry a decimal comma. It is replaced by the separator DezimalText()
        // uses, read as the second character of a formatted 0.5.
        const QString t = QString::fromUtf8(b.text).replace(QLatin1Char(','), DezimalText(0.5L, 1).at(1));
        // The label drops the first four characters of the band's text, counted after decoding
        // from UTF-8, so a μ or ± counts as one.
        text(4, yy, t.mid(4), farbe, 8, true);
    }

    // The legend.
    const int ly = BandOben + 6 * BandHoehe + 8;
    // The brush has to be set again, as the texts since the bars have switched it off.
    c.pinsel = {SimuliertFarbe, PinselStil::Voll};
    c.rechteckFuellen(8, ly + 2, 22, ly + 12);
    // The plural form of translate() takes an int, so the 64-bit count is capped before the
    // conversion.
    const int serien = int(std::min(d.serien, (long long)INT_MAX));
    text(26, ly, QCoreApplication::translate("SammelFenster", "simuliert (%n Serien)", nullptr, serien), Qt::black);
    c.stift = {ExaktFarbe, 2, StiftStil::Durchgehend};
    c.bewegeZu(210, ly + 7);
    c.linieZu(224, ly + 7);
    text(228, ly,
         d.art == Serienverteilung::Art::Normal
             ? QCoreApplication::translate("SammelFenster", "Normalverteilung (Näherung)")
             : QCoreApplication::translate("SammelFenster", "exakte Verteilung"),
         ExaktFarbe);
    if (!d.vorige.isEmpty()) {
        c.stift = {VorigeFarbe, 2, StiftStil::Durchgehend};
        c.bewegeZu(410, ly + 7);
        c.linieZu(424, ly + 7);
        text(428, ly, QCoreApplication::translate("SammelFenster", "vorige Sammlung (n = %1)").arg(d.vorigeN), VorigeFarbe);
    }
}

// Builds the list of statistics first, because the combo box is filled from it, and shows the
// empty state at the end. The widgets are children of the dialog or of m_rahmen, and Qt deletes
// them with their parents.
SammelFenster::SammelFenster(const QString& simulation, const QList<Sammelgroesse>& angebot, int n, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_simulation(simulation)
{
    setWindowTitle(tr("Serien sammeln – %1").arg(simulation));
    setAccessibleName(windowTitle());
    setModal(true);
    QFont schrift(Schriftart);
    schrift.setPixelSize(14);
    setFont(schrift);
    setFixedSize(1016, 714);

    for (const Sammelgroesse& g : angebot) {
        // A count yields two entries that differ in geteilt and name, a mean yields one. An offer
        // of two counts and one mean thus becomes five entries.
        if (g.zaehlung) {
            Sammelgroesse a = g, r = g;
            a.geteilt = false;
            a.name = tr("Anzahl: %1").arg(g.name);
            r.geteilt = true;
            r.name = tr("Relative Häufigkeit: %1").arg(g.name);
            m_groessen << a << r;
        } else {
            Sammelgroesse m = g;
            m.geteilt = true;
            m.name = tr("Mittelwert: %1").arg(g.name);
            m_groessen << m;
        }
    }
    // groesse() indexes m_groessen without a check, so the list must never be empty.
    if (m_groessen.isEmpty())
        m_groessen << Sammelgroesse::anzahl(tr("Anzahl"), 0.5);

    const auto etikett = [this](const QString& text, const QRect& r, QWidget* zu) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        l->setBuddy(zu);
        return l;
    };
    cmbGroesse = new QComboBox(this);
    // Same order as m_groessen: sammeln() uses the combo box's index directly as the index into
    // that list.
    for (const Sammelgroesse& g : m_groessen)
        cmbGroesse->addItem(g.name);
    cmbGroesse->setGeometry(90, 10, 330, 26);
    etikett(tr("&Statistik:"), QRect(10, 10, 78, 26), cmbGroesse);
    spnN = new QSpinBox(this);
    // The range comes before the value; a spin box starts with 0 to 99 and would cut a larger
    // number down.
    spnN->setRange(KleinsteN, GroessteN);
    spnN->setValue(std::clamp(n, KleinsteN, GroessteN));
    spnN->setGeometry(600, 10, 90, 26);
    etikett(tr("&Versuche je Serie (n):"), QRect(432, 10, 166, 26), spnN);
    spnSerien = new QSpinBox(this);
    spnSerien->setRange(KleinsteSerien, GroessteSerien);
    spnSerien->setValue(10000);
    spnSerien->setGeometry(896, 10, 110, 26);
    etikett(tr("&Anzahl der Serien (N):"), QRect(706, 10, 188, 26), spnSerien);
    spnVerzoegerung = new QSpinBox(this);
    spnVerzoegerung->setRange(0, 1000);
    spnVerzoegerung->setValue(0);
    spnVerzoegerung->setGeometry(200, 44, 80, 26);
    etikett(tr("Ver&zögerung (ms je Serie):"), QRect(10, 44, 188, 26), spnVerzoegerung);

    btnSammeln = new QPushButton(tr("Sa&mmeln"), this);
    btnPause = new QPushButton(tr("Pa&use"), this);
    btnCsv = new QPushButton(tr("&CSV-Datei …"), this);
    btnJpg = new QPushButton(tr("&JPG-Datei …"), this);
    btnDrucken = new QPushButton(tr("&Drucken …"), this);
    btnHilfe = new QPushButton(tr("&Erklärung (F1)"), this);
    btnSchliessen = new QPushButton(tr("Schl&ießen"), this);
    int bx = 296;
    for (QPushButton* b : {btnSammeln, btnPause, btnCsv, btnJpg, btnDrucken, btnHilfe, btnSchliessen}) {
        // Push buttons in a dialog are auto-default, and Enter in a spin box would otherwise press
        // one of them.
        b->setAutoDefault(false);
        b->setGeometry(bx, 44, 96, 26);
        bx += 102;
    }

    m_rahmen = new Platte(this, Qt::white);
    m_rahmen->setGeometry(10, 80, 620, 460);
    pntHistogramm = new Malflaeche(m_rahmen);
    pntHistogramm->setGeometry(2, 2, 616, 456);
    // The data are computed anew at each painting, so a repaint request is enough after a change
    // and no copy can go stale.
    pntHistogramm->setMalen([this](Leinwand& c) { HistogrammZeichnen(c, histogramm()); });
    Vorlesen::beschreiben(pntHistogramm, Vorlesen::Art::Diagramm, tr("Histogramm der gesammelten Serien"), [this] { return zusammenfassung(); });

    lblVerteilung = new QLabel(this);
    lblVerteilung->setGeometry(640, 80, 366, 22);
    QFont fett = lblVerteilung->font();
    fett.setBold(true);
    lblVerteilung->setFont(fett);
    lblKennzahlen = new QLabel(this);
    lblKennzahlen->setGeometry(640, 104, 366, 196);
    lblKennzahlen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKennzahlen->setWordWrap(true);
    lblKennzahlen->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblKennzahlen->setFocusPolicy(Qt::StrongFocus);

    const auto tabelle = [this](int spalten, const QRect& r, const QString& name) {
        auto* t = new QTableWidget(0, spalten, this);
        t->setGeometry(r);
        t->setAccessibleName(name);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setTabKeyNavigation(false);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        return t;
    };
    tabBaender = tabelle(5, QRect(640, 304, 366, 236), tr("Anteile der Serien in den Bändern"));
    tabKlassen = tabelle(4, QRect(10, 548, 996, 156), tr("Klassen der gesammelten Serien"));
    // The first four columns take the width of their content; the fifth keeps the stretch mode and
    // fills the rest.
    for (int c = 0; c < 4; ++c)
        tabBaender->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    const auto hilfe = [] { Hilfe::zeigen(Hilfekontext); };
    // Queued, so that the click is fully handled before the long run starts instead of sammeln()
    // running inside the button's signal. The other buttons must act during a run or return soon
    // and are connected directly.
    connect(btnSammeln, &QPushButton::clicked, this, &SammelFenster::sammeln, Qt::QueuedConnection);
    connect(btnPause, &QPushButton::clicked, this, &SammelFenster::pauseUmschalten);
    connect(btnCsv, &QPushButton::clicked, this, &SammelFenster::csvSpeichern);
    connect(btnJpg, &QPushButton::clicked, this, &SammelFenster::jpgSpeichern);
    connect(btnDrucken, &QPushButton::clicked, this, &SammelFenster::druckenClick);
    connect(btnHilfe, &QPushButton::clicked, this, hilfe);
    connect(btnSchliessen, &QPushButton::clicked, this, &SammelFenster::close);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, hilfe);

    tabellenFuellen();
    kennzahlenZeigen();
    knoepfeFreigeben();
    cmbGroesse->setFocus();
}

// Defined here and not in the header, where QPrinter is only declared: unique_ptr needs the
// complete type to delete it.
SammelFenster::~SammelFenster() = default;

// Uses the collection's own n once there is one, since the spin box may have been changed after
// the run while the old results are still shown.
QString SammelFenster::wertText(long double wert) const
{
    return DezimalText(wert, dezimalenFuer(groesse(), m_sammlung ? m_sammlung->verteilung().n() : spnN->value()));
}

// Needs a collection. A class of width 1 is named by its one value, a wider one by its first and
// last: points 40 to 44 with skala 0.01 give 0.40 to 0.44.
QString SammelFenster::klassenText(int i) const
{
    const long double skala = m_sammlung->verteilung().skala();
    if (m_klassen.breite == 1)
        return wertText(m_klassen.von(i) * skala);
    return tr("%1 bis %2").arg(wertText(m_klassen.von(i) * skala), wertText(m_klassen.bis(i) * skala));
}

// Without a collection the result is empty, and HistogrammZeichnen then paints nothing.
Histogrammdaten SammelFenster::histogramm() const
{
    if (!m_sammlung)
        return {};
    Histogrammdaten d = Histogrammdaten::aus(*m_sammlung, m_klassen);
    d.dezimalen = dezimalenFuer(groesse(), m_sammlung->verteilung().n());
    // The previous collection of the same statistic, its shares per this one's class
    // width so that both outlines enclose the same area.
    if (m_vorige && m_vorigeGroesse == m_gewaehlt && !d.saeulen.isEmpty()) {
        const Histogrammdaten v = Histogrammdaten::aus(*m_vorige, m_vorigeKlassen);
        // If classes are 0.05 wide now and were 0.01 before, the factor is 5 and an earlier share
        // of 0.02 is drawn at 0.10.
        const long double faktor = (d.saeulen.first().bis - d.saeulen.first().von)
                                   / (v.saeulen.first().bis - v.saeulen.first().von);
        for (Histogrammdaten::Saeule s : v.saeulen) {
            s.simuliert *= faktor;
            d.vorige << s;
        }
        d.vorigeN = m_vorige->verteilung().n();
        // The axis is widened to hold both collections, so an earlier run with a smaller n and
        // wider spread is not cut off.
        d.links = std::min(d.links, v.links);
        d.rechts = std::max(d.rechts, v.rechts);
    }
    return d;
}

// Runs on the GUI thread and returns only at the end of the run. Clicks and keys are handled in
// between, which is why the window's slots can be called while this method is still active.
void SammelFenster::sammeln()
{
    // A second click that was queued or arrives during the run ends here.
    if (m_sammelt)
        return;
    // Has to happen before m_gewaehlt and m_klassen are replaced, as the earlier collection is
    // only meaningful with its own classes and statistic.
    if (m_sammlung) {
        m_vorige = m_sammlung;
        m_vorigeKlassen = m_klassen;
        m_vorigeGroesse = m_gewaehlt;
    }
    m_gewaehlt = std::max(0, cmbGroesse->currentIndex());
    const Sammelgroesse& g = groesse();
    const int n = spnN->value(), serien = spnSerien->value();
    const Serienverteilung v(g, n);
    m_sammlung.emplace(v);
    const auto [von, bis] = v.wesentlich();
    // The classes are fixed before the first series, from the theoretical distribution, so the
    // bars do not jump about while the collection grows.
    m_klassen = Klasseneinteilung::fuer(von, bis, HoechstensKlassen);
    // Kept in a member so that csvTabelle() can write it beside the results.
    m_startwert = Zufall::serieSaeen();
    Serienziehung ziehung(g.p, n, *m_startwert);

    m_sammelt = true;
    m_abbruch = false;
    m_pause = false;
    knoepfeFreigeben();
    const int verzoegerung = spnVerzoegerung->value();
    QElapsedTimer seitBild;
    seitBild.start();
    const auto zeigen = [this] {
        pntHistogramm->neuZeichnen();
        kennzahlenZeigen();
    };
    for (int s = 0; s < serien && !m_abbruch; ++s) {
        m_sammlung->hinzufuegen(g.summe(ziehung.ziehen()));
        if (verzoegerung > 0) {
            zeigen();
            // A local event loop waits out the delay while the window goes on reacting; Pause and
            // ESC take effect once it has ended.
            QEventLoop warten;
            QTimer::singleShot(verzoegerung, &warten, &QEventLoop::quit);
            warten.exec();
        } else if ((s & 63) == 63 && seitBild.nsecsElapsed() >= Malflaeche::BildAbstandMs * 1000000LL) {
            // At most about sixty pictures a second, and the window kept answering.
            // The clock is asked every 64 series only: a series of 100 trials takes
            // a quarter of a microsecond, asking the clock a tenth of that.
            zeigen();
            QCoreApplication::processEvents();
            seitBild.restart();
        }
        // Sleeps until an event arrives instead of spinning. m_abbruch is tested as well, or ESC
        // during a pause could not end the run.
        while (m_pause && !m_abbruch)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // A series beyond the classes (rarer than one in ten million) widens them.
    if (m_sammlung->serien() > 0 && (m_sammlung->kleinster() < m_klassen.von(0)
                                     || m_sammlung->groesster() > m_klassen.bis(m_klassen.klassen - 1)))
        m_klassen = Klasseneinteilung::fuer(std::min(von, m_sammlung->kleinster()),
                                            std::max(bis, m_sammlung->groesster()), HoechstensKlassen);
    // Cleared before the final refresh, because knoepfeFreigeben() and a following close() both
    // depend on it.
    m_sammelt = false;
    m_pause = false;
    zeigen();
    pntHistogramm->sofortZeigen();
    tabellenFuellen();
    knoepfeFreigeben();
    // Carries out the closing that closeEvent() put off during the run; with m_sammelt now false
    // it goes through.
    if (m_schliessen)
        close();
}

// Only flips the flag; the waiting itself is done by the loop in sammeln(), in whose event
// processing this slot runs.
void SammelFenster::pauseUmschalten()
{
    if (!m_sammelt)
        return;
    m_pause = !m_pause;
    btnPause->setText(m_pause ? tr("&Weiter") : tr("Pa&use"));
    // The run paints at intervals, so the picture may lag behind the series already added when it
    // stops.
    if (m_pause)
        pntHistogramm->sofortZeigen();
}

// Derives the state of the controls from m_sammelt and m_sammlung, so it must be called after
// either changes. Inputs are locked during a run, and a run ended before its first series leaves
// the exports disabled.
void SammelFenster::knoepfeFreigeben()
{
    btnSammeln->setEnabled(!m_sammelt);
    btnPause->setEnabled(m_sammelt);
    if (!m_sammelt)
        btnPause->setText(tr("Pa&use"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmbGroesse, spnN, spnSerien, spnVerzoegerung})
        w->setEnabled(!m_sammelt);
    const bool da = m_sammlung.has_value() && !m_sammelt && m_sammlung->serien() > 0;
    btnCsv->setEnabled(da);
    btnJpg->setEnabled(da);
    btnDrucken->setEnabled(da);
}

// The distribution must stay the first row: kennzahlenZeigen() takes it as the heading and lists
// the rest below.
QList<QStringList> SammelFenster::kennzahlenZeilen() const
{
    QList<QStringList> z;
    if (!m_sammlung)
        return z;
    const Serienverteilung& v = m_sammlung->verteilung();
    const Sammelgroesse& g = groesse();
    // Two decimals more than single values get, as means and deviations fall between the lattice
    // points: with n = 100 a relative frequency has 2, its μ has 4.
    const int dez = dezimalenFuer(g, v.n()) + 2;
    QString art;
    switch (v.art()) {
    case Serienverteilung::Art::Binomial:
        art = g.geteilt ? tr("B(%1; %2), geteilt durch n").arg(v.n()).arg(DezimalText(g.p.front(), 4))
                        : tr("B(%1; %2)").arg(v.n()).arg(DezimalText(g.p.front(), 4));
        break;
    case Serienverteilung::Art::Faltung:
        art = tr("exakt, Faltung der Werte von %n Versuchen", nullptr, v.n());
        break;
    case Serienverteilung::Art::Normal:
        art = tr("Normalverteilung (Näherung)");
        break;
    }
    z << QStringList{tr("Verteilung"), art};
    z << QStringList{tr("μ (exakt)"), DezimalText(v.mu(), dez)};
    z << QStringList{tr("σ (exakt)"), DezimalText(v.sigma(), dez)};
    z << QStringList{tr("Mittelwert der Serien"), m_sammlung->serien() > 0 ? DezimalText(m_sammlung->mittelwert(), dez) : QStringLiteral("–")};
    // A standard deviation needs at least two series; a dash stands in until then, as it does for
    // the mean without any series.
    z << QStringList{tr("Standardabweichung der Serien"),
                     m_sammlung->serien() > 1 ? DezimalText(m_sammlung->standardabweichung(), dez) : QStringLiteral("–")};
    // Only for counts, where p.front() is the probability of a hit. The interval is for the
    // relative frequency even if the plain count is selected.
    if (g.zaehlung) {
        const auto [u, o] = Prognoseintervall(v.n(), g.p.front());
        z << QStringList{tr("95-%-Prognoseintervall der relativen Häufigkeit"),
                         tr("%1 bis %2").arg(DezimalText(u, 4), DezimalText(o, 4))};
    }
    return z;
}

// The heading row is returned even without a collection, so the empty table still shows its column
// titles.
QList<QStringList> SammelFenster::bandZeilen() const
{
    QList<QStringList> z{{tr("Band"), tr("Werte"), tr("Regel"), tr("Simuliert"), tr("Exakt")}};
    if (!m_sammlung)
        return z;
    const Serienverteilung& v = m_sammlung->verteilung();
    const long long serien = m_sammlung->serien();
    for (const Sigmaband& b : Sigmabaender()) {
        const auto [von, bis] = v.band(b.c);
        // A band so narrow that no lattice point lies in it comes back with its ends reversed and
        // is shown as a dash.
        const QString werte = bis < von ? QStringLiteral("–")
                                        : tr("%1 bis %2").arg(wertText(von * v.skala()), wertText(bis * v.skala()));
        const QString text = QString::fromUtf8(b.text).replace(QLatin1Char(','), DezimalText(0.5L, 1).at(1));
        z << QStringList{text, werte, prozent(b.regel),
                         serien > 0 ? prozent((long double)m_sammlung->imBand(b.c) / serien) : QStringLiteral("–"),
                         prozent(v.bandAnteil(b.c))};
    }
    return z;
}

QList<QStringList> SammelFenster::klassenZeilen() const
{
    QList<QStringList> z{{tr("Klasse"), tr("Anzahl der Serien"), tr("Simuliert"), tr("Exakt")}};
    if (!m_sammlung)
        return z;
    const Serienverteilung& v = m_sammlung->verteilung();
    const long long serien = m_sammlung->serien();
    // One row per class in class order; tabellenFuellen() relies on this when it uses a class
    // index as a row number.
    for (int i = 0; i < m_klassen.klassen; ++i) {
        const long long h = m_sammlung->anzahl(m_klassen.von(i), m_klassen.bis(i));
        z << QStringList{klassenText(i), QString::number(h),
                         serien > 0 ? prozent((long double)h / serien) : QStringLiteral("–"),
                         prozent(v.anteil(m_klassen.von(i), m_klassen.bis(i)))};
    }
    return z;
}

QList<QStringList> SammelFenster::csvTabelle() const
{
    QList<QStringList> z{{tr("Simulation"), m_simulation}, {tr("Statistik"), groesse().name}};
    if (m_sammlung) {
        z << QStringList{tr("Versuche je Serie (n)"), QString::number(m_sammlung->verteilung().n())};
        z << QStringList{tr("Anzahl der Serien (N)"), QString::number(m_sammlung->serien())};
    }
    if (m_startwert)
        z << QStringList{tr("Startwert"), QString::number(*m_startwert)};
    // Empty rows separate the key figures, the bands and the classes, each block with its own
    // number of columns.
    z << kennzahlenZeilen() << QStringList{} << bandZeilen() << QStringList{} << klassenZeilen();
    return z;
}

// Needs a collection. Counts of 3, 7 and 7 give index 1, since only a larger count replaces the
// leader; starting from -1 lets class 0 win if nothing was counted.
int SammelFenster::haeufigsteKlasse() const
{
    int haeufigste = 0;
    long long meiste = -1;
    for (int i = 0; i < m_klassen.klassen; ++i) {
        const long long h = m_sammlung->anzahl(m_klassen.von(i), m_klassen.bis(i));
        if (h > meiste) {
            meiste = h;
            haeufigste = i;
        }
    }
    return haeufigste;
}

QString SammelFenster::zusammenfassung() const
{
    if (!m_sammlung || m_sammlung->serien() == 0)
        return tr("Noch keine Serien gesammelt.");
    const Serienverteilung& v = m_sammlung->verteilung();
    const int haeufigste = haeufigsteKlasse();
    const long long meiste = m_sammlung->anzahl(m_klassen.von(haeufigste), m_klassen.bis(haeufigste));
    const int dez = dezimalenFuer(groesse(), v.n()) + 2;
    // The first three arg() calls fill %1 to %3 one by one. The last passes six strings at once
    // for %4 to %9, so nothing inserted there is mistaken for a marker.
    return tr("%1 von %2 Serien zu je %3 Versuchen. Am häufigsten: %4 mit %5. Mittelwert %6, exakt μ = %7; "
              "Standardabweichung %8, exakt σ = %9.")
        .arg(groesse().name)
        .arg(m_sammlung->serien())
        .arg(v.n())
        .arg(klassenText(haeufigste), prozent((long double)meiste / m_sammlung->serien()),
             DezimalText(m_sammlung->mittelwert(), dez), DezimalText(v.mu(), dez),
             DezimalText(m_sammlung->standardabweichung(), dez), DezimalText(v.sigma(), dez));
}

// Called from the run's refresh as well, so it touches just the two labels; the tables are left to
// tabellenFuellen() at the end.
void SammelFenster::kennzahlenZeigen()
{
    const QList<QStringList> z = kennzahlenZeilen();
    if (z.isEmpty()) {
        lblVerteilung->setText(tr("Noch keine Serien gesammelt."));
        lblKennzahlen->clear();
        return;
    }
    lblVerteilung->setText(z.first().value(1));
    QStringList zeilen;
    for (int i = 1; i < z.size(); ++i)
        zeilen << tr("%1: %2").arg(z[i].value(0), z[i].value(1));
    // The cast to int for the plural form cannot overflow, as a run is limited to GroessteSerien.
    zeilen << tr("%n Serien gesammelt", nullptr, int(m_sammlung->serien()));
    lblKennzahlen->setText(zeilen.join(QLatin1Char('\n')));
}

void SammelFenster::tabellenFuellen()
{
    // Painting is held back while the cells are replaced one by one and released once both tables
    // are complete.
    tabBaender->setUpdatesEnabled(false);
    tabKlassen->setUpdatesEnabled(false);
    tabelleSetzen(tabBaender, bandZeilen());
    tabelleSetzen(tabKlassen, klassenZeilen());
    tabBaender->setUpdatesEnabled(true);
    tabKlassen->setUpdatesEnabled(true);
    // The table opens at the most frequent class, not at the empty far tail.
    if (tabKlassen->rowCount() > 0 && m_sammlung) {
        const int haeufigste = haeufigsteKlasse();
        tabKlassen->setCurrentCell(haeufigste, 0);
        tabKlassen->scrollToItem(tabKlassen->item(haeufigste, 0), QAbstractItemView::PositionAtCenter);
    }
    if (tabBaender->rowCount() > 0)
        tabBaender->setCurrentCell(0, 0);
}

QImage SammelFenster::bild() { return Export::fensterBild(this); }

void SammelFenster::csvSpeichern()
{
    if (!m_sammelt && m_sammlung)
        Export::alsCsv(this, csvTabelle(), tr("Serien sammeln"));
}

void SammelFenster::jpgSpeichern()
{
    if (m_sammelt || !m_sammlung)
        return;
    // The picture is taken before the export starts, so it shows the window as it was at the
    // click. Printing does the same before its dialog opens.
    const QImage b = bild();
    Export::alsJpg(this, b, tr("Serien sammeln"));
}

void SammelFenster::druckenClick()
{
    if (m_sammelt || !m_sammlung)
        return;
    const QImage b = bild();
    // Created at the first use and then kept, so the settings made in the print dialog are still
    // there the next time.
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dlg(m_drucker.get(), this);
    if (dlg.exec() == QDialog::Accepted)
        Export::drucken(this, *m_drucker, b);
}

// QDialog calls this for ESC. During a run it merely sets the flag; sammeln() then leaves its loop
// and shows what has been collected so far.
void SammelFenster::reject()
{
    // ESC ends a collection; otherwise it closes the window.
    if (m_sammelt) {
        m_abbruch = true;
        return;
    }
    Hilfe::schliessen();
    QDialog::reject();
}

void SammelFenster::closeEvent(QCloseEvent* e)
{
    // Closing now would take the window away while sammeln() is still on the stack. The event is
    // refused, the run told to stop, and sammeln() calls close() again when it is done.
    if (m_sammelt) {
        m_abbruch = true;
        m_schliessen = true;
        e->ignore();
        return;
    }
    Hilfe::schliessen();
    QDialog::closeEvent(e);
}
