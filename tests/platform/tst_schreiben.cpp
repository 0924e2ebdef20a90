/*
 * Checks the saving code in Schreiben against real files in temporary folders: the wording of its
 * error messages, the replacing of a file, and which targets it refuses or follows. Both file
 * tests build a folder, take a snapshot of it, save once and compare the whole folder with the
 * expected state, so a leftover temporary file or a changed neighbour fails the row. The snapshot
 * has to come after the last step of the setup and before the save. An expected reason that is
 * empty stands for success.
 */
#include "Schreiben.h"

#include "Dateihilfe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// Qt Test runs each test slot once per row of the slot with the same name plus _data, so the two
// have to be renamed together, and the columns must match the QFETCH names and types.
class TstSchreiben : public QObject {
    Q_OBJECT
private slots:
    void fehlerText_data();
    void fehlerText();
    void dateiErsetzen_data();
    void dateiErsetzen();
    void zielUndRechte_data();
    void zielUndRechte();
};

void TstSchreiben::fehlerText_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENOSPC") << ENOSPC << QStringLiteral("Der Datenträger ist voll.");
    QTest::newRow("EFBIG") << EFBIG << QStringLiteral("Die Datei ist zu groß für den Datenträger.");
    QTest::newRow("EACCES") << EACCES
                            << QStringLiteral("Der Zugriff wurde verweigert: Es fehlt die Berechtigung zum Schreiben.");
    // EPERM and EACCES share one text, as both come down to a missing permission for the user.
    QTest::newRow("EPERM") << EPERM
                           << QStringLiteral("Der Zugriff wurde verweigert: Es fehlt die Berechtigung zum Schreiben.");
    QTest::newRow("EROFS") << EROFS << QStringLiteral("Der Datenträger ist schreibgeschützt.");
    QTest::newRow("ENOENT") << ENOENT << QStringLiteral("Der Ordner existiert nicht.");
    QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    QTest::newRow("EISDIR") << EISDIR << QStringLiteral("An dieser Stelle steht ein Ordner.");
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << QStringLiteral("Der Dateiname ist zu lang.");
    QTest::newRow("EIO") << EIO
                         << QStringLiteral("Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.");
#ifdef EDQUOT
    // Not every platform defines EDQUOT, so the row exists only where the macro does.
    QTest::newRow("EDQUOT") << EDQUOT
                            << QStringLiteral("Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.");
#endif
}

void TstSchreiben::fehlerText()
{
    QFETCH(int, nummer);
    QFETCH(QString, text);
    QCOMPARE(Schreiben::fehlerText(nummer), text);
}

// The expected reasons mostly come from Schreiben::fehlerText() itself, so these rows check which
// error is reported; the wording is pinned down in fehlerText_data().
void TstSchreiben::dateiErsetzen_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<qint64>("groessengrenze"); // 0: none
    QTest::addColumn<QString>("grund");         // empty: success

    const QByteArray klein("neu");
    // 20000 bytes cannot fit under the limit of 4096 used below, so the save has to fail after it
    // has been given valid data and a valid target.
    const QByteArray gross(20000, 'x');
    QTest::newRow("neue Datei") << "neu.jpg" << klein << qint64(0) << QString();
    QTest::newRow("vorhandene Datei ersetzen") << "alt.jpg" << klein << qint64(0) << QString();
    // Empty data is a valid save: alt.jpg must end up with no bytes, not keep its old text.
    QTest::newRow("leere Daten") << "alt.jpg" << QByteArray() << qint64(0) << QString();
    QTest::newRow("Ordner fehlt") << "fehlt/neu.jpg" << klein << qint64(0) << Schreiben::fehlerText(ENOENT);
    QTest::newRow("Ziel ist ein Ordner") << "ordner" << klein << qint64(0) << Schreiben::fehlerText(EISDIR);
    // alt.jpg is a regular file, so a path leading through it gives ENOTDIR, not ENOENT.
    QTest::newRow("Pfad durch eine Datei") << "alt.jpg/neu.jpg" << klein << qint64(0) << Schreiben::fehlerText(ENOTDIR);
    QTest::newRow("schreibgeschützter Ordner") << "nurlesen/neu.jpg" << klein << qint64(0)
                                               << Schreiben::fehlerText(EACCES);
    QTest::newRow("schreibgeschützte Datei") << "geschuetzt.jpg" << klein << qint64(0) << Schreiben::fehlerText(EACCES);
