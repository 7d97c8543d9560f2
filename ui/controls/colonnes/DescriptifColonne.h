#pragma once
// The plain description of a list's column, made before the grid builds its
// own column objects: identifier, titles, hint, visibility rules, image or
// icon-font glyph, colour, rank, and the grouping of columns under a
// super-column that spans them.

#include <span>
#include <vector>

#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TGraphic;

struct TypeDescriptifColonne {
    String Nom;
    String LibelleCourt;
    String LibelleLong;
    String Hint;
    bool Visible = false;
    bool ToujoursVisible = false;  // the user cannot hide it
    bool Fixe = false;             // not scrolled
    bool Cachee = false;
    bool Cumulable = false;  // can show a total
    bool Cumulee = false;    // shows a total
    bool AvecImgPaletteCouleur = false;
    bool FixedRight = false;  // fixed at the right end
    // A super-column whose titles are made of its sub-columns' titles.
    bool EstAutogen = false;
    TGraphic* Image = nullptr;  // picture of the title; not owned
    TypeInfoChar InfoOrnafont = TypeInfoChar::Empty();
    TColor Couleur = clNone;  // clNone: no colour of its own
    int Rang = 0;             // display rank
    int IndexSurcolonne = 0;  // the super-column it belongs to
    std::vector<TypeDescriptifColonne> Souscolonnes;

    // A cleared record with these values; no sub-column, no colour, no glyph.
    static TypeDescriptifColonne Create(StringView ANom, StringView ALibelleCourt,
                                        StringView ALibelleLong, StringView AHint, bool AVisible,
                                        bool AToujoursVisible, bool AFixe, int ARang,
                                        int AIndexSurcolonne);
    // A super-column titled ALibelle over its first sub-column, named
    // "Surcol_<index of the sub-column's super-column>", taking the
    // sub-column's hint, flags, rank and super-column index.
    static TypeDescriptifColonne CreateSurcol(StringView ALibelle,
                                              const TypeDescriptifColonne& APremiereSouscolonne);

    // Adds a sub-column to a super-column: the hints are joined with " / "
    // (and so are the name and titles when EstAutogen), each visibility and
    // total flag becomes the "or" of both, and the sub-column is appended.
    void AjouterSouscolonne(const TypeDescriptifColonne& ASouscolonne);
};

class TUtilitaireDescriptifColonne {
public:
    // Display order: the columns fixed at the right end last, then by rank,
    // then the visible ones before the hidden ones. Ties keep no
    // particular order.
    static void Trier(std::span<TypeDescriptifColonne> ADescriptifs);
};

}  // namespace vx
