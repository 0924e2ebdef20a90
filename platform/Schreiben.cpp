#include "Schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {
// Texts of this unit, translated in the context "Schreiben".
struct SchreibenTexte {
    Q_DECLARE_TR_FUNCTIONS(Schreiben)
};
} // namespace

namespace Schreiben {

QString fehlerText(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
        return SchreibenTexte::tr("Der Datenträger ist voll.");
#ifdef EDQUOT
    case EDQUOT:
        return SchreibenTexte::tr("Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.");
#endif
    case EFBIG:
        return SchreibenTexte::tr("Die Datei ist zu groß für den Datenträger.");
    case EACCES:
    case EPERM:
        return SchreibenTexte::tr("Der Zugriff wurde verweigert: Es fehlt die Berechtigung zum Schreiben.");
    case EROFS:
        return SchreibenTexte::tr("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return SchreibenTexte::tr("Der Ordner existiert nicht.");
    case ENOTDIR:
        return SchreibenTexte::tr("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return SchreibenTexte::tr("An dieser Stelle steht ein Ordner.");
    case ENAMETOOLONG:
        return SchreibenTexte::tr("Der Dateiname ist zu lang.");
    case EINVAL:
        return SchreibenTexte::tr("Der Dateiname ist ungültig.");
    case EIO:
        return SchreibenTexte::tr("Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
    case EMFILE:
    case ENFILE:
        return SchreibenTexte::tr("Es sind zu viele Dateien geöffnet.");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return SchreibenTexte::tr("Die Datei wird gerade von einem anderen Programm benutzt.");
    case ENOMEM:
        return SchreibenTexte::tr("Der Arbeitsspeicher reicht nicht aus.");
#ifdef ELOOP
    case ELOOP:
        return SchreibenTexte::tr("Der Pfad enthält zu viele symbolische Verknüpfungen.");
#endif
    default:
        // The system's own words, for whoever has to dig deeper.
        return SchreibenTexte::tr("Unerwarteter Systemfehler %1 (%2).").arg(fehlernummer).arg(qt_error_string(fehlernummer));
    }
}

QString nichtGeschrieben(const QString& pfad, const QString& grund)
{
    return SchreibenTexte::tr("Die Datei „%1“ konnte nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(pfad), grund);
}

namespace {
bool scheitern(int fehlernummer, QString* grund)
{
    if (grund)
        *grund = fehlerText(fehlernummer);
    return false;
}
} // namespace

#ifdef Q_OS_UNIX

bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund)
{
    // As QSaveFile does: a symbolic link is followed, so the file it names is
    // replaced and the link stays; even when that file does not exist yet.
    QFileInfo ziel(pfad);
    for (int tiefe = 0; ziel.isSymLink(); ++tiefe) {
        if (tiefe == 40)
            return scheitern(ELOOP, grund);
        ziel.setFile(ziel.symLinkTarget());
    }
    const QByteArray zielName = QFile::encodeName(ziel.absoluteFilePath());
    const QString ordner = ziel.absolutePath();

    // A file the user may not write is refused, not replaced behind its back by
    // a rename that the folder's permissions would allow.
    struct stat alt;
    const bool vorhanden = ::stat(zielName.constData(), &alt) == 0 && S_ISREG(alt.st_mode);
    if (vorhanden) {
        const int probe = ::open(zielName.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (probe < 0)
            return scheitern(errno, grund);
        ::close(probe);
    }

    // In the target's own folder, so the final rename never crosses file systems.
    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; fd < 0; ++versuch) {
        temp = QFile::encodeName(ordner + QStringLiteral("/.kubarix-%1.tmp")
                                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || versuch == 20))
            return scheitern(errno, grund);
    }
    // An overwritten file keeps its permissions.
    if (vorhanden)
        ::fchmod(fd, alt.st_mode & 07777);

    int fehler = 0;
    const char* p = daten.constData();
    qint64 rest = daten.size();
    while (rest > 0 && !fehler) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n > 0) {
            p += n;
            rest -= n;
        } else if (n == 0) {
            fehler = ENOSPC;
        } else if (errno != EINTR) {
            fehler = errno;
        }
    }
    // With delayed allocation a full disk may show only here.
    if (!fehler && ::fsync(fd) != 0)
        fehler = errno;
    if (::close(fd) != 0 && !fehler && errno != EINTR)
        fehler = errno;
    if (!fehler && ::rename(temp.constData(), zielName.constData()) != 0)
        fehler = errno;
    if (fehler) {
        ::unlink(temp.constData());
        return scheitern(fehler, grund);
    }
    return true;
}

#else

bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund)
{
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit())
        return true;
    if (grund)
        *grund = datei.errorString();
    return false;
}

#endif

} // namespace Schreiben
