#pragma once
// The console's copy of a web server's users database. The server owns the
// database; after each login on it the console downloads the whole base,
// keeps it while the administrator stays logged in and drops it when the
// entity needs authentication again. While the copy is loaded the console's
// own session for that server is open in the entity's sessions manager,
// whose fillers read this base (the entity finds the extension by its class
// name and reads it as an IGestionBaseUtilisateurs).
//
// The slow work (waiting for the server's base, the silent login, the
// release of the base on logout) runs in two deferred treatments, on the UI
// thread.
//
//   RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::BaseUtilisateurs,
//       [](TGestionServeurAdministreServeurHttpOV& AEntite) {
//           Creer<TGestionASBaseUTI>(AEntite);  // the entity holds it
//       });
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/traitements/TraitementDiffere.h"
#include "console/serveurs/AbonnesGestionServeurAdministre.vxd.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "database/instanciation/InstanciateurBase.h"
#include "foundation/core/ChaineRessource.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {

class TGestionBaseUtilisateurs;
class TGestionASBaseUTI;

// Told when the extension goes, so that a treatment queued for it no
// longer uses it.
class IAbonneGestionASBaseUTI : public IInterface {
public:
    static constexpr TGUID IID = Guid("{38F6E48F-A1A0-4BF2-B09E-A946915C54F2}");
    virtual void SurDestruction() = 0;

protected:
    ~IAbonneGestionASBaseUTI() = default;
};

// The peers' attributes the extension asks for.
inline constexpr std::int32_t kAttributInterlocuteurBaseUtilisateurs = 8;
inline constexpr std::int32_t kAttributInterlocuteurConnecte = 8192;
// The application kind of the console's session on the server.
inline constexpr std::uint8_t kGenreApplicationSessionBaseUTI = 10;
// The kinds of the two deferred treatments.
inline constexpr char16_t kNomTraitementChargementBaseUtilisateurs[] =
    u"ChargementBaseUtilisateurs";
inline constexpr char16_t kNomTraitementCreerSessionComplete[] = u"CreerSessionComplete";
// The requested status of that session.
inline constexpr std::uint8_t kStatutDemandeSessionBaseUTI = 3;

VX_RESOURCESTRING(GestionASBaseUTI_RS_EtapesMigration_D,
                  u"La base des utilisateurs de ce serveur demande %d modification(s) de ses "
                  u"utilisateurs, laissée(s) par une ancienne version de son fichier.\n"
                  u"Les faire maintenant ?");
VX_RESOURCESTRING(GestionASBaseUTI_RS_TitreEtapesMigration, u"Base des utilisateurs");
VX_RESOURCESTRING(GestionASBaseUTI_RS_EtapeEchouee_DDSS,
                  u"La modification %d sur %d (%s) n'a pas pu être faite :\n%s\n"
                  u"Elle et les suivantes seront proposées à la prochaine connexion.");
VX_RESOURCESTRING(GestionASBaseUTI_RS_SuppressionUtilisateur_D,
                  u"suppression de l'utilisateur n° %d");
VX_RESOURCESTRING(GestionASBaseUTI_RS_CreationUtilisateur_S, u"création de l'utilisateur « %s »");

