#pragma once
// TClientBasNiveauSvcMaj: the program's side of the update service. It
// keeps the update settings and the best version known, forwards each
// call to the service with the process's identifier, answers the
// service's notifications and questions, and tells its subscribers when
// the program stops for an update.
//
// The service's proxies come and go with the link (SurConnexionSvcMaj,
// SurDeconnexionSvcMaj); the client is ready only between the service's
// PretAServir and the next disconnection.
//
// A path the service names for a program to start (LaVersionEstInstallee,
// InstallerVersionMajeure) is handed on only when it lies in the
// product's install folder as a regular file of root or the service's
// account that nobody else may write: the service speaks for another
// account, and its answer must not make this one start just anything.

#include <cstdint>
#include <vector>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/core/ChaineRessource.h"
#include "updates/client/I_ClientBasNiveauSvcMaj.h"
#include "updates/contrat/ParamClientSvcMaj.h"

namespace vx {

VX_RESOURCESTRING(ClientSvcMaj_RS_NonConnecte,
                  u"La connexion avec le service de mise à jour n'est pas établie.");
VX_RESOURCESTRING(ClientSvcMaj_RS_ServiceObsolete,
                  u"Le service de mise à jour est obsolète et ne permet pas des mises à jour "
                  u"majeures.");
VX_RESOURCESTRING(ClientSvcMaj_RS_DossierNonInscriptible_S,
                  u"Le service de mise à jour ne parvient pas à écrire dans le dossier %s.");
VX_RESOURCESTRING(ClientSvcMaj_RS_ExecutableRefuse_S,
                  u"Le programme %s indiqué par le service de mise à jour n'est pas lancé : il "
                  u"n'est pas un fichier de l'installation protégé en écriture.");

// What the client tells the service of the running process.
struct TypeProcessusClientSvcMaj {
    std::uint32_t IdProcessus = 0;
    // The switch "maj" was on the command line.
    bool LanceEnModeMaj = false;
    // Started from a remote disk (the executable named is the remote one),
    // and whether this user may really write into that executable's folder:
    // a user who may not cannot have it updated, so settings met for the
    // first time leave automatic updating off.
    bool LanceDepuisDisqueDistant = false;
    bool DroitDEcrireDossierExecutable = true;
    String NomExecutable;
    String LigneDeCommande;
    String CheminDemarrage;
    String NomServiceNT;
};

// The running process's own. Started from a local copy of a program on a
// remote disk, the remote program and the command line it was started with.
TypeProcessusClientSvcMaj ProcessusCourantSvcMaj();

// Who may have put a program there to be started: the product's install
// folder and the service's account (root by default).
struct TypeConfianceSvcMaj {
    String DossierInstallation;
    std::uint32_t UidCompteService = 0;
};

class TServicesPubliesClientSvcMaj;

class TClientBasNiveauSvcMaj : public Implements<TObjetInterfacable, IClientBasNiveauSvcMaj> {
public:
    // AReference: when not empty, settings stored by a program older than
    // it are not read. AProgrammation nil: the client makes its own
    // scheduled-update notifier (an idle service) over its subscribers.
    // The link is given later (DefinirLiaison).
    TClientBasNiveauSvcMaj(const RefPtr<IInformationApplication>& AInformation,
                           const RefPtr<IPersistanceParametresApplicatif>& AParametres,
                           const TypeParamClientSvcMaj& AParamDefaut,
                           const TypeProcessusClientSvcMaj& AProcessus,
                           const TypeConfianceSvcMaj& AConfiance,
                           const RefPtr<IProgrammationMajSvcMaj>& AProgrammation,
                           const TypeVersion& AReference);

    void DefinirLiaison(const RefPtr<ILiaisonSvcMaj>& ALiaison) { FLiaison = ALiaison; }
    // The link's reports. AMajeure may be nil (an older service).
    void SurConnexionSvcMaj(const RefPtr<IServiceSvcMaj>& AService,
                            const RefPtr<IServiceSvcMajMajeure>& AMajeure);
    void SurDeconnexionSvcMaj();
    // The HTTP client's settings changed: the service is told to read them again.
    void SurChangementConfigHttp();

    const TypeInfoMajSvcMaj& InfoMaj() const { return FInfo; }
    bool MeilleureVersionDisponible() const { return FMeilleureVersionDisponible; }
    const std::vector<RefPtr<IAbonneClientSvcMaj>>& ListeAbonnes() const { return FAbonnes; }

