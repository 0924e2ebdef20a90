/*
 * Checks the error texts for system error numbers and the replacing of a file's content, on real
 * files in a temporary folder. The replacement test builds the same small set of files, links and
 * protected places for each row, records it, makes one call and compares the whole folder with
 * what should be there. Its rows take their expected messages from Schreiben::fehlerText, whose
 * wording the first test pins down for most of them. Permissions, size limit and identity are
 * changed only around the call and must be back before the results are read.
 */
#include "Schreiben.h"

#include "Dateihilfe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class TstSchreiben : public QObject {
    Q_OBJECT
private slots:
    void fehlerText_data();
    void fehlerText();
    void dateiErsetzen_data();
    void dateiErsetzen();
};

void TstSchreiben::fehlerText_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENOSPC") << ENOSPC << QStringLiteral("Der Datenträger ist voll.");
    QTest::newRow("EFBIG") << EFBIG << QStringLiteral("Die Datei ist zu groß für den Datenträger.");
    QTest::newRow("EACCES") << EACCES
                            << QStringLiteral("Der Zugriff wurde verweigert: Es fehlt die Berechtigung zum Schreiben.");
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
    // Not every platform defines this number, hence the guard.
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

void TstSchreiben::dateiErsetzen_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<qint64>("groessengrenze"); // 0: none
    QTest::addColumn<QString>("grund");         // empty: success

    const QByteArray klein("neu");
    // Well above the limit of 4096 bytes in the rows below, so the write fails after it has begun,
    // not when the file is opened.
    const QByteArray gross(20000, 'x');
    QTest::newRow("neue Datei") << "neu.jpg" << klein << qint64(0) << QString();
    QTest::newRow("vorhandene Datei ersetzen") << "alt.jpg" << klein << qint64(0) << QString();
    QTest::newRow("leere Daten") << "alt.jpg" << QByteArray() << qint64(0) << QString();
    QTest::newRow("Ordner fehlt") << "fehlt/neu.jpg" << klein << qint64(0) << Schreiben::fehlerText(ENOENT);
    QTest::newRow("Ziel ist ein Ordner") << "ordner" << klein << qint64(0) << Schreiben::fehlerText(EISDIR);
    // alt.jpg is a file, so the path cannot go on below it.
    QTest::newRow("Pfad durch eine Datei") << "alt.jpg/neu.jpg" << klein << qint64(0) << Schreiben::fehlerText(ENOTDIR);
    QTest::newRow("schreibgeschützter Ordner") << "nurlesen/neu.jpg" << klein << qint64(0)
                                               << Schreiben::fehlerText(EACCES);
    // The folder around this file is writable; the file's own missing write permission must be
    // enough for a refusal.
    QTest::newRow("schreibgeschützte Datei") << "geschuetzt.jpg" << klein << qint64(0) << Schreiben::fehlerText(EACCES);
#ifdef Q_OS_UNIX
    // A link is written through to the file it names, even one not there yet.
    QTest::newRow("Verknüpfung") << "verknuepfung.jpg" << klein << qint64(0) << QString();
    QTest::newRow("Verknüpfung ins Leere") << "insleere.jpg" << klein << qint64(0) << QString();
    QTest::newRow("Verknüpfung auf sich selbst") << "kreis.jpg" << klein << qint64(0) << Schreiben::fehlerText(ELOOP);
#endif
#ifdef Q_OS_UNIX
    QTest::newRow("Platte voll, neue Datei") << "neu.jpg" << gross << qint64(4096) << Schreiben::fehlerText(EFBIG);
    QTest::newRow("Platte voll, vorhandene Datei") << "alt.jpg" << gross << qint64(4096)
                                                   << Schreiben::fehlerText(EFBIG);
#endif
}

void TstSchreiben::dateiErsetzen()
{
    QFETCH(QString, ziel);
    QFETCH(QByteArray, daten);
    QFETCH(qint64, groessengrenze);
    QFETCH(QString, grund);

    // New for each row, so no row sees what another one wrote; removed when the function is left.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QDir dir(ordner.path());
    QVERIFY(dir.mkdir(QStringLiteral("ordner")));
    QVERIFY(dir.mkdir(QStringLiteral("nurlesen")));
    {
        // The block closes the file, so its content is on disk before it is copied below.
        QFile alt(dir.filePath(QStringLiteral("alt.jpg")));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alter Inhalt");
    }
    // Mode 0640, unlike the 0644 a new file commonly gets, so a replacement that loses the old
    // permissions shows up at the end.
    const QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("alt.jpg")), rechte));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("alt.jpg")), dir.filePath(QStringLiteral("geschuetzt.jpg"))));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("geschuetzt.jpg")), QFile::ReadOwner | QFile::ReadUser));
    // Which file a link really changes.
    QMap<QString, QString> verweise;
