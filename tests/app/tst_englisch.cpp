// The English interface as a user meets it: every window and dialog after a
// series, its texts within their boxes, no German left, F1 on the English page.
#include "Hilfe.h"
#include "KennzahlenDlgU.h"
#include "Malflaeche.h"
#include "MuenzenDlgU.h"
#include "MuenzenModell.h"
#include "SimFenster.h"
#include "Simulationen.h"
#include "Sprache.h"
#include "StartU.h"
#include "StartwerteDlg.h"
#include "Testhilfe.h"
#include "Uebersetzungsdatei.h"
#include "UrneModell.h"
#include "VergleichDlgU.h"
#include "Zahltext.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {
// A text as it reads on the screen: no mnemonic marker, no blanks around it.
QString gelesen(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// The German texts whose English differs, from the translation file (not only in
// case: "Roulette" is a title in both, "roulette" in a list in running text).
QSet<QString> deutscheTexte()
{
    // An entry with an empty translation also differs from its source, so its German text goes
    // into the set and is reported wherever it shows up.
    QSet<QString> texte;
    for (const Eintrag& e : lesen(QStringLiteral(KUBARIX_TS)))
        if (gelesen(e.uebersetzung).compare(gelesen(e.quelle), Qt::CaseInsensitive) != 0)
            texte.insert(gelesen(e.quelle));
    return texte;
}

// The retired English terms of the glossary: one a line, "- `term` …", below its heading.
QStringList ausgemusterteBegriffe()
{
    QFile f(QStringLiteral(KUBARIX_GLOSSAR));
    // An unreadable glossary gives an empty list here; glossar() turns that into a failure by
    // asking for "Start values" first.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList begriffe;
    // Follows the "## " headings: one containing "Retired" switches collecting on, the next one
    // switches it off. A "### " heading does not start with "## " and changes nothing.
    bool abschnitt = false;
    const QRegularExpression zeile(QStringLiteral("^- `([^`]+)`"));
    for (const QString& z : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (z.startsWith(QLatin1String("## ")))
            abschnitt = z.contains(QLatin1String("Retired"));
        else if (const auto m = zeile.match(z); abschnitt && m.hasMatch())
            begriffe << m.captured(1);
    }
    return begriffe;
}

// Text as a reader meets it: no tags, no mnemonic markers, one blank between words.
QString lesetext(QString t)
{
    // The order matters. Entities are decoded before the markers go, because "&(?=\w)" would
    // otherwise eat the ampersand of "&nbsp;" and leave "nbsp;". A decoded "&" with a blank behind
    // it stays, while "&Start" becomes "Start".
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QLatin1String("&nbsp;"), QLatin1String(" ")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    t.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
    return t.simplified();
}

// Every place a retired term stands in one of the texts, as whole words ("%1 times"
// is a placeholder, not one time).
QStringList fundstellen(const QStringList& begriffe, const QList<QPair<QString, QString>>& texte)
{
    QStringList funde;
    for (const QString& b : begriffe) {
        // \b would not do at the front: there is a word boundary between "%" and "1", so "%1
        // times" would match "1 times". The term is escaped so that it is searched for literally.
        const QRegularExpression re(QStringLiteral("(?<![\\w%])%1(?!\\w)").arg(QRegularExpression::escape(b)),
                                    QRegularExpression::CaseInsensitiveOption);
        // One entry per term and text, however often the term occurs in it. Both values go into a
        // single arg() call, so a "%1" inside the place, which can hold source text, is not taken
        // for a placeholder.
        for (const auto& [wo, text] : texte)
            if (re.match(text).hasMatch())
                funde << QStringLiteral("%1: „%2“").arg(wo, b);
    }
    return funde;
}

// Collects failures instead of stopping at the first: the checks append to fehler, and the test
// asserts once at the end that it is empty, so one run lists everything found.
struct Pruefung {
    QSet<QString> deutsch = deutscheTexte();
    QStringList fehler;

    void text(const QString& wo, const QString& t)
    {
        // Compares the whole text, with markers and outer blanks removed just as deutscheTexte()
        // stored it; a German word within a longer text does not count.
        if (deutsch.contains(gelesen(t)))
            fehler << QStringLiteral("%1: German text „%2“").arg(wo, t);
    }
    void passt(const QString& wo, const QString& t, int noetig, int platz)
    {
        // Both values are pixels along the same direction, width or height as the caller chooses.
        // An exact fit passes: 80 of 80 is fine, 81 of 80 is reported.
        if (noetig > platz)
            fehler << QStringLiteral("%1: „%2“ needs %3 px, has %4").arg(wo, t).arg(noetig).arg(platz);
    }

    // Mnemonics unique within one bar, menu or dialog, where the German has them unique.
    void kuerzel(const QString& wo, const QStringList& texte)
    {
        QSet<QChar> gesehen;
        for (const QString& t : texte) {
            const qsizetype i = QString(t).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(QLatin1Char('&'));
            if (i < 0 || i + 1 >= t.size())
                continue;
            // Lower case, because Alt+S is the same key for "&Start" and "&save".
            const QChar k = t.at(i + 1).toLower();
            if (gesehen.contains(k))
                fehler << QStringLiteral("%1: mnemonic %2 twice").arg(wo).arg(k);
            gesehen.insert(k);
        }
    }
    void kuerzel(const QString& wo, const QList<QAction*>& aktionen)
    {
        QStringList texte;
        // Hidden actions are left out: they cannot compete for a key with the ones on show.
        for (QAction* a : aktionen)
            if (a->isVisible())
                texte << a->text();
        kuerzel(wo, texte);
    }

    void menue(const QString& wo, QMenu* m)
    {
        // The mnemonics are compared within this menu; a submenu gets a fresh set through the
        // recursion below, so the same letter may return one level down. The German check, unlike
        // this one, includes hidden actions.
        kuerzel(wo, m->actions());
        for (QAction* a : m->actions()) {
            text(wo, a->text());
            if (a->menu())
                menue(wo + QLatin1Char('/') + gelesen(a->text()), a->menu());
        }
    }

    void leiste(const QString& wo, QMenuBar* b)
    {
        kuerzel(wo, b->actions());
        // -1 means that no visible item has been seen yet; the top edge of the first one then sets
        // the row for the rest.
        int zeile = -1;
        for (QAction* a : b->actions()) {
            if (!a->isVisible())
                continue;
            text(wo, a->text());
            const QRect r = b->actionGeometry(a);
            if (zeile < 0)
                zeile = r.top();
            // One row, inside the window: the window keeps its height.
            if (r.top() != zeile || r.right() >= b->width() || r.isEmpty())
                fehler << QStringLiteral("%1: menu item „%2“ at %3,%4 outside the one row of %5 px")
                              .arg(wo, a->text())
                              .arg(r.left())
                              .arg(r.top())
                              .arg(b->width());
            if (a->menu())
                menue(wo + QLatin1Char('/') + gelesen(a->text()), a->menu());
        }
    }

    // Every label, button and group box title within its box.
    void widgets(const QString& wo, QWidget* oben)
    {
        text(wo, oben->windowTitle());
        for (QLabel* l : oben->findChildren<QLabel*>()) {
            // isVisibleTo() asks whether the label would show once the window does, so pages and
            // boxes hidden on purpose are skipped. Rich text is skipped because measuring its
            // source would count the tags as well.
            if (!l->isVisibleTo(oben) || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
                continue;
            text(wo, l->text());
            // The margin lies inside the contents rectangle and takes space from the text: 100 px
            // with a margin of 2 leaves 96.
            const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            // A wrapped label grows downwards, so its height at the present width decides.
            // Otherwise the lines are measured one by one, since the widest must fit.
            if (l->wordWrap())
                passt(wo, l->text(), l->heightForWidth(l->width()), l->height());
            else
                for (const QString& z : l->text().split(QLatin1Char('\n')))
                    passt(wo, z, l->fontMetrics().horizontalAdvance(z), r.width());
        }
        QStringList mitKuerzel;
        for (QAbstractButton* b : oben->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(oben) || b->text().isEmpty())
                continue;
            text(wo, b->text());
            // The size hint covers what the style adds around the text, such as frame or
            // indicator, so it is compared with the full width of the button.
            passt(wo, b->text(), b->sizeHint().width(), b->width());
            mitKuerzel << b->text();
        }
        for (QGroupBox* g : oben->findChildren<QGroupBox*>()) {
            if (!g->isVisibleTo(oben) || g->title().isEmpty())
                continue;
            text(wo, g->title());
            // The title is given 16 px on top of its own width: one of 100 px needs a box of at
            // least 116.
            passt(wo, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width());
            mitKuerzel << g->title();
        }
        // Buttons and group boxes go into one list because their mnemonics work side by side in
        // the same window. Menu bars are checked separately in leiste().
        kuerzel(wo, mitKuerzel);
        for (QMenuBar* b : oben->findChildren<QMenuBar*>())
            leiste(wo, b);
    }

    // Drawn texts: inside their paint box and clear of each other.
    void gemalt(const QString& wo, QWidget* oben)
    {
        for (Malflaeche* m : oben->findChildren<Malflaeche*>()) {
            if (!m->isVisibleTo(oben))
                continue;
            Leinwand& c = m->leinwand();
            // Recording has to be on before the repaint, as the texts read below are those the
            // drawing leaves in the record. It is switched off again after measuring.
            c.setProtokoll(true);
            m->neuZeichnen();
            const auto texte = c.texte();
            QList<QRect> kaesten;
            for (const auto& t : texte) {
                text(wo, t.text);
                // textGroesse() takes no font, so the size and weight each text was drawn with are
                // set on the canvas before measuring. kaesten gets one entry per text and shares
                // its index with texte.
                c.schrift.groesse = t.groesse;
                c.schrift.fett = t.fett;
                kaesten << QRect(t.pos, c.textGroesse(t.text));
            }
            c.setProtokoll(false);
            const QRect flaeche(QPoint(0, 0), m->size());
            for (int i = 0; i < texte.size(); ++i) {
                if (texte[i].text.trimmed().isEmpty())
                    continue;
                // Words must stay inside; numbers stand where the German ones stand.
                const bool wort = texte[i].text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
                // contains() accepts a box that touches the edge from inside; a single pixel
                // beyond it is reported.
                if (wort && !flaeche.contains(kaesten[i]))
                    fehler << QStringLiteral("%1: drawn „%2“ at %3,%4 leaves its box")
                                  .arg(wo, texte[i].text)
                                  .arg(kaesten[i].x())
                                  .arg(kaesten[i].y());
                // Starting at i + 1 looks at each pair once. Neighbours that merely touch pass: x
                // 0–49 and 50–99 share no pixel. Equal texts may overlap, as when one is drawn
                // twice.
                for (int j = i + 1; j < texte.size(); ++j)
                    if (kaesten[i].intersects(kaesten[j]) && texte[i].text != texte[j].text
                        && !texte[j].text.trimmed().isEmpty())
                        fehler << QStringLiteral("%1: drawn „%2“ runs into „%3“").arg(wo, texte[i].text, texte[j].text);
            }
        }
    }
};

QString hilfeTitel()
{
    // Searches the whole application because the help text is not reached through the window under
    // test. The widget of this name must be a QTextBrowser, as the cast is not checked. Without
    // one the title is empty, which lets QTRY_COMPARE keep waiting.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("hilfeText"))
            return qobject_cast<QTextBrowser*>(w)->documentTitle();
    return {};
}
} // namespace

