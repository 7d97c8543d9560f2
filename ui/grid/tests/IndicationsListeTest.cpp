// The hints of the list panel's cells: a data cell's shows only when its
// text does not fit (or the owner forces it), a link cell's always, a
// title's only with ShowHintTitre, except the resize advice over a border.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {
namespace {

using tests::Pomper;

constexpr StringView kRedimensionner =
    u"Double-cliquer pour redimensionner automatiquement la colonne";

// A column whose title has a hint of its own.
class TColonneTitree : public tests::TColonneEssai {
public:
    using TColonneEssai::TColonneEssai;
    // The fallback for a title hint: it is expected when the owner's OnHintTitre returns an empty
    // text.
    String HintCelluleTitre() override { return u"Nom de famille"; }
};

// Column "Nom" (200 px) shows Textes by key; column "Site" (200 px) a link.
class IndicationsListe : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // Builds the columns, then the source, then the rows, and shows the window last, once the grid
    // has what it needs to lay out its cells.
    IndicationsListe() {
        auto nom = std::make_unique<TColonneTitree>(u"Nom", 200);
        // Textes is read when a cell is asked for, not here, so it can be filled further down. An
        // unknown key would add an empty text to the map.
        nom->SurInfosCell = [this](std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) {
            AInfos = TypeInfosCell::CreateStd(Textes[ACle], taLeftJustify, u"");
            return true;
        };
        auto site = std::make_unique<tests::TColonneEssai>(u"Site", 200);
        site->SurInfosCell = [](std::uint32_t, TListKlxDrawState&, TypeInfosCell& AInfos) {
            AInfos = TypeInfosCell::CreateLink(u"https://exemple.fr", {});
            return true;
        };
        Grille->AjouterColonne(std::move(nom));
        Grille->AjouterColonne(std::move(site));
        // Without fixed columns, "Nom" is grid column 0 and "Site" grid column 1, the numbers the
        // tests pass to Centre.
        Grille->SetFixedCols(0);
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + 3);
        Textes = {{1, u"Dupont et fils"}, {2, u"Martin"}, {3, u"Durand"}};
        Montrer();
    }
    // The grid belongs to the base class and outlives the members declared here, so it lets go of
    // the source before Source is destroyed.
    ~IndicationsListe() override { Grille->SetInterfaceur(nullptr); }

    // Turns a data row, counted from 1, into a grid row: with one title row, data row 1 is grid
    // row 1; with two it would be grid row 2.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    TPoint Centre(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Asks for the hint directly, without mouse or delay. The message carries the address of a
    // local THintInfo, which the grid fills during the call, so the answer is ready once Perform
    // returns.
    THintInfo Bulle(TPoint APoint) {
        THintInfo info;
        info.CursorPos = APoint;
        Grille->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    }
    // The hint of a plain text is expected in the grid's HTML form, so the tests compare with this
    // conversion and not with the raw text.
    String Html(const String& ATexte) {
        return Grille->TexteHTMLCellule(ATexte, {}, TFontStyles());
    }
    // A point of the title row on the border that sizes column 0; (-1, -1)
    // when the grid shows none.
    TPoint BordTitre() {
        const TRect titre = Grille->CellRect(0, 0);
        TypeInfosDessin info;
        Grille->CalcFixedInfo(info);
        // Tries 11 points, from 5 pixels left of the title's right edge to 5 right of it, and
        // keeps the first one the grid reports as a sizing border. This way the tests don't depend
        // on the exact width of the sensitive zone.
        for (int x = titre.Right - 5; x <= titre.Right + 5; ++x) {
            // The call writes its answers into these variables, so they are reset at each point,
            // lest a state found at one x be read at the next.
            std::uint8_t etat = kGridNormal;
            std::int32_t index = -1, position = 0, decalage = 0;
            Grille->CalcSizingState(x, titre.Top + 5, etat, index, position, decalage, info);
            if (etat == kGridColSizing) return {x, titre.Top + 5};
        }
        return {-1, -1};
    }

    RefPtr<tests::TSourceLignesEssai> Source;
    std::map<std::uint32_t, String> Textes;
};

