#pragma once
// Both ends of the start signalling share what is here: the pipes' names,
// the descriptions of the two interfaces (the serving proxy refuses a call
// whose flags differ from its own, so both sides build them the same way)
// and the call a starting server makes on "<prefix>\Declaration".
//
// SignalerDemarrageServeur is flagged callable before any authentication:
// a server has no key to share with the console, and the call carries
// nothing but the news that the machine's list of servers changed, which
// the console reads for itself.

#include <cstdint>
#include <string>

#include "application/serveurslocaux/SignalementServeurAdministrable.vxd.h"
#include "foundation/services/I_Attente.h"
#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

// The pipes, after the prefix ConstruireNomTubeSignalement builds.
String NomTubeDeclaration(StringView APrefixe);
String NomTubeDiffusion(StringView APrefixe);

RefPtr<IInfoServiceInvocable> DescriptionServiceSignalerServeurAdministrable();
RefPtr<IInfoServiceInvocable> DescriptionNotifieurSignalementServeurAdministrable();

// The least time between the starts of two tries of SignalerDemarrageServeur:
// three tries span more than a console's retry period (4 s), so that a
// start made while no console owns the pipes still finds the next owner.
inline constexpr std::int64_t kEcartEssaisSignalementMs = 2500;

// Connects to "<prefix>\Declaration", calls SignalerDemarrageServeur and
// disconnects; tries again, on a new connection, AEssais times in all, each
// try kEcartEssaisSignalementMs at least after the previous one began (a
// console busy with many servers starting at once may let a call go
// unanswered, and none may own the pipes for a moment). False when no
// console of the user serves the pipe, when it refused the connection (a
// server of another account), or when nothing answered within ADelaiMs at
// any try; raises nothing. ADossier: the pipes' folder (empty: the
// user's own). Runs the main loop through AAttente meanwhile.
// AEssaisFaits, when given: the tries made.
bool SignalerDemarrageServeur(StringView APrefixe, const RefPtr<IAttente>& AAttente,
                              std::uint32_t ADelaiMs = 5000, const std::string& ADossier = {},
                              int AEssais = 3, int* AEssaisFaits = nullptr);

}  // namespace vx
