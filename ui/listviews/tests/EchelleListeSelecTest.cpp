// A selection list laid out at 96 DPI and then shown at 192, as a screen
// designed at 96 DPI is: a list sized to its rows takes its ideal size at
// the new resolution, with no empty band above its bottom bar; a list that
// does not size itself keeps what the scaling gives it.

#include <gtest/gtest.h>

#include <functional>

#include "ui/grid/moteur/InfosDessin.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

class EchelleListeSelec : public ListeSelecEssai {
protected:
    // A list of ANbLignes rooms in two columns, under its title row, with
    // both scroll bars, sized by its layout pass on the fixture's form.
    TListeSelec* ListeDeSalles(std::int32_t ANbLignes, bool AAvecContainer = false,
                               const TypeOptionsListeSelec& AOptions = {}) {
        TListeSelec* liste = CreerListe(AAvecContainer);
        liste->DefinirColonnes({0, 1}, {160, -50});
        Contenu->NbLignes = ANbLignes;
        Contenu->Textes[0] = {u"Amphithéâtre", u"Salle des conseils", u"Gymnase", u"Réfectoire",
                              u"Atelier"};
        Contenu->Textes[1] = {u"220", u"40", u"300", u"180", u"30"};
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), AOptions));
        liste->ListeChoix->SetScrollBars(ssBoth);
        return liste;
    }

    // A new form at 96 DPI, not yet shown, in place of the fixture's.
    void NouvelleForme() {
        FermerFormeEssai(Forme);
        Forme = OuvrirFormeEssai(96, {0, 0, 400, 600});
    }

    // The fixture's form shown at ADpi: the window layer scales it, and
    // its lists, from the 96 DPI it was built at.
    void MontrerFormeA(int ADpi) {
        DefinirDpi(ADpi);
        Forme->HandleNeeded();
        ASSERT_EQ(Forme->CurrentPPI(), ADpi);
    }
};

TEST_F(EchelleListeSelec, ALaNouvelleResolutionLaDerniereLigneToucheLaBarreBasse) {
    TListeSelec* liste = ListeDeSalles(4);
    liste->Reorganiser();
    ASSERT_EQ(liste->Height(), liste->GetHauteurIdeale());
    MontrerFormeA(192);

    ASSERT_EQ(liste->CurrentPPI(), 192);
    EXPECT_EQ(liste->Height(), liste->GetHauteurIdeale());
    TVelmontListe* grille = liste->ListeChoix->Grille();
    TypeInfosDessin info;
    grille->CalcDrawInfo(info);
    EXPECT_EQ(info.DerniereLigComplete, grille->RowCount() - 1) << "every row shown whole";
    // The last row's line is the panel's frame, under the grid.
    EXPECT_EQ(info.FinLignesCompletes, grille->Height() + 1) << "no band under the last row";
    const TVXAscenseurHListe& barre = *liste->ListeChoix->AscenseurHorizontal();
    EXPECT_EQ(barre.Top(), grille->Top() + grille->Height()) << "the bar right under the grid";
}

// Scaled from 96 DPI, the list has the height the same list laid out at
// 192 DPI has: with rows enough, and with fewer rows than the minimum
// height shows, which is measured again at the new resolution.
TEST_F(EchelleListeSelec, MiseALEchelleLaListeALaHauteurDeLaMemeListeFaiteALaResolution) {
    for (const std::int32_t lignes : {5, 1}) {
        NouvelleForme();
        TListeSelec* miseALEchelle = ListeDeSalles(lignes);
        miseALEchelle->Reorganiser();
        MontrerFormeA(192);
        const std::int32_t hauteur = miseALEchelle->Height();

        RouvrirFormeA(192);
        TListeSelec* faite = ListeDeSalles(lignes);
        faite->Reorganiser();
        EXPECT_EQ(hauteur, faite->Height()) << lignes << " rows";
    }
}

// The container is asked the ideal height at the new resolution, and no
// less wide than the scaling made the list: a container widening the list
// to its zone reads the zone before the zone is scaled.
TEST_F(EchelleListeSelec, LeContainerEstDemandeLaHauteurIdealeALaNouvelleResolution) {
    // The columns keep their widths: the list's ideal width is theirs.
    TListeSelec* liste = ListeDeSalles(4, true, {cSansAjusterLargeurAuto});
    liste->Reorganiser();
    // The container widened the list to its zone.
    liste->SetWidth(300);
    ASSERT_GT(300, liste->GetLargeurIdeale());
    const std::int32_t largeur = liste->Width();
    MontrerFormeA(192);

    const auto* appel = Container.Dernier("SurRedimensionnement");
    ASSERT_NE(appel, nullptr);
    EXPECT_EQ(appel->Hauteur, liste->GetHauteurIdeale());
    ASSERT_GT(2 * largeur, liste->GetLargeurIdeale());
    EXPECT_EQ(appel->Largeur, 2 * largeur);
}

// A list whose height is not its rows' follows the scaling: an imposed
// height, a list aligned to its parent, the bounds a screen gave to its
// minimum and maximum heights.
TEST_F(EchelleListeSelec, UneHauteurQueLaListeNeChoisitPasSuitLaMiseALEchelle) {
    struct Cas {
        const char* Nom;
        std::function<void(TListeSelec&)> Preparer;
        // Bounds the screen gave: a later layout pass keeps within them.
        bool Bornes = false;
    };
    const Cas cas[] = {
        {"imposed height", [](TListeSelec& l) { l.ReorganiserAvecHauteur(250); }},
        {"aligned left",
         [](TListeSelec& l) {
             l.SetAlign(alLeft);
             l.Reorganiser();
         }},
        {"filling its parent",
         [](TListeSelec& l) {
             l.SetAlign(alClient);
             l.Reorganiser();
         }},
        {"maximum given",
         [](TListeSelec& l) {
             l.SetHauteurMaximale(90);
             l.Reorganiser();
         },
         true},
        {"minimum given",
         [](TListeSelec& l) {
             l.SetHauteurMinimale(280);
             l.Reorganiser();
         },
         true},
    };
    for (const Cas& c : cas) {
        NouvelleForme();
        TListeSelec* liste = ListeDeSalles(4);
        c.Preparer(*liste);
        const std::int32_t hauteur = liste->Height();
        // (A minimum above the rows' height is the ideal height.)
        if (!c.Bornes) {
            ASSERT_NE(hauteur, liste->GetHauteurIdeale()) << c.Nom;
        }
        MontrerFormeA(192);
        EXPECT_EQ(liste->Height(), 2 * hauteur) << c.Nom;
        if (c.Bornes) {
            liste->Reorganiser();
            EXPECT_EQ(liste->Height(), 2 * hauteur) << c.Nom << ", laid out again";
        }
    }
}

}  // namespace
}  // namespace vx::tests
