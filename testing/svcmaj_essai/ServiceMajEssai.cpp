#include "testing/svcmaj_essai/ServiceMajEssai.h"

#include <utility>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/communication/FermetureLiaison.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx::essai {

namespace {

// The kinds of client the service's proxies are handed to (the clients'
// invokers carry 32), and the kind it calls the clients' services as.
constexpr std::int32_t kTypesClientsServiceMaj = kMasqueAttributsInvocateursServiceMaj;
constexpr std::int32_t kFonctionsServiceMaj = kFlagsProxiesClientSvcMaj;

RefPtr<IProxyServiceInvocable> ProxyServi(PTypeInfo AType, const RefPtr<IInterface>& AService) {
    RefPtr<TInfoServiceInvocableAuto> description = Creer<TInfoServiceInvocableAuto>(AType);
    // Nobody logs in on the service's pipe.
    for (std::int32_t i = 0; i < description->GetNombreMethodes(); ++i)
        description->GetMethode(i)->AutorisationsSpeciales = AUT_SANS_CONTROLE_ACCES;
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(description.get()), kTypesClientsServiceMaj, false,
        TFSSerialisationGeneriqueV1::Classe());
    proxy->SetService(AService);
    return RefPtr<IProxyServiceInvocable>(proxy.get());
}

// Waits in the main loop whether or not the program is stopping.
class TAttenteServiceMajEssai : public Implements<TObjetInterfacable, IAttente> {
public:
    explicit TAttenteServiceMajEssai(RefPtr<IBouclePrincipale> ABoucle)
        : FBoucle(std::move(ABoucle)) {}
    void Reveiller(TThread*) override { FBoucle->Reveiller(); }
    void Attendre(IConditionFinDAttente* ACondition, std::uint64_t ADelai) override {
        ++FEnCours;
        try {
            while (!ACondition->AttenteTerminee(false, false))
                FBoucle->TraiterUnTour(nullptr, ADelai == 0 || ADelai > 10 ? 10 : ADelai);
        } catch (...) {
            --FEnCours;
            throw;
        }
        --FEnCours;
    }
    bool AttenteEnCours() override { return FEnCours > 0; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}

private:
    RefPtr<IBouclePrincipale> FBoucle;
    int FEnCours = 0;
};

}  // namespace

class TAbonneServiceMajEssai : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneServiceMajEssai(TServiceMajEssai* AService) : FService(AService) {}
    void Detacher() { FService = nullptr; }
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) override {
        if (FService) FService->SurConnexionClient(AConnexion);
    }
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) override {
        if (FService) FService->SurDeconnexionClient(AConnexion);
    }

private:
    TServiceMajEssai* FService;
};

class TAccueilServiceMajEssai : public TServiceVelmontNonReentrant {
public:
    explicit TAccueilServiceMajEssai(TServiceMajEssai* AService) : FService(AService) {}
    void Detacher() { FService = nullptr; }
    bool Executer() override {
        if (FService) FService->Accueillir();
        return true;
    }

private:
    TServiceMajEssai* FService;
};

TServiceMajEssai::TServiceMajEssai(std::string ADossier, bool AMajeure)
    : FAttente(Creer<TAttenteServiceMajEssai>(BouclePrincipale())),
      FDossier(std::move(ADossier)),
      FMajeure(AMajeure) {
    DeclarerErreursSvcMaj();
    FAccueil = Creer<TAccueilServiceMajEssai>(this);
    TServicesApplication::Ajouter(FAccueil.get(), dsiIdle, psiIndifferent, true);
}

TServiceMajEssai::~TServiceMajEssai() {
    FAccueil->Detacher();
    TServicesApplication::Enlever(FAccueil.get());
    Arreter();
}

