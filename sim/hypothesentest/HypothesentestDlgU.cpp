/*
 * Builds the start-value dialog of the hypothesis test and keeps two records in step: m_werte, the
 * values to simulate with, and m_aufgabe, the task as it would be saved. Typed input reaches both
 * through eigenePruefung, a task or device from elsewhere through aufgabeUebernehmen. While p is
 * hidden, m_werte still holds it in the clear and m_aufgabe holds it sealed. A change of
 * m_werte.verborgen has to be followed by verborgenZeigen, which locks or frees the fields.
 */
#include "HypothesentestDlgU.h"

#include "Meldung.h"
#include "Radiogruppe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
DialogArt dialogArt()
{
    DialogArt a;
    a.client = {640, 470};
    a.grpWH = {5, 290, 310, 70};
    a.grpZeit = {5, 370, 310, 90};
    a.scrFaktor = {290, 25};
    a.lblLangsamX = 218; // "Langsam" inside the narrower delay box
    a.btnOk = {510, 425};
    a.btnAbbruch = {380, 425};
    a.min = 1;
    a.max = 10000;
    a.standard = QStringLiteral("100");
    // This text repeats min and max for the reader and must change along with them.
    a.bereich = QStringLiteral("1–10000");
    a.hilfe = KUBARIX_HILFESEITE; // the page its description names
    return a;
}

QLineEdit* feld(QWidget* eltern, const QRect& r, const QString& text)
{
    auto* e = new QLineEdit(text, eltern);
    e->setGeometry(r);
    return e;
}
} // namespace

// The dialog is created at the first call, which needs a running QApplication. Being held by
// pointer, it is not destroyed with the static objects at exit, when the application object may
// already be gone.
TfrmHypothesentestDlg& TfrmHypothesentestDlg::instanz()
{
    static TfrmHypothesentestDlg* dlg = new TfrmHypothesentestDlg;
    return *dlg;
}

TfrmHypothesentestDlg::TfrmHypothesentestDlg() : StartwerteDlg(dialogArt())
{
    setWindowTitle(tr("Hypothesentest"));
    // Before the first showing, so that the count field is named after it.
    grpWH->setTitle(tr(" Anzahl der Tests "));
    // The index of the chosen button is cast to Geraet and back, so these entries must keep the
    // order of that enum.
    GrpGeraet = new Radiogruppe(tr(" Gerät "), {tr("Münze (Wappen)"), tr("Würfel"), tr("Urne (rote Kugel)")}, 1, this);
    GrpGeraet->setGeometry(5, 5, 200, 130);
    GrpGeraet->setItemIndex(0);
    QLabel* augenzahl = etikett(this, tr("Augenzahl:"), {215, 60, 95, 25});
    // A list rather than a spin box, whose inner field a screen reader cannot name.
    cmbAugenzahl = new QComboBox(this);
    cmbAugenzahl->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("5"), QStringLiteral("6")});
    // Index 5 is face 6, the default of Aufgabe; index and face differ by one throughout.
    cmbAugenzahl->setCurrentIndex(5);
    cmbAugenzahl->setGeometry(215, 88, 70, 28);
    cmbAugenzahl->setAccessibleName(tr("Augenzahl:"));
    // Under X11 a list's name is its current entry, so Orca would say "6" alone; the
    // caption it is labelled by Orca says instead (and the entry when it changes).
    augenzahl->setBuddy(cmbAugenzahl);

    auto* grpP = new QGroupBox(tr(" Wahre Trefferwahrscheinlichkeit p "), this);
    grpP->setGeometry(5, 145, 310, 135);
    etikett(grpP, tr("p ="), {10, 28, 40, 25});
    edtP = feld(grpP, {50, 26, 120, 28}, WahrscheinlichkeitText(0.5L));
    chkVerbergen = new QCheckBox(tr("p verbergen mit dem Wort:"), grpP);
    chkVerbergen->setGeometry(10, 62, 290, 25);
    edtWort = feld(grpP, {10, 94, 290, 28}, {});
    edtWort->setEchoMode(QLineEdit::Password);
    // Pupils may be watching the projector while the teacher types p.
    connect(chkVerbergen, &QCheckBox::toggled, this,
            [this](bool an) { edtP->setEchoMode(an ? QLineEdit::Password : QLineEdit::Normal); });
    edtP->setAccessibleName(tr("p ="));
    edtWort->setAccessibleName(tr("p verbergen mit dem Wort:"));

    // The index is cast to Testart, so the entries must follow the order of that enum.
    GrpArt = new Radiogruppe(tr(" Nullhypothese "),
                             {tr("H₀: p = p₀ (zweiseitig)"), tr("H₀: p ≤ p₀ (rechtsseitig)"),
                              tr("H₀: p ≥ p₀ (linksseitig)")},
                             1, this);
    GrpArt->setGeometry(325, 5, 310, 130);
    GrpArt->setItemIndex(0);
    auto* grpTest = new QGroupBox(tr(" Test "), this);
    grpTest->setGeometry(325, 145, 310, 135);
    etikett(grpTest, tr("p₀ ="), {10, 28, 150, 25});
    edtP0 = feld(grpTest, {165, 26, 130, 28}, WahrscheinlichkeitText(0.5L));
    etikett(grpTest, tr("n (10–10000) ="), {10, 62, 150, 25});
    edtN = feld(grpTest, {165, 60, 130, 28}, QStringLiteral("100"));
    QLabel* alpha = etikett(grpTest, tr("α ="), {10, 96, 150, 25});
    cmbAlpha = new QComboBox(grpTest);
    cmbAlpha->setEditable(true);
    cmbAlpha->addItems({QStringLiteral("1 %"), QStringLiteral("5 %"), QStringLiteral("10 %")});
    cmbAlpha->setCurrentIndex(1);
    cmbAlpha->setGeometry(165, 94, 130, 28);
    edtP0->setAccessibleName(tr("p₀ ="));
    edtN->setAccessibleName(tr("n (10–10000) ="));
    cmbAlpha->setAccessibleName(tr("α ="));
    cmbAlpha->lineEdit()->setAccessibleName(tr("α ="));
    alpha->setBuddy(cmbAlpha);

    tabReihenfolge(GrpGeraet->knoepfe() + QList<QWidget*>{cmbAugenzahl, edtP, chkVerbergen, edtWort}
                   + GrpArt->knoepfe() + QList<QWidget*>{edtP0, edtN, cmbAlpha});
}