TEST_F(IndicationsListe, UnTexteQuiTientNAPasDeBulleEtLaColonneRetrecieLeMontre) {
    struct Cas {
        const char* Nom;
        std::int32_t Largeur;
        bool Bulle;
    };
    const Cas cas[] = {
        {"wide column: the text fits", 200, false},
        {"narrowed: the text is cut", 40, true},
        // The words still fit one by one, but take two lines of a row of one.
        {"narrowed to one word a line", 70, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases resize the same column in turn. Centre must be worked out after the change, or
        // the point could fall outside a column narrowed from 200 to 40.
        Grille->SetColWidth(0, c.Largeur);
        const THintInfo info = Bulle(Centre(0, Ligne(1)));
        EXPECT_EQ(info.HintStr, c.Bulle ? Html(u"Dupont et fils") : String())
            << Utf16VersUtf8(info.HintStr);
        // A delay of 400 goes with a hint that is shown; without one the field stays at 0.
        EXPECT_EQ(info.ReshowTimeout, c.Bulle ? 400 : 0);
    }
}

TEST_F(IndicationsListe, SurForcerHintMontreUnTexteQuiTient) {
    std::vector<std::pair<std::int32_t, String>> demandes;
    // Says yes for data row 2 alone. "Martin" fits in 200 pixels, so its hint can come only from
    // this answer, and "Durand", which fits as well, gets none.
    Liste->SurForcerHint = [&](TComponent*, std::int32_t ALigne, const String& ANom) {
        demandes.emplace_back(ALigne, ANom);
        return ALigne == 2;
    };
    EXPECT_EQ(Bulle(Centre(0, Ligne(2))).HintStr, Html(u"Martin"));
    EXPECT_EQ(Bulle(Centre(0, Ligne(3))).HintStr, u"");
    // The owner is asked once for each request, even when its answer is no, and receives the data
    // row and the column's name, not grid positions.
    EXPECT_EQ(demandes, (std::vector<std::pair<std::int32_t, String>>{{2, u"Nom"}, {3, u"Nom"}}));
}

TEST_F(IndicationsListe, SansColonneAfficheeLeNomEstCeluiDeLaColonneDeCettePosition) {
    // A third column, hidden: grid column 2 has no displayed column, and
    // the name given for it is that of the column numbered 3.
    Grille->AjouterColonne(std::make_unique<tests::TColonneEssai>(u"Ville", 80));
    Grille->SetColonneVisible(3, false);
    // Two columns are displayed but the grid is given three, which leaves grid column 2 with no
    // column behind it.
    Grille->ChangeSize(3, Grille->RowCount());
    for (std::int32_t c = 0; c < 3; ++c) Grille->SetColWidth(c, 100);
    // Both checks guard the setup: without them the test could pass on an ordinary cell, or on a
    // point outside the third column.
    ASSERT_EQ(Grille->GetColonneGrille(2), nullptr);
    ASSERT_EQ(Grille->CalcCoordFromPoint(Centre(2, Ligne(2)).X, Centre(2, Ligne(2)).Y),
              (TListCoord{2, Ligne(2)}));
    std::vector<std::pair<std::int32_t, String>> demandes;
    Liste->SurForcerHint = [&](TComponent*, std::int32_t ALigne, const String& ANom) {
        demandes.emplace_back(ALigne, ANom);
        return false;
    };
    Bulle(Centre(0, Ligne(1)));
    Bulle(Centre(2, Ligne(2)));
    // Grid column 0 gives the name of its displayed column. For grid column 2 the position counted
    // from 1 is 3, and column number 3 is "Ville", hidden as it is.
    EXPECT_EQ(demandes, (std::vector<std::pair<std::int32_t, String>>{{1, u"Nom"}, {2, u"Ville"}}));
}

TEST_F(IndicationsListe, SurAccederHintDonneLeTexteEtSaLargeurEnPlus) {
    // The text returned replaces the cell's own, and ALargeurSup is added to its width before the
    // fit is judged. "Client" alone fits in 200 pixels; with 500 more it cannot, so row 1 has a
    // hint and row 2 none.
    Liste->SurAccederHint = [](TComponent*, std::int32_t, std::int32_t ALigne, const String&,
                               std::int32_t& ALargeurSup) {
        // Row 1's pictures would take more than the cell.
        if (ALigne == 1) ALargeurSup = 500;
        return String(u"Client");
    };
    EXPECT_EQ(Bulle(Centre(0, Ligne(1))).HintStr, Html(u"Client"));
    EXPECT_EQ(Bulle(Centre(0, Ligne(2))).HintStr, u"") << "the owner's text fits";
}

TEST_F(IndicationsListe, UneCelluleLienMontreToujoursLeConseilDeNavigation) {
    const String hint = Bulle(Centre(1, Ligne(1))).HintStr;
    // Compared first with the function that builds the hint, then with the literal words, so a
    // change to the wording inside that function does not go unnoticed.
    EXPECT_EQ(hint, TVelmontListe::TexteBulleLien(u"https://exemple.fr"));
    EXPECT_NE(hint.find(u"https://exemple.fr</span><br /><i>Maintenir la touche ctrl enfoncée, "
                        u"et cliquer pour naviguer</i>"),
              String::npos)
        << Utf16VersUtf8(hint);
}

TEST_F(IndicationsListe, LesBullesDeTitreAttendentShowHintTitreSaufCelleDuBord) {
    TListOptions options = Grille->Options();
    // The border is a sizing one only with goColSizing, so the option must be set before BordTitre
    // looks for it.
    options.Inclure(goColSizing);
    Grille->SetOptions(options);
    const TPoint bord = BordTitre();
    ASSERT_NE(bord.X, -1) << "no sizing border on the title";
    const TPoint titre = Centre(0, 0);
    String motDuProprietaire;
    // The owner's word is captured by reference: the loop changes it for each case without
    // installing the handler again.
    Liste->OnHintTitre = [&](TComponent*, std::int32_t ACol, std::int32_t ARow) {
        EXPECT_EQ(ACol, 0);
        EXPECT_EQ(ARow, 0);
        return motDuProprietaire;
    };

    struct Cas {
        const char* Nom;
        bool ShowHintTitre;
        const char16_t* Proprietaire;
        TPoint Point;
        String Attendu;
    };
    // The cases give the order of choice: the resize advice on the border whatever the setting,
    // then nothing without ShowHintTitre, then the owner's word, and last the column's own hint.
    const Cas cas[] = {
        {"without ShowHintTitre", false, u"Trier par nom", titre, u""},
        {"the owner's word first", true, u"Trier par nom", titre, u"Trier par nom"},
        {"else the column's own", true, u"", titre, u"Nom de famille"},
        {"border, without ShowHintTitre", false, u"", bord, String(kRedimensionner)},
        {"border, with ShowHintTitre", true, u"Trier par nom", bord, String(kRedimensionner)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste->SetShowHintTitre(c.ShowHintTitre);
        motDuProprietaire = c.Proprietaire;
        EXPECT_EQ(Bulle(c.Point).HintStr, c.Attendu);
    }

    // Columns that cannot be sized give no resize advice.
    options.Exclure(goColSizing);
    // The same point is used again. With sizing off it is a plain piece of title, and with
    // ShowHintTitre false it has no hint.
    Grille->SetOptions(options);
    Liste->SetShowHintTitre(false);
    EXPECT_EQ(Bulle(bord).HintStr, u"");
}

// A grouping row drawn as a line across the grid's four columns, whose
// label comes from the data.
class IndicationsCumul : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    IndicationsCumul() {
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) {
            auto colonne = std::make_unique<tests::TColonneEssai>(nom, 60);
            // The four columns declare the same span of 4, as many as the grid has, so the row is
            // one line whichever column it is asked from.
            colonne->Spans[1] = 4;
            Grille->AjouterColonne(std::move(colonne));
        }
        Grille->SetFixedCols(0);
        Source.Ajouter(1, 0);
        Source.Ajouter(2, 1);
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.Interfaceur.get()));
        Grille->ChangeSize(Grille->ColCount(), Grille->FixedRows() + 1);
        Montrer();
    }
    // Source is a member and is destroyed before the grid of the base class, so the grid must give
    // up its interface first.
    ~IndicationsCumul() override { Grille->SetInterfaceur(nullptr); }
    String Bulle() {
        // Aims at the second column, not the first: the label runs across the grid, so its hint
        // must also answer away from where the text starts.
        const TRect r = Grille->CellRect(1, Grille->FixedRows());
        THintInfo info;
        info.CursorPos = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        Grille->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.HintStr;
    }
    tests::TSourceArbreEssai Source;
};

TEST_F(IndicationsCumul, LeLibelleDUnCumulSansMarqueurEstEchappe) {
    Source.Modele.Texte = u"A<b>B</b>&C";
    // The label is short enough to fit, so the hint is forced here in order to read its text.
    Liste->SurForcerHint = [](TComponent*, std::int32_t, const String&) { return true; };
    const String hint = Bulle();
    EXPECT_EQ(hint, Grille->TexteHTMLCellule(u"A<b>B</b>&C", {}, TFontStyles()))
        << Utf16VersUtf8(hint);
    // Checks the escaping on literal text, since the expected value above comes from the grid's
    // own conversion: the brackets become &lt; and &gt;, and the ampersand &amp;.
    EXPECT_NE(hint.find(u"A&lt;b&gt;B&lt;/b&gt;&amp;C"), String::npos) << Utf16VersUtf8(hint);
    // Measured as laid out, the short label fits the line: no hint.
    Liste->SurForcerHint = nullptr;
    EXPECT_EQ(Bulle(), u"");
}

}  // namespace
}  // namespace vx
