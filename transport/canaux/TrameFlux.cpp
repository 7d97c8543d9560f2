/*
 * Builds and takes apart the frames of a byte stream, with the length multiplier and the size
 * limit held in two process-wide settings. Writers go through EcrireEnTeteMessage, which scales
 * the length. Readers go through LongueurMessageAnnoncee, which undoes the scaling and rejects
 * what does not fit. The extraction functions deliver a whole payload, ask for a further read or
 * flag a bad header. Both settings must be in place before the first frame, since a header is only
 * readable under the multiplier that wrote it.
 */
#include "transport/canaux/TrameFlux.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/memoire/CopieOctets.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

// Relaxed order is enough for both settings: each value stands alone and publishes no other data.
std::atomic<std::int64_t> GMultiplicateur{kMultiplicateurLongueurCanalParDefaut};
std::atomic<std::uint32_t> GTailleMax{kTailleMessageCanalMaxParDefaut};

}  // namespace

std::int64_t MultiplicateurLongueurCanal() {
    return GMultiplicateur.load(std::memory_order_relaxed);
}

void DefinirMultiplicateurLongueurCanal(std::int64_t AMultiplicateur) {
    // The lower bound keeps the division in LongueurMessageAnnoncee away from zero; the upper one
    // keeps a 31-bit length times the multiplier below 2^62.
    if (AMultiplicateur < 1 || AMultiplicateur > 0x7FFFFFFF) return;
    GMultiplicateur.store(AMultiplicateur, std::memory_order_relaxed);
}

std::uint32_t TailleMessageCanalMax() {
    return GTailleMax.load(std::memory_order_relaxed);
}

void DefinirTailleMessageCanalMax(std::uint32_t ATaille) {
    // Too large a limit is clamped, not ignored as for the multiplier; zero refuses every payload
    // that is not empty.
    GTailleMax.store(ATaille > 0x7FFFFFFFu ? 0x7FFFFFFFu : ATaille, std::memory_order_relaxed);
}

void EcrireEnTeteMessage(Octet* AEnTete, std::size_t ATaille) {
    PetitBoutiste::Ecrire64(AEnTete, kMotEnTeteMessage);
    // With the default multiplier, a payload of 10 bytes is announced as 405030.
    PetitBoutiste::Ecrire64(AEnTete + 8,
                            static_cast<std::uint64_t>(static_cast<std::int64_t>(ATaille) *
                                                       MultiplicateurLongueurCanal()));
}

void EncapsulerMessage(Octets& AMessage) {
    const std::size_t n = AMessage.size();
    AMessage.resize(n + kTailleEnTeteMessage);
    // The payload must move before the header is written over its first 16 bytes; the two ranges
    // overlap once it exceeds 16 bytes, hence memmove.
    std::memmove(AMessage.data() + kTailleEnTeteMessage, AMessage.data(), n);
    EcrireEnTeteMessage(AMessage.data(), n);
}

std::int64_t LongueurMessageAnnoncee(std::span<const Octet> ATrame) {
    LecteurOctets lecteur(ATrame);
    std::uint64_t mot, v;
    if (!lecteur.Lire64(mot) || mot != kMotEnTeteMessage || !lecteur.Lire64(v)) return -1;
    const std::int64_t k = MultiplicateurLongueurCanal();
    // The quotient is cut to 32 bits here; multiplying back exposes both a remainder and lost high
    // bits. With K = 40503, 405030 gives 10 and passes, while 405031 also gives 10 but fails the
    // product test.
    const std::int32_t n =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(v / static_cast<std::uint64_t>(k)));
    if (n < 0 || static_cast<std::uint64_t>(static_cast<std::int64_t>(n) * k) != v ||
        static_cast<std::uint32_t>(n) > TailleMessageCanalMax())
        return -1;
    return n;
}

std::uint32_t TailleLectureSuite(std::size_t AManquants) {
    // One missing byte gives 16384 and 16385 give 32768; 2000000 would give 2015232 and is capped
    // at 1048576.
    const std::size_t lecture =
        (AManquants + kTailleLectureCanal - 1) / kTailleLectureCanal * kTailleLectureCanal;
    return static_cast<std::uint32_t>(std::min<std::size_t>(lecture, kTailleLectureCanalMax));
}

