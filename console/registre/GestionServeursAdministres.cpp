#include "console/registre/GestionServeursAdministres.h"

#include "application/services/ServiceControlManager.h"
#include "console/registre/ChoixExecutableServeur.h"
#include "console/registre/GestionSignalementServeursAdministrables.h"
#include "console/registre/TraitementsDifferesGestionServeurs.h"
#include "console/serveurs/ConfigAdminServicesWindows.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/paths/VXPath.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/patience/VXFichePatience.h"

namespace vx {

// The registry's ear on the list of remote servers. It holds the registry
// without counting it (the list outlives neither), and the registry
// unsubscribes it before it goes.
class TAbonneListeServeursAdministresADistance
    : public Implements<TObjetInterfacable, IAbonneListeServeursAdministresADistance> {
public:
    explicit TAbonneListeServeursAdministresADistance(TGestionServeursAdministres* ARegistre)
        : FRegistre(ARegistre) {}
    void SurAjoutServeurAdministreADistance(const String& AIdentifiant) override {
        FRegistre->SurAjoutServeurADistance(AIdentifiant);
    }
    void SurModificationServeurAdministreADistance(const String& AIdentifiant) override {
        FRegistre->SurModificationServeurADistance(AIdentifiant);
    }
    void SurSuppressionServeurAdministreADistance(const String& AIdentifiant) override {
        FRegistre->SurSuppressionServeurADistance(AIdentifiant);
    }

private:
    TGestionServeursAdministres* FRegistre;
};

namespace {

bool Existe(const String& AChemin) {
    return !AChemin.empty() && TPath::Exists(AChemin);
}

bool Oui(const String& AQuestion) {
    return I_MessageSimple::DemanderConfirmation(AQuestion, {}) == kResultatOui;
}

}  // namespace

TGestionServeursAdministres::TGestionServeursAdministres(
    RefPtr<IInstanciateurGestionServeurAdministre> AInstanciateur, String APrefixeTubes,
    int ANombreMaximumServeurs, String ATitreMenuAjoutServeur,
    String AMessageConfirmationAjoutServeur, String AMessageConfirmationSuppressionServeurSansSWin,
    String AMessageConfirmationSuppressionServeurAvecSWin,
    TypeInfosAdministrationADistanceConsole AInfosAdministrationADistance,
    RefPtr<IListeServeursAdministresADistance> AListe,
    RefPtr<IGestionTraitementDiffere> ATraitements, RefPtr<IInformationApplication> AInformation,
    RefPtr<IAttente> AAttente, RefPtr<IDossierSpecial> ADossiers)
    : FInstanciateur(std::move(AInstanciateur)),
      FPrefixeTubes(std::move(APrefixeTubes)),
      FNombreMaximumServeurs(ANombreMaximumServeurs),
      FTitreMenuAjoutServeur(std::move(ATitreMenuAjoutServeur)),
      FMessageConfirmationAjoutServeur(std::move(AMessageConfirmationAjoutServeur)),
      FMessageConfirmationSuppressionServeurSansSWin(
          std::move(AMessageConfirmationSuppressionServeurSansSWin)),
      FMessageConfirmationSuppressionServeurAvecSWin(
          std::move(AMessageConfirmationSuppressionServeurAvecSWin)),
      FInfosAdministrationADistance(std::move(AInfosAdministrationADistance)),
      FListe(std::move(AListe)),
      FTraitements(std::move(ATraitements)),
      FInformation(std::move(AInformation)),
      FAttente(std::move(AAttente)),
      FDossiers(std::move(ADossiers)),
      FMode(FInfosAdministrationADistance.Active_MonoServeur ? Mode::MonoServeur
            : FListe && FListe->GetActive()                  ? Mode::ListeADistance
                                                             : Mode::Local),
      FAbonnes(Creer<TAbonnesGestionServeursAdministres>()) {
    if (FMode == Mode::Local) {
        FPersistance = std::make_unique<TPersistanceInfosServeursAdministres>(
            FInformation.get(), FDossiers.get(), FInformation->GetCodeGenre());
        FSignalement = Creer<TGestionSignalementServeursAdministrables>(this, FTraitements,
                                                                        FPrefixeTubes, FAttente);
    }
    if (FListe) {
        FAbonneListe = Creer<TAbonneListeServeursAdministresADistance>(this);
        FListe->GetAbonnes().Abonner(FAbonneListe.get());
    }
}

TGestionServeursAdministres::~TGestionServeursAdministres() {
    if (FListe && FAbonneListe) FListe->GetAbonnes().Desabonner(FAbonneListe.get());
    FEntiteInstanciateur = nullptr;
    FServeurs.clear();
    FPersistance.reset();
    FSignalement = nullptr;
}

std::vector<TGestionServeurAdministreSignale*> TGestionServeursAdministres::GetServeurs() {
    std::vector<TGestionServeurAdministreSignale*> serveurs;
    serveurs.reserve(FServeurs.size());
    for (const auto& [identifiant, serveur] : FServeurs) serveurs.push_back(serveur.get());
    return serveurs;
}

bool TGestionServeursAdministres::ServeurExiste(const String& AIdentifiant) {
    return FServeurs.count(AIdentifiant) != 0;
}

TGestionServeurAdministreSignale* TGestionServeursAdministres::GetServeur(
    const String& AIdentifiant) {
    const auto it = FServeurs.find(AIdentifiant);
    return it == FServeurs.end() ? nullptr : it->second.get();
}

std::uint8_t TGestionServeursAdministres::GetEtatServeur(const String& AIdentifiant) {
    TGestionServeurAdministreSignale* serveur = GetServeur(AIdentifiant);
    return serveur ? serveur->GetEtat() : 0;
}

void TGestionServeursAdministres::Initialiser(RefPtr<TEntiteAdministrable> AEntiteInstanciateur) {
    FEntiteInstanciateur = std::move(AEntiteInstanciateur);
    switch (FMode) {
        case Mode::MonoServeur:
            if (!AjouterServeurTcp(FInfosAdministrationADistance.AdresseServeur,
                                   FInfosAdministrationADistance.PortServeur,
                                   kIdentifiantServeurTcp, {}, {}, true))
                // The console has nothing else to show: it ends.
                if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
            break;
        case Mode::ListeADistance:
            for (const TypeServeurAdministreADistance& entree : FListe->GetServeurs())
                AjouterServeurTcp(entree.AdresseServeur, entree.PortServeur, entree.Identifiant,
                                  entree.Nom, entree.Description, false);
            break;
        case Mode::Local:
            ChargerServeursSignales(true);
            break;
    }
}

void TGestionServeursAdministres::Vider() {
    FEntiteInstanciateur = nullptr;
    FServeurs.clear();
}

void TGestionServeursAdministres::VerifierNonEnregistre(const String& AIdentifiant) const {
    if (FServeurs.count(AIdentifiant) != 0)
        throw Exception(Format(
            ChargerChaineRessource(GestionServeursAdministres_RS_IdentifiantDejaEnregistre_S),
            {AIdentifiant}));
}

void TGestionServeursAdministres::Enregistrer(
    const RefPtr<TGestionServeurAdministreSignale>& AServeur) {
    FServeurs.emplace(AServeur->Identifiant(), AServeur);
}

void TGestionServeursAdministres::Retirer(TGestionServeurAdministreSignale* AServeur,
                                          bool ANotifier) {
    // Kept until the subscribers have let it go.
    const RefPtr<TGestionServeurAdministreSignale> serveur(AServeur);
    if (ANotifier) FAbonnes->SurSuppressionServeur(AServeur);
    FServeurs.erase(AServeur->Identifiant());
}

bool TGestionServeursAdministres::AjouterServeurTcp(const String& AAdresse, std::uint16_t APort,
                                                    const String& AIdentifiant, const String& ANom,
                                                    const String& ADescription,
                                                    bool AAfficherEchecs) {
    VerifierNonEnregistre(AIdentifiant);
    String echec;
    TypeTableauAdressesWinsock adresses;
    try {
        adresses =
            UtilitairesWinsock::ResoudreNom(AAdresse, IntToStr(APort), 0, AF_INET, SOCK_STREAM, 0);
    } catch (const Exception& e) {
        echec = e.Message();
    }
    if (AAfficherEchecs && !echec.empty()) {
        I_MessageSimple::AfficherInformation(echec, {});
        return false;
    }
    // Unresolved, the server is registered all the same at an address that
    // reaches nothing: it shows as unreachable.
    const TypeAdresseWinsock adresse =
        adresses.empty() ? TypeAdresseWinsock{} : UtilitairesWinsock::PremiereAdresseIpv4(adresses);
    const RefPtr<TGestionServeurAdministreSignale> serveur =
        FInstanciateur->CreerGestionServeurAdministre(
            RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheSocket>(adresse)),
            {});
    serveur->SetIdentifiant(AIdentifiant);
    serveur->SetAdresse(AAdresse);
    serveur->AffecterLibelles(ANom, ADescription);
    Enregistrer(serveur);
    FAbonnes->SurAjoutServeur(serveur.get());
    return true;
}