// Qt Test runs the slots in the order declared. The language is shared by the whole process and
// set once in initTestCase(), so a test that switches to German has to switch back.
class TstEnglisch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { fensterTestZuruecksetzen(); }
    // Runs after a failed test too, so a help window left open by an early return does not reach
    // the next test.
    void cleanup() { Hilfe::schliessen(); }
    void startfenster();
    void simulation_data();
    void simulation();
    void glossar();
    void zahlwoerter();
    void zurueckZuDeutsch();
};

void TstEnglisch::initTestCase()
{
    // The language is chosen before the program is set up, and the two comparisons confirm that
    // texts and numbers follow it. If one fails, Qt Test runs none of the test functions.
    SpracheSetzen(Sprache::Englisch);
    fensterTestEinrichten();
    ProgrammEinrichten();
    QCOMPARE(QCoreApplication::translate("SimFenster", "&Startwerte"), QStringLiteral("&Settings"));
    QCOMPARE(ProzentText(12.5L), QStringLiteral("12.50%"));
}

void TstEnglisch::startfenster()
{
    TfrmStart start;
    start.show();
    // The window must be on screen before it is measured and before windowHandle() receives the
    // key press.
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    Pruefung p;
    p.widgets(QStringLiteral("start window"), &start);
    QVERIFY2(p.fehler.isEmpty(), qPrintable(p.fehler.join(QLatin1Char('\n'))));
    QCOMPARE(start.windowTitle(), QStringLiteral("Probability simulations"));
    QTest::keyClick(start.windowHandle(), Qt::Key_F1);
    // Retries until the title matches or the time runs out, since the help may need a few turns of
    // the event loop to appear.
    QTRY_COMPARE(hilfeTitel(), QStringLiteral("Kubarix – Probability simulations"));
}

