#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// A table as a spreadsheet of the interface language opens it as it stands: UTF-8
// with a byte-order mark, lines ended by CR LF, numbers as the window shows them;
// in German ';' between fields (the comma is the decimal sign), in English ','.
// A field holding the separator, '"' or a line break is quoted.
QByteArray CsvText(const QList<QStringList>& zeilen);
