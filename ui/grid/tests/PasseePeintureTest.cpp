// The paint pass: which cells reach the dispatcher and with what rectangle,
// state and row parity; the row events; the decorations drawn after the
// cells (title underlines, sort arrows, highlighted columns, frozen
// position, current-cell frame, disabled veil); the update bracket that
// ends in one repaint; scrolling back to the last cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

constexpr TColor kLignes{0xD8D8D8};
constexpr TColor kSoulignement{0xC5C5C5};
constexpr TColor kBlanc{0xFFFFFF};

struct TCelluleVue {
    std::int32_t Col, Row;
    TRect Rect;
    TListKlxDrawState Etat;
    std::uint8_t Parite;
};

class PassePeinture : public GrilleFenetre {
protected:
    PassePeinture() {
        Liste->OnDrawCell = [this](TComponent*, std::int32_t ACol, std::int32_t ARow,
                                   const TRect& ARect, TListKlxDrawState AState) {
            Vues.push_back({ACol, ARow, ARect, AState, Grille->PariteLigne()});
        };
    }
    // Paints again, the cells seen by the dispatcher noted from scratch.
    void Repeindre() {
        Vues.clear();
        Grille->Repaint();
        Pomper();
    }
    TColor Pixel(int X, int Y) const { return Grille->Bitmap().Canvas().Pixel(X, Y); }
    const TCelluleVue* Vue(std::int32_t ACol, std::int32_t ARow) const {
        for (const TCelluleVue& v : Vues)
            if (v.Col == ACol && v.Row == ARow) return &v;
        return nullptr;
    }
    std::vector<TCelluleVue> Vues;
};

// Scrolled to the middle of a large grid, the pass reaches exactly the
// cells on screen, each once: the fixed ones and the scrolling ones from
// the top-left on, the column cut by the client's edge included.
TEST_F(PassePeinture, SeulesLesCellulesVisiblesArriventAuDispatcheurUneFoisChacune) {
    Grille->SetColCount(40);
    Grille->SetRowCount(500);
    Montrer();
    Grille->MoveTopLeft(7, 230);
    Repeindre();
    std::set<std::pair<int, int>> attendues;
    for (std::int32_t c = 0; c < Grille->ColCount(); ++c)
        for (std::int32_t r = 0; r < Grille->RowCount(); ++r)
            if (!Grille->CellRect(c, r).EstVide()) attendues.insert({c, r});
    ASSERT_FALSE(attendues.empty());
    ASSERT_EQ(attendues.count({7, 230}), 1u);
    ASSERT_EQ(attendues.count({6, 230}), 0u);
    std::map<std::pair<int, int>, int> vues;
    for (const TCelluleVue& v : Vues) ++vues[{v.Col, v.Row}];
    std::set<std::pair<int, int>> cles;
    for (const auto& [cle, fois] : vues) {
        cles.insert(cle);
        EXPECT_EQ(fois, 1) << cle.first << "," << cle.second;
    }
    EXPECT_EQ(cles, attendues);
    // The cut column is there, as wide as it is.
    const TypeInfosDessin info = Info();
    const TCelluleVue* coupee = Vue(info.DerniereColVisible, 230);
    ASSERT_NE(coupee, nullptr);
    EXPECT_GT(coupee->Rect.Right, Grille->ClientWidth());
}

