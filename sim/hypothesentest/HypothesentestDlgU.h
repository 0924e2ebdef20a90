#pragma once
#include "HypothesentestModell.h"
#include "StartwerteDlg.h"
#include "Testgeraet.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Radiogruppe;

// The hypothesis test's start values: the device and its true p (which a teacher
// may hide under a word), the test and the number of tests. Once p is hidden its
// field stays empty and locked until the word reveals it; the true p is then held
// only in memory, sealed beside it for the reveal.
class TfrmHypothesentestDlg : public StartwerteDlg {
    Q_OBJECT
public:
    static TfrmHypothesentestDlg& instanz();

    Radiogruppe* GrpGeraet = nullptr;
    QComboBox* cmbAugenzahl = nullptr;
    QLineEdit* edtP = nullptr;
    QCheckBox* chkVerbergen = nullptr;
    QLineEdit* edtWort = nullptr;
    Radiogruppe* GrpArt = nullptr;
    QLineEdit* edtP0 = nullptr;
    QLineEdit* edtN = nullptr;
    QComboBox* cmbAlpha = nullptr;

    const HypothesentestWerte& werte() const { return m_werte; }
    const Aufgabe& aufgabe() const { return m_aufgabe; }
    bool verborgen() const { return m_werte.verborgen; }

    // The word reveals p: true when it is the one it was hidden with.
    bool aufloesen(const QString& wort);
    // Takes a task file's device, text and p (open, or sealed and opened with wort).
    // False when the word does not open it.
    bool aufgabeUebernehmen(const Aufgabe& a, const QString& wort);

    // A device another window hands over, its p in the clear and p₀ the same (is it
    // fair?); a task opened before, its text and a hidden p are let go.
    void geraetVorgeben(const Testgeraet& g);

    // A new task text. A sealed p is bound to the text, so it is sealed anew, which
    // takes the word; false for a wrong one (the task stays as it was).
    bool aufgabeTextSetzen(const QString& text, const QString& wort = {});

    // α from a typed text: "5", "5 %", "2,5 %"; a share strictly between 0 and 50 %.
    static std::optional<long double> niveauLesen(const QString& text);

protected:
    void eigeneAktivierung() override;
    bool eigenePruefung() override;

private:
    TfrmHypothesentestDlg();
    void verborgenZeigen();
    Aufgabe aufgabeAusFeldern() const;

    HypothesentestWerte m_werte;
    Aufgabe m_aufgabe; // what a saved task file holds: p sealed once hidden
};
