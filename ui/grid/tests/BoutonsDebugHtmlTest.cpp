// The HTML debug buttons: with the library option debug, each HTML document
// drawn in a pass gets a button at the bottom right of its drawn area that
// carries the document; the next pass replaces them.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/tests/OptionDebugEssai.h"
#include "ui/grid/moteur/BoutonsCellule.h"
#include "ui/grid/tests/ColonneHtmlEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/html/DrawHTML.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

class BoutonsDebugHtml : public GrilleFenetre {
protected:
    BoutonsDebugHtml() {
        auto colonne = std::make_unique<tests::TColonneHtml>(u"<b>Dupont</b> &amp; fils");
        Html = colonne.get();
        Html->Grille = Grille;
        AjouterColonnes({u"N"});
        Grille->AjouterColonne(std::move(colonne));
        Grille->SetRowCount(Grille->FixedRows() + 3);
    }
    ~BoutonsDebugHtml() override {
        // The grid goes first: its documents list points into the column's.
        Forme.reset();
        Pomper();
    }
    void Repeindre() {
        Grille->Repaint();
        Pomper();
    }
    tests::TColonneHtml* Html = nullptr;
};

TEST_F(BoutonsDebugHtml, ChaqueDocumentDessineALeSienEnBasADroite) {
    tests::TOptionDebug debug(true);
    Montrer();
    Repeindre();
    const auto& boutons = Grille->BoutonsDebugHtml();
    ASSERT_EQ(boutons.size(), Grille->DocumentsHtml().size());
    ASSERT_EQ(boutons.size(), 3u);
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        TDrawControl* b = boutons[i];
        THtmlDocument* doc = Grille->DocumentsHtml()[i];
        const TRect zone = doc->GetZoneRect();
        const TRect r = b->GetBoundsRect();
        EXPECT_EQ(r.Right, zone.Right) << i;
        EXPECT_EQ(r.Bottom, zone.Bottom) << i;
        EXPECT_GT(r.Largeur(), 0) << i;
        EXPECT_EQ(b->GetNom(), u"DebugHtml");
        EXPECT_EQ(b->GetHint(), u"Voir le source HTML de la cellule");
        EXPECT_TRUE(b->GetVisible());
        EXPECT_EQ(b->GetInfoObjet(), doc);
        auto* debug = dynamic_cast<THtmlDebugButton*>(b);
        ASSERT_NE(debug, nullptr) << i;
        EXPECT_EQ(debug->Document(), doc) << i;
        EXPECT_EQ(debug->Glyphe().CodeChar(), 0xF188) << i;
    }
    // The next pass replaces them: as many, and only those, registered.
    const std::int32_t controles = Grille->NombreControlesDessines();
    Repeindre();
    EXPECT_EQ(Grille->BoutonsDebugHtml().size(), 3u);
    EXPECT_EQ(Grille->NombreControlesDessines(), controles);
}

TEST_F(BoutonsDebugHtml, LesRetirerParLaFabriqueLesOublieDuPassage) {
    tests::TOptionDebug debug(true);
    Montrer();
    Repeindre();
    ASSERT_EQ(Grille->BoutonsDebugHtml().size(), 3u);
    Grille->SupprimerDrawControlsDeClasse(DrawControlDeClasse<THtmlDebugButton>());
    EXPECT_TRUE(Grille->BoutonsDebugHtml().empty()) << "no freed button left in the pass's list";
    // A control made since, perhaps at a freed button's address, outlives
    // the next pass's replacement of the buttons.
    TDrawControl* zone = Grille->AjouterZoneClic(u"z", {}, {}, dckInnerCells);
    Repeindre();
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawControl>(u"z"), zone);
    EXPECT_EQ(Grille->NombreControlesDessines(), 4);
    Grille->SupprimerDrawControls();
    EXPECT_TRUE(Grille->BoutonsDebugHtml().empty());
}

TEST_F(BoutonsDebugHtml, SansLOptionAucunBoutonEtLesAnciensPartent) {
    {
        tests::TOptionDebug debug(true);
        Montrer();
        Repeindre();
        ASSERT_EQ(Grille->BoutonsDebugHtml().size(), 3u);
    }
    tests::TOptionDebug sansDebug(false);
    const std::int32_t avant = Grille->NombreControlesDessines();
    Repeindre();
    EXPECT_TRUE(Grille->BoutonsDebugHtml().empty());
    EXPECT_EQ(Grille->NombreControlesDessines(), avant - 3);
}

}  // namespace
}  // namespace vx
