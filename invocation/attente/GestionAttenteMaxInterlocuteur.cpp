#include "invocation/attente/GestionAttenteMaxInterlocuteur.h"

#include <algorithm>

#include "foundation/services/ServicesApplication.h"
#include "invocation/attente/InfoEchangeInterlocuteur.h"

namespace vx {

// The idle service of one guard: checks the guard's condition at each idle
// moment while exchanges wait.
class TServiceAttenteMaxInterlocuteur : public TServiceVelmontNonReentrant {
public:
    explicit TServiceAttenteMaxInterlocuteur(TGestionAttenteMaxInterlocuteur* AGestion)
        : FGestion(AGestion) {}

    bool Executer() override {
        if (FGestion) FGestion->VerifierDelai();
        return true;
    }
    // The guard is going: a run still queued somewhere does nothing.
    void Detacher() { FGestion = nullptr; }

private:
    TGestionAttenteMaxInterlocuteur* FGestion;  // not counted: the guard owns the service
};

TGestionAttenteMaxInterlocuteur::TGestionAttenteMaxInterlocuteur()
    : FService(Creer<TServiceAttenteMaxInterlocuteur>(this)) {
    TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, false);
}

TGestionAttenteMaxInterlocuteur::~TGestionAttenteMaxInterlocuteur() {
    TServicesApplication::Enlever(FService.get());
    FService->Detacher();
}

void TGestionAttenteMaxInterlocuteur::DebutEchange(IInterlocuteur* APeer, const TGUID& AIdSource,
                                                   const TGUID& AIdDestination,
                                                   std::uint32_t ANumero,
                                                   std::int32_t AAutorisations) {
    if (FInterruption) throw Exception(GestionAttenteMaxInterlocuteur_RS_InterruptionEnCours);
    FEchanges.push_back(Creer<TInfoEchangeInterlocuteur>(APeer, AIdSource, AIdDestination, ANumero,
                                                         AAutorisations));
    if (FEchanges.size() == 1) DebutAttente();
}

void TGestionAttenteMaxInterlocuteur::FinEchange(IInterlocuteur* APeer, std::uint32_t ANumero) {
    auto it = std::find_if(
        FEchanges.begin(), FEchanges.end(), [&](const RefPtr<IInfoEchangeInterlocuteur>& AEchange) {
            return AEchange->GetInterlocuteur().get() == APeer && AEchange->GetNumero() == ANumero;
        });
    if (it == FEchanges.end()) return;
    FEchanges.erase(it);
    if (FEchanges.empty()) FinAttente();
}

void TGestionAttenteMaxInterlocuteur::DebutAttente() {
    FService->SetActif(true);
}

void TGestionAttenteMaxInterlocuteur::FinAttente() {
    FInterruption = false;
    FService->SetActif(false);
}

void TGestionAttenteMaxInterlocuteur::Interrompre(const String& AMessage) {
    if (FInterruption) return;
    FInterruption = true;
    // Ending one wait may end others (and change the list) in nested turns.
    const std::vector<RefPtr<IInfoEchangeInterlocuteur>> echanges = FEchanges;
    for (const RefPtr<IInfoEchangeInterlocuteur>& echange : echanges) {
        // A route already down makes its exchange fail here; the
        // disconnection ends that wait, and the others must still be
        // interrupted, or the guard would refuse every call for good.
        try {
            echange->Interrompre(AMessage);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace vx
