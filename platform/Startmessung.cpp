/*
 * Puts work off until a widget has been painted, and reports the process's memory use from the
 * proc file system.
 */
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
            // A moved-from std::function has no specified content; clearing it makes the test
            // above fail for any further paint event.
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

qint64 ProzessStatusKb(const char* feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon makes the whole field name match: "VmHWM:  12345 kB" gives 12345.
    const QByteArray name = QByteArray(feld) + ':';
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(name))
            return zeile.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void StartMelden(const char* was)
{
    std::printf("%s speicher-kb %lld\n", was, static_cast<long long>(ProzessStatusKb("VmHWM")));
    // Stdout is buffered when piped; flushing hands the line over at once.
    std::fflush(stdout);
}
