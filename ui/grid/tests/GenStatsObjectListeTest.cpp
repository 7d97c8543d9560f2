// The grid's statistics object: the columns, cells and names it gives the
// statistics engine, the highlighting and framing it does on the grid, the
// level buttons' names, and the scroll-bar tool button.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/grid/moteur/TypeCelluleDominant.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/controles/Edition.h"

namespace vx {
namespace {

using tests::Pomper;

// A column whose cells the test describes by data row (= key).
class TColonneStat : public TInfoColonne {
public:
    // Both titles repeat the name, so a column reads the same whichever title is used.
    TColonneStat(const String& ANom, std::function<TypeInfosCell(std::uint32_t)> ACellule)
        : TInfoColonne(ANom, 64, u""), FCellule(std::move(ACellule)) {
        TitreCourt = TitreLong = ANom;
    }
    // Answers from the test's function on each call and keeps nothing, so the draw state has no
    // effect on the cell.
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = FCellule(ACle);
        return true;
    }

private:
    std::function<TypeInfosCell(std::uint32_t)> FCellule;
};

// Columns Nom (text "n<key>"), Note (the key × 1.5) and Code (text) over
// ALignes data rows.
class StatsGrille : public tests::GrilleFenetre {
protected:
    // The columns and the source are in place, and the row count set, before the statistics object
    // is built on the grid. ALignes counts data rows only; the title rows are added to it.
    explicit StatsGrille(std::int32_t ALignes = 6) {
        Ajouter(u"Nom", [](std::uint32_t k) {
            return TypeInfosCell::CreateStd(String(u"n") + IntToStr(static_cast<std::int64_t>(k)),
                                            taLeftJustify, u"");
        });
        Ajouter(u"Note", [](std::uint32_t k) { return TypeInfosCell::CreateNombre(k * 1.5, 1); });
        Ajouter(u"Code", [](std::uint32_t k) {
            return TypeInfosCell::CreateStd(String(u"c") + IntToStr(static_cast<std::int64_t>(k)),
                                            taLeftJustify, u"");
        });
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
        Grille->SetRowCount(Grille->FixedRows() + ALignes);
        Grille->SetOptions(Grille->Options() + TListOptions{goCellSelect});
        FStats = Creer<TGenStatsObjectListe>(Grille);
    }
    // The body runs before FSource and the other members are released and before the base class is
    // torn down, so the grid drops its source while both still exist.
    ~StatsGrille() override { Grille->SetInterfaceur(nullptr); }

    // The raw pointer is taken before the move, which empties the unique_ptr. The grid owns the
    // column; Colonnes only points to it, and its indexes match the order of adding.
    void Ajouter(const char16_t* ANom, std::function<TypeInfosCell(std::uint32_t)> ACellule) {
        auto colonne = std::make_unique<TColonneStat>(ANom, std::move(ACellule));
        Colonnes.push_back(colonne.get());
        Grille->AjouterColonne(std::move(colonne));
    }
    // Turns a data row counted from 1 into a grid row. With one title row, data row 3 is 1 - 1 + 3
    // = 3; with two it would be 4.
    std::int32_t Rangee(std::int32_t ALigne) const { return Grille->FixedRows() - 1 + ALigne; }

    RefPtr<tests::TSourceLignesEssai> FSource{Creer<tests::TSourceLignesEssai>()};
    std::vector<TColonneStat*> Colonnes;
    RefPtr<TGenStatsObjectListe> FStats;
};

// --- Columns and cells ----------------------------------------------------------------

TEST_F(StatsGrille, LesColonnesSontLesVisiblesDansLOrdreAvecLesClesDeTri) {
    Grille->SetColonneVisibleParNom(u"Note", false);
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"Code", u"Nom");
    TColonnesStats colonnes;
    // Both strings start non-empty, so an empty second key proves that the call wrote it and did
    // not merely leave it alone.
    String tri1 = u"x", tri2 = u"x";
    FStats->GetColonnes(colonnes, tri1, tri2);
    ASSERT_EQ(colonnes.size(), 2u);
    EXPECT_EQ(colonnes[0], Colonnes[0]);
    EXPECT_EQ(colonnes[1], Colonnes[2]) << "the hidden column is left out";
    EXPECT_EQ(tri1, String(u"Code"));
    EXPECT_EQ(tri2, String()) << "one sort key only: the second is empty";
    // The index counts visible columns: with Note hidden, 1 means Code, and 2 is already past the
    // end. Either side of the range gives null.
    EXPECT_EQ(FStats->GetColonne(1), Colonnes[2]);
    EXPECT_EQ(FStats->GetColonne(2), nullptr);
    EXPECT_EQ(FStats->GetColonne(-1), nullptr);
}

