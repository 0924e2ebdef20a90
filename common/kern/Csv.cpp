#include "Csv.h"

namespace {
QString feld(QString f)
{
    if (!f.contains(QLatin1Char(';')) && !f.contains(QLatin1Char('"')) && !f.contains(QLatin1Char('\n'))
        && !f.contains(QLatin1Char('\r')))
        return f;
    f.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + f + QLatin1Char('"');
}
} // namespace

QByteArray CsvText(const QList<QStringList>& zeilen)
{
    QString text;
    for (const QStringList& z : zeilen) {
        QStringList felder;
        for (const QString& f : z)
            felder << feld(f);
        text += felder.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
