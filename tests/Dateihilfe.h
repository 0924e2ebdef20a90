#pragma once
// Helpers for tests of writing files: what a folder holds, and a full disk.
#include <QDirIterator>
#include <QFile>
#include <QMap>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// Names and contents of everything below a folder, to prove a failed write changed nothing.
inline QMap<QString, QByteArray> bestand(const QString& ordner)
{
    QMap<QString, QByteArray> ergebnis;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        ergebnis.insert(pfad, it.fileInfo().isDir() ? QByteArray("<Ordner>")
                                                    : (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<?>")));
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
