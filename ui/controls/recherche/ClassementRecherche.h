#pragma once
// The ranking of a smart search, with no window: the items and their
// normalised copies, the normalisation, the two passes and the sort.
//
// Normalisation: upper case of the user's locale, accents removed, so that
// "Élève" and "eleve" both read "ELEVE". The normalised text keeps the
// length of the stored one, code unit for code unit, so that a mask of the
// normalised item marks the stored item's characters by position.
//
// Ranking of a search text T (trimmed, split into words at blanks; a word
// between double quotes may hold blanks):
//   - the item equals T: mtPerfect, 100 when the stored item is already the
//     normalised text, 99 otherwise;
//   - the item holds the words joined by single spaces at position P below
//     50: mtMediumPos, 50 - P;
//   - otherwise, unless sdExactContains or MaxResults already reached, every
//     word in order: mtLow, minus the sum of their positions; and, unless
//     sdPosDependant, every word found out of order (each on characters
//     not yet matched): mtLow, -50 minus the sum.
//
//   TElementsRecherche elements;
//   elements.Ajouter(u"Paris", nullptr);
//   TSearchResults r;
//   ClasserElements(elements, u"paris", sdPosIndependant, 8, r);

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/controls/recherche/ResultatsRecherche.h"

namespace vx {

enum TypeSearchDepth : std::uint8_t {
    sdExactContains,   // equality and the whole phrase only
    sdPosDependant,    // and every word in the typed order
    sdPosIndependant,  // and every word in any order
    sdCustom           // no ranking: the owner filters
};

// The search form of a text, of the same length (see the header comment).
String NormaliserRecherche(StringView ATexte);

// The words of a search text: cut at runs of characters of code 32 or
// below; a word opening with a double quote runs to the closing one (two
// quotes in a row stand for one) and may hold blanks.
std::vector<String> DecouperMotsRecherche(StringView ATexte);

// The items searched, each a string with an object that is not owned, and
// the cache of their normalised forms, rebuilt when asked after a change.
class TElementsRecherche {
public:
    int Count() const { return static_cast<int>(FTextes.size()); }
    const String& Texte(int AIndex) const { return FTextes.at(static_cast<std::size_t>(AIndex)); }
    TObject* Objet(int AIndex) const { return FObjets.at(static_cast<std::size_t>(AIndex)); }
    void Ajouter(String ATexte, TObject* AObjet);
    void Vider();
    // Forgets the normalised forms (every change of the items does).
    void OublierNormalises() { FNormalises.clear(); }
    bool NormalisesPrets() const { return FNormalises.size() == FTextes.size(); }
    // The normalised form of an item, the cache rebuilt when it is stale.
    const String& Normalise(int AIndex);

private:
    std::vector<String> FTextes;
    std::vector<TObject*> FObjets;
    std::vector<String> FNormalises;
};

// Fills AResultats with the items matching ATexte (already trimmed, not
// empty) at the depth ADepth (not sdCustom), sorted by AResultats' comparer.
void ClasserElements(TElementsRecherche& AElements, StringView ATexte, TypeSearchDepth ADepth,
                     int AMaxResults, TSearchResults& AResultats);

// A run of highlighted characters: 1-based start and length.
struct TPlageSurlignee {
    int Debut = 0;
    int Longueur = 0;
    bool operator==(const TPlageSurlignee&) const = default;
};

// The runs of ones of a mask.
std::vector<TPlageSurlignee> PlagesDuMasque(const TypeListe<int>& AMasque);
// Every occurrence of every word of the normalised search in the
// normalised item (for rows that are not results, as under sdCustom).
std::vector<TPlageSurlignee> PlagesDesMots(StringView AElementNormalise,
                                           StringView ARechercheNormalisee);

}  // namespace vx
