// What a tree list decides from its nodes: path titles, counters, drops.

#include <gtest/gtest.h>

#include "ui/selection/arbre/RegleArbreListe.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"

namespace vx {
namespace {

// Ecole > Classe > Eleve, Ecole > Autre; a second top-level node Seul.
class RegleArbreListe : public ::testing::Test {
protected:
    RegleArbreListe() : Arbre(CreerPossede<TTableAffTreeList>()) {
        Ecole = Ajouter(0, u"Établissement scolaire Jules-Ferry");
        Classe = Ajouter(Ecole, u"CM2");
        Eleve = Ajouter(Classe, u"Hélène Rousseau-Durand");
        Autre = Ajouter(Ecole, u"CM1", ncCheck, true);
        Seul = Ajouter(0, u"Seul");
    }
    std::uint32_t Ajouter(std::uint32_t APere, const String& ACaption,
                          TypeNodeCheck ACoche = ncNone, bool ACoche_ = false,
                          TypeActionDrop AAction = adMovePos) {
        TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
        n.SetCheckOpts(ACoche_, ACoche, 0, -1);
        n.ActionDrop = AAction;
        return Arbre->AjouterFils(APere, 3, n);
    }
    void ChangerAction(std::uint32_t N, TypeActionDrop AAction) {
        TypeTreeNode n;
        ASSERT_TRUE(Arbre->LireNoeud(N, n));
        n.ActionDrop = AAction;
        Arbre->ModifierNoeud(N, n);
    }