Octets TrameDe(std::span<const Octet> AMessage) {
    Octets trame(AMessage.size() + kTailleEnTeteMessage);
    EcrireEnTeteMessage(trame.data(), AMessage.size());
    // An empty span may hold a null pointer, so nothing is copied for it.
    if (!AMessage.empty())
        plateforme::CopierOctets(trame.data() + kTailleEnTeteMessage, AMessage.data(),
                                 AMessage.size());
    return trame;
}

bool DecapsulerMessageDepuis(std::span<const Octet> ADonnees, std::size_t& APosition,
                             std::uint32_t& ATailleLecture, Octets& AMessage,
                             bool& AEnTeteIncorrect) {
    AMessage.clear();
    AEnTeteIncorrect = false;
    if (APosition > ADonnees.size()) return false;
    const std::size_t disponibles = ADonnees.size() - APosition;
    if (disponibles <= kTailleEnTeteMessage) return false;
    const Octet* trame = ADonnees.data() + APosition;
    const std::int64_t n = LongueurMessageAnnoncee(ADonnees.subspan(APosition));
    if (n < 0) {
        // APosition stays on the refused header, so a repeated call meets it again.
        AEnTeteIncorrect = true;
        return false;
    }
    const std::size_t taille = static_cast<std::size_t>(n) + kTailleEnTeteMessage;
    if (taille > disponibles) {
        // The bytes already received stay where they are and APosition does not move: the caller
        // appends the next read and calls again.
        ATailleLecture = TailleLectureSuite(taille - disponibles);
        return false;
    }
    plateforme::AjouterOctets(AMessage, trame + kTailleEnTeteMessage,
                              taille - kTailleEnTeteMessage);
    APosition += taille;
    ATailleLecture = kTailleLectureCanal;
    return true;
}

bool DecapsulerMessageDe(Octets& ABuffer, std::size_t& APosition, std::uint32_t& ATailleLecture,
                         Octets& AMessage, bool& AEnTeteIncorrect) {
    // A message at the head that is most of the buffer keeps the buffer's
    // storage: the bytes after it (fewer) are what gets copied.
    if (APosition == 0 && ABuffer.size() > kTailleEnTeteMessage) {
        const std::int64_t n = LongueurMessageAnnoncee(ABuffer);
        const std::size_t taille = static_cast<std::size_t>(n) + kTailleEnTeteMessage;
        // A 100-byte frame in a 150-byte buffer passes (200 >= 150) and only 50 bytes are copied
        // out; in a 250-byte buffer it takes the general path. A refused length of -1 is stopped
        // by the first test.
        if (n >= 0 && taille <= ABuffer.size() && 2 * taille >= ABuffer.size()) {
            AEnTeteIncorrect = false;
            // The tail must be copied out before the move takes the buffer's storage.
            Octets reste(ABuffer.begin() + static_cast<std::ptrdiff_t>(taille), ABuffer.end());
            AMessage = std::move(ABuffer);
            AMessage.resize(taille);
            AMessage.erase(AMessage.begin(), AMessage.begin() + kTailleEnTeteMessage);
            ABuffer = std::move(reste);
            ATailleLecture = kTailleLectureCanal;
            return true;
        }
    }
    return DecapsulerMessageDepuis(ABuffer, APosition, ATailleLecture, AMessage, AEnTeteIncorrect);
}

bool DecapsulerMessage(Octets& ATampon, std::uint32_t& ATailleLecture, Octets& AMessage,
                       bool& AEnTeteIncorrect) {
    std::size_t position = 0;
    if (!DecapsulerMessageDepuis(ATampon, position, ATailleLecture, AMessage, AEnTeteIncorrect))
        return false;
    // Erasing shifts the remaining bytes to the front, a cost paid for each message taken.
    ATampon.erase(ATampon.begin(), ATampon.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

}  // namespace vx
