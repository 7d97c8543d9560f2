// The selection over an in-memory table, through a real list: the special
// rows and the articles excluding each other, the choice read back by
// article number, the filter, the row order with and without an index, the
// general box, deleted articles, refills, and the typed content's record
// hooks and creation line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/tables/Xi.h"
#include "foundation/objects/Possede.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/selection/tables/ContenuSelecXiType.h"
#include "ui/selection/tests/TableAffEssai.h"

namespace vx::tests {
namespace {

using TLigne = TypeLigneEssai;

// Column 0: the name; counts the comparisons and the records each typed
// hook was handed.
class TContenuXiEssai : public TContenuSelecXiEditable<TLigne> {
public:
    using TContenuSelecXiEditable::TContenuSelecXiEditable;

    // Compares by FValeurTri when set.
    bool ParValeur = false;
    // Counted before ParValeur is looked at, so zero after a fill means the comparison was never
    // called, not that it answered "equal".
    int Comparaisons = 0;
    // Grows with each call, including those a list makes by itself, so a test must empty it just
    // before the calls it wants to check.
    std::vector<std::pair<std::uint32_t, String>> Options;  // number, record's name
    int Images = 0, Glyphes = 0, Dessins = 0;
    // The creation line's entry: the name it types (empty: nothing
    // accepted).
    String NomSaisi;
    // The content is created anew for each case, so a single entry here proves that one entry on
    // the creation line added exactly one article.
    std::vector<std::uint32_t> Ajouts;

    // Answering 0 for every pair leaves the order to the tie-break on article numbers. The tests
    // only use the values 0 and 1, so the difference is -1, 0 or 1.
    int ComparerContenus(const TLigne& A1, const TLigne& A2) override {
        ++Comparaisons;
        if (!ParValeur) return 0;
        return A1.FValeurTri - A2.FValeurTri;
    }
    String GetTexteContenu(std::uint32_t, const TLigne& AContenu, std::int32_t) override {
        return AContenu.Nom;
    }
    // The name is kept with the number to show which record came with it: a deleted article 2
    // leaves {2, ""}, a special row {0, ""}.
    bool GetOptionsAffichageContenu(TListeSelec*, std::uint32_t N, const TLigne& AContenu,
                                    std::int32_t, TypeOptionsAffichageCellule&) override {
        Options.emplace_back(N, AContenu.Nom);
        return true;
    }
    // The null image is enough here, because the tests only need to know whether the typed hook
    // was reached.
    TGraphic* GetImageContenu(TListeSelec*, std::uint32_t, const TLigne&, std::int32_t,
                              TypeOptionsAffichageImageCellule&) override {
        ++Images;
        return nullptr;
    }
    TypeInfoChar GetInfoCharContenu(TListeSelec*, std::uint32_t, const TLigne&, std::int32_t,
                                    TypeOptionsAffichageImageCellule&) override {
        ++Glyphes;
        return TypeInfoChar{};
    }
    void DessinerCellulePersonnaliseContenu(TListeSelec*, std::uint32_t, const TLigne&,
                                            std::int32_t, std::int32_t,
                                            const TypeOptionsAffichageCellule&, TCanvas*,
                                            const TRect&) override {
        ++Dessins;
    }
    // Returning false refuses the entry. On success the name is written into the caller's record,
    // and the new row is then expected to show it.
    bool EditerArticle(TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                       TLigne& AContenu) override {
        if (NomSaisi.empty()) return false;
        AContenu.Nom = NomSaisi;
        return true;
    }
    // ANumero must receive the number the table gave, as it is the content's only link to the new
    // article. Table has to be set before this can run.
    void AjouterArticle(const TLigne& AContenu, std::uint32_t& ANumero) override {
        ANumero = Table->Ajouter(AContenu);
        Ajouts.push_back(ANumero);
    }

    // Borrowed from the fixture and set by Attacher; it stays null until then.
    TXi<TLigne>* Table = nullptr;
};

// Each test starts with Delta 1, Alpha 2, Charlie 3 and Bravo 4. Sorted by name the numbers read
// 2, 4, 3, 1, so an order by name can't be mistaken for an order by number.
class ContenuSelecXi : public ::testing::Test {
protected:
    ContenuSelecXi() : Forme(OuvrirFormeEssai(96, {0, 0, 400, 600})) {
        // The body runs once all members are built, so Table already exists although it is
        // declared after Forme. The index is created on the empty table, so the tests rely on it
        // following each later insertion.
        Index = Table->CreerIndex(false, {u"Nom"});
        // Added out of name order: numbers 1 to 4.
        for (const char16_t* nom : {u"Delta", u"Alpha", u"Charlie", u"Bravo"}) Ajouter(nom);
    }
    // The form is closed in the destructor's body, before any member is destroyed, so the content
    // and the table still exist while the list goes away with its window.
    ~ContenuSelecXi() override { FermerFormeEssai(Forme); }

