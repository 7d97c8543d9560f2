#pragma once
// The e-mail sending journal of the connected server in the journal viewer
// (the journal button of the workstation's e-mail settings): its entries
// of "HIST" and "SECURITE", or every entry when Shift and Ctrl are both
// held down as it opens.
//
//   AfficherJournalEnvoiCourrier(information, sessions, attente);
// UI thread only.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

VX_RESOURCESTRING(JournalEnvoiCourrier_RS_Titre_S, u"Journal d'envoi d'emails par le serveur %0:s");

// What the viewer is opened with.
struct TypeOuvertureJournalEnvoiCourrier {
    String Titre;
    TypeCategoriesJournal Categories;
};

// The title names the server the application information gives; the keys
// are read now (EtatClavier).
TypeOuvertureJournalEnvoiCourrier OuvertureJournalEnvoiCourrier(
    IInformationApplication* AInformation);

// The journal dialog on a new e-mail journal source, modal.
void AfficherJournalEnvoiCourrier(RefPtr<IInformationApplication> AInformation,
                                  RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                  RefPtr<IAttente> AAttente);

}  // namespace vx
