#include "Startmessung.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
class ErstesBild : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            // After the paint event has done its work, not inside it.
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
        return false;
    }

private:
    bool m_gemeldet = false;
};
} // namespace

void ErstesBildMelden(QWidget* widget) { widget->installEventFilter(new ErstesBild(widget)); }
