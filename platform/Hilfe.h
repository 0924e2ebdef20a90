#pragma once
#include <QString>

// The program's single help window. Pages live in the resources as
// ":/hilfe/<kontext>.html"; they may link each other by relative names.
namespace Hilfe {

// Shows the page for kontext and brings the window to the front. The window
// attaches itself to the open modal window (or the active one) so that it
// still takes input while that window is modal.
void zeigen(int kontext);

// Hides the window; does nothing when it is not open.
void schliessen();

bool offen();

// The context shown last, 0 before the first call.
int kontext();

// The folder of the pages in the interface language (":/hilfe", ":/hilfe/en");
// set before the first page is shown.
void seitenOrdnerSetzen(const QString& ordner);

} // namespace Hilfe
