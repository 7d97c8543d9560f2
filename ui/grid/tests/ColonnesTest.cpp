/*
 * Checks how a list's grid manages its columns, from adding and removing them to their order,
 * visibility, widths and header groups. Most tests start from a fresh grid holding A, B and C, act
 * through the grid's methods, then compare the displayed names and the width block, so that a
 * change to the descriptors that failed to reach the grid shows up. Notices to the panel are read
 * from the call journal, which a test clears before the step it watches. A few tests drive the
 * descriptor tables directly, to settle who owns a column and how a number is looked up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;
using Noms = std::vector<String>;

// A list with three columns A, B, C of widths 50, 60 and 70.
struct TroisColonnes : ListeEssai {
    // The order of these calls fixes the numbers: A is 1, B is 2, C is 3. Tests below use the
    // numbers directly, so reordering the calls would break them.
    TroisColonnes() {
        Grille->AjouterColonne(std::make_unique<TInfoColonne>(u"A", 50, u""));
        Grille->AjouterColonne(std::make_unique<TInfoColonne>(u"B", 60, u""));
        Grille->AjouterColonne(std::make_unique<TInfoColonne>(u"C", 70, u""));
    }
    std::vector<std::int32_t> Numeros() {
        std::vector<std::int32_t> numeros;
        for (const char16_t* nom : {u"A", u"B", u"C"})
            numeros.push_back(Grille->GetNumeroColonne(nom));
        return numeros;
    }
};

TEST(ColonnesGrille, AjouterNumeroteEtMontreLesColonnesDansLOrdre) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    // The call returns the column's number, counted from 1, whereas grid positions such as the one
    // GetColonneGrille takes count from 0.
    EXPECT_EQ(g.AjouterColonne(std::make_unique<TInfoColonne>(u"A", 50, u"")), 1);
    EXPECT_EQ(g.AjouterColonne(std::make_unique<TInfoColonne>(u"B", 60, u"")), 2);
    EXPECT_EQ(g.AjouterColonne(std::make_unique<TInfoColonne>(u"C", 70, u"")), 3);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"B", u"C"}));
    EXPECT_EQ(g.GetColonne(2)->Numero, 2);
    // The cast turns the grid's address into that of its IGrilleColonnes part, the interface the
    // descriptor uses to reach its grid.
    EXPECT_EQ(g.GetColonne(2)->KLXStringList, static_cast<IGrilleColonnes*>(&g));
    // The block starts with the number of widths, followed by the widths themselves: 3, then 50,
    // 60, 70.
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{3, 50, 60, 70}));
    EXPECT_EQ(std::vector<std::int32_t>(g.SequenceCreation().Items()),
              (std::vector<std::int32_t>{1, 2, 3}));
}

// Removing a column closes the gap in the numbers: with B (2) gone, C goes from 3 to 2. A number
// kept from before a removal may therefore name another column afterwards, while a name still
// finds the right one.
TEST(ColonnesGrille, SupprimerRenumeroteEtRedonneLesLargeurs) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    // An unknown number is answered with false and removes nothing; the count of 2 after the next
    // call confirms it.
    EXPECT_FALSE(g.SupprimerColonne(9));
    EXPECT_TRUE(g.SupprimerColonne(2));
    EXPECT_EQ(g.NombreColonnes(), 2);
    EXPECT_EQ(g.GetColonneParNom(u"C")->Numero, 2);
    EXPECT_EQ(g.GetColonneParNom(u"B"), nullptr);
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"C"}));
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{2, 50, 70})) << "C's width moved with C";
    EXPECT_EQ(std::vector<std::int32_t>(g.SequenceCreation().Items()),
              (std::vector<std::int32_t>{1, 2}))
        << "the creation sequence follows the renumbering";
}

// The display tables hold pointers they do not own, so each must be emptied along with the
// descriptors; an entry left behind would point to a freed column.
TEST(ColonnesGrille, ViderColonnesRemetLaGrilleAZero) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.ViderColonnes();
    EXPECT_EQ(g.NombreColonnes(), 0);
    EXPECT_EQ(g.ColCount(), 0);
    EXPECT_EQ(g.ColonnesOrdonnees().Count(), 0);
    EXPECT_EQ(g.ColonnesVisibles().Count(), 0);
    EXPECT_EQ(g.SequenceCreation().Count(), 0);
}

TEST(ColonnesGrille, MasquerPuisMontrerRendLaPlaceDAffichage) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColonneVisibleParNom(u"A", false);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"B", u"C"}));
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{2, 60, 70}));
    // Position 0 means the column exists but is hidden; an unknown column gives -1.
    EXPECT_EQ(g.GetPositionVisible(1), 0);
    // Looking at the last notice is enough here, and leaves out those recorded while the columns
    // were being added.
    EXPECT_EQ(essai.Liste->Appels.back(), "ColonneMasquee 1");
    g.SetColonneVisibleParNom(u"A", true);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"B", u"C"}));
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{3, 50, 60, 70}));
    EXPECT_EQ(g.GetPositionVisible(1), 1);
}

TEST(ColonnesGrille, CeQueLaVisibiliteRefuse) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.GetColonneParNom(u"A")->ToujoursVisible = true;
    // The journal is emptied so that the check below concerns the refused hiding and not the
    // setup.
    essai.Liste->Appels.clear();
    g.SetColonneVisible(1, false);
    EXPECT_TRUE(g.ColonneVisible(1)) << "an always-visible column stays";
    EXPECT_TRUE(essai.Liste->Appels.empty()) << "and the panel hears of no hidden column";

    // B is hidden before it loses Autorisee, so that the later request to show it has something to
    // refuse. On a column still visible, the request would prove nothing.
    g.SetColonneVisible(2, false);
    g.GetColonneParNom(u"B")->Autorisee = false;
    g.SetColonneVisible(2, true);
    EXPECT_FALSE(g.ColonneVisibleParNom(u"B")) << "an unavailable column is not shown";

    g.SetColonneVisible(42, false);  // no such column: nothing
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"C"}));
}

TEST(ColonnesGrille, UneColonneFixeQuitteLaGrille) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    TAbstractInfoColonne* b = g.GetColonneParNom(u"B");
    // Set beforehand to show that fixing a column overrides it: an always-visible column refuses
    // to be hidden, yet SetFixed clears the flag and B leaves the grid.
    b->ToujoursVisible = true;
    b->SetFixed(true);
    EXPECT_TRUE(b->Fixed());
    EXPECT_FALSE(b->Autorisee);
    EXPECT_FALSE(b->ToujoursVisible);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"A", u"C"}));
    EXPECT_EQ(g.GetRangColonne(b->Numero), 2) << "it keeps its place in display order";
}

TEST(ColonnesGrille, SetRangColonneDeplaceDansLOrdreDAffichage) {
    struct Cas {
        std::int32_t Numero, Rang;
        Noms Attendu;
    };
    // Ranks count from 1. A rank past the end means last, so {1, 10} sends A behind C; a rank of 0
    // or less, or an unknown number such as 7, leaves the order alone.
    const Cas cas[] = {
        {3, 1, {u"C", u"A", u"B"}}, {1, 10, {u"B", u"C", u"A"}}, {2, 2, {u"A", u"B", u"C"}},
        {1, 0, {u"A", u"B", u"C"}}, {1, -3, {u"A", u"B", u"C"}}, {7, 1, {u"A", u"B", u"C"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Numero << " -> " << c.Rang);
        // Each case gets its own grid, since a move made by one case would change the starting
        // order of the next.
        TroisColonnes essai;
        essai.Grille->SetRangColonne(c.Numero, c.Rang);
        EXPECT_EQ(essai.NomsGrille(), c.Attendu);
    }
}

TEST(ColonnesGrille, UnRangChangeAvecUneColonneMasqueeGardeLesAutresEnPlace) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColonneVisibleParNom(u"B", false);
    // Ranks count hidden columns too. From A, B, C, moving C to rank 1 gives C, A, B, so B stands
    // at rank 3 while the grid shows just C and A.
    g.SetRangColonneParNom(u"C", 1);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"C", u"A"}));
    EXPECT_EQ(g.GetRangColonneParNom(u"B"), 3);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{2, 70, 50}));
    g.SetColonneVisibleParNom(u"B", true);
    EXPECT_EQ(essai.NomsGrille(), (Noms{u"C", u"A", u"B"}));
}

TEST(ColonnesGrille, RecherchesParNomNumeroEtPosition) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetRangColonne(3, 1);         // C, A, B
    g.SetColonneVisible(1, false);  // grid: C, B
    EXPECT_EQ(g.GetRangColonneParNom(u"A"), 2);
    EXPECT_EQ(g.GetRangColonneParNom(u"Z"), -1);
    EXPECT_EQ(g.GetRangColonne(3), 1);
    EXPECT_EQ(g.GetRangColonne(9), -1);
    EXPECT_EQ(g.GetPositionVisible(2), 2);
    EXPECT_EQ(g.GetPositionVisible(1), 0) << "hidden";
    EXPECT_EQ(g.GetPositionVisible(9), -1) << "unknown";
    EXPECT_EQ(g.GetNumeroColonne(u"B"), 2);
    EXPECT_EQ(g.GetNumeroColonne(u"b"), -1);
    EXPECT_EQ(g.GetNomColonne(3), u"C");
    EXPECT_EQ(g.GetNomColonne(0), u"");
    EXPECT_EQ(g.GetNomColonneVisible(2), u"B");
    EXPECT_EQ(g.GetNomColonneVisible(3), u"");
    // The numbering base differs between lookups. GetColonneOrdonnee and GetColonneGrille count
    // from 0, so index 1 of C, A, B is A; GetColonneVisible, GetNumeroColonneOrdonnee and the rank
    // methods count from 1, so place 2 is A. Out-of-range places give nullptr, -1 or an empty
    // name, depending on the return type.
    EXPECT_EQ(g.GetColonneOrdonnee(1)->Nom, u"A");
    EXPECT_EQ(g.GetColonneOrdonnee(3), nullptr);
    EXPECT_EQ(g.GetColonneGrille(0)->Nom, u"C");
    EXPECT_EQ(g.GetColonneGrille(-1), nullptr);
    EXPECT_EQ(g.GetColonneVisible(1)->Nom, u"C");
    EXPECT_EQ(g.GetColonneVisible(0), nullptr);
    EXPECT_EQ(g.GetColonneVisibleParNom(u"A"), nullptr);
    EXPECT_EQ(g.GetColonneVisibleParNom(u"B")->Nom, u"B");
    EXPECT_EQ(g.GetNumeroColonneVisible(1), 3);
    EXPECT_EQ(g.GetNumeroColonneVisible(3), -1);
    EXPECT_EQ(g.GetNumeroColonneOrdonnee(2), 1);
    EXPECT_EQ(g.GetNumeroColonneOrdonnee(4), -1);
    EXPECT_TRUE(g.ColonneVisibleParNom(u"C"));
    EXPECT_FALSE(g.ColonneVisibleParNom(u"A"));
}

// Names are compared exactly, with no case folding, for plain and accented letters alike.
// Descriptors on the stack can be listed because this table does not free what it holds.
TEST(ColonnesGrille, GetByNomDistingueLaCasse) {
    TTableInfoColonneOrdonnee table;
    TInfoColonne nom(u"NOM", 40, u"");
    TInfoColonne prenom(u"Prénom", 40, u"");
    table.Add(&nom);
    table.Add(&prenom);
    EXPECT_EQ(table.GetByNom(u"NOM"), &nom);
    EXPECT_EQ(table.GetByNom(u"Nom"), nullptr);
    EXPECT_EQ(table.GetByNom(u"prénom"), nullptr);
    EXPECT_EQ(table.GetByNom(u"Prénom"), &prenom);
}

// A descriptor that notes its own destruction.
class TColonneNotantSaFin : public TInfoColonne {
public:
    TColonneNotantSaFin(const String& ANom, std::vector<String>& AFins)
        : TInfoColonne(ANom, 40, u""), FFins(AFins) {}
    // Nom can still be read here: the base class's members are destroyed after this body has run.
    // The vector is held by reference and must outlive the descriptor.
    ~TColonneNotantSaFin() override { FFins.push_back(Nom); }

private:
    std::vector<String>& FFins;
};

TEST(ColonnesGrille, SeuleLaTableDeCreationLibereSesDescripteurs) {
    std::vector<String> fins;
    {
        TTableInfoColonneOrdreCreation creation;
        TTableInfoColonneOrdonnee ordonnee;
        // Add on the creation table takes ownership and returns the plain pointer, which the
        // display table then lists without owning it.
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"})
            ordonnee.Add(creation.Add(std::make_unique<TColonneNotantSaFin>(nom, fins)));
        // The display table is emptied first, so that it holds no pointer to B when the creation
        // table frees it below.
        ordonnee.Clear();
        EXPECT_TRUE(fins.empty()) << "a display table does not own its descriptors";
        EXPECT_EQ(creation.Count(), 4);

        creation.Supprimer(creation.GetByNom(u"B"));
        EXPECT_EQ(fins, (Noms{u"B"}));
        EXPECT_EQ(creation.GetByNumero(2)->Nom, u"C") << "the later ones move up";
        // This descriptor lives on the stack, so deleting it would be an error; the table must
        // find a descriptor in its own list before freeing it.
        TInfoColonne etrangere(u"X", 40, u"");
        creation.Supprimer(&etrangere);
        EXPECT_EQ(creation.Count(), 3) << "a descriptor not listed is left alone";

        creation.Clear();
        EXPECT_EQ(fins, (Noms{u"B", u"A", u"C", u"D"}));
        EXPECT_EQ(creation.Count(), 0);
        // E is left in place for the table's destructor to free at the end of the block, which is
        // why the journal is declared outside it.
        creation.Add(std::make_unique<TColonneNotantSaFin>(u"E", fins));
    }
    EXPECT_EQ(fins, (Noms{u"B", u"A", u"C", u"D", u"E"})) << "the table frees what is left";
}

// The creation table reads a number as a place counted from 1 and ignores the Numero field, while
// the display table searches for that field. The two agree as long as each Numero equals its
// creation place, which is what renumbering after a removal preserves.
TEST(ColonnesGrille, LesTablesTrouventParNumeroChacuneASaFacon) {
    TTableInfoColonneOrdreCreation creation;
    TAbstractInfoColonne* a = creation.Add(std::make_unique<TInfoColonne>(u"A", 40, u""));
    TAbstractInfoColonne* b = creation.Add(std::make_unique<TInfoColonne>(u"B", 40, u""));
    a->Numero = 2;  // a number that does not match its place
    b->Numero = 1;
    EXPECT_EQ(creation.GetByNumero(1), a) << "by place in creation order";
    EXPECT_EQ(creation.GetByNumero(3), nullptr);
    TTableInfoColonneOrdonnee ordonnee;
    ordonnee.Add(a);
    ordonnee.Add(b);
    EXPECT_EQ(ordonnee.GetByNumero(1), b) << "by Numero";
    EXPECT_EQ(ordonnee.GetByNumero(3), nullptr);
}

TEST(ColonnesGrille, LargeursDesColonnes) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetLargeurColonneParNom(u"B", 90);
    EXPECT_EQ(g.GetLargeurColonne(2), 90);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{3, 50, 90, 70}));
    // Hiding C takes its width out of the block, so the 33 set next is kept by the descriptor
    // alone.
    g.SetColonneVisible(3, false);
    g.SetLargeurColonne(3, 33);
    EXPECT_EQ(g.GetLargeurColonneParNom(u"C"), 33);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{2, 50, 90})) << "a hidden column's width is its own";
    // No such column: the width of the grid column before it, or of the
    // first one by name.
    EXPECT_EQ(g.GetLargeurColonne(2 + 100), 64);
    EXPECT_EQ(g.GetLargeurColonneParNom(u"Z"), 50);
}

// Column A starts at x = 1 and covers 1 to 50, with its line at 51; B covers 52 to 111, with its
// line at 112; C starts at 113. A line belongs to the column on its left, and an x past the last
// column still answers that column. A negative x, or a grid without columns, gives an empty name.
TEST(ColonnesGrille, ColonneEnXEtXDeColonneSuiventLesLargeurs) {
    TroisColonnes essai;  // widths 50, 60, 70, lines of 1
    TVelmontListe& g = *essai.Grille;
    EXPECT_EQ(g.ColonneEnX(-1), u"");
    EXPECT_EQ(g.ColonneEnX(0), u"A");
    EXPECT_EQ(g.ColonneEnX(51), u"A");
    EXPECT_EQ(g.ColonneEnX(52), u"B");
    EXPECT_EQ(g.ColonneEnX(112), u"B");
    EXPECT_EQ(g.ColonneEnX(113), u"C");
    EXPECT_EQ(g.ColonneEnX(5000), u"C");
    EXPECT_EQ(g.XDeColonne(u"A"), 1);
    EXPECT_EQ(g.XDeColonne(u"C"), 1 + 51 + 61);
    EXPECT_EQ(g.LargeurColonneCoche(), 0);
    g.SetColonneCoche(true);
    EXPECT_EQ(g.LargeurColonneCoche(), 51);
    g.ViderColonnes();
    EXPECT_EQ(g.ColonneEnX(10), u"");
}

TEST(ColonnesGrille, RecopierLargeursPrevientPourCellesQuiChangent) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    essai.Liste->Appels.clear();
    // Under the lock, the new width stays in the grid. SetColWidth takes a grid position counted
    // from 0, so position 1 is B, which the notice below names by its number, 2.
    g.DebutMaj();
    // Outside a lock the width would reach the descriptor at once.
    g.SetColWidth(1, 99);
    g.RecopierLargeurs();
    EXPECT_TRUE(essai.Liste->Appels.empty()) << "nothing while updates are locked";
    EXPECT_NE(g.GetColonneParNom(u"B")->Largeur, 99);
    // Releasing the lock copies the waiting widths to the descriptors, with no further call to
    // RecopierLargeurs.
    g.FinMaj();
    EXPECT_EQ(g.GetColonneParNom(u"B")->Largeur, 99);
    // The panel lays itself out again after the widths' notice.
    EXPECT_EQ(essai.Liste->Appels, (std::vector<std::string>{"TailleColonneChangee 2",
                                                             "ColWidthsChanged", "ZonesFixes"}));
    essai.Liste->Appels.clear();
    // The widths now agree, so the notice for a single column is absent, but the general one is
    // sent all the same.
    g.RecopierLargeurs();
    EXPECT_EQ(essai.Liste->Appels, (std::vector<std::string>{"ColWidthsChanged", "ZonesFixes"}))
        << "no column changed this time";
}

TEST(ColonnesGrille, ReinitialiserLargeursRedonneLesLargeursParDefaut) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetLargeurColonne(1, 10);
    g.ReinitialiserLargeurs();
    EXPECT_EQ(g.GetColonne(1)->Largeur, 50);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{3, 50, 60, 70}));
    // A lock still held after the reset would keep later width changes from reaching the
    // descriptors.
    EXPECT_FALSE(g.MajBloquee());
}

TEST(ColonnesGrille, DefinirSequenceCreationRemplaceUneEntreeExistante) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    // The arguments are a column number, then an entry counted from 1. The entry is overwritten,
    // not swapped or inserted, so 1, 2, 3 becomes 3, 2, 3 and a column may appear twice.
    g.DefinirSequenceCreation(3, 1);
    g.DefinirSequenceCreation(1, 4);  // no fourth entry
    EXPECT_EQ(std::vector<std::int32_t>(g.SequenceCreation().Items()),
              (std::vector<std::int32_t>{3, 2, 3}));
}

TEST(ColonnesGrille, LargeurParDefautALaResolutionDeLaGrille) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    // The plain pointer is taken before the move, as the grid owns the descriptor afterwards.
    auto* colonne = colonnePossede.get();
    g.AjouterColonne(std::move(colonnePossede));
    EXPECT_EQ(colonne->GetLargeurDefaultAuDPI(), 80);
    EXPECT_EQ(colonne->Largeur, 80);
    // Going from 96 to 144 DPI multiplies by 1.5, so the default of 80 becomes 120.
    g.ChangeScale(144, 96, true);
    EXPECT_EQ(colonne->GetLargeurDefaultAuDPI(), 120);
    // A column not in a grid yet keeps its 96-DPI width.
    TInfoColonne seule(u"B", 80, u"");
    EXPECT_EQ(seule.GetLargeurDefaultAuDPI(), 80);
}

TEST(ColonnesGrille, LargeurParDefautMesureeDansLaPoliceDeLaGrille) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    TCanvas& canvas = *g.GetCanvasDessin();
    // Puts the grid's font back on the canvas, so that the widths measured here are comparable
    // with those the grid computes.
    g.ReinitialiserPoliceCanvas();
    const std::int32_t zero = canvas.TextWidth(u"0");
    ASSERT_GT(zero, 0);

    auto chiffresPossede = std::make_unique<TInfoColonne>(u"Chiffres", 80, u"");
    auto* chiffres = chiffresPossede.get();
    // The character count must be set before the column is added, since the width is worked out at
    // that moment. It replaces the 80 given to the constructor by the width of six zeros plus
    // margins.
    chiffres->SetNombreDefaultChar(6);
    g.AjouterColonne(std::move(chiffresPossede));
    EXPECT_EQ(chiffres->Largeur, canvas.TextWidth(u"000000") + 8) << "4 pixels each side";

    // A sample text is measured in bold, against the short title.
    auto textePossede = std::make_unique<TInfoColonne>(u"Texte", 80, u"");
    auto* texte = textePossede.get();
    // The sample is much narrower than the title, so the larger of the two, the title, decides the
    // width.
    texte->ChaineLargeurInitialeUC = u"iii";
    texte->TitreCourt = u"Un titre court bien plus large";
    g.AjouterColonne(std::move(textePossede));
    TFontStyles gras;
    gras.Inclure(fsBold);
    canvas.Font.SetStyle(gras);
    const std::int32_t titreGras = canvas.TextWidth(texte->TitreCourt);
    canvas.Font.SetStyle({});
    EXPECT_EQ(texte->Largeur, titreGras + 8);
    EXPECT_GT(titreGras, canvas.TextWidth(texte->TitreCourt)) << "the bold width was used";
    EXPECT_TRUE(canvas.Font.Style().EstVide()) << "the canvas's style is given back";
}

TEST(ColonnesGrille, UnModeleDeCelluleDonneSaLargeurDansSonStyle) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"Montant", 80, u"");
    auto* colonne = colonnePossede.get();
    // A model cell carries its own font style, and its text is measured in that style. Like the
    // sample text, it must be in place before the column is added.
    colonne->ChaineTypeCol = TypeInfosCell::CreateStd(u"Montant total", taLeftJustify, u"");
    colonne->ChaineTypeCol.FFontStyle.Inclure(fsBold);
    colonne->ChaineLargeurInitialeUC = u"x";  // the model wins over a sample text
    g.AjouterColonne(std::move(colonnePossede));
    TCanvas& canvas = *g.GetCanvasDessin();
    g.ReinitialiserPoliceCanvas();
    TFontStyles gras;
    gras.Inclure(fsBold);
    canvas.Font.SetStyle(gras);
    const std::int32_t attendu = canvas.TextWidth(u"Montant total") + 8;
    canvas.Font.SetStyle({});
    EXPECT_EQ(colonne->Largeur, attendu);
    EXPECT_GT(attendu, canvas.TextWidth(u"Montant total") + 8) << "measured in the model's bold";
    std::int32_t largeur = 0;
    ASSERT_TRUE(colonne->LargeurChaineTypeCol(largeur));
    EXPECT_EQ(largeur, attendu - 8) << "the text alone, without the margins";
    // Without a model there is nothing to measure, and the method says so by returning false.
    TInfoColonne sansModele(u"B", 80, u"");
    EXPECT_FALSE(sansModele.LargeurChaineTypeCol(largeur));
}

TEST(ColonnesGrille, UneLargeurLueDuMagasinNEstPasRecalculee) {
    ListeEssai essai;
    auto colonnePossede = std::make_unique<TInfoColonne>(u"A", 80, u"");
    auto* colonne = colonnePossede.get();
    colonne->Largeur = 140;
    // This mark keeps the 140 when the column is added; otherwise the width would be worked out
    // from the default of 80.
    colonne->SetLargeurLuePersistance();
    essai.Grille->AjouterColonne(std::move(colonnePossede));
    EXPECT_EQ(colonne->Largeur, 140);
    EXPECT_EQ(essai.Grille->ColWidthsBloc(), (TEtendues{1, 140}));
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(ColonnesEtGroupes, SupprimerUneColonneLaRetireDeSesGroupes) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    // The arguments are the column's name, the group's id, its level and its title. B is put in
    // two groups at different levels, so its removal has to reach both.
    g.DefinirGroupeColonnes(u"B", 1, 0, u"Groupe");
    g.DefinirGroupeColonnes(u"C", 1, 0, u"Groupe");
    g.DefinirGroupeColonnes(u"B", 2, 1, u"Autre");
    g.SupprimerColonne(2);
    TGroupeColonne groupe;
    ASSERT_TRUE(g.TrouverGroupeParId(1, groupe, 0));
    // Members are held by name, so C stays in the group even though its number has just gone from
    // 3 to 2.
    EXPECT_EQ(groupe.NomsColonnes, (std::set<String>{u"C"}));
    ASSERT_TRUE(g.TrouverGroupeParId(2, groupe, 1));
    // A group that loses its last column is still found, with an empty set of names.
    EXPECT_TRUE(groupe.NomsColonnes.empty());
}

// The header holds one row for each level down to the deepest one used by a visible column, plus
// the title row: level 0 gives 2 rows, level 1 gives 3. The total row count moves with it, so the
// ten data rows remain: 2 + 10 = 12.
TEST(ColonnesEtGroupes, LesLignesDeTitreSuiventLesGroupesDesColonnesVisibles) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.SetRowCount(11);  // one title row, ten data rows
    g.SetLignesTitreSelonGroupes(true);
    g.DefinirGroupeColonnes(u"A", 1, 0, u"Haut");
    // The group row 0, then the column titles.
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.RowCount(), 12) << "the data rows are kept";
    g.DefinirGroupeColonnes(u"B", 2, 1, u"Milieu");
    EXPECT_EQ(g.FixedRows(), 3);
    // A group of a hidden column does not count.
    g.SetColonneVisibleParNom(u"B", false);
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.RowCount(), 12);
    // The creation row comes under the column titles.
    g.SetKlxOptions({AvecMultiSelec, AvecCreation});
    g.AppliquerColonnes();
    EXPECT_EQ(g.FixedRows(), 3);
    // Three fixed rows, for the group, the titles and the creation row, plus the ten data rows.
    EXPECT_EQ(g.RowCount(), 13);
}

// Two separate settings are involved: SetLignesTitreSelonGroupes, not called here, lets groups add
// title rows, while AvecGroupesColonnes is already on and can be turned off by itself.
TEST(ColonnesEtGroupes, SansLeReglageLesGroupesNeTouchentPasAuxTitres) {
    TroisColonnes essai;
    TVelmontListe& g = *essai.Grille;
    g.DefinirGroupeColonnes(u"A", 1, 0, u"Haut");
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_TRUE(g.AvecGroupesColonnes());
    g.SetAvecGroupesColonnes(false);
    EXPECT_FALSE(g.AvecGroupesColonnes());
}

}  // namespace
}  // namespace vx