bool TServiceMajEssai::Demarrer() {
    Arreter();
    FPoint = Creer<TPointDAttacheServeurTubesNommes>(String(kTubeServiceMaj), PIPE_ACCESS_DUPLEX,
                                                     PIPE_TYPE_MESSAGE, PIPE_UNLIMITED_INSTANCES,
                                                     65536u, 65536u, 0u, String(), FDossier);
    RefPtr<TTimeoutInterlocuteur> garde = Creer<TTimeoutInterlocuteur>(5000);
    FConnecteur = Creer<TConnecteurServiceCommunication>(
        RefPtr<IPointDAttacheCanauxCommunication>(FPoint.get()), FAttente,
        RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
            kFonctionsServiceMaj, FAttente, RefPtr<IGestionAttenteMaxInterlocuteur>(garde))),
        kVersionTramesServiceMaj);
    FPeer = Creer<TInterlocuteurServiceCommunication>(
        0, RefPtr<IConnecteurServiceCommunication>(FConnecteur.get()), nullptr, false, nullptr,
        TFSSerialisationGeneriqueV1::Classe());
    FAbonne = Creer<TAbonneServiceMajEssai>(this);
    FPeer->GetInvocateurAbonnes()->Abonner(static_cast<IAbonneInterlocuteur*>(FAbonne.get()),
                                           false);
    FPeer->GetListeProxies().AjouterProxy(ProxyServi(
        TypeInfo_IServiceSvcMaj(), RefPtr<IInterface>(static_cast<IServiceSvcMaj*>(this))));
    if (FMajeure)
        FPeer->GetListeProxies().AjouterProxy(
            ProxyServi(TypeInfo_IServiceSvcMajMajeure(),
                       RefPtr<IInterface>(static_cast<IServiceSvcMajMajeure*>(this))));
    FConnecteur->Activer(true);
    return FPoint->DescripteurEcoute() != plateforme::INVALID_HANDLE_VALUE;
}

void TServiceMajEssai::Arreter() {
    FClient = nullptr;
    FAccueilli = false;
    FMinuterieAccueil = nullptr;
    if (FAbonne) {
        FAbonne->Detacher();
        FPeer->GetInvocateurAbonnes()->Desabonner(
            static_cast<IAbonneInterlocuteur*>(FAbonne.get()));
        FAbonne = nullptr;
    }
    // The proxies hold this object: the link lets go of them.
    FermerLiaison(FConnecteur.get(), FPeer.get(), u"TServiceMajEssai.Arreter");
    FPeer = nullptr;
    FConnecteur = nullptr;
    FPoint = nullptr;
}

RefPtr<INotifClientSvcMaj> TServiceMajEssai::NotificationsClient() {
    if (!FClient || !FClient->ProxiesActifs()) return nullptr;
    return Supports<INotifClientSvcMaj>(
        FClient->GetListeProxies().GetServiceDeGuid(INotifClientSvcMaj::IID));
}

RefPtr<IServiceClientSvcMaj> TServiceMajEssai::QuestionsClient() {
    if (!FClient || !FClient->ProxiesActifs()) return nullptr;
    return Supports<IServiceClientSvcMaj>(
        FClient->GetListeProxies().GetServiceDeGuid(IServiceClientSvcMaj::IID));
}

void TServiceMajEssai::SurConnexionClient(const RefPtr<IInterlocuteur>& AConnexion) {
    if (!AConnexion || !AConnexion->EstDistant() || FClient) return;
    FClient = AConnexion;
    FAccueilli = false;
    FMinuterieAccueil = nullptr;
    FAccueilA = VXTickCount::TickCount64() + DelaiAccueil;
    RefPtr<IMinuteriesBoucle> minuteries;
    if (DelaiAccueil <= 0 || !Supports(BouclePrincipale().get(), minuteries)) return;
    // It only wakes the loop: the idle pass after it greets.
    FMinuterieAccueil =
        minuteries->CreerMinuterie(static_cast<std::uint32_t>(DelaiAccueil), nullptr);
    FMinuterieAccueil->SetActive(true);
}

void TServiceMajEssai::SurDeconnexionClient(const RefPtr<IInterlocuteur>& AConnexion) {
    if (AConnexion.get() != FClient.get()) return;
    FClient = nullptr;
    FAccueilli = false;
}

