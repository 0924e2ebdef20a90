#pragma once
#include <QDialog>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class Platte;
class QPushButton;
class QScrollBar;

// Where the frame's controls sit in one dialog, and how its count behaves.
struct DialogArt {
    QSize client;
    QRect grpWH;
    int y1 = 32;              // row of the count label and field inside grpWH
    QRect grpZeit;
    QSize scrFaktor;
    int lblWertX = 140;
    int lblLangsamX = 228;
    int y2 = 65;              // row of the delay labels inside grpZeit
    QPoint btnOk, btnAbbruch;
    QSize knopf{120, 35};
    int min = 10, max = 10000;
    QString standard = QStringLiteral("100");
    QString bereich = QStringLiteral("10–10000");
    bool escDurch = true;     // ESC in the count field passes the key filter and so cancels
    bool piepen = true;       // a key or text the count field refuses beeps
    bool enterWeiter = true;  // Enter moves the focus on
    bool capsAus = true;      // Caps Lock off on activation
    bool fokusAnzahl = false; // the count field gets the focus on activation
    bool pruefenBeiFokus = false; // the check also runs whenever the count field gets the focus
    int hilfe = 0;            // help topic for F1

    // The count and the delay at the dialog's foot on the left, 320 wide, Abbrechen
    // above OK at knopfX; the dialog's own part above them.
    static DialogArt linksUnten(QSize client, int knopfX, int hilfe);
    // One captioned scroll bar above the count and the delay
    // (StartwerteDlg::ReglerPlatz) and a picture beside them (BildPlatz).
    static DialogArt mitRegler(int hilfe) { return linksUnten({512, 303}, 384, hilfe); }
};

// The frame of every start-values dialog: the count of trials with its key filter
// and check, the delay scroll bar, OK and Abbrechen, Enter moving the focus on.
// A dialog is created once and keeps its values between showings. Every way of
// leaving it other than an accepted OK counts as Abbrechen.
class StartwerteDlg : public QDialog {
    Q_OBJECT
public:
    StartwerteDlg(const DialogArt& art, QWidget* eltern = nullptr);

    // Shows the dialog modally with the window's delay `faktor` (brought into the
    // scroll bar's range 0 … 20); true when OK was accepted.
    bool ausfuehren(int faktor);
    // The count of trials the last check read (0 before any): after an accepted
    // OK the count of the accepted start values.
    int anzahl() const { return m_anzahl; }
    // The delay the scroll bar shows: a change counts at once, also when the dialog
    // is then left through Abbrechen.
    int faktor() const { return m_faktor; }

    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    QLineEdit* edtAnzahl = nullptr;
    QGroupBox* grpZeit = nullptr;
    QScrollBar* scrFaktor = nullptr;
    QLabel* lblWert = nullptr;
    QLabel* lblSchnell = nullptr;
    QLabel* lblLangsam = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;

    const DialogArt& art() const { return m_art; }

public slots:
    // The count's check; a failure puts the default back and, where melden, says why.
    bool FehlerPruefung(bool melden = true);
    void btnOkClick();
    void btnAbbruchClick();
    void ScrFaktorChange(int wert);
    void reject() override;

protected:
    // A label of the dialog, vertically centred, aligned as given.
    static QLabel* etikett(QWidget* eltern, const QString& text, const QRect& r, Qt::Alignment a = Qt::AlignLeft);
    // Our picture `name` (Bilder::laden) for the screen's pixel ratio, filling the
    // placed frame inside its 2-pixel border.
    // The picture `name` filling the frame; `zuSehen` says what it shows (a screen reader).
    static QLabel* bild(Platte* rahmen, const QString& name, const QString& zuSehen);
    // The same in a panel of its own at r.
    QLabel* bildRahmen(const QRect& r, const QString& name, const QString& zuSehen);
    // A captioned group at r whose scroll bar sets one whole number from min to max,
    // the number shown beside it; `gesetzt` hears every change.
    static constexpr QRect ReglerPlatz{5, 20, 330, 90}, BildPlatz{345, 28, 160, 160};
    struct Regler {
        QGroupBox* gruppe;
        QScrollBar* balken;
        QLabel* wert;
    };
    Regler regler(const QString& titel, const QString& name, const QRect& r, int min, int max, int start, int seite,
                  std::function<void(int)> gesetzt);
    // The dialog's own part of the activation (its choices, pictures).
    virtual void eigeneAktivierung() {}
    // The dialog's own part of being cancelled.
    virtual void abgebrochen() {}
    // The dialog's own check of its values when OK is pressed; false keeps it open
    // (it has said why).
    virtual bool eigenePruefung() { return true; }
    // Tab order: the dialog's own controls after the buttons, before the count;
    // `davor` comes before the buttons.
    void tabReihenfolge(const QList<QWidget*>& eigene, const QList<QWidget*>& danach = {},
                        const QList<QWidget*>& davor = {});

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void formActivate();
    // Centred on m_fenster (the screen where there is none).
    void mittigSetzen();
    // A refused key or text: Caps Lock off and, where the dialog does so, a beep.
    void zeichenAbgewiesen();

    DialogArt m_art;
    int m_anzahl = 0;
    int m_faktor = 0;
    bool m_ersteAnzeige = true;
    bool m_pruefungLaeuft = false;
    bool m_aktivierung = false;
    QPointer<QWidget> m_fenster; // the window it is centred on while shown
    QRect m_platz;               // where it was put there
};
