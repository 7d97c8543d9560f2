/*
 * Keeps two lists of borrowed boxes: those waiting, taken from the front, and those inside their
 * modal loop, innermost at the back. The idle step empties the first list through the second as
 * long as no listed box is visible. The singleton that holds them registers itself as a service on
 * first use and withdraws at finalisation.
 */
#include "ui/forms/dialogues/PileMessagesEnAttente.h"

#include <algorithm>

#include "foundation/services/ServicesApplication.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"

namespace vx {

namespace {
RefPtr<TPileMessagesEnAttente>& Singleton() {
    static RefPtr<TPileMessagesEnAttente> pile;
    return pile;
}
}  // namespace

TPileMessagesEnAttente::TPileMessagesEnAttente() = default;
TPileMessagesEnAttente::~TPileMessagesEnAttente() = default;

bool TPileMessagesEnAttente::MessageVisibleAuSommet(TCustomForm*& AForm) const {
    for (auto it = FAffiches.rbegin(); it != FAffiches.rend(); ++it)
        if ((*it)->Visible()) {
            AForm = *it;
            return true;
        }
    AForm = nullptr;
    return false;
}

void TPileMessagesEnAttente::Empiler(TVXCustomBoiteDeDialogue* AMessage) {
    FEnAttente.push_back(AMessage);
}

TVXCustomBoiteDeDialogue* TPileMessagesEnAttente::Depiler() {
    if (FEnAttente.empty()) return nullptr;
    TVXCustomBoiteDeDialogue* message = FEnAttente.front();
    FEnAttente.pop_front();
    return message;
}

void TPileMessagesEnAttente::Retirer(TVXCustomBoiteDeDialogue* AMessage) {
    // A box must be dropped from both lists before it is freed, since they hold bare pointers; one
    // found in neither is ignored.
    std::erase(FEnAttente, AMessage);
    std::erase(FAffiches, AMessage);
}

void TPileMessagesEnAttente::AfficherMaintenant(TVXCustomBoiteDeDialogue* AMessage) {
    FAffiches.push_back(AMessage);
    // Removed by identity: a box freed when it closes has already left
    // the list through Retirer.
    struct TSortie {
        // The destructor also runs when ShowModal throws, so a failed box does not stay listed as
        // shown.
        std::vector<TVXCustomBoiteDeDialogue*>& Liste;
        TVXCustomBoiteDeDialogue* Message;
        ~TSortie() {
            const auto it = std::find(Liste.rbegin(), Liste.rend(), Message);
            // base() of a reverse iterator points one element further on, hence the std::next:
            // with {A, B} and Message B, it erases B.
            if (it != Liste.rend()) Liste.erase(std::next(it).base());
        }
    } sortie{FAffiches, AMessage};
    AMessage->ShowModal();
}

void TPileMessagesEnAttente::AfficherMessagesEnAttente() {
    while (TVXCustomBoiteDeDialogue* message = Depiler()) AfficherMaintenant(message);
}

bool TPileMessagesEnAttente::Executer() {
    TCustomForm* visible = nullptr;
    // The loop behind this call also takes the boxes queued while it is showing one.
    if (!MessageVisibleAuSommet(visible)) AfficherMessagesEnAttente();
    return true;
}

TPileMessagesEnAttente* TSingletonPileMessagesEnAttente::Existante() {
    return Singleton().get();
}

TPileMessagesEnAttente& TSingletonPileMessagesEnAttente::Get() {
    RefPtr<TPileMessagesEnAttente>& pile = Singleton();
    if (!pile) {
        pile = RefPtr<TPileMessagesEnAttente>(Creer<TPileMessagesEnAttente>());
        TServicesApplication::Ajouter(pile.get(), dsiIdle, psiEnPremier, true);
        InscrireFinalisation(cfFinalisationPrecoce);
    }
    return *pile;
}

void TSingletonPileMessagesEnAttente::Finaliser() {
    RefPtr<TPileMessagesEnAttente>& pile = Singleton();
    if (!pile) return;
    // Withdrawn from the services before the reference is dropped.
    TServicesApplication::Enlever(pile.get());
    pile = nullptr;
}

bool MessageEnCoursDAffichage() {
    // Existante rather than Get, so that asking does not create the queue.
    const TPileMessagesEnAttente* pile = TSingletonPileMessagesEnAttente::Existante();
    return pile && pile->AfficheUnMessage();
}

}  // namespace vx