std::optional<long double> TfrmHypothesentestDlg::niveauLesen(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})(?:[,.](\\d{1,3}))?\\s*%?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The parts are joined with a point, whichever separator was typed: "2,5 %" becomes "2.50" and
    // in the end 0.025. The added zero leaves a digit after the point when no decimals were given,
    // as in "5.0".
    const long double prozent = (m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('0')).toDouble();
    if (!(prozent > 0 && prozent < 50))
        return std::nullopt;
    return prozent / 100;
}

void TfrmHypothesentestDlg::eigeneAktivierung()
{
    grpWH->setTitle(tr(" Anzahl der Tests "));
    verborgenZeigen();
}

// Brings the fields in line with m_werte.verborgen. Setting the check box also switches the echo
// mode of edtP through its toggled signal. The word is cleared in both states, so it never stays
// in the field. When p is open, edtP keeps its text, and the caller has to have filled it.
void TfrmHypothesentestDlg::verborgenZeigen()
{
    const bool v = m_werte.verborgen;
    if (v)
        edtP->setText(QString()); // also forgets what undo would bring back
    edtP->setPlaceholderText(v ? tr("verborgen") : QString());
    edtP->setEnabled(!v);
    chkVerbergen->setChecked(v);
    chkVerbergen->setEnabled(!v);
    edtWort->setText(QString());
    edtWort->setEnabled(!v);
    GrpGeraet->setEnabled(!v);
    cmbAugenzahl->setEnabled(!v);
}

Aufgabe TfrmHypothesentestDlg::aufgabeAusFeldern() const
{
    // Starting from m_aufgabe keeps the task text, which has no field here. An old p or seal comes
    // along too, so the caller must replace it.
    Aufgabe a = m_aufgabe;
    a.geraet = static_cast<Geraet>(GrpGeraet->itemIndex());
    a.augenzahl = (cmbAugenzahl->currentIndex() + 1);
    return a;
}

// Works on a copy and stores nothing until the checks have passed, so a refused input leaves both
// the values and the task as they were. While p is hidden, its empty field is not read; p, device
// and face stay those already in m_werte.
bool TfrmHypothesentestDlg::eigenePruefung()
{
    HypothesentestWerte w = m_werte;
    if (!w.verborgen) {
        const auto p = WahrscheinlichkeitLesen(edtP->text());
        if (!p) {
            Meldung::fehler(this, tr("Die Trefferwahrscheinlichkeit p ist ein Dezimalbruch wie 0,6 oder ein Bruch "
                                     "wie 3/5, größer als 0 und kleiner als 1."));
            return false;
        }
        w.p = *p;
        w.geraet = static_cast<Geraet>(GrpGeraet->itemIndex());
        w.augenzahl = (cmbAugenzahl->currentIndex() + 1);
    }
    const auto p0 = WahrscheinlichkeitLesen(edtP0->text());
    if (!p0) {
        Meldung::fehler(this, tr("p₀ ist ein Dezimalbruch wie 0,5 oder ein Bruch wie 1/6, größer als 0 und "
                                 "kleiner als 1."));
        return false;
    }
    bool zahl = false;
    const int n = edtN->text().trimmed().toInt(&zahl);
    if (!zahl || n < 10 || n > 10000) {
        Meldung::fehler(this, tr("Der Stichprobenumfang n liegt zwischen 10 und 10000."));
        return false;
    }
    const auto alpha = niveauLesen(cmbAlpha->currentText());
    if (!alpha) {
        Meldung::fehler(this, tr("Das Signifikanzniveau α ist eine Prozentzahl größer als 0 und kleiner als 50, "
                                 "etwa 5 % oder 2,5 %."));
        return false;
    }
    if (!w.verborgen && chkVerbergen->isChecked()) {
        // AufgabeVerbergen reports only false, so the word is tested first to give the user the
        // precise reason.
        if (!Verborgen::WortGeeignet(edtWort->text())) {
            Meldung::fehler(this, tr("Das Wort zum Verbergen hat mindestens %1 Zeichen.")
                                      .arg(Verborgen::MindestWortlaenge));
            return false;
        }
        Aufgabe a = aufgabeAusFeldern();
        if (!AufgabeVerbergen(a, edtP->text(), edtWort->text())) {
            Meldung::fehler(this, tr("p ließ sich nicht verbergen."));
            return false;
        }
        // The sealed copy no longer has p in the clear, while w.p keeps it for the simulation. If
        // p was hidden before, neither branch runs: the existing seal stays, since sealing again
        // would need the word, which is not kept.
        m_aufgabe = a;
        w.verborgen = true;
    } else if (!w.verborgen) {
        m_aufgabe = aufgabeAusFeldern();
        m_aufgabe.p = edtP->text().trimmed();
        m_aufgabe.verborgen.reset();
    }
    w.p0 = p0->wert;
    w.n = n;
    w.alpha = *alpha;
    w.art = static_cast<Testart>(GrpArt->itemIndex());
    m_werte = w;
    verborgenZeigen();
    return true;
}

