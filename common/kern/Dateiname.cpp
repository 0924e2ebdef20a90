/*
 * Builds a save path in the chosen folder with the wanted extension.
 */
#include "Dateiname.h"

#include <QDir>
#include <QFileInfo>

QString JpgDateiname(const QString& gewaehlt, const QString& standardName)
{
    return Dateiname(gewaehlt, standardName, QStringLiteral(".jpg"));
}

QString Dateiname(const QString& gewaehlt, const QString& standardName, const QString& endung)
{
    const QFileInfo info(gewaehlt);
    QString name = info.fileName();
    // Cuts at the first dot: "a.b.png" becomes "a.jpg", while ".png" leaves nothing and takes
    // standardName.
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name.truncate(punkt);
    if (name.isEmpty())
        name = standardName;
    return QDir(info.path()).filePath(name + endung);
}
