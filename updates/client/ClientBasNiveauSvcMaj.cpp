/*
 * Links a running program to the update service: it passes the program's requests on, answers the
 * service's questions and keeps the automatic update scheduled. SurConnexionSvcMaj hands over the
 * service, but requests are refused until SurPretAServir has come. The settings live in FParam,
 * saved as XML, and what the service is told is derived from them into FInfo. A change of
 * settings, permission or announced version ends in Reprogrammer, which sets or cancels the
 * schedule. The service and the notifier reach the client through small objects that share
 * FPublies, which the destructor detaches first.
 */
#include "updates/client/ClientBasNiveauSvcMaj.h"

#include <algorithm>
#include <filesystem>

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXFile.h"
#include "foundation/processus/LancementADistance.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "platform/fichiers/ExecutableLancable.h"
#include "platform/processus/LigneCommandeProcessus.h"
#include "platform/processus/Processus.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "updates/client/NotificateurMajProgrammee.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx {

// The objects the service calls. They hold the client by plain pointer
// (the client holds them and lets go of it when destroyed), so that a
// peer keeping them a while longer keeps no dead client alive.
class TServicesPubliesClientSvcMaj : public Implements<TObjetInterfacable> {
public:
    explicit TServicesPubliesClientSvcMaj(TClientBasNiveauSvcMaj* AClient) : FClient(AClient) {}
    // From here on Client() gives null, and the objects below fall back on their neutral answers.
    void Detacher() { FClient = nullptr; }
    TClientBasNiveauSvcMaj* Client() const { return FClient; }

private:
    TClientBasNiveauSvcMaj* FClient;
};

namespace {

// Passes the service's notices to the client. The client is looked up anew at each call, since it
// may have gone since the last one; a notice that comes too late is dropped.
class TNotifClientSvcMaj : public Implements<TObjetInterfacable, INotifClientSvcMaj> {
public:
    explicit TNotifClientSvcMaj(RefPtr<TServicesPubliesClientSvcMaj> A) : F(std::move(A)) {}
    void PretAServir() override {
        if (auto* c = F->Client()) c->SurPretAServir();
    }
    void NouvelleVersionDisponible(const TypeVersionV1& AVersion) override {
        if (auto* c = F->Client()) c->SurNouvelleVersionDisponible(AVersion);
    }
    void ProgressionTelechargement(std::int32_t ATelecharge, std::int32_t ATailleTotale) override {
        if (auto* c = F->Client()) c->SurProgressionTelechargement(ATelecharge, ATailleTotale);
    }

private:
    RefPtr<TServicesPubliesClientSvcMaj> F;
};

class TServiceClientSvcMaj : public Implements<TObjetInterfacable, IServiceClientSvcMaj> {
public:
    explicit TServiceClientSvcMaj(RefPtr<TServicesPubliesClientSvcMaj> A) : F(std::move(A)) {}
    TypeInfoMajSvcMaj GetInfoMaj() override {
        if (auto* c = F->Client()) return c->RepondreInfoMaj();
        return {};
    }
    bool ArretPossiblePourMaj(String& ARaisonRefus) override {
        if (auto* c = F->Client()) return c->RepondreArretPossiblePourMaj(ARaisonRefus);
        // Without a client nobody can agree to the stop, so it is refused; ARaisonRefus keeps
        // whatever the caller had in it.
        return false;
    }
    void ArretPourMaj(bool& ARelancer) override {
        // Set first, so that the caller reads a definite "do not relaunch" even when the client is
        // gone.
        ARelancer = false;
        if (auto* c = F->Client()) c->RepondreArretPourMaj(ARelancer);
    }

private:
    RefPtr<TServicesPubliesClientSvcMaj> F;
};

// A single subscriber that relays each event to all of the client's subscribers. The client's own
// notifier is given one of these, so it needs no knowledge of the list.
class TDiffusionAbonnesClientSvcMaj : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    explicit TDiffusionAbonnesClientSvcMaj(RefPtr<TServicesPubliesClientSvcMaj> A)
        : F(std::move(A)) {}
    void SurArretPourMaj() override {
        for (const auto& a : Abonnes()) a->SurArretPourMaj();
    }
    void SurMajProgrammee(std::int32_t AProduit, std::int32_t AGenre,
                          const std::vector<std::uint32_t>& AVersion, std::int32_t ASecondes,
                          std::int32_t ANature) override {
        for (const auto& a : Abonnes())
            a->SurMajProgrammee(AProduit, AGenre, AVersion, ASecondes, ANature);
    }
    void SurMajAnnulee() override {
        for (const auto& a : Abonnes()) a->SurMajAnnulee();
    }

private:
    // A copy: a subscriber may unsubscribe while told.
    std::vector<RefPtr<IAbonneClientSvcMaj>> Abonnes() const {
        if (auto* c = F->Client()) return c->ListeAbonnes();
        return {};
    }
    RefPtr<TServicesPubliesClientSvcMaj> F;
};

