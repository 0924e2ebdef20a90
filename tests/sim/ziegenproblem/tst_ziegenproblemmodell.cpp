/*
 * Checks the goat problem's model in two ways, for a host who avoids the car and for one who opens
 * a door at random. exakt() compares the model's probabilities with hand-worked fractions and with
 * a full enumeration of the game paths. ziehung() plays a seeded series over the same rows, checks
 * the rules of each game and then compares the counts with the probabilities. Outcomes are keyed
 * by ZiegenAusgang throughout.
 */
#include "Vergleich.h"
#include "ZiegenModell.h"
#include "Zufall.h"

#include <QtTest>
#include <map>

namespace {
using Anteile = std::map<ZiegenAusgang, long double>;

// Every game path enumerated with its weight: car and choice 1/n each, the host's
// door and the switched door uniform among those allowed. Independent of the
// model's closed formulas.
Anteile aufgezaehlt(int n, bool weiss)
{
    Anteile a;
    for (int c = 0; c < n; ++c)
        for (int w = 0; w < n; ++w) {
            QList<int> moeglich;
            // The host never opens the chosen door, and if weiss is set not the car's either. That
            // leaves n - 1 doors, or n - 2 when he knows the car and the choice missed it.
            for (int h = 0; h < n; ++h)
                if (h != w && (!weiss || h != c))
                    moeglich << h;
            for (int h : moeglich) {
                // Starts from a long double, as 1 / (n * n) in ints would be 0. Three doors,
                // knowing host: 1/9 for the single door left after a miss, 1/18 for each of two
                // after a hit.
                const long double pH = 1.0L / (n * n) / moeglich.size();
                // Reached only with the random host. The game ends here, so the whole weight is
                // invalid and no switch follows.
                if (h == c) {
                    a[ZiegenAusgang::Ungueltig] += pH;
                    continue;
                }
                for (int s = 0; s < n; ++s) {
                    if (s == w || s == h)
                        continue;
                    // Choice and opened door are gone, which leaves n - 2 to switch to; n must be
                    // at least 3 or the weight is lost. If w == c, the n - 2 parts add up to pH
                    // again for staying.
                    const long double p = pH / (n - 2);
                    a[w == c ? ZiegenAusgang::BleibenGewinnt
                             : s == c ? ZiegenAusgang::WechselnGewinnt : ZiegenAusgang::KeineGewinnt] += p;
                }
            }
        }
    return a;
}
} // namespace

class TstZiegenModell : public QObject {
    Q_OBJECT
private slots:
    void exakt_data();
    void exakt();
    void ziehung_data() { exakt_data(); }
    void ziehung();
};

void TstZiegenModell::exakt_data()
{
    QTest::addColumn<int>("tueren");
    QTest::addColumn<bool>("weiss");
    // Closed forms worked out by hand: stay, switch, neither, invalid.
    QTest::addColumn<QList<double>>("erwartet");
    QTest::newRow("3 Türen, weiß") << 3 << true << QList<double>{1 / 3.0, 2 / 3.0, 0, 0};
    QTest::newRow("4 Türen, weiß") << 4 << true << QList<double>{1 / 4.0, 3 / 8.0, 3 / 8.0, 0};
    // Switching wins after a miss, 9/10, with one hit among 8 doors: 9/80.
    QTest::newRow("10 Türen, weiß") << 10 << true << QList<double>{1 / 10.0, 9 / 80.0, 63 / 80.0, 0};
    QTest::newRow("3 Türen, zufällig") << 3 << false << QList<double>{1 / 3.0, 1 / 3.0, 0, 1 / 3.0};
    QTest::newRow("4 Türen, zufällig") << 4 << false << QList<double>{1 / 4.0, 1 / 4.0, 1 / 4.0, 1 / 4.0};
    QTest::newRow("10 Türen, zufällig") << 10 << false << QList<double>{0.1, 0.1, 0.7, 0.1};
}

void TstZiegenModell::exakt()
{
    QFETCH(int, tueren);
    QFETCH(bool, weiss);
    QFETCH(QList<double>, erwartet);
    const ZiegenModell m({tueren, weiss});
    Anteile pfade = aufgezaehlt(tueren, weiss);
    // Same order as the fractions in erwartet, since both are read with the same index.
    const QList<ZiegenAusgang> alle{ZiegenAusgang::BleibenGewinnt, ZiegenAusgang::WechselnGewinnt,
                                    ZiegenAusgang::KeineGewinnt, ZiegenAusgang::Ungueltig};
    long double summe = 0;
    for (int i = 0; i < alle.size(); ++i) {
        const long double p = m.ExakteWahrscheinlichkeit(alle[i]);
        QVERIFY2(std::fabs(p - erwartet[i]) < 1e-15, qPrintable(QString::number(i)));
        QVERIFY(std::fabs(p - pfade[alle[i]]) < 1e-15);
        // A class the table leaves out has no chance at all.
        QCOMPARE(m.ausgaenge().contains(alle[i]), p > 0);
        summe += p;
    }
    QVERIFY(std::fabs(summe - 1) < 1e-15);
    // Among the valid games, as the second table shows them.
    const long double gueltig = 1 - pfade[ZiegenAusgang::Ungueltig];
    QVERIFY(std::fabs(m.GueltigWahrscheinlichkeit() - gueltig) < 1e-15);
    QVERIFY(std::fabs(m.GewinnUnterGueltigen(false) - pfade[ZiegenAusgang::BleibenGewinnt] / gueltig) < 1e-15);
    QVERIFY(std::fabs(m.GewinnUnterGueltigen(true) - pfade[ZiegenAusgang::WechselnGewinnt] / gueltig) < 1e-15);
}

void TstZiegenModell::ziehung()
{
    QFETCH(int, tueren);
    QFETCH(bool, weiss);
    const ZiegenModell m({tueren, weiss});
    Zufall::saeen(20270103);
    constexpr int Spiele = 60000;
    std::map<ZiegenAusgang, int> anzahl;
    for (int i = 0; i < Spiele; ++i) {
        const ZiegenSpiel s = m.Spiel();
        QVERIFY(s.geoeffnet != s.wahl);
        QVERIFY(!weiss || s.geoeffnet != s.autoTuer);
        // A switched door is required of valid games only. The test for >= 0 is needed because a
        // negative number would pass both inequalities.
        if (s.gueltig())
            QVERIFY(s.gewechselt != s.wahl && s.gewechselt != s.geoeffnet && s.gewechselt >= 0);
        ++anzahl[s.ausgang];
    }
    QList<VergleichsWert> werte;
    // Takes only the outcomes the model lists; one that was never drawn enters with count 0.
    for (ZiegenAusgang a : m.ausgaenge())
        werte << VergleichsWert{QString::number(int(a)), m.ExakteWahrscheinlichkeit(a), anzahl[a]};
    const Vergleich v = VergleichBerechnen(werte, Spiele);
    // A low limit, so that only a clear mismatch fails; the fixed seed keeps the series
    // repeatable.
    QVERIFY2(v.pWert > 0.001, qPrintable(QString::number(v.pWert)));
}

QTEST_GUILESS_MAIN(TstZiegenModell)
#include "tst_ziegenproblemmodell.moc"
