// A column's title through its grid seen as IGrilleColonnes: a fake grid
// with a recording canvas of fixed metrics (8 pixels a character, 16 high)
// shows exactly where captions and buttons land.

#include <gtest/gtest.h>

#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

class TGrilleFausse : public IGrilleColonnes {
public:
    TCanvasEnregistreur Canvas;
    std::vector<TGroupeColonne> Groupes;
    std::vector<Possede<TDrawControl>> Controles;
    int Ecritures = 0;

    TCanvas* GetCanvasDessin() override { return &Canvas; }
    TCanvas* GetCanvasControle() override { return &Canvas; }
    TWinControl* FenetreGrille() override { return nullptr; }
    int ResolutionGrille() const override { return 96; }
    std::int32_t MargeCellule() override { return 4; }
    std::int32_t LargeurCaractere() const override { return 8; }
    std::int32_t HauteurCaractere() const override { return 16; }
    void ReinitialiserPoliceCanvas() override {}
    bool ColonneCoche() const override { return false; }
    void SetColonneVisible(std::int32_t, bool) override {}
    bool AvecGroupesColonnes() override { return !Groupes.empty(); }
    bool TrouverGroupeParNom(StringView ANom, TGroupeColonne& AGroupe, std::int32_t ARow) override {
        for (const TGroupeColonne& g : Groupes)
            if (g.Row == ARow && g.NomsColonnes.count(String(ANom))) {
                AGroupe = g;
                return true;
            }
        return false;
    }
    void MajGroupe(const TGroupeColonne& AGroupe) override {
        ++Ecritures;
        Groupes.at(static_cast<std::size_t>(AGroupe.Index)) = AGroupe;
    }
    std::int32_t AjouterControleDessine(Possede<TDrawControl> AControl) override {
        Controles.push_back(std::move(AControl));
        return static_cast<std::int32_t>(Controles.size()) - 1;
    }
    void RetirerControleDessine(TDrawControl* AControl) override {
        std::erase_if(Controles, [AControl](const auto& c) { return c.get() == AControl; });
    }

    // The texts drawn, as "x,y text"; the buttons' glyphs (icon-font
    // characters) left out.
    std::vector<std::string> Textes() const {
        std::vector<std::string> textes;
        for (const TAppelCanvas& appel : Canvas.Appels())
            if (!appel.Texte.empty() && appel.Texte[0] < 0xE000)
                textes.push_back(std::to_string(appel.Valeurs.at(0)) + "," +
                                 std::to_string(appel.Valeurs.at(1)) + " " +
                                 std::string(appel.Texte.begin(), appel.Texte.end()));
        return textes;
    }
};

struct ColonneSurGrilleFausse {
    TGrilleFausse Grille;
    TInfoColonne Colonne{u"A", 80, u""};
    ColonneSurGrilleFausse() {
        Colonne.KLXStringList = &Grille;
        Colonne.DefinirTitres(u"Court", u"Long titre");
    }
    std::vector<std::string> Titre(TRect ARect, std::int32_t ARow = 0) {
        Grille.Canvas.Vider();
        Colonne.DessinerCelluleTitre(0, ARow, ARect, {});
        return Grille.Textes();
    }
};

TEST(TitreColonne, LeTitreLongCentreOuLeCourtQuandIlNeTientPas) {
    ColonneSurGrilleFausse essai;
    // 10 characters, 80 pixels, centred in the 92 pixels inside the margins.
    EXPECT_EQ(essai.Titre({0, 0, 100, 30}), (std::vector<std::string>{"10,7 Long titre"}));
    EXPECT_EQ(essai.Titre({0, 0, 60, 30}), (std::vector<std::string>{"10,7 Court"}));
}

TEST(TitreColonne, LeTitreDuGroupeEstDessineUneFoisPourSesMembres) {
    ColonneSurGrilleFausse essai;
    TGroupeColonne groupe;
    groupe.ID = 7;
    groupe.Index = 0;
    groupe.Row = 0;
    groupe.Titre = u"Groupe";
    groupe.NomsColonnes = {u"A", u"B"};
    essai.Grille.Groupes.push_back(groupe);

    EXPECT_EQ(essai.Titre({0, 0, 200, 20}), (std::vector<std::string>{"76,2 Groupe"}));
    EXPECT_TRUE(essai.Grille.Groupes[0].PeintureOk) << "marked painted and written back";
    EXPECT_EQ(essai.Grille.Ecritures, 1);
    EXPECT_TRUE(essai.Titre({0, 0, 200, 20}).empty()) << "already painted in this pass";
    // On another title row the column has no group: its own title.
    EXPECT_EQ(essai.Titre({0, 20, 100, 50}, 1), (std::vector<std::string>{"10,27 Long titre"}));
}

TEST(TitreColonne, LActionPuisLePopupAGaucheDuTitre) {
    ColonneSurGrilleFausse essai;
    essai.Colonne.DefinirTitres(u"Titre", u"Titre");
    essai.Colonne.DeclarerBtnTitrePopup(nullptr, u"", {});
    essai.Colonne.DeclarerBtnTitreAction(
        TypeInfoChar::CreateBasic(0xF005, clBlack, efsNormal, rNormal), u"", {}, u"");
    // Both buttons (16 pixels) take the left of the text area (4..36); the
    // caption is centred in what is left (36..196): x = 96. Then the pop-up
    // button goes a margin left of it, and the action button a margin left
    // of the pop-up button.
    EXPECT_EQ(essai.Titre({0, 0, 200, 30}), (std::vector<std::string>{"96,7 Titre"}));
    EXPECT_EQ(essai.Colonne.BtnTitlePopupMenu()->GetBoundsRect(), TRect(76, 7, 92, 23));
    EXPECT_EQ(essai.Colonne.BtnTitleAction()->GetBoundsRect(), TRect(56, 7, 72, 23));
}

TEST(TitreColonne, SansLegendeLesBoutonsRestentAuBordGauche) {
    ColonneSurGrilleFausse essai;
    essai.Colonne.DefinirTitres(u"", u"");
    essai.Colonne.DeclarerBtnTitrePopup(nullptr, u"", {});
    EXPECT_TRUE(essai.Titre({10, 0, 200, 30}).empty());
    EXPECT_EQ(essai.Colonne.BtnTitlePopupMenu()->GetBoundsRect().Left, 10);
}

}  // namespace
}  // namespace vx