// Accepts both kinds of separator and drops the last one: "/opt/vx/prog" gives "/opt/vx". A bare
// file name gives an empty string.
String DossierDe(const String& AChemin) {
    const auto fin = AChemin.find_last_of(u"/\\");
    return fin == String::npos ? String() : AChemin.substr(0, fin);
}

}  // namespace

// Describes this process for the constructor of the client. When the program was first started
// from a remote disk, the name and command line are those of that original start, not those of the
// local copy.
TypeProcessusClientSvcMaj ProcessusCourantSvcMaj() {
    TypeProcessusClientSvcMaj p;
    p.IdProcessus = static_cast<std::uint32_t>(plateforme::IdentifiantProcessus());
    p.LanceEnModeMaj = TLigneDeCommande::ParametrePresent(u"maj");
    const String distant = TSingletonLancementADistance::ExeOriginalDistant();
    // Either case counts: running from the remote disk now, or having been started from it at
    // first.
    p.LanceDepuisDisqueDistant =
        TSingletonLancementADistance::EstLanceSurDisqueDistant() ||
        TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant();
    if (!distant.empty()) {
        // The local copy goes with the run: the service updates the program
        // the user starts, on its disk.
        p.NomExecutable = CheminAbsolu(distant);
        p.LigneDeCommande = TSingletonLancementADistance::LigneDeCommandeOriginale();
    } else {
        p.NomExecutable = CalculDossierSpecial::CheminModuleCourant();
        std::string ligne;
        for (const std::string& argument : plateforme::ArgumentsProcessus()) {
            if (!ligne.empty()) ligne += ' ';
            ligne += argument;
        }
        p.LigneDeCommande = Utf8VersUtf16(ligne);
    }
    // The right to write is tested only for a remote start, the one case in which LireParametres
    // looks at it.
    if (p.LanceDepuisDisqueDistant)
        p.DroitDEcrireDossierExecutable =
            TFile::DroitReelDEcrireDansRepertoire(DossierDe(p.NomExecutable));
    // With an error code the call does not throw; if the current folder cannot be read, the path
    // is simply empty.
    std::error_code e;
    p.CheminDemarrage = Utf8VersUtf16(std::filesystem::current_path(e).string());
    return p;
}

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(
    const RefPtr<IInformationApplication>& AInformation,
    const RefPtr<IPersistanceParametresApplicatif>& AParametres,
    const TypeParamClientSvcMaj& AParamDefaut, const TypeProcessusClientSvcMaj& AProcessus,
    const TypeConfianceSvcMaj& AConfiance, const RefPtr<IProgrammationMajSvcMaj>& AProgrammation,
    const TypeVersion& AReference)
    : FInformation(AInformation),
      FParametres(AParametres),
      FProgrammation(AProgrammation),
      FParam(AParamDefaut),
      FProcessus(AProcessus),
      FConfiance(AConfiance),
      FPublies(Creer<TServicesPubliesClientSvcMaj>(this)) {
    // When no schedule is supplied, the client makes its own notifier, which reports to the
    // subscribers through Abonnes(). That call needs FPublies, already created above.
    // FNotificateurPropre and FProgrammation then refer to the same object, and the first also
    // records that the client must stop it.
    if (!FProgrammation) {
        FNotificateurPropre = Creer<TNotificateurMajProgrammee>(Abonnes());
        FProgrammation = RefPtr<IProgrammationMajSvcMaj>(FNotificateurPropre.get());
    }
    // Has to come before ActualiserOptionsEffectives below, which derives the options in FInfo
    // from the settings read here.
    LireParametres(AReference);
    const TypeProduitVelmont produit = FInformation->GetProduit();
    // Two forms of the product's identity are kept: all its identifiers, and the one that suits
    // this platform. The search for an installed version sends both.
    FIDsProduit = IdentifiantsProduitSvcMaj(produit);
    FMeilleurIDProduit = IdentifiantProduitSvcMaj(produit, FInformation->GetPlateforme());
    FInfo.IdProcessus = FProcessus.IdProcessus;
    FInfo.NomProduit = FMeilleurIDProduit;
    FInfo.NomComposant = String(ComposantSvcMaj(FInformation->GetGenre()));
    FInfo.PaysDistrib =
        String(Type_PaysDistribution::CodePays(FInformation->GetPaysDistribution()));
    FInfo.NomCommercial = FInformation->GetLibelleVersion(4, kLibelleAvecGenre);
    FInfo.NomExecutable = FProcessus.NomExecutable;
    FInfo.LigneDeCommande = FProcessus.LigneDeCommande;
    FInfo.CheminDemarrage = FProcessus.CheminDemarrage;
    FInfo.NomServiceNT = FProcessus.NomServiceNT;
    FInfo.Version = VersionV1(FInformation->GetVersion());
    ActualiserOptionsEffectives();
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() {
    // Detaching comes first, so that a call arriving while the notifier or the link stops no
    // longer reaches a client being destroyed. A schedule supplied from outside is not stopped
    // here.
    FPublies->Detacher();
    if (FNotificateurPropre) FNotificateurPropre->Arreter();
    if (FLiaison) FLiaison->Arreter();
}

// Each call makes a new object, but all of them share FPublies, so one Detacher cuts them all off.
RefPtr<INotifClientSvcMaj> TClientBasNiveauSvcMaj::Notifications() {
    return RefPtr<INotifClientSvcMaj>(Creer<TNotifClientSvcMaj>(FPublies));
}

RefPtr<IAbonneClientSvcMaj> TClientBasNiveauSvcMaj::Abonnes() {
    return RefPtr<IAbonneClientSvcMaj>(Creer<TDiffusionAbonnesClientSvcMaj>(FPublies));
}

RefPtr<IServiceClientSvcMaj> TClientBasNiveauSvcMaj::Questions() {
    return RefPtr<IServiceClientSvcMaj>(Creer<TServiceClientSvcMaj>(FPublies));
}

// Fills FParam from the saved settings, or keeps the defaults and writes them out when there is
// nothing usable to read.
void TClientBasNiveauSvcMaj::LireParametres(const TypeVersion& AReference) {
    if (!FParametres) return;
    // Settings saved by a version older than the reference are ignored: with a reference of 5.0, a
    // file from 4.9 is replaced by the defaults, while one from 5.0 is read. An empty reference
    // accepts every file.
    const bool ignorer = !AReference.EstVide() && FParametres->GetVersion() < AReference;
    if (!ignorer && DeserialiserDepuisXml(FParam, FParametres->GetNodeRoot().get())) return;
    // A program on a remote disk whose folder it cannot write to starts with automatic updates
    // off. This touches the defaults only; settings that were read successfully have already
    // returned above.
    if (FProcessus.LanceDepuisDisqueDistant && !FProcessus.DroitDEcrireDossierExecutable) {
        FParam.OptionsMaj.Exclure(osmMajAutomatique);
        FParam.MajDemarrage = false;
    }
    EcrireParametres();
}

void TClientBasNiveauSvcMaj::EcrireParametres() {
    if (!FParametres) return;
    SerialiserDansXml(FParam, FParametres->GetNodeRoot().get());
    FParametres->EcrireFichier();
}

void TClientBasNiveauSvcMaj::ActualiserOptionsEffectives() {
    FInfo.OptionsMaj = OptionsEffectives(FParam);
    FInfo.HeureMaj = HeureEffective(FParam);
}

void TClientBasNiveauSvcMaj::SetParam(const TypeParamClientSvcMaj& AParam) {
    // The old effective values must be taken before FParam is replaced, as they are computed from
    // it.
    const TypeOptionsSvcMaj anciennes = OptionsEffectives(FParam);
    const std::int32_t ancienneHeure = HeureEffective(FParam);
    FParam = AParam;
    EcrireParametres();
    ActualiserOptionsEffectives();
    // The effective values are compared, not the raw settings, so a change that makes no
    // difference to the service is not sent. When the service is not ready nothing is sent either;
    // FInfo holds the new values for its next RepondreInfoMaj.
    if (FPret && FService && (FInfo.OptionsMaj != anciennes || FInfo.HeureMaj != ancienneHeure))
        FService->ChangerOptionsMaj(FProcessus.IdProcessus, FInfo.OptionsMaj, FInfo.HeureMaj);
    Reprogrammer();
}

void TClientBasNiveauSvcMaj::SetMeilleureVersion(const TypeVersion& AVersion) {
    // Setting the same version again keeps what is known of its availability. For another version
    // that knowledge no longer holds, so the flag is cleared.
    if (AVersion == FMeilleureVersion) return;
    FMeilleureVersion = AVersion;
    FMeilleureVersionDisponible = false;
}

void TClientBasNiveauSvcMaj::SetMajProgrammeeAutorisee(bool AValeur) {
    FMajProgrammeeAutorisee = AValeur;
    Reprogrammer();
}

// Every request to the service passes through here. Having a service is not enough: between
// SurConnexionSvcMaj and SurPretAServir the call still throws EAbort.
IServiceSvcMaj& TClientBasNiveauSvcMaj::ServiceGarde() {
    if (!FPret || !FService) throw EAbort(ClientSvcMaj_RS_NonConnecte);
    return *FService;
}

IServiceSvcMajMajeure& TClientBasNiveauSvcMaj::ServiceMajeurGarde() {
    // Called for its check alone, and first, so that a missing connection is reported as such and
    // not as an obsolete service.
    ServiceGarde();
    if (!FServiceMajeur) throw EAbort(ClientSvcMaj_RS_ServiceObsolete);
    return *FServiceMajeur;
}

TypeVersion TClientBasNiveauSvcMaj::ChercherDerniereVersion(bool AForcerInterrogation) {
    TypeVersionV1 octets;
    ServiceGarde().ChercherDerniereVersionEx(FProcessus.IdProcessus, AForcerInterrogation, octets);
    return VersionDepuisV1(octets);
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion) {
    const bool disponible =
        ServiceGarde().VersionDisponible(FProcessus.IdProcessus, VersionV1(AVersion));
    // The flag speaks of FMeilleureVersion only, so an answer about another version must leave it
    // alone.
    if (AVersion == FMeilleureVersion) FMeilleureVersionDisponible = disponible;
    return disponible;
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion) {
    ServiceGarde().TelechargerVersion(FProcessus.IdProcessus, VersionV1(AVersion));
}

std::int32_t TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable() {
    return ServiceGarde().NombreAutresClientsDeMemeExecutable(FProcessus.IdProcessus);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion) {
    IServiceSvcMaj& service = ServiceGarde();
    const String dossier = DossierDe(FInfo.NomExecutable);
    // The question goes to the service, which does the installing; the rights of this process do
    // not matter here. A refusal throws with the folder's name before any installation is
    // requested.
    if (!service.DroitDEcrireDans(dossier))
        throw Exception(ClientSvcMaj_RS_DossierNonInscriptible_S, {dossier});
    service.InstallerVersion(FProcessus.IdProcessus, VersionV1(AVersion));
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible() {
    return ServiceGarde().ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const String& ACheminUnc) {
    return ServiceGarde().DroitDEcrireDans(ACheminUnc);
}

String TClientBasNiveauSvcMaj::GetJournal(const std::vector<String>& ACategories,
                                          std::int32_t AIndiceJournal) {
    return ServiceGarde().GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion,
                                                     std::int32_t AIntervalle) {
    return ServiceGarde().InstallerVersionAEchoue(FProcessus.IdProcessus, VersionV1(AVersion),
                                                  AIntervalle);
}

// Checks a path received from the service before handing it on. An empty path goes through
// unchecked, as there is nothing to launch. Any other is tested against the installation folder
// and the service account in FConfiance, and a refusal throws instead of returning the path.
String TClientBasNiveauSvcMaj::CheminLancable(const String& AChemin) {
    if (AChemin.empty()) return AChemin;
    const auto refus = plateforme::VerifierExecutableLancable(
        Utf16VersUtf8(AChemin), Utf16VersUtf8(FConfiance.DossierInstallation),
        FConfiance.UidCompteService);
    if (refus != plateforme::RefusExecutable::Aucun)
        throw Exception(ClientSvcMaj_RS_ExecutableRefuse_S, {AChemin});
    return AChemin;
}

String TClientBasNiveauSvcMaj::LaVersionEstInstallee(const TypeVersion& AVersion) {
    IServiceSvcMajMajeure& service = ServiceMajeurGarde();
    return CheminLancable(service.LaVersionEstInstallee(FIDsProduit, FMeilleurIDProduit,
                                                        FInfo.NomComposant, FInfo.PaysDistrib,
                                                        NumerosVersionSvcMaj(AVersion)));
}

String TClientBasNiveauSvcMaj::InstallerVersionMajeure(const TypeVersion& AVersion) {
    IServiceSvcMajMajeure& service = ServiceMajeurGarde();
    return CheminLancable(service.InstallerVersionMajeure(
        FProcessus.IdProcessus, FMeilleurIDProduit,
        FInformation->GetLibelleDeVersion(AVersion, 4, kLibelleAvecGenre),
        NumerosVersionSvcMaj(AVersion)));
}

bool TClientBasNiveauSvcMaj::ArretPossiblePourMaj(String& ARaisonRefus) {
    // The flag tells the two askers apart: false for a question from the program itself, true when
    // RepondreArretPossiblePourMaj passes on one from the service.
    return ConfirmerArretPourMaj(false, ARaisonRefus);
}

void TClientBasNiveauSvcMaj::Demarrer() {
    if (FLiaison) FLiaison->Demarrer();
    Connecter();
}

void TClientBasNiveauSvcMaj::Connecter() {
    // Does nothing once the service is ready, so it can be called repeatedly.
    if (!FPret && FLiaison) FLiaison->Connecter();
}

bool TClientBasNiveauSvcMaj::MajProgrammee(TypeProduitVelmont& AProduit,
                                           TypeGenreApplicationVelmont& AGenre,
                                           TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                                           TypeNatureDelaiAvantMaj& ANatureDelai) {
    // Gives false without touching the output parameters when there is no schedule object.
    return FProgrammation && FProgrammation->MajProgrammee(AProduit, AGenre, AVersion,
                                                           ANbSecondesAvantMaj, ANatureDelai);
}

void TClientBasNiveauSvcMaj::AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) {
    // Null and repeated subscribers are ignored, so each one is told once per event.
    if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
        FAbonnes.push_back(AAbonne);
}

void TClientBasNiveauSvcMaj::EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) {
    std::erase(FAbonnes, AAbonne);
}

