#pragma once
// TPieceJointeJournalEvenement: a journal sent with a support request as
// "JournalEvenements.xml": the live journal of its source with every
// category, read when the request writes it. Selected from the start.

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "support/courrier/CourrierAssistance.h"
#include "updates/journal/I_SourceJournalEvenements.h"

namespace vx {

VX_RESOURCESTRING(PieceJointeJournal_RS_Libelle, u"le journal d'évènements");
VX_RESOURCESTRING(PieceJointeJournal_RS_Fichier, u"JournalEvenements");

class TPieceJointeJournalEvenement
    : public Implements<TObjetInterfacable, IPieceJointeCourrierAssistance> {
public:
    explicit TPieceJointeJournalEvenement(RefPtr<ISourceJournalEvenements> ASource)
        : FSource(std::move(ASource)) {}

    bool EstSelectionnee() override { return FSelectionnee; }
    void SetSelectionnee(bool ASelectionnee) override { FSelectionnee = ASelectionnee; }
    bool EstDisponible() override { return true; }
    bool EstPieceJointeSimple() override { return true; }
    String GetLibelle() override;
    String GetNomFichier() override;
    // Journal 0, every category, as XML; False when the source fails or
    // gives nothing.
    bool EcrireDansFlux(TStream& AFlux) override;

private:
    RefPtr<ISourceJournalEvenements> FSource;
    bool FSelectionnee = true;
};

}  // namespace vx
