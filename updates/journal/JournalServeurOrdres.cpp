/*
 * Turns the server's line callback into "BASE" journal entries through a closure that owns a
 * reference to the journal, or clears the callback when the journal is nil.
 */
#include "updates/journal/JournalServeurOrdres.h"

#include "database/reseau/CommunicationTcpServeur.h"

namespace vx {

void RelierJournalServeurOrdres(TCommunicationTcpServeur& AServeur,
                                RefPtr<IAdminJournalEvenement> AJournal) {
    if (!AJournal) {
        AServeur.Journal = nullptr;
        return;
    }
    AServeur.Journal = [journal = std::move(AJournal)](std::int32_t AStatut, const String& ATexte) {
        journal->AjouterEvenement({u"BASE"}, AStatut, ATexte);
    };
}

}  // namespace vx
