#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"

#include "console/admindistance/GestionASAdministrationADistance.h"
#include "console/connexion/GestionASConnexionServeur.h"
#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"
#include "console/serveurhttp/entite/GestionASPublicationServeurHttpOV.h"
#include "console/serveurhttp/entite/OptionsServeurHttp.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"
#include "console/serveurs/GestionASInfoServeur.h"
#include "console/serveurs/GestionOptionsDynamiques.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "users/affichage/Type_ModeNomEtPrenom.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/droits/QuiUTI.h"
#include "users/securite/GestionCacheParametresSecurite.h"
#include "users/serveurs/InstanciateursCommunsApplicationsServeurHttpOV.h"
#include "users/serveurs/ParametresServicesNTServeurSecondaire.h"

namespace vx {

namespace {

// The security cache's way to the entity's peers. It only points at the
// entity: the entity owns the cache, which holds this object, and a
// counted reference would keep the entity alive through its own extension.
class TFournisseurInterlocuteurEntite
    : public Implements<TObjetInterfacable, IFournisseurInterlocuteur> {
public:
    explicit TFournisseurInterlocuteurEntite(TGestionServeurAdministre* AEntite)
        : FEntite(AEntite) {}

    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AFonctions) override {
        RefPtr<IInterlocuteur> peer = TrouverInterlocuteur(AFonctions);
        if (!peer)
            throw Exception(ChargerChaineRessource(I_Interlocuteur_RS_InterlocuteurNonTrouve));
        return peer;
    }
    RefPtr<IInterlocuteur> TrouverInterlocuteur(std::int32_t AFonctions) override {
        return FEntite->GetInterlocuteur(AFonctions);
    }

private:
    TGestionServeurAdministre* FEntite;
};

// The users base the users-base extension gives (nil while it is not
// loaded, or without the extension).
TBaseXiUTI* BaseUtilisateurs(const TEntiteAdministrable& AEntite) {
    auto* gestion = dynamic_cast<IGestionBaseUtilisateurs*>(
        AEntite.GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs));
    return gestion ? gestion->GetBaseUTI() : nullptr;
}

// The naming mode "name first name" (a user without name shows his login).
constexpr TypeModeNomEtPrenom kModeNomPrenom = 2;

}  // namespace

TGestionServeurAdministreServeurHttpOV::TGestionServeurAdministreServeurHttpOV(
    RefPtr<IInstanciateurPointDAttache> APointDAttache, bool AAvecContexte, String AGuidServeur,
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
    RefPtr<IInformationApplication> AInformationConsole,
    RefPtr<IClientSvcMajSecondaire> AClientSvcMaj, bool ACreationSuperAdministrateur,
    RefPtr<IAttente> AAttente, TypeServicesServeurHttp AServices, THorlogeTicks AHorloge)
    : TGestionServeurAdministreSignaleOV(
          std::move(APointDAttache), AAvecContexte, std::move(AGuidServeur),
          std::move(AVerrouillage), std::move(ATraitementDiffere), std::move(AInformationConsole),
          std::move(AClientSvcMaj), ACreationSuperAdministrateur, String(kIconeServeurHttp),
          String(kIconeGrandeServeurHttp), GAI_ServeurHttp, std::move(AAttente),
          std::move(AHorloge)),
      FServices(std::move(AServices)) {
    EnregistrerExtensions();

    FActionPublication = Creer<TAction>();
    FActionPublication->OnExecute = [this](TAction*) { ExecuterActionPublication(); };
    FActionPublication->OnUpdate = [this](TAction*) { ActualiserActionPublication(); };
    FActionSupprimer = Creer<TAction>(ChargerChaineRessource(ServeurHttp_RS_Supprimer));
    FActionSupprimer->OnExecute = [this](TAction*) { ExecuterActionSupprimer(); };
}