void TstEnglisch::simulation_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("hilfe");
    // The help page's title is the English title the description gives.
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const char* titel = Simulationen()[nr].angabe->titelEn;
        QTest::newRow(titel) << nr << QString::fromUtf8(titel);
    }
}

// Dialog, window after a series, summary statistics or further probabilities, the
// comparison, its CSV, and F1.
void TstEnglisch::simulation()
{
    QFETCH(int, nr);
    QFETCH(QString, hilfe);
    Pruefung p;
    const QString name = gelesen(Simulationen()[nr].menueText());
    SimFenster& fenster = Simulationen()[nr].fenster();
    // Sets up the two callbacks, for the dialog and for the window after the series; they run
    // while zeigenModal() below blocks. They capture p by reference, so their findings are there
    // when it returns.
    eineSerie<StartwerteDlg, SimFenster>(
        [&](StartwerteDlg* d) {
            p.widgets(name + QStringLiteral(" start values"), d);
            p.gemalt(name + QStringLiteral(" start values"), d);
            return QStringLiteral("500");
        },
        [&](SimFenster* f) {
            // Within a lambda a failed QCOMPARE or QVERIFY leaves just the lambda; the test still
            // fails, but simulation() goes on after zeigenModal().
            QCOMPARE(f->flaeche()->size(), f->art().client);
            if (f->Drittes && f->art().drittes == DrittesMenue::Kennzahlen) {
                // The handler is registered before the trigger, because trigger() does not come
                // back until the modal dialog is closed, and the handler is what closes it.
                beiModal<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* k) {
                    p.widgets(QStringLiteral("summary statistics"), k);
                    p.gemalt(QStringLiteral("summary statistics"), k);
                    k->accept();
                });
                f->Drittes->trigger();
            } else if (f->Drittes) {
                f->Drittes->trigger();
            }
            if (f->menVergleich && f->menVergleich->isEnabled()) {
                beiModal<TfrmVergleichDlg>([&](TfrmVergleichDlg* v) {
                    p.widgets(QStringLiteral("comparison"), v);
                    v->accept();
                });
                f->menVergleich->trigger();
            }
            // Comes after the menu items above, so that whatever they changed in the window is
            // measured as well.
            p.widgets(name, f);
            p.gemalt(name, f);
            for (const QStringList& zeile : f->csvAusgabe())
                for (const QString& zelle : zeile)
                    p.text(name + QStringLiteral(" CSV"), zelle);
            // The dialogs before may have taken the focus; F1 is sent once the window is active
            // again.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f->windowHandle(), Qt::Key_F1);
            QTRY_COMPARE(hilfeTitel(), hilfe);
            Hilfe::schliessen();
        });
    fenster.zeigenModal();
    QVERIFY2(p.fehler.isEmpty(), qPrintable(p.fehler.join(QLatin1Char('\n'))));
}

