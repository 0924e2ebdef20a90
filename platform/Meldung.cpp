/*
 * Shows errors in a modal box and sounds beeps, recording both in process-wide state.
 */
#include "Meldung.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>

namespace {
// Texts of this unit, translated in the context "Meldung".
struct MeldungTexte {
    Q_DECLARE_TR_FUNCTIONS(Meldung)
};
} // namespace

namespace Meldung {

QStringList& protokoll()
{
    static QStringList liste;
    return liste;
}

void fehler(QWidget* eltern, const QString& text)
{
    // Recorded before exec(), which blocks until the box closes, so the text can be read while it
    // is open.
    protokoll().append(text);
    QMessageBox box(QMessageBox::Critical, MeldungTexte::tr("Fehler"), text, QMessageBox::Ok, eltern);
    box.exec();
}

namespace {
int g_piepse = 0;
}

void piep()
{
    ++g_piepse;
    QApplication::beep();
}

int piepZahl() { return g_piepse; }

} // namespace Meldung
