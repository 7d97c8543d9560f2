// Fuzz target: a list's column layout read from TLV bytes that come from
// outside (the user's customisation file).
//
// Input: the bytes of a TLV block. A refusal must be the system's own
// exception and leave the store as it was. A layout that was read must
// answer every question a list asks of it without raising (the reading
// refused any known value of the wrong kind), and write back bytes that
// read again into the same layout.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/core/Exception.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "ui/lists/ImplPersistanceColonnes.h"

namespace {

vx::Octets Ecrire(const vx::TImplPersistanceColonnes& AMagasin) {
    vx::TMemoryStream flux;
    AMagasin.EcrireTLV(&flux);
    return flux.GetContenu();
}

// Every reading operation, over every column the layout names.
void Interroger(vx::IPersistanceColonnes& M) {
    std::int32_t entier = 0, autre = 0;
    bool booleen = false;
    std::int8_t sens = 0;
    M.EstVide();
    M.GetCumul(entier);
    M.GetNiveaux(entier, autre);
    for (std::int32_t tri = -1; tri <= 3; ++tri) {
        M.GetNomColonneDeTri(tri);
        M.GetSensDeTri(tri, sens);
    }
    M.ListeColonnesVisibles();
    for (const vx::String& nom : M.ListeColonnesParRang()) {
        M.ColonneExiste(nom);
        M.GetTailleEnPX(nom, entier, 144);
        M.GetTailleEnMM(nom, entier);
        M.GetDisponible(nom, booleen);
        M.GetEditable(nom, booleen);
        M.GetRang(nom, entier);
        M.GetVisible(nom, booleen);
        M.EstVisible(nom, booleen);
        M.GetTri(nom, entier, booleen, sens);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    RefPtr<TImplPersistanceColonnes> magasin(Creer<TImplPersistanceColonnes>());
    magasin->SetDPIMemorise(96);
    magasin->SetRang(u"Nom", 1);
    const Octets avant = Ecrire(*magasin);
    try {
        TBytesStream flux(Octets(AOctets, AOctets + ATaille));
        magasin->LireTLV(&flux);
    } catch (const Exception&) {
        // A refusal: the store keeps its layout.
        if (Ecrire(*magasin) != avant) std::abort();
        return 0;
    }
    // From here on nothing may raise.
    Interroger(*magasin);
    const Octets premier = Ecrire(*magasin);
    RefPtr<TImplPersistanceColonnes> relu(Creer<TImplPersistanceColonnes>());
    TBytesStream flux(premier);
    relu->LireTLV(&flux);
    if (Ecrire(*relu) != premier) std::abort();
    return 0;
}