// The column cut by the client's edge is painted whole on the bitmap, its
// part past the edge included: its cells in the scrolling state, its
// grid line at its own right edge.
TEST_F(PassePeinture, LaColonneCoupeeParLeBordEstPeinteEntiereSurLeBitmap) {
    Grille->SetRowCount(4);
    Montrer();
    for (std::int32_t c = 1; c < 5; ++c) Grille->SetColWidth(c, 300);
    Repeindre();
    // 65 + 301: column 2 starts there and is cut by the client's edge.
    ASSERT_EQ(Grille->Bitmap().Width(), 65 + 301 + 301);
    const TCelluleVue* coupee = Vue(2, 2);
    ASSERT_NE(coupee, nullptr);
    EXPECT_EQ(coupee->Rect.Left, 366);
    EXPECT_EQ(coupee->Rect.Right, 666);
    EXPECT_EQ(coupee->Etat.Octets()[0], TListKlxDrawState{}.Octets()[0]);
    const TRect r = Grille->CellRect(1, 2);
    const int y = (r.Top + r.Bottom) / 2;
    EXPECT_EQ(Pixel(600, y), kBlanc);
    EXPECT_EQ(Pixel(666, y), kLignes);
    EXPECT_EQ(Pixel(665, y), kBlanc);
    // The title row's part is a title.
    EXPECT_EQ(Vue(2, 0)->Etat.Octets()[0], (TListKlxDrawState{gdFixed, gdNotEditable}).Octets()[0]);
}

// Painting on a canvas that clips (an alternate canvas, as in printing):
// only the cells that meet the clip reach the dispatcher.
TEST_F(PassePeinture, LesCellulesHorsDuClipNeSontPasPeintes) {
    Grille->SetRowCount(8);
    Montrer();
    TBitmap autre(Grille->ClientWidth(), Grille->ClientHeight());
    const TRect cible = Grille->CellRect(2, 3);
    autre.Canvas().SetClipRect({cible.Left + 2, cible.Top + 2, cible.Right - 2, cible.Bottom - 2});
    Grille->SetCanvasAlternatif(&autre.Canvas());
    Repeindre();
    Grille->SetCanvasAlternatif(nullptr);
    ASSERT_EQ(Vues.size(), 1u);
    EXPECT_EQ(Vues[0].Col, 2);
    EXPECT_EQ(Vues[0].Row, 3);
}

// A zero-height row is skipped, the next one starts where it would have;
// the parity starts at 3 in each region and flips with each painted row.
TEST_F(PassePeinture, UneLigneDeHauteurNulleEstSauteeEtLaPariteRepartParRegion) {
    Grille->SetRowCount(8);
    Grille->SetRowHeight(3, 0);
    Montrer();
    Repeindre();
    EXPECT_EQ(Vue(1, 3), nullptr);
    ASSERT_NE(Vue(1, 2), nullptr);
    ASSERT_NE(Vue(1, 4), nullptr);
    EXPECT_EQ(Vue(1, 4)->Rect.Top, Vue(1, 2)->Rect.Bottom + Grille->ListLineWidth());
    const std::pair<std::int32_t, std::uint8_t> parites[] = {{0, 3}, {1, 3}, {2, 2},
                                                             {4, 3}, {5, 2}, {6, 3}};
    for (const auto& [ligne, parite] : parites)
        for (const std::int32_t col : {0, 2}) {
            const TCelluleVue* v = Vue(col, ligne);
            ASSERT_NE(v, nullptr) << col << "," << ligne;
            EXPECT_EQ(v->Parite, parite) << col << "," << ligne;
        }
}

// The fixed regions paint with gdFixed + gdNotEditable, the scrolling one
// with the plain state, a column that cannot be edited adding
// gdNotEditable and a selected data row gdSelected.
TEST_F(PassePeinture, LEtatDeBaseSuitLaRegionEtLaColonne) {
    AjouterColonnes({u"N", u"A", u"B"});
    Grille->GetColonneGrille(2)->SetEditable(false);
    Grille->SetRowCount(Grille->FixedRows() + 3);
    TypeEnsemble<std::uint32_t> lignes;
    lignes.Add(2);
    Grille->SetLignesSelectionnees(lignes);
    Montrer();
    Repeindre();
    const std::int32_t l1 = Grille->FixedRows(), l2 = l1 + 1;
    const struct {
        std::int32_t Col, Row;
        TListKlxDrawState Etat;
    } cas[] = {
        {0, 0, {gdFixed, gdNotEditable}},
        {1, 0, {gdFixed, gdNotEditable}},
        {0, l1, {gdFixed, gdNotEditable}},
        {1, l1, {}},
        {2, l1, {gdNotEditable}},
        {1, l2, {gdSelected}},
        {2, l2, {gdSelected, gdNotEditable}},
        {0, l2, {gdFixed, gdNotEditable, gdSelected}},
    };
    for (const auto& c : cas) {
        const TCelluleVue* v = Vue(c.Col, c.Row);
        ASSERT_NE(v, nullptr) << c.Col << "," << c.Row;
        EXPECT_EQ(v->Etat.Octets()[0], c.Etat.Octets()[0]) << c.Col << "," << c.Row;
    }
}

