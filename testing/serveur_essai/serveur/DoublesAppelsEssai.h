#pragma once
// The test server's doubles of three services a console's tabs call, each
// noting its calls in one shared list that IServiceScriptAppelsEssai reads
// back:
// - IServiceASConfigMaj: the server's update settings, kept in memory
//   (automatic updates at a fixed hour, 03:00, and at each start; the
//   update service reached; no better version). "Demarrer" is noted like
//   the others, so that a test sees it was never called.
// - IServiceASOptionsDynamiquesServeur: the text GetFluxXML answers (set by
//   the script; "<root/>" at first) and, noted, what SetFluxXML received.
// - IServiceFournisseurJournalEvenements: a live journal of five entries
//   (three "HIST", two "SECURITE"), an older page of one "HIST" entry,
//   then nothing.
// Noted calls: "GetInformations", "SetParam <options> <hour> <0|1>",
// "SetMeilleureVersion <a.b.c.d>", "GetJournal <categories,> <page>",
// "SetFluxXML <text>|<saved,>|<deleted,>", and the bare names of the rest.

#include <memory>
#include <vector>

#include "application/administration/ServiceASOptionsDynamiquesServeur.vxd.h"
#include "application/administration/ServiceFournisseurJournalEvenements.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveur/AppelsServeurEssai.vxd.h"
#include "updates/contrat/IntfSvcMaj.vxd.h"

namespace vx::essai {

// The shared list of calls.
using TAppelsNotesEssai = std::shared_ptr<std::vector<String>>;

class TConfigMajEssai : public Implements<TObjetInterfacable, IServiceASConfigMaj> {
public:
    explicit TConfigMajEssai(TAppelsNotesEssai AAppels) : FAppels(std::move(AAppels)) {}

    void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                         TypeNumerosVersionSvcMaj& AMeilleureVersion) override;
    void SetParam(const TypeParamClientSvcMaj& AParam) override;
    void SetMeilleureVersion(const TypeNumerosVersionSvcMaj& AVersion) override;
    void ChercherDerniereVersionEx(bool AForcerInterrogation,
                                   TypeNumerosVersionSvcMaj& AVersion) override;
    bool VersionDisponible(const TypeNumerosVersionSvcMaj& AVersion) override;
    void TelechargerVersion(const TypeNumerosVersionSvcMaj& AVersion) override;
    std::int32_t NombreAutresClientsDeMemeExecutable() override;
    void InstallerVersion(const TypeNumerosVersionSvcMaj& AVersion) override;
    bool ServiceTelechargementAccessible() override;
    bool DroitDEcrireDans(const String& ACheminUnc) override;
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;
    bool ArretPossiblePourDemandeMaj(String& ARaisonRefus) override;
    void Demarrer() override;
    void AttendreConnexionServiceMaj() override;
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenreApp,
                       TypeNumerosVersionSvcMaj& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override;

    void SetConnecte(bool AConnecte) { FConnecte = AConnecte; }

private:
    void Noter(String AAppel) { FAppels->push_back(std::move(AAppel)); }

    TAppelsNotesEssai FAppels;
    TypeParamClientSvcMaj FParam{TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe}, 180, true};
    bool FConnecte = true;
    TypeNumerosVersionSvcMaj FMeilleureVersion;
};

class TOptionsDynamiquesEssai
    : public Implements<TObjetInterfacable, IServiceASOptionsDynamiquesServeur> {
public:
    explicit TOptionsDynamiquesEssai(TAppelsNotesEssai AAppels) : FAppels(std::move(AAppels)) {}

    String GetFluxXML() override;
    void SetFluxXML(const String& AFluxXML, const std::vector<String>& AOptionsASauvegarder,
                    const std::vector<String>& AFichiersOptionsASupprimer) override;

    void SetFlux(String AFlux) { FFlux = std::move(AFlux); }

private:
    TAppelsNotesEssai FAppels;
    String FFlux = u"<root/>";
};

class TJournalEvenementsEssai
    : public Implements<TObjetInterfacable, IServiceFournisseurJournalEvenements> {
public:
    explicit TJournalEvenementsEssai(TAppelsNotesEssai AAppels) : FAppels(std::move(AAppels)) {}

    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;
    String GetExtractionJournal(const String& ADescripteur) override;
    String GetJournalServeurAnnexe(TypeGenreApplicationVelmont AGenreServeur,
                                   const std::vector<String>& ACategories,
                                   std::int32_t AIndiceJournal) override;

private:
    TAppelsNotesEssai FAppels;
};

// The three doubles and their script, one set for the process.
class TDoublesAppelsEssai : public Implements<TObjetInterfacable, IServiceScriptAppelsEssai> {
public:
    TDoublesAppelsEssai();

    TypeAppelsEssai Appels() override { return *FAppels; }
    void OublierAppels() override { FAppels->clear(); }
    void DefinirFluxOptionsDynamiques(const String& AFlux) override { FOptions->SetFlux(AFlux); }
    void DefinirConnecteMaj(bool AConnecte) override { FConfigMaj->SetConnecte(AConnecte); }

    // The four services' proxies added to the list of one end point.
    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    TAppelsNotesEssai FAppels = std::make_shared<std::vector<String>>();
    RefPtr<TConfigMajEssai> FConfigMaj;
    RefPtr<TOptionsDynamiquesEssai> FOptions;
    RefPtr<TJournalEvenementsEssai> FJournal;
};

}  // namespace vx::essai
