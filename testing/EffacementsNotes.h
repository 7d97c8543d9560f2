#pragma once
// Notes every wipe of the platform's wiping routine while it lives, so that
// a test can ask whether some memory was zeroed before it was given back.
// One at a time: it replaces the process-wide wipe observer and puts the
// previous one back when it goes.
//
//   tests::TEffacementsNotes notes;
//   ... code that should wipe a buffer at address p ...
//   EXPECT_TRUE(notes.Efface(p, taille));

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/memoire/Effacement.h"

namespace vx::tests {

class TEffacementsNotes {
public:
    TEffacementsNotes() {
        Notes().clear();
        FAvant = plateforme::DefinirObservateurEffacement(&Noter);
    }
    ~TEffacementsNotes() { plateforme::DefinirObservateurEffacement(FAvant); }
    TEffacementsNotes(const TEffacementsNotes&) = delete;
    TEffacementsNotes& operator=(const TEffacementsNotes&) = delete;

    // Forgets the wipes noted so far.
    static void Oublier() { Notes().clear(); }

    // Whether [AAdresse, AAdresse + ATaille) lay within one wipe that left
    // every byte at zero.
    static bool Efface(std::uintptr_t AAdresse, std::size_t ATaille) {
        return std::any_of(Notes().begin(), Notes().end(), [&](const Note& n) {
            return n.ToutAZero && n.Adresse <= AAdresse &&
                   AAdresse + ATaille <= n.Adresse + n.Taille;
        });
    }
    static bool Efface(const void* AAdresse, std::size_t ATaille) {
        return Efface(reinterpret_cast<std::uintptr_t>(AAdresse), ATaille);
    }

private:
    struct Note {
        std::uintptr_t Adresse;
        std::size_t Taille;
        bool ToutAZero;
    };

    static std::vector<Note>& Notes() {
        static std::vector<Note> notes;
        return notes;
    }

    static void Noter(const void* AAdresse, std::size_t ATaille) {
        const auto* p = static_cast<const std::uint8_t*>(AAdresse);
        Notes().push_back({reinterpret_cast<std::uintptr_t>(AAdresse), ATaille,
                           std::all_of(p, p + ATaille, [](std::uint8_t o) { return o == 0; })});
    }

    plateforme::ObservateurEffacement FAvant = nullptr;
};

}  // namespace vx::tests