// A cell grows over the grid lines its column's borders give up, and over
// the line below when the column draws none.
TEST_F(PassePeinture, LeRectangleDUneCelluleCouvreLesLignesQueSaColonneAbandonne) {
    AjouterColonnes({u"N", u"A", u"B", u"C"});
    Grille->SetRowCount(Grille->FixedRows() + 2);
    const std::int32_t ligne = Grille->FixedRows();
    const struct {
        TColonneBorders Bords;
        bool Lignes;
        int Gauche, Droite, Bas;
    } cas[] = {
        {{cbLeft, cbRight}, true, 0, 0, 0},
        {{}, true, -1, 1, 0},
        {{cbLeft}, true, 0, 1, 0},
        // The next column keeps its left border: the line stays.
        {{cbRight}, true, -1, 0, 0},
        {{cbLeft, cbRight}, false, 0, 0, 1},
    };
    Montrer();
    for (const auto& c : cas) {
        TAbstractInfoColonne* b = Grille->GetColonneGrille(2);
        b->Borders = c.Bords;
        b->DrawLines = c.Lignes;
        Repeindre();
        const TCelluleVue* v = Vue(2, ligne);
        ASSERT_NE(v, nullptr);
        const TRect r = Grille->CellRect(2, ligne);
        EXPECT_EQ(v->Rect.Left - r.Left, c.Gauche)
            << static_cast<int>(c.Bords.Octets()[0]) << " " << c.Lignes;
        EXPECT_EQ(v->Rect.Right - r.Right, c.Droite)
            << static_cast<int>(c.Bords.Octets()[0]) << " " << c.Lignes;
        EXPECT_EQ(v->Rect.Bottom - r.Bottom, c.Bas)
            << static_cast<int>(c.Bords.Octets()[0]) << " " << c.Lignes;
    }
}

TEST_F(PassePeinture, LesEvenementsDeLignesEncadrentLesLignesDeDonneesDeChaqueRegion) {
    Grille->SetRowCount(5);
    std::vector<std::string> evenements;
    Liste->OnDebutLignes = [&](TComponent*, std::int32_t ARow) {
        evenements.push_back("debut " + std::to_string(ARow));
    };
    Liste->OnLigneSuivante = [&](TComponent*, std::int32_t ARow) {
        evenements.push_back("suivante " + std::to_string(ARow));
    };
    Liste->OnFinLignes = [&](TComponent*) { evenements.push_back("fin"); };
    Montrer();
    evenements.clear();
    Repeindre();
    // Fixed column, then scrolling columns: the title row raises nothing.
    const std::vector<std::string> region = {"debut 1", "suivante 2", "suivante 3", "suivante 4",
                                             "fin"};
    std::vector<std::string> attendus = region;
    attendus.insert(attendus.end(), region.begin(), region.end());
    EXPECT_EQ(evenements, attendus);
}

