#include "Jpeg.h"

#include "Schreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h first: jerror.h depends on the library version it defines.
#include <jpeglib.h>
#include <jerror.h>

namespace {
// Texts of this unit, translated in the context "Jpeg".
struct JpegTexte {
    Q_DECLARE_TR_FUNCTIONS(Jpeg)
};
} // namespace

namespace Jpeg {
namespace {

// Beyond this a forged header could make us reserve gigabytes before the
// missing data is noticed; our pictures are far smaller.
constexpr qint64 maxBildpunkte = qint64(1) << 26;

struct Fehlerbehandlung {
    jpeg_error_mgr basis; // first member: libjpeg hands back a pointer to it
    std::jmp_buf sprung;
    char meldung[JMSG_LENGTH_MAX];
    int code;
};

// libjpeg's own handler calls exit(); we jump back to the caller instead.
void fehlerAbbruch(j_common_ptr info)
{
    auto* fb = reinterpret_cast<Fehlerbehandlung*>(info->err);
    info->err->format_message(info, fb->meldung);
    fb->code = info->err->msg_code;
    std::longjmp(fb->sprung, 1);
}

// Warnings that mean the picture itself is damaged; libjpeg would otherwise
// fill the missing part with grey and report success.
void meldungVermerken(j_common_ptr info, int stufe)
{
    if (stufe >= 0)
        return;
    switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
#if JPEG_LIB_VERSION >= 70 || defined(C_ARITH_CODING_SUPPORTED) || defined(D_ARITH_CODING_SUPPORTED)
    case JWRN_ARITH_BAD_CODE:
#endif
        fehlerAbbruch(info);
        break;
    default:
        ++info->err->num_warnings;
    }
}

// Keeps libjpeg from printing to stderr.
void meldungAusgeben(j_common_ptr) {}

jpeg_error_mgr* einrichten(Fehlerbehandlung* fb)
{
    std::memset(fb, 0, sizeof *fb);
    jpeg_std_error(&fb->basis);
    fb->basis.error_exit = fehlerAbbruch;
    fb->basis.emit_message = meldungVermerken;
    fb->basis.output_message = meldungAusgeben;
    return &fb->basis;
}

// German words for the failures users actually meet; libjpeg's own text stays
// in brackets for whoever has to dig deeper.
QString grundVon(const Fehlerbehandlung& fb)
{
    const QString original = QString::fromLocal8Bit(fb.meldung);
    QString text;
    switch (fb.code) {
    case JERR_NO_SOI:
        text = JpegTexte::tr("keine JPEG-Datei");
        break;
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
        text = JpegTexte::tr("die Daten enden vorzeitig");
        break;
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
        text = JpegTexte::tr("die Bilddaten sind beschädigt");
        break;
    case JERR_IMAGE_TOO_BIG:
        text = JpegTexte::tr("das Bild ist zu groß für JPEG");
        break;
    case JERR_OUT_OF_MEMORY:
        text = JpegTexte::tr("nicht genug Speicher frei");
        break;
    default:
        return JpegTexte::tr("libjpeg meldet: %1").arg(original);
    }
    return QStringLiteral("%1 (libjpeg: %2)").arg(text, original);
}

void setzen(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
}

// Everything that may longjmp lives in its own frame and works only through
// pointers into the caller's frame, so no C++ object is skipped by the jump
// and no local changed after setjmp is read after it.
bool dekodierenMitSprung(jpeg_decompress_struct* info, Fehlerbehandlung* fb, const QByteArray* daten,
                         QImage* bild, std::vector<JSAMPLE>* zeile, QString* grund)
{
    if (setjmp(fb->sprung)) {
        *grund = grundVon(*fb);
        return false;
    }
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(daten->constData()),
                 static_cast<unsigned long>(daten->size()));
    jpeg_read_header(info, TRUE);

