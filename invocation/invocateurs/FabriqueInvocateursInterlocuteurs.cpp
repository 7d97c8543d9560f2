#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"

#include "invocation/invocateurs/InvocateurCallbackInterlocuteur.h"
#include "invocation/invocateurs/InvocateurServiceInterlocuteur.h"

namespace vx {

RefPtr<IInvocateurService> TFabriqueInvocateursInterlocuteurs::CreerInvocateur(
    IInterlocuteur* APeer, const TGUID& ACible, std::uint32_t ANumero,
    std::int32_t AAutorisations) {
    if (ANumero == 0)
        return Creer<TInvocateurServiceInterlocuteur>(APeer, FFonctions, ACible, FAttente,
                                                      FGestionAttenteMax);
    return Creer<TInvocateurCallbackInterlocuteur>(APeer, FFonctions, ACible, ANumero,
                                                   AAutorisations);
}

}  // namespace vx