TEST_F(StatsGrille, PreparerLitToutesLesLignesUneSeuleFois) {
    TColonneStat* note = Colonnes[1];
    ASSERT_TRUE(FStats->PreparerCellulesColonne(note));
    ASSERT_EQ(note->FStatInfosCell.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Entry i belongs to data row i + 1, whose key is the same number: the first value is 1.5
        // and the last 9.0.
        EXPECT_DOUBLE_EQ(note->FStatInfosCell[i].FValue, (i + 1) * 1.5) << "row " << i + 1;
        // Each cell remembers its place as grid column and grid row, so the title rows are counted
        // in Y.
        EXPECT_EQ(note->FStatInfosCell[i].FCellPos,
                  (TPoint{1, Rangee(static_cast<std::int32_t>(i) + 1)}));
    }
    EXPECT_EQ(note->FStatTypeCell, dwNombre);

    // A prepared column keeps its cells: the statistics read them again.
    note->FStatInfosCell.resize(2);
    EXPECT_TRUE(FStats->PreparerCellulesColonne(note));
    EXPECT_EQ(note->FStatInfosCell.size(), 2u);
}

TEST_F(StatsGrille, PreparerRefuseUneColonneCacheeOuEtrangere) {
    Grille->SetColonneVisibleParNom(u"Code", false);
    EXPECT_FALSE(FStats->PreparerCellulesColonne(Colonnes[2]));
    EXPECT_TRUE(Colonnes[2]->FStatInfosCell.empty());
    // Never added to the grid, so it must be refused even though it is a working column. Null is
    // refused in the same way, with no exception.
    TColonneStat etrangere(u"Autre", [](std::uint32_t) { return TypeInfosCell(); });
    EXPECT_FALSE(FStats->PreparerCellulesColonne(&etrangere));
    EXPECT_FALSE(FStats->PreparerCellulesColonne(nullptr));
}

TEST(StatsTypeDominant, LePlusFrequentLePlusPetitGenreEntreEgaux) {
    // Sets only the kind and the text, the two things the cases below vary.
    auto cellules = [](std::initializer_list<std::pair<TypeDrawCell, const char16_t*>> ACellules) {
        std::vector<TypeInfosCell> v;
        for (const auto& [genre, texte] : ACellules) {
            TypeInfosCell c;
            c.FDrawCell = genre;
            c.FTexte = texte;
            v.push_back(c);
        }
        return v;
    };
    // Each case isolates one rule: nothing to count, the majority, a tie, and empty texts left out
    // before counting. In the fifth case three empty texts lose to a single date.
    const struct {
        const char* Nom;
        std::vector<TypeInfosCell> Cellules;
        TypeDrawCell Attendu;
    } cas[] = {
        {"no cell", {}, dwDefault},
        {"cells without kind", cellules({{dwDefault, u"x"}, {dwDefault, u""}}), dwDefault},
        {"the majority wins",
         cellules({{dwTexte, u"a"}, {dwNombre, u"1"}, {dwNombre, u"2"}, {dwDefault, u""}}),
         dwNombre},
        {"a tie goes to the lowest kind, not to the first to get there",
         cellules({{dwDate, u"d"}, {dwTexte, u"a"}, {dwDate, u"d"}, {dwTexte, u"b"}}), dwTexte},
        {"empty texts are not counted",
         cellules({{dwTexte, u""}, {dwTexte, u""}, {dwTexte, u""}, {dwDate, u"d"}}), dwDate},
        {"only empty texts: no kind", cellules({{dwTexte, u""}}), dwDefault},
    };
    for (const auto& c : cas) EXPECT_EQ(TypeCelluleDominant(c.Cellules), c.Attendu) << c.Nom;
}

