/*
 * Supplies the label, file name and XML content of the journal attached to a support request; the
 * content is read from the source only when the stream is written.
 */
#include "console/journal/PieceJointeJournalEvenement.h"

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/streams/Stream.h"

namespace vx {

String TPieceJointeJournalEvenement::GetLibelle() {
    return ChargerChaineRessource(PieceJointeJournal_RS_Libelle);
}

String TPieceJointeJournalEvenement::GetNomFichier() {
    return String(ChargerChaineRessource(PieceJointeJournal_RS_Fichier)) + u".xml";
}

bool TPieceJointeJournalEvenement::EcrireDansFlux(TStream& AFlux) {
    if (!FSource) return false;
    try {
        const RefPtr<IDOMDocument> d = FSource->GetDocumentJournal({}, 0);
        if (!d || !d->GetDocumentElement()) return false;
        // Serialised whole before the first write, so a failed reading or conversion leaves the
        // stream untouched.
        const Octets o = d->Save();
        AFlux.WriteBuffer(o.data(), static_cast<std::int64_t>(o.size()));
        return true;
    } catch (const Exception&) {
        AbandonnerErreur(u"TPieceJointeJournalEvenement");
        return false;
    }
}

}  // namespace vx
