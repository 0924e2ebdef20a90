#include "Zufall.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {
std::mt19937_64& quelle()
{
    static std::mt19937_64 q{5489u};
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

std::string warnungUngueltig(std::string_view text, std::uint64_t benutzt)
{
    return QCoreApplication::translate("Zufall", "Kubarix: KUBARIX_SEED=„%1“ ist kein gültiger Startwert (erlaubt ist "
                                                 "eine ganze Zahl von 0 bis %2); verwendet wird der Startwert %3 "
                                                 "aus der Uhrzeit.\n")
        .arg(QString::fromUtf8(text.data(), qsizetype(text.size())))
        .arg(UINT64_MAX)
        .arg(benutzt)
        .toStdString();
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

std::uint64_t serieSaeen()
{
    std::optional<std::uint64_t> fest = befehlszeile();
    if (!fest)
        fest = startwertAusText(umgebung());
    const std::uint64_t startwert = fest ? *fest : uhrzeit();
    saeen(startwert);
    return startwert;
}

std::uint64_t saeen()
{
    const std::uint64_t startwert = serieSaeen();
    // A teacher who set a seed believes the run repeatable: say that it is not.
    // Set but empty counts as not set, as shells make it easy to write.
    const std::string_view text = umgebung();
    if (!befehlszeile() && !text.empty() && !startwertAusText(text)) {
        std::fputs(warnungUngueltig(text, startwert).c_str(), stderr);
        std::fflush(stderr);
    }
    return startwert;
}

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