// The grey underline goes under the titles of the columns that ask for it
// only, one line width beyond each side.
TEST_F(PassePeinture, LeSoulignementDesTitresNeVaQueSousLesColonnesQuiLeDemandent) {
    AjouterColonnes({u"N", u"A", u"B", u"C", u"D"});
    for (std::int32_t c = 0; c < 5; ++c) Grille->GetColonneGrille(c)->DrawTitleLine = false;
    Grille->GetColonneGrille(1)->DrawTitleLine = true;
    Grille->GetColonneGrille(3)->DrawTitleLine = true;
    Montrer();
    Repeindre();
    const TRect titre = Grille->CellRect(0, 0);
    const int y = titre.Bottom;
    for (std::int32_t c = 0; c < 5; ++c) {
        const TRect r = Grille->CellRect(c, 0);
        const bool souligne = c == 1 || c == 3;
        EXPECT_EQ(Pixel((r.Left + r.Right) / 2, y), souligne ? kSoulignement : kLignes) << c;
    }
    // The column's line on its right is covered too.
    EXPECT_EQ(Pixel(Grille->CellRect(1, 0).Right, y), kSoulignement);
    EXPECT_EQ(Pixel(Grille->CellRect(1, 0).Left - 1, y), kSoulignement);
    EXPECT_EQ(Pixel(Grille->CellRect(2, 0).Left + 1, y), kLignes);
}

// A sort key puts an arrow at the bottom of its column's title, its
// direction from the data source: up for ascending (widest at its base),
// down for descending. Key 1 is filled in the frame colour; key 2 is only
// outlined in it, around white.
TEST_F(PassePeinture, LesFlechesDeTriSuiventLeSensDeLaSource) {
    AjouterColonnes({u"N", u"A", u"B", u"C"}, 90);
    // No caption: the title's text would share the frame's colour.
    for (std::int32_t c = 0; c < 4; ++c) {
        Grille->GetColonneGrille(c)->TitreCourt.clear();
        Grille->GetColonneGrille(c)->TitreLong.clear();
    }
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(source.get()));
    Liste->SetNombreTris(2);
    Liste->SetColonnesTri(u"B", u"C");
    Montrer();
    const TColor cadre = Grille->CouleurCadre();
    // The frame-coloured pixels of each pixel row of a column's title.
    auto parLigne = [&](std::int32_t ACol) {
        std::vector<int> lignes;
        const TRect r = Grille->CellRect(ACol, Grille->FixedRows() - 1);
        for (int y = r.Top; y < r.Bottom; ++y) {
            int n = 0;
            for (int x = r.Left; x < r.Right; ++x) n += Pixel(x, y) == cadre ? 1 : 0;
            if (n > 0) lignes.push_back(n);
        }
        return lignes;
    };
    for (const std::int8_t sens : {std::int8_t{1}, std::int8_t{-1}}) {
        source->SetSensTri({sens, 1});
        Repeindre();
        EXPECT_TRUE(parLigne(1).empty()) << "a column without key";
        const std::vector<int> b = parLigne(2);
        ASSERT_GE(b.size(), 2u) << int{sens};
        if (sens > 0)
            EXPECT_GT(b.back(), b.front());
        else
            EXPECT_GT(b.front(), b.back());
    }
    // Key 2: an outline only, so no pixel row is filled across.
    const std::vector<int> c = parLigne(3);
    ASSERT_GE(c.size(), 3u);
    const std::vector<int> b = parLigne(2);
    EXPECT_LT(*std::max_element(c.begin() + 1, c.end() - 1), *std::max_element(b.begin(), b.end()));
    Grille->SetInterfaceur(nullptr);
}

