// One cell's edit run by the grid: an entry still open elsewhere is
// validated before the column opens its own, and the column's answers come
// back to the caller.

#include <gtest/gtest.h>

#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/tests/ColonneEditionEssai.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

TEST(ActionsCellule, UneSaisieOuverteEstValideeAvantLaProcedureDeLaColonne) {
    tests::ListeEssai essai;
    tests::TScriptEdition script;
    script.Grille = essai.Grille;
    auto possede = std::make_unique<tests::TColonneScriptee>(u"A", script);
    tests::TColonneScriptee* colonne = possede.get();
    essai.Grille->AjouterColonne(std::move(possede));
    essai.Grille->SetRowCount(essai.Grille->FixedRows() + 2);

    // An entry of another control is running.
    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    TEtatSaisie pendant = esInit;
    script.PendantEdition = [&](const tests::TEditionNotee&) {
        pendant = TSingletonGestionSaisies::EtatSaisie();
    };
    script.Reponses.push_back({tvTabulationArriere, true});

    TypeToucheDeValidation touche = tvAucune;
    bool continuer = false;
    essai.Grille->AppliquerProcedureEdition(*colonne, 0, essai.Grille->FixedRows(), touche,
                                            continuer);
    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    TSingletonGestionSaisies::SetEtatSaisie(esInit);

    EXPECT_EQ(pendant, esValidationParSortirSiEnSaisie);
    EXPECT_EQ(script.Cellules(),
              (std::vector<std::string>{"A@0," + std::to_string(essai.Grille->FixedRows())}));
    EXPECT_EQ(touche, tvTabulationArriere);
    EXPECT_TRUE(continuer);
}

}  // namespace
}  // namespace vx
