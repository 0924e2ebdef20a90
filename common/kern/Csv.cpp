/*
 * Turns rows of text into CSV bytes, quoting only the fields that need it.
 */
#include "Csv.h"

#include "Sprache.h"

namespace {
QString feld(QString f, QChar trenner)
{
    if (!f.contains(trenner) && !f.contains(QLatin1Char('"')) && !f.contains(QLatin1Char('\n'))
        && !f.contains(QLatin1Char('\r')))
        return f;
    // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
    f.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + f + QLatin1Char('"');
}
} // namespace

QByteArray CsvText(const QList<QStringList>& zeilen)
{
    const QChar trenner = CsvTrenner();
    QString text;
    for (const QStringList& z : zeilen) {
        QStringList felder;
        for (const QString& f : z)
            felder << feld(f, trenner);
        // The last row gets its line end too.
        text += felder.join(trenner) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