void TServiceMajEssai::Accueillir() {
    if (!FClient || FAccueilli || DelaiAccueil < 0) return;
    if (VXTickCount::TickCount64() < FAccueilA) return;
    FMinuterieAccueil = nullptr;
    RefPtr<IInterlocuteur> client = FClient;
    FAccueilli = true;
    try {
        client->ActiverProxies(nullptr);
        if (RefPtr<IServiceClientSvcMaj> questions = QuestionsClient())
            FInfoClient = questions->GetInfoMaj();
        if (RefPtr<INotifClientSvcMaj> notifications = NotificationsClient())
            notifications->PretAServir();
    } catch (const Exception&) {
        AbandonnerErreur(u"TServiceMajEssai.Accueillir");
    }
}

void TServiceMajEssai::Appel(std::uint32_t AIdProcessus) {
    IdsProcessus.push_back(AIdProcessus);
    if (!ErreurProchainAppel) return;
    const std::int32_t numero = *std::exchange(ErreurProchainAppel, std::nullopt);
    TServiceErreursSvcMajEssai().LeverErreurSvcMaj(numero);
}

void TServiceMajEssai::ChangerOptionsMaj(std::uint32_t AIdProcessus,
                                         const TypeOptionsSvcMaj& AOptionsMaj,
                                         std::int32_t AHeureMaj) {
    Appel(AIdProcessus);
    OptionsRecues = AOptionsMaj;
    HeureRecue = AHeureMaj;
}

std::int32_t TServiceMajEssai::ChercherDerniereVersion(std::uint32_t AIdProcessus, bool,
                                                       TypeVersionV1& AVersion) {
    Appel(AIdProcessus);
    AVersion = DerniereVersion;
    return 0;
}

bool TServiceMajEssai::VersionDisponible(std::uint32_t AIdProcessus,
                                         const TypeVersionV1& AVersion) {
    Appel(AIdProcessus);
    return VersionsDetenues.contains(AVersion);
}

void TServiceMajEssai::TelechargerVersion(std::uint32_t AIdProcessus,
                                          const TypeVersionV1& AVersion) {
    Appel(AIdProcessus);
    Telechargements.push_back(AVersion);
    VersionsDetenues.insert(AVersion);
}

std::int32_t TServiceMajEssai::NombreAutresClientsDeMemeExecutable(std::uint32_t AIdProcessus) {
    Appel(AIdProcessus);
    return AutresClients;
}

void TServiceMajEssai::InstallerVersion(std::uint32_t AIdProcessus, const TypeVersionV1& AVersion) {
    Appel(AIdProcessus);
    Installations.push_back(AVersion);
}

void TServiceMajEssai::ValiderParametresWinhttp() {
    ++ValidationsWinhttp;
}

bool TServiceMajEssai::ServiceTelechargementAccessible() {
    return TelechargementAccessible;
}

bool TServiceMajEssai::DroitDEcrireDans(const String& ACheminUnc) {
    DossiersDemandes.push_back(ACheminUnc);
    return DroitDEcrire;
}

String TServiceMajEssai::GetJournal(const std::vector<String>& ACategories,
                                    std::int32_t AIndiceJournal) {
    Appel(0);
    String r = u"<Journal indice=\"" + Utf8VersUtf16(std::to_string(AIndiceJournal)) + u"\">";
    for (const String& c : ACategories) r += u"<Categorie>" + c + u"</Categorie>";
    return r + u"</Journal>";
}

bool TServiceMajEssai::InstallerVersionAEchoue(std::uint32_t AIdProcessus, const TypeVersionV1&,
                                               std::int32_t) {
    Appel(AIdProcessus);
    return InstallationAEchoue;
}

void TServiceMajEssai::ChercherDerniereVersionEx(std::uint32_t AIdProcessus, bool,
                                                 TypeVersionV1& AVersion) {
    Appel(AIdProcessus);
    AVersion = DerniereVersion;
}

String TServiceMajEssai::LaVersionEstInstallee(const std::vector<String>&, const String&,
                                               const String&, const String&,
                                               const TypeNumerosVersionSvcMaj& AVersion) {
    Appel(0);
    VersionMajeureDemandee = AVersion;
    return CheminInstalle;
}

String TServiceMajEssai::InstallerVersionMajeure(std::uint32_t AIdProcessus, const String&,
                                                 const String&,
                                                 const TypeNumerosVersionSvcMaj& AVersion) {
    Appel(AIdProcessus);
    VersionMajeureDemandee = AVersion;
    return CheminInstalle;
}

}  // namespace vx::essai