#ifdef Q_OS_UNIX
    // A link is written through to the file it names, even one not there yet.
    QTest::newRow("Verknüpfung") << "verknuepfung.jpg" << klein << qint64(0) << QString();
    // The link names ordner/neu.jpg: the folder exists, the file does not, so the save has to
    // create it there and leave the link alone.
    QTest::newRow("Verknüpfung ins Leere") << "insleere.jpg" << klein << qint64(0) << QString();
    QTest::newRow("Verknüpfung auf sich selbst") << "kreis.jpg" << klein << qint64(0) << Schreiben::fehlerText(ELOOP);
#endif
#ifdef Q_OS_LINUX
    // A folder that is there but takes no new files, and says "no such file".
    QTest::newRow("Systemordner") << "/proc/kubarix.csv" << klein << qint64(0)
                                  << QStringLiteral("In diesem Ordner lassen sich keine Dateien anlegen.");
#endif
#ifdef Q_OS_UNIX
    // The full disk is imitated by a limit on the file size, which is why the expected error is
    // EFBIG and not ENOSPC.
    QTest::newRow("Platte voll, neue Datei") << "neu.jpg" << gross << qint64(4096) << Schreiben::fehlerText(EFBIG);
    QTest::newRow("Platte voll, vorhandene Datei") << "alt.jpg" << gross << qint64(4096)
                                                   << Schreiben::fehlerText(EFBIG);
#endif
}

// Every row gets the same fresh folder; only the target, the data and the size limit differ. What
// is changed for the save alone is confined to the inner block around the call.
void TstSchreiben::dateiErsetzen()
{
    QFETCH(QString, ziel);
    QFETCH(QByteArray, daten);
    QFETCH(qint64, groessengrenze);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QDir dir(ordner.path());
    QVERIFY(dir.mkdir(QStringLiteral("ordner")));
    QVERIFY(dir.mkdir(QStringLiteral("nurlesen")));
    {
        // The block closes the file, so its buffered text is on disk before the file is copied
        // below.
        QFile alt(dir.filePath(QStringLiteral("alt.jpg")));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alter Inhalt");
    }
    // Mode 0640 is neither the 0600 usual for temporary files nor the common 0644, so a
    // replacement that lost the old mode shows.
    const QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("alt.jpg")), rechte));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("alt.jpg")), dir.filePath(QStringLiteral("geschuetzt.jpg"))));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("geschuetzt.jpg")), QFile::ReadOwner | QFile::ReadUser));
    // Which file a link really changes.
    QMap<QString, QString> verweise;
#ifdef Q_OS_UNIX
    // The link texts are relative and are resolved from the folder the link is in, not from the
    // working directory.
    QVERIFY(QFile::link(QStringLiteral("alt.jpg"), dir.filePath(QStringLiteral("verknuepfung.jpg"))));
    QVERIFY(QFile::link(QStringLiteral("ordner/neu.jpg"), dir.filePath(QStringLiteral("insleere.jpg"))));
    QVERIFY(QFile::link(QStringLiteral("kreis.jpg"), dir.filePath(QStringLiteral("kreis.jpg"))));
    // kreis.jpg is left out of the map, as it leads to no file; the link check at the end names it
    // separately.
    verweise.insert(QStringLiteral("verknuepfung.jpg"), QStringLiteral("alt.jpg"));
    verweise.insert(QStringLiteral("insleere.jpg"), QStringLiteral("ordner/neu.jpg"));