    // Returns the number the table gave. With the default value 0 the articles all tie when they
    // are compared by value.
    std::uint32_t Ajouter(const String& ANom, std::int32_t AValeur = 0) {
        TLigne l;
        l.Nom = ANom;
        l.FValeurTri = AValeur;
        return Table->Ajouter(l);
    }
    // Must come before CreerListe, which hands Contenu to the list. It also drops the fixture's
    // reference to the previous content, so a test that loops first detaches its list from it.
    void Attacher(const RefPtr<TContenuXiEssai>& AContenu) {
        Contenu = AContenu;
        Contenu->Table = Table.get();
    }
    // The content is given last, when the list already has its parent, its bounds and column 0,
    // since the rows are read as soon as this returns.
    TListeSelec* CreerListe(const TypeOptionsListeSelec& AOptions) {
        TListeSelec* liste = TListeSelec::Create(Forme.get(), &Container);
        liste->SetParent(Forme.get());
        liste->SetBounds(0, 0, 300, 400);
        liste->DefinirColonnes({0}, {150});
        liste->SetContenu(Contenu.get(), AOptions);
        return liste;
    }
    // Asks the content for the text of each row, so special rows are included and the result
    // follows display order.
    std::vector<String> Noms(TListeSelec* AListe) {
        std::vector<String> noms;
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            noms.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return noms;
    }
    // The names come in row order, not in the order of ticking: ticking Alpha, Charlie, then
    // Aucune reads back as Aucune, Alpha, Charlie.
    std::vector<String> NomsCoches(TListeSelec* AListe) {
        std::vector<String> noms;
        for (const std::int32_t l : AListe->GetLignesCochees())
            noms.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return noms;
    }
    // Gives the first match when a name is shown twice, and -1 when it has no row. A deleted
    // article reads as an empty text, so its row has to be looked up before the deletion.
    std::int32_t Ligne(TListeSelec* AListe, const String& ANom) {
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            if (Contenu->GetTexteCellule(AListe, 0, l) == ANom) return l;
        return -1;
    }
    // This toggles, so a second call on the same name would untick it. The name must be displayed,
    // because the -1 of Ligne is passed on unchecked.
    void Cocher(TListeSelec* AListe, const String& ANom) {
        AListe->InverserCoche(Ligne(AListe, ANom), 0);
    }

    std::unique_ptr<TForm> Forme;
    TContainerEssai Container;
    // Tables are freed by their owner, never by a last reference.
    Possede<TXi<TLigne>> Table{CreerPossede<TXi<TLigne>>()};
    TIndexComparaison_* Index = nullptr;
    // Declared after Table and so destroyed before it: the fixture lets go of the content while
    // the table and its index still exist.
    RefPtr<TContenuXiEssai> Contenu;
};

TEST_F(ContenuSelecXi, LaLigneSpecialeEtLesArticlesSExcluent) {
    // The same clicks are replayed in both modes. With false, ticking Aucune clears Alpha and
    // Charlie; with true, the ticks add up.
    for (const bool compatibles : {false, true}) {
        SCOPED_TRACE(compatibles);
        Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                        std::vector<std::uint32_t>{}));
        // Special rows come before the articles, so Aucune is row 0. The empty second list means
        // that no special row is chosen at first.
        Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, compatibles);
        TListeSelec* liste = CreerListe({cSelecAvecCheck});
        ASSERT_EQ(Noms(liste),
                  (std::vector<String>{u"Aucune", u"Alpha", u"Bravo", u"Charlie", u"Delta"}));

        Cocher(liste, u"Alpha");
        Cocher(liste, u"Charlie");
        Cocher(liste, u"Aucune");
        if (compatibles)
            EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Aucune", u"Alpha", u"Charlie"}));
        else
            EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Aucune"}));
        // The exclusion has to work in the other direction too: an article ticked after Aucune
        // clears Aucune.
        Cocher(liste, u"Bravo");
        if (compatibles)
            EXPECT_EQ(NomsCoches(liste),
                      (std::vector<String>{u"Aucune", u"Alpha", u"Bravo", u"Charlie"}));
        else
            EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Bravo"}));
        // Detaches the list before the next turn replaces Contenu, so that the old list is not
        // left on a content the fixture has released.
        liste->SetContenu(nullptr, {});
    }
}

