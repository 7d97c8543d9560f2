#include "invocation/recherche/RechercheInterlocuteurs.h"

namespace vx {

RefPtr<IInterlocuteur> TrouverInterlocuteurConnecte(IInterlocuteur* APeer,
                                                    std::int32_t AFonctions) {
    if (!APeer) return nullptr;
    for (const RefPtr<IInterlocuteur>& connecte : APeer->GetInterlocuteursConnectes())
        if (PartageFonctions(connecte->GetFonctions(), AFonctions)) return connecte;
    return nullptr;
}

RefPtr<IInterlocuteur> GetInterlocuteurConnecte(IInterlocuteur* APeer, std::int32_t AFonctions) {
    RefPtr<IInterlocuteur> trouve = TrouverInterlocuteurConnecte(APeer, AFonctions);
    if (!trouve) throw Exception(I_Interlocuteur_RS_InterlocuteurNonTrouve);
    return trouve;
}

}  // namespace vx