// Keeps the interfaces but leaves FPret alone, so requests stay refused until the service
// announces that it is ready. AMajeure may be null, in which case only the calls for major
// versions fail.
void TClientBasNiveauSvcMaj::SurConnexionSvcMaj(const RefPtr<IServiceSvcMaj>& AService,
                                                const RefPtr<IServiceSvcMajMajeure>& AMajeure) {
    FService = AService;
    FServiceMajeur = AMajeure;
}

// Both interfaces are dropped along with the ready flag. The best version known and any schedule
// already set are left as they are.
void TClientBasNiveauSvcMaj::SurDeconnexionSvcMaj() {
    FPret = false;
    FService = nullptr;
    FServiceMajeur = nullptr;
}

void TClientBasNiveauSvcMaj::SurChangementConfigHttp() {
    if (FPret && FService) FService->ValiderParametresWinhttp();
}

void TClientBasNiveauSvcMaj::SurPretAServir() {
    FPret = true;
}

// With 5.2 as the best version, a notice for 5.2 marks it available. A notice for 5.3 replaces it
// only if osmDerniereVersion is on, and one for 5.1 is ignored without a signal. The version is
// stored before Reprogrammer runs, because the schedule is set from it.
void TClientBasNiveauSvcMaj::SurNouvelleVersionDisponible(const TypeVersionV1& AVersion) {
    const TypeVersion version = VersionDepuisV1(AVersion);
    if (version == FMeilleureVersion) {
        FMeilleureVersionDisponible = true;
    } else if (FParam.OptionsMaj.Contient(osmDerniereVersion) && version > FMeilleureVersion) {
        FMeilleureVersion = version;
        FMeilleureVersionDisponible = true;
    } else {
        return;
    }
    SignalerVersionDisponible(version);
    Reprogrammer();
}