TEST_F(ContenuSelecXi, LeChoixSeRelitParNumeroSansLesArticlesSupprimes) {
    // Alpha (2) and Charlie (3) chosen at first; Charlie deleted since.
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{2, 3}));
    Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Alpha", u"Charlie"}));
    // There is no refill after the deletion, so number 3 has to be dropped when the choice is
    // read, by checking that the article still exists.
    Table->SupprimerArticle(3);
    EXPECT_EQ(Contenu->GetNumerosChoisis(), (TNumerosXi{2}));

    // What the user ticks is what a validation keeps.
    Cocher(liste, u"Delta");
    // Delta (1) joins Alpha (2), and the deleted Charlie (3) stays out although it was ticked at
    // first. The result is in ascending order, not in the order of ticking.
    EXPECT_TRUE(Contenu->Valider(liste, liste->GetEnsembleCoches().Items(),
                                 liste->GetEnsembleDecoches().Items()));
    EXPECT_EQ(Contenu->GetNumerosChoisis(), (TNumerosXi{1, 2}));
    EXPECT_TRUE(Contenu->GetSpecialesChoisies().empty());
    EXPECT_TRUE(Contenu->NumerosValides().Contains(1));
}

TEST_F(ContenuSelecXi, LeFiltreCacheMemeLesArticlesChoisis) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{2}));
    // Set before the list is created, because the fill is what applies it. Alpha (2) is the
    // initial choice, but without a row there is nothing to tick.
    Contenu->FFiltre = [](std::uint32_t N) { return N != 2; };
    TListeSelec* liste = CreerListe({});
    EXPECT_EQ(Noms(liste), (std::vector<String>{u"Bravo", u"Charlie", u"Delta"}));
    EXPECT_TRUE(liste->GetLignesCochees().empty());
}

TEST_F(ContenuSelecXi, LOrdreDesLignes) {
    // Delta alone gets the value 1 and the others stay at 0. By value, Charlie (3) and Bravo (4)
    // therefore tie and follow their numbers, and Delta comes last.
    Table->Modifier(1, [] {
        TLigne l;
        l.Nom = u"Delta";
        l.FValeurTri = 1;
        return l;
    }());
    struct Cas {
        const char* Quoi;
        bool AvecIndex;
        bool ParValeur;
        std::vector<String> Attendu;
    };
    // A number given twice keeps both its rows, and an unknown number gets none, so five numbers
    // make four rows in each case.
    const Cas cas[] = {
        // Numbers given 4, 1, 3, 1 (twice), and 9 which does not exist.
        {"no index, default comparison: ascending numbers",
         false,
         false,
         {u"Delta", u"Delta", u"Charlie", u"Bravo"}},
        {"no index, by value, ties by number",
         false,
         true,
         {u"Charlie", u"Bravo", u"Delta", u"Delta"}},
        {"index by name, the comparison never asked",
         true,
         true,
         {u"Bravo", u"Charlie", u"Delta", u"Delta"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // The null index is what makes the content sort by its own comparison; with an index, the
        // index alone decides.
        Attacher(Creer<TContenuXiEssai>(
            TContenuSelecXi::SurTable, Table.get(), c.AvecIndex ? Index : nullptr,
            std::vector<std::uint32_t>{4, 1, 3, 1, 9}, std::vector<std::uint32_t>{}));
        Contenu->ParValeur = c.ParValeur;
        TListeSelec* liste = CreerListe({});
        EXPECT_EQ(Noms(liste), c.Attendu);
        if (c.AvecIndex) EXPECT_EQ(Contenu->Comparaisons, 0);
        liste->SetContenu(nullptr, {});
    }
}

TEST_F(ContenuSelecXi, UnTriDescendantRenverseLesLignes) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{}));
    Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
    // Set before the list is created so that the first fill already uses it. Only the articles are
    // reversed; the special row stays on top.
    Contenu->GetInterfaceurListe()->SetSensTri({-1, 1});
    TListeSelec* liste = CreerListe({});
    EXPECT_EQ(Noms(liste),
              (std::vector<String>{u"Aucune", u"Delta", u"Charlie", u"Bravo", u"Alpha"}));
}

