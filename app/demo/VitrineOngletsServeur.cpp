#include "app/demo/VitrineOngletsServeur.h"

#include "app/demo/ServeurVitrine.h"
#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/ongletsserveur/FrameConfigMajAS.h"
#include "console/ongletsserveur/FrameJournalDesEvenementsAS.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

namespace {

// The server's update settings, in memory: automatic at 02:30, a newer
// version known.
class TConfigMajVitrine : public Implements<TObjetInterfacable, IServiceASConfigMaj> {
public:
    void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                         TypeNumerosVersionSvcMaj& AMeilleureVersion) override {
        AParam = FParam;
        AConnecte = true;
        AMeilleureVersion = FMeilleure;
    }
    // Replaces the whole set of parameters, which the next GetInformations returns.
    void SetParam(const TypeParamClientSvcMaj& AParam) override { FParam = AParam; }
    void SetMeilleureVersion(const TypeNumerosVersionSvcMaj& AVersion) override {
        FMeilleure = AVersion;
    }
    // No search is made: the answer is the stored version, whatever the first argument.
    void ChercherDerniereVersionEx(bool, TypeNumerosVersionSvcMaj& AVersion) override {
        AVersion = FMeilleure;
    }
    // False for whatever version is asked, and TelechargerVersion does nothing to change that.
    bool VersionDisponible(const TypeNumerosVersionSvcMaj&) override { return false; }
    void TelechargerVersion(const TypeNumerosVersionSvcMaj&) override {}
    std::int32_t NombreAutresClientsDeMemeExecutable() override { return 0; }
    void InstallerVersion(const TypeNumerosVersionSvcMaj&) override {}
    bool ServiceTelechargementAccessible() override { return true; }
    bool DroitDEcrireDans(const String&) override { return true; }
    String GetJournal(const std::vector<String>&, std::int32_t) override { return {}; }
    // The reason is emptied, so that the caller's string holds no earlier text beside a positive
    // answer.
    bool ArretPossiblePourDemandeMaj(String& ARaisonRefus) override {
        ARaisonRefus.clear();
        return true;
    }
    void Demarrer() override {}
    void AttendreConnexionServiceMaj() override {}
    // Returns false and leaves the output parameters as they came, so they carry no answer.
    bool MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&, TypeNumerosVersionSvcMaj&,
                       std::int32_t&, TypeNatureDelaiAvantMaj&) override {
        return false;
    }

private:
    // The hour is in minutes after midnight: 150 is 2 * 60 + 30, that is 02:30.
    TypeParamClientSvcMaj FParam{TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe}, 150, true};
    TypeNumerosVersionSvcMaj FMeilleure{2024, 2, 0, 1};
};

// Remembers the error-report setting, on at first; the other requests do nothing.
class TAdministrationVitrine
    : public Implements<TObjetInterfacable, IServiceAdministrationApplicatifServeur> {
public:
    void AffecterLibelles(const String&, const String&) override {}
    void StopperApplication() override {}
    void GenererException() override {}
    bool GetConfigRapportErreur() override { return FRapportAuto; }
    void SetConfigRapportErreur(bool AActiveAuto) override { FRapportAuto = AActiveAuto; }

private:
    bool FRapportAuto = true;
};

class TServeurOngletsVitrine : public TServeurVitrine {
public:
    // Must list the same GUIDs as TryGetServiceDeGuid, or a service would be announced and then
    // not given.
    bool ServiceRecense(const TGUID& AGuid) override {
        return AGuid == IServiceASConfigMaj::IID ||
               AGuid == IServiceAdministrationApplicatifServeur::IID;
    }
    // Each request for a GUID gets the same object, so its callers share one state. The cast picks
    // the service's interface before it is held as a plain IInterface. For an unknown GUID,
    // AService is left untouched.
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        if (AGuid == IServiceASConfigMaj::IID)
            AService = RefPtr<IInterface>(static_cast<IServiceASConfigMaj*>(FConfigMaj.get()));
        else if (AGuid == IServiceAdministrationApplicatifServeur::IID)
            AService = RefPtr<IInterface>(
                static_cast<IServiceAdministrationApplicatifServeur*>(FAdministration.get()));
        else
            return false;
        return true;
    }

private:
    RefPtr<TConfigMajVitrine> FConfigMaj = Creer<TConfigMajVitrine>();
    RefPtr<TAdministrationVitrine> FAdministration = Creer<TAdministrationVitrine>();
};

}  // namespace

// Complete only in this file, which is why the form's destructor, where the unique_ptr frees it,
// is defined here too.
struct TVitrineOngletsServeur::Donnees {
    RefPtr<TServeurOngletsVitrine> Serveur = Creer<TServeurOngletsVitrine>();
};

TVitrineOngletsServeur::TVitrineOngletsServeur(TComponent* AOwner)
    : TForm(AOwner), FDonnees(std::make_unique<Donnees>()) {
    SetCaption(u"Mise à jour automatique et journal des opérations");
    SetClientSize(kLargeur, kHauteur);
    FMaj = new TFrameConfigMajAS(this, FDonnees->Serveur.get());
    FMaj->SetParent(this);
    // The left frame takes 460 of the 1180 pixels, and the journal, aligned to the client area,
    // fills the remaining 720.
    FMaj->SetAlign(alLeft);
    FMaj->SetWidth(460);
    FJournal =
        new TFrameJournalDesEvenementsAS(this, FDonnees->Serveur.get(), nullptr, nullptr,
                                         kMasqueJournalServeur, {kCategorieJournalHistorique});
    FJournal->SetParent(this);
    FJournal->SetAlign(alClient);
}

// Left to their owner, the frames would be freed by the base class, whose destructor runs after
// the members, FDonnees among them, are gone.
TVitrineOngletsServeur::~TVitrineOngletsServeur() {
    // The frames leave the server's refresh lists before the server goes.
    delete FJournal;
    FJournal = nullptr;
    delete FMaj;
    FMaj = nullptr;
}

void TVitrineOngletsServeur::MontrerFocus() {
    FJournal->CheckBoxRapportErreur->SetFocus();
}

}  // namespace vx
