#include "invocation/recherche/FournisseurInterlocuteur.h"

#include "invocation/recherche/RechercheInterlocuteurs.h"

namespace vx {

RefPtr<IInterlocuteur> TFournisseurInterlocuteur::GetInterlocuteur(std::int32_t AFonctions) {
    if (FInterlocuteur && PartageFonctions(FInterlocuteur->GetFonctions(), AFonctions))
        return FInterlocuteur;
    return GetInterlocuteurConnecte(FInterlocuteur.get(), AFonctions);
}

RefPtr<IInterlocuteur> TFournisseurInterlocuteur::TrouverInterlocuteur(std::int32_t AFonctions) {
    return TrouverInterlocuteurConnecte(FInterlocuteur.get(), AFonctions);
}

}  // namespace vx