#ifdef Q_OS_UNIX
    // Link targets are relative to the folder the link lies in. The second names a file that does
    // not exist yet, the third names itself and can never be resolved.
    QVERIFY(QFile::link(QStringLiteral("alt.jpg"), dir.filePath(QStringLiteral("verknuepfung.jpg"))));
    QVERIFY(QFile::link(QStringLiteral("ordner/neu.jpg"), dir.filePath(QStringLiteral("insleere.jpg"))));
    QVERIFY(QFile::link(QStringLiteral("kreis.jpg"), dir.filePath(QStringLiteral("kreis.jpg"))));
    verweise.insert(QStringLiteral("verknuepfung.jpg"), QStringLiteral("alt.jpg"));
    verweise.insert(QStringLiteral("insleere.jpg"), QStringLiteral("ordner/neu.jpg"));
#endif
    const QString nurLesen = dir.filePath(QStringLiteral("nurlesen"));
    // Without write permission nothing can be created in the folder, while it can still be listed
    // and entered. Done after everything else is set up, so the record that follows shows the
    // final state.
    QVERIFY(QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ExeOwner));
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());

    const QString pfad = dir.filePath(ziel);
    QString gemeldet;
    bool ok = false;
    {
#ifdef Q_OS_UNIX
        // Lives only in this block, like the size limit, which as the later object ends first.
        // Both are gone before the folder is made writable again.
        const AlsNiemand niemand(ordner.path());
        // Only these two rows depend on a permission being refused; the others run in any case.
        // QSKIP leaves the function at once, so the folder's permissions are restored here first.
        if (!niemand.geschuetzt() && (ziel.startsWith(QLatin1String("nurlesen/")) || ziel == "geschuetzt.jpg")) {
            QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP(niemand.grund());
        }
        // Stays empty for rows with limit 0; otherwise the limit holds from here to the end of the
        // block.
        std::optional<Groessengrenze> grenze;
        if (groessengrenze > 0)
            grenze.emplace(rlim_t(groessengrenze));
#endif
        ok = Schreiben::dateiErsetzen(pfad, daten, &gemeldet);
    }
    // Comes before the comparisons, because a failing one returns from the function and would
    // leave the folder read-only.
    QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // An empty reason stands for success, which must also leave the message empty.
    QCOMPARE(ok, grund.isEmpty());
    QCOMPARE(gemeldet, grund);
    // A failure leaves everything as it was, a success adds or replaces the one
    // file (a link stays and shows the new content): no temporary file stays
    // behind either way.
    QMap<QString, QByteArray> erwartet = vorher;
    if (ok) {
        // For verknuepfung.jpg this gives alt.jpg; a target that is no link gives itself. The loop
        // then updates every link to that file, so writing alt.jpg directly also changes the
        // content expected under verknuepfung.jpg.
        const QString echt = verweise.value(ziel, ziel);
        erwartet.insert(dir.filePath(echt), daten);
        for (auto v = verweise.cbegin(); v != verweise.cend(); ++v)
            if (v.value() == echt)
                erwartet.insert(dir.filePath(v.key()), daten);
    }
    QCOMPARE(bestand(ordner.path()), erwartet);
    // A link must not be turned into a plain file, not even on success. kreis.jpg is named
    // separately, since it leads to no file and so is missing from the map.
    QCOMPARE(QFileInfo(pfad).isSymLink(), verweise.contains(ziel) || ziel == QLatin1String("kreis.jpg"));
    // The User bits describe the current user's own access and vary with who runs the test, so
    // they are masked out. What remains must be the mode set at the start, also when read through
    // the link.
    if (ok && (ziel == QLatin1String("alt.jpg") || ziel == QLatin1String("verknuepfung.jpg")))
        QCOMPARE(QFile::permissions(pfad) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), rechte);
    // The refused call must not have loosened the permissions to get its way.
    if (ziel == QLatin1String("geschuetzt.jpg"))
        QCOMPARE(QFile::permissions(pfad) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), QFile::ReadOwner);
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TstSchreiben)
#include "tst_schreiben.moc"
