#include "Export.h"

#include "Csv.h"
#include "Dateiname.h"
#include "Jpeg.h"
#include "Leinwand.h"
#include "Meldung.h"
#include "Schreiben.h"

#include <QCoreApplication>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {
// Texts of this unit, translated in the context "Export".
struct ExportTexte {
    Q_DECLARE_TR_FUNCTIONS(Export)
};
} // namespace

namespace {
// Hourglass for as long as it lives, restored on every way out.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

// Runs schreiben(&fehler) under the hourglass and shows fehler when it fails; the
// message waits until the cursor is back.
template <class Schreiber>
bool schreibenUndMelden(QWidget* eltern, Schreiber schreiben)
{
    QString fehler;
    bool ok;
    {
        Sanduhr s;
        ok = schreiben(&fehler);
    }
    if (!ok)
        Meldung::fehler(eltern, fehler);
    return ok;
}
} // namespace

namespace Export {

QString& letzterOrdner()
{
    static QString ordner = QDir::currentPath();
    return ordner;
}

QImage fensterBild(QWidget* fenster)
{
    QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A picture taken at a pixel ratio of 2 has twice the pixels and prints at the same size.
    Leinwand::dichteSetzen(bild);
    return bild;
}

void inZwischenablage(const QImage& bild) { QApplication::clipboard()->setImage(bild); }

bool jpgSchreiben(QWidget* eltern, const QImage& bild, const QString& gewaehlt, const QString& standardName)
{
    const QString ziel = JpgDateiname(gewaehlt, standardName);
    return schreibenUndMelden(eltern, [&](QString* fehler) { return Jpeg::schreiben(bild, ziel, fehler); });
}

namespace {
// The save dialog of every export; an empty name when cancelled.
QString dateiWaehlen(QWidget* eltern, const QString& filter, const QString& standardName)
{
    QFileDialog dlg(eltern, ExportTexte::tr("Speichern unter"), letzterOrdner(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // An existing file of the same name is overwritten without asking, as always.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.selectFile(standardName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    const QString gewaehlt = dlg.selectedFiles().constFirst();
    letzterOrdner() = QFileInfo(gewaehlt).absolutePath();
    return gewaehlt;
}
} // namespace

bool alsJpg(QWidget* eltern, const QImage& bild, const QString& standardName)
{
    const QString gewaehlt = dateiWaehlen(eltern, ExportTexte::tr("JPEG-Grafikdatei (*.jpg)"), standardName);
    return !gewaehlt.isEmpty() && jpgSchreiben(eltern, bild, gewaehlt, standardName);
}

bool alsCsv(QWidget* eltern, const QList<QStringList>& tabelle, const QString& standardName)
{
    const QString gewaehlt = dateiWaehlen(eltern, ExportTexte::tr("CSV-Datei (*.csv)"), standardName);
    return !gewaehlt.isEmpty() && csvSchreiben(eltern, tabelle, gewaehlt, standardName);
}

bool csvSchreiben(QWidget* eltern, const QList<QStringList>& tabelle, const QString& gewaehlt,
                  const QString& standardName)
{
    const QString ziel = Dateiname(gewaehlt, standardName, QStringLiteral(".csv"));
    return schreibenUndMelden(eltern, [&](QString* fehler) {
        QString grund;
        if (Schreiben::dateiErsetzen(ziel, CsvText(tabelle), &grund))
            return true;
        *fehler = Schreiben::nichtGeschrieben(ziel, grund);
        return false;
    });
}

namespace {

bool seiteMalen(QPaintDevice* geraet, const QImage& bild)
{
    QPainter p;
    if (!p.begin(geraet))
        return false;
    const QRect seite = p.viewport();
    QSize groesse = bild.size();
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    p.setViewport(seite.x(), seite.y(), groesse.width(), groesse.height());
    p.setWindow(bild.rect());
    p.drawImage(0, 0, bild);
    return p.end();
}

// The printer's PDF engine does not report a failed write, so the page is made
// in memory with the printer's settings and written by us.
bool alsPdf(const QPrinter& drucker, const QImage& bild, QString* fehler)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    bool gemalt;
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setResolution(drucker.resolution());
        pdf.setPdfVersion(drucker.pdfVersion());
        pdf.setTitle(drucker.docName());
        pdf.setCreator(drucker.creator());
        gemalt = seiteMalen(&pdf, drucker.colorMode() == QPrinter::GrayScale
                                      ? bild.convertToFormat(QImage::Format_Grayscale8)
                                      : bild);
    }
    QString grund = ExportTexte::tr("Die Seite konnte nicht erzeugt werden.");
    if (gemalt && Schreiben::dateiErsetzen(drucker.outputFileName(), puffer.data(), &grund))
        return true;
    *fehler = Schreiben::nichtGeschrieben(drucker.outputFileName(), grund);
    return false;
}

} // namespace

bool druckerWaehlen(QWidget* eltern, QPrinter& drucker)
{
    QPrintDialog dlg(&drucker, eltern);
    // Qt's dialog checks a file to print into by opening it for appending when OK
    // is pressed (its private slot _q_checkFields, called by the button box's
    // accepted signal); the field it reads is enabled only while a file is the
    // target. Our check goes first, and passes the rest on to Qt's.
    auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("filename"));
    QDialogButtonBox* knoepfe = nullptr;
    for (QDialogButtonBox* b : dlg.findChildren<QDialogButtonBox*>())
        if (b->window() == &dlg)
            knoepfe = b;
    const int qtPruefung = dlg.metaObject()->indexOfMethod("_q_checkFields()");
    if (feld && knoepfe && qtPruefung >= 0
        && QObject::disconnect(knoepfe, &QDialogButtonBox::accepted, &dlg, nullptr)) {
        QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, [&dlg, feld, qtPruefung] {
            QString grund;
            if (feld->isEnabled() && !Schreiben::zielPruefen(feld->text(), &grund)) {
                Meldung::fehler(&dlg, Schreiben::nichtGeschrieben(feld->text(), grund));
                feld->setFocus();
                feld->selectAll();
                return;
            }
            dlg.metaObject()->method(qtPruefung).invoke(&dlg);
        });
    }
    return dlg.exec() == QDialog::Accepted;
}

bool drucken(QWidget* eltern, QPrinter& drucker, const QImage& bild)
{
    return schreibenUndMelden(eltern, [&](QString* fehler) {
        if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
            return alsPdf(drucker, bild, fehler);
        if (seiteMalen(&drucker, bild) && drucker.printerState() != QPrinter::Error)
            return true;
        *fehler = ExportTexte::tr("Das Formular konnte nicht gedruckt werden.");
        return false;
    });
}

} // namespace Export