// No retired English term is left in the translations or the English help pages,
// and a proposed file name is written as the glossary says.
void TstEnglisch::glossar()
{
    const QStringList begriffe = ausgemusterteBegriffe();
    // With an empty list the search below would find nothing and pass, so a known term must be
    // present first.
    QVERIFY2(begriffe.contains(QStringLiteral("Start values")), "glossary without its retired terms");
    // The search finds a term across a line break, in any case and behind a
    // mnemonic, and not inside a longer word.
    QCOMPARE(fundstellen({QStringLiteral("Start values"), QStringLiteral("1 times")},
                         {{QStringLiteral("a"), lesetext(QStringLiteral("the <b>start\n  values</b>"))},
                          {QStringLiteral("b"), lesetext(QStringLiteral("&Start values"))},
                          {QStringLiteral("c"), lesetext(QStringLiteral("tossed 11 times, %1 times"))}}),
             QStringList({QStringLiteral("a: „Start values“"), QStringLiteral("b: „Start values“")}));

    QList<QPair<QString, QString>> texte;
    // A translation may hold several forms separated by "|", for instance singular and plural;
    // each is searched as a text of its own. The first 40 characters of the source tell where a
    // hit stands.
    for (const Eintrag& e : lesen(QStringLiteral(KUBARIX_TS)))
        for (const QString& form : e.uebersetzung.split(QLatin1Char('|')))
            texte.append({e.kontext + QStringLiteral(" ") + e.quelle.left(40), lesetext(form)});
    int seiten = 0;
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString pfad = it.next();
        if (!pfad.contains(QLatin1String("/en/")))
            continue;
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        texte.append({pfad, lesetext(QString::fromUtf8(f.readAll()))});
        ++seiten;
    }
    // Guards against a resource path that no longer matches: with no English page read, the search
    // would pass without having looked at any.
    QVERIFY(seiten > 0);
    const QStringList funde = fundstellen(begriffe, texte);
    QVERIFY2(funde.isEmpty(), qPrintable(funde.join(QLatin1Char('\n'))));

    // Lower-case words joined by single hyphens: "law-of-large-numbers" passes, while "Law",
    // "a--b", "a_b" and "dice2" do not.
    const QRegularExpression dateiname(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    for (int nr = 0; nr < Simulationen().size(); ++nr) {
        const QString name = Simulationen()[nr].fenster().art().dateiname;
        QVERIFY2(dateiname.match(name).hasMatch(), qPrintable(name));
    }
    const auto grenzwert = std::find_if(Simulationen().begin(), Simulationen().end(),
                                        [](const Simulation& s) { return s.name == QLatin1String("grenzwert"); });
    // The iterator is checked before it is dereferenced in the next line. Looking the entry up by
    // name keeps the test independent of the order in the registry.
    QVERIFY(grenzwert != Simulationen().end());
    QCOMPARE(grenzwert->fenster().art().dateiname, QStringLiteral("law-of-large-numbers"));
}

