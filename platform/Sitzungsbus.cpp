#include "Sitzungsbus.h"

#include <QGuiApplication>
#ifdef KUBARIX_SITZUNGSBUS
#include <QDBusConnection>
#endif

SitzungsbusVorab::SitzungsbusVorab()
{
#ifdef KUBARIX_SITZUNGSBUS
    // Only the desktop platforms carry the bridge; elsewhere the connection would
    // be made for nothing.
    const QString plattform = QGuiApplication::platformName();
    if (plattform != QLatin1String("xcb") && !plattform.startsWith(QLatin1String("wayland")))
        return;
    try {
        m_verbinden = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects as it always does.
    }
#endif
}

SitzungsbusVorab::~SitzungsbusVorab()
{
    if (m_verbinden.joinable())
        m_verbinden.join();
}
