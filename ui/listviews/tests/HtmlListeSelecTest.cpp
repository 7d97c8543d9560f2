// Expanding grouping rows, the expand button, and the links of HTML cells
// on a real, shown list: a Ctrl+click on a cell's link goes through the
// grid to the content and, for the links the web opener takes only, to the
// desktop's opener (a script that writes down what it is given).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/OuvreurEnregistreur.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/html/DrawHTML.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "ui/listviews/tests/ContenuEvenementsEssai.h"

namespace vx::tests {
namespace {

using HtmlListeSelec = EvenementsListeSelec;

TEST_F(HtmlListeSelec, UnDeploiementGardeLaLigneDuHautEtRecompteLesLignes) {
    Preparer({}, 60);
    Panneau()->SetTopRow(Row(20));
    ASSERT_EQ(Panneau()->GetTopRow(), Row(20));
    Evenements->SurDeployer = [&](bool) {
        // The content's refill scrolls the grid back to its top.
        Evenements->NbLignes = 80;
        Panneau()->SetTopRow(Row(0));
    };
    Evenements->SurNbLignes = [&] { return Evenements->NbLignes; };
    Panneau()->SurDeploiement(Panneau(), true);
    EXPECT_EQ(Evenements->Appels("SurDeploiement(1)"), 1);
    EXPECT_EQ(Liste->GetNbLignes(), 80);
    EXPECT_EQ(Panneau()->GetTopRow(), Row(20));
}

TEST_F(HtmlListeSelec, LeBoutonDeDeploiementDonneSonEtatAuContenu) {
    Preparer({}, 3);
    for (const bool enfonce : {true, false}) {
        SCOPED_TRACE(enfonce);
        Liste->SetDeploye(enfonce);
        Evenements->Journal.clear();
        Panneau()->OnBoutonDeploiementClick(Panneau()->GetBouton(bDeploiement));
        EXPECT_EQ(Evenements->Journal,
                  std::vector<std::string>{enfonce ? "SurClicBoutonDeploiement(1)"
                                                   : "SurClicBoutonDeploiement(0)"});
    }
}

TEST_F(HtmlListeSelec, LesEvenementsHtmlNeSontLiesQuAvecLesDocumentsHtml) {
    Preparer({}, 3);
    EXPECT_FALSE(Panneau()->OnHtmlBeforeBrowse);
    EXPECT_FALSE(Panneau()->OnHtmlNodeMouseUp);
    Liste->SetContenu(Evenements.get(), {cSelecAvecDocumentHtml});
    EXPECT_TRUE(Panneau()->OnHtmlBeforeBrowse);
    EXPECT_TRUE(Panneau()->OnHtmlNodeMouseUp);
    Liste->SetContenu(Evenements.get(), {});
    EXPECT_FALSE(Panneau()->OnHtmlBeforeBrowse);
}

// A grouping row's button: the content hears which row's button (from the
// grid's record number) and its hint comes from it; the click saves the
// column layout, which the content may have changed.
TEST_F(HtmlListeSelec, UnBoutonDeLigneDeGroupementVaAuContenuPuisLaDispositionSEnregistre) {
    RefPtr<TImplPersistanceColonnes> stock(Creer<TImplPersistanceColonnes>());
    Preparer({}, 3);
    Liste->SetPersistanceColonnes(RefPtr<IPersistanceColonnes>(stock.get()), false, u"", false);
    ASSERT_TRUE(stock->EstVide());
    Panneau()->OnBoutonCumulClick(Panneau(), 12, bcPlus, TRect{1, 2, 3, 4});
    EXPECT_EQ(Evenements->ClicsCumul,
              (std::vector<std::pair<std::int32_t, TypeBoutonCumul>>{{2, bcPlus}}));
    EXPECT_FALSE(stock->EstVide()) << "the layout was saved";

    EXPECT_EQ(Panneau()->OnBoutonCumulHint(11, bcPlus), u"bouton de la ligne 1");
    EXPECT_EQ(Evenements->HintsCumul,
              (std::vector<std::pair<std::int32_t, TypeBoutonCumul>>{{1, bcPlus}}));
}

TEST_F(HtmlListeSelec, UnClicSurUnElementHtmlDonneSaCelluleAuContenu) {
    Preparer({cSelecAvecCheck, cSelecAvecDocumentHtml}, 3);
    struct Cas {
        const char* Nom;
        std::int32_t Col;
        std::vector<std::pair<std::int32_t, std::int32_t>> Attendus;
    };
    const Cas cas[] = {
        {"a shown column", Col(2), {{2, 1}}},
        {"the check column", 0, {}},
        {"past the shown columns", 9, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evenements->NoeudsCliques.clear();
        TNoeudsHtmlSouris noeuds;
        noeuds.Col = c.Col;
        noeuds.Row = Row(1);
        Panneau()->OnHtmlNodeMouseUp(Panneau(), noeuds);
        EXPECT_EQ(Evenements->NoeudsCliques, c.Attendus);
    }
}

class LiensHtmlListeSelec : public EvenementsListeSelec {
protected:
    ~LiensHtmlListeSelec() override {
        // The grid keeps pointers into the document until it is gone.
        Forme.reset();
        Pomper();
    }
    // What was opened since the last call.
    std::string Ouverts() {
        const std::string tout = FOuvreur.Ouverts();
        const std::string nouveaux = tout.substr(FLus);
        FLus = tout.size();
        return nouveaux;
    }
    void Souris(std::uint32_t AMessage, TPoint APoint, TShiftState AShift) {
        Grille()->Perform(AMessage, AShift, MakeLParam(APoint.X, APoint.Y));
    }
    // A point of the link in the cell of column 0, data row 1, once painted.
    TPoint PointDuLien() {
        Grille()->Repaint();
        Pomper();
        const TRect cellule = Grille()->CellRect(Col(0), Row(1));
        const int y = (cellule.Top + cellule.Bottom) / 2;
        for (int x = cellule.Left; x < cellule.Right; ++x) {
            THtmlContent* noeud = nullptr;
            if (Document.HitTest(x, y, noeud) && THtmlDocument::GetAHrefParent(noeud))
                return {x, y};
        }
        return {-1, -1};
    }

    THtmlDocument Document;
    TOuvreurEnregistreur FOuvreur;
    std::size_t FLus = 0;
};

// By default only the links the web opener takes are followed; the
// content's answer decides, but a link of another kind never reaches the
// opener, whatever the content says.
TEST_F(LiensHtmlListeSelec, UnLienDeCelluleNAtteintLOuvreurQueSIlEstWeb) {
    Preparer({cSelecAvecDocumentHtml}, 3);
    Evenements->Document = &Document;
    Evenements->SurOptions = [](std::int32_t AColonne, std::int32_t ALigne,
                                TypeOptionsAffichageCellule& AOptions) {
        if (AColonne == 0 && ALigne == 1) AOptions.AfficherHtml(true);
        return true;
    };
    struct Cas {
        const char* Nom;
        const char16_t* Adresse;
        int Reponse;   // the content's answer: -1 none, 0 refuse, 1 consent
        bool Propose;  // what the content was offered
        std::string Ouverts;
    };
    const Cas cas[] = {
        {"web link", u"https://exemple.fr/page", -1, true, "https://exemple.fr/page\n"},
        {"web link the content refuses", u"https://exemple.fr/page", 0, true, ""},
        {"plain mail", u"mailto:a@exemple.fr", -1, true, "mailto:a@exemple.fr\n"},
        {"local file", u"file:///etc/passwd", -1, false, ""},
        {"local file the content consents to", u"file:///etc/passwd", 1, false, ""},
        {"a program's own scheme", u"outil:lancer", -1, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Document.SetHTMLString(u"<a href=\"" + String(c.Adresse) + u"\">le lien</a>");
        std::vector<std::pair<std::int32_t, std::int32_t>> cellules;
        Evenements->SurAvantNavigation = [&](std::int32_t AColonne, std::int32_t ALigne,
                                             THtmlInLine* ALien, bool& AExecuter) {
            cellules.emplace_back(AColonne, ALigne);
            EXPECT_NE(ALien, nullptr);
            if (c.Reponse >= 0) AExecuter = c.Reponse == 1;
        };
        Evenements->Navigations.clear();
        const TPoint p = PointDuLien();
        ASSERT_GE(p.X, 0);
        Souris(WM_MOUSEMOVE, p, ssCtrl);
        Souris(WM_LBUTTONDOWN, p, ssLeft | ssCtrl);
        Souris(WM_LBUTTONUP, p, ssCtrl);
        EXPECT_EQ(cellules, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}}));
        EXPECT_EQ(Evenements->Navigations, std::vector<bool>{c.Propose});
        EXPECT_EQ(Ouverts(), c.Ouverts);
    }
}

}  // namespace
}  // namespace vx::tests
