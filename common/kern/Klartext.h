#pragma once
#include <QString>
#include <QStringView>

// Text that came from outside (an environment variable, an argument) as it may be
// echoed on a terminal: control and format characters (escape sequences, bidi
// overrides, line separators) are shown as \n, \t, \r, \xHH or \uHHHH, a
// backslash as \\, and a text longer than `hoechstens` characters is cut after
// them with "…". Nothing in it can move the cursor or recolour the terminal.
QString Klartext(QStringView text, qsizetype hoechstens = 40);
