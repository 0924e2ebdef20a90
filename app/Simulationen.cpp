#include "Simulationen.h"

QString SimulationenAufgezaehlt()
{
    QStringList namen;
    for (const Simulation& s : Simulationen())
        namen << s.imSatzText();
    if (namen.size() < 2)
        return namen.value(0);
    const QString letzter = namen.takeLast();
    return QCoreApplication::translate("Simulationen", "%1 und %2").arg(namen.join(QStringLiteral(", ")), letzter);
}
