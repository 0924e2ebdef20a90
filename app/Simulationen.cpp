/*
 * Lists the simulations in one table, from which the start window builds its menu and opens a
 * window by its index, and from which all dialogs and windows are created.
 */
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
Simulation eintrag(const char* name, const char* menue)
{
    // The instances are asked for only when the functions are called, so building the list creates
    // no window.
    return {QString::fromLatin1(name), menue, [] { Dlg::instanz(); },
            []() -> SimFenster& { return Fenster::instanz(); }};
}
} // namespace

const QList<Simulation>& Simulationen()
{
    // Built at the first call and shared afterwards. The captions are only marked for translation
    // here; menueText() looks them up at each call.
    static const QList<Simulation> liste{
        eintrag<TfrmWuerfelDlg, TfrmWuerfel>("wuerfel", QT_TRANSLATE_NOOP("Simulationen", "&Würfel")),
        eintrag<TfrmMuenzenDlg, TfrmMuenzen>("muenzen", QT_TRANSLATE_NOOP("Simulationen", "&Münzen")),
        eintrag<TfrmGluecksradDlg, TfrmGluecksrad>("gluecksrad", QT_TRANSLATE_NOOP("Simulationen", "&Glücksrad")),
        eintrag<TfrmUrneDlg, TfrmUrne>("urne", QT_TRANSLATE_NOOP("Simulationen", "&Urne")),
        eintrag<TfrmRouletteDlg, TfrmRoulette>("roulette", QT_TRANSLATE_NOOP("Simulationen", "&Roulette")),
        eintrag<TfrmGaltonbrettDlg, TfrmGaltonbrett>("galtonbrett", QT_TRANSLATE_NOOP("Simulationen", "Galton&brett")),
        eintrag<TfrmGrenzwertDlg, TfrmGrenzwert>("grenzwert", QT_TRANSLATE_NOOP("Simulationen", "Großen &Zahlen")),
    };
    return liste;
}
