#include "invocation/reseau/ConnecteurReseau.h"

#include "invocation/trames/Autorisations.h"

namespace vx {

TConnecteurReseau::TConnecteurReseau(
    RefPtr<ICommuniquantReseau> ACommuniquant,
    RefPtr<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs)
    : FCommuniquant(std::move(ACommuniquant)),
      FFabriqueInvocateurs(std::move(AFabriqueInvocateurs)) {}

void TConnecteurReseau::Envoyer(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource,
                                const TGUID& AIdCible, std::int32_t AIdEchange,
                                std::int32_t AAutorisations, const Octets& ADonnees) {
    if (FCommuniquant->EstActif()) {
        FCommuniquant->EnvoyerOrdreReseau(AIdentConnexion, AIdSource, AIdCible, AIdEchange,
                                          AAutorisations, ADonnees);
        // The connection dropped during the send.
        if (!FCommuniquant->EstActif()) throw EAbort(ConnecteurReseau_RS_EnvoiConnexionClose);
        return;
    }
    // Notices and callbacks to a peer that is gone are lost on purpose.
    if ((AAutorisations & (AUT_NOTIFICATION_CS | AUT_RAPPEL)) != 0) return;
    throw EAbort(ConnecteurReseau_RS_EnvoiConnexionClose);
}

void TConnecteurReseau::SignalerDeconnexionDeForce(TypeIdentConnexion AIdentConnexion,
                                                   TypeModeDeconnexionApplicatif /*AMode*/,
                                                   const String& ARaison) {
    FCommuniquant->FermerCanal(AIdentConnexion, {}, ARaison);
}

}  // namespace vx