void TClientBasNiveauSvcMaj::SurProgressionTelechargement(std::int32_t ATelecharge,
                                                          std::int32_t ATailleTotale) {
    SignalerProgression(ATelecharge, ATailleTotale);
}

TypeInfoMajSvcMaj TClientBasNiveauSvcMaj::RepondreInfoMaj() {
    ActualiserOptionsEffectives();
    return FInfo;
}

bool TClientBasNiveauSvcMaj::RepondreArretPossiblePourMaj(String& ARaisonRefus) {
    const bool possible = ConfirmerArretPourMaj(true, ARaisonRefus);
    // A refusal also cancels the scheduled update, so that it does not stay set for a program that
    // will not stop.
    if (!possible && FProgrammation) FProgrammation->AnnulerMaj();
    return possible;
}

void TClientBasNiveauSvcMaj::RepondreArretPourMaj(bool& ARelancer) {
    // A program started with the "maj" parameter is not to be relaunched after the update; any
    // other is.
    ARelancer = !FProcessus.LanceEnModeMaj;
    // Cleared at once, so that ServiceGarde refuses requests made from here on, including those a
    // subscriber might make when told of the stop.
    FPret = false;
    FArretePourMaj = true;
    if (auto boucle = BouclePrincipale()) boucle->Terminer();
    Abonnes()->SurArretPourMaj();
}