#endif
    const QString nurLesen = dir.filePath(QStringLiteral("nurlesen"));
    // Write permission goes only now that the setup is done; read and execute stay, so the folder
    // can still be listed for the snapshots.
    QVERIFY(QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ExeOwner));
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());

    // filePath() returns an absolute name unchanged, so the /proc row really leaves the temporary
    // folder.
    const QString pfad = dir.filePath(ziel);
    QString gemeldet;
    bool ok = false;
    {
#ifdef Q_OS_UNIX
        // This object and the limit live only until the end of the block, so the checks afterwards
        // run without them.
        const AlsNiemand niemand(ordner.path());
        // These two rows expect EACCES, which says something only if the write protection binds
        // the running process; otherwise they are skipped with the reason given.
        if (!niemand.geschuetzt() && (ziel.startsWith(QLatin1String("nurlesen/")) || ziel == "geschuetzt.jpg")) {
            // QSKIP leaves the function at once, so the permission is given back here as well as
            // after the save.
            QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP(niemand.grund());
        }
        // Constructed last and therefore destroyed first; rows with a limit of 0 leave it empty.
        std::optional<Groessengrenze> grenze;
        if (groessengrenze > 0)
            grenze.emplace(rlim_t(groessengrenze));
#endif
        ok = Schreiben::dateiErsetzen(pfad, daten, &gemeldet);
    }
    // Done before the first comparison, because a failing QCOMPARE returns immediately.
    QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(ok, grund.isEmpty());
    QCOMPARE(gemeldet, grund);
    // A failure leaves everything as it was, a success adds or replaces the one
    // file (a link stays and shows the new content): no temporary file stays
    // behind either way.
    QMap<QString, QByteArray> erwartet = vorher;
    if (ok) {
        // For a target that is not a link, value() falls back to the name itself. With
        // insleere.jpg it gives ordner/neu.jpg, and both paths are then expected to hold the new
        // data.
        const QString echt = verweise.value(ziel, ziel);
        erwartet.insert(dir.filePath(echt), daten);
        // Works in the other direction too: saving alt.jpg directly also changes what
        // verknuepfung.jpg shows.
        for (auto v = verweise.cbegin(); v != verweise.cend(); ++v)
            if (v.value() == echt)
                erwartet.insert(dir.filePath(v.key()), daten);
    }
    QCOMPARE(bestand(ordner.path()), erwartet);
    QCOMPARE(QFileInfo(pfad).isSymLink(), verweise.contains(ziel) || ziel == QLatin1String("kreis.jpg"));
    // Qt reports the current user's rights in extra User flags beside the Owner ones; they are
    // masked out, as rechte holds only Owner and Group flags. For the link, the permissions read
    // are those of alt.jpg.
    if (ok && (ziel == QLatin1String("alt.jpg") || ziel == QLatin1String("verknuepfung.jpg")))
        QCOMPARE(QFile::permissions(pfad) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), rechte);
    if (ziel == QLatin1String("geschuetzt.jpg"))
        QCOMPARE(QFile::permissions(pfad) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), QFile::ReadOwner);
}

namespace {
// Each value selects one setup in zielUndRechte(). The rows carry it as an int, which the switch
// casts back. It stands outside the Unix guard because the data slot is compiled everywhere.
enum Fall {
    Pipe,
    HarteVerknuepfung,
    NurLesenAlsRoot,
    FremderVerweisImOffenenOrdner,
    VerweisDesOrdnerbesitzers,
    EigenerVerweisImOffenenOrdner,
    FremdeDatei,
    FremderOrdnerverweis,
};

#ifdef Q_OS_UNIX
// What ls -li would show of every entry: a refused save must change none of it.
struct Eintrag {
    // Catches a file that was swapped for a new one with the same content and mode.
    ino_t inode;
    mode_t modus;
    uid_t besitzer;
    gid_t gruppe;
    // Drops from 2 to 1 if a hard link is torn from its other name.
    nlink_t namen;
    bool operator==(const Eintrag&) const = default;
};

QMap<QString, Eintrag> eintraege(const QString& ordner)
{
    QMap<QString, Eintrag> ergebnis;
    // Hidden brings in dot files, System brings in pipes and links that lead nowhere; without them
    // such entries would escape the comparison.
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        struct stat st;
        // lstat describes a link itself, where stat would describe the file behind it.
        if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0)
            ergebnis.insert(pfad, {st.st_ino, st.st_mode, st.st_uid, st.st_gid, st.st_nlink});
    }
    return ergebnis;
}
#endif
} // namespace