TEST_F(StatsGrille, LeGenreDesStatistiquesEstCeluiDuPassageDeColonne) {
    // Keys 1-2 dates, 3-4 numbers, 5-6 empty texts: dates and numbers tie
    // (the dates arrive first), and counted empty texts would tie too.
    Ajouter(u"Mixte", [](std::uint32_t k) {
        // The six rows give two dates, two numbers and two empty texts. The tie between dates and
        // numbers goes to dwNombre, the lower kind, although the dates are read first.
        if (k <= 2) return TypeInfosCell::CreateDate(TDateTime(46000.0 + k), 0);
        if (k <= 4) return TypeInfosCell::CreateNombre(k, 0);
        return TypeInfosCell::CreateStd(u"", taLeftJustify, u"");
    });
    TColonneStat* mixte = Colonnes.back();
    ASSERT_TRUE(FStats->PreparerCellulesColonne(mixte));
    // Mixte is the fourth column, hence index 3. The grid computes the kind by its own pass, and
    // the two results must stay equal, or the statistics would treat a column differently from the
    // grid.
    Grille->CalculerInfosColonne(3);
    EXPECT_EQ(Grille->TypeCellulesColonne(), dwNombre);
    EXPECT_EQ(mixte->FStatTypeCell, Grille->TypeCellulesColonne());
}

TEST_F(StatsGrille, LeNomDUneCelluleEstSaLettreEtSaLigneDeDonnees) {
    // The letter comes from the grid column, 0 being A, and the number is the data row, so the
    // title rows must be taken off again.
    EXPECT_EQ(FStats->GetNomCellule({1, Rangee(3)}), String(u"B3"));
    EXPECT_EQ(FStats->GetNomCellule({0, Rangee(1)}), String(u"A1"));
}

// --- Level names --------------------------------------------------------------------

TEST_F(StatsGrille, SansBoutonDeNiveauLesNeufNomsParDefaut) {
    const std::vector<String> attendus{u"Niveau 1", u"Niveau 2", u"Niveau 3",
                                       u"Niveau 4", u"Niveau 5", u"Niveau 6",
                                       u"Niveau 7", u"Niveau 8", u"Niveau 9"};
    // The list has nine entries whatever the number of buttons; captions can replace entries but
    // do not change its length.
    EXPECT_EQ(FStats->GetNomsNiveaux(), attendus);
}

TEST_F(StatsGrille, LesBoutonsDeNiveauNommentLeurNiveauEnPartantDuPlusProfond) {
    Liste->SetNombreNiveaux(3);
    Liste->SetAvecBoutonSansCumul(true);
    TVXAscenseurVListe& bande = *Liste->AscenseurVertical();
    // From the top: levels 3, 2, 1 (tags 0, 1, 2), then the no-totals
    // button (tag 9).
    ASSERT_NE(bande.BoutonNiveau(0), nullptr);
    ASSERT_NE(bande.BoutonNiveau(2), nullptr);
    ASSERT_NE(bande.BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul), nullptr);
    // The place in the list is the number of levels, less the tag, less one. Tag 0 gives 3 - 0 - 1
    // = 2, the third name, and tag 2 gives 0, the first.
    bande.BoutonNiveau(0)->SetCaption(u"Familles");
    bande.BoutonNiveau(2)->SetCaption(u"Élèves");
    // Tag 9: 3 - 9 - 1 < 0 names nothing.
    bande.BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul)->SetCaption(u"Trop loin");
    // The caption is set before the button is freed, so a name still taken from it would show up
    // in the list as something other than the default.
    bande.BoutonNiveau(1)->SetCaption(u"Parti");
    delete bande.BoutonNiveau(1);  // the band forgets it
    EXPECT_EQ(bande.BoutonNiveau(1), nullptr);

    // Of the four captions set, only those of tags 0 and 2 may appear; the entries past the third
    // level keep their defaults.
    const std::vector<String> noms = FStats->GetNomsNiveaux();
    ASSERT_EQ(noms.size(), 9u);
    EXPECT_EQ(noms[0], String(u"Élèves"));
    EXPECT_EQ(noms[1], String(u"Niveau 2")) << "the freed button names nothing";
    EXPECT_EQ(noms[2], String(u"Familles"));
    EXPECT_EQ(noms[3], String(u"Niveau 4"));
    EXPECT_EQ(noms[8], String(u"Niveau 9"));

    // A level button without a caption of its own keeps the default name.
    Liste->SetNombreNiveaux(2);
    // With two levels, the first name belongs to tag 1, since 2 - 1 - 1 = 0. The caption given
    // earlier to tag 2 must not come back here.
    EXPECT_EQ(FStats->GetNomsNiveaux()[0], String(u"Niveau 1"));
}

// --- Highlighting -------------------------------------------------------------------

