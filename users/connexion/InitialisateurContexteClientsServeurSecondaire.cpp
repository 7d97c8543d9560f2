#include "users/connexion/InitialisateurContexteClientsServeurSecondaire.h"

#include <filesystem>

#include "application/dossiers/DossierSpecial.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveurslocaux/StockageInfosAdministrationADistance.h"
#include "foundation/lignecommande/ImplContexteExecution.h"
#include "foundation/paths/CheminsPosix.h"
#include "users/connexion/EcritureParametresConnexion.h"
#include "users/connexion/ParametresConnexionServiceNTClient.h"
#include "users/droits/Qui.h"

namespace vx {

namespace {

// The special folders put contexts of kind 0 under "Serveurs".
constexpr std::uint8_t kGenreContexteServeur = 0;

String NomFichierContexte(StringView ANomFichier) {
    const std::filesystem::path nom(CheminVersSysteme(ANomFichier));
    return CheminDepuisSysteme(nom.stem().string()) + u".xcfg";
}

}  // namespace

bool AvecClientServiceNT(TypeGenreApplicationVelmont AGenre) {
    return AGenre == GAI_ServeurHttp || AGenre == GAI_ServiceWeb || AGenre == GAI_ClientEchangeData;
}

TInitialisateurContexteClientsServeurSecondaire::TInitialisateurContexteClientsServeurSecondaire(
    TypeGenreApplicationVelmont AGenre, TStockageParametresConnexionControleurOuServeur* AStockage,
    IInformationApplication* AInformation, IAccesseurLectureSessionCourante* ASessions,
    StringView ANomFichier)
    : FGenre(AGenre),
      FStockage(AStockage),
      FInformation(AInformation),
      FSessions(ASessions),
      FNomFichier(ANomFichier) {}

void TInitialisateurContexteClientsServeurSecondaire::InitialiserContexte(
    StringView AContexte, bool AInitialiserConnexion, StringView ANom, StringView ADescription,
    StringView AAdresseServeur, std::uint16_t APortServeur) {
    const RefPtr<IContexteExecution> contexte = CreerContexteExecution(
        kSwitchContexteServeur, kGenreContexteServeur, AContexte, false, false);
    const RefPtr<TDossierSpecial> dossiers(
        Creer<TDossierSpecial>(FInformation.get(), contexte.get(), nullptr));
    const RefPtr<TPersistanceParametresApplicatif> fichier =
        TPersistanceParametresApplicatif::CreateFichier(
            AvecSeparateurFinal(dossiers->GetDossierApplication()) +
                NomFichierContexte(FNomFichier),
            nullptr, FInformation->GetVersion().EnChaine(u"."));
    TStockageInfosAdministrationADistance::Ecrire(fichier.get(), ANom, ADescription, false, {}, 0,
                                                  {});
    VerifierEcritureParametresConnexion(fichier->EcrireFichier());
    if (!AInitialiserConnexion || !AvecClientServiceNT(FGenre)) return;

    const RefPtr<TParametresConnexionServiceNTClient> client(
        Creer<TParametresConnexionServiceNTClient>(fichier.get(), nullptr));
    const RefPtr<ISessionUtilisateur> session =
        FSessions ? FSessions->GetSessionCourante() : nullptr;
    if (TQui* qui = session ? session->GetQui() : nullptr) {
        client->SetLogin(qui->GetLogin());
        client->SetEmpreinteNumerique(qui->GetEmpreinteMotDePasse());
    }
    client->SetMethodeLogin(ML_Standard);
    client->SetAdresseIPServeur(AAdresseServeur);
    client->SetPortTCPServeur(APortServeur);
}

}  // namespace vx
