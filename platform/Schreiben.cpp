#include "Schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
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

bool scheitern(const QString& text, QString* grund)
{
    if (grund)
        *grund = text;
    return false;
}
} // namespace

#ifdef Q_OS_UNIX

namespace {

// The file a save really replaces or creates, as zielPruefen found it.
struct Ziel {
    QByteArray pfad;     // no symbolic link at its end
    bool vorhanden = false;
    struct stat alt {};  // the file as it was, when vorhanden
};

QByteArray ordnerVon(const QByteArray& pfad)
{
    const qsizetype schnitt = pfad.lastIndexOf('/');
    return schnitt <= 0 ? QByteArray("/") : pfad.left(schnitt);
}

bool zielFinden(const QString& pfad, Ziel* ziel, QString* grund)
{
    // The path is walked name by name, as the kernel walks it, so that every link
    // on the way (a folder's too: /tmp/bilder -> /etc) meets the rule below.
    QList<QByteArray> offen = QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).split('/');
    QByteArray erreicht; // the part walked so far, without any link; empty for "/"
    int verweise = 0;
    while (!offen.isEmpty()) {
        const QByteArray name = offen.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        if (name == "..") {
            erreicht = ordnerVon(erreicht.isEmpty() ? QByteArray("/") : erreicht);
            if (erreicht == "/")
                erreicht.clear();
            continue;
        }
        const bool letzter = std::all_of(offen.cbegin(), offen.cend(),
                                         [](const QByteArray& n) { return n.isEmpty() || n == "."; });
        const QByteArray p = erreicht + '/' + name;
        struct stat l;
        if (::lstat(p.constData(), &l) != 0) {
            // Not there yet: a file to create. A missing folder on the way is said as such.
            if (errno != ENOENT || !letzter)
                return scheitern(errno, grund);
            ziel->pfad = p;
            return true;
        }
        if (!S_ISLNK(l.st_mode)) {
            if (!letzter && !S_ISDIR(l.st_mode))
                return scheitern(ENOTDIR, grund);
            erreicht = p;
            if (letzter) {
                ziel->pfad = p;
                ziel->vorhanden = true;
                ziel->alt = l;
            }
            continue;
        }
        if (++verweise > 40)
            return scheitern(ELOOP, grund);
        const QByteArray ordner = erreicht.isEmpty() ? QByteArray("/") : erreicht;
        struct stat o;
        if (::stat(ordner.constData(), &o) != 0)
            return scheitern(errno, grund);
        // The kernel's rule (fs.protected_symlinks), which our own reading of the
        // links would otherwise pass by, and which holds here also where the
        // machine has it switched off: a link planted in /tmp by someone else
        // leads nowhere.
        const bool offenerOrdner = (o.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
        if (offenerOrdner && l.st_uid != ::geteuid() && l.st_uid != o.st_uid)
            return scheitern(SchreibenTexte::tr("Die symbolische Verknüpfung gehört einem anderen Benutzer und liegt "
                                                "in einem Ordner, in den alle schreiben dürfen; ihr wird nicht gefolgt."),
                             grund);
        QByteArray verweis(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(p.constData(), verweis.data(), size_t(verweis.size()));
        if (n < 0)
            return scheitern(errno, grund);
        if (n == verweis.size())
            return scheitern(ENAMETOOLONG, grund);
        verweis.truncate(n);
        if (verweis.startsWith('/'))
            erreicht.clear();
        offen = verweis.split('/') + offen;
    }
    if (!ziel->vorhanden && ziel->pfad.isEmpty()) {
        // The path named the root folder itself.
        return scheitern(EISDIR, grund);
    }

    const struct stat& alt = ziel->alt;
    if (S_ISDIR(alt.st_mode))
        return scheitern(EISDIR, grund);
    if (!S_ISREG(alt.st_mode))
        return scheitern(SchreibenTexte::tr("An dieser Stelle steht keine gewöhnliche Datei, sondern eine benannte "
                                            "Pipe, ein Gerät oder ein Socket."),
                         grund);
    // Root passes every permission check of the kernel, so for root the mode
    // itself decides: a file nobody may write stays. Everyone else is asked about
    // as the kernel decides (mode bits of the user's class, access lists), without
    // opening the file.
    if (::geteuid() == 0 && (alt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return scheitern(EACCES, grund);
    if (::faccessat(AT_FDCWD, ziel->pfad.constData(), W_OK, AT_EACCESS) != 0)
        return scheitern(errno, grund);
    if (alt.st_nlink > 1)
        return scheitern(SchreibenTexte::tr("Die Datei hat weitere Namen (harte Verknüpfungen) und wird nicht ersetzt, "
                                            "damit sie nicht von ihnen getrennt wird."),
                         grund);
    return true;
}

} // namespace

bool zielPruefen(const QString& pfad, QString* grund)
{
    Ziel ziel;
    return zielFinden(pfad, &ziel, grund);
}

bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund)
{
    Ziel ziel;
    if (!zielFinden(pfad, &ziel, grund))
        return false;
    const QByteArray& zielName = ziel.pfad;
    const QByteArray ordner = ordnerVon(zielName);

    // In the target's own folder, so the final rename never crosses file systems.
    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; fd < 0; ++versuch) {
        temp = ordner + QFile::encodeName(QStringLiteral("/.kubarix-%1.tmp")
                                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // The folder is there (the walk above found it); a system folder such as
        // /proc answers "no such file" all the same.
        if (fd < 0 && errno == ENOENT)
            return scheitern(SchreibenTexte::tr("In diesem Ordner lassen sich keine Dateien anlegen."), grund);
        if (fd < 0 && (errno != EEXIST || versuch == 20))
            return scheitern(errno, grund);
    }
    // A replaced file keeps its owner and group where the process may give them
    // (root; a user for a group of his), then its permissions: chown clears set-id bits.
    if (ziel.vorhanden) {
        struct stat neu;
        if (::fstat(fd, &neu) == 0 && (neu.st_uid != ziel.alt.st_uid || neu.st_gid != ziel.alt.st_gid)
            && ::fchown(fd, ziel.alt.st_uid, ziel.alt.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), ziel.alt.st_gid);
        ::fchmod(fd, ziel.alt.st_mode & 0777);
    }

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

bool zielPruefen(const QString& pfad, QString* grund)
{
    const QFileInfo ziel(pfad);
    if (ziel.isDir())
        return scheitern(EISDIR, grund);
    if (ziel.exists() && !ziel.isFile())
        return scheitern(SchreibenTexte::tr("An dieser Stelle steht keine gewöhnliche Datei, sondern eine benannte "
                                            "Pipe, ein Gerät oder ein Socket."),
                         grund);
    return true;
}

bool dateiErsetzen(const QString& pfad, const QByteArray& daten, QString* grund)
{
    if (!zielPruefen(pfad, grund))
        return false;
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && datei.commit())
        return true;
    if (grund)
        *grund = datei.errorString();
    return false;
}

#endif

} // namespace Schreiben
