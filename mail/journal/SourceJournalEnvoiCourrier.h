#pragma once
// TSourceJournalEvenementEnvoiCourrier: the e-mail sending journal of the
// connected server, read through its e-mail service (IServiceEnvoiMailServeur)
// for the journal viewer. The server's peer is the published one offering
// the servers' function, or the first peer behind the published relay that
// offers it.
//
//   RefPtr<ISourceJournalEvenements> source(Creer<TSourceJournalEvenementEnvoiCourrier>());
//   RefPtr<IDOMDocument> page = source->GetDocumentJournal({u"HIST"}, 0);  // nil: nothing

#include <cstdint>

#include "foundation/objects/ObjetInterfacable.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

class IServiceEnvoiMailServeur;

// The functions of the server's peer, and of the relay it may sit behind.
inline constexpr std::int32_t kFonctionsServeurJournalEnvoiCourrier = 2;
inline constexpr std::int32_t kFonctionsRelaisJournalEnvoiCourrier = 1;

class TSourceJournalEvenementEnvoiCourrier
    : public Implements<TObjetInterfacable, ISourceJournalEvenements> {
public:
    // The server's page loaded in a new document; nil when no server is
    // connected, its peer offers no e-mail service, or its answer is
    // empty. The server's failures and an answer that does not read reach
    // the caller.
    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AIndiceJournal) override;
    // Raises: the server offers no extraction of this journal.
    RefPtr<IDOMDocument> GetDocumentExtraction(const String& ADescripteur) override;

    // The connected server's e-mail service; nil when there is none.
    static RefPtr<IServiceEnvoiMailServeur> TrouverService();
};

}  // namespace vx
