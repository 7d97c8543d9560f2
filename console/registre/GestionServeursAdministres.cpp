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
    RefPtr<IAttente> AAttente, RefPtr<IDossierSpecial> ADossiers, THorlogeTicks AHorloge)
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
      FHorloge(std::move(AHorloge)),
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
    FVerrouillageConsole = nullptr;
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
    FVerrouillageConsole = nullptr;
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
    // Every road checks first; a server taken twice would be told to the
    // subscribers and then freed under them.
    if (!FServeurs.emplace(AServeur->Identifiant(), AServeur).second)
        VerifierNonEnregistre(AServeur->Identifiant());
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
    // An entry that names no platform or country is shown as one of the
    // console's, whose version it has; its executable is never a candidate
    // for an installation all the same (ExecutablesCompatibles).
    AServeur.AffecterVersion(
        AEntree.Version, AEntree.Plateforme.value_or(FInformation->GetPlateforme()),
        AEntree.PaysDistribution.value_or(FInformation->GetPaysDistribution()));
}

void TGestionServeursAdministres::ChargerServeursSignales(bool ASilencieux) {
    if (!FPersistance) return;
    // A notice's subscriber may run the main loop, and a start signal read
    // the list again there: that reading waits for this one to end, which
    // would otherwise go on with servers the nested one freed, and re-add
    // from its older reading a server just dropped.
    if (FLectureEnCours) {
        FRelectureSilencieuse = FRelectureSilencieuse.value_or(true) && ASilencieux;
        return;
    }
    FLectureEnCours = true;
    try {
        std::optional<bool> silencieux = ASilencieux;
        while (silencieux) {
            FRelectureSilencieuse.reset();
            LireServeursSignales(*silencieux);
            silencieux = FRelectureSilencieuse;
        }
    } catch (...) {
        FLectureEnCours = false;
        FRelectureSilencieuse.reset();
        throw;
    }
    FLectureEnCours = false;
}

