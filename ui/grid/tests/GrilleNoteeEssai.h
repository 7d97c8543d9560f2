#pragma once
// A grid on a panel that notes the top-left changes the grid tells it and
// answers, as a screen would, whether a cell may be selected and a column
// resized; for the tests of the grid's model (no painting).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

inline std::string TexteCellule(TListCoord C) {
    return "(" + std::to_string(C.X) + "," + std::to_string(C.Y) + ")";
}

class TListeNotee : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;

    void DoSelectCell(std::int32_t ACol, std::int32_t ARow, bool& ACanSelect) override {
        ACanSelect = !(ACol == CelluleRefusee.X && ARow == CelluleRefusee.Y);
    }
    // The top-left the grid holds while the panel hears of the change is
    // noted too ("lu").
    void DoPreTopLeftChanged(TListCoord AOld, TListCoord ANew) override {
        Journal.push_back("pre " + TexteCellule(AOld) + " " + TexteCellule(ANew) + " lu " +
                          TexteCellule(Grille()->TopLeft()));
    }
    void DoTopLeftChanged() override {
        Journal.push_back("topleft " + TexteCellule(Grille()->TopLeft()));
    }
    void DoAutoriserChangerTailleColonne(std::int32_t ACol, bool& AAccept) override {
        Journal.push_back("taille? " + std::to_string(ACol));
        AAccept = ACol != ColonneFigee;
    }

    std::vector<std::string> Journal;
    TListCoord CelluleRefusee{-1, -1};
    std::int32_t ColonneFigee = -1;
};

// A grid of 300 × 200 on its panel in a form, with the panel's row height
// (22) and title heights (30, groups 16) at 96 DPI.
class GrilleNoteeEssai : public ::testing::Test {
protected:
    void SetUp() override {
        Liste = new TListeNotee(&Forme);
        Liste->SetParent(&Forme);
        Grille = Liste->Grille();
        Dimensionner(300, 200);
        Liste->Journal.clear();
    }

    void Dimensionner(int ALargeur, int AHauteur) {
        Forme.SetBounds(0, 0, ALargeur + 20, AHauteur + 20);
        Liste->SetBounds(0, 0, ALargeur, AHauteur);
        Grille->SetBounds(0, 0, ALargeur, AHauteur);
    }

    // Columns named "A", "B", ... of these widths at 96 DPI.
    void AjouterColonnes(std::initializer_list<std::int32_t> ALargeurs) {
        Char nom = u'A';
        for (std::int32_t largeur : ALargeurs) {
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(String(1, nom++), largeur, u""));
        }
    }

    TypeInfosDessin Info() {
        TypeInfosDessin info;
        Grille->CalcDrawInfo(info);
        return info;
    }

    TForm Forme{nullptr};
    TListeNotee* Liste = nullptr;
    TVelmontListe* Grille = nullptr;
};

}  // namespace vx::tests
