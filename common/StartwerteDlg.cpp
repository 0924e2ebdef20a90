#include "StartwerteDlg.h"

#include "Einpassung.h"
#include "Fensterplatz.h"
#include "Eingabe.h"
#include "Tastatur.h"
#include "Leinwand.h"
#include "Hilfe.h"
#include "Bilder.h"
#include "Malflaeche.h"
#include "Meldung.h"
#include "Rollbalken.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QValidator>
#include <QTimer>

namespace {

// Keys are filtered one by one; this catches text that arrives whole.
class Ziffernpruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override
    {
        const std::optional<QString> ziffern = NurZiffern(text);
        if (!ziffern)
            return Invalid;
        if (*ziffern != text) {
            int weg = 0;
            for (int i = 0; i < pos && i < text.size(); ++i)
                weg += text[i].isSpace() ? 1 : 0;
            pos -= weg;
            text = *ziffern;
        }
        return Acceptable;
    }
};
} // namespace

QLabel* StartwerteDlg::etikett(QWidget* eltern, const QString& text, const QRect& r, Qt::Alignment a)
{
    auto* l = new QLabel(text, eltern);
    l->setGeometry(r);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

QLabel* StartwerteDlg::bild(Platte* rahmen, const QString& name, const QString& zuSehen)
{
    auto* l = new QLabel(rahmen);
    l->setAccessibleName(zuSehen);
    l->setGeometry(rahmen->rect().adjusted(2, 2, -2, -2));
    l->setPixmap(QPixmap::fromImage(Bilder::laden(name, l->devicePixelRatioF())));
    return l;
}

DialogArt DialogArt::linksUnten(QSize client, int knopfX, int hilfe)
{
    DialogArt a;
    const int h = client.height();
    a.client = client;
    a.grpWH = {5, h - 173, 320, 70};
    a.grpZeit = {5, h - 93, 320, 90};
    a.scrFaktor = {300, 25};
    a.btnOk = {knopfX, h - 38};
    a.btnAbbruch = {knopfX, h - 83};
    a.hilfe = hilfe;
    return a;
}

QLabel* StartwerteDlg::bildRahmen(const QRect& r, const QString& name, const QString& zuSehen)
{
    auto* rahmen = new Platte(this);
    rahmen->setGeometry(r);
    return bild(rahmen, name, zuSehen);
}

StartwerteDlg::Regler StartwerteDlg::regler(const QString& titel, const QString& name, const QRect& r, int min,
                                            int max, int start, int seite, std::function<void(int)> gesetzt)
{
    Regler g;
    g.gruppe = new QGroupBox(titel, this);
    g.gruppe->setGeometry(r);
    g.balken = new Rollbalken(g.gruppe);
    g.balken->setGeometry(15, 40, r.width() - 80, 25);
    g.balken->setRange(min, max);
    g.balken->setPageStep(seite);
    g.balken->setValue(start);
    g.balken->setAccessibleName(name);
    g.wert = etikett(g.gruppe, QString::number(start), QRect(r.width() - 55, 43, 45, 17));
    connect(g.balken, &QScrollBar::valueChanged, this, [wert = g.wert, gesetzt = std::move(gesetzt)](int w) {
        wert->setText(QString::number(w));
        gesetzt(w);
    });
    return g;
}

StartwerteDlg::StartwerteDlg(const DialogArt& art, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_art(art)
{
    setWindowTitle(tr("Startwerte"));
    setModal(true);
    setFixedSize(art.client);
    setFont(Leinwand::qtSchrift({Schriftart, 12, true})); // bold Arial of 16 pixels

    grpWH = new QGroupBox(tr(" Anzahl der Wiederholungen "), this);
    grpWH->setGeometry(art.grpWH);
    lblWH = etikett(grpWH, QStringLiteral("10-10000"), QRect(72, art.y1, 73, 17), Qt::AlignRight);
    edtAnzahl = new QLineEdit(art.standard, grpWH);
    edtAnzahl->setGeometry(162, art.y1 - 2, 70, 23);
    edtAnzahl->setMaxLength(10);
    edtAnzahl->installEventFilter(this);
    edtAnzahl->setValidator(new Ziffernpruefer(edtAnzahl));
    connect(edtAnzahl, &QLineEdit::inputRejected, this, &StartwerteDlg::zeichenAbgewiesen);

    grpZeit = new QGroupBox(tr(" Zeitverzögerung "), this);
    grpZeit->setGeometry(art.grpZeit);
    scrFaktor = new Rollbalken(grpZeit);
    scrFaktor->setGeometry(QRect(QPoint(10, 28), art.scrFaktor));
    scrFaktor->setRange(0, 20);
    scrFaktor->setPageStep(2);
    scrFaktor->setValue(10);
    lblWert = etikett(grpZeit, QStringLiteral("10"), QRect(art.lblWertX, art.y2, 40, 20), Qt::AlignHCenter);
    lblSchnell = etikett(grpZeit, tr("Schnell"), QRect(10, art.y2, 71, 17), Qt::AlignLeft);
    lblLangsam = etikett(grpZeit, tr("Langsam"), QRect(art.lblLangsamX, art.y2, 81, 17), Qt::AlignRight);
    connect(scrFaktor, &QScrollBar::valueChanged, this, &StartwerteDlg::ScrFaktorChange);

    btnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btnOk->setGeometry(QRect(art.btnOk, art.knopf));
    btnAbbruch = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                 tr("Abbrechen"), this);
    btnAbbruch->setGeometry(QRect(art.btnAbbruch, art.knopf));
    // Enter never presses a button that lacks the focus.
    for (QPushButton* b : {btnOk, btnAbbruch}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(btnOk, &QPushButton::clicked, this, &StartwerteDlg::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &StartwerteDlg::btnAbbruchClick);

    if (art.hilfe) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        connect(f1, &QShortcut::activated, this, [this] { Hilfe::zeigen(m_art.hilfe); });
    }
    tabReihenfolge({});
}

void StartwerteDlg::tabReihenfolge(const QList<QWidget*>& eigene, const QList<QWidget*>& danach,
                                   const QList<QWidget*>& davor)
{
    QList<QWidget*> kette = davor;
    kette += {btnOk, btnAbbruch};
    kette += eigene;
    kette += {edtAnzahl, scrFaktor};
    kette += danach;
    for (int i = 0; i + 1 < kette.size(); ++i)
        setTabOrder(kette[i], kette[i + 1]);
}

bool StartwerteDlg::ausfuehren(int faktor)
{
    m_faktor = faktor;
    // Centred on the window it is shown over: the modal simulation window.
    QWidget* fenster = QApplication::activeModalWidget();
    if (!fenster || fenster == this)
        fenster = QApplication::activeWindow();
    m_fenster = fenster && fenster != this ? fenster->window() : nullptr;
    if (m_fenster)
        m_fenster->installEventFilter(this);
    Einpassung::dialogEinrichten(this);
    mittigSetzen();
    const bool ok = exec() == QDialog::Accepted;
    if (m_fenster)
        m_fenster->removeEventFilter(this);
    m_fenster = nullptr;
    return ok;
}

void StartwerteDlg::mittigSetzen()
{
    // Qt centres a dialog only until it has once been placed, and then by a guess at
    // the window frame; placed here on every showing, its client area lies centred
    // on that of its window, with or without frames (on the screen without a window).
    QRect ziel;
    if (m_fenster)
        ziel = m_fenster->geometry();
    else if (const QScreen* s = screen())
        ziel = s->availableGeometry();
    if (ziel.isEmpty())
        return;
    QRect r = Fensterplatz::mittig(QRect(QPoint(), size()), ziel);
    // Fitted to the screen's free part, it stays on it whole, title bar included.
    if (const QScreen* s = screen(); s && Einpassung::dialogEingepasst(this)) {
        const int titel = frameGeometry().height() > height() ? geometry().top() - frameGeometry().top() : 30;
        const QRect frei = s->availableGeometry().adjusted(0, titel, 0, 0);
        r.moveLeft(qBound(frei.left(), r.left(), qMax(frei.left(), frei.right() + 1 - r.width())));
        r.moveTop(qBound(frei.top(), r.top(), qMax(frei.top(), frei.bottom() + 1 - r.height())));
    }
    m_platz = r;
    setGeometry(r);
}

void StartwerteDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    formActivate();
}