TEST_F(ContenuSelecXi, LaCaseGeneraleNeCocheQueLesArticles) {
    struct Cas {
        const char* Quoi;
        std::vector<std::int32_t> SpecialesInitiales;
        TypeEtatCoche Etat;
        std::vector<String> Attendu;
    };
    const Cas cas[] = {
        {"nothing chosen at first: every article, not the special row",
         {},
         cEtatDecoche,
         {u"Alpha", u"Bravo", u"Charlie", u"Delta"}},
        {"mixed: every article, not the special row",
         {},
         cEtatMixte,
         {u"Alpha", u"Bravo", u"Charlie", u"Delta"}},
        {"back to the first choice, the special row with it", {0}, cEtatDecoche, {u"Aucune"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                        std::vector<std::uint32_t>{}));
        // The initial choice decides what an unticked box leads to: with {0} it brings back
        // Aucune, and with nothing chosen at first it gives every article.
        Contenu->DefinirLignesSpeciales({u"Aucune"}, c.SpecialesInitiales, false);
        TListeSelec* liste = CreerListe({cSelecAvecCheck});
        TLignesSelec lignes;
        // This only returns the rows a click on the box should tick; it changes no tick in the
        // list.
        ASSERT_TRUE(Contenu->GetLignesCocheGenerale(liste, c.Etat, lignes));
        std::vector<String> noms;
        for (const std::int32_t l : lignes) noms.push_back(Contenu->GetTexteCellule(liste, 0, l));
        // Sorted so that the check doesn't depend on the order in which the rows are returned.
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, c.Attendu);
        liste->SetContenu(nullptr, {});
    }
}

TEST_F(ContenuSelecXi, LaCaseGeneraleEstCocheeQuandTousLesArticlesLeSont) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{}));
    Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    // Row 0 is Aucune and rows 1 to 4 are the articles. Three of the four are not enough, while
    // all four count as fully ticked even though Aucune is not.
    liste->SetLignesCochees({1, 2, 3});
    EXPECT_NE(Contenu->GetEtatCocheGeneral(liste), cEtatCoche);
    liste->SetLignesCochees({1, 2, 3, 4});
    EXPECT_EQ(Contenu->GetEtatCocheGeneral(liste), cEtatCoche);
}

TEST_F(ContenuSelecXi, UneSuppressionRetireLesNumerosDisparus) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurTable, Table.get(), nullptr,
                                    std::vector<std::uint32_t>{1, 2, 3},
                                    std::vector<std::uint32_t>{}));
    TListeSelec* liste = CreerListe({});
    ASSERT_EQ(Noms(liste), (std::vector<String>{u"Delta", u"Alpha", u"Charlie"}));
    // Both rows are looked up before the deletion, because afterwards Alpha has no text left to
    // find it by.
    const std::int32_t alpha = Ligne(liste, u"Alpha");
    const std::int32_t charlie = Ligne(liste, u"Charlie");
    Table->SupprimerArticle(2);
    // Charlie's row goes too, but its article is still there.
    Contenu->ApresSuppression(liste, {alpha, charlie});
    // The refill starts from the numbers the content still lists. Only 2 was taken out, so Charlie
    // (3) gets its row back.
    liste->Actualiser(false);
    EXPECT_EQ(Noms(liste), (std::vector<String>{u"Delta", u"Charlie"}));
}