    Possede<TTableAffTreeList> Arbre;
    std::uint32_t Ecole, Classe, Eleve, Autre, Seul;
};

int UnParCaractere(const String& ATexte) {
    return static_cast<int>(ATexte.size());
}

TEST_F(RegleArbreListe, LeCheminPartDuHautEtSAbregeQuandIlNeTientPas) {
    const String entier = u" \\Établissement scolaire Jules-Ferry\\CM2\\Hélène Rousseau-Durand";
    EXPECT_EQ(TitreCheminNoeud(*Arbre, Eleve, UnParCaractere, 1000), entier);
    // Exactly the width: it fits.
    EXPECT_EQ(TitreCheminNoeud(*Arbre, Eleve, UnParCaractere, static_cast<int>(entier.size()) - 2),
              entier);
    // Too narrow: the long ancestor keeps 9 characters, the short one and
    // the node stay whole.
    EXPECT_EQ(TitreCheminNoeud(*Arbre, Eleve, UnParCaractere, 20),
              u" \\Établisse...\\CM2\\Hélène Rousseau-Durand");
    EXPECT_EQ(TitreCheminNoeud(*Arbre, Ecole, UnParCaractere, 5),
              u" \\Établissement scolaire Jules-Ferry");
    EXPECT_EQ(TitreCheminNoeud(*Arbre, 999, UnParCaractere, 100), u"");
}

TEST_F(RegleArbreListe, UnAncetreDeDouzeCaracteresResteEntier) {
    const std::uint32_t douze = Ajouter(0, u"Douze-lettre");
    const std::uint32_t treize = Ajouter(douze, u"Treize-lettre");
    const std::uint32_t fils = Ajouter(treize, u"Fils");
    EXPECT_EQ(TitreCheminNoeud(*Arbre, fils, UnParCaractere, 3),
              u" \\Douze-lettre\\Treize-le...\\Fils");
}

TEST_F(RegleArbreListe, UnLibelleDeCheminSArreteALaFinDeLigneEtSeTaille) {
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(u"  Première ligne \r\nSeconde", nullptr);
    EXPECT_EQ(LibelleCheminNoeud(n), u"Première ligne");
    n.Caption = u"Unique\nsuite";
    EXPECT_EQ(LibelleCheminNoeud(n), u"Unique");
}

TEST_F(RegleArbreListe, LesCompteursDUnNoeudAvecFils) {
    Ajouter(Classe, u"Anne", ncCheck, false);
    Ajouter(Classe, u"Zoé", ncRadio, true);
    struct Cas {
        std::uint32_t Noeud;
        bool Coches, Fils;
        const char16_t* Attendu;
    };
    for (const Cas& c : {
             // Two checkable below Classe, one more (Autre) under Ecole.
             Cas{Ecole, true, false, u"(2/3)"},
             Cas{Ecole, true, true, u"(2/3)"},
             Cas{Ecole, false, true, u"(2)"},
             Cas{Classe, false, true, u"(3)"},
             Cas{Classe, true, false, u"(1/2)"},
             Cas{Ecole, false, false, u""},
             Cas{Seul, true, true, u""},
             Cas{999, true, true, u""},
         })
        EXPECT_EQ(TexteCompteurNoeud(*Arbre, c.Noeud, c.Coches, c.Fils), c.Attendu)
            << c.Noeud << " " << c.Coches << c.Fils;
}

TEST_F(RegleArbreListe, LAscendanceNeCompteQueLesVraisAncetres) {
    EXPECT_TRUE(EstAncetreNoeud(*Arbre, Eleve, Ecole));
    EXPECT_TRUE(EstAncetreNoeud(*Arbre, Eleve, Classe));
    EXPECT_FALSE(EstAncetreNoeud(*Arbre, Eleve, Eleve));
    EXPECT_FALSE(EstAncetreNoeud(*Arbre, Classe, Eleve));
    EXPECT_FALSE(EstAncetreNoeud(*Arbre, Eleve, Seul));
    EXPECT_FALSE(EstAncetreNoeud(*Arbre, Eleve, 0));
}

TEST_F(RegleArbreListe, UnNoeudNeVaNiDansSaBrancheNiDansSonPropreParent) {
    const TRect rect{0, 40, 200, 60};
    ChangerAction(Eleve, adDropIn | adMovePos);
    ChangerAction(Classe, adDropIn);
    // Ecole onto its grandchild Eleve (rows 1 and 3).
    TypeDecisionDepot d = EvaluerDepot(*Arbre, Ecole, 1, Eleve, 3, rect, 45);
    EXPECT_FALSE(d.Accepte);
    EXPECT_EQ(d.Hint, u"Cette action n'est pas possible");
    // Autre (child of Ecole) into Ecole itself.
    ChangerAction(Ecole, adDropIn);
    d = EvaluerDepot(*Arbre, Autre, 4, Ecole, 1, rect, 45);
    EXPECT_FALSE(d.Accepte);
    EXPECT_EQ(d.Hint, u"Cette action n'est pas possible");
    // Autre into Classe, which is not its parent.
    d = EvaluerDepot(*Arbre, Autre, 4, Classe, 2, rect, 45);
    EXPECT_TRUE(d.Accepte);
    EXPECT_EQ(d.Action, dlaInsererDedans);
    EXPECT_EQ(d.Ligne, TDragControlVelmont::dlpInside);
    EXPECT_EQ(d.Hint, u"");
    // Onto its own row: nothing, without a refusal's text.
    d = EvaluerDepot(*Arbre, Autre, 4, Autre, 4, rect, 45);
    EXPECT_FALSE(d.Accepte);
    EXPECT_EQ(d.Hint, u"");
}

TEST_F(RegleArbreListe, AvecLesDeuxActionsLaMoitieDeLaLigneDecide) {
    ChangerAction(Eleve, adDropIn | adMovePos);
    const TRect rect{0, 40, 200, 60};  // middle at 50
    struct Cas {
        std::int32_t LigneOrigine;
        int Y;
        TDragAction Action;
        TDragControlVelmont::TDropLinePosition Ligne;
    };
    for (const Cas& c : {
             // Dragged down (Seul, row 5, seen as coming from row 1): the
             // lower half moves after, the upper half drops inside.
             Cas{1, 55, dlaChangerPosition, TDragControlVelmont::dlpBottom},
             Cas{1, 45, dlaInsererDedans, TDragControlVelmont::dlpInside},
             Cas{1, 50, dlaInsererDedans, TDragControlVelmont::dlpInside},
             // Dragged up: the upper half moves before.
             Cas{5, 45, dlaChangerPosition, TDragControlVelmont::dlpTop},
             Cas{5, 55, dlaInsererDedans, TDragControlVelmont::dlpInside},
         }) {
        const TypeDecisionDepot d = EvaluerDepot(*Arbre, Seul, c.LigneOrigine, Eleve, 3, rect, c.Y);
        EXPECT_TRUE(d.Accepte) << c.LigneOrigine << " " << c.Y;
        EXPECT_TRUE(d.ParMouvement);
        EXPECT_EQ(d.Action, c.Action) << c.LigneOrigine << " " << c.Y;
        EXPECT_EQ(d.Ligne, c.Ligne) << c.LigneOrigine << " " << c.Y;
    }
}

TEST_F(RegleArbreListe, SansActionPermiseLeDepotEstRefuse) {
    const TRect rect{0, 40, 200, 60};
    ChangerAction(Seul, 0);
    TypeDecisionDepot d = EvaluerDepot(*Arbre, Eleve, 3, Seul, 5, rect, 45);
    EXPECT_FALSE(d.Accepte);
    EXPECT_EQ(d.Hint, u"Cette action n'est pas possible");
    ChangerAction(Seul, adMovePos);
    d = EvaluerDepot(*Arbre, Eleve, 3, Seul, 5, rect, 45);
    EXPECT_TRUE(d.Accepte);
    EXPECT_FALSE(d.ParMouvement);
    EXPECT_EQ(d.Ligne, TDragControlVelmont::dlpBottom);
    EXPECT_FALSE(EvaluerDepot(*Arbre, 999, 3, Seul, 5, rect, 45).Accepte);
}

}  // namespace
}  // namespace vx