    // IClientBasNiveauSvcMaj
    RefPtr<IInformationApplication> GetInformationApplication() override { return FInformation; }
    TypeParamClientSvcMaj GetParam() override { return FParam; }
    void SetParam(const TypeParamClientSvcMaj& AParam) override;
    bool EstConnecte() override { return FPret; }
    bool EstLanceEnModeMaj() override { return FProcessus.LanceEnModeMaj; }
    TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
    void SetMeilleureVersion(const TypeVersion& AVersion) override;
    bool GetMajProgrammeeAutorisee() override { return FMajProgrammeeAutorisee; }
    void SetMajProgrammeeAutorisee(bool AValeur) override;
    bool EstArretePourMaj() override { return FArretePourMaj; }
    TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
    bool VersionDisponible(const TypeVersion& AVersion) override;
    void TelechargerVersion(const TypeVersion& AVersion) override;
    std::int32_t NombreAutresClientsDeMemeExecutable() override;
    void InstallerVersion(const TypeVersion& AVersion) override;
    bool ServiceTelechargementAccessible() override;
    bool DroitDEcrireDans(const String& ACheminUnc) override;
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;
    bool InstallerVersionAEchoue(const TypeVersion& AVersion, std::int32_t AIntervalle) override;
    String LaVersionEstInstallee(const TypeVersion& AVersion) override;
    String InstallerVersionMajeure(const TypeVersion& AVersion) override;
    bool ArretPossiblePourMaj(String& ARaisonRefus) override;
    void Demarrer() override;
    void Connecter() override;
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                       TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override;
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override;
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>& AAbonne) override;

    // What the client publishes to the service: its notifications and its
    // questions. Both stay valid after the client is gone (they then do
    // nothing and answer "no").
    RefPtr<INotifClientSvcMaj> Notifications();
    // Every subscriber at once, as the notifier tells them.
    RefPtr<IAbonneClientSvcMaj> Abonnes();
    RefPtr<IServiceClientSvcMaj> Questions();

    // The service's notifications and questions, as the published objects
    // pass them on.
    void SurPretAServir();
    void SurNouvelleVersionDisponible(const TypeVersionV1& AVersion);
    void SurProgressionTelechargement(std::int32_t ATelecharge, std::int32_t ATailleTotale);
    TypeInfoMajSvcMaj RepondreInfoMaj();
    bool RepondreArretPossiblePourMaj(String& ARaisonRefus);
    void RepondreArretPourMaj(bool& ARelancer);

protected:
    ~TClientBasNiveauSvcMaj() override;

    // A newer version was announced (the best known is already updated).
    virtual void SignalerVersionDisponible(const TypeVersion& AVersion);
    virtual void SignalerProgression(std::int32_t ATelecharge, std::int32_t ATailleTotale);
    // Whether the program may stop now; ADemandeService: the service asks
    // (otherwise the program asks itself before proposing an update).
    virtual bool ConfirmerArretPourMaj(bool ADemandeService, String& ARaisonRefus);
    void Reprogrammer();

private:
    IServiceSvcMaj& ServiceGarde();
    IServiceSvcMajMajeure& ServiceMajeurGarde();
    void LireParametres(const TypeVersion& AReference);
    void EcrireParametres();
    void ActualiserOptionsEffectives();
    String CheminLancable(const String& AChemin);

    RefPtr<IInformationApplication> FInformation;
    RefPtr<IPersistanceParametresApplicatif> FParametres;
    RefPtr<IProgrammationMajSvcMaj> FProgrammation;
    // The notifier the client made itself, stopped with it.
    RefPtr<class TNotificateurMajProgrammee> FNotificateurPropre;
    RefPtr<ILiaisonSvcMaj> FLiaison;
    TypeParamClientSvcMaj FParam{};
    TypeProcessusClientSvcMaj FProcessus;
    TypeConfianceSvcMaj FConfiance;
    TypeInfoMajSvcMaj FInfo{};
    std::vector<String> FIDsProduit;
    String FMeilleurIDProduit;
    RefPtr<IServiceSvcMaj> FService;
    RefPtr<IServiceSvcMajMajeure> FServiceMajeur;
    bool FPret = false;
    bool FArretePourMaj = false;
    bool FMajProgrammeeAutorisee = false;
    TypeVersion FMeilleureVersion;
    bool FMeilleureVersionDisponible = false;
    std::vector<RefPtr<IAbonneClientSvcMaj>> FAbonnes;
    RefPtr<TServicesPubliesClientSvcMaj> FPublies;
};

}  // namespace vx
