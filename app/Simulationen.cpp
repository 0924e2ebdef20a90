#include "Simulationen.h"

#include "GaltonbrettDlgU.h"
#include "GaltonbrettU.h"
#include "GluecksradDlgU.h"
#include "GrenzwertDlgU.h"
#include "GrenzwertU.h"
#include "GluecksradU.h"
#include "MuenzenDlgU.h"
#include "MuenzenU.h"
#include "RouletteDlgU.h"
#include "RouletteU.h"
#include "UrneDlgU.h"
#include "UrneU.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"

namespace {
template <class Dlg, class Fenster>
Simulation eintrag(const char* name, const QString& menue)
{
    return {QString::fromLatin1(name), menue, [] { Dlg::instanz(); },
            []() -> SimFenster& { return Fenster::instanz(); }};
}
} // namespace

const QList<Simulation>& Simulationen()
{
    static const QList<Simulation> liste{
        eintrag<TfrmWuerfelDlg, TfrmWuerfel>("wuerfel", QStringLiteral("&Würfel")),
        eintrag<TfrmMuenzenDlg, TfrmMuenzen>("muenzen", QStringLiteral("&Münzen")),
        eintrag<TfrmGluecksradDlg, TfrmGluecksrad>("gluecksrad", QStringLiteral("&Glücksrad")),
        eintrag<TfrmUrneDlg, TfrmUrne>("urne", QStringLiteral("&Urne")),
        eintrag<TfrmRouletteDlg, TfrmRoulette>("roulette", QStringLiteral("&Roulette")),
        eintrag<TfrmGaltonbrettDlg, TfrmGaltonbrett>("galtonbrett", QStringLiteral("Galton&brett")),
        eintrag<TfrmGrenzwertDlg, TfrmGrenzwert>("grenzwert", QStringLiteral("Großen &Zahlen")),
    };
    return liste;
}
