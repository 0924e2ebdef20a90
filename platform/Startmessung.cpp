#include "Startmessung.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
class ErstesBild : public QObject {
public:
    ErstesBild(QWidget* widget, std::function<void()> danach) : QObject(widget), m_danach(std::move(danach)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_danach) {
            // After the paint event has done its work, not inside it.
            QTimer::singleShot(0, o, std::move(m_danach));
            m_danach = nullptr;
            o->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_danach;
};
} // namespace

void NachErstemBild(QWidget* widget, std::function<void()> danach)
{
    widget->installEventFilter(new ErstesBild(widget, std::move(danach)));
}

void StartMelden(const char* was)
{
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray spitze = "0";
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& zeile : status.readAll().split('\n'))
            if (zeile.startsWith("VmHWM:"))
                spitze = zeile.mid(6).trimmed().split(' ').value(0);
    std::printf("%s speicher-kb %s\n", was, spitze.constData());
    std::fflush(stdout);
}