void TGestionServeursAdministres::AffecterEntree(TGestionServeurAdministreSignale& AServeur,
                                                 const TypeInfosServeurAdministre& AEntree) {
    AServeur.AffecterLibelles(AEntree.Nom, AEntree.Descriptif);
    AServeur.SetCheminExecutable(AEntree.CheminCompletExe);
    // An entry that names no platform or country is taken for one of the
    // console's, whose version it has.
    AServeur.AffecterVersion(
        AEntree.Version, AEntree.Plateforme.value_or(FInformation->GetPlateforme()),
        AEntree.PaysDistribution.value_or(FInformation->GetPaysDistribution()));
}

void TGestionServeursAdministres::ChargerServeursSignales(bool ASilencieux) {
    if (!FPersistance) return;
    const TypeVersion version = FInformation->GetVersion();
    for (const TypeInfosServeurAdministre& entree :
         FPersistance->GetInfosServeursAdministres().InfosServeursSignales) {
        const String& identifiant = entree.IdentifiantServiceWindows;
        TGestionServeurAdministreSignale* connu = GetServeur(identifiant);
        const bool compatible = entree.Version == version;
        if (connu && compatible) {
            AffecterEntree(*connu, entree);
            if (!ASilencieux)
                connu->AbonnesGestionServeurAdministre().GetDiffuseur()->SurSignalement(
                    RefPtr<IGestionServeurAdministre>(connu));
            connu->Connecter();
        } else if (connu) {
            Retirer(connu, !ASilencieux);
        } else if (compatible) {
            const RefPtr<TGestionServeurAdministreSignale> serveur =
                FInstanciateur->CreerGestionServeurAdministre(
                    RefPtr<IInstanciateurPointDAttache>(
                        Creer<TInstanciateurPointDAttacheTubeNomme>(entree.NomTubeNomme)),
                    entree.GUID);
            serveur->SetIdentifiant(identifiant);
            serveur->SetNomServiceWindows(identifiant);
            AffecterEntree(*serveur, entree);
            Enregistrer(serveur);
            if (!ASilencieux) FAbonnes->SurAjoutServeur(serveur.get());
        }
    }
}

