/*
 * Receives server messages on any thread but stores them on one. SurAjoutMessage either calls
 * Ajouter directly or posts a closure to the main loop that finds the entity's queue again and
 * calls it there. Ajouter stamps the message and asks the entity for a refresh; ExtraireMessage
 * later hands the messages out in arrival order. Both purge first, with the same clock that gives
 * the stamps.
 */
#include "console/messages/GestionASMessages.h"

#include <cmath>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "foundation/traces/HorodatageTraces.h"
#include "foundation/traces/SortieDebogueur.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// Whole seconds between two date-times, whichever comes first.
std::int64_t SecondesEntre(TDateTime A, TDateTime B) {
    // Rounding to milliseconds first absorbs the error of fractions of a day, so 21 s exactly
    // gives 21000 / 1000 = 21; the division then truncates, and 20.9 s gives 20.
    return std::llround(std::fabs(A - B) * MSecsPerDay) / 1000;
}

}  // namespace

THorlogeDate HorlogeDateSysteme() {
    return &HorodatageTraces::Maintenant;
}

// To be built on the UI thread: the constructing thread's id is what SurAjoutMessage later
// compares with.
TGestionASMessages::TGestionASMessages(TEntiteAdministrable* AEntite, THorlogeDate AHorloge)
    : Implements(false),
      FEntite(AEntite),
      FGarde(AEntite->GetGarde()),
      FHorloge(std::move(AHorloge)),
      FThreadUI(std::this_thread::get_id()) {
    // Under the base class, so that a derived queue is found as the queue.
    FEntite->AjouterExtension(&TGestionASMessages::ClasseStatique(), this, true, true, true);
}

void TGestionASMessages::SurAjoutMessage(const String& AMessage, const String& ATitre,
                                         bool AFormatHTML) {
    if (std::this_thread::get_id() == FThreadUI) {
        Ajouter(AMessage, ATitre, AFormatHTML);
        return;
    }
    // The queue is the UI thread's: the message is queued there, by the
    // entity's queue of the moment, if the entity is still there.
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    if (!boucle) {
        EcrireDansDebogueur(Format(ChargerChaineRessource(I_MessageSimple_RS_MessageNonAffiche_SS),
                                   {ATitre, AMessage}));
        return;
    }
    // Captures copies and the guard, not this: the queue may be destroyed before the closure runs.
    boucle->Poster([garde = FGarde, AMessage, ATitre, AFormatHTML] {
        TEntiteAdministrable* entite = garde.lock().get();
        if (!entite) return;
        if (auto* file = entite->GetExtension<TGestionASMessages>())
            file->Ajouter(AMessage, ATitre, AFormatHTML);
    });
}

void TGestionASMessages::Ajouter(const String& AMessage, const String& ATitre, bool AFormatHTML) {
    PurgerVieuxMessages();
    FMessages.push_back({AMessage, ATitre, FHorloge(), AFormatHTML});
    FEntite->ForcerActualisation(false, 0, 0);
}

bool TGestionASMessages::ExtraireMessage(TypeMessagesServeur& AMessage) {
    PurgerVieuxMessages();
    if (FMessages.empty()) {
        AMessage = {};
        return false;
    }
    AMessage = std::move(FMessages.front());
    FMessages.erase(FMessages.begin());
    return true;
}

void TGestionASMessages::PurgerVieuxMessages() {
    const TDateTime maintenant = FHorloge();
    auto premierGarde = FMessages.begin();
    // With ages of 40, 25 and 5 s the loop stops at the third: two go, one stays. The gap is
    // absolute, so a clock set back by 30 s also drops a message just received.
    while (premierGarde != FMessages.end() &&
           SecondesEntre(maintenant, premierGarde->Date) > kAgeMaximumMessageServeur)
        ++premierGarde;
    if (premierGarde == FMessages.begin()) return;
    // Counted before the erase, which invalidates premierGarde.
    const auto supprimes = static_cast<std::int32_t>(premierGarde - FMessages.begin());
    FMessages.erase(FMessages.begin(), premierGarde);
    EcrireDansDebogueur(
        Format(ChargerChaineRessource(GestionASMessages_RS_SuppressionVieuxMessages_DD),
               {supprimes, static_cast<std::int32_t>(FMessages.size())}));
}

}  // namespace vx
