#include "Export.h"

#include "Dateiname.h"
#include "Jpeg.h"
#include "Meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace {
// Hourglass for as long as it lives, restored on every way out.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};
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
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    return bild;
}

void inZwischenablage(const QImage& bild) { QApplication::clipboard()->setImage(bild); }

bool jpgSchreiben(QWidget* eltern, const QImage& bild, const QString& gewaehlt, const QString& standardName)
{
    const QString ziel = JpgDateiname(gewaehlt, standardName);
    QString fehler;
    bool ok;
    {
        Sanduhr s;
        ok = Jpeg::schreiben(bild, ziel, &fehler);
    }
    if (!ok)
        Meldung::fehler(eltern, fehler);
    return ok;
}

bool alsJpg(QWidget* eltern, const QImage& bild, const QString& standardName)
{
    QFileDialog dlg(eltern, QStringLiteral("Speichern unter"), letzterOrdner(),
                    QStringLiteral("JPEG-Grafikdatei (*.jpg)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // An existing file of the same name is overwritten without asking, as always.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.selectFile(standardName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    const QString gewaehlt = dlg.selectedFiles().constFirst();
    letzterOrdner() = QFileInfo(gewaehlt).absolutePath();
    return jpgSchreiben(eltern, bild, gewaehlt, standardName);
}

bool drucken(QPrinter& drucker, const QImage& bild)
{
    Sanduhr s;
    QPainter p;
    if (!p.begin(&drucker))
        return false;
    const QRect seite = p.viewport();
    QSize groesse = bild.size();
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    p.setViewport(seite.x(), seite.y(), groesse.width(), groesse.height());
    p.setWindow(bild.rect());
    p.drawImage(0, 0, bild);
    return p.end();
}

} // namespace Export
