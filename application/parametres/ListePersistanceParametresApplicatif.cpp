#include "application/parametres/ListePersistanceParametresApplicatif.h"

#include "foundation/core/Exception.h"

namespace vx {

RefPtr<IPersistanceParametresApplicatif> TListePersistanceParametresApplicatif::GetPersistance(
    TypeNiveauDossierSpecial ANiveau) {
    const auto it = FFichiers.find(ANiveau);
    return it == FFichiers.end() ? nullptr : it->second;
}

void TListePersistanceParametresApplicatif::AjouterPersistance(
    IPersistanceParametresApplicatif* APersistance) {
    const TypeNiveauDossierSpecial niveau = APersistance->GetNiveauDossierSpecial();
    if (FFichiers.contains(niveau))
        throw Exception(ChargerChaineRessource(ListePersistanceParametresApplicatif_RS_Doublon_D),
                        {static_cast<int>(niveau)});
    FFichiers.emplace(niveau, RefPtr<IPersistanceParametresApplicatif>(APersistance));
}

}  // namespace vx
