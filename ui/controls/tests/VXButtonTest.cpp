// The skinned push button: its size from the caption at 96 and 144 DPI,
// the edge it keeps, the packing of its group aligned right and left, the
// group's alignment shared, leaving a group, and the click of a button
// bound to an action.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Action.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

class BoutonSkin : public ::testing::Test {
protected:
    BoutonSkin() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 500, 200);
    }
    ~BoutonSkin() override { Forme.reset(); }

    TVXButton* Nouveau(StringView ACaption) {
        auto* b = new TVXButton(Forme.get());
        b->SetParent(Forme.get());
        b->SetCaption(String(ACaption));
        return b;
    }
    // Three buttons of group 1 at Lefts 100, 180 and 260, 69 wide, not
    // sized by their captions, aligned AAlignement.
    std::array<TVXButton*, 3> Rangee(TAlignment AAlignement) {
        std::array<TVXButton*, 3> r{};
        for (int i = 0; i < 3; ++i) {
            r[i] = Nouveau(u"OK");
            r[i]->SetAutoSize(false);
            r[i]->SetGroupeAlignement(AAlignement);
            r[i]->SetGroupeAlignementIndex(1);
        }
        // Placed after joining: joining packs the group.
        for (int i = 0; i < 3; ++i) r[i]->SetBounds(100 + 80 * i, 10, 69, 22);
        return r;
    }
    static int LargeurTexte(TVXButton* AB, StringView ATexte) {
        return VXDrawText::TaillePoliceSelonDPI(&AB->Font(), ATexte, AB->CurrentPPI()).cx;
    }

    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
};

TEST_F(BoutonSkin, UnCourtLibelleDonneLaTailleMinimaleSelonLaResolution) {
    struct Cas {
        int Ppi, Largeur, Hauteur;
    };
    for (const Cas c : {Cas{96, 69, 22}, Cas{144, 103, 33}}) {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 500, 200);
        TVXButton* b = Nouveau(u"OK");
        Forme->ChangeScale(c.Ppi, 96);
        EXPECT_EQ(b->CurrentPPI(), c.Ppi);
        EXPECT_EQ(b->Width(), c.Largeur) << c.Ppi;
        EXPECT_EQ(b->Height(), c.Hauteur) << c.Ppi;
    }
}

TEST_F(BoutonSkin, UnLongLibelleElargitLeBoutonEnGardantSonBord) {
    const String libelle = u"Enregistrer les modifications";
    TVXButton* droite = Nouveau(u"OK");
    droite->SetLeft(300);
    TVXButton* gauche = Nouveau(u"OK");
    gauche->SetGroupeAlignement(taLeftJustify);
    gauche->SetBounds(20, 50, 69, 22);
    const int texte = LargeurTexte(droite, libelle);
    ASSERT_GT(texte, 69 - 30);  // long enough to widen the button
    droite->SetCaption(libelle);
    gauche->SetCaption(libelle);
    EXPECT_EQ(droite->Width(), texte + 30);
    EXPECT_EQ(droite->Left() + droite->Width(), 300 + 69);
    EXPECT_EQ(gauche->Width(), texte + 30);
    EXPECT_EQ(gauche->Left(), 20);
    EXPECT_EQ(gauche->Height(), 22);
    // Back to a short caption, back to the smallest size.
    droite->SetCaption(u"OK");
    EXPECT_EQ(droite->BoundsRect(), (TRect{300, 0, 369, 22}));
    // Without AutoSize, the caption leaves the size alone.
    droite->SetAutoSize(false);
    droite->SetCaption(libelle);
    EXPECT_EQ(droite->Width(), 69);
}

TEST_F(BoutonSkin, UnLibelleRenvoyeALaLigneGranditEnHauteur) {
    TVXButton* b = Nouveau(u"OK");
    b->SetWordWrap(true);
    b->SetCaption(u"Enregistrer les modifications du serveur");
    // Broken into lines within the button's width less its margins, the
    // longest word widening it: taller, and the same measured again.
    const int mot = LargeurTexte(b, u"modifications");
    ASSERT_GT(mot, 69 - 30);
    EXPECT_EQ(b->Width(), mot + 30);
    EXPECT_GT(b->Height(), 22);
    const TRect avant = b->BoundsRect();
    b->AjusterTaille();
    EXPECT_EQ(b->BoundsRect(), avant);
    // A caption of short words keeps the width and takes lines.
    b->SetBounds(0, 0, 69, 22);
    b->SetCaption(u"Un deux trois quatre");
    EXPECT_EQ(b->Width(), 69);
    EXPECT_GT(b->Height(), 22);
}

TEST_F(BoutonSkin, RienNEstMesurePendantLeChargement) {
    TVXButton* b = Nouveau(u"OK");
    b->SetLoading(true);
    b->SetCaption(u"Enregistrer les modifications");
    EXPECT_EQ(b->Width(), 69);
    b->Loaded();
    EXPECT_EQ(b->Width(), LargeurTexte(b, u"Enregistrer les modifications") + 30);
}

