#include "ui/forms/certificats/GrilleProprietes.h"

#include <algorithm>

#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

constexpr int kEcartColonnes = 8;
constexpr int kEcartLignes = 4;

TVXLabel* CreerLibelle(TWinControl& AParent, const String& ATexte, TypeLblStyle AStyle, int ALeft,
                       int ATop, int AWidth) {
    auto* LLibelle = new TVXLabel(&AParent);
    LLibelle->SetParent(&AParent);
    LLibelle->SetLblStyle(AStyle);
    LLibelle->SetWordWrap(true);
    LLibelle->SetCaption(ATexte);
    TRect LTaille{};
    LLibelle->CalculerTaille(LTaille, AWidth, false);
    LLibelle->SetAutoSize(false);
    LLibelle->SetBounds(ALeft, ATop, AWidth, std::max(LTaille.Hauteur(), 1));
    return LLibelle;
}

}  // namespace

int PlacerProprietes(TWinControl& AParent, const std::vector<TPropriete>& ALignes, int ATop,
                     std::vector<TVXLabel*>* AValeurs) {
    int LTop = ATop;
    for (const TPropriete& LLigne : ALignes) {
        TVXLabel* LLibelle = CreerLibelle(AParent, LLigne.Libelle + u" :", LMainInformation, 0,
                                          LTop, kLargeurLibellesProprietes);
        TVXLabel* LValeur = CreerLibelle(AParent, LLigne.Valeur, lDefault,
                                         kLargeurLibellesProprietes + kEcartColonnes, LTop,
                                         kLargeurValeursProprietes);
        if (AValeurs) AValeurs->push_back(LValeur);
        LTop += std::max(LLibelle->Height(), LValeur->Height()) + kEcartLignes;
    }
    return LTop;
}

TVXLabel* PlacerTexte(TWinControl& AParent, const String& ATexte, int ATop, int& ABas) {
    TVXLabel* LLibelle =
        CreerLibelle(AParent, ATexte, lDefault, 0, ATop,
                     kLargeurLibellesProprietes + kEcartColonnes + kLargeurValeursProprietes);
    ABas = ATop + LLibelle->Height() + kEcartLignes;
    return LLibelle;
}

}  // namespace vx
