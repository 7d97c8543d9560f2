// The statistics pie page: its column combo boxes, the chart's caption and
// slices, and the value list of a slice with its labels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/statistiques/GenerationStatistiquesListe.h"
#include "ui/listviews/statistiques/ListeValeursStats.h"
#include "ui/listviews/tests/StatistiquesEssai.h"

namespace vx {
namespace {

using tests::Texte;

// What the page asked the list to highlight: data column, label column.
std::pair<TAbstractInfoColonneBase*, TAbstractInfoColonneBase*> Paire(
    TAbstractInfoColonneBase* ADonnees, TAbstractInfoColonneBase* ALibelles) {
    return {ADonnees, ALibelles};
}

// Each test starts from an empty source and no page. Page stays null until Creer runs, so columns
// and the sort key have to be set on Source first when the page should see them at construction.
// The destructor body closes the form while Source is still alive, because members are destroyed
// only after it. Page is a plain pointer that the fixture does not delete.
class GraphiqueStats : public ::testing::Test {
protected:
    GraphiqueStats() : Forme(tests::OuvrirFormeEssai(96, {0, 0, 800, 520})) {}
    ~GraphiqueStats() override { tests::FermerFormeEssai(Forme); }

    // Inside the class this name hides the function template vx::Creer, which is why Source below
    // is built with the qualified name.
    void Creer() {
        Page = CreerVXForm<TFormGenerationStatistiquesListe>(
            Forme.get(), RefPtr<IDataSourceListe>(Source.get()));
    }
    // Entries are returned in display order, so a comparison checks count, order and text at once.
    static std::vector<std::string> Items(const TVXComboBox& ACombo) {
        std::vector<std::string> items;
        for (int i = 0; i < ACombo.Count(); ++i) items.push_back(Utf16VersUtf8(ACombo.Item(i)));
        return items;
    }
    // Finds the first slice whose name matches exactly, case included, and returns null when there
    // is none. The pointer is the chart's own object, which lets a test compare it with
    // SelectedValue.
    TGraphValue* Tranche(const char16_t* ANom) const {
        TSerie& serie = Page->PieGraph->Serie();
        for (int i = 0; i < serie.Count(); ++i)
            if (serie[i]->ValName == ANom) return serie[i];
        return nullptr;
    }
    // Pairs each label with its number of occurrences, in the order shown, so comparing the result
    // also checks the sort.
    std::vector<std::pair<std::string, int>> Valeurs() const {
        std::vector<std::pair<std::string, int>> valeurs;
        for (int i = 0; i < Page->ValueList->Count(); ++i)
            valeurs.emplace_back(Utf16VersUtf8(Page->ValueList->Libelle(i)),
                                 Page->ValueList->Occurence(i));
        return valeurs;
    }

    std::unique_ptr<TForm> Forme;
    RefPtr<tests::TSourceStatsEssai> Source{vx::Creer<tests::TSourceStatsEssai>()};
    TFormGenerationStatistiquesListe* Page = nullptr;
};

// The label combo holds one entry more than the column combo, "<Données sources>" at index 0, so
// column i is entry i + 1 there. The third column has an empty long title and shows its place
// counted from one: index 2 gives "3".
TEST_F(GraphiqueStats, LesCombosListentLesColonnesEtChoisissentLaPremiereCleDeTri) {
    Source->AjouterColonne(u"Nom", u"Nom de l'élève");
    Source->AjouterColonne(u"Ville", u"Ville");
    Source->AjouterColonne(u"Code", u"");
    Source->NomTri1 = u"Ville";
    Creer();

    EXPECT_EQ(Items(*Page->CBColonnes), (std::vector<std::string>{"Nom de l'élève", "Ville", "3"}))
        << "a column without long title shows its place";
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), 1) << "the first sort key's column";
    EXPECT_EQ(Items(*Page->CBCaptions),
              (std::vector<std::string>{"<Données sources>", "Nom de l'élève", "Ville", "3"}));
    EXPECT_EQ(Page->CBCaptions->ItemIndex(), 0);
    EXPECT_TRUE(Page->PieGraph->Visible());
    EXPECT_TRUE(Page->CBColonnes->Enabled());
}

// The sort key names no column of the source, so the choice falls back to index 0 instead of
// leaving the combo empty.
TEST_F(GraphiqueStats, SansCleDeTriConnueLaPremiereColonneEstChoisie) {
    Source->AjouterColonne(u"Nom", u"Nom");
    Source->AjouterColonne(u"Ville", u"Ville");
    Source->NomTri1 = u"Absente";
    Creer();
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), 0);
}

// An empty source must be accepted both when the page is built and when it is refreshed.
TEST_F(GraphiqueStats, SansColonneLeGrapheEstCacheEtLeComboInactif) {
    Creer();
    EXPECT_FALSE(Page->PieGraph->Visible());
    EXPECT_FALSE(Page->CBColonnes->Enabled());
    Page->Actualiser();
    EXPECT_FALSE(Page->AvecDonnees());
}

