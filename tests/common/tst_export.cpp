/*
 * Drives the program's output paths (JPEG, CSV, PDF printing and the clipboard) and checks the
 * files left on disk, the messages shown and the mouse cursor. Some tests go through the dice
 * window and its menu actions, others call the Export functions directly with a small generated
 * image. A modal dialog blocks its caller, so the answer to it is registered with beiModal before
 * the call that opens it. Failures are read from Meldung::protokoll(), which is emptied first so
 * that its size counts this test's messages alone. The tests for refused writes also compare a
 * bestand() snapshot from before the write with one taken after it.
 */
#include "Dateihilfe.h"
#include "Dateiname.h"
#include "Export.h"
#include "Meldung.h"
#include "Tastatur.h"
#include "Radiogruppe.h"
#include "Schreiben.h"
#include "Testhilfe.h"
#include "WuerfelDlgU.h"
#include "WuerfelU.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Accepts two dice, 100 trials, no delay; runs a series; then does `danach`.
void mitErgebnissen(std::function<void(TfrmWuerfel*)> danach)
{
    // Both handlers are registered before zeigenModal() opens anything: the first fills in the
    // dialog, the second gets the window that follows. Callers read what `danach` stored as soon
    // as mitErgebnissen returns, so `danach` may capture their locals by reference.
    dialogDannFenster<TfrmWuerfelDlg, TfrmWuerfel>(
        [](TfrmWuerfelDlg* d) {
            // The index counts from 0, so 1 picks two dice.
            d->GrpWuerfel->knopf(1)->click();
            d->edtAnzahl->setText(QStringLiteral("100"));
            d->scrFaktor->setValue(0);
            d->btnOk->click();
        },
        [danach](TfrmWuerfel* f) {
            f->SimulationClick();
            danach(f);
        });
    TfrmWuerfel::instanz().zeigenModal();
}

// Turns the PDF into a picture at 30 dpi, coarse but enough to find the edges of the printed area.
// The image is null if pdftoppm is absent or left no readable picture.
QImage seiteAlsBild(const QString& pdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return {};
    const QString ziel = pdf + QStringLiteral("-seite");
    // -singlefile renders one page and adds no page number to the name, so the result is exactly
    // `ziel` plus ".png".
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, ziel});
    return QImage(ziel + QStringLiteral(".png"));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, after initTestCase, and calls
// a slot ending in _data first to build the rows for the test of the same name.
class TstExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dateiname_data();
    void dateiname();
    void jpegEinstellungen();
    void schreibfehler();
    void zwischenablage();
    void jpgUeberMenue();
    void druckenAlsPdf();
    void ausgabeScheitert_data();
    void ausgabeScheitert();
    void schreibziele_data();
    void schreibziele();
    void keineDatei_data();
    void keineDatei();
    void druckdialogPrueftDatei_data();
    void druckdialogPrueftDatei();

private:
    // Shared by several tests of one run, so their file names must not collide. Tests that change
    // permissions or compare the whole folder make a QTemporaryDir of their own.
    QTemporaryDir m_ordner;
};

void TstExport::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    // The tests open and close windows again and again; without this, closing the last one would
    // ask the application to quit while later tests still need their event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    Tastatur::installieren();
}

// The rows fix the naming rule: the file name is cut at its first dot and gets ".jpg", so "a.b.c"
// becomes "a.jpg" and "bild.neu.jpeg" becomes "bild.jpg". Dots in the folder's name do not count,
// so "Klasse.7b" stays whole.
void TstExport::dateiname_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");
    QTest::newRow("a.b.c") << "/tmp/a.b.c" << "/tmp/a.jpg";
    QTest::newRow("ohne Punkt") << "/tmp/Würfel" << "/tmp/Würfel.jpg";
    QTest::newRow("jpeg") << "/tmp/bild.neu.jpeg" << "/tmp/bild.jpg";
    QTest::newRow("Punkt im Ordner") << "/tmp/Klasse.7b/Würfel" << "/tmp/Klasse.7b/Würfel.jpg";
    QTest::newRow("Punkte in Ordner und Name") << "/tmp/Klasse.7b/bild.x" << "/tmp/Klasse.7b/bild.jpg";
    // Cutting at the first dot leaves nothing here, so the default name that dateiname() passes in
    // takes its place.
    QTest::newRow("nur Endung") << "/tmp/.jpg" << "/tmp/Würfel.jpg";
}

