#include "Sitzungsbus.h"

#include <QGuiApplication>
#include <QObject>
#ifdef KUBARIX_SITZUNGSBUS
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>
#endif

#ifdef KUBARIX_SITZUNGSBUS
namespace {
const char* const ImmerAn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
const QLatin1String A11yDienst("org.a11y.Bus");
const QLatin1String A11yPfad("/org/a11y/bus");
const QLatin1String StatusSchnittstelle("org.a11y.Status");
const QLatin1String Eigenschaften("org.freedesktop.DBus.Properties");

// Follows org.a11y.Status and keeps Qt's bridge active exactly while it says that
// a reader is on, as later Qt versions do themselves.
class Vorleserwache : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    Vorleserwache() { QAccessible::installActivationObserver(this); }
    ~Vorleserwache() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool an) override
    {
        // Not from inside Qt's own switching.
        if (an)
            QMetaObject::invokeMethod(this, &Vorleserwache::abgleichen, Qt::QueuedConnection);
    }

public slots:
    // On the GUI thread, once the session bus is connected.
    void einrichten()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        bus.connect(A11yDienst, A11yPfad, Eigenschaften, QStringLiteral("PropertiesChanged"), this,
                    SLOT(geaendert(QString, QVariantMap, QStringList)));
        QDBusMessage frage =
            QDBusMessage::createMethodCall(A11yDienst, A11yPfad, Eigenschaften, QStringLiteral("GetAll"));
        frage << QString(StatusSchnittstelle);
        // Asking must not start the accessibility bus where the desktop has none running.
        frage.setAutoStartService(false);
        auto* w = new QDBusPendingCallWatcher(bus.asyncCall(frage), this);
        connect(w, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<QVariantMap> antwort = *w;
            if (!antwort.isError())
                geaendert(StatusSchnittstelle, antwort.value(), {});
            w->deleteLater();
        });
    }

    void geaendert(const QString& schnittstelle, const QVariantMap& werte, const QStringList&)
    {
        if (schnittstelle != StatusSchnittstelle)
            return;
        for (const char* name : {"IsEnabled", "ScreenReaderEnabled"})
            if (werte.contains(QLatin1String(name)))
                m_status[QLatin1String(name)] = werte.value(QLatin1String(name)).toBool();
        m_bekannt = true;
        abgleichen();
    }

private:
    void abgleichen()
    {
        if (!m_bekannt)
            return;
        const bool leser =
            m_status.value(QStringLiteral("IsEnabled")) || m_status.value(QStringLiteral("ScreenReaderEnabled"));
        if (!leser && QAccessible::isActive()) {
            m_ruht = true;
            QAccessible::setActive(false);
        } else if (leser && m_ruht) {
            // Only what was put to rest here: where the bridge never joined the bus,
            // it has nothing to send to.
            m_ruht = false;
            QAccessible::setActive(true);
        }
    }

    QHash<QString, bool> m_status;
    bool m_bekannt = false;
    bool m_ruht = false;
};
} // namespace
#endif

SitzungsbusVorab::SitzungsbusVorab()
{
#ifdef KUBARIX_SITZUNGSBUS
    // Only the desktop platforms carry the bridge; elsewhere the connection would
    // be made for nothing.
    const QString plattform = QGuiApplication::platformName();
    if (plattform != QLatin1String("xcb") && !plattform.startsWith(QLatin1String("wayland")))
        return;
    QObject* wache = nullptr;
    if (!qEnvironmentVariableIsSet(ImmerAn)) {
        // Read by the bridge when the first window shows, after this.
        qputenv(ImmerAn, "1");
        m_wache = std::make_unique<Vorleserwache>();
        wache = m_wache.get();
    }
    try {
        m_verbinden = std::thread([wache] {
            QDBusConnection::sessionBus();
            if (wache)
                QMetaObject::invokeMethod(wache, "einrichten", Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects as it always does.
        if (wache)
            QMetaObject::invokeMethod(wache, "einrichten", Qt::QueuedConnection);
    }
#endif
}

SitzungsbusVorab::~SitzungsbusVorab()
{
    if (m_verbinden.joinable())
        m_verbinden.join();
}

#ifdef KUBARIX_SITZUNGSBUS
#include "Sitzungsbus.moc"
#endif
