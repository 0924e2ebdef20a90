#include "Zufall.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {
Zufall::Quelle& quelle()
{
    static Zufall::Quelle q{5489u};
    return q;
}

std::optional<std::uint64_t>& befehlszeile()
{
    static std::optional<std::uint64_t> wert;
    return wert;
}

// KUBARIX_SEED as it stands; empty when unset.
std::string_view umgebung()
{
    const char* text = std::getenv("KUBARIX_SEED");
    return text ? std::string_view(text) : std::string_view();
}

std::uint64_t uhrzeit()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Names the seed this series really runs from: it is the one shown in the window too.
std::string warnungUngueltig(std::string_view text, std::uint64_t benutzt)
{
    return QCoreApplication::translate("Zufall", "Kubarix: KUBARIX_SEED=„%1“ ist kein gültiger Startwert (erlaubt ist "
                                                 "eine ganze Zahl von 0 bis %2); diese Serie verwendet den Startwert %3 "
                                                 "aus der Uhrzeit, der auch oben rechts im Fenster steht.")
               .arg(QString::fromUtf8(text.data(), qsizetype(text.size())))
               .arg(std::numeric_limits<std::uint64_t>::max())
               .arg(benutzt)
               .toStdString()
           + '\n';
}
} // namespace

namespace Zufall {

std::optional<std::uint64_t> startwertAusText(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto ziffer = static_cast<std::uint64_t>(c - '0');
        if (wert > (UINT64_MAX - ziffer) / 10)
            return std::nullopt;
        wert = wert * 10 + ziffer;
    }
    return wert;
}

void festerStartwertSetzen(std::optional<std::uint64_t> startwert) { befehlszeile() = startwert; }

namespace {
std::uint64_t startwertWaehlen(bool warnen)
{
    std::optional<std::uint64_t> fest = befehlszeile();
    if (!fest)
        fest = startwertAusText(umgebung());
    const std::uint64_t startwert = fest ? *fest : uhrzeit();
    // A teacher who set a seed believes the run repeatable: say that it is not,
    // for each series, as each takes a seed of its own from the clock.
    // Set but empty counts as not set, as shells make it easy to write.
    const std::string_view text = umgebung();
    if (warnen && !fest && !text.empty()) {
        std::fputs(warnungUngueltig(text, startwert).c_str(), stderr);
        std::fflush(stderr);
    }
    saeen(startwert);
    return startwert;
}
} // namespace

std::uint64_t serieSaeen() { return startwertWaehlen(true); }

std::uint64_t saeen() { return startwertWaehlen(false); }

void saeen(std::uint64_t startwert) { quelle().seed(startwert); }

int zahl(int n)
{
    if (n <= 1)
        return 0;
    // Rejection keeps every value equally likely; the generator's own algorithm
    // (not the library's distribution) keeps seeded runs identical on every platform.
    const std::uint64_t bereich = static_cast<std::uint64_t>(n);
    const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % bereich;
    std::uint64_t x;
    do
        x = quelle()();
    while (x >= grenze);
    return static_cast<int>(x % bereich);
}

} // namespace Zufall
