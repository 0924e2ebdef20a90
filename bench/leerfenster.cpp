// The reference for the program's start-up: a bare Qt window (one empty widget of
// the start window's size) on the same display, reporting its first paint the
// same way the program does.
#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
class Leer : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_gemeldet)
            return;
        m_gemeldet = true;
        QTimer::singleShot(0, [] {
            QFile status(QStringLiteral("/proc/self/status"));
            QByteArray spitze = "0";
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& zeile : status.readAll().split('\n'))
                    if (zeile.startsWith("VmHWM:"))
                        spitze = zeile.mid(6).trimmed().split(' ').value(0);
            std::printf("erstes-bild speicher-kb %s\n", spitze.constData());
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool m_gemeldet = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Leer w;
    w.resize(1016, 733);
    w.show();
    return app.exec();
}
