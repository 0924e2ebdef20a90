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
Simulation eintrag(const char* menue)
{
    return {menue, [] { Dlg::instanz(); }, []() -> SimFenster& { return Fenster::instanz(); }};
}
} // namespace

const QList<Simulation>& Simulationen()
{
    static const QList<Simulation> liste{
        eintrag<TfrmWuerfelDlg, TfrmWuerfel>(QT_TRANSLATE_NOOP("Simulationen", "&Würfel")),
        eintrag<TfrmMuenzenDlg, TfrmMuenzen>(QT_TRANSLATE_NOOP("Simulationen", "&Münzen")),
        eintrag<TfrmGluecksradDlg, TfrmGluecksrad>(QT_TRANSLATE_NOOP("Simulationen", "&Glücksrad")),
        eintrag<TfrmUrneDlg, TfrmUrne>(QT_TRANSLATE_NOOP("Simulationen", "&Urne")),
        eintrag<TfrmRouletteDlg, TfrmRoulette>(QT_TRANSLATE_NOOP("Simulationen", "&Roulette")),
        eintrag<TfrmGaltonbrettDlg, TfrmGaltonbrett>(QT_TRANSLATE_NOOP("Simulationen", "Galton&brett")),
        eintrag<TfrmGrenzwertDlg, TfrmGrenzwert>(QT_TRANSLATE_NOOP("Simulationen", "Großen &Zahlen")),
    };
    return liste;
}
