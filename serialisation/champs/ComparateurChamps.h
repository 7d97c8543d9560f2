#pragma once
// A comparer of two records field by field, as the sorted indexes of the
// in-memory tables use it: fields named in order, each ascending or
// descending ("!"), texts optionally ignoring case and accents ("^").

#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/TObject.h"
#include "serialisation/champs/InfosChamps.h"

namespace vx {

VX_RESOURCESTRING(InfosChamps_RS_ChampInexistant_S,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                  u"non renseignées ! : ");
VX_RESOURCESTRING(
    InfosChamps_RS_PasDeComparateur_S,
    u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"%s\"");

class EExceptionErreurCreationIndex : public Exception {
public:
    using Exception::Exception;
};

// One field of the comparison.
struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    int FOffset = 0;
    RefPtr<IComparateurNonType> FComparateur;
    bool FInverse = false;

    // The field's comparison of the two records, negated when inverted.
    int AppliquerComparateur(const void* ARecord1, const void* ARecord2) const;
    // The field's name, after "!" when inverted; "(nil)" without a field.
    String ToString() const;
};

class TComparateurChamps : public TObject {
public:
    // From field names: a leading "!" sorts descending, a trailing "^"
    // compares a text field ignoring case and accents. Raises
    // EExceptionErreurCreationIndex for an unknown field or a field without
    // comparer.
    static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const std::vector<String>& AChamps,
                                                                 const TInfosChamps& AInfosChamps);
    // One ascending comparison per description, with its comparer; a
    // description without comparer raises EExceptionErreurCreationIndex.
    static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(
        const std::vector<TInfoChamp*>& ATableauChamps);

    // The first non-zero comparison of the first ALevel fields (all of them
    // when ALevel is 0 or less, and when it exceeds their number), or 0.
    int ComparerArticles(const void* ARecord1, const void* ARecord2, int ALevel = 0) const;
    std::vector<TInfoChamp*> GetChamps() const;
    // "[!Nom, Numero]".
    String ToString() const;

    int NbChamps() const { return FNbChamps; }

private:
    TComparateurChamps() = default;

    std::vector<TypeComparateur> FComparateurs;
    int FNbChamps = 0;
};

}  // namespace vx
