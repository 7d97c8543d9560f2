#include "ui/forms/certificats/GrilleProprietes.h"

#include <algorithm>

#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

constexpr int kEcartColonnes = 8;
constexpr int kEcartLignes = 4;

TVXLabel* CreerLibelle(TWinControl& AParent, const String& ATexte, TypeLblStyle AStyle, int ALeft,
                       int ATop, int AWidth) {
    auto* libelle = new TVXLabel(&AParent);
    libelle->SetParent(&AParent);
    libelle->SetLblStyle(AStyle);
    libelle->SetWordWrap(true);
    libelle->SetCaption(ATexte);
    TRect taille{};
    libelle->CalculerTaille(taille, AWidth, false);
    libelle->SetAutoSize(false);
    libelle->SetBounds(ALeft, ATop, AWidth, std::max(taille.Hauteur(), 1));
    return libelle;
}

}  // namespace

int PlacerProprietes(TWinControl& AParent, const std::vector<TPropriete>& ALignes, int ATop,
                     std::vector<TVXLabel*>* AValeurs) {
    int top = ATop;
    for (const TPropriete& ligne : ALignes) {
        TVXLabel* libelle = CreerLibelle(AParent, ligne.Libelle + u" :", LMainInformation, 0, top,
                                         kLargeurLibellesProprietes);
        TVXLabel* valeur = CreerLibelle(AParent, ligne.Valeur, lDefault,
                                        kLargeurLibellesProprietes + kEcartColonnes, top,
                                        kLargeurValeursProprietes);
        if (AValeurs) AValeurs->push_back(valeur);
        top += std::max(libelle->Height(), valeur->Height()) + kEcartLignes;
    }
    return top;
}

TVXLabel* PlacerTexte(TWinControl& AParent, const String& ATexte, int ATop, int& ABas) {
    TVXLabel* libelle =
        CreerLibelle(AParent, ATexte, lDefault, 0, ATop,
                     kLargeurLibellesProprietes + kEcartColonnes + kLargeurValeursProprietes);
    ABas = ATop + libelle->Height() + kEcartLignes;
    return libelle;
}

}  // namespace vx