void TGestionServeursAdministres::LireServeursSignales(bool ASilencieux) {
    const TypeVersion version = FInformation->GetVersion();
    for (const TypeInfosServeurAdministre& entree :
         FPersistance->GetInfosServeursAdministres().InfosServeursSignales) {
        const String& identifiant = entree.IdentifiantServiceWindows;
        // Counted: the notice's subscribers may remove it by another road
        // (a queued removal, Vider).
        const RefPtr<TGestionServeurAdministreSignale> connu{GetServeur(identifiant)};
        const bool compatible = entree.Version == version;
        if (connu && compatible) {
            AffecterEntree(*connu, entree);
            if (!ASilencieux)
                connu->AbonnesGestionServeurAdministre().GetDiffuseur()->SurSignalement(
                    RefPtr<IGestionServeurAdministre>(connu.get()));
            if (GetServeur(identifiant) == connu.get()) connu->Connecter();
        } else if (connu) {
            Retirer(connu.get(), !ASilencieux);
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
    const RefPtr<TGestionServeurAdministreSignale> serveur(AGestion);
    const String identifiant = serveur->Identifiant();
    // The login and the question run the main loop, where a start signal
    // or the list's notice may remove or replace the server: the removal
    // then stops, what it would remove being another's.
    const auto toujoursEnregistre = [&] { return GetServeur(identifiant) == serveur.get(); };
    // Removing a server, its service or an entry of the user's remote list
    // is a protected action: a locked console, or an administrator who
    // does not log in, removes nothing.
    if (!serveur->AutoriserActionProtegee() || !toujoursEnregistre()) return;
    if (FMode == Mode::ListeADistance) {
        if (AConfirmer && !Oui(ChargerChaineRessource(
                              GestionServeursAdministres_RS_ConfirmationSuppressionADistance)))
            return;
        if (toujoursEnregistre()) FListe->SupprimerServeur(identifiant);
        return;
    }
    const String service = serveur->NomServiceWindows();
    const bool installe = !service.empty() && TServiceControlManager::ServiceNTEstInstalle(service);
    if (AConfirmer && !Oui(installe ? FMessageConfirmationSuppressionServeurAvecSWin
                                    : FMessageConfirmationSuppressionServeurSansSWin))
        return;
    if (!toujoursEnregistre()) return;
    // A service left behind with its server gone could never be removed
    // from the console: the server stays, the failure shown.
    if (installe && !ConfigAdminServicesWindows(FAttente)->SupprimerServiceWindowsParNom(service)) {
        I_MessageSimple::AfficherErreur(
            Format(ChargerChaineRessource(GestionServeursAdministres_RS_EchecSuppressionService_S),
                   {service}));
        return;
    }
    if (FPersistance && !FPersistance->SupprimerServeur(service) && EntreeDansLaListe(service)) {
        // The entry would bring the server back at the next start signal:
        // it stays, shown as it is (its service gone).
        I_MessageSimple::AfficherErreur(
            Format(ChargerChaineRessource(GestionServeursAdministres_RS_EchecSuppressionEntree_S),
                   {serveur->Nom().empty() ? service : serveur->Nom()}));
        return;
    }
    if (toujoursEnregistre()) Retirer(serveur.get(), true);
}

bool TGestionServeursAdministres::EntreeDansLaListe(const String& AIdentifiant) {
    for (const TypeInfosServeurAdministre& entree :
         FPersistance->GetInfosServeursAdministres().InfosServeursSignales)
        if (entree.IdentifiantServiceWindows == AIdentifiant) return true;
    return false;
}

bool TGestionServeursAdministres::PeutAjouterServeur() {
    if (FMode != Mode::Local || FNombreMaximumServeurs <= 0) return false;
    return FServeurs.size() < static_cast<std::size_t>(FNombreMaximumServeurs);
}

std::vector<String> TGestionServeursAdministres::ExecutablesCompatibles() {
    const TypeVersion version = FInformation->GetVersion();
    const TypePlateforme plateforme = FInformation->GetPlateforme();
    std::vector<String> candidats;
    // Only the machine's list knows the servers' executables; a registered
    // server's platform may be the console's by default only, so each is
    // judged on its entry, as the list's executables are.
    if (!FPersistance) return candidats;
    const TypeInfosServeurs infos = FPersistance->GetInfosServeursAdministres();
    const auto convient = [&](const String& AChemin, const TypeVersion& AVersion,
                              const std::optional<TypePlateforme>& APlateforme) {
        return Existe(AChemin) && AVersion == version && APlateforme == plateforme;
    };
    for (const auto& [identifiant, serveur] : FServeurs)
        for (const TypeInfosServeurAdministre& entree : infos.InfosServeursSignales)
            if (entree.IdentifiantServiceWindows == identifiant &&
                convient(entree.CheminCompletExe, entree.Version, entree.Plateforme)) {
                candidats.push_back(entree.CheminCompletExe);
                break;
            }
    for (const TypeInfosExecutable& exe : infos.InfosExecutables)
        if (convient(exe.CheminCompletExe, exe.Version, exe.Plateforme))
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

bool TGestionServeursAdministres::AutoriserAjoutLocal() {
    if (FEntiteInstanciateur) return FEntiteInstanciateur->VerifierAuthentification();
    return !FVerrouillageConsole || !FVerrouillageConsole->EstVerrouille();
}

void TGestionServeursAdministres::AjouterServeurLocal(const String& AIdentifiant) {
    // Installing and starting a service is a protected action.
    if (!AutoriserAjoutLocal()) return;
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
        const RefPtr<IParametresServicesNT> parametres = temporaire->GetParametresServiceWindows();
        const String service = parametres ? parametres->GetIdentifiant() : String();
        // A service of that name already there is another's: never removed
        // here.
        const bool existait =
            !service.empty() && TServiceControlManager::ServiceNTEstInstalle(service);
        // A service installed but not started has no entry and no server:
        // nothing could ever remove it, and the next try would fail on it.
        const auto retirerNouveau = [&] {
            if (!existait && !service.empty() &&
                TServiceControlManager::ServiceNTEstInstalle(service))
                ConfigAdminServicesWindows(FAttente)->SupprimerServiceWindowsParNom(service);
        };
        bool cree = false;
        try {
            cree = temporaire->CreerServiceWindows();
        } catch (...) {
            patience = nullptr;
            retirerNouveau();
            throw;
        }
        if (!cree) {
            patience = nullptr;
            retirerNouveau();
            I_MessageSimple::AfficherErreur(Format(
                ChargerChaineRessource(GestionServeurAdministreSignale_RS_EchecCreationService),
                {service}));
            return;
        }
    }
    // Each wait may run start signals, each of which reads the machine's
    // list under its lock: the delay is the clock's, not a count of waits.
    const std::int64_t fin = FHorloge() + kDelaiDemarrageServeurLocalMs;
    while (FHorloge() < fin) {
        I_Attente::AttendreDelai(FAttente.get(), kPasAttenteDemarrageServeurLocalMs, 0);
        if (const RefPtr<TGestionServeurAdministreSignale> serveur{ServeurAccessibleDeGuid(guid)}) {
            patience = nullptr;
            serveur->ModifierLibelles();
            return;
        }
    }
}

}  // namespace vx
