#include "ui/forms/patience/PatienceInterlocuteur.h"

#include "foundation/time/VXTickCount.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

TPatienceInterlocuteur::TPatienceInterlocuteur(bool AInterruptible)
    : FFabrique(CreerFabriqueMerePatience(true)), FInterruptible(AInterruptible) {}

TPatienceInterlocuteur::~TPatienceInterlocuteur() {
    // A guard dropped in the middle of a wait gives the screen back.
    if (FProgression) {
        FProgression.reset();
        Screen::SetCursor(crDefault);
    }
}

void TPatienceInterlocuteur::DebutAttente() {
    TGestionAttenteMaxInterlocuteur::DebutAttente();
    FDelaiAffichage = VXTickCount::TickCount64() + kDelaiAffichage;
    const TVXPatienceOptions options = FInterruptible
                                           ? TVXPatienceOptions{VXPOAvecInterruption, VXPOInfinie}
                                           : TVXPatienceOptions{VXPOInfinie};
    // The other windows are disabled from here; the window itself waits.
    FProgression = FFabrique->CreerProgression(options, u"");
    Screen::SetCursor(crHourGlass);
}

void TPatienceInterlocuteur::VerifierDelai() {
    // Interrupting already: the exchanges are ending, nothing more to ask.
    if (!FProgression || EstEnInterruption()) return;
    // Asking the window handles the pending events, among them perhaps the
    // response that ends this wait: the progress (and so its window) must
    // live until the question returns, and an answer about a wait that has
    // ended meanwhile interrupts nothing.
    const RefPtr<IProgression> progression = FProgression;
    const bool interrompu = progression->Interrompu();
    if (FProgression != progression) return;
    if (interrompu) {
        Interrompre(ChargerChaineRessource(PatienceInterlocuteur_RS_Interruption));
    } else if (!progression->EstAffichee() && VXTickCount::TickCount64() > FDelaiAffichage &&
               PeutAfficher()) {
        progression->Afficher();
    }
}

void TPatienceInterlocuteur::FinAttente() {
    TGestionAttenteMaxInterlocuteur::FinAttente();
    Screen::SetCursor(crDefault);
    // The window goes with its progress, or the deferred request with its
    // disabler: the windows come back either way.
    FProgression.reset();
}

}  // namespace vx
