#pragma once
// The test server's IServiceASInfoServeur: its labels as its application's
// administration holds them now, its GUID and its application's version.
// The GUID is the one given on the command line, or else the one kept in
// the server's settings file, made at the first start and written there
// when first asked for (kept nowhere without a file): a server keeps its
// identity across restarts.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "application/administration/ServiceASInfoServeur.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveur/FichierParametresServeurEssai.h"

namespace vx::essai {

// The settings file's section of the server's own identity.
inline constexpr const char16_t* kSectionIdentiteServeurEssai = u"IDENTITESERVEURESSAI";

class TInfoServeurEssai : public Implements<TObjetInterfacable, IServiceASInfoServeur> {
public:
    using TLibelles = std::function<void(String& ANom, String& ADescription)>;

    // AGuid: the GUID given, or nothing to use the file's.
    TInfoServeurEssai(std::shared_ptr<TFichierParametresServeurEssai> AFichier,
                      std::optional<String> AGuid, std::vector<std::uint32_t> AVersion,
                      TLibelles ALibelles);

    TypeInfosServeur GetInformations() override;

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    // Set while the GUID made at start is not in the file yet.
    std::shared_ptr<TFichierParametresServeurEssai> FAEcrire;
    String FGuid;
    std::vector<std::uint32_t> FVersion;
    TLibelles FLibelles;
};

}  // namespace vx::essai
