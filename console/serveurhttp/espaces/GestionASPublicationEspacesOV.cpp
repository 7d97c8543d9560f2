#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"

#include <utility>

#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

TGestionASPublicationEspacesOV::TGestionASPublicationEspacesOV(TGestionServeurAdministre& AEntite)
    : Implements(false), FEntite(AEntite) {
    FEntite.AjouterExtension(this, true, true, true);
}

void TGestionASPublicationEspacesOV::Actualiser() {
    if (!FEntite.EstAffichee()) return;
    RefPtr<IServiceASPublicationEspacesOV> service;
    if (!FEntite.TryGetService(service)) return;
    // Read aside: a reading that fails half way leaves the last whole one.
    TypeInfosNomEspaces noms{};
    TypeInfosPreciserNomEspaces preciser{};
    TypeInfosIntegrerKlx integrer{};
    TypeInfosEspaces espaces{};
    service->GetInfos(noms, preciser, integrer, espaces);
    FNoms = std::move(noms);
    FPreciser = preciser;
    FIntegrerKlx = integrer;
    FEspaces = espaces;
}

template <class F>
bool TGestionASPublicationEspacesOV::Envoyer(F&& AEnvoi) {
    RefPtr<IServiceASPublicationEspacesOV> service =
        FEntite.GetService<IServiceASPublicationEspacesOV>();
    try {
        std::forward<F>(AEnvoi)(*service);
        return true;
    } catch (const EExceptionSerialisableAvecTitre& e) {
        I_MessageSimple::AfficherErreurAvecTitre(e.Message(), e.Titre());
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
    }
    return false;
}

#define VX_SETTER_ESPACES(Nom, Type, Parametre)                                       \
    bool TGestionASPublicationEspacesOV::Nom(Type Parametre) {                        \
        return Envoyer([&](IServiceASPublicationEspacesOV& s) { s.Nom(Parametre); }); \
    }

VX_SETTER_ESPACES(SetNomPageAccueil, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceEnseignants, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceSecretariat, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceAppariteur, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceEtudiants, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceParents, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceEntreprise, const String&, ANom)
VX_SETTER_ESPACES(SetNomEspaceInvites, const String&, ANom)
VX_SETTER_ESPACES(SetPreciserNomPageAccueil, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceEnseignants, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceSecretariat, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceAppariteur, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceEtudiants, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceInvites, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceParents, bool, APreciser)
VX_SETTER_ESPACES(SetPreciserNomEspaceEntreprise, bool, APreciser)
VX_SETTER_ESPACES(SetOptionActiverLesLogs, bool, AValeur)
VX_SETTER_ESPACES(SetIntegrerLesKLXPourLesEnseignants, bool, AValeur)
VX_SETTER_ESPACES(SetIntegrerLesKLXPourLesEtudiants, bool, AValeur)
VX_SETTER_ESPACES(SetIntegrerLesKLXPourLesDiplomes, bool, AValeur)
VX_SETTER_ESPACES(SetIntegrerLesKLXPourLesSalles, bool, AValeur)

#undef VX_SETTER_ESPACES

void InscrireEspacesPublicationServeurHttp() {
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::PublicationEspaces,
                                         [](TGestionServeurAdministreServeurHttpOV& AEntite) {
                                             // Registers itself with the entity, which owns it.
                                             vx::Creer<TGestionASPublicationEspacesOV>(AEntite);
                                         });
}

}  // namespace vx
