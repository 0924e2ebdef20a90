/*
 * Seals a short text under a typed word and opens it again, using libsodium. Both directions take
 * the same path: check the input, turn the word into composed UTF-8, derive a 32-byte key from it
 * with the salt and costs held in the Geheimnis, then run the authenticated cipher over one block
 * of fixed size. verbergen picks salt, nonce and costs itself, while aufdecken is handed them and
 * so checks sizes and costs before the library sees them. A failure comes back as nullopt without
 * telling which step it was.
 */
#include "Verborgen.h"

#include <algorithm>
#include <sodium.h>

namespace Verborgen {

namespace {

// The buffers are sized by the header's plain numbers but read and written by libsodium's, so the
// build must stop if the two differ.
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == NonceBytes);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);
static_assert(crypto_pwhash_SALTBYTES == SalzBytes);
static_assert(GeheimBytes == KlarBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES);

// sodium_init returns 1 when the library is already set up, so asking before every operation is
// fine; only a negative result is a failure.
bool bereit() { return sodium_init() >= 0; }

// The word as bytes, composed (NFC) so that an umlaut typed either way is the same word.
QByteArray wortBytes(const QString& wort) { return wort.normalized(QString::NormalizationForm_C).toUtf8(); }

// Wipes a byte array's contents when it goes.
struct Geloescht {
    // A reference, so the array must be declared before its guard. It must not be shared either:
    // data() would detach, and the wipe would miss the other copy.
    QByteArray& daten;
    ~Geloescht()
    {
        if (!daten.isEmpty())
            sodium_memzero(daten.data(), static_cast<size_t>(daten.size()));
    }
};

bool schluesselAbleiten(unsigned char (&schluessel)[32], const QByteArray& wort, const Geheimnis& g)
{
    return crypto_pwhash(schluessel, sizeof schluessel, wort.constData(), static_cast<unsigned long long>(wort.size()),
                         reinterpret_cast<const unsigned char*>(g.salz.constData()), g.durchlaeufe,
                         static_cast<size_t>(g.speicher), crypto_pwhash_ALG_ARGON2ID13)
        == 0;
}

} // namespace

bool KostenErlaubt(quint64 durchlaeufe, quint64 speicher)
{
    // Both ends are inclusive. The costs verbergen writes must stay within them, or aufdecken
    // refuses what was just sealed.
    return durchlaeufe >= crypto_pwhash_OPSLIMIT_INTERACTIVE && durchlaeufe <= crypto_pwhash_OPSLIMIT_SENSITIVE
        && speicher >= crypto_pwhash_MEMLIMIT_INTERACTIVE && speicher <= crypto_pwhash_MEMLIMIT_MODERATE;
}

bool WortGeeignet(const QString& wort)
{
    // Only the test trims: blanks at either end count towards the length and stay part of the
    // word.
    return wort.normalized(QString::NormalizationForm_C).size() >= MindestWortlaenge && !wort.trimmed().isEmpty();
}

std::optional<Geheimnis> verbergen(const QString& wert, const QString& wort, const QByteArray& zusatz)
{
    if (!bereit() || !WortGeeignet(wort))
        return std::nullopt;
    QByteArray text = wert.toUtf8();
    Geloescht textWeg{text};
    // aufdecken finds the end of the value at the first zero, so at least one must follow it: 31
    // bytes fit, 32 do not.
    if (text.isEmpty() || text.size() >= KlarBytes || text.contains('\0'))
        return std::nullopt;
    QByteArray klar(KlarBytes, '\0'); // padded in place: no unwiped copy is left behind
    Geloescht klarWeg{klar};
    std::copy(text.cbegin(), text.cend(), klar.begin());

    Geheimnis g;
    g.durchlaeufe = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    g.speicher = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    g.salz.resize(SalzBytes);
    g.nonce.resize(NonceBytes);
    g.geheimtext.resize(GeheimBytes);
    randombytes_buf(g.salz.data(), SalzBytes);
    randombytes_buf(g.nonce.data(), NonceBytes);

    QByteArray w = wortBytes(wort);
    Geloescht wortWeg{w};
    unsigned char schluessel[32];
    // Salt and costs are read from g, so they must be set before this call.
    const bool abgeleitet = schluesselAbleiten(schluessel, w, g);
    unsigned long long laenge = 0;
    const bool versiegelt = abgeleitet
        && crypto_aead_xchacha20poly1305_ietf_encrypt(
               reinterpret_cast<unsigned char*>(g.geheimtext.data()), &laenge,
               reinterpret_cast<const unsigned char*>(klar.constData()), KlarBytes,
               reinterpret_cast<const unsigned char*>(zusatz.constData()),
               static_cast<unsigned long long>(zusatz.size()), nullptr,
               reinterpret_cast<const unsigned char*>(g.nonce.constData()), schluessel)
               == 0;
    sodium_memzero(schluessel, sizeof schluessel);
    if (!versiegelt || laenge != GeheimBytes)
        return std::nullopt;
    return g;
}

std::optional<QString> aufdecken(const Geheimnis& g, const QString& wort, const QByteArray& zusatz)
{
    // The library takes bare pointers to these arrays, hence the exact sizes.
    if (!bereit() || g.salz.size() != SalzBytes || g.nonce.size() != NonceBytes || g.geheimtext.size() != GeheimBytes
        || !KostenErlaubt(g.durchlaeufe, g.speicher) || wort.isEmpty())
        return std::nullopt;
    QByteArray w = wortBytes(wort);
    Geloescht wortWeg{w};
    unsigned char schluessel[32];
    if (!schluesselAbleiten(schluessel, w, g)) {
        // The key has no guard, so this early return wipes it itself.
        sodium_memzero(schluessel, sizeof schluessel);
        return std::nullopt;
    }
    QByteArray klar(KlarBytes, '\0');
    Geloescht klarWeg{klar};
    unsigned long long laenge = 0;
    const bool echt = crypto_aead_xchacha20poly1305_ietf_decrypt(
                          reinterpret_cast<unsigned char*>(klar.data()), &laenge, nullptr,
                          reinterpret_cast<const unsigned char*>(g.geheimtext.constData()), GeheimBytes,
                          reinterpret_cast<const unsigned char*>(zusatz.constData()),
                          static_cast<unsigned long long>(zusatz.size()),
                          reinterpret_cast<const unsigned char*>(g.nonce.constData()), schluessel)
        == 0;
    sodium_memzero(schluessel, sizeof schluessel);
    if (!echt || laenge != KlarBytes)
        return std::nullopt;
    // For "0,35" the end is 4 and the other 28 bytes must be zeros; no zero at all (-1) or an
    // empty value (0) is refused.
    const qsizetype ende = klar.indexOf('\0');
    // Padding is zeros to the end; anything else was not sealed by this program.
    if (ende <= 0 || klar.mid(ende).count('\0') != KlarBytes - ende)
        return std::nullopt;
    return QString::fromUtf8(klar.constData(), ende);
}

} // namespace Verborgen
