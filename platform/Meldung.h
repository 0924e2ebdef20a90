#pragma once
#include <QString>

class QWidget;

namespace Meldung {
// A modal error message with the error icon and one OK button.
void fehler(QWidget* eltern, const QString& text);
// The system beep for a rejected key.
void piep();
// Beeps sounded so far, for tests.
int piepZahl();
// Texts shown by fehler() since the last call, for tests; also kept when the
// message is answered automatically there.
QStringList& protokoll();
} // namespace Meldung