    switch (info->jpeg_color_space) {
    case JCS_GRAYSCALE:
        info->out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
#if defined(JCS_ALPHA_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // libjpeg-turbo writes the rows of an RGB32 picture itself, its fourth byte
        // 0xFF as RGB32 wants it: no second pass.
        info->out_color_space = JCS_EXT_BGRA;
#else
        info->out_color_space = JCS_RGB;
#endif
        break;
    default:
        *grund = JpegTexte::tr("Bilder mit %1 Farbkomponenten werden nicht unterstützt")
                     .arg(info->num_components);
        return false;
    }
    if (qint64(info->image_width) * info->image_height > maxBildpunkte) {
        *grund = JpegTexte::tr("das Bild ist mit %1 × %2 Bildpunkten zu groß")
                     .arg(info->image_width)
                     .arg(info->image_height);
        return false;
    }

    jpeg_start_decompress(info);
    *bild = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB32);
    if (bild->isNull()) {
        *grund = JpegTexte::tr("nicht genug Speicher frei");
        return false;
    }
    const int breite = int(info->output_width);
    const int kanaele = info->output_components;
    if (kanaele != 4)
        zeile->resize(std::size_t(breite) * std::size_t(kanaele));

    while (info->output_scanline < info->output_height) {
        const int y = int(info->output_scanline);
        if (kanaele == 4) {
            JSAMPROW ziel = bild->scanLine(y);
            if (jpeg_read_scanlines(info, &ziel, 1) != 1) {
                *grund = JpegTexte::tr("die Daten enden vorzeitig");
                return false;
            }
            continue;
        }
        JSAMPROW quelle = zeile->data();
        if (jpeg_read_scanlines(info, &quelle, 1) != 1) {
            *grund = JpegTexte::tr("die Daten enden vorzeitig");
            return false;
        }
        auto* ziel = reinterpret_cast<QRgb*>(bild->scanLine(y));
        if (kanaele == 1) {
            for (int x = 0; x < breite; ++x)
                ziel[x] = qRgb(quelle[x], quelle[x], quelle[x]);
        } else {
            for (int x = 0; x < breite; ++x, quelle += 3)
                ziel[x] = qRgb(quelle[0], quelle[1], quelle[2]);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

QImage dekodieren(const QByteArray& daten, QString* grund)
{
    if (daten.isEmpty()) {
        *grund = JpegTexte::tr("keine Daten vorhanden");
        return {};
    }
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    Fehlerbehandlung fb;
    info.err = einrichten(&fb);

    QImage bild;
    std::vector<JSAMPLE> zeile;
    const bool ok = dekodierenMitSprung(&info, &fb, &daten, &bild, &zeile, grund);
    jpeg_destroy_decompress(&info);
    return ok ? bild : QImage();
}

bool kodierenMitSprung(jpeg_compress_struct* info, Fehlerbehandlung* fb, const QImage* quelle,
                       unsigned char** puffer, unsigned long* groesse, QString* grund)
{
    if (setjmp(fb->sprung)) {
        *grund = grundVon(*fb);
        return false;
    }
    jpeg_create_compress(info);
    jpeg_mem_dest(info, puffer, groesse);

    info->image_width = JDIMENSION(quelle->width());
    info->image_height = JDIMENSION(quelle->height());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, 100, TRUE);
    info->write_JFIF_header = TRUE;
    // The picture's own density: one taken at a pixel ratio of 2 is stamped 192 dpi
    // and prints at the size of one taken at 1.
    auto dpi = [](int dotsPerMeter) { return UINT16(dotsPerMeter > 0 ? qBound(1, qRound(dotsPerMeter * 0.0254), 65535) : 96); };
    info->density_unit = 1;
    info->X_density = dpi(quelle->dotsPerMeterX());
    info->Y_density = dpi(quelle->dotsPerMeterY());

    jpeg_start_compress(info, TRUE);
    // The source is RGB888: its rows are exactly the samples libjpeg wants.
    while (info->next_scanline < info->image_height) {
        auto* reihe = const_cast<JSAMPROW>(quelle->constScanLine(int(info->next_scanline)));
        jpeg_write_scanlines(info, &reihe, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

} // namespace

QImage lesen(const QByteArray& daten, QString* fehler)
{
    QString grund;
    QImage bild = dekodieren(daten, &grund);
    if (bild.isNull())
        setzen(fehler, JpegTexte::tr("Die Bilddaten sind kein lesbares JPEG-Bild: %1").arg(grund));
    return bild;
}

QImage lesenDatei(const QString& pfad, QString* fehler)
{
    const QString name = QDir::toNativeSeparators(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        setzen(fehler, JpegTexte::tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                           .arg(name, datei.errorString()));
        return {};
    }
    QString grund;
    QImage bild = dekodieren(datei.readAll(), &grund);
    if (bild.isNull())
        setzen(fehler, JpegTexte::tr("Die Datei „%1“ ist kein lesbares JPEG-Bild: %2").arg(name, grund));
    return bild;
}

QByteArray kodieren(const QImage& bild, QString* grund)
{
    if (bild.isNull()) {
        if (grund)
            *grund = JpegTexte::tr("kein Bild vorhanden");
        return {};
    }
    QImage quelle;
    if (bild.hasAlphaChannel()) {
        // JPEG has no alpha; blending onto white matches the ground of our pictures.
        quelle = QImage(bild.size(), QImage::Format_RGB888);
        quelle.setDotsPerMeterX(bild.dotsPerMeterX());
        quelle.setDotsPerMeterY(bild.dotsPerMeterY());
        quelle.fill(Qt::white);
        QPainter p(&quelle);
        p.drawImage(QRect(QPoint(), bild.size()), bild); // every pixel, at any pixel ratio
    } else {
        quelle = bild.convertToFormat(QImage::Format_RGB888);
    }

    jpeg_compress_struct info;
    std::memset(&info, 0, sizeof info);
    Fehlerbehandlung fb;
    info.err = einrichten(&fb);
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    QString text;
    const bool ok = kodierenMitSprung(&info, &fb, &quelle, &puffer, &groesse, &text);
    jpeg_destroy_compress(&info);
    QByteArray daten;
    if (ok)
        daten = QByteArray(reinterpret_cast<const char*>(puffer), qsizetype(groesse));
    std::free(puffer); // jpeg_mem_dest allocates with malloc and leaves freeing to us
    if (!ok && grund)
        *grund = text;
    return daten;
}

bool schreiben(const QImage& bild, const QString& pfad, QString* fehler)
{
    const QString name = QDir::toNativeSeparators(pfad);
    if (bild.isNull()) {
        setzen(fehler, Schreiben::nichtGeschrieben(pfad, JpegTexte::tr("kein Bild vorhanden")));
        return false;
    }
    QString grund;
    const QByteArray daten = kodieren(bild, &grund);
    if (daten.isEmpty()) {
        setzen(fehler, JpegTexte::tr("Das Bild für „%1“ konnte nicht als JPEG umgewandelt werden: %2")
                           .arg(name, grund));
        return false;
    }

    // An existing file survives any failure.
    QString grundText;
    if (!Schreiben::dateiErsetzen(pfad, daten, &grundText)) {
        setzen(fehler, Schreiben::nichtGeschrieben(pfad, grundText));
        return false;
    }
    return true;
}

QImage farbeTransparent(QImage bild, QRgb farbe, int toleranz)
{
    if (bild.isNull())
        return {};
    QImage ergebnis;
    if (bild.format() == QImage::Format_RGB32) {
        // Every pixel is opaque, so the same bytes are already premultiplied: no copy.
        ergebnis = std::move(bild);
        ergebnis.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    }
    const int r = qRed(farbe);
    const int g = qGreen(farbe);
    const int b = qBlue(farbe);
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* punkte = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x) {
            const QRgb p = punkte[x];
            if (std::abs(qRed(p) - r) <= toleranz && std::abs(qGreen(p) - g) <= toleranz
                && std::abs(qBlue(p) - b) <= toleranz)
                punkte[x] = qRgba(0, 0, 0, 0);
        }
    }
    if (ergebnis.format() != QImage::Format_ARGB32_Premultiplied)
        ergebnis.convertTo(QImage::Format_ARGB32_Premultiplied);
    return ergebnis;
}

} // namespace Jpeg