void StartwerteDlg::formActivate()
{
    if (m_art.capsAus)
        CapsLockAus();
    lblWH->setText(m_art.bereich);
    scrFaktor->setValue(qBound(0, m_faktor, 20));
    ScrFaktorChange(scrFaktor->value());
    eigeneAktivierung();
    if (m_art.fokusAnzahl) {
        // Showing the dialog moves the focus into the field more than once (the dialog
        // announces its focus widget again when it becomes visible): that is one
        // activation, and its check runs once, when the dialog is up. It can only
        // meet a count left from a cancelled showing, which the user has not typed
        // now: it is put back to the default without a message.
        m_aktivierung = m_art.pruefenBeiFokus;
        edtAnzahl->setFocus();
        if (m_art.pruefenBeiFokus)
            QTimer::singleShot(0, this, [this] {
                m_aktivierung = false;
                if (isVisible() && focusWidget() == edtAnzahl && !m_pruefungLaeuft)
                    FehlerPruefung(false);
            });
    } else if (m_ersteAnzeige)
        btnOk->setFocus();
    m_ersteAnzeige = false;
}

void StartwerteDlg::ScrFaktorChange(int wert)
{
    m_faktor = wert;
    lblWert->setText(QString::number(wert));
}

bool StartwerteDlg::FehlerPruefung(bool melden)
{
    // The message box takes the focus, and the check gives it back to the field:
    // neither may start the check again.
    QScopedValueRollback<bool> laeuft(m_pruefungLaeuft, true);
    const AnzahlPruefung p = PruefeAnzahl(edtAnzahl->text(), m_art.min, m_art.max);
    if (p.gelesen)
        m_anzahl = p.wert;
    if (p.ergebnis == AnzahlPruefung::Gueltig)
        return true;
    if (melden)
        Meldung::fehler(this, p.ergebnis == AnzahlPruefung::Leer ? MeldungLeer() : MeldungBereich());
    edtAnzahl->setText(m_art.standard);
    edtAnzahl->setFocus();
    return false;
}

