// Writes a picture in the raw form Bilder::roh() draws from: rohbild picture.png out.roh
#include "Bilder.h"

#include <QSaveFile>
#include <cstdio>

// Exit code 2 means wrong usage, 1 a picture that cannot be read, converted or written, 0 success.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("rohbild BILD.png ZIEL.roh\n", stderr);
        return 2;
    }
    const QImage bild = Bilder::lesen(QString::fromLocal8Bit(argv[1]));
    if (bild.isNull()) {
        std::fprintf(stderr, "rohbild: %s ist kein lesbares Bild\n", argv[1]);
        return 1;
    }
    const QByteArray daten = Bilder::rohdaten(bild);
    if (daten.isEmpty()) {
        std::fprintf(stderr, "rohbild: %s hat eine Farbtabelle\n", argv[1]);
        return 1;
    }
    QSaveFile ziel(QString::fromLocal8Bit(argv[2]));
    // The target is replaced only by commit(): after a failed or short write, a file already there
    // keeps its old content.
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(daten) != daten.size() || !ziel.commit()) {
        std::fprintf(stderr, "rohbild: %s konnte nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