// Follows the data column through three states: cells of two columns selected, one whole column
// selected, then two. Only the middle state yields a data column; the others give index -1 and the
// generic caption.
TEST_F(GraphiqueStats, UneSelectionSurDeuxColonnesEstPersonnalisee) {
    TInfoColonne* nom = Source->AjouterColonne(u"Nom", u"Nom");
    TInfoColonne* ville = Source->AjouterColonne(u"Ville", u"Ville");
    Creer();
    // The arguments are text, column and row. Equal texts are grouped: "Lyon" occurs twice and
    // "Alice" once, which makes two slices with 2 as the first value.
    Source->Selectionner({Texte(u"Alice", 0, 1), Texte(u"Lyon", 1, 1), Texte(u"Lyon", 1, 2)});
    Page->Actualiser();

    EXPECT_EQ(Utf16VersUtf8(Page->PieGraph->Caption()), "Sélection personnalisée");
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), -1);
    EXPECT_EQ(Page->ColonneDonnees(), nullptr);
    ASSERT_EQ(Page->PieGraph->Serie().Count(), 2);
    EXPECT_EQ(Page->PieGraph->Serie()[0]->ValName, u"Lyon") << "the larger group first";
    EXPECT_EQ(Page->PieGraph->Serie()[0]->ValDouble, 2);
    EXPECT_TRUE(Page->AvecDonnees());

    // One column selected in the list is the data column.
    ville->Selected = true;
    Page->Actualiser();
    EXPECT_EQ(Utf16VersUtf8(Page->PieGraph->Caption()), "Ville");
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), 1);
    // A fatal check, because back() on an empty container is undefined.
    ASSERT_FALSE(Source->Evidences.empty());
    EXPECT_EQ(Source->Evidences.back(), Paire(ville, ville))
        << "no label column: the data column is highlighted twice";

    // Two selected columns are no data column.
    nom->Selected = true;
    Page->Actualiser();
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), -1);
    EXPECT_EQ(Utf16VersUtf8(Page->PieGraph->Caption()), "Sélection personnalisée");
}

TEST_F(GraphiqueStats, LesCombosSuiventLesColonnesDeLaListe) {
    Source->AjouterColonne(u"Nom", u"Nom");
    Source->AjouterColonne(u"Ville", u"Ville");
    Source->AjouterColonne(u"Code", u"Code");
    Creer();
    // Entry 2 is column 1, Ville, since entry 0 stands for the source data. The change handler is
    // called by hand after the index is set.
    Page->CBCaptions->SetItemIndex(2);
    Page->CBCaptionsChange();
    ASSERT_EQ(Page->ColonneLibelles(), Source->Colonne(1));

    // The list drops Nom and gains Classe: nothing refers to a column gone.
    Source->RetirerColonne(0);
    // The columns go from Nom, Ville, Code to Ville, Code, Classe. Ville moves from index 1 to 0,
    // so the page has to find its label column again by the column itself and not by its old
    // position.
    Source->AjouterColonne(u"Classe", u"Classe");
    Source->Colonne(0)->Selected = true;
    Page->Actualiser();
    EXPECT_EQ(Items(*Page->CBColonnes), (std::vector<std::string>{"Ville", "Code", "Classe"}));
    EXPECT_EQ(Page->CBColonnes->ItemIndex(), 0);
    EXPECT_EQ(Page->ColonneDonnees(), Source->Colonne(0));
    EXPECT_EQ(Page->ColonneLibelles(), Source->Colonne(0)) << "the label column stays";
    // Ville is now column 0, hence entry 0 + 1.
    EXPECT_EQ(Page->CBCaptions->ItemIndex(), 1);

    // Ville was both the data and the label column. Once it is removed both must become null, and
    // the label combo returns to its source data entry.
    Source->RetirerColonne(0);
    Page->Actualiser();
    EXPECT_EQ(Page->ColonneDonnees(), nullptr);
    EXPECT_EQ(Page->ColonneLibelles(), nullptr);
    EXPECT_EQ(Page->CBCaptions->ItemIndex(), 0);
}

