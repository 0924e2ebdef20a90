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
Simulation eintrag(const QString& menue)
{
    return {menue, [] { Dlg::instanz(); }, []() -> SimFenster& { return Fenster::instanz(); }};
}
} // namespace

const QList<Simulation>& Simulationen()
{
    static const QList<Simulation> liste{
        eintrag<TfrmWuerfelDlg, TfrmWuerfel>(QStringLiteral("&Würfel")),
        eintrag<TfrmMuenzenDlg, TfrmMuenzen>(QStringLiteral("&Münzen")),
        eintrag<TfrmGluecksradDlg, TfrmGluecksrad>(QStringLiteral("&Glücksrad")),
        eintrag<TfrmUrneDlg, TfrmUrne>(QStringLiteral("&Urne")),
        eintrag<TfrmRouletteDlg, TfrmRoulette>(QStringLiteral("&Roulette")),
        eintrag<TfrmGaltonbrettDlg, TfrmGaltonbrett>(QStringLiteral("Galton&brett")),
        eintrag<TfrmGrenzwertDlg, TfrmGrenzwert>(QStringLiteral("Großen &Zahlen")),
    };
    return liste;
}
