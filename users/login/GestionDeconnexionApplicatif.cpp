#include "users/login/GestionDeconnexionApplicatif.h"

#include "invocation/reseau/CommunicationTcpClient.h"
#include "users/connexion/VxClient.h"

namespace vx {

TypeIdentConnexion IdentConnexionDuClient(TVxClientServeur& AClient) {
    if (auto* client = dynamic_cast<TVxClient*>(&AClient)) return client->GetIdentConnexion();
    // A bare client/server object: only a client's communication has an
    // ident of its own.
    auto* communication = dynamic_cast<TCommunicationTcpClient*>(AClient.Communication());
    return communication ? communication->IdentConnexionDirecte() : 0;
}

TGestionDeconnexionApplicatif::TGestionDeconnexionApplicatif(
    TGestionnaireInvocateursMultiples* AEvenements, TSurDeconnexion ASurDeconnexion,
    RefPtr<TVxClientServeur> AClient)
    : FEvenements(AEvenements),
      FSurDeconnexion(std::move(ASurDeconnexion)),
      FClient(std::move(AClient)) {}

void TGestionDeconnexionApplicatif::Deconnecter(TypeModeDeconnexionApplicatif AMode,
                                                std::int64_t ADelaiMs, bool AForce) {
    Reagir(IdentConnexionDuClient(*FClient), AMode, ADelaiMs, AForce);
}

void TGestionDeconnexionApplicatif::SurDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) {
    Annoncer(0, String(), AMode, 0);
}

void TGestionDeconnexionApplicatif::SurDeconnecteClient(std::int32_t AIdentConnexion,
                                                        std::int32_t /*AIdentConnexionServeur*/,
                                                        TypeModeDeconnexionApplicatif AMode,
                                                        std::int64_t ADelaiAvantReconnexionMs) {
    // Ident 0 names no connection: a client not yet given its ident would
    // otherwise take any such notice for its own.
    if (AIdentConnexion == 0 || AIdentConnexion != IdentConnexionDuClient(*FClient)) return;
    Reagir(AIdentConnexion, AMode, ADelaiAvantReconnexionMs, true);
}

void TGestionDeconnexionApplicatif::Reagir(TypeIdentConnexion AIdent,
                                           TypeModeDeconnexionApplicatif AMode,
                                           std::int64_t ADelaiMs, bool AForce) {
    // Named before the deactivation, which closes the socket the name
    // describes.
    const String canal = FClient->GetInfoConnexion(0);
    if (AForce) FClient->Desactiver(TypeContexteDesactivation{MDA_Aucun, false}, true);
    Annoncer(AIdent, canal, AMode, ADelaiMs);
}

void TGestionDeconnexionApplicatif::Annoncer(TypeIdentConnexion AIdent, const String& ANomCanal,
                                             TypeModeDeconnexionApplicatif AMode,
                                             std::int64_t ADelaiMs) {
    if (FSurDeconnexion) FSurDeconnexion(nullptr, AIdent, AMode, ADelaiMs);
    if (!FEvenements) return;
    // A subscriber's failure keeps neither the other event nor the caller
    // from the disconnection.
    try {
        FEvenements->GetDiffuseurMethode<TEvenementDeconnexionApplicatif>()(AMode, ADelaiMs);
    } catch (const Exception&) {
    }
    try {
        FEvenements->GetDiffuseurMethode<TEvenementDeconnexionApplicatifBasNiveau>()(
            ANomCanal, AMode, ADelaiMs);
    } catch (const Exception&) {
    }
}

}  // namespace vx