void TstExport::dateiname()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);
    QCOMPARE(JpgDateiname(gewaehlt, QStringLiteral("Würfel")), datei);
}

// Checks the format from the raw bytes first, which needs no outside tool; the quality, size and
// colour space are then read by identify where it is installed.
void TstExport::jpegEinstellungen()
{
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(QColor(200, 30, 40));
    // By the first-dot rule this name is saved as "probe.jpg", the file opened below.
    const QString gewaehlt = m_ordner.filePath(QStringLiteral("probe.x.y"));
    QVERIFY(Export::jpgSchreiben(nullptr, bild, gewaehlt, QStringLiteral("Würfel")));
    QFile f(m_ordner.filePath(QStringLiteral("probe.jpg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray daten = f.readAll();
    // Baseline frame with 3 components, nothing progressive.
    const qsizetype sof = daten.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    // The frame header holds the marker (2 bytes), length (2), precision (1), height (2) and width
    // (2), so the number of components stands at offset 9.
    QCOMPARE(int(uchar(daten[sof + 9])), 3);
    // FF C2 would start a progressive frame. In compressed data an FF byte is followed by 00 or a
    // restart marker, so picture data cannot match by chance.
    QVERIFY(!daten.contains(QByteArray("\xFF\xC2", 2)));
    // An independent reader agrees.
    if (QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
        QSKIP("identify (ImageMagick) fehlt");
    QProcess p;
    p.start(QStringLiteral("identify"), {QStringLiteral("-verbose"), f.fileName()});
    // The time limit of 20 seconds makes a hanging tool fail the test rather than stall the run.
    QVERIFY(p.waitForFinished(20000));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(aus.contains(QStringLiteral("Interlace: None")), qPrintable(aus));
    QVERIFY(aus.contains(QStringLiteral("Quality: 100")));
    QVERIFY(aus.contains(QStringLiteral("Geometry: 300x200")));
    QVERIFY(aus.contains(QStringLiteral("Colorspace: sRGB")));
}

// A failed write has to return false, show one message, leave the blocking file's bytes alone and
// keep no override cursor.
void TstExport::schreibfehler()
{
    // A file in place of the folder: nothing can be written there, whoever runs this.
    const QString blockade = m_ordner.filePath(QStringLiteral("keinordner"));
    {
        // The inner block closes the file, so its content is on disk before the write is tried.
        QFile f(blockade);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QImage bild(10, 10, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Meldung::protokoll().clear();
    // Registered first, because the message box holds up jpgSchreiben until it is accepted.
    beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
    QVERIFY(!Export::jpgSchreiben(nullptr, bild, blockade + QStringLiteral("/Würfel"), QStringLiteral("Würfel")));
    QCOMPARE(Meldung::protokoll().size(), 1);
    QVERIFY(Meldung::protokoll().first().contains(QStringLiteral("konnte nicht geschrieben werden")));
    QFile f(blockade);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("alt"));
    // An override cursor that was set and not restored would still be on Qt's stack here.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstExport::zwischenablage()
{
    QImage inhalt;
    QSize fenster;
    mitErgebnissen([&](TfrmWuerfel* f) {
        // Emptied first, so that an image from earlier cannot pass for the new one.
        QApplication::clipboard()->clear();
        f->Zwischenablage->trigger();
        inhalt = QApplication::clipboard()->image();
        fenster = f->size();
    });
    // The whole window, menu bar and client area.
    QCOMPARE(inhalt.size(), fenster);
    // 714 is the height of the client area, as in druckenAlsPdf; a window taller than that shows
    // that the picture includes more than the client area.
    QVERIFY(fenster.height() > 714);
}

void TstExport::jpgUeberMenue()
{
    // The dialog is expected to open in this folder, which the check of `ordner` below confirms.
    Export::letzterOrdner() = m_ordner.path();
    const QString ziel = m_ordner.filePath(QStringLiteral("Würfel.jpg"));
    // With the file gone, its existence after the first round proves that the menu action wrote
    // it; the second round then meets an existing file.
    QFile::remove(ziel);
    QString vorgeschlagen, ordner;
    for (int mal = 0; mal < 2; ++mal) {
        mitErgebnissen([&](TfrmWuerfel* f) {
            beiModal<QFileDialog>([&](QFileDialog* d) {
                // Copied out now, since the dialog must not be used once it has closed.
                vorgeschlagen = d->selectedFiles().value(0);
                ordner = d->directory().absolutePath();
                // accept() is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(d, "accept");
            });
            f->Datei->trigger();
        });
        // The suggestion has no ending; ".jpg" is added on saving, as `ziel` shows.
        QCOMPARE(QFileInfo(vorgeschlagen).fileName(), QStringLiteral("Würfel"));
        QCOMPARE(ordner, QDir(m_ordner.path()).absolutePath());
        // Saving again under the same name overwrites without a question.
        QVERIFY(QFileInfo::exists(ziel));
        const QImage gelesen(ziel);
        QVERIFY(gelesen.height() > 714);
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstExport::druckenAlsPdf()
{
    const QString pdf = m_ordner.filePath(QStringLiteral("wuerfel.pdf"));
    mitErgebnissen([&](TfrmWuerfel* f) {
        // The window's own printer is switched to a PDF file before the action is triggered, so
        // the test needs no real printer.
        f->drucker().setOutputFormat(QPrinter::PdfFormat);
        f->drucker().setOutputFileName(pdf);
        beiModal<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
        f->Drucken->trigger();
    });
    QFile datei(pdf);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QVERIFY(datei.read(4) == "%PDF");
    const QImage seite = seiteAlsBild(pdf);
    if (seite.isNull())
        QSKIP("pdftoppm fehlt");
    // The client area on one page, as wide as the page allows, its aspect kept.
    QRect kasten;
    // Builds the bounding box of everything darker than near-white: each such pixel is united as a
    // 1 x 1 rectangle, and uniting with the empty start value gives just that pixel.
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (QColor(seite.pixel(x, y)).lightness() < 250)
                kasten |= QRect(x, y, 1, 1);
    QVERIFY(!kasten.isEmpty());
    // 1016 x 714 is the client area, a ratio of about 1.423. The tolerance of 0.05 allows for
    // whole-pixel edges at 30 dpi.
    QVERIFY2(qAbs(double(kasten.width()) / kasten.height() - 1016.0 / 714.0) < 0.05,
             qPrintable(QStringLiteral("%1x%2").arg(kasten.width()).arg(kasten.height())));
    // The remaining fifth leaves room for the page margins.
    QVERIFY(kasten.width() > seite.width() * 0.8);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstExport::ausgabeScheitert_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("ziel");          // below a fresh folder
    QTest::addColumn<bool>("vorhanden");        // an older file of that name is there
    QTest::addColumn<qint64>("groessengrenze"); // 0: none; else the disk is full beyond it
    QTest::addColumn<QString>("grund");

    for (const bool pdf : {false, true}) {
        const char* art = pdf ? "PDF" : "JPEG";
        const QString name = pdf ? QStringLiteral("Würfel.pdf") : QStringLiteral("Würfel.jpg");
        QTest::addRow("%s, schreibgeschützter Ordner", art)
            << pdf << QStringLiteral("nurlesen/") + name << false << qint64(0) << Schreiben::fehlerText(EACCES);
        QTest::addRow("%s, fehlender Ordner", art)
            << pdf << QStringLiteral("fehlt/") + name << false << qint64(0) << Schreiben::fehlerText(ENOENT);
#ifdef Q_OS_UNIX
        // A limit of 4096 bytes on the file size plays the full disk. A write beyond such a limit
        // fails with EFBIG, so that is the reason the message has to give.
        QTest::addRow("%s, Datenträger voll", art) << pdf << name << false << qint64(4096) << Schreiben::fehlerText(EFBIG);
        // The same failure with an older file in place, which has to survive with its old content.
        QTest::addRow("%s, Datenträger voll, Datei vorhanden", art)
            << pdf << name << true << qint64(4096) << Schreiben::fehlerText(EFBIG);
#endif
    }
}

// Whatever stops the write, the user is told why, and no file is left broken.
void TstExport::ausgabeScheitert()
{
    QFETCH(bool, pdf);
    QFETCH(QString, ziel);
    QFETCH(bool, vorhanden);
    QFETCH(qint64, groessengrenze);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QDir dir(ordner.path());
    const QString nurLesen = dir.filePath(QStringLiteral("nurlesen"));
    QVERIFY(dir.mkdir(QStringLiteral("nurlesen")));
    QVERIFY(QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ExeOwner));
    // Declared after `ordner`, so it runs before the folder is deleted, also when a failed QVERIFY
    // returns early.
    const auto freigeben = qScopeGuard(
        [&] { QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QString pfad = dir.filePath(ziel);
    if (vorhanden) {
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("die Datei von gestern");
    }
    // Taken after the set-up is complete. It maps paths to contents, so the comparison at the end
    // notices a new, a missing and a changed file alike.
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());

    // Noise compresses badly: either file outgrows a limit of a few kilobytes.
    QImage bild(300, 200, QImage::Format_RGB32);
    // A fixed start value gives the same noise on every run. The shift by 8 uses the upper 24 bits
    // as the colour, since the low bits of such a generator repeat in short cycles.
    quint32 z = 4711;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            z = z * 1664525u + 1013904223u;
            bild.setPixel(x, y, z >> 8);
        }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);

    Meldung::protokoll().clear();
    // Starts as true, so the false expected below can only come from the call.
    bool ok = true;
    {
#ifdef Q_OS_UNIX
        // Root is not bound by permission bits, so the write runs as an unprivileged user within
        // this block. Where the folder is still not protected, the row is skipped with the
        // helper's reason.
        const AlsNiemand niemand(ordner.path());
        if (ziel.startsWith(QLatin1String("nurlesen/")) && !niemand.geschuetzt())
            QSKIP(niemand.grund());
#endif
        beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
#ifdef Q_OS_UNIX
        // Created right before the write and destroyed with the block, so that the older file and
        // the later checks stay outside the limit. Rows with 0 never create it.
        std::optional<Groessengrenze> grenze;
        if (groessengrenze > 0)
            grenze.emplace(rlim_t(groessengrenze));
#endif
        ok = pdf ? Export::drucken(nullptr, drucker, bild)
                 : Export::jpgSchreiben(nullptr, bild, pfad, QStringLiteral("Würfel"));
    }
    QVERIFY(!ok);
    QCOMPARE(Meldung::protokoll().size(), 1);
    const QString meldung = Meldung::protokoll().first();
    // The message has to quote the path as the user chose it, in the platform's notation, and end
    // with the system's reason.
    QVERIFY2(meldung.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad))), qPrintable(meldung));
    QVERIFY2(meldung.endsWith(grund), qPrintable(meldung));
    // A half-written output file would show up here as an extra or changed entry.
    QCOMPARE(bestand(ordner.path()), vorher);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstExport::schreibziele_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("ziel");    // what the user chose
    QTest::addColumn<QString>("datei");   // the file really meant (a link's target)
    QTest::addColumn<QString>("grund");   // empty: written
    QTest::addColumn<int>("rechte");      // the file's mode, before and after
    QTest::addColumn<bool>("alsRoot");    // as root, where the tests run as root; else as the user nobody

    for (const char* art : {"csv", "jpg", "pdf"}) {
        const QString e = QString::fromLatin1(art);
        // The folder is writable here, so replacing the file by renaming a new one over it would
        // succeed; the file's own mode 0444 has to lead to the refusal.
        QTest::addRow("%s, schreibgeschützte Datei", art) << e << QStringLiteral("alt.") + e << QStringLiteral("alt.") + e
                                                          << Schreiben::fehlerText(EACCES) << 0444 << false;
        // For root the system would allow this write in spite of mode 0444, so the refusal has to
        // come from the program's own check.
        QTest::addRow("%s, schreibgeschützte Datei als root", art)
            << e << QStringLiteral("alt.") + e << QStringLiteral("alt.") + e << Schreiben::fehlerText(EACCES) << 0444
            << true;
        // These are the rows expected to succeed. Mode 0640 has to survive, which a newly created
        // file with default permissions would not show.
        QTest::addRow("%s, symbolische Verknüpfung", art)
            << e << QStringLiteral("verknuepfung.") + e << QStringLiteral("echt.") + e << QString() << 0640 << false;
        // The file's mode lets its owner write, but its folder does not accept new entries; that
        // too counts as a refusal.
        QTest::addRow("%s, schreibgeschützter Ordner", art)
            << e << QStringLiteral("nurlesen/alt.") + e << QStringLiteral("nurlesen/alt.") + e
            << Schreiben::fehlerText(EACCES) << 0644 << false;
    }
}

// A protected file or folder is refused with its reason and stays as it was; a
// link is written through, and stays a link.
void TstExport::schreibziele()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, art);
    QFETCH(QString, ziel);
    QFETCH(QString, datei);
    QFETCH(QString, grund);
    QFETCH(int, rechte);
    QFETCH(bool, alsRoot);
    if (alsRoot && ::geteuid() != 0)
        QSKIP("needs root");

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QDir dir(ordner.path());
    QVERIFY(dir.mkdir(QStringLiteral("nurlesen")));
    const QByteArray alt("die Datei von gestern");
    const QString dateiPfad = dir.filePath(datei);
    {
        QFile f(dateiPfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    // Set after the content is written, because a file of mode 0444 could not be opened for
    // writing. Unlike a mode given on creation, chmod is not reduced by the umask.
    QCOMPARE(::chmod(QFile::encodeName(dateiPfad).constData(), mode_t(rechte)), 0);
    if (ziel != datei)
        QVERIFY(QFile::link(datei, dir.filePath(ziel))); // relative, as users make them
    // Comes last in the set-up, since the file inside the folder has to be created first.
    QCOMPARE(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("nurlesen"))).constData(), 0555), 0);
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());

    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    const QString pfad = dir.filePath(ziel);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    Meldung::protokoll().clear();
    bool ok = false;
    {
        // Left empty for the root rows, which keep root's rights; the other rows switch user until
        // the block ends.
        std::optional<AlsNiemand> niemand;
        if (!alsRoot) {
            niemand.emplace(ordner.path());
            if (!niemand->geschuetzt())
                QSKIP(niemand->grund());
        }
        // An answer is registered only where a refusal is expected, since a successful write shows
        // no box.
        if (!grund.isEmpty())
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
        if (art == QLatin1String("csv"))
            ok = Export::csvSchreiben(nullptr, {{QStringLiteral("1"), QStringLiteral("50,00%")}}, pfad,
                                      QStringLiteral("Würfel"));
        else if (art == QLatin1String("jpg"))
            ok = Export::jpgSchreiben(nullptr, bild, pfad, QStringLiteral("Würfel"));
        else
            ok = Export::drucken(nullptr, drucker, bild);
    }
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("nurlesen"))).constData(), 0755);

    QCOMPARE(ok, grund.isEmpty());
    struct stat danach;
    QCOMPARE(::stat(QFile::encodeName(dateiPfad).constData(), &danach), 0);
    // st_mode also holds the file type; the mask keeps the permission and special bits, so 0100640
    // becomes 0640.
    QCOMPARE(int(danach.st_mode & 07777), rechte);
    // Refused rows end in this branch. What follows concerns the link rows alone, the ones with an
    // empty reason.
    if (!ok) {
        QCOMPARE(Meldung::protokoll().size(), 1);
        const QString meldung = Meldung::protokoll().first();
        QVERIFY2(meldung.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad))), qPrintable(meldung));
        QVERIFY2(meldung.endsWith(grund), qPrintable(meldung));
        QCOMPARE(bestand(ordner.path()), vorher);
        return;
    }
    QCOMPARE(Meldung::protokoll().size(), 0);
    QVERIFY(QFileInfo(pfad).isSymLink());
    // symLinkTarget() returns an absolute path, so it can be compared with dateiPfad although the
    // link itself is relative.
    QCOMPARE(QFileInfo(pfad).symLinkTarget(), dateiPfad);
    const QByteArray anfang = bestand(ordner.path()).value(dateiPfad).left(4);
    // The CSV file starts with the UTF-8 byte order mark and then the first cell, "1". The literal
    // is split because "\xBF1" would be read as one longer hex escape.
    const QByteArray erwartet = art == QLatin1String("csv")   ? QByteArray("\xEF\xBB\xBF" "1")
                                : art == QLatin1String("jpg") ? QByteArray("\xFF\xD8\xFF")
                                                              : QByteArray("%PDF");
    QVERIFY2(anfang.startsWith(erwartet), anfang.toHex().constData());
    // Nothing else appeared or went: no temporary file, no plain file in the link's place.
    QCOMPARE(bestand(ordner.path()).keys(), vorher.keys());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
