#pragma once
// The console's configuration menu: the manager over the displayed entity
// (or none). The visibilities follow the entity once, at creation: the
// HTTP client configuration and the configuration files for a local
// entity, the Windows administration for an entity of odd kind, the
// language choice when the program offers more than one language, the
// messaging profiles for an administered server, "A propos ..." always;
// the other commands never show in the console. The
// sector "SecteurConfigurationComplement" stands, emptied, inside
// "SecteurConfigurationVelmont1", set apart by a line.

#include "console/entites/EntiteAdministrable.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "foundation/securite/SecuriteProcessus.h"

namespace vx {

VX_RESOURCESTRING(GestionMenuConfigurationAdminServeur_RS_ActionImpossible,
                  u"Cette action n'est pas réalisable pour le moment.");

inline constexpr const char16_t* kSecteurConfigurationComplement =
    u"SecteurConfigurationComplement";

class TGestionMenuConfigurationAdminServeur : public TGestionMenuConfiguration {
public:
    // AAdministrateur: the user has administrator rights (the process's
    // membership unless given).
    TGestionMenuConfigurationAdminServeur(TComponent* AOwner, RefPtr<TEntiteAdministrable> AEntite,
                                          RefPtr<IInterface> ASessionsHttp,
                                          RefPtr<IAttente> AAttente,
                                          bool AAdministrateur = EstMembreAdministrateurs());

    void AppliquerVisibilites();
    TEntiteAdministrable* Entite() const { return FEntite.get(); }

    // "Gérer les profils d'envoi d'e-mails": the displayed server's
    // profiles in their form, editable only while the administrator's
    // login holds. A server without the service, or any call that fails,
    // tells the user the action cannot be done now.
    void GererProfilsMessagerie();

protected:
    bool AutoriserAdministrationWindows() override;

private:
    RefPtr<TEntiteAdministrable> FEntite;
};

}  // namespace vx
