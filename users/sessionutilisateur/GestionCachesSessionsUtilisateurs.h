#pragma once
// The caches' side of a sessions manager: subscribers (the caches of data
// that depend on the sessions' identities) are told when it comes and goes,
// and may ask every registered session to forget its identity's cached
// data.

#include <vector>

#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

class TGestionCachesSessionsUtilisateurs
    : public Implements<TObjetInterfacable, IGestionCachesSessionsUtilisateurs> {
public:
    TGestionCachesSessionsUtilisateurs(IGestionSessionsUtilisateursComplete* AGestionnaire,
                                       std::vector<RefPtr<IAbonneGestionCachesSessions>> AAbonnes);

    void ReinitialiserCaches() override;
    // Tells each subscriber, in order, SurActivationGestionCaches (True) then
    // AffecterGestionCaches (itself). The caller holds a reference.
    void Activer();
    // When the manager goes (the caller holds a reference): each subscriber hears
    // SurActivationGestionCaches (False) then AffecterGestionCaches (nil); the sessions are out of
    // reach.
    void Detacher();

private:
    IGestionSessionsUtilisateursComplete* FGestionnaire;  // not counted
    std::vector<RefPtr<IAbonneGestionCachesSessions>> FAbonnes;
};

}  // namespace vx