void TstSchreiben::zielUndRechte_data()
{
    QTest::addColumn<int>("fall");
    QTest::addColumn<bool>("nurRoot");
    QTest::addColumn<QString>("grund"); // empty: written

    const QString pipe = QStringLiteral(
        "An dieser Stelle steht keine gewöhnliche Datei, sondern eine benannte Pipe, ein Gerät oder ein Socket.");
    const QString fremd = QStringLiteral("Die symbolische Verknüpfung gehört einem anderen Benutzer und liegt in einem "
                                         "Ordner, in den alle schreiben dürfen; ihr wird nicht gefolgt.");
    const QString hart = QStringLiteral(
        "Die Datei hat weitere Namen (harte Verknüpfungen) und wird nicht ersetzt, damit sie nicht von ihnen getrennt wird.");
    QTest::newRow("benannte Pipe") << int(Pipe) << false << pipe;
    QTest::newRow("harte Verknüpfung") << int(HarteVerknuepfung) << false << hart;
    // Root may open any file for writing: the mode decides.
    QTest::newRow("0444 als root") << int(NurLesenAlsRoot) << true << Schreiben::fehlerText(EACCES);
    // A link planted in a folder like /tmp by another user is not followed ...
    QTest::newRow("fremde Verknüpfung in /tmp") << int(FremderVerweisImOffenenOrdner) << true << fremd;
    // The same for a link to a folder on the way (/tmp/bilder -> /etc): no new file there.
    QTest::newRow("fremde Ordnerverknüpfung in /tmp") << int(FremderOrdnerverweis) << true << fremd;
    // ... unless it is the folder owner's or the writer's own.
    QTest::newRow("Verknüpfung des Ordnerbesitzers") << int(VerweisDesOrdnerbesitzers) << true << QString();
    QTest::newRow("eigene Verknüpfung in /tmp") << int(EigenerVerweisImOffenenOrdner) << false << QString();
    // Replaced by root, a user's file stays the user's.
    QTest::newRow("Besitzer, Gruppe und Rechte bleiben") << int(FremdeDatei) << true << QString();
}