class TGestionASBaseUTI
    : public Implements<TObjetInterfacable, IAbonneEvenementLoginServeurAdministre,
                        IGestionBaseUtilisateurs, IInstanciateurQui> {
    VX_CLASSE(TGestionASBaseUTI, TObjetInterfacable)
public:
    // Registers itself on AEntite (which then owns it) and subscribes to
    // its login events. No base exists yet.
    explicit TGestionASBaseUTI(TGestionServeurAdministreSignale& AEntite);
    ~TGestionASBaseUTI() override;

    // --- IAbonneEvenementLoginServeurAdministre ---------------------------------------
    void SurMemorisationLogin(const TypeLoginChiffreV2& ALogin) override;
    // Queues the automatic session when the server is reachable and no
    // authentication is needed.
    void SurServeurBaseUtilisateursPret() override;
    // Downloads and loads the server's base, then opens the console's
    // session for AIdentUtilisateur. Without a users-base peer, no base and
    // the console's view of the server's anonymous administrator, built by
    // this extension (see Accepte) for the login the server just granted
    // ("Aucun Qui trouvé pour cette session !" for another session). A
    // failure leaves no base and goes up.
    void SurReussiteLogin(const TypeLoginChiffreV2& ALogin, const TGUID& AIdSession,
                          std::uint32_t AIdentUtilisateur) override;
    // Closes the session; the base is released by a deferred treatment.
    void SurDeLogin(bool ASurVerrouillage) override;

    // --- IGestionBaseUtilisateurs (the manager's) -----------------------------------
    RefPtr<IInformationApplication> GetInformationApplication() override;
    TBaseXiUTI* GetBaseUTI() override;
    bool GetBaseSecondaireCreee() override;
    bool GetLectureSeule() override;

    // --- IInstanciateurQui (registered by the entity with its sessions) -------------
    // The console's own session as the server's anonymous administrator,
    // and only while SurReussiteLogin opens it for the login token the
    // entity holds from the server on this channel: a server without users
    // base granted that login, and the console mirrors it. Any other
    // session of that identity (a peer's, an older token) is refused here.
    bool Accepte(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                 std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;
    Possede<TQui> Creer(TypeGenreSession AGenre, const TGUID& AIdSession, IInterface* AContexte,
                        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur) override;

    // --- Access ----------------------------------------------------------------------
    TGestionServeurAdministreSignale& Entite() const { return FEntite; }
    IGestionNetBaseUtilisateurs& BaseUtilisateurs() const;
    // Releases the loaded base, its peer unpublished first.
    void LibererBase();
    // As LibererBase, but the base's data handed to the caller to free.
    std::unique_ptr<TBaseXiUTI> DetacherBase();
    IGestionDroitsFonctionnelsAdmin* DroitsFonctionnels() const {
        return FDroitsFonctionnels.get();
    }
    const TypeLoginChiffreV2& LoginMemorise() const { return FLoginMemorise; }

    // When the loaded base holds changes of the server's users left by an
    // older form of its file (TEtapesMigrationUTI), asks the administrator
    // once per loaded base whether to make them now, and makes them
    // through the server's services. A change that fails stays, with the
    // ones after it, and the box says which; nothing goes up. SurReussiteLogin
    // calls it once the base is loaded and the session open.
    void ProposerEtapesMigration();

    void Abonner(IAbonneGestionASBaseUTI* AAbonne);
    void Desabonner(IAbonneGestionASBaseUTI* AAbonne);

    // The server's modification commands, as they reach the entity's
    // peer: handed to the loaded base's receiver; nothing without a base.
    void SurCommandesServeur(const Octets& AFlux, const TGUID& ASource);

private:
    void OuvrirSession(const TGUID& AIdSession, std::uint32_t AIdentUtilisateur);
    void Charger(IInterlocuteur& APeer);

    TGestionServeurAdministreSignale& FEntite;
    GardeEntiteAdministrable FGarde;
    RefPtr<TGestionBaseUtilisateurs> FBaseUtilisateurs;
    // Publishes the loaded base's own peer beside the console's peer, so
    // that the server sees it and names it as the target of its commands.
    RefPtr<IInstanciateurBase> FInstanciateur;
    RefPtr<IGestionDroitsFonctionnelsAdmin> FDroitsFonctionnels;
    // Subscribed to the entity's peer for the server's commands; forgets
    // this extension when it goes.
    RefPtr<IInterface> FRelaisCommandes;
    TypeLoginChiffreV2 FLoginMemorise;
    std::vector<IAbonneGestionASBaseUTI*> FAbonnes;
    // The session SurReussiteLogin is opening as the anonymous
    // administrator; empty otherwise.
    TGUID FSessionAnonymeEnCours{};
    // The loaded base's migration steps were offered already.
    bool FEtapesProposees = false;
};

// Loads the base again after a silent login (with login), or releases it
// after a logout (without). Does nothing once the extension is gone.
class TTraitementDiffereChargementBaseUtilisateurs
    : public Implements<TTraitementDiffere, IAbonneGestionASBaseUTI> {
public:
    TTraitementDiffereChargementBaseUtilisateurs(TGestionASBaseUTI* AGestion, bool AAvecLogin,
                                                 std::uint32_t AIdentUtilisateur);
    ~TTraitementDiffereChargementBaseUtilisateurs() override;
    void SurDestruction() override;
    void Executer() override;

    TGestionASBaseUTI* Gestion() const { return FGestion; }
    bool AvecLogin() const { return FAvecLogin; }

private:
    TGestionASBaseUTI* FGestion;
    bool FAvecLogin;
    std::uint32_t FIdentUtilisateur;
};

// Waits until the server says its users base is ready, then logs in
// silently with the remembered login and queues the loading.
class TTraitementDiffereCreerSessionComplete
    : public Implements<TTraitementDiffere, IAbonneGestionASBaseUTI> {
public:
    TTraitementDiffereCreerSessionComplete(TGestionASBaseUTI* AGestion, bool AAvecLogin);
    ~TTraitementDiffereCreerSessionComplete() override;
    void SurDestruction() override;
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    void Executer() override;

private:
    TGestionASBaseUTI* FGestion;
    bool FAvecLogin;
};

}  // namespace vx

namespace vx {

// Makes every web-server entity build its users-base extension (once at
// start-up).
void InscrireGestionASBaseUTI();

}  // namespace vx
