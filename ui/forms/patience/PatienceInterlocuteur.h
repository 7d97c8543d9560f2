#pragma once
// TPatienceInterlocuteur: the guard of synchronous remote calls made from
// the UI thread. From the first waiting exchange to the end of the last:
// the hourglass cursor and the other windows disabled; past three seconds,
// a wait window "Traitement en cours..." with the indeterminate gauge and,
// when interruptible, "&Interrompre", whose click fails every waiting
// exchange with "Appel interrompu sur demande de l'utilisateur".
//
// The window is a deferred progress of a factory of wait windows: a short
// call never makes one. The delay is measured on VXTickCount (tests move
// it by hand) and checked by the guard's idle service; nothing here waits
// or pumps the event queue but the window's own check of its button.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/progression/IProgression.h"
#include "invocation/attente/GestionAttenteMaxInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(PatienceInterlocuteur_RS_Interruption,
                  u"Appel interrompu sur demande de l'utilisateur");

class TPatienceInterlocuteur : public TGestionAttenteMaxInterlocuteur {
public:
    // Milliseconds a call waits before its window shows.
    static constexpr std::int64_t kDelaiAffichage = 3000;

    explicit TPatienceInterlocuteur(bool AInterruptible);

    bool Interruptible() const { return FInterruptible; }
    // The progress of the current wait; empty while idle.
    const RefPtr<IProgression>& Progression() const { return FProgression; }
    // The tick count from which the window may show.
    std::int64_t DelaiAffichage() const { return FDelaiAffichage; }

protected:
    ~TPatienceInterlocuteur() override;

    void DebutAttente() override;
    void FinAttente() override;
    void VerifierDelai() override;
    // Whether the window may show now (True).
    virtual bool PeutAfficher() { return true; }

private:
    std::int64_t FDelaiAffichage = 0;
    RefPtr<IFabriqueProgression> FFabrique;
    RefPtr<IProgression> FProgression;
    bool FInterruptible;
};

}  // namespace vx