void TGestionServeursAdministres::AjouterServeurADistance(const String& AIdentifiant) {
    // The entry may have been removed while the addition waited.
    for (const TypeServeurAdministreADistance& entree : FListe->GetServeurs())
        if (entree.Identifiant == AIdentifiant) {
            AjouterServeurTcp(entree.AdresseServeur, entree.PortServeur, entree.Identifiant,
                              entree.Nom, entree.Description, false);
            return;
        }
}

void TGestionServeursAdministres::SurAjoutServeurADistance(const String& AIdentifiant) {
    FTraitements->AjouterTraitement(Creer<TTraitementDiffereAjoutServeurADistance>(
                                        RefPtr<TGestionServeursAdministres>(this), AIdentifiant),
                                    true);
}

void TGestionServeursAdministres::SurModificationServeurADistance(const String& AIdentifiant) {
    TGestionServeurAdministreSignale* serveur = GetServeur(AIdentifiant);
    if (!serveur) return;
    const TypeServeurAdministreADistance entree = FListe->GetServeur(AIdentifiant);
    serveur->AffecterLibelles(entree.Nom, entree.Description);
}

void TGestionServeursAdministres::SurSuppressionServeurADistance(const String& AIdentifiant) {
    if (TGestionServeurAdministreSignale* serveur = GetServeur(AIdentifiant))
        Retirer(serveur, true);
}

