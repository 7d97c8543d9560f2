#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"

#include <vector>

#include "application/services/ParametresServicesNT.h"
#include "application/services/ServiceControlManager.h"
#include "foundation/core/Exception.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/services/I_Attente.h"
#include "foundation/text/Format.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/window/Touches.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

namespace {

String gProgrammeElevation = u"/usr/bin/pkexec";
String gExecutable;
std::function<bool()> gTestAdministrateur;
TAfficheurConfigAdminWindows gAfficheur;

bool ContientGuillemet(const TypeParamConfigAdminWindows& P) {
    const TypeParamGestionServiceWindows& s = P.ServiceWindows;
    std::vector<const String*> champs = {&P.Titre,
                                         &P.DossierConfig,
                                         &P.UrlAReserver,
                                         &P.FiltreReservations,
                                         &P.HotePourLiaisonSni,
                                         &s.NomApplication,
                                         &s.Identifiant,
                                         &s.Titre,
                                         &s.Description,
                                         &s.Executable,
                                         &s.LigneDeCommande,
                                         &s.CritereTitre};
    for (const String& d : s.Dependances) champs.push_back(&d);
    for (const String* champ : champs)
        if (champ->find(u'"') != String::npos) return true;
    return false;
}

// AChemin lies under ADossier (which ends with "/") and climbs nowhere.
bool SousDossier(const String& AChemin, const String& ADossier) {
    if (ADossier.empty() || AChemin.size() <= ADossier.size() ||
        AChemin.compare(0, ADossier.size(), ADossier) != 0)
        return false;
    return AChemin.find(u"/../") == String::npos && AChemin.find(u"/./") == String::npos &&
           !AChemin.ends_with(u"/..");
}

String AvecBarre(String ADossier) {
    if (!ADossier.empty() && ADossier.back() != u'/') ADossier += u'/';
    return ADossier;
}

}  // namespace

String ProgrammeElevation() {
    return gProgrammeElevation;
}
void DefinirProgrammeElevation(StringView AProgramme) {
    gProgrammeElevation = String(AProgramme);
}

String ExecutableConfigAdminWindows() {
    return gExecutable.empty() ? CalculDossierSpecial::CheminModuleCourant() : gExecutable;
}
void DefinirExecutableConfigAdminWindows(StringView AExecutable) {
    gExecutable = String(AExecutable);
}

std::function<bool()> DefinirTestAdministrateurConfigAdminWindows(std::function<bool()> ATest) {
    return std::exchange(gTestAdministrateur, std::move(ATest));
}

bool EstAdministrateurConfigAdminWindows() {
    return gTestAdministrateur ? gTestAdministrateur() : EstMembreAdministrateurs();
}

TAfficheurConfigAdminWindows DefinirAfficheurConfigAdminWindows(TAfficheurConfigAdminWindows A) {
    return std::exchange(gAfficheur, std::move(A));
}

void ControlerParametresConfigAdminWindows(const TypeParamConfigAdminWindows& AParametres) {
    if (ContientGuillemet(AParametres)) throw Exception(LanceurConfigAdminWindows_RS_Guillemet);
    const TypeParamGestionServiceWindows& service = AParametres.ServiceWindows;
    const String dossier = AvecBarre(TServiceControlManager::DossierProduit());
    switch (service.Action) {
        case GASW_Creation:
        case GASW_CreationDemarrage:
            if (!service.Executable.empty() && !SousDossier(service.Executable, dossier))
                throw Exception(LanceurConfigAdminWindows_RS_ExecutableHorsProduit_SS,
                                {service.Executable, dossier});
            break;
        case GASW_Suppression:
        case GASW_Demarrage:
        case GASW_Arret: {
            // A service that does not exist is left to the action, which
            // reports it; one that exists must run an executable of ours.
            TypeInfosServiceNT infos;
            if (TServiceControlManager::GetInfosServiceNT(service.Identifiant, infos) &&
                !SousDossier(FichierDeLigneCommandeService(infos.Executable), dossier))
                throw Exception(LanceurConfigAdminWindows_RS_ServiceHorsProduit_S,
                                {service.Identifiant});
            break;
        }
        default:
            break;
    }
}

