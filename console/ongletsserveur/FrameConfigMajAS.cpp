/*
 * Lets the update settings frame work on an administered server. Parameters, connected state and
 * best version are answered from a cache that one remote call fills, while changes and the other
 * requests go straight to the server's service. The frame fills that cache before it shows
 * anything, then joins the server's refresh passes, which fill it again through Actualiser.
 * Versions travel to and from the service as TypeNumerosVersionSvcMaj and are converted here in
 * both directions.
 */
#include "console/ongletsserveur/FrameConfigMajAS.h"

#include "console/miseajour/ClientSvcMajGraphique.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx {

void TClientBasNiveauSvcMajAS::Actualiser() {
    RefPtr<IServiceASConfigMaj> service = FServeur->GetService<IServiceASConfigMaj>();
    FService = service;
    // The answer lands in locals first: if GetInformations raises, the three cached values stay as
    // the previous read left them, although FService is already the newly fetched service.
    TypeParamClientSvcMaj param;
    bool connecte = false;
    TypeNumerosVersionSvcMaj meilleure;
    service->GetInformations(param, connecte, meilleure);
    FParam = param;
    FConnecte = connecte;
    FMeilleureVersion = VersionDepuisNumeros(meilleure);
}

IServiceASConfigMaj& TClientBasNiveauSvcMajAS::Service() {
    // Reuses the service of the last refresh; one is fetched here only while none is held, and
    // then kept for later calls.
    if (!FService) FService = FServeur->GetService<IServiceASConfigMaj>();
    return *FService;
}

RefPtr<IInformationApplication> TClientBasNiveauSvcMajAS::GetInformationApplication() {
    return FServeur->InformationApplication();
}

void TClientBasNiveauSvcMajAS::SetParam(const TypeParamClientSvcMaj& AParam) {
    // The server comes first: if it raises, the cache still holds the parameters it had before.
    // SetMeilleureVersion keeps the same order.
    Service().SetParam(AParam);
    FParam = AParam;
}

void TClientBasNiveauSvcMajAS::SetMeilleureVersion(const TypeVersion& AVersion) {
    Service().SetMeilleureVersion(NumerosVersionSvcMaj(AVersion));
    FMeilleureVersion = AVersion;
}

TypeVersion TClientBasNiveauSvcMajAS::ChercherDerniereVersion(bool AForcerInterrogation) {
    TypeNumerosVersionSvcMaj version;
    Service().ChercherDerniereVersionEx(AForcerInterrogation, version);
    // The version found is only returned: GetMeilleureVersion keeps its answer until
    // SetMeilleureVersion or the next refresh.
    return VersionDepuisNumeros(version);
}

bool TClientBasNiveauSvcMajAS::VersionDisponible(const TypeVersion& AVersion) {
    return Service().VersionDisponible(NumerosVersionSvcMaj(AVersion));
}

void TClientBasNiveauSvcMajAS::TelechargerVersion(const TypeVersion& AVersion) {
    Service().TelechargerVersion(NumerosVersionSvcMaj(AVersion));
}

std::int32_t TClientBasNiveauSvcMajAS::NombreAutresClientsDeMemeExecutable() {
    return Service().NombreAutresClientsDeMemeExecutable();
}

void TClientBasNiveauSvcMajAS::InstallerVersion(const TypeVersion& AVersion) {
    Service().InstallerVersion(NumerosVersionSvcMaj(AVersion));
}

bool TClientBasNiveauSvcMajAS::ServiceTelechargementAccessible() {
    return Service().ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMajAS::DroitDEcrireDans(const String& ACheminUnc) {
    return Service().DroitDEcrireDans(ACheminUnc);
}

String TClientBasNiveauSvcMajAS::GetJournal(const std::vector<String>& ACategories,
                                            std::int32_t AIndiceJournal) {
    return Service().GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMajAS::ArretPossiblePourMaj(String& ARaisonRefus) {
    // Emptied so that a reason left in the caller's string by an earlier call cannot pass for this
    // one's.
    ARaisonRefus.clear();
    return Service().ArretPossiblePourDemandeMaj(ARaisonRefus);
}

void TClientBasNiveauSvcMajAS::Connecter() {
    // FConnecte is not touched here: EstConnecte goes on answering what the last refresh read.
    Service().AttendreConnexionServiceMaj();
}

bool TClientBasNiveauSvcMajAS::MajProgrammee(TypeProduitVelmont& AProduit,
                                             TypeGenreApplicationVelmont& AGenre,
                                             TypeVersion& AVersion,
                                             std::int32_t& ANbSecondesAvantMaj,
                                             TypeNatureDelaiAvantMaj& ANatureDelai) {
    TypeNumerosVersionSvcMaj version;
    const bool programmee =
        Service().MajProgrammee(AProduit, AGenre, version, ANbSecondesAvantMaj, ANatureDelai);
    // Converted after the call that fills it, and written whatever the result, so callers must
    // test the returned value before using AVersion.
    AVersion = VersionDepuisNumeros(version);
    return programmee;
}

TFrameConfigMajAS::TFrameConfigMajAS(TComponent* AOwner, TGestionServeurAdministre* AServeur)
    : TFrameConfigMaj(AOwner),
      FServeur(AServeur),
      FClient(Creer<TClientBasNiveauSvcMajAS>(AServeur)) {
    SetName(u"FrameConfigMajAS");
    // Read before joining the refresh passes: a server that refuses leaves
    // nothing registered behind the frame that is not built.
    FClient->Actualiser();
    FServeur->AjouterActualisable(this, false);
    SetAlign(alClient);
    // The graphic client wraps the very object FClient holds, so later refresh passes fill the
    // cache beneath the frame already shown.
    Show(RefPtr<IClientSvcMaj>(
        Creer<TClientSvcMajGraphique>(RefPtr<IClientBasNiveauSvcMaj>(FClient.get()))));
}

TFrameConfigMajAS::~TFrameConfigMajAS() {
    // The registration does not keep the frame alive, since _AddRef and _Release count nothing; it
    // must be withdrawn here, while the server still exists, or a later pass would call a
    // destroyed frame.
    FServeur->EnleverActualisable(this, false);
}

void TFrameConfigMajAS::Actualiser() {
    FClient->Actualiser();
}

HRESULT TFrameConfigMajAS::QueryInterface(const TGUID& AIid, void** AObjet) {
    // No reference is added: the pointer given is good only while the frame lives. The cast
    // selects the IActualisable part of an object that has two bases.
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

std::unique_ptr<TControl> TInstanciateurConfigMajAS::CreerFrame(TComponent* AOwner) {
    // The cast also gives nil for a nil entity, so both cases raise before any frame is built.
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur) throw Exception(ChargerChaineRessource(FrameConfigMajAS_RS_PasUnServeur));
    return std::make_unique<TFrameConfigMajAS>(AOwner, serveur);
}

}  // namespace vx
