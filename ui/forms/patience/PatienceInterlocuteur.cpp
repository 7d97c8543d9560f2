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
    if (FProgression->Interrompu()) {
        Interrompre(ChargerChaineRessource(PatienceInterlocuteur_RS_Interruption));
    } else if (!FProgression->EstAffichee() && VXTickCount::TickCount64() > FDelaiAffichage &&
               PeutAfficher()) {
        FProgression->Afficher();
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
