#pragma once
// The update policy of a client that asks nobody: look for a newer version
// (or take the one given), make sure the program may stop, download when
// the service does not hold it, and have the service install it. An
// automatic proposal (AAutomatique) installs only when the settings say
// updates are proposed at start and the service did not fail to install
// that version lately; its failures are swallowed, a manual proposal's
// raised. Both answer whether the program is now stopping for the update;
// when it is not, the silent update at the fixed hour is allowed.

#include "updates/client/I_ClientBasNiveauSvcMaj.h"

namespace vx {

// How many minutes back a failed installation of a version holds off an
// automatic proposal of it.
inline constexpr std::int32_t kIntervalleEchecInstallationMaj = 5;

bool ProposerMiseAJourSilencieuse(IClientBasNiveauSvcMaj& AClient, bool AAutomatique);

// AConnexionPossible False: the version cannot be downloaded now, so an
// automatic proposal goes on even when the service does not hold it. A
// version on the other side of the special versions (a fourth number
// above 127) than the running one is never proposed.
bool ProposerMiseAJourVersVersionSilencieuse(IClientBasNiveauSvcMaj& AClient,
                                             const TypeVersion& AVersion, bool AConnexionPossible,
                                             bool AAutomatique);

}  // namespace vx
