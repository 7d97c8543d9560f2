// Bytes of a stream channel, cut into reads at places the input chooses
// (its first byte seeds the cuts): the messages taken, and whether a header
// was refused, do not depend on the cuts; every message taken frames back
// into the very bytes it came from; the next read is always a multiple of
// 16 KiB within the cap.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "transport/canaux/TrameFlux.h"

namespace {

struct Lecture {
    std::vector<vx::Octets> Messages;
    bool Refus = false;
    std::size_t Reste = 0;
};

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

// Reads AFlux in pieces of the sizes given by ATailles (cycled), as the
// sequencer does: append a read, take every whole message, keep the rest.
Lecture Lire(std::span<const vx::Octet> AFlux, std::span<const vx::Octet> ATailles) {
    Lecture r;
    vx::Octets tampon;
    std::size_t lus = 0, i = 0;
    while (lus < AFlux.size()) {
        const std::size_t n =
            ATailles.empty() ? AFlux.size() : 1 + ATailles[i++ % ATailles.size()] % 64;
        const std::size_t fin = std::min(AFlux.size(), lus + n);
        tampon.insert(tampon.end(), AFlux.begin() + lus, AFlux.begin() + fin);
        lus = fin;
        std::size_t position = 0;
        std::uint32_t taille = vx::kTailleLectureCanal;
        vx::Octets message;
        bool refus = false;
        // Cut reads take whole-buffer messages without a copy, as the
        // sequencer does; the whole read copies each one.
        for (;;) {
            const vx::Octets avant = tampon;
            const std::size_t depart = position;
            const bool pris =
                ATailles.empty()
                    ? vx::DecapsulerMessageDepuis(tampon, position, taille, message, refus)
                    : vx::DecapsulerMessageDe(tampon, position, taille, message, refus);
            if (!pris) break;
            vx::Octets trame = message;
            vx::EncapsulerMessage(trame);
            // The frame is exactly the bytes it was taken from.
            Verifier(depart + trame.size() <= avant.size() &&
                     std::equal(trame.begin(), trame.end(),
                                avant.begin() + static_cast<std::ptrdiff_t>(depart)));
            // Either the frame was passed over, or the message took the
            // buffer and the buffer kept what followed the frame.
            if (position == 0)
                Verifier(depart == 0 &&
                         std::equal(tampon.begin(), tampon.end(),
                                    avant.begin() + static_cast<std::ptrdiff_t>(trame.size()),
                                    avant.end()));
            else
                Verifier(position == depart + trame.size());
            r.Messages.push_back(message);
        }
        Verifier(taille % vx::kTailleLectureCanal == 0 && taille >= vx::kTailleLectureCanal &&
                 taille <= vx::kTailleLectureCanalMax);
        tampon.erase(tampon.begin(), tampon.begin() + static_cast<std::ptrdiff_t>(position));
        if (refus) {
            r.Refus = true;
            break;
        }
    }
    r.Reste = tampon.size();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return 0;
    // A small multiplier and cap, so that valid lengths are easy to reach.
    vx::DefinirMultiplicateurLongueurCanal(3);
    vx::DefinirTailleMessageCanalMax(4096);
    const std::size_t nbTailles = AOctets[0] % 8;
    if (ATaille < 1 + nbTailles) return 0;
    const std::span<const vx::Octet> tailles(AOctets + 1, nbTailles);
    const std::span<const vx::Octet> flux(AOctets + 1 + nbTailles, ATaille - 1 - nbTailles);
    const Lecture entiere = Lire(flux, {});
    const Lecture decoupee = Lire(flux, tailles);
    Verifier(entiere.Messages == decoupee.Messages);
    Verifier(entiere.Refus == decoupee.Refus);
    if (!entiere.Refus) Verifier(entiere.Reste == decoupee.Reste);
    return 0;
}
