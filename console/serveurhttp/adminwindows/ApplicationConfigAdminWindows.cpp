#include "console/serveurhttp/adminwindows/ApplicationConfigAdminWindows.h"

#include <utility>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/services/ServiceControlManager.h"
#include "console/serveurhttp/adminwindows/DialogueDroitsSddl.h"
#include "console/serveurhttp/adminwindows/FrameConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsApplication.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/messagesskin/GestionMessageSimpleSkin.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/window/Application.h"
#include "ui/window/controles/ControleFenetre.h"
#include "updates/client/ClientSvcMaj.h"
#include "updates/client/LiaisonSvcMaj.h"

namespace vx {

namespace {

// How long one call to the update service may take.
constexpr std::uint32_t kDelaiAppelSvcMajMs = 5000;

TCreateurSessionsConfigAdminWindows& CreateurSessions() {
    static TCreateurSessionsConfigAdminWindows createur;
    return createur;
}

String NomFichier(const String& AChemin) {
    const std::size_t barre = AChemin.find_last_of(u'/');
    return barre == String::npos ? AChemin : AChemin.substr(barre + 1);
}

}  // namespace

TCreateurSessionsConfigAdminWindows DefinirCreateurSessionsConfigAdminWindows(
    TCreateurSessionsConfigAdminWindows ACreateur) {
    return std::exchange(CreateurSessions(), std::move(ACreateur));
}

TApplicationConfigAdminWindows::TApplicationConfigAdminWindows(
    RefPtr<IInformationApplication> AInformation, const String& AParametre,
    RefPtr<IBouclePrincipale> ABoucle)
    : TApplicationVelmontVcl(u"ConfigAdminWindows", AInformation.get(), nullptr,
                             std::move(ABoucle)),
      FInformation(std::move(AInformation)),
      FParamStr(AParametre) {}

TApplicationConfigAdminWindows::~TApplicationConfigAdminWindows() = default;

void TApplicationConfigAdminWindows::Initialiser() {
    TApplicationVelmontVcl::Initialiser();
    FGestionSkin =
        RefPtr<IGestionSkin>(Creer<TGestionSkin>(&GetGestionnaireInvocateursMultiples()));
    AjouterExtension<IGestionSkin>(FGestionSkin.get());
    AjouterExtension<IPileGestionMessageSimple>(
        Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(0)));
    AjouterExtension<IGestionCacheImages>(Creer<TGestionCacheImages>(0, false));
    RefPtr<IDossierSpecial> dossiers;
    if (FInformation && TryGet(dossiers) && dossiers) {
        const TCreateurSessionsConfigAdminWindows& createur = CreateurSessions();
        const RefPtr<ISessionsClientsHttp> sessions =
            createur ? createur(*FInformation, *dossiers)
                     : CreerSessionsPourApplication(*FInformation, *dossiers, true);
        AjouterExtension<ISessionsClientsHttp>(sessions.get());
    }
    if (FParamStr.empty()) {
        FParam = TypeParamConfigAdminWindows();
        FParam.Affichages = ToutesLesPagesConfigAdminWindows();
        FParam.Titre = NomFichier(CalculDossierSpecial::CheminModuleCourant());
    } else {
        FParam = ParamConfigAdminWindowsDepuisTexte(FParamStr);
    }
    // This copy runs with rights its caller does not have: it does only
    // what a request of the product may ask.
    ControlerParametresConfigAdminWindows(FParam);
    if (FParam.SignalementSvcMiseAJour) CreerClientSvcMaj();
}

void TApplicationConfigAdminWindows::CreerClientSvcMaj() {
    RefPtr<IDossierSpecial> dossiers;
    if (!FInformation || !TryGet(dossiers) || !dossiers) return;
    const RefPtr<IPersistanceParametresApplicatif> persistance(
        TPersistanceParametresApplicatif::CreatePourApplication(dossiers.get(), nullptr));
    // What the service may ask this process to start lies in the product's
    // folder and belongs to root (the service's account by default).
    TypeConfianceSvcMaj confiance;
    confiance.DossierInstallation = TServiceControlManager::DossierProduit();
    const RefPtr<TClientBasNiveauSvcMaj> client =
        Creer<TClientBasNiveauSvcMaj>(FInformation, persistance, ParamClientSvcMajParDefaut(),
                                      ProcessusCourantSvcMaj(), confiance, nullptr, TypeVersion{});
    RefPtr<IAttente> attente;
    if (!TryGet(attente) || !attente) attente = RefPtr<IAttente>(Creer<TAttenteBloquante>());
    FLiaisonSvcMaj = LierClientSvcMaj(
        *client, attente,
        RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>(kDelaiAppelSvcMajMs)),
        TypeReglagesLiaisonSvcMaj{});
    FClientSvcMaj = RefPtr<IClientSvcMaj>(
        Creer<TClientSvcMajNonGraphique>(RefPtr<IClientBasNiveauSvcMaj>(client.get())));
    AjouterExtension<IClientSvcMaj>(FClientSvcMaj.get());
    // Without a service the attempt fails at once; the client then tries
    // again while the copy runs.
    FClientSvcMaj->Connecter();
    FClientSvcMaj->Demarrer();
}

void TApplicationConfigAdminWindows::PreparerExecution() {
    TApplicationVelmontVcl::PreparerExecution();
    FFicheConfig = std::make_unique<TFicheConfigAdminWindows>(nullptr);
    RefPtr<ISessionsClientsHttp> sessions;
    TryGet(sessions);
    RefPtr<IAttente> attente;
    TryGet(attente);
    if (FFicheConfig->Configurer(FParam, sessions, attente.get())) {
        FFicheConfig->Show();
    } else {
        TApplication::ProcessMessages();
        TerminerApplication();
    }
}

void TApplicationConfigAdminWindows::FinExecution() {
    FFicheConfig.reset();
    TApplicationVelmontVcl::FinExecution();
}

void TApplicationConfigAdminWindows::Terminer() {
    if (FClientSvcMaj) {
        SupprimerExtension(IClientSvcMaj::IID);
        FClientSvcMaj = nullptr;
        FLiaisonSvcMaj = nullptr;
    }
    SupprimerExtension(ISessionsClientsHttp::IID);
    SupprimerExtension(IGestionCacheImages::IID);
    SupprimerExtension(IPileGestionMessageSimple::IID);
    FGestionSkin = nullptr;
    SupprimerExtension(IGestionSkin::IID);
    TApplicationVelmontVcl::Terminer();
}

}  // namespace vx