TEST_F(BoutonSkin, LeGroupeSeResserreAutourDuBoutonQuiChange) {
    struct Cas {
        TAlignment Alignement;
        int LeftMilieuApresTaille;  // the middle one, 100 wide, keeping its edge
        std::array<int, 3> Lefts;
    };
    const Cas cas[] = {{taRightJustify, 149, {79, 154, 260}},
                       {taLeftJustify, 180, {100, 175, 281}}};
    for (const Cas& c : cas) {
        Forme = std::make_unique<TForm>(nullptr);
        const auto r = Rangee(c.Alignement);
        r[1]->SetBounds(c.LeftMilieuApresTaille, 10, 100, 22);
        r[1]->SetCaption(u"Modifier");  // measured again: the group is packed
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r[i]->Left(), c.Lefts[i]) << "alignment " << c.Alignement << ", button " << i;
    }
}

TEST_F(BoutonSkin, UnLibelleQuiGrandiPousseLesBoutonsDeSonCote) {
    const auto r = Rangee(taRightJustify);
    for (TVXButton* b : r) b->SetAutoSize(true);
    r[1]->SetCaption(u"Enregistrer les modifications");
    const int largeur = r[1]->Width();
    ASSERT_GT(largeur, 69);
    EXPECT_EQ(r[2]->Left(), 260);
    EXPECT_EQ(r[1]->Left(), 260 - 6 - largeur);
    EXPECT_EQ(r[0]->Left(), r[1]->Left() - 6 - 69);
}

TEST_F(BoutonSkin, UnChangementDeResolutionMetLeGroupeALEchelleSansLeResserrer) {
    const auto r = Rangee(taRightJustify);
    for (TVXButton* b : r) b->SetAutoSize(true);
    int bords[3];
    for (int i = 0; i < 3; ++i) bords[i] = r[i]->Left() + r[i]->Width();
    Forme->ChangeScale(144, 96);
    for (int i = 0; i < 3; ++i) {
        // Each measured again at 144 DPI, keeping its scaled right edge:
        // packing the row around a button while the others were still at
        // 96 DPI would have moved it.
        EXPECT_EQ(r[i]->Width(), 103) << i;
        EXPECT_EQ(r[i]->Left() + r[i]->Width(), MulDiv(bords[i], 144, 96)) << i;
    }
}

TEST_F(BoutonSkin, LAlignementDuGroupeEstPartageSansRienDeplacer) {
    const auto r = Rangee(taRightJustify);
    TVXButton* seul = Nouveau(u"Seul");
    r[0]->SetGroupeAlignement(taLeftJustify);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i]->GroupeAlignement(), taLeftJustify) << i;
        EXPECT_EQ(r[i]->Left(), 100 + 80 * i) << i;
    }
    EXPECT_EQ(seul->GroupeAlignement(), taRightJustify);
}

TEST_F(BoutonSkin, MoinsUnDetacheLeBoutonDuGroupe) {
    const auto r = Rangee(taRightJustify);
    r[1]->SetGroupeAlignementIndex(-1);
    r[1]->SetBounds(149, 10, 100, 22);
    r[1]->SetCaption(u"Modifier");
    EXPECT_EQ(r[0]->Left(), 100);
    EXPECT_EQ(r[2]->Left(), 260);
    // The two left in the group pack without it.
    r[0]->SetCaption(u"Annuler");
    EXPECT_EQ(r[0]->Left(), 260 - 6 - 69);
    EXPECT_EQ(r[1]->Left(), 149);
    // Joining again packs the one that joined against its right neighbour.
    r[1]->SetGroupeAlignementIndex(1);
    EXPECT_EQ(r[1]->Left(), 185 - 6 - 100);
    EXPECT_EQ(r[0]->Left(), 185);
}

TEST_F(BoutonSkin, UnBoutonLieAUneActionResteDesactivePendantLAction) {
    TVXButton* b = Nouveau(u"Imprimer");
    auto* action = new TBasicAction(Forme.get());
    b->SetAction(action);
    Forme->Show();
    tests::Pomper();
    bool actifPendant = true;
    int executions = 0;
    action->OnExecute = [&](TBasicAction*) {
        ++executions;
        actifPendant = b->Enabled();
    };
    b->Click();
    EXPECT_EQ(executions, 1);
    EXPECT_FALSE(actifPendant);
    EXPECT_TRUE(b->Enabled());
    action->OnExecute = [&](TBasicAction*) {
        actifPendant = b->Enabled();
        throw std::runtime_error("échec de l'impression");
    };
    actifPendant = true;
    EXPECT_THROW(b->Click(), std::runtime_error);
    EXPECT_FALSE(actifPendant);
    EXPECT_TRUE(b->Enabled());
}

TEST_F(BoutonSkin, SansActionLeClicNeDesactiveRien) {
    TVXButton* b = Nouveau(u"Fermer");
    bool actifPendant = false;
    b->OnClick = [&](TControl*) { actifPendant = b->Enabled(); };
    b->Click();
    EXPECT_TRUE(actifPendant);
}

}  // namespace
}  // namespace vx
