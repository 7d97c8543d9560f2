#include "users/login/GestionnairesLoginClient.h"

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"

namespace vx {

TManagerGestionnairesLoginClient::TManagerGestionnairesLoginClient()
    : FFournisseurInterlocuteur(
          Creer<TFournisseurInterlocuteurPublic>(kFonctionsRelaisLoginClient)) {}

void TManagerGestionnairesLoginClient::AjouterGestionnaire(
    const TGUID& AGuid, const RefPtr<IGestionnaireLoginClient>& AGestionnaire) {
    for (const auto& [guid, gestionnaire] : FGestionnaires)
        if (guid == AGuid) LeverDoublonsNonAutorises();
    FGestionnaires.emplace_back(AGuid, AGestionnaire);
    AGestionnaire->AffecterGestionnaireEvenements(&FEvenements);
    AGestionnaire->AffecterIdentifiantsSourceConnexion(FIdentifiantsSourceConnexion);
}

void TManagerGestionnairesLoginClient::Vider() {
    FGestionnaireCourant = nullptr;
    FGestionnaires.clear();
}

bool TManagerGestionnairesLoginClient::SeLoguer(IInfosLogin* AInfosLogin) {
    for (const auto& [guid, gestionnaire] : FGestionnaires) {
        void* interface = nullptr;
        if (AInfosLogin->QueryInterface(guid, &interface) != S_OK || !interface) continue;
        // Interfaces extend IInterface alone, so any of them starts with it.
        static_cast<IInterface*>(interface)->_Release();
        FGestionnaireCourant = gestionnaire;
        return gestionnaire->SeLoguer(AInfosLogin);
    }
    const auto* objet = dynamic_cast<const TObject*>(AInfosLogin);
    throw Exception(GestionnairesLoginClient_RS_PasDeGestionnaireLogin_S,
                    {objet ? objet->ClassName() : String()});
}

IGestionnaireLoginClient& TManagerGestionnairesLoginClient::Courant() const {
    if (!FGestionnaireCourant)
        throw Exception(GestionnairesLoginClient_RS_AucunGestionnaireCourant);
    return *FGestionnaireCourant;
}

bool TManagerGestionnairesLoginClient::SeReloguer(std::uint8_t AOption, const TVariant& AContexte) {
    return Courant().SeReloguer(AOption, AContexte);
}

void TManagerGestionnairesLoginClient::SeDeloguer() {
    Courant().SeDeloguer();
}

void TManagerGestionnairesLoginClient::MemoriserInfosLoginService(
    const String& AIdentService, const TypeLoginChiffre& ALogin,
    const TypeMotDePasseChiffre& AEmpreinte) {
    Courant().MemoriserInfosLoginService(AIdentService, ALogin, AEmpreinte);
}

TGestionReponseLogin::TGestionReponseLogin(RefPtr<IManagerGestionnairesLoginClient> AGestionnaire,
                                           TGestionnaireInvocateursMultiples* AEvenementsServeur)
    : FGestionnaire(std::move(AGestionnaire)), FEvenementsServeur(AEvenementsServeur) {
    FInvocateurReponse = FGestionnaire->GetGestionnaireEvenements()
                             ->GetInvocateurMultipleMethode<TEvenementReponseLoginClient>();
    FInvocateurReponse->Abonner(MethodeReponse());
    if (FEvenementsServeur) {
        FInvocateurBasePubliee =
            FEvenementsServeur->GetInvocateurMultipleMethode<TInfosBasePublieeServeurChangeEvent>();
        FInvocateurBasePubliee->Abonner(MethodeBasePubliee());
    }
}

TGestionReponseLogin::~TGestionReponseLogin() {
    if (FInvocateurBasePubliee) FInvocateurBasePubliee->Desabonner(MethodeBasePubliee());
    FInvocateurReponse->Desabonner(MethodeReponse());
}

void TGestionReponseLogin::SurReponseLogin(std::uint8_t AGenreUtilisateur,
                                           std::uint32_t AIdentUtilisateur, bool ARelogin,
                                           TypeStatutConnexion AStatutDemande,
                                           TypeStatutConnexion AStatutObtenu,
                                           bool ARetrogradeEnConsult,
                                           TypeResultatReponseLogin AResultat, String AMessage) {
    TraiterReponseLogin(AGenreUtilisateur, AIdentUtilisateur, ARelogin, AStatutDemande,
                        AStatutObtenu, ARetrogradeEnConsult, AResultat, AMessage);
}

void TGestionReponseLogin::SurChangementBasePubliee(RefPtr<IInfosBasePublieeServeur> AInfos,
                                                    TypeEventInfosBasePublieeServeur ATypeEvent) {
    if (ATypeEvent == IBPS_GenreBaseChange && AInfos) FGenreBase = AInfos->GetGenreBase();
}

}  // namespace vx
