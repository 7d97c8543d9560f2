// Any bytes read as a language module file and as a ".lng" INI text: a
// module is read whole and written back to the same bytes, or refused with
// a reason; never a read past the bytes nor an allocation they cannot hold.

#include <cstddef>
#include <cstdint>

#include "application/langues/FichierIni.h"
#include "application/langues/FichierModuleLangues.h"
#include "foundation/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const vx::Octets octets(AOctets, AOctets + ATaille);
    vx::TContenuModuleLangues contenu;
    if (vx::DefautModuleLangues(octets, contenu).empty() &&
        vx::EcrireModuleLangues(contenu) != octets)
        __builtin_trap();
    const vx::TFichierIniMemoire ini(vx::Utf8VersUtf16(AOctets, ATaille));
    // Names and values come trimmed.
    for (const auto& section : ini.Sections())
        for (const auto& [cle, valeur] : section.Valeurs)
            if (cle.empty() || cle.back() <= u' ' || (!valeur.empty() && valeur.front() <= u' '))
                __builtin_trap();
    return 0;
}
