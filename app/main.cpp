#include "Befehlszeile.h"
#include "Fensterplatz.h"
#include "Malflaeche.h"
#include "Sitzungsbus.h"
#include "Sprache.h"
#include "StartU.h"
#include "Startmessung.h"
#include "Zufall.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <tuple>

namespace {
// Without a display Qt ends the start with an English text and abort(). Until
// the application object stands, Qt's words are held back: a fatal one is
// answered with ours and exit code 1, the others are passed on afterwards.
QString keineAnzeige;
QList<std::tuple<QtMsgType, QByteArray, QString>> zurueckgehalten;

void waehrendDesStarts(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtFatalMsg) {
        std::fputs(keineAnzeige.toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    zurueckgehalten.append({typ, QByteArray(kontext.category), text});
}

void weitergeben()
{
    qInstallMessageHandler(nullptr);
    for (const auto& [typ, kategorie, text] : std::as_const(zurueckgehalten))
        qt_message_output(typ, QMessageLogContext(nullptr, 0, nullptr, kategorie.constData()), text);
    zurueckgehalten.clear();
}
} // namespace

int main(int argc, char* argv[])
{
    // Read before any application object exists: --help works on any terminal, and
    // a normal start does not set up and tear down a second one first.
    QCoreApplication::setApplicationVersion(QStringLiteral(KUBARIX_VERSION));
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    Befehlszeile b = BefehlszeileLesen(argumente);
    SpracheSetzen(b.sprache.value_or(SpracheDesSystems()));
    if (b.aktion != Befehlszeile::Starten) {
        // Already in the interface language: no application object is needed for it.
        std::fputs(b.text.toUtf8().constData(), b.aktion == Befehlszeile::Fehler ? stderr : stdout);
        return b.aktion == Befehlszeile::Fehler ? 2 : 0;
    }
    Zufall::festerStartwertSetzen(b.startwert);
    // Qt reads the factor when the application object is made. One from the
    // environment is checked as --skalierung is, and ignored with a word when
    // it is none: the variable may be set for a whole desktop session, where a
    // refusal to start would leave a program that silently does not open.
    std::optional<double> skalierung = b.skalierung;
    if (!skalierung && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString meldung = SkalierungDerUmgebung(qgetenv("QT_SCALE_FACTOR"), &skalierung);
        if (!skalierung) {
            qunsetenv("QT_SCALE_FACTOR");
            std::fputs(meldung.toUtf8().constData(), stderr);
        }
    }
    if (skalierung)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*skalierung));

    keineAnzeige = KeineAnzeige(b);
    qInstallMessageHandler(waehrendDesStarts);
    QApplication app(argc, argv);
    const SitzungsbusVorab bus;
    weitergeben();
    AnwendungEinrichten();
    TfrmStart start;
    Fensterplatz::aufSchirmMitte(&start);
    // The other windows and dialogs are created once the start window is on the
    // screen. For the benchmark (KUBARIX_STARTMESSUNG) the program reports both
    // moments and ends.
    const bool messen = qEnvironmentVariableIsSet("KUBARIX_STARTMESSUNG");
    NachErstemBild(start.pntText, [messen] {
        if (messen)
            StartMelden("erstes-bild");
        FensterAnlegen();
        if (messen) {
            StartMelden("bereit");
            QApplication::quit();
        }
    });
    start.show();
    return app.exec();
}
