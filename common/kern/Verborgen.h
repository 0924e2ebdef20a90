#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// A value kept from pupils until the teacher's word is typed: the true probability
// of a device in the hypothesis test.
//
// Nothing of the word is kept. Argon2id (libsodium's crypto_pwhash, a fresh random
// 16-byte salt each time) derives a 256-bit key from it, and the value, padded to a
// fixed 32 bytes so that its length tells nothing, is sealed with that key by
// XChaCha20-Poly1305 (a fresh random nonce), bound to `zusatz` (the task's other
// fields, so that a sealed value cannot be moved into another task unnoticed). What
// is stored is salt, nonce, the cost parameters and the sealed bytes. A wrong word
// fails the seal's authentication tag: that is the word's check, so no separate
// hash of the word exists that could be tried faster than the key itself. Salt and
// nonce come from the system's random source, never from the program's seeded one.
namespace Verborgen {

constexpr int SalzBytes = 16;
constexpr int NonceBytes = 24;
constexpr int KlarBytes = 32;       // the padded value
constexpr int GeheimBytes = 32 + 16; // sealed: value and tag
constexpr int MindestWortlaenge = 4; // characters

struct Geheimnis {
    QByteArray salz;       // SalzBytes
    QByteArray nonce;      // NonceBytes
    QByteArray geheimtext; // GeheimBytes
    quint64 durchlaeufe = 0; // Argon2id's passes (opslimit)
    quint64 speicher = 0;    // its memory in bytes (memlimit)
};

// Whether the cost parameters are ones this program derives with: at least
// libsodium's interactive level, at most its moderate memory (256 MiB) and its
// sensitive passes, so that a file from elsewhere cannot make a derivation take
// gigabytes or minutes.
bool KostenErlaubt(quint64 durchlaeufe, quint64 speicher);

// Whether the word may hide a value: at least MindestWortlaenge characters, not
// only white space.
bool WortGeeignet(const QString& wort);

// Seals wert (at most KlarBytes − 1 bytes of UTF-8) under the word; nullopt for an
// unsuitable word, a too long value or a failing library.
std::optional<Geheimnis> verbergen(const QString& wert, const QString& wort, const QByteArray& zusatz);

// The value, when wort and zusatz are the ones it was sealed with; nullopt otherwise
// (also for parameters that KostenErlaubt refuses: nothing is derived then).
std::optional<QString> aufdecken(const Geheimnis& geheimnis, const QString& wort, const QByteArray& zusatz);

} // namespace Verborgen