void TGestionServeurAdministreServeurHttpOV::EnregistrerExtensions() {
    // Each constructor registers its object as the entity's extension of
    // its class; the order is the one screens and refreshes meet them in.
    auto* cache = Creer<TGestionASCacheParametresSecurite>(
        RefPtr<IFournisseurInterlocuteur>(Creer<TFournisseurInterlocuteurEntite>(this)),
        kCapaciteInterlocuteurSecurite);
    // Found by its base class: the screens that read the cache know no
    // console subclass.
    AjouterExtension(&TGestionCacheParametresSecurite::ClasseStatique(), cache, true, true, true);
    RecensementServeurHttp::ExecuterEtape(EtapeServeurHttp::BaseUtilisateurs, *this);
    Creer<TGestionASSecuriteHttp>(*this);
    Creer<TGestionASPublicationServeurHttpOV>(*this,
                                              String(kOngletServeurHttpParametresPublication));
    Creer<TGestionASInformationsConnexionServeurSecondaireOV>(this);
    RecensementServeurHttp::ExecuterEtape(EtapeServeurHttp::PublicationEspaces, *this);
    RecensementServeurHttp::ExecuterEtape(EtapeServeurHttp::PanneauxLumineux, *this);
    Creer<TGestionASAdministrationADistance>(this);
    RecensementServeurHttp::ExecuterEtape(EtapeServeurHttp::Delegations, *this);
    // A local server's identity comes with its start signalling.
    if (!EstLocal()) Creer<TGestionASInfoServeur>(this);
}

TGestionServeurAdministreServeurHttpOV::~TGestionServeurAdministreServeurHttpOV() {
    for (RefPtr<TAction>* action : {&FActionPublication, &FActionSupprimer}) {
        if (!*action) continue;
        // A banner or a menu may still hold the action.
        (*action)->OnUpdate = nullptr;
        (*action)->OnExecute = nullptr;
        if (TActionList* liste = (*action)->GetActionList()) liste->Enlever(action->get());
        *action = nullptr;
    }
}

// --- The publication state ----------------------------------------------------------------

std::uint8_t TGestionServeurAdministreServeurHttpOV::GetEtatPublication() {
    auto* connexion = GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>();
    auto* publication = GetExtension<TGestionASPublicationServeurHttp>();
    std::uint8_t etat = kEtatPublicationIndisponible;
    if (InterlocuteurDistant() && connexion && publication) {
        const TypeInfosEtatServeur& infos = publication->Infos();
        const TypeInfosEtatInformationsConnexion& liaison = connexion->InfosEtat();
        etat = CalculerEtatPublication({infos.Publie, infos.BaseChargee, liaison.Connecte,
                                        liaison.EnRecherche, liaison.GUIDNonValide});
    }
    if (etat != FEtatPublicationMemorise) {
        // Stored first: a subscriber that reads the state again sees no
        // further change.
        FEtatPublicationMemorise = etat;
        AbonnesGestionServeurAdministre().GetDiffuseur()->SurChangementEtat(
            RefPtr<IGestionServeurAdministre>(this));
    }
    return etat;
}

std::uint8_t TGestionServeurAdministreServeurHttpOV::GetEtatActivite() {
    const std::uint8_t etat = GetEtatPublication();
    if (etat == kEtatPublicationIndisponible)
        return ServiceWindowsInstalle() ? kEtatServeurInaccessibleServiceInstalle
                                        : kEtatServeurInaccessible;
    return etat == kEtatPublicationEnCours ? kEtatServeurEnService : kEtatServeurArrete;
}

void TGestionServeurAdministreServeurHttpOV::GetDiodeEtLibelleEtat(String& ADiode,
                                                                   String& ALibelle) {
    ADiode.clear();
    ALibelle = ChargerChaineRessource(ServeurHttp_RS_Indisponible);
    switch (GetEtatActivite()) {
        case kEtatServeurInaccessibleServiceInstalle:
            ADiode = ServiceWindowsDemarre() ? String(kDiodeRouge) : String(kDiodeGris);
            break;
        case kEtatServeurArrete:
            ADiode = kDiodeRouge;
            break;
        case kEtatServeurEnService:
            ADiode = kDiodeVerte;
            ALibelle = ChargerChaineRessource(ServeurHttp_RS_Publie);
            break;
        default:
            break;
    }
}

