#pragma once
// The announcements of a holder of a users database (the users-database
// manager), raised on the holder's multicast invokers: a pair of a base and
// its engine has just been made, or is about to be freed. Holders of the
// old base objects drop them on the second.
//
// Invokers of events are found by signature, and both events carry the same
// pair: each ends with its own empty marker so that they stay two events.
// Raise them with the two functions below.

namespace vx {

class TBaseXiUTI;
class TNetBaseUTI;
class TGestionnaireInvocateursMultiples;

struct TMarqueCreationBaseUtilisateurs {};
struct TMarqueLiberationBaseUtilisateurs {};

using TEvenementCreationBaseUtilisateurs = void(TBaseXiUTI* ABase, TNetBaseUTI* ANetBase,
                                                TMarqueCreationBaseUtilisateurs);
// The pair may be nil: a holder without a base still announces the release.
using TEvenementLiberationBaseUtilisateurs = void(TBaseXiUTI* ABase, TNetBaseUTI* ANetBase,
                                                  TMarqueLiberationBaseUtilisateurs);

void AnnoncerCreationBaseUtilisateurs(TGestionnaireInvocateursMultiples& AGestionnaire,
                                      TBaseXiUTI* ABase, TNetBaseUTI* ANetBase);
void AnnoncerLiberationBaseUtilisateurs(TGestionnaireInvocateursMultiples& AGestionnaire,
                                        TBaseXiUTI* ABase, TNetBaseUTI* ANetBase);

}  // namespace vx