#else
    QSKIP("write protection is tested with POSIX modes");
#endif
}

namespace {
// Compared word for word as part of the whole message, so a change to the program's wording has to
// be made here too.
const QString keineDateiGrund = QStringLiteral(
    "An dieser Stelle steht keine gewöhnliche Datei, sondern eine benannte Pipe, ein Gerät oder ein Socket.");

#ifdef Q_OS_UNIX
// A named pipe with a reader that never blocks held open, so that a write that
// wrongly opens it fails the test instead of hanging it.
struct PipeMitLeser {
    explicit PipeMitLeser(const QString& pfad)
    {
        // With O_NONBLOCK the reading end opens at once, without waiting for a writer. If either
        // step fails, fd stays -1, which the tests check before going on.
        if (::mkfifo(QFile::encodeName(pfad).constData(), 0644) == 0)
            fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK);
    }
    // Closes the reading end only; the pipe's entry goes with the temporary folder.
    ~PipeMitLeser()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd = -1;
};
#endif
} // namespace

void TstExport::keineDatei_data()
{
    QTest::addColumn<QString>("art");
    for (const char* art : {"csv", "jpg", "pdf"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

// A named pipe in the chosen file's place is refused with its reason and stays a
// pipe: before, JPEG and CSV replaced it by a plain file, and printing hung on it.
void TstExport::keineDatei()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, art);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("Würfel.") + art);
    const PipeMitLeser pipe(pfad);
    QVERIFY(pipe.fd >= 0);
    const QMap<QString, QByteArray> vorher = bestand(ordner.path());
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    Meldung::protokoll().clear();
    beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
    const bool ok = art == QLatin1String("csv")
        ? Export::csvSchreiben(nullptr, {{QStringLiteral("1"), QStringLiteral("50,00%")}}, pfad, QStringLiteral("Würfel"))
        : art == QLatin1String("jpg") ? Export::jpgSchreiben(nullptr, bild, pfad, QStringLiteral("Würfel"))
                                      : Export::drucken(nullptr, drucker, bild);
    QVERIFY(!ok);
    // Comparing the whole list checks the number of messages and the full text in one step.
    QCOMPARE(Meldung::protokoll(), QStringList{Schreiben::nichtGeschrieben(pfad, keineDateiGrund)});
    QCOMPARE(bestand(ordner.path()), vorher);
    char c;
    // With no writer and nothing buffered, read() returns 0. A byte sent would give 1, and a
    // writer still holding the pipe open would give -1.
    QCOMPARE(::read(pipe.fd, &c, 1), ssize_t(0)); // nothing came through it either
    // Existing without being a regular file shows that no plain file took the pipe's place.
    QVERIFY(QFileInfo(pfad).exists() && !QFileInfo(pfad).isFile());
#else
    QSKIP("named pipes are POSIX");
#endif
}

