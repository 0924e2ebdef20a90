#pragma once
#include "Kennzahlen.h"
#include "Verteilung.h"

#include <QList>
#include <QString>

// The collector's problem's start values: how many different pictures (2 … 50).
struct SammelbilderWerte {
    static constexpr int MinBilder = 2, MaxBilder = 50;
    int bilder = 6;
    bool operator==(const SammelbilderWerte&) const = default;
};

// Pictures bought one at a time, each one of n equally likely, until all n are
// there; the outcome is the number T bought.
class SammelbilderModell {
public:
    // The table's classes: `Klassen` classes of equal width from n upward, the last
    // one "> m"; the width is the smallest that leaves at most `HoechsterRest` to it.
    static constexpr int Klassen = 19;
    static constexpr long double HoechsterRest = 0.10L;

    explicit SammelbilderModell(const SammelbilderWerte& w);

    int bilder() const { return m_werte.bilder; }

    // P(T = t), by a recursion over the number of pictures still missing.
    long double ExakteWahrscheinlichkeit(int t) const;
    // P(T > t): the chance that t pictures leave one missing.
    long double Rest(int t) const;
    // E(T) = n·H_n and Var(T) = n²·Σ 1/k² − n·H_n, over all values of T.
    long double Erwartungswert() const;
    long double Varianz() const;

    // Classes: class i (0 … Klassen − 2) holds T = n + i·breite … n + (i + 1)·breite − 1,
    // the last class T > letzteGrenze().
    int klassenBreite() const { return m_breite; }
    int letzteGrenze() const { return bilder() + (Klassen - 1) * m_breite - 1; }
    int klasse(int t) const;
    long double KlassenWahrscheinlichkeit(int klasse) const;

    // One trial from the random source; `folge`, where given, receives the pictures
    // (0 … n − 1) in the order bought.
    int Versuch(QList<int>* folge = nullptr) const;

    QString Ueberschrift(int wiederholungen) const;
    // The table of the classes of T (k = the class), rows of 20 pixels, and its bars.
    Verteilung verteilung(int wiederholungen) const;
    // Key figures: the true E(T) and Var(T), the series' mean and variance from the
    // values of T themselves (the classes cut them off), over the trials done.
    Kennzahlen KennzahlenBerechnen(long double summe, long double quadratSumme, int versuche) const;

private:
    // P(after t purchases exactly m different pictures), m = 0 … n, for t = 0 … bis.
    void ketteBis(int bis) const;

    SammelbilderWerte m_werte;
    int m_breite = 1;
    mutable QList<QList<long double>> m_kette; // m_kette[t][m]
};