TEST_F(StatsGrille, MettreEnEvidenceSurligneLesLibellesEtSelectionneLesDonnees) {
    // Set by hand on a column that takes no part in the call, to show that the old highlight is
    // removed everywhere and not just on the two arguments.
    Colonnes[0]->Highlighted = true;
    // The first argument is the data column, which gets selected; the second is the label column,
    // which gets highlighted. The two marks are independent.
    FStats->MettreEnEvidence(Colonnes[1], Colonnes[2]);
    EXPECT_FALSE(Colonnes[0]->Highlighted) << "the earlier highlight is cleared";
    EXPECT_FALSE(Colonnes[1]->Highlighted);
    EXPECT_TRUE(Colonnes[2]->Highlighted);
    EXPECT_TRUE(Colonnes[1]->Selected);
    EXPECT_EQ(Grille->CellulesSelectionnees().size(), 6u) << "the whole data column";

    // Already selected: the selection is left as the user made it.
    Grille->DefinirSelectionColonne(0, true);
    // One column may serve as both data and labels; it then carries both marks.
    FStats->MettreEnEvidence(Colonnes[1], Colonnes[1]);
    EXPECT_TRUE(Colonnes[0]->Selected);
    EXPECT_TRUE(Colonnes[1]->Highlighted);
    EXPECT_FALSE(Colonnes[2]->Highlighted);
}

TEST_F(StatsGrille, MettreEnEvidenceSansColonneEfface) {
    // Every column starts highlighted, so each one must be cleared by the call, and none passes
    // merely because it was never set.
    for (TColonneStat* c : Colonnes) c->Highlighted = true;
    FStats->MettreEnEvidence(nullptr, nullptr);
    for (TColonneStat* c : Colonnes) {
        EXPECT_FALSE(c->Highlighted) << Utf16VersUtf8(c->Nom);
        EXPECT_FALSE(c->Selected) << Utf16VersUtf8(c->Nom);
    }
    EXPECT_TRUE(Grille->CellulesSelectionnees().empty());
}

// --- Framing the source cells ----------------------------------------------------------

class StatsGrilleLongue : public StatsGrille {
protected:
    // Forty rows, so that data row 30 starts out of view and framing it has to scroll.
    StatsGrilleLongue() : StatsGrille(40) {}
};

TEST_F(StatsGrilleLongue, MarquerFaitDefilerPuisEncadreSurLaFenetre) {
    Montrer();
    ASSERT_EQ(Grille->TopRow(), Grille->FixedRows());
    // The order in the array matters: the first cell decides the scrolling. The second lies three
    // rows higher and must be framed where it lands.
    const TPoint cellule{1, Rangee(30)};
    const TPoint autre{2, Rangee(27)};
    const TPoint cellules[] = {cellule, autre};
    FStats->MarquerCellules(cellules);
    EXPECT_GT(Grille->TopRow(), Grille->FixedRows()) << "the first cell is brought into view";
    // Read after the call, because scrolling moves the cells; a rectangle taken before would point
    // to the wrong pixels.
    const TRect r = Grille->CellRect(cellule.X, cellule.Y, false);
    ASSERT_GT(r.Bottom, r.Top);
    // The frame colour is turned into plain RGB so that it can be compared with a pixel; the masks
    // below keep the same 24 bits on the pixel side.
    const std::uint32_t cadre = ColorToRGB(Grille->CouleurCadre()).Valeur();
    auto bitmap = [this](int X, int Y) {
        return Grille->Bitmap().Canvas().Pixel(X, Y).Valeur() & 0xFFFFFF;
    };
    // The window is read apart from the bitmap, since a frame drawn on only one of them would be
    // missing from the other.
    auto fenetre = [this](int X, int Y) { return PixelFenetre(X, Y).Valeur() & 0xFFFFFF; };
    // The frame runs 2 px outside the cell, and along its whole row from
    // the left edge, on the bitmap and on the window.
    EXPECT_EQ(bitmap(r.Left + 5, r.Top - 2), cadre);
    EXPECT_EQ(fenetre(r.Left + 5, r.Top - 2), cadre);
    EXPECT_EQ(fenetre(2, r.Top - 1), cadre);
    const TRect r2 = Grille->CellRect(autre.X, autre.Y, false);
    EXPECT_EQ(fenetre(r2.Left + 5, r2.Top - 2), cadre) << "every cell is framed";
}

