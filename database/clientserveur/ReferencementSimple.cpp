/*
 * Registers a single-table reference with its target and finds the owner's articles that point at
 * a given article, through an index on the one field that holds the number.
 */
#include "database/clientserveur/ReferencementSimple.h"

#include "database/clientserveur/XiClientServeur.h"

namespace vx {

// The by-ident option is fixed to false, so the field holds an article number and CleRecherche
// returns that number unchanged.
TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp,
                                           TXiClientServeur_* ACible, bool ANullAutorise)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, false), FTableDest(ACible) {
    FIndexRecherche_ = AOwner->IndexSurChamps({AChamp});
    FNbChamps = 1;
}

TReferencementSimple::~TReferencementSimple() {
    LibererValeursInterdites();
}

void TReferencementSimple::EnregistrerCibles() {
    if (FTableDest) FTableDest->EnregistrerReferenceVers(this);
}

void TReferencementSimple::LibererValeursInterdites() {
    FValsInterdites.reset();
}

TNumerosXi TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ATableCible,
                                                         std::uint32_t ANumeroCible,
                                                         bool AIgnorerAutoReference) const {
    TNumerosXi numeros;
    if (!ATableCible || ATableCible != FTableDest) return numeros;
    // Numbers can be compared only when target and owner are the same table: article 4 pointing at
    // itself is then left out, whereas article 4 of another table is a real referencing article
    // and stays.
    const std::uint32_t exclu = AIgnorerAutoReference && ATableCible == FOwner ? ANumeroCible : 0;
    const std::uint32_t cle = CleRecherche(ATableCible, ANumeroCible);
    AjouterReferencants([&](void* AContenu) { FChamp->SetCardinal(AContenu, cle); }, exclu,
                        numeros);
    return numeros;
}

String TReferencementSimple::DescriptionCible() const {
    return FTableDest ? FTableDest->ClassName() : String(u"NIL");
}

}  // namespace vx