// A count that can be one reads in the singular in English ("1 toss", "tossed 1
// time"); the German texts stay as they were, byte for byte.
void TstEnglisch::zahlwoerter()
{
    // A lambda, so that the same models are built anew in each language and the two results differ
    // by nothing but the language. value(0) gives an empty string for an empty list, which fails
    // the comparison instead of reading out of range.
    const auto texte = [] {
        UrneWerte urne;
        urne.ziehungen = 2;
        return QStringList{MuenzenModell({1}).Ueberschrift(100), MuenzenModell({3}).Ueberschrift(100),
                           UrneModell(urne).zusatzZeilen().value(0)};
    };
    QCOMPARE(texte(), (QStringList{
                          QStringLiteral("A coin is tossed 1 time. The number of heads can be 0 – 1. The "
                                         "simulation does this 100 times."),
                          QStringLiteral("A coin is tossed 3 times. The number of heads can be 0 – 3. The "
                                         "simulation does this 100 times."),
                          QStringLiteral("Exactly 1 red"),
                      }));
    QStringList wuerfe;
    for (QRadioButton* r : TfrmMuenzenDlg::instanz().findChildren<QRadioButton*>())
        wuerfe << r->text();
    // Depends on findChildren() returning the buttons from 1 toss upwards. An empty list fails
    // here, before last() is called on it.
    QCOMPARE(wuerfe.mid(0, 3), (QStringList{QStringLiteral("1 toss"), QStringLiteral("2 tosses"),
                                            QStringLiteral("3 tosses")}));
    QCOMPARE(wuerfe.last(), QStringLiteral("10 tosses"));

    SpracheSetzen(Sprache::Deutsch);
    UebersetzungenLaden();
    // The German texts are kept and English is restored before they are compared: a failed
    // QCOMPARE returns at once and would otherwise leave the next test in German.
    const QStringList deutsch = texte();
    SpracheSetzen(Sprache::Englisch);
    UebersetzungenLaden();
    QCOMPARE(deutsch, (QStringList{
                          QStringLiteral("Ein Münze wird 1 mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei "
                                         "die Werte 0 – 1 annehmen. Eine Simulation führt den Vorgang des Werfens "
                                         "einer Münze 100 mal durch."),
                          QStringLiteral("Ein Münze wird 3 mal geworfen. Die Anzahl der erhaltenen Wappen kann dabei "
                                         "die Werte 0 – 3 annehmen. Eine Simulation führt den Vorgang des Werfens "
                                         "einer Münze 100 mal durch."),
                          QStringLiteral("Genau  1 x  Rot"),
                      }));
}

// Back to German, Qt's own widgets format numbers as the (German) system does again.
void TstEnglisch::zurueckZuDeutsch()
{
    // A default-constructed QLocale is the application's default locale, so these comparisons show
    // that UebersetzungenLaden() switches it together with the texts: point, comma, and point
    // again.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    SpracheSetzen(Sprache::Deutsch);
    UebersetzungenLaden();
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QCoreApplication::translate("SimFenster", "&Startwerte"), QStringLiteral("&Startwerte"));
    SpracheSetzen(Sprache::Englisch);
    UebersetzungenLaden();
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
}

// Supplies main() with an application object, then runs the class. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstEnglisch)
#include "tst_englisch.moc"