TEST_F(PassePeinture, UneColonneSurligneeEstVoileeDansLaCouleurDuCadre) {
    AjouterColonnes({u"N", u"A", u"B"});
    Grille->SetRowCount(Grille->FixedRows() + 3);
    Grille->GetColonneGrille(2)->Highlighted = true;
    Montrer();
    Repeindre();
    const std::int32_t ligne = Grille->FixedRows() + 1;
    const TRect a = Grille->CellRect(1, ligne), b = Grille->CellRect(2, ligne);
    EXPECT_EQ(Pixel((a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2), kBlanc);
    const TColor voile = Pixel((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
    EXPECT_NE(voile, kBlanc);
    EXPECT_NE(voile, Grille->CouleurCadre());
    // Framed in the frame colour.
    EXPECT_EQ(Pixel(b.Left, (b.Top + b.Bottom) / 2), Grille->CouleurCadre());
}

TEST_F(PassePeinture, LaPositionFigeeEstUneLigneVerticaleSurToutLaHauteur) {
    Montrer();
    for (const bool decalee : {false, true}) {
        Liste->SetPositionFigee(150, decalee);
        Repeindre();
        const int x = decalee ? 149 : 150;
        EXPECT_EQ(Pixel(x, 1), kLignes) << decalee;
        EXPECT_EQ(Pixel(x, Grille->ClientHeight() - 1), kLignes) << decalee;
        EXPECT_NE(Pixel(decalee ? 150 : 149, Grille->ClientHeight() - 1), kLignes) << decalee;
    }
}

// In current-cell mode the active cell is framed twice (2 pixels at 96
// DPI) outside its rectangle; on the first data row the frame keeps off
// the titles' line.
TEST_F(PassePeinture, LaCelluleCouranteEstEncadreeDeDeuxPixels) {
    Grille->SetRowCount(6);
    Montrer();
    const TColor cadre = Grille->CouleurCadre();
    const TRect r = Grille->CellRect(2, 3);
    Grille->SetModeCelluleCourante(true, {2, 3}, r);
    Repeindre();
    const int yMilieu = (r.Top + r.Bottom) / 2, xMilieu = (r.Left + r.Right) / 2;
    EXPECT_EQ(Pixel(r.Left - 1, yMilieu), cadre);
    EXPECT_EQ(Pixel(r.Left - 2, yMilieu), cadre);
    EXPECT_NE(Pixel(r.Left - 3, yMilieu), cadre);
    EXPECT_EQ(Pixel(r.Right + 1, yMilieu), cadre);
    EXPECT_EQ(Pixel(xMilieu, r.Top - 2), cadre);
    EXPECT_EQ(Pixel(xMilieu, r.Bottom + 1), cadre);
    EXPECT_EQ(Pixel(r.Left, yMilieu), kBlanc);

    const TRect premiere = Grille->CellRect(2, 1);
    Grille->SetModeCelluleCourante(true, {2, 1}, premiere);
    Repeindre();
    EXPECT_EQ(Pixel(xMilieu, premiere.Top), cadre);
    EXPECT_NE(Pixel(xMilieu, premiere.Top - 1), cadre);

    Grille->SetModeCelluleCourante(false, {}, {});
    Repeindre();
    EXPECT_NE(Pixel(xMilieu, premiere.Top), cadre);
}

TEST_F(PassePeinture, UneGrilleDesactiveeEstVoileeQuandElleLeDemande) {
    Montrer();
    const TRect r = Grille->CellRect(2, 2);
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    Grille->SetEnabled(false);
    Repeindre();
    EXPECT_EQ(Pixel(x, y), kBlanc);
    Grille->SetVoileSiDesactive(true);
    Repeindre();
    const TColor voile = Pixel(x, y);
    // White under $C0C0C0 at 80/255.
    const int attendu = 255 - (255 - 0xC0) * 80 / 255;
    EXPECT_NEAR(static_cast<int>(voile.Valeur() & 0xFF), attendu, 1);
    Grille->SetEnabled(true);
    Repeindre();
    EXPECT_EQ(Pixel(x, y), kBlanc);
}

// A column that paints its cells in bold.
class TColonneGrasse : public TInfoColonne {
public:
    TColonneGrasse() : TInfoColonne(u"Gras", 60, u"") {}
    void DessinerCellule(std::int32_t, std::int32_t, TRect&, TListKlxDrawState) override {
        KLXStringList->GetCanvasDessin()->Font.SetStyle({fsBold});
    }
};

// Each cell starts from the list's font, and so does whatever paints after
// the pass.
TEST_F(PassePeinture, ApresLaPasseLeCanvasRetrouveLaPoliceDeLaListe) {
    AjouterColonnes({u"N"});
    Grille->AjouterColonne(std::make_unique<TColonneGrasse>());
    Grille->SetRowCount(3);
    Montrer();
    Repeindre();
    const TFont& police = Grille->GetCanvasDessin()->Font;
    EXPECT_TRUE(police.Style().EstVide());
    EXPECT_EQ(police.Name(), Grille->Font().Name());
}

// The search bar's text becomes the pass's words: upper case, without
// accents, split at spaces; a hidden bar leaves none.
TEST_F(PassePeinture, LesMotsDeRechercheViennentDeLaBarreDeRecherche) {
    Montrer();
    Liste->SetBarreRecherche(true, u"école  Primaire");
    Repeindre();
    EXPECT_EQ(Grille->MotsRecherche(), (std::vector<String>{u"ECOLE", u"PRIMAIRE"}));
    Liste->SetBarreRecherche(false, u"école");
    Repeindre();
    EXPECT_TRUE(Grille->MotsRecherche().empty());
}

// Pending widths (1), heights (2) and columns (4): the widths reach the
// descriptors first, the heights are told while the columns are not yet
// rebuilt (the title rows still one), then the columns are laid out from
// the descriptors; the grid repaints once.
TEST_F(PassePeinture, FinMajAppliqueLargeursHauteursPuisColonnesEtRepeintUneFois) {
    AjouterColonnes({u"N", u"A", u"B"}, 50);
    Grille->SetLignesTitreSelonGroupes(true);
    Montrer();
    std::vector<std::string> evenements;
    Liste->OnColWidthsChanged = [&](TComponent*) {
        evenements.push_back("largeurs " + std::to_string(Grille->GetColonneGrille(1)->Largeur));
    };
    Liste->OnRowHeightsChanged = [&](TComponent*) {
        evenements.push_back("hauteurs " + std::to_string(Grille->FixedRows()));
    };
    int peintures = 0;
    Grille->SurEtapePeinture = [&](TComponent*, std::int32_t AEtape, bool&) {
        if (AEtape == 0) ++peintures;
    };
    Grille->DebutMaj();
    Grille->DefinirGroupeColonnes(u"A", 1, 0, u"Groupe");
    Grille->ChangeScale(2, 1);
    Grille->SetRowHeight(Grille->RowCount() - 1, 33);
    ASSERT_EQ(Grille->MajEnAttente(), kMajLargeurs | kMajHauteurs | kMajColonnes);
    ASSERT_EQ(Grille->FixedRows(), 1);
    Pomper();
    peintures = 0;
    Grille->FinMaj();
    EXPECT_EQ(Grille->MajEnAttente(), 0);
    ASSERT_GE(evenements.size(), 2u);
    EXPECT_EQ(evenements[0], "largeurs 100");
    EXPECT_EQ(evenements[1], "hauteurs 1");
    EXPECT_EQ(Grille->FixedRows(), 2);
    for (std::int32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(Grille->GetColWidths(c), 100) << c;
        EXPECT_EQ(Grille->GetColonneGrille(c)->Largeur, 100) << c;
    }
    Pomper();
    EXPECT_EQ(peintures, 1);

    // Nothing pending: the bracket still ends in a repaint.
    Grille->DebutMaj();
    Grille->FinMaj();
    peintures = 0;
    Pomper();
    EXPECT_EQ(peintures, 1);
}

TEST_F(PassePeinture, RecadrerRameneLeHautGaucheJusquAMontrerLaDerniereCellule) {
    Grille->SetColCount(12);
    Grille->SetRowCount(60);
    Montrer();
    const TypeInfosDessin info = Info();
    const TListCoord minimum =
        Grille->CalcMaxTopLeft({Grille->ColCount() - 1, Grille->RowCount() - 1}, info);
    Grille->MoveTopLeft(11, 59);
    Grille->RecadrerSurDerniereCellule();
    EXPECT_EQ(Grille->TopLeft(), minimum);
    // Already showing more than the last cell: nothing moves.
    Grille->MoveTopLeft(2, 5);
    Grille->RecadrerSurDerniereCellule();
    EXPECT_EQ(Grille->TopLeft(), (TListCoord{2, 5}));
}

}  // namespace
}  // namespace vx