void StartwerteDlg::btnOkClick()
{
    if (FehlerPruefung() && eigenePruefung())
        accept();
}

void StartwerteDlg::btnAbbruchClick() { reject(); }

void StartwerteDlg::reject()
{
    abgebrochen();
    QDialog::reject();
}

bool StartwerteDlg::eventFilter(QObject* o, QEvent* e)
{
    // A window that has just opened is framed and so moved by the window manager
    // only after the dialog was placed: the dialog follows, unless the user has
    // moved it himself.
    if (o == m_fenster && e->type() == QEvent::Move) {
        if (isVisible() && geometry() == m_platz)
            mittigSetzen();
        return false;
    }
    if (o == edtAnzahl && e->type() == QEvent::FocusIn && m_art.pruefenBeiFokus && !m_pruefungLaeuft
        && !m_aktivierung) {
        // Only the user entering the field counts: the focus coming back with the
        // window (after a message box, or from another program) does not.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && isVisible())
            FehlerPruefung();
        return QDialog::eventFilter(o, e);
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;

    if (o == edtAnzahl && !(k->modifiers() & Qt::ControlModifier)) {
        const QString t = k->text();
        const bool ziffer = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
        const bool erlaubt = ziffer || enter || k->key() == Qt::Key_Backspace
                             || (k->key() == Qt::Key_Escape && m_art.escDurch);
        // Only characters are typing; Tab, arrows and Delete have key texts
        // ("\t", "\x7f") or none, and keep their usual meaning.
        const bool zeichen = (!t.isEmpty() && t[0].isPrint()) || k->key() == Qt::Key_Escape;
        if (zeichen && !erlaubt) {
            zeichenAbgewiesen();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void StartwerteDlg::zeichenAbgewiesen()
{
    CapsLockAus();
    if (m_art.piepen)
        Meldung::piep();
}

void StartwerteDlg::keyPressEvent(QKeyEvent* e)
{
    // Keys the focused control does not use arrive here.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter) {
        // A focused button is pressed by Enter in every dialog; elsewhere Enter moves
        // the focus on only where the dialog asks for it.
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()))
            knopf->click();
        else if (m_art.enterWeiter)
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