void TClientBasNiveauSvcMaj::SignalerVersionDisponible(const TypeVersion&) {}

void TClientBasNiveauSvcMaj::SignalerProgression(std::int32_t, std::int32_t) {}

// Agrees to the stop whoever asks. The reason is cleared so that text left over in the caller's
// string is not taken for a refusal.
bool TClientBasNiveauSvcMaj::ConfirmerArretPourMaj(bool, String& ARaisonRefus) {
    ARaisonRefus.clear();
    return true;
}

// Works out the schedule afresh from the current state, so it can be called after any change
// without knowing what changed. If one condition fails, the schedule is cancelled rather than left
// as it was.
void TClientBasNiveauSvcMaj::Reprogrammer() {
    if (!FProgrammation) return;
    // Both options are required: an automatic update without a fixed hour gives no time to
    // schedule.
    const bool automatique = FParam.OptionsMaj.Contient(osmMajAutomatique) &&
                             FParam.OptionsMaj.Contient(osmMajHeureFixe);
    // The debug option lets the schedule be tried without a version to install.
    const bool disponible =
        FMeilleureVersionDisponible || OptionsCommunProduits().SimulerMajDisponible;
    if (!FMajProgrammeeAutorisee || !disponible || !automatique) {
        FProgrammation->AnnulerMaj();
        return;
    }
    // The hour comes straight from the settings, not from the effective value sent to the service.
    FProgrammation->SetProchaineMaj(FInformation->GetProduit(), FInformation->GetGenre(),
                                    FMeilleureVersion, FParam.HeureMaj);
}

}  // namespace vx