void LancerConfigAdminWindows(TWinControl* AParent, const TypeParamConfigAdminWindows& AParametres,
                              const RefPtr<ISessionsClientsHttp>& ASessions) {
    TDictionnaireExtensions& extensions =
        TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    RefPtr<IAttente> attente;
    if (AParent && AParent->HandleAllocated()) extensions.TryGet<IAttente>(attente);

    TypeParamConfigAdminWindows parametres = AParametres;
    // The console registers its update client under both its interfaces.
    RefPtr<IClientSvcMajSecondaire> client;
    if (extensions.TryGet(client) && client) parametres.SignalementSvcMiseAJour = true;
    if ((ModificateursEnfonces() & (ssShift | ssCtrl | ssAlt)) == (ssShift | ssCtrl))
        parametres.Affichages = ToutesLesPagesConfigAdminWindows();
    ControlerParametresConfigAdminWindows(parametres);

    if (!EstAdministrateurConfigAdminWindows()) {
        const String executable = ExecutableConfigAdminWindows();
        std::vector<String> arguments = {kArgumentConfigAdminWindows,
                                         ParamConfigAdminWindowsVersTexte(parametres)};
        String programme = ProgrammeElevation();
        if (programme.empty())
            programme = executable;
        else
            arguments.insert(arguments.begin(), executable);
        std::uint32_t codeSortie = 0;
        const bool lance = ProcessusExterne::ExecuterArgumentsEtAttendre(
            programme, arguments, u"", u"", SW_SHOWNORMAL, false, codeSortie, attente.get(), 0);
        // The copy's exit code says nothing the screens use: they read
        // the machine's state again.
        if (lance) return;
    }
    if (!gAfficheur) throw Exception(LanceurConfigAdminWindows_RS_FenetreIndisponible);
    gAfficheur(AParent, parametres, ASessions, attente.get());
}

namespace ConfigAdminServicesWindows {

void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction,
                                  IParametresServicesNT* AService, const String& ANomApplication,
                                  bool ASilencieux, bool ASansMessageReussite) {
    TypeParamConfigAdminWindows parametres;
    parametres.Titre = ChargerChaineRessource(ConfigAdminServicesWindows_RS_TitreGestionServices);
    parametres.ModeSilencieux = ASilencieux;
    parametres.SansMessageReussite = ASansMessageReussite;
    TypeParamGestionServiceWindows& service = parametres.ServiceWindows;
    service.Action = AAction;
    service.NomApplication = ANomApplication;
    service.Identifiant = AService->GetIdentifiant();
    service.Titre = AService->GetTitre();
    service.Description = AService->GetDescription();
    service.Executable = AService->GetExecutable();
    service.LigneDeCommande = AService->GetParametresLigneDeCommande();
    service.Dependances = AService->GetDependances();
    if ((AAction == GASW_Creation || AAction == GASW_CreationDemarrage) &&
        service.Executable.empty())
        throw Exception(ConfigAdminServicesWindows_RS_ExecutableNonRenseigne);
    LancerConfigAdminWindows(FichePrincipale(), parametres, nullptr);
}

void CreerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                         bool ASilencieux, bool ASansMessageReussite, bool ADemarrer) {
    ExecuterActionServiceWindows(ADemarrer ? GASW_CreationDemarrage : GASW_Creation, AService,
                                 ANomApplication, ASilencieux, ASansMessageReussite);
}

void SupprimerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                             bool ASilencieux, bool ASansMessageReussite) {
    ExecuterActionServiceWindows(GASW_Suppression, AService, ANomApplication, ASilencieux,
                                 ASansMessageReussite);
}

void DemarrerServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                            bool ASilencieux, bool ASansMessageReussite) {
    ExecuterActionServiceWindows(GASW_Demarrage, AService, ANomApplication, ASilencieux,
                                 ASansMessageReussite);
}

void ArreterServiceWindows(IParametresServicesNT* AService, const String& ANomApplication,
                           bool ASilencieux, bool ASansMessageReussite) {
    ExecuterActionServiceWindows(GASW_Arret, AService, ANomApplication, ASilencieux,
                                 ASansMessageReussite);
}

namespace {

void ParNom(TypeGenreActionServiceWindows AAction, const String& ANomService, bool ASilencieux,
            bool ASansMessageReussite) {
    const RefPtr<IParametresServicesNT> service(Creer<TParametresServiceNTStd>(ANomService));
    ExecuterActionServiceWindows(AAction, service.get(), String(), ASilencieux,
                                 ASansMessageReussite);
}

}  // namespace

void SupprimerServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                   bool ASansMessageReussite) {
    ParNom(GASW_Suppression, ANomService, ASilencieux, ASansMessageReussite);
}

void DemarrerServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                  bool ASansMessageReussite) {
    ParNom(GASW_Demarrage, ANomService, ASilencieux, ASansMessageReussite);
}

void ArreterServiceWindowsParNom(const String& ANomService, bool ASilencieux,
                                 bool ASansMessageReussite) {
    ParNom(GASW_Arret, ANomService, ASilencieux, ASansMessageReussite);
}

}  // namespace ConfigAdminServicesWindows

}  // namespace vx
