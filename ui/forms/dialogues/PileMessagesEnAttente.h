#pragma once
// TPileMessagesEnAttente: the process-wide queue of the message boxes that
// wait until no other message box is visible, so that messages raised while
// a box is open come one after the other instead of on top of each other.
//
// Queued boxes (Empiler) are shown first in, first out, each modally, by an
// idle service of the main loop (it runs inside the modal loops too) once
// no box shown through the queue is visible, or by a box that waits for its
// turn (TVXCustomMessage::Afficher). The queue owns no box: a box freed
// while queued leaves it (Retirer).
//
// UI thread only; nothing is locked. The service never runs inside itself
// (a box it shows runs a modal loop whose idle moments skip it).

#include <deque>
#include <vector>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/services/ServiceVelmont.h"

namespace vx {

class TCustomForm;
class TVXCustomBoiteDeDialogue;

class TPileMessagesEnAttente : public TServiceVelmontNonReentrant {
public:
    TPileMessagesEnAttente();
    ~TPileMessagesEnAttente() override;

    bool AMessagesEnAttente() const { return !FEnAttente.empty(); }
    bool AfficheUnMessage() const { return !FAffiches.empty(); }
    // The boxes shown now, innermost last.
    const std::vector<TVXCustomBoiteDeDialogue*>& Affiches() const { return FAffiches; }
    // The innermost box of the shown list that is visible.
    bool MessageVisibleAuSommet(TCustomForm*& AForm) const;
    void Empiler(TVXCustomBoiteDeDialogue* AMessage);
    // The oldest queued box; nullptr when none.
    TVXCustomBoiteDeDialogue* Depiler();
    // Forgets the box wherever it is (queued or shown).
    void Retirer(TVXCustomBoiteDeDialogue* AMessage);
    // Shown modally, in the shown list for the time of its modal loop.
    void AfficherMaintenant(TVXCustomBoiteDeDialogue* AMessage);
    void AfficherMessagesEnAttente();

    // The idle step: the queue's boxes once no box is visible.
    bool Executer() override;

private:
    std::deque<TVXCustomBoiteDeDialogue*> FEnAttente;
    std::vector<TVXCustomBoiteDeDialogue*> FAffiches;
};

// Holds the singleton; freed by the early finalisers.
class TSingletonPileMessagesEnAttente
    : public TClasseFinalisableDe<TSingletonPileMessagesEnAttente> {
public:
    static TPileMessagesEnAttente* Existante();
    static TPileMessagesEnAttente& Get();
    static void Finaliser();
};

inline TPileMessagesEnAttente& GetPileMessagesEnAttente() {
    return TSingletonPileMessagesEnAttente::Get();
}
// A message box is open (shown through the queue or at once).
bool MessageEnCoursDAffichage();

}  // namespace vx