void TGestionServeursAdministres::SupprimerServeur(TGestionServeurAdministreSignale* AGestion,
                                                   bool AConfirmer) {
    if (!AGestion || GetServeur(AGestion->Identifiant()) != AGestion) return;
    if (FMode == Mode::ListeADistance) {
        if (AConfirmer && !Oui(ChargerChaineRessource(
                              GestionServeursAdministres_RS_ConfirmationSuppressionADistance)))
            return;
        FListe->SupprimerServeur(AGestion->Identifiant());
        return;
    }
    // Removing a server and its service is a protected action: a locked
    // console, or an administrator who does not log in, removes nothing.
    const RefPtr<TGestionServeurAdministreSignale> serveur(AGestion);
    if (!serveur->AutoriserActionProtegee()) return;
    const String& service = serveur->NomServiceWindows();
    const bool installe = !service.empty() && TServiceControlManager::ServiceNTEstInstalle(service);
    if (AConfirmer && !Oui(installe ? FMessageConfirmationSuppressionServeurAvecSWin
                                    : FMessageConfirmationSuppressionServeurSansSWin))
        return;
    if (installe) ConfigAdminServicesWindows(FAttente)->SupprimerServiceWindowsParNom(service);
    if (FPersistance) FPersistance->SupprimerServeur(service);
    if (GetServeur(serveur->Identifiant()) == serveur.get()) Retirer(serveur.get(), true);
}

bool TGestionServeursAdministres::PeutAjouterServeur() {
    if (FMode != Mode::Local || FNombreMaximumServeurs <= 0) return false;
    return FServeurs.size() < static_cast<std::size_t>(FNombreMaximumServeurs);
}

std::vector<String> TGestionServeursAdministres::ExecutablesCompatibles() {
    const TypeVersion version = FInformation->GetVersion();
    const TypePlateforme plateforme = FInformation->GetPlateforme();
    std::vector<String> candidats;
    for (const auto& [identifiant, serveur] : FServeurs) {
        const RefPtr<IInformationApplication>& info = serveur->InformationApplication();
        if (info && Existe(serveur->CheminExecutable()) && info->GetVersion() == version &&
            info->GetPlateforme() == plateforme)
            candidats.push_back(serveur->CheminExecutable());
    }
    if (FPersistance)
        for (const TypeInfosExecutable& exe :
             FPersistance->GetInfosServeursAdministres().InfosExecutables)
            if (Existe(exe.CheminCompletExe) && exe.Version == version &&
                exe.Plateforme == plateforme)
                candidats.push_back(exe.CheminCompletExe);
    return candidats;
}

String TGestionServeursAdministres::GetCheminExecutableServeur() {
    return ChoisirExecutableServeur(TPath::Make({}, TLigneDeCommande::ParamStr(0), true),
                                    ExecutablesCompatibles());
}

TGestionServeurAdministreSignale* TGestionServeursAdministres::ServeurAccessibleDeGuid(
    const String& AGuid) {
    for (const auto& [identifiant, serveur] : FServeurs)
        if (serveur->GuidServeur() == AGuid && !serveur->EstInaccessible()) return serveur.get();
    return nullptr;
}

void TGestionServeursAdministres::AjouterServeurLocal(const String& AIdentifiant) {
    if (!FMessageConfirmationAjoutServeur.empty() && !Oui(FMessageConfirmationAjoutServeur)) return;
    const String chemin = GetCheminExecutableServeur();
    if (chemin.empty()) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(GestionServeursAdministres_RS_AucunExecutableCompatible));
        return;
    }
    RefPtr<IProgression> patience = CreerAttente(
        {VXPOInfinie}, ChargerChaineRessource(GestionServeursAdministres_RS_PatienceDemarrage));
    patience->Afficher();
    const String guid = AIdentifiant.empty() ? TVXFactoryGUID::CreateGUID() : AIdentifiant;
    {
        // Only the service's maker: no end point, so it never connects. The
        // server itself reaches the registry when it announces its start.
        const RefPtr<TGestionServeurAdministreSignale> temporaire =
            FInstanciateur->CreerGestionServeurAdministre(nullptr, guid);
        temporaire->SetCheminExecutable(chemin);
        if (!temporaire->CreerServiceWindows()) {
            patience = nullptr;
            const RefPtr<IParametresServicesNT> parametres =
                temporaire->GetParametresServiceWindows();
            I_MessageSimple::AfficherErreur(Format(
                ChargerChaineRessource(GestionServeurAdministreSignale_RS_EchecCreationService),
                {parametres ? parametres->GetIdentifiant() : String()}));
            return;
        }
    }
    for (int pas = 0; pas < kDelaiDemarrageServeurLocalMs / kPasAttenteDemarrageServeurLocalMs;
         ++pas) {
        I_Attente::AttendreDelai(FAttente.get(), kPasAttenteDemarrageServeurLocalMs, 0);
        if (const RefPtr<TGestionServeurAdministreSignale> serveur{ServeurAccessibleDeGuid(guid)}) {
            patience = nullptr;
            serveur->ModifierLibelles();
            return;
        }
    }
}

}  // namespace vx
