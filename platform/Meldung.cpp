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

void piep() { QApplication::beep(); }

} // namespace Meldung
