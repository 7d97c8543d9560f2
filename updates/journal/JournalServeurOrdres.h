#pragma once
// The lines of an order-layer server (dead clients, read errors) go to the
// operations journal under the category "BASE", with their status.

#include "application/commune/I_AdminJournalEvenement.h"

namespace vx {

class TCommunicationTcpServeur;

// From now on the server's lines are entries of AJournal (held by the
// server); nil stops them.
void RelierJournalServeurOrdres(TCommunicationTcpServeur& AServeur,
                                RefPtr<IAdminJournalEvenement> AJournal);

}  // namespace vx