// Targets an export must refuse, or follow, whoever runs it; root's rows need
// root, as only root makes files of other users.
void TstSchreiben::zielUndRechte()
{
#ifdef Q_OS_UNIX
    QFETCH(int, fall);
    QFETCH(bool, nurRoot);
    QFETCH(QString, grund);
    if (nurRoot && ::geteuid() != 0)
        QSKIP("needs root to make files of other users");
    // chown takes plain numbers, so no account with this id has to exist; it only has to differ
    // from root's 0.
    constexpr uid_t niemand = 65534;

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir dir(temp.path());
    // Gives the full path in the file system's encoding, ready for the POSIX calls.
    const auto name = [&](const char* n) { return QFile::encodeName(dir.filePath(QString::fromUtf8(n))); };
    // A copy of a file that matters, a folder everyone may write (as /tmp).
    const QByteArray wichtig("root:x:0:0:root:/root:/bin/bash\n");
    {
        QFile f(dir.filePath(QStringLiteral("passwd")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wichtig);
    }
    QCOMPARE(::chmod(name("passwd"), 0644), 0);
    QVERIFY(dir.mkdir(QStringLiteral("offen")));
    // Write permission for all plus the sticky bit, as on /tmp. chmod sets it exactly, whereas the
    // mode given by mkdir is cut by the umask.
    QCOMPARE(::chmod(name("offen"), 01777), 0);

    // ziel is the path handed to the save, echt the file whose content should change; they differ
    // where a link lies between them.
    QByteArray ziel = name("passwd");
    QByteArray echt = ziel; // the file a written save changes
    switch (Fall(fall)) {
    case Pipe:
        // A blocking open of a pipe just for writing waits for a reader, and there is none here,
        // so the target has to be recognised before such an open.
        ziel = name("pipe.jpg");
        QCOMPARE(::mkfifo(ziel, 0644), 0);
        break;
    case HarteVerknuepfung:
        ziel = name("zweiter-name.jpg");
        QCOMPARE(::link(name("passwd"), ziel), 0);
        break;
    case NurLesenAlsRoot:
        QCOMPARE(::chmod(ziel, 0444), 0);
        break;
    case FremderVerweisImOffenenOrdner:
    case VerweisDesOrdnerbesitzers:
    case EigenerVerweisImOffenenOrdner:
        ziel = name("offen/bild.jpg");
        QCOMPARE(::symlink(name("passwd"), ziel), 0);
        // lchown changes the owner of the link; chown would follow it and give away passwd
        // instead.
        if (fall != EigenerVerweisImOffenenOrdner)
            QCOMPARE(::lchown(ziel, niemand, niemand), 0);
        // Link and folder now have the same owner, which is what makes this foreign link
        // acceptable.
        if (fall == VerweisDesOrdnerbesitzers)
            QCOMPARE(::chown(name("offen"), niemand, niemand), 0);
        break;
    case FremderOrdnerverweis:
        QVERIFY(dir.mkdir(QStringLiteral("etc")));
        QCOMPARE(::symlink(name("etc"), name("offen/bilder")), 0);
        QCOMPARE(::lchown(name("offen/bilder"), niemand, niemand), 0);
        ziel = name("offen/bilder/neu.jpg");
        // Not there yet: a save that followed the link would create this file outside the open
        // folder.
        echt = name("etc/neu.jpg");
        break;
    case FremdeDatei:
        // Owner, group and mode now all differ from those of a file root would normally create, so
        // losing any of them shows.
        QCOMPARE(::chown(ziel, niemand, niemand), 0);
        QCOMPARE(::chmod(ziel, 0640), 0);
        break;
    }
    const QMap<QString, QByteArray> vorher = bestand(temp.path());
    const QMap<QString, Eintrag> vorherEintraege = eintraege(temp.path());
    struct stat alt {};
    // Confirms the setup: echt exists in every case but the folder link, whose alt stays zeroed
    // and is not needed, as that row expects a refusal.
    QCOMPARE(::stat(echt, &alt) == 0, fall != FremderOrdnerverweis);

    QString gemeldet;
    const bool ok = Schreiben::dateiErsetzen(QFile::decodeName(ziel), "neu", &gemeldet);
    QCOMPARE(gemeldet, grund);
    QCOMPARE(ok, grund.isEmpty());
    if (!ok) {
        // Byte for byte, name for name, mode for mode as before.
        QCOMPARE(bestand(temp.path()), vorher);
        QCOMPARE(eintraege(temp.path()), vorherEintraege);
        // The checks below concern a written file, which a refusal does not have.
        return;
    }
    QMap<QString, QByteArray> erwartet = vorher;
    erwartet.insert(QFile::decodeName(echt), "neu");
    // After a save through a link, the new content shows under both paths.
    if (ziel != echt)
        erwartet.insert(QFile::decodeName(ziel), "neu");
    QCOMPARE(bestand(temp.path()), erwartet);
    struct stat neu, verweis;
    QCOMPARE(::stat(echt, &neu), 0);
    // Owner, group and mode must carry over, while the inode is not compared, so putting a new
    // file in place of the old one is allowed.
    QCOMPARE(neu.st_uid, alt.st_uid);
    QCOMPARE(neu.st_gid, alt.st_gid);
    QCOMPARE(neu.st_mode, alt.st_mode);
    QCOMPARE(::lstat(ziel, &verweis), 0);
    // A link that was followed must still be a link, and a plain target must not have become one.
    QCOMPARE(S_ISLNK(verweis.st_mode), ziel != echt);
#else
    QSKIP("modes, owners and links are POSIX");
#endif
}

// Sets up a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TstSchreiben)
#include "tst_schreiben.moc"