void TGestionServeurAdministreServeurHttpOV::ActualiserOngletPublication(TEtatAffichage& AEtat) {
    AEtat.Visible = true;
    AEtat.Actif = EtatDansMasque(GetEtatPublication(), kMasqueEtatsPublication);
}

void TGestionServeurAdministreServeurHttpOV::ActualiserOngletSecurite(TEtatAffichage& AEtat) {
    AEtat.Visible = true;
    AEtat.Actif = EtatDansMasque(GetEtatPublication(), kMasqueEtatsConnecte);
}

// --- Texts ----------------------------------------------------------------------------------

String TGestionServeurAdministreServeurHttpOV::GetLibelleApplication() {
    String libelle = TGestionServeurAdministreSignaleOV::GetLibelleApplication();
    TBaseXiUTI* base = BaseUtilisateurs(*this);
    if (!base || !base->Utilisateur) return libelle;
    auto* qui = dynamic_cast<IQuiUtilisateurUTI*>(base->GetQui());
    const std::uint32_t numero = qui ? qui->GetNumeroUtilisateur() : 0;
    if (numero == 0) return libelle;
    return libelle + u" - " + base->Utilisateur->GetNomAffiche(numero, kModeNomPrenom) + u" " +
           ChargerChaineRessource(ServeurHttp_RS_Connecte);
}

String TGestionServeurAdministreServeurHttpOV::GetMessageErreurConnexion() {
    if (!EstLocal()) return TGestionServeurAdministreSignaleOV::GetMessageErreurConnexion();
    if (GetEtatPublication() == kEtatPublicationInconnue)
        return Format(ChargerChaineRessource(ServeurHttp_RS_PublicationInconnue_S), {Nom()});
    return ChargerChaineRessource(ServeurHttp_RS_ServiceArrete);
}

String TGestionServeurAdministreServeurHttpOV::GetLibelleActionServiceWindows(
    std::uint8_t AAction) {
    switch (AAction) {
        case kActionServiceInstaller:
            return ChargerChaineRessource(ServeurHttp_RS_InstallerService);
        case kActionServiceDemarrer:
            return ChargerChaineRessource(ServeurHttp_RS_DemarrerService);
        case kActionServiceArreter:
            return ChargerChaineRessource(ServeurHttp_RS_ArreterService);
        default:
            return {};
    }
}

RefPtr<IParametresServicesNT>
TGestionServeurAdministreServeurHttpOV::GetParametresServiceWindows() {
    auto* gestion = dynamic_cast<IGestionBaseUtilisateurs*>(
        GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs));
    // Under the product's service account, as every secondary server's
    // service: an empty account would be the service manager's own.
    return RefPtr<IParametresServicesNT>(Creer<TParametresServicesNTServeurSecondaire>(
        InformationApplication().get(), nullptr, gestion, GuidServeur(),
        kPrefixeIdentifiantServeurHttpOV, String(kPrefixeTitreServeurHttpOV),
        ChargerChaineRessource(
            InstanciateursCommunsApplicationsServeurHttpOV_RS_DescriptionServeurHttpOV),
        CheminExecutable(), std::vector<String>{String(kDependanceServeurHttpOV)},
        TypeLoginChiffre::Create(String(kCompteServiceServeurHttpOVParDefaut)),
        TypeMotDePasseChiffre::Create(u""), Nom()));
}

std::uint32_t TGestionServeurAdministreServeurHttpOV::GetNumeroServeurSecondaire() {
    TBaseXiUTI* base = BaseUtilisateurs(*this);
    if (!base || !base->ServeurSecondaire) return 0;
    return base->ServeurSecondaire->RechercherParGUID(GuidServeur());
}

std::shared_ptr<TGestionOptionsDynamiques>
TGestionServeurAdministreServeurHttpOV::CreerGestionOptionsDynamiques() {
    return std::make_shared<TGestionOptionsDynamiques>(*this, CreerOptionsWrappersServeurHttp());
}

}  // namespace vx
