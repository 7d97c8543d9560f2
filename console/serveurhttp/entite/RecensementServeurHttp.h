#pragma once
// What later layers add to every web-server entity, registered once at
// start-up: the extensions they make at their place in the entity's
// constructor, and the frame factories of the tabs whose screens they own.
// A step or a tab with nothing registered is skipped (its tab then shows
// only its caption).
//
//   RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::PanneauxLumineux,
//       [](TGestionServeurAdministreServeurHttpOV& AEntite) {
//           Creer<TGestionASPanneauxLumineux>(AEntite);  // registers itself
//       });
//
// Main thread only; the table is read at each construction.

#include <cstdint>
#include <functional>

#include "console/onglets/InstanciateurFrameAS.h"

namespace vx {

class TGestionServeurAdministreServeurHttpOV;

// The places in the constructor, in its order: after the security cache;
// after the connection extension (web spaces, then information panels);
// after the remote administration (the delegation providers and their
// extension).
enum class EtapeServeurHttp : std::uint8_t {
    BaseUtilisateurs,
    PublicationEspaces,
    PanneauxLumineux,
    Delegations,
};
inline constexpr std::size_t kNombreEtapesServeurHttp = 4;

// The tabs whose frames come from a later layer.
enum class CadreServeurHttp : std::uint8_t {
    ParametresPublication,
    DeleguerAuthentification,
    ParametresSecurite,
    MiseAJour,
    Journal,
};
inline constexpr std::size_t kNombreCadresServeurHttp = 5;

using FabriqueEtapeServeurHttp = std::function<void(TGestionServeurAdministreServeurHttpOV&)>;
using FabriqueCadreServeurHttp =
    std::function<RefPtr<IInstanciateurFrameAS>(TGestionServeurAdministreServeurHttpOV&)>;

namespace RecensementServeurHttp {

// Replaces what the step or tab had; an empty function clears it.
void DefinirEtape(EtapeServeurHttp AEtape, FabriqueEtapeServeurHttp AFabrique);
void DefinirCadre(CadreServeurHttp ACadre, FabriqueCadreServeurHttp AFabrique);
// Runs the step's factory, when there is one.
void ExecuterEtape(EtapeServeurHttp AEtape, TGestionServeurAdministreServeurHttpOV& AEntite);
// The tab's factory, nil when none is registered.
RefPtr<IInstanciateurFrameAS> CreerCadre(CadreServeurHttp ACadre,
                                         TGestionServeurAdministreServeurHttpOV& AEntite);
// Clears everything (tests).
void Vider();

}  // namespace RecensementServeurHttp

}  // namespace vx