// Eleven cells "Lyon" of the column Ville, labelled by the column Nom:
// Zoé four times, "alice" and "Bob" three times each, one row without name.
class GraphiqueStatsLibelles : public GraphiqueStats {
protected:
    // The columns must exist before Creer builds the page, and the selection must be set before
    // Actualiser analyses it. Name and town cells share the row y + 1, which is what ties a label
    // to its data cell.
    GraphiqueStatsLibelles() {
        const char16_t* noms[] = {u"Bob",   u"Zoé", u"alice", u"Zoé",   u"",   u"Bob",
                                  u"alice", u"Zoé", u"Bob",   u"alice", u"Zoé"};
        std::vector<TypeInfosCell> libelles;
        for (int y = 0; y < 11; ++y) {
            libelles.push_back(Texte(noms[y], 0, y + 1));
            Villes.push_back(Texte(u"Lyon", 1, y + 1));
        }
        // Row 12 has no name cell. It adds a second slice, so a click on "Lyon" must keep this
        // cell out of the value list.
        Villes.push_back(Texte(u"Paris", 1, 12));
        Source->AjouterColonne(u"Nom", u"Nom", libelles);
        Source->AjouterColonne(u"Ville", u"Ville", Villes);
        Creer();
        Source->Selectionner(Villes);
        Page->Actualiser();
    }
    // Calls the chart's click handler directly, without a mouse event. A failed ASSERT here leaves
    // only this helper; the calling test goes on with its own checks.
    void Cliquer(const char16_t* ATranche) {
        TGraphValue* tranche = Tranche(ATranche);
        ASSERT_NE(tranche, nullptr);
        ASSERT_TRUE(Page->PieGraph->OnValueClick);
        Page->PieGraph->OnValueClick(Page->PieGraph, tranche, 0, 0);
    }
    // Twelve cells, eleven "Lyon" and one "Paris", kept so that a test can compare their number
    // with what the source holds.
    std::vector<TypeInfosCell> Villes;
};

TEST_F(GraphiqueStatsLibelles, SansLibellesLaListeMontreLesTextesDesCellules) {
    Cliquer(u"Lyon");
    EXPECT_EQ(Valeurs(), (std::vector<std::pair<std::string, int>>{{"Lyon", 11}}));
    EXPECT_EQ(Utf16VersUtf8(Page->LblValues->Caption()), "Valeurs de Lyon");
    EXPECT_EQ(Page->PieGraph->SelectedValue(), Tranche(u"Lyon"));
}

// The counts add up to the slice: 4 + 3 + 3 + 1 = 11. "alice" and "Bob" tie at 3, and ignoring
// case puts "alice" first, whereas a plain comparison of character codes would put "Bob" first.
TEST_F(GraphiqueStatsLibelles, LesLibellesParOccurenceDecroissantePuisSansCasse) {
    Cliquer(u"Lyon");
    Page->CBCaptions->SetItemIndex(1);
    Page->CBCaptionsChange();

    EXPECT_EQ(Page->ColonneLibelles(), Source->Colonne(0));
    // The slice is chosen again with the labels; the empty name falls back
    // to the data cell's own text.
    EXPECT_EQ(Valeurs(), (std::vector<std::pair<std::string, int>>{
                             {"Zoé", 4}, {"alice", 3}, {"Bob", 3}, {"Lyon", 1}}));
    EXPECT_EQ(Source->Evidences.back(), Paire(nullptr, Source->Colonne(0)));

    // Back to the cells' own texts.
    Page->CBCaptions->SetItemIndex(0);
    Page->CBCaptionsChange();
    EXPECT_EQ(Page->ColonneLibelles(), nullptr);
    EXPECT_EQ(Valeurs(), (std::vector<std::pair<std::string, int>>{{"Lyon", 11}}));
}

// The column is taken whole, so the source ends up with all twelve cells. The value list stays
// empty until a slice is clicked.
TEST_F(GraphiqueStatsLibelles, ChoisirUneColonnePrendSesCellulesEtLaMetEnEvidence) {
    Page->CBColonnes->SetItemIndex(1);
    Page->CBColonnesChange();
    EXPECT_EQ(Page->ColonneDonnees(), Source->Colonne(1));
    EXPECT_EQ(Source->GetCellules().size(), Villes.size())
        << "the generator analyses the column's cells";
    EXPECT_EQ(Source->Evidences.back(), Paire(Source->Colonne(1), Source->Colonne(1)));
    EXPECT_EQ(Utf16VersUtf8(Page->PieGraph->Caption()), "Ville");
    EXPECT_EQ(Page->ValueList->Count(), 0);

    // Clearing lets go of the analysed cells.
    Page->Vider();
    EXPECT_TRUE(Source->GetCellules().empty());
    EXPECT_TRUE(Source->Colonne(1)->FStatInfosCell.empty());
    EXPECT_FALSE(Page->AvecDonnees());
}

// Counts are compared before texts: "z" with 5 precedes "A" with 2 although it comes later in the
// alphabet. "A" and "a" are separate keys of the map with equal counts, and they compare as equal.
TEST(ValueListComparer, CompteDecroissantPuisLibelleSansCasse) {
    const std::map<String, std::int32_t> comptes{{u"b", 2}, {u"A", 2}, {u"a", 2}, {u"z", 5}};
    const TValueListComparer c = TValueListComparer::CreateDico(comptes);
    EXPECT_LT(c.Compare(u"z", u"A"), 0) << "more occurrences first";
    EXPECT_GT(c.Compare(u"b", u"z"), 0);
    EXPECT_LT(c.Compare(u"A", u"b"), 0);
    EXPECT_LT(c.Compare(u"a", u"B"), 0) << "the case of ASCII letters is ignored";
    EXPECT_EQ(c.Compare(u"A", u"a"), 0);
}

}  // namespace
}  // namespace vx
