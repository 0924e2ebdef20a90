#pragma once
// Helpers for tests of writing files: what a folder holds, and a full disk.
#include <QDirIterator>
#include <QFile>
#include <QMap>

#ifdef Q_OS_UNIX
#include <QTemporaryFile>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#endif

// Names and contents of everything below a folder, to prove a failed write changed nothing.
inline QMap<QString, QByteArray> bestand(const QString& ordner)
{
    QMap<QString, QByteArray> ergebnis;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        const QFileInfo& info = it.fileInfo();
        // A named pipe is never opened: reading one would wait for a writer.
        ergebnis.insert(pfad, info.isDir()                       ? QByteArray("<Ordner>")
                              : info.exists() && !info.isFile() ? QByteArray("<keine Datei>")
                              : f.open(QIODevice::ReadOnly)     ? f.readAll()
                                                                : QByteArray("<?>"));
    }
    return ergebnis;
}

#ifdef Q_OS_UNIX
// Makes writes past a size fail like a full disk, which also stops root.
class Groessengrenze {
public:
    explicit Groessengrenze(rlim_t grenze)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Groessengrenze() { setrlimit(RLIMIT_FSIZE, &m_alt); }
    Groessengrenze(const Groessengrenze&) = delete;
    Groessengrenze& operator=(const Groessengrenze&) = delete;

private:
    rlimit m_alt{};
};
#endif

#ifdef Q_OS_UNIX
// Root writes through any write protection, so a test of it acts as the user
// nobody meanwhile: the folder is handed to nobody first, then the effective ids
// change (and change back at the end). Anyone else stays who they are. Where
// nobody cannot reach the folder (a temporary folder below root's home), root
// stays root, as every write there would fail for that reason alone.
class AlsNiemand {
public:
    explicit AlsNiemand(const QString& ordner)
    {
        if (::geteuid() != 0)
            return;
        QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList pfade{ordner};
        while (it.hasNext())
            pfade << it.next();
        for (const QString& pfad : pfade)
            if (::lchown(QFile::encodeName(pfad).constData(), niemand, niemand) != 0)
                return;
        m_gruppen.resize(size_t(::getgroups(0, nullptr)));
        ::getgroups(int(m_gruppen.size()), m_gruppen.data());
        m_gruppe = ::getegid();
        m_gewechselt = true;
        if (::setgroups(0, nullptr) == 0 && ::setegid(niemand) == 0)
            ::seteuid(niemand);
        if (!geschuetzt())
            return;
        const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::close(fd);
            return;
        }
        zurueck();
        m_grund = "the user nobody cannot reach the temporary folder";
    }
    ~AlsNiemand() { zurueck(); }
    // True when write protection now holds for this process.
    bool geschuetzt() const { return ::geteuid() != 0; }
    // Why not, for a test that needs it to skip with.
    const char* grund() const { return m_grund; }
    AlsNiemand(const AlsNiemand&) = delete;
    AlsNiemand& operator=(const AlsNiemand&) = delete;

private:
    void zurueck()
    {
        if (!m_gewechselt)
            return;
        ::seteuid(0);
        ::setegid(m_gruppe);
        ::setgroups(m_gruppen.size(), m_gruppen.data());
        m_gewechselt = false;
    }
    static constexpr uid_t niemand = 65534;
    std::vector<gid_t> m_gruppen;
    gid_t m_gruppe = 0;
    bool m_gewechselt = false;
    const char* m_grund = "cannot act as a user other than root here: root writes through any protection";
};

// What the process writes to standard error from construction until text().
class Fehlerausgabe {
public:
    Fehlerausgabe()
    {
        if (!m_datei.open())
            return;
        std::fflush(stderr);
        m_alt = ::dup(2);
        ::dup2(m_datei.handle(), 2);
    }
    ~Fehlerausgabe() { zurueck(); }
    // True from construction until text(), unless no temporary file could be made.
    bool faengt() const { return m_alt >= 0; }
    QString text()
    {
        zurueck();
        m_datei.seek(0);
        return QString::fromUtf8(m_datei.readAll());
    }
    Fehlerausgabe(const Fehlerausgabe&) = delete;
    Fehlerausgabe& operator=(const Fehlerausgabe&) = delete;

private:
    void zurueck()
    {
        if (m_alt < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_alt, 2);
        ::close(m_alt);
        m_alt = -1;
    }
    QTemporaryFile m_datei;
    int m_alt = -1;
};
#endif
