/*
 * Joins the simulations' names with commas in registry order, the last one through a translatable
 * "%1 und %2".
 */
#include "Simulationen.h"

QString SimulationenAufgezaehlt(Uebersetzer uebersetzen)
{
    const auto text = [uebersetzen](const char* quelle) {
        return uebersetzen ? uebersetzen("Simulationen", quelle) : QCoreApplication::translate("Simulationen", quelle);
    };
    QStringList namen;
    for (const Simulation& s : Simulationen())
        namen << text(s.angabe->imSatz);
    // No entries give an empty string; a single name stands alone, without "und".
    if (namen.size() < 2)
        return namen.value(0);
    const QString letzter = namen.takeLast();
    static const char* const Und = QT_TRANSLATE_NOOP("Simulationen", "%1 und %2");
    return text(Und).arg(namen.join(QStringLiteral(", ")), letzter);
}
