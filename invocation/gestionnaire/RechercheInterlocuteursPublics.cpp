#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"

#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

RefPtr<IInterlocuteur> TrouverInterlocuteurPublic(std::int32_t AFonctions) {
    RefPtr<IGestionnaireInterlocuteurs> gestionnaire;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(gestionnaire))
        return nullptr;
    return gestionnaire->TrouverPublie(AFonctions);
}

RefPtr<IInterlocuteur> TrouverInterlocuteurViaRelais(std::int32_t AFonctions,
                                                     std::int32_t AFonctionsRelais) {
    if (RefPtr<IInterlocuteur> publie = TrouverInterlocuteurPublic(AFonctions)) return publie;
    RefPtr<IInterlocuteur> relais = TrouverInterlocuteurPublic(AFonctionsRelais);
    return TrouverInterlocuteurConnecte(relais.get(), AFonctions);
}

RefPtr<IInterlocuteur> GetInterlocuteurViaRelais(std::int32_t AFonctions,
                                                 std::int32_t AFonctionsRelais) {
    RefPtr<IInterlocuteur> trouve = TrouverInterlocuteurViaRelais(AFonctions, AFonctionsRelais);
    if (!trouve) throw Exception(I_Interlocuteur_RS_InterlocuteurNonTrouve);
    return trouve;
}

}  // namespace vx