// Opening the seal serves only to test the word; the value shown comes from m_werte. m_aufgabe
// stays sealed until the next successful eigenePruefung puts p into it in the clear.
bool TfrmHypothesentestDlg::aufloesen(const QString& wort)
{
    if (!m_werte.verborgen || !AufgabeAufdecken(m_aufgabe, wort))
        return false;
    m_werte.verborgen = false;
    edtP->setText(WahrscheinlichkeitText(m_werte.p.wert));
    verborgenZeigen();
    return true;
}

bool TfrmHypothesentestDlg::aufgabeUebernehmen(const Aufgabe& a, const QString& wort)
{
    std::optional<QString> p = a.p;
    if (a.verborgen)
        p = AufgabeAufdecken(a, wort);
    // A wrong word and an unreadable p both end here, before anything is changed. For an open p
    // the word is not used. The fields of the test itself, p₀, n, α and the hypothesis, are left
    // alone.
    const auto w = p ? WahrscheinlichkeitLesen(*p) : std::nullopt;
    if (!w)
        return false;
    m_aufgabe = a;
    m_werte.geraet = a.geraet;
    m_werte.augenzahl = a.augenzahl;
    m_werte.p = *w;
    m_werte.verborgen = a.verborgen.has_value();
    GrpGeraet->setItemIndex(static_cast<int>(a.geraet));
    cmbAugenzahl->setCurrentIndex(a.augenzahl - 1);
    edtP->setText(m_werte.verborgen ? QString() : WahrscheinlichkeitText(w->wert));
    verborgenZeigen();
    return true;
}

void TfrmHypothesentestDlg::geraetVorgeben(const Testgeraet& g)
{
    // A fresh task has neither text nor seal, which is how those of an earlier task are dropped.
    Aufgabe a;
    switch (g.art) {
    case Testgeraet::Art::Wappen: a.geraet = Geraet::Muenze; break;
    case Testgeraet::Art::Augenzahl: a.geraet = Geraet::Wuerfel; break;
    case Testgeraet::Art::Kugelfarbe: a.geraet = Geraet::Urne; break;
    }
    a.augenzahl = g.augenzahl;
    // A fraction, which the dialog reads exactly; the coin's as a decimal.
    const QString p = g.art == Testgeraet::Art::Wappen && g.zaehler * 2 == g.nenner
        ? WahrscheinlichkeitText(g.p())
        : QStringLiteral("%1/%2").arg(g.zaehler).arg(g.nenner);
    a.p = p;
    if (!aufgabeUebernehmen(a, {}))
        return;
    // aufgabeUebernehmen has filled the field with text made from the numeric value; this puts the
    // fraction itself back, so that p and p₀ read the same.
    edtP->setText(p);
    edtP0->setText(p);
}

bool TfrmHypothesentestDlg::aufgabeTextSetzen(const QString& text, const QString& wort)
{
    if (text == m_aufgabe.text)
        return true;
    Aufgabe neu = m_aufgabe;
    neu.text = text;
    if (m_aufgabe.verborgen) {
        // The old task has to be opened, not neu: the seal is bound to the old text and would not
        // open with the new one. p is then sealed again under the same word, and m_aufgabe is
        // replaced only when both steps have worked.
        const auto p = AufgabeAufdecken(m_aufgabe, wort);
        if (!p || !AufgabeVerbergen(neu, *p, wort))
            return false;
    }
    m_aufgabe = neu;
    return true;
}
