/*
 * Sends text to the debugger as UTF-8, formatting it first when arguments are given.
 */
#include "foundation/traces/SortieDebogueur.h"

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/debogage/Debogueur.h"

namespace vx {

void EcrireDansDebogueur(StringView ATexte) {
    plateforme::EcrireSortieDebogueur(Utf16VersUtf8(ATexte));
}

void TracerDansDebogueur(StringView AFormat, ArgsFormat AArgs) {
    String texte;
    try {
        texte = Format(AFormat, AArgs);
    } catch (...) {
        return;
    }
    // Outside the try block: only a formatting failure is swallowed here.
    EcrireDansDebogueur(texte);
}

}  // namespace vx
