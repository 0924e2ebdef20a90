#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// A table as a German spreadsheet opens it as it stands: UTF-8 with a byte-order
// mark, ';' between fields, lines ended by CR LF, numbers with the decimal comma as
// the window shows them. A field holding ';', '"' or a line break is quoted.
QByteArray CsvText(const QList<QStringList>& zeilen);