TEST_F(StatsGrilleLongue, MarquerSansCelluleRepeintSeulement) {
    Montrer();
    const std::int32_t haut = Grille->TopRow();
    // Data row 2 is in view from the start, so nothing scrolls and this rectangle stays good for
    // both pixel readings.
    const TRect r = Grille->CellRect(1, Rangee(2), false);
    const TPoint cellule[] = {{1, Rangee(2)}};
    FStats->MarquerCellules(cellule);
    const std::uint32_t cadre = ColorToRGB(Grille->CouleurCadre()).Valeur();
    // The frame must be there first; otherwise its absence after the second call would prove
    // nothing.
    ASSERT_EQ(PixelFenetre(r.Left + 5, r.Top - 2).Valeur() & 0xFFFFFF, cadre);

    // No cell: the earlier frames go with the repaint, nothing scrolls.
    FStats->MarquerCellules({});
    EXPECT_EQ(Grille->TopRow(), haut);
    EXPECT_NE(PixelFenetre(r.Left + 5, r.Top - 2).Valeur() & 0xFFFFFF, cadre);
}

TEST_F(StatsGrille, UnObjetDetacheRepondCommeUneGrilleVide) {
    RefPtr<IDataSourceListe> source = Liste->SourceStatistiques();
    ASSERT_TRUE(source);
    // Asking again gives the same object, not a new one for each request.
    EXPECT_EQ(source.get(), Liste->SourceStatistiques().get()) << "made once";
    TColonnesStats colonnes;
    String t1, t2;
    source->GetColonnes(colonnes, t1, t2);
    EXPECT_EQ(colonnes.size(), 3u);

    FStats->Detacher();
    // The list still holds the three columns from the call above, so finding it empty shows that a
    // detached object clears what it is given.
    FStats->GetColonnes(colonnes, t1, t2);
    EXPECT_TRUE(colonnes.empty());
    EXPECT_FALSE(FStats->PreparerCellulesColonne(Colonnes[0]));
    EXPECT_EQ(FStats->GetNomsNiveaux().size(), 9u);
    // Nothing is checked after this: the test passes if the call returns without needing a grid.
    FStats->MarquerCellules({});
}

// --- The scroll-bar tool button --------------------------------------------------------

TEST_F(StatsGrille, LeBoutonDeListeRendLeFocusALaGrilleSiDemande) {
    // A second control that can take the focus, so that the grid can be seen without it before the
    // click.
    auto* autre = new TEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(0, 205, 100, 12);
    Montrer();
    for (bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "focus after click" : "no focus");
        auto* bouton = new TVXSkinListeBoutonImage(Liste, focus);
        EXPECT_EQ(bouton->Owner(), Liste);
        EXPECT_FALSE(bouton->DrawButtonFace());
        EXPECT_FALSE(bouton->AutoSize());
        EXPECT_FALSE(bouton->Autosize()) << "the band gives it its square";
        std::int32_t clics = 0;
        bouton->OnClick = [&clics](TComponent*) { ++clics; };
        // The focus is moved away on each pass, and the assertion below confirms it. Whatever the
        // grid has after the click was therefore given by the button.
        autre->SetFocus();
        Pomper();
        ASSERT_FALSE(Grille->Focused());
        bouton->Click();
        Pomper();
        EXPECT_EQ(clics, 1);
        // The click handler runs in both passes; only the constructor's second argument decides
        // whether the focus follows.
        EXPECT_EQ(Grille->Focused(), focus);
        // The list owns the button but lives on after the loop, so each pass frees its own before
        // the next one is made.
        delete bouton;
    }
}

TEST_F(StatsGrille, UnBoutonLibereParSonClicNeDonnePlusLeFocus) {
    auto* autre = new TEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(0, 205, 100, 12);
    Montrer();
    autre->SetFocus();
    Pomper();
    // Built with the focus option on, so without the deletion this click would move the focus to
    // the grid.
    auto* bouton = new TVXSkinListeBoutonImage(Liste, true);
    // The button is destroyed while its own Click is still running. After the handler returns,
    // Click may not read any member, not even the focus option, so the focus has to stay on the
    // edit box.
    bouton->OnClick = [bouton](TComponent*) { delete bouton; };
    bouton->Click();
    Pomper();
    EXPECT_FALSE(Grille->Focused()) << "a freed button has nothing more to do";
    EXPECT_TRUE(autre->Focused());
}

}  // namespace
}  // namespace vx
