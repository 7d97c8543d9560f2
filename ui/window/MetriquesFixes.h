#pragma once
// A font of fixed metrics, for exact tests of text rules: every character
// (a surrogate pair is one character; the private-use area included) is
// Largeur pixels wide, the cell is Ascent + Descent high with Interligne
// pixels of internal leading. Blanks (space, tab, no-break space, line
// ends) have no ink; the ink of any other character fills its advance from
// the internal leading down to the baseline.

#include "ui/window/MetriquesTexte.h"

namespace vx {

struct TMetriquesFixes : TMetriquesTexte {
    int LargeurCaractere = 8;
    int AscentFixe = 13;
    int DescentFixe = 3;
    int Interligne = 3;

    int Largeur(StringView ATexte) const override;
    int Ascent() const override { return AscentFixe; }
    int Descent() const override { return DescentFixe; }
    int InterligneInterne() const override { return Interligne; }
    int LargeurMoyenne() const override { return LargeurCaractere; }
    TRect Encre(StringView ATexte) const override;
    std::vector<int> Positions(StringView ATexte) const override;
};

}  // namespace vx
