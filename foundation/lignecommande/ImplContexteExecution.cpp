#include "foundation/lignecommande/ImplContexteExecution.h"

#include "foundation/core/Exception.h"
#include "foundation/core/Guid.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/CasseLocale.h"
#include "foundation/text/Utf.h"
#include "platform/hachage/Empreinte.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

TContexteExecution::TContexteExecution(std::uint8_t AGenre, StringView AContexte)
    : FGenre(AGenre), FContexte(AContexte) {}

String ContexteParDefaut(StringView ACheminExecutable) {
    const std::string octets = Utf16VersUtf8(MajusculesSelonLocale(ACheminExecutable));
    const std::vector<std::uint8_t> d = plateforme::CalculerEmpreinte(
        plateforme::AlgorithmeEmpreinte::MD5, octets.data(), octets.size());
    // The digest's 16 bytes laid over a GUID: the first three fields are
    // little-endian numbers.
    TGUID g;
    g.D1 = PetitBoutiste::Lire32(d.data());
    g.D2 = PetitBoutiste::Lire16(d.data() + 4);
    g.D3 = PetitBoutiste::Lire16(d.data() + 6);
    for (int i = 0; i < 8; ++i)
        g.D4[static_cast<std::size_t>(i)] = d[8 + static_cast<std::size_t>(i)];
    return GuidEnTexte(g);
}

RefPtr<IContexteExecution> CreerContexteExecution(StringView ANom, std::uint8_t AGenre,
                                                  StringView ATexte, bool AParDefaut,
                                                  bool AFacultatif) {
    String contexte(ATexte);
    if (contexte.empty() && !TLigneDeCommande::ValeurParam(ANom, contexte)) {
        if (AParDefaut)
            contexte = ContexteParDefaut(TLigneDeCommande::ParamStr(0));
        else if (AFacultatif)
            return nullptr;
        else
            throw Exception(ImplContexteExecution_RS_ParametresAbsents);
    }
    return Creer<TContexteExecution>(AGenre, contexte);
}

}  // namespace vx