TEST_F(ContenuSelecXi, UnArticleSupprimeAfficheSeDessineVide) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{}));
    Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
    TListeSelec* liste = CreerListe({});
    const std::int32_t alpha = Ligne(liste, u"Alpha");
    // Without a refill, the row stays on display and points to number 2, which no longer exists.
    // That is the state every call below has to cope with.
    Table->SupprimerArticle(2);

    TypeOptionsAffichageCellule options;
    TypeOptionsAffichageImageCellule image;
    // The list may already have called the hooks while it was being built, so the records and
    // counts start again from nothing here.
    Contenu->Options.clear();
    Contenu->Images = Contenu->Glyphes = Contenu->Dessins = 0;
    EXPECT_EQ(Contenu->GetTexteCellule(liste, 0, alpha), u"");
    EXPECT_EQ(Contenu->GetImageCellule(liste, 0, alpha, image), nullptr);
    Contenu->GetInfoCharCellule(liste, 0, alpha, image);
    // The null canvas is never used: the typed drawing must not be reached for this row, and the
    // test's own version only counts.
    Contenu->DessinerCellulePersonnalise(liste, 0, alpha, options, nullptr, {0, 0, 10, 10});
    EXPECT_TRUE(Contenu->GetOptionsAffichageCellule(liste, 0, alpha, options));
    EXPECT_EQ(Contenu->Images + Contenu->Glyphes + Contenu->Dessins, 0);
    // The options are asked with the empty record, and so for a special
    // row, with number 0 and its text across the whole row.
    TypeOptionsAffichageCellule speciale;
    EXPECT_TRUE(Contenu->GetOptionsAffichageCellule(liste, 0, 0, speciale));
    EXPECT_TRUE(speciale.FusionLigneEntiere);
    EXPECT_FALSE(options.FusionLigneEntiere);
    EXPECT_EQ(Contenu->Options,
              (std::vector<std::pair<std::uint32_t, String>>{{2, u""}, {0, u""}}));
    // A row still there reaches every typed hook with its record.
    const std::int32_t bravo = Ligne(liste, u"Bravo");
    Contenu->GetImageCellule(liste, 0, bravo, image);
    Contenu->GetInfoCharCellule(liste, 0, bravo, image);
    Contenu->DessinerCellulePersonnalise(liste, 0, bravo, options, nullptr, {0, 0, 10, 10});
    // One call of each of the three hooks, which shows that the zero above came from the missing
    // article and not from hooks that are never reached.
    EXPECT_EQ(Contenu->Images + Contenu->Glyphes + Contenu->Dessins, 3);
}

TEST_F(ContenuSelecXi, UnRemplissageSansGarderNeChoisitRienSaufLePremier) {
    Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurOrdreComplet, Index,
                                    std::vector<std::uint32_t>{}));
    Contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
    // There is no list yet, so the choice is only kept for the first fill.
    Contenu->SetChoix(nullptr, std::vector<std::uint32_t>{3}, {});
    TListeSelec* liste = CreerListe({});
    EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Charlie"}));
    // A refill that isn't asked to keep the ticks clears them, and it doesn't go back to the
    // initial choice of Charlie.
    liste->Actualiser(false);
    EXPECT_TRUE(liste->GetLignesCochees().empty());
    // SetChoix makes the next fill a first one again.
    Contenu->SetChoix(liste, std::vector<std::uint32_t>{1}, std::vector<std::int32_t>{0});
    EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Aucune", u"Delta"}));
}

TEST_F(ContenuSelecXi, UneLigneCreeeEstAjouteeEtChoisie) {
    // The table outlives both turns: Echo is already in it when Foxtrot is created, but the second
    // content lists only 1 and 2 and so doesn't show it.
    for (const bool coches : {true, false}) {
        SCOPED_TRACE(coches);
        Attacher(Creer<TContenuXiEssai>(TContenuSelecXi::SurTable, Table.get(), nullptr,
                                        std::vector<std::uint32_t>{1, 2},
                                        std::vector<std::uint32_t>{}));
        TypeOptionsListeSelec options{cSelecAvecLigneNouveau, cSelecEditableDoubleClic};
        if (coches) options = options + TypeOptionsListeSelec{cSelecAvecCheck};
        TListeSelec* liste = CreerListe(options);
        liste->SetColonnesEditables({0}, {0});
        if (coches) Cocher(liste, u"Delta");
        Contenu->NomSaisi = coches ? u"Echo" : u"Foxtrot";
        // The entry goes through EditerArticle, which types NomSaisi, then AjouterArticle, which
        // stores the record and returns its number.
        ASSERT_TRUE(liste->SaisirCelluleCreation(0, true));
        ASSERT_EQ(Contenu->Ajouts.size(), 1u);
        const String nom = Contenu->NomSaisi;
        // The last counted row is the new article, so the creation line itself is not among the
        // rows that Noms reads.
        EXPECT_EQ(Noms(liste).back(), nom) << "appended to the numbers the content lists";
        if (coches)
            EXPECT_EQ(NomsCoches(liste), (std::vector<String>{u"Delta", nom}));
        else
            EXPECT_EQ(NomsCoches(liste), (std::vector<String>{nom}));
        // With check boxes the new row joins Delta's tick; without them it becomes the whole
        // choice.
        liste->SetContenu(nullptr, {});
    }
}

}  // namespace
}  // namespace vx::tests
