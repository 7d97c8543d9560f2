#pragma once
// The tab "Mise à jour automatique" of an administered server: the update
// settings frame (TFrameConfigMaj) shown over a low-level client that is
// the server's remote service IServiceASConfigMaj, so that what the frame
// shows and changes is the server's own copy, not the console's.
//
// TClientBasNiveauSvcMajAS keeps the last parameters, connected state and
// best version the server gave (one GetInformations per refresh) and
// answers the frame from them; a change goes to the server at once and
// into that cache, without a second read. The operations that describe
// the console's own process (update mode, stop in progress, a failed
// installation, major versions, the subscribers) answer constants: the
// server deals with them itself.
//
//   onglet->Instanciateur = Creer<TInstanciateurConfigMajAS>(entite);
//
// UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/miseajour/FrameConfigMaj.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "updates/client/I_ClientBasNiveauSvcMaj.h"

namespace vx {

class TGestionServeurAdministre;

VX_RESOURCESTRING(FrameConfigMajAS_RS_PasUnServeur,
                  u"L'onglet de mise à jour demande un serveur administré.");

class TClientBasNiveauSvcMajAS : public Implements<TObjetInterfacable, IClientBasNiveauSvcMaj> {
public:
    // AServeur outlives the client (its tab's page holds it).
    explicit TClientBasNiveauSvcMajAS(TGestionServeurAdministre* AServeur) : FServeur(AServeur) {}

    // The server's service fetched again (a reconnected server gives a new
    // one) and its three values read. Raises when the server has no such
    // service or the call fails; the cache then keeps its last content.
    void Actualiser();

    RefPtr<IInformationApplication> GetInformationApplication() override;
    TypeParamClientSvcMaj GetParam() override { return FParam; }
    void SetParam(const TypeParamClientSvcMaj& AParam) override;
    bool EstConnecte() override { return FConnecte; }
    bool EstLanceEnModeMaj() override { return false; }
    TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
    void SetMeilleureVersion(const TypeVersion& AVersion) override;
    bool GetMajProgrammeeAutorisee() override { return false; }
    void SetMajProgrammeeAutorisee(bool) override {}
    bool EstArretePourMaj() override { return false; }
    TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
    bool VersionDisponible(const TypeVersion& AVersion) override;
    void TelechargerVersion(const TypeVersion& AVersion) override;
    std::int32_t NombreAutresClientsDeMemeExecutable() override;
    void InstallerVersion(const TypeVersion& AVersion) override;
    bool ServiceTelechargementAccessible() override;
    bool DroitDEcrireDans(const String& ACheminUnc) override;
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;
    bool InstallerVersionAEchoue(const TypeVersion&, std::int32_t) override { return false; }
    String LaVersionEstInstallee(const TypeVersion&) override { return {}; }
    String InstallerVersionMajeure(const TypeVersion&) override { return {}; }
    bool ArretPossiblePourMaj(String& ARaisonRefus) override;
    // The server's copy is started by the server: nothing to do here.
    void Demarrer() override {}
    void Connecter() override;
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                       TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override;
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}

private:
    // The service fetched at the last refresh; raises before the first.
    IServiceASConfigMaj& Service();

    TGestionServeurAdministre* FServeur;
    RefPtr<IServiceASConfigMaj> FService;
    TypeParamClientSvcMaj FParam{};
    bool FConnecte = false;
    TypeVersion FMeilleureVersion;
};

class TFrameConfigMajAS : public TFrameConfigMaj, public IActualisable {
public:
    // Reads the server once (raises as TClientBasNiveauSvcMajAS::Actualiser
    // does: no frame then), joins the entity's every refresh pass and fills
    // the update settings frame, which takes the whole client area.
    TFrameConfigMajAS(TComponent* AOwner, TGestionServeurAdministre* AServeur);
    ~TFrameConfigMajAS() override;

    // IActualisable: the server's values read again.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    const RefPtr<TClientBasNiveauSvcMajAS>& ClientBasNiveau() const { return FClient; }

private:
    TGestionServeurAdministre* FServeur;
    RefPtr<TClientBasNiveauSvcMajAS> FClient;
};

// The tab's factory; its entity must be an administered server.
class TInstanciateurConfigMajAS : public TInstanciateurFrameAS {
public:
    using TInstanciateurFrameAS::TInstanciateurFrameAS;
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;
};

}  // namespace vx
