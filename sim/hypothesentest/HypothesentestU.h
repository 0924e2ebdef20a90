#pragma once
#include "HypothesentestModell.h"
#include "SimFenster.h"
#include "Tabelle.h"

class Leinwand;

// The hypothesis test: a device whose true p may be hidden, a test set up on it,
// M tests of n trials each with their decisions tallied, and, once p is known, how
// often they erred beside the exact α' and β; the distribution under H₀ with its
// rejection region and the power curve.
class TfrmHypothesentest : public SimFenster {
    Q_OBJECT
public:
    static TfrmHypothesentest& instanz();
    TfrmHypothesentest();

    StartwerteDlg& startwerteDialog() override;
    QList<QStringList> csvTabelle() const override;
    QList<VergleichsWert> vergleichsWerte() const override;
    QList<Sammelgroesse> sammelGroessen() const override;
    int versucheGetan() const override { return m_bilanz.tests; }

    Malflaeche* pntEinstellung = nullptr;
    Malflaeche* pntBilanz = nullptr;
    Malflaeche* pntVerteilung = nullptr;
    Malflaeche* pntGuete = nullptr;
    QAction* menAufloesen = nullptr;      // "&Auflösen": the word reveals p
    QAction* menAufgabeOeffnen = nullptr;
    QAction* menAufgabeSpeichern = nullptr;

    const HypothesentestModell& modell() const { return m_modell; }
    const Testbilanz& bilanz() const { return m_bilanz; }

    // The word reveals p (the dialog of "Auflösen" hands it here); false for a wrong word.
    bool aufloesen(const QString& wort);
    // Takes the task file at pfad; asks for the word where p is sealed (wort, when
    // given, answers instead). False, with a message, for a bad file or word.
    bool aufgabeOeffnen(const QString& pfad, std::optional<QString> wort = std::nullopt);

    // What each painted box reads to a screen reader.
    QString einstellungVorlesen() const;
    QString bilanzVorlesen() const;
    QString verteilungVorlesen() const;
    QString gueteVorlesen() const;

public slots:
    void AufloesenClick();
    void AufgabeOeffnenClick();
    void AufgabeSpeichernClick();

protected:
    void vorbereiten() override;
    void nachDialog(bool angenommen) override;
    QString beschreibung() const override;
    void allesNeuZeichnen() override;
    void vorSerie() override;
    void simulieren() override;
    void nachSerie() override;

private:
    void einstellungMalen(Leinwand& c);
    void bilanzMalen(Leinwand& c);
    void verteilungMalen(Leinwand& c);
    void gueteMalen(Leinwand& c);
    void menueAnpassen();

    HypothesentestModell m_modell{HypothesentestWerte{}};
    Testbilanz m_bilanz;
};
