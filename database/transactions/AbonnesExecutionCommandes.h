#pragma once
// The subscribers told around the run of each block of received commands
// are the engine's: they subscribe to its events manager with the
// signature TExecutionCommandesNetBase, and the command journal reaches
// them through this relay.

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/netbase/NetBase.h"

namespace vx {

// AAvant: before the block runs (else after it); AEstEmetteur: the block
// came from the peer this base sends its own changes through.
using TExecutionCommandesNetBase = void(bool AAvant, bool AEstEmetteur);

class TRelaisAbonnesExecutionCommandes
    : public Implements<TObjetInterfacable, IAbonneExecutionCommandesSurClient> {
public:
    // Held by its user for the time of one call.
    explicit TRelaisAbonnesExecutionCommandes(TNetBase& ABase) : Implements(false), FBase(ABase) {}

    void SurAvantExecutionCommandes(bool AEstEmetteur) override { Diffuser(true, AEstEmetteur); }
    void SurApresExecutionCommandes(bool AEstEmetteur) override { Diffuser(false, AEstEmetteur); }

private:
    void Diffuser(bool AAvant, bool AEstEmetteur) {
        FBase.GestionnaireEvenements().GetDiffuseurMethode<TExecutionCommandesNetBase>()(
            AAvant, AEstEmetteur);
    }
    TNetBase& FBase;
};

}  // namespace vx
