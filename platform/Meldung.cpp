#include "Meldung.h"

#include <QApplication>
#include <QMessageBox>

namespace Meldung {

QStringList& protokoll()
{
    static QStringList liste;
    return liste;
}

void fehler(QWidget* eltern, const QString& text)
{
    protokoll().append(text);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, eltern);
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
