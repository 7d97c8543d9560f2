#pragma once
// The console's image of a web server's web spaces: the page name of each
// space and whether the administrator chose it, the timetables published
// for embedding in another site, which optional spaces the server has and
// whether it keeps a history of connections. The only code that calls the
// server's IServiceASPublicationEspacesOV.
//
// An extension of its entity, which owns it, registered under this class
// and in the refresh service's full-pass list. The cache is read only
// while the entity is shown, and changes only by a reading: a setter sends
// the value and leaves the cache as it was, so that a screen shows what
// the server holds once the entity is refreshed. UI thread only; the
// remote calls are synchronous.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceASPublicationEspacesOV.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TGestionASPublicationEspacesOV : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionASPublicationEspacesOV, TObjetInterfacable)

public:
    // Registers itself with AEntite; the cache starts empty (names "",
    // flags False).
    explicit TGestionASPublicationEspacesOV(TGestionServeurAdministre& AEntite);

    // Reads the four records again, only while the entity is shown and
    // offers the service; otherwise the cache keeps its values. A failed
    // reading keeps them too, and reaches the caller.
    void Actualiser() override;

    // Each sends its value to the server: without the service the
    // lookup's "Service non recensé" reaches the caller; the server's
    // refusal is shown in an error box (with its title when it has one)
    // and the setter answers False. True when the server took it.
    bool SetNomPageAccueil(const String& ANom);
    bool SetNomEspaceEnseignants(const String& ANom);
    bool SetNomEspaceSecretariat(const String& ANom);
    bool SetNomEspaceAppariteur(const String& ANom);
    bool SetNomEspaceEtudiants(const String& ANom);
    bool SetNomEspaceParents(const String& ANom);
    bool SetNomEspaceEntreprise(const String& ANom);
    bool SetNomEspaceInvites(const String& ANom);
    bool SetPreciserNomPageAccueil(bool APreciser);
    bool SetPreciserNomEspaceEnseignants(bool APreciser);
    bool SetPreciserNomEspaceSecretariat(bool APreciser);
    bool SetPreciserNomEspaceAppariteur(bool APreciser);
    bool SetPreciserNomEspaceEtudiants(bool APreciser);
    bool SetPreciserNomEspaceInvites(bool APreciser);
    bool SetPreciserNomEspaceParents(bool APreciser);
    bool SetPreciserNomEspaceEntreprise(bool APreciser);
    bool SetOptionActiverLesLogs(bool AValeur);
    bool SetIntegrerLesKLXPourLesEnseignants(bool AValeur);
    bool SetIntegrerLesKLXPourLesEtudiants(bool AValeur);
    bool SetIntegrerLesKLXPourLesDiplomes(bool AValeur);
    bool SetIntegrerLesKLXPourLesSalles(bool AValeur);

    const TypeInfosNomEspaces& NomsEspaces() const { return FNoms; }
    const TypeInfosPreciserNomEspaces& PreciserNomsEspaces() const { return FPreciser; }
    const TypeInfosIntegrerKlx& InfosIntegrerKlx() const { return FIntegrerKlx; }
    const TypeInfosEspaces& InfosEspaces() const { return FEspaces; }
    TGestionServeurAdministre& Entite() const { return FEntite; }

private:
    template <class F>
    bool Envoyer(F&& AEnvoi);

    // The owner: the extension goes with it.
    TGestionServeurAdministre& FEntite;
    TypeInfosNomEspaces FNoms{};
    TypeInfosPreciserNomEspaces FPreciser{};
    TypeInfosIntegrerKlx FIntegrerKlx{};
    TypeInfosEspaces FEspaces{};
};

// Has every web-server entity made from now on create its extension, at its
// place among the entity's extensions (start-up).
void InscrireEspacesPublicationServeurHttp();

}  // namespace vx
