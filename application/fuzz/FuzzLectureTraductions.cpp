// Any bytes read as a language module's "CHAINES" text and as a DRC text:
// elements and defines come out or a conversion error is raised, never a
// read past the text nor a hang.

#include <cstddef>
#include <cstdint>

#include "application/localisation/LectureTraductions.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::String texte = vx::Utf8VersUtf16(AOctets, ATaille);
    try {
        // Line breaks become CR LF: a text at most doubles.
        for (const auto& e : vx::LireChaines(texte))
            if (e.Texte.size() > 2 * texte.size()) __builtin_trap();
    } catch (const vx::EConvertError&) {
        // A malformed entity.
    }
    try {
        vx::TAnalyseurDrc drc(texte);
        vx::String nom;
        std::uint32_t id = 0;
        std::size_t n = 0;
        while (drc.Suivante(nom, id)) {
            if (++n > texte.size()) __builtin_trap();
            (void)drc.TexteDe(nom);
        }
    } catch (const vx::EConvertError&) {
        // An identifier that is not a number.
    }
    return 0;
}
