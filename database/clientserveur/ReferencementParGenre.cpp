/*
 * Resolves references whose kind byte is an index into FTables, the tables associated with the
 * kind type. Reading a record goes from its kind to a table, while searching for referencing
 * articles goes the other way, from a table to the kinds that designate it. A conversion may
 * change the kind as well as the value: AccepterTransfert notes the new kind in the object and
 * ConvertirReference writes it once the value is stored, so one object handles one conversion at a
 * time.
 */
#include "database/clientserveur/ReferencementParGenre.h"

#include <algorithm>

#include "database/clientserveur/AssocParGenreValeurEtTable.h"
#include "database/clientserveur/XiClientServeur.h"

namespace vx {

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, PTypeInfo ATypeGenre,
                                               TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre) {
    // The search compares both fields, because the same value under another kind designates an
    // article of another table.
    FIndexRecherche_ = AOwner->IndexSurChamps({AChampGenre, AChamp});
    FNbChamps = 2;
    if (TAssocParGenreValeurEtTable* associations = AOwner->GetAssociations())
        FTables = associations->Tables(ATypeGenre);
    // This is a count, not the highest kind: with 3 tables, kinds 0 to 2 have a slot and a record
    // of kind 3 has no target. FValsInterdites gets the same size, so one bound check protects
    // both vectors.
    FMaxValGenre = static_cast<std::int32_t>(FTables.size());
    FValsInterdites.resize(FTables.size());
}

TReferencementParGenre::~TReferencementParGenre() {
    LibererValeursInterdites();
}

TXiClientServeur_* TReferencementParGenre::TableCible(const void* AContenu) const {
    const std::uint8_t genre = Genre(AContenu);
    return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

// Looks for the first kind whose table has the new class and remembers it for ConvertirReference.
// When the class does not change or no table has it, the answer is false and the kind byte will be
// left alone. The last call made during a conversion decides.
bool TReferencementParGenre::AccepterTransfert(TClassXiCS ACourante, TClassXiCS ANouvelle) {
    FGenreCibleTransfo = 0;
    if (ACourante != ANouvelle)
        for (std::size_t k = 0; k < FTables.size(); ++k)
            if (FTables[k] && FTables[k]->ClasseTable() == ANouvelle) {
                FGenreCibleTransfo = static_cast<std::uint8_t>(k);
                FAvecTransfo = true;
                return true;
            }
    FAvecTransfo = false;
    return false;
}

void TReferencementParGenre::ConvertirReference(void* AContenu,
                                                const TConvertisseurReference& AConvertisseur) {
    // Cleared first, since the converter may never call AccepterTransfert; a kind kept from an
    // earlier record would then be written into this one.
    FAvecTransfo = false;
    TImplReferencement::ConvertirReference(AContenu, AConvertisseur);
    if (FAvecTransfo)
        static_cast<std::uint8_t*>(AContenu)[FChampGenre->FOffset] = FGenreCibleTransfo;
}

bool TReferencementParGenre::EstAutoReference() const {
    return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::EnregistrerCibles() {
    for (TXiClientServeur_* table : FTables)
        if (table) table->EnregistrerReferenceVers(this);
}

bool TReferencementParGenre::MemeValeur(const void* A, const void* B) const {
    return ValeurReference(A) == ValeurReference(B) && Genre(A) == Genre(B);
}

void TReferencementParGenre::LibererValeursInterdites() {
    for (std::unique_ptr<TListeValInterdites>& liste : FValsInterdites) liste.reset();
}

TNumerosXi TReferencementParGenre::ListeNumerosReferencant(const TXiClientServeur_* ATableCible,
                                                           std::uint32_t ANumeroCible,
                                                           bool AIgnorerAutoReference) const {
    TNumerosXi numeros;
    if (!ATableCible) return numeros;
    const std::uint32_t exclu = AIgnorerAutoReference && ATableCible == FOwner ? ANumeroCible : 0;
    const std::uint32_t cle = CleRecherche(ATableCible, ANumeroCible);
    // The loop goes on after a match because several kinds may share a table. With tables {A, B,
    // A}, looking for article 5 of A searches the pairs (0, 5) and (2, 5), in that order.
    for (std::int32_t k = 0; k < FMaxValGenre; ++k) {
        if (FTables[static_cast<std::size_t>(k)] != ATableCible) continue;
        AjouterReferencants(
            [&](void* AContenu) {
                static_cast<std::uint8_t*>(AContenu)[FChampGenre->FOffset] =
                    static_cast<std::uint8_t>(k);
                FChamp->SetCardinal(AContenu, cle);
            },
            exclu, numeros);
    }
    return numeros;
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AContenu) const {
    const std::uint8_t genre = Genre(AContenu);
    return genre < FMaxValGenre ? FValsInterdites[genre].get() : nullptr;
}

String TReferencementParGenre::DescriptionCible() const {
    return u"Table du genre " + FChampGenre->FNomChamp;
}

}  // namespace vx