void TstExport::druckdialogPrueftDatei_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("grund"); // empty: the dialog is accepted
    QTest::newRow("benannte Pipe") << QStringLiteral("pipe.pdf") << keineDateiGrund;
    QTest::newRow("neue Datei") << QStringLiteral("neu.pdf") << QString();
}

// Qt's print dialog opens the file it is to print into when OK is pressed, and a
// named pipe kept it waiting for good; ours is refused before, the dialog stays open.
void TstExport::druckdialogPrueftDatei()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // Made for both rows; the second one chooses a new name beside it.
    const PipeMitLeser pipe(QDir(ordner.path()).filePath(QStringLiteral("pipe.pdf")));
    QVERIFY(pipe.fd >= 0);
    const QString pfad = QDir(ordner.path()).filePath(ziel);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    Meldung::protokoll().clear();
    bool offenNachOk = false, feldAktiv = false;
    beiModal<QPrintDialog>([&](QPrintDialog* d) {
        // The file name field is enabled only when the dialog is set to print into a file, so this
        // confirms that the test exercises that case.
        feldAktiv = d->findChild<QLineEdit*>(QStringLiteral("filename"))->isEnabled();
        QPushButton* ok = nullptr;
        // Dialogs nested in the print dialog may have button boxes of their own; comparing
        // window() picks the one that belongs to `d` itself.
        for (auto* knoepfe : d->findChildren<QDialogButtonBox*>())
            if (knoepfe->window() == d)
                ok = knoepfe->button(QDialogButtonBox::Ok);
        QVERIFY(ok);
        // Registered before the click, because click() returns only after the message box has been
        // closed.
        if (!grund.isEmpty())
            beiModal<QMessageBox>([](QMessageBox* m) { m->accept(); });
        ok->click();
        // Still visible after OK means that the choice was refused. Rejecting then ends the
        // dialog, so that druckerWaehlen can return.
        offenNachOk = d->isVisible();
        if (offenNachOk)
            d->reject();
    });
    const bool angenommen = Export::druckerWaehlen(nullptr, drucker);
    QVERIFY(feldAktiv);
    QCOMPARE(angenommen, grund.isEmpty());
    // The two outcomes exclude each other: accepted and closed for the new file, refused and still
    // open for the pipe.
    QCOMPARE(offenNachOk, !grund.isEmpty());
    QCOMPARE(Meldung::protokoll(), grund.isEmpty() ? QStringList() : QStringList{Schreiben::nichtGeschrieben(pfad, grund)});
    if (angenommen)
        QCOMPARE(drucker.outputFileName(), pfad);
    QVERIFY(!QFileInfo::exists(QDir(ordner.path()).filePath(QStringLiteral("neu.pdf")))); // Qt's probe leaves none
#else
    QSKIP("named pipes are POSIX");
#endif
}

// Creates the QApplication that the windows, dialogs and clipboard need, then runs the test class.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
