// The table view: rows from the visible articles in rank order, tree
// expansion, keys to rows, and change notices to the grid.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "foundation/text/Utf.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/lists/tests/TableAffListeTest.vxd.h"

namespace vx::tests {
namespace {

using T = TypeNoeudAffTest;

// A tree of nodes; siblings by Ordre; keys Cle1, Cle2 unless told otherwise.
class TTableNoeuds : public TXiTableAffListe_ {
public:
    // The field names are parameters so that a test can take a role away. An empty parent name
    // gives a flat table, an empty expandable name leaves the decision to GetInfosCumul, and the
    // name of a field of another type leaves that role unfilled.
    explicit TTableNoeuds(bool AAvecCles = true, String AChampParente = u"Pere",
                          String AChampDeployable = u"Deployable",
                          String AChampDeploiement = u"Deploye")
        : TXiTableAffListe_(&TArticle<T>::DecrireArticle) {
        DefinirChampsArborescence(AChampParente, AChampDeployable, AChampDeploiement, u"Rang",
                                  u"Visible");
        // Without this call no key field is declared, and the key lookups answer 0 or an empty
        // list even though the records still hold Cle1 and Cle2.
        if (AAvecCles) DefinirChampsCles({u"Cle1", u"Cle2"});
    }

    // An empty Refuses accepts every article; otherwise the article with exactly that name is
    // turned down. Setting Refuses does not move the rows by itself, so the tests follow it with
    // RecalculerLignes.
    bool AccepterArticle(std::uint32_t, const void* AContenu) override {
        return Refuses.empty() || Refuses != static_cast<const T*>(AContenu)->Nom;
    }
    // Compares rather than subtracts, so two distant values cannot overflow. Equal Ordre gives 0,
    // which leaves the order of ties to the caller.
    int ComparerPourTri(const void* A, const void* B) override {
        const auto* a = static_cast<const T*>(A);
        const auto* b = static_cast<const T*>(B);
        return a->Ordre < b->Ordre ? -1 : a->Ordre > b->Ordre ? 1 : 0;
    }
    // Grouping rows by name: "G…" level 1 of 2, "F…" level 2 of 2, others none.
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override {
        const String& nom = Lu(ANumero).Nom;
        // An empty name is ruled out first, since it has no first character to look at.
        if (nom.empty() || (nom[0] != u'G' && nom[0] != u'F')) return false;
        // The expanded state comes from the record's own Deploye, so folding the row shows up
        // here. The level matters when no expandable field is named: a "G" row, at 1 of 2, can
        // then fold, while an "F" row, at the deepest level, cannot.
        AInfos =
            TypeInfoCumul::CreateLevel(Lu(ANumero).Deploye, nom[0] == u'G' ? 1 : 2, 2, dcLigne);
        return true;
    }
    // Logs the number with "+" or "-", for example "3-" when article 3 folds. The entry is written
    // before the callback runs, so the log keeps the order of the calls even if the callback
    // changes the table.
    void SurDeploiementArticle(std::uint32_t ANumero, const void*, bool ADeployer) override {
        Deploiements.push_back(std::to_string(ANumero) + (ADeployer ? "+" : "-"));
        if (PendantDeploiement) PendantDeploiement(ANumero);
    }

    // Adds a node and returns its number, which the children then take as APere; a parent must
    // therefore be added before its children. An APere of 0 makes a root. The row order is not
    // settled here: call RecalculerLignes once the nodes are in.
    std::uint32_t Noeud(String ANom, std::int32_t AOrdre, std::uint32_t APere = 0,
                        bool ADeployable = true, std::uint32_t ACle1 = 0, std::uint32_t ACle2 = 0) {
        T t;
        t.Nom = std::move(ANom);
        t.Ordre = AOrdre;
        t.Pere = APere;
        t.Deployable = ADeployable;
        // An expandable node starts expanded, leaf or not, so folding everything also changes the
        // leaves. A node that cannot expand starts with the flag down.
        t.Deploye = ADeployable;
        t.Cle1 = ACle1;
        t.Cle2 = ACle2;
        return Ajouter(&t);
    }
    // Gives a const view of the stored record, with no check that the number exists. To change an
    // article, the tests take a copy of it, edit the copy and pass that to Modifier.
    const T& Lu(std::uint32_t ANumero) const {
        return *static_cast<const T*>(GetContenu(this, ANumero));
    }

    // Raises the state even when the list is empty. A caller that finds its own state still false
    // after a call thus knows that no selection was asked for.
    void GetNumerosASelectionner(bool& AEtatSelection, TNumerosXi& ANumeros) override {
        AEtatSelection = true;
        ANumeros = ASelectionner;
    }

    String Refuses;
    TNumerosXi ASelectionner;
    std::vector<std::string> Deploiements;
    // What the table does when told of a change, before the next is told.
    std::function<void(std::uint32_t ANumero)> PendantDeploiement;
};

// What a grid does with its data source: binds itself, keeps the notices,
// reads its rows through the sort index, and drops the source when told.
class TGrilleFactice {
public:
    // Both handlers capture this, so the grid must stay where it is as long as the source can call
    // it. A source that is still bound should be released first, as the fixture does by destroying
    // its table.
    void Lier(RefPtr<IInterfaceurListe> ASource) {
        FSource = std::move(ASource);
        FSource->SetSurModification(
            [this](std::span<const std::uint32_t> ANumeros, std::int32_t AGenre) {
                // The numbers are copied because a span owns nothing and the notices are compared
                // long after the call.
                Notices.push_back({AGenre, TNumerosXi(ANumeros.begin(), ANumeros.end())});
                // Emptying the table sends a notice without any number, so ANumeros[0] is read for
                // the lower kinds alone. The row is read during the call itself, to show whether
                // the index is already up to date at that moment.
                if (AGenre <= cGenreArticlesModifies && FSource->GetIndexComparaison())
                    LignesALaNotice.push_back(
                        FSource->GetIndexComparaison()->RangDeNumero(ANumeros[0]));
            });
        // Keeps the address for a later comparison and lets go of the source; from then on
        // Source() is null and Lignes can no longer be called.
        FSource->SetSurLiberation([this](TCustomXi* ATable) {
            TableLiberee = ATable;
            FSource = nullptr;
        });
    }
    // The names shown, row after row.
    std::vector<std::string> Lignes(const TTableNoeuds& ATable) const {
        std::vector<std::string> noms;
        TIndexComparaison_* index = FSource->GetIndexComparaison();
        // Rows count from 1 to GetNombre inclusive; 0 is the answer for an article without a row.
        for (std::int32_t r = 1; r <= index->GetNombre(); ++r)
            noms.push_back(Utf16VersUtf8(ATable.Lu(index->NumeroDeRang(r)).Nom));
        return noms;
    }
    // A borrowed pointer, null once the table has announced its release.
    IInterfaceurListe* Source() const { return FSource.get(); }

    // The defaulted comparison lets a test compare whole lists of notices; the order of the
    // numbers inside a notice counts too.
    struct TNotice {
        std::int32_t Genre;
        TNumerosXi Numeros;
        bool operator==(const TNotice&) const = default;
    };
    std::vector<TNotice> Notices;
    // The row of the article added or modified, read when told.
    std::vector<std::int32_t> LignesALaNotice;
    // Compared by address only, as the table it points to is being destroyed.
    TCustomXi* TableLiberee = nullptr;

private:
    RefPtr<IInterfaceurListe> FSource;
};

// The table goes with the test; the grid is bound to it.
class TableAffListe : public ::testing::Test {
protected:
    void SetUp() override { Lier(Creer<TTableNoeuds>()); }
    void TearDown() override {
        // A test that destroys the table itself must set Table to null, or it would be destroyed
        // twice.
        if (Table) Table->Detruire();
    }
    void Lier(TTableNoeuds* ATable) {
        // The old table goes first: its release notice makes the grid drop the old source before
        // the new one is bound. In the other order that late notice would clear the new binding.
        if (Table) Table->Detruire();
        Table = ATable;
        Grille.Lier(Table->GetInterfaceur());
    }
    // P with A (which has A1) and B.
    void Arbre() {
        // All four nodes start expanded, so the rows are P, A, A1, B, numbered 1 to 4.
        P = Table->Noeud(u"P", 1);
        A = Table->Noeud(u"A", 1, P);
        A1 = Table->Noeud(u"A1", 1, A);
        B = Table->Noeud(u"B", 2, P);
        Table->RecalculerLignes();
        // Forgets the notices of the building, so a test sees its own. LignesALaNotice is not
        // emptied here; a test that reads it clears it first.
        Grille.Notices.clear();
    }
    // Answers whether something changed and drops the selection the table asks for; tests that
    // look at the selection call the source directly.
    bool Deployer(std::uint32_t ANumero, bool ADeployer) {
        bool etat = false;
        TNumerosXi numeros;
        return Grille.Source()->ModifierDeploiement(ANumero, ADeployer, etat, numeros);
    }
    using Lignes = std::vector<std::string>;

    // Owned by the fixture and ended through Detruire.
    TTableNoeuds* Table = nullptr;
    TGrilleFactice Grille;
    // Numbers given by the table; 0 stands for no article.
    std::uint32_t P = 0, A = 0, A1 = 0, B = 0;
};

TEST_F(TableAffListe, LesFilsViennentEnProfondeurEtLesLignesSuiventLArbre) {
    Arbre();
    // Added last, but its Ordre 0 comes before P's 1, so it takes the first row: the rank decides,
    // not the order of insertion.
    const std::uint32_t C = Table->Noeud(u"C", 0);  // a root before P
    Table->RecalculerLignes();
    EXPECT_TRUE(Grille.Source()->EstModeArborescent());
    // The second argument keeps to the direct children: with false A1 comes too, right after its
    // parent A; with true it is left out.
    EXPECT_EQ(Grille.Source()->GetNumerosFils(P, false, false), (TNumerosXi{A, A1, B}));
    EXPECT_EQ(Grille.Source()->GetNumerosFils(P, true, false), (TNumerosXi{A, B}));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"C", "P", "A", "A1", "B"}));
    EXPECT_EQ(Grille.Source()->GetNumeroPere(A1), A);
    EXPECT_EQ(Grille.Source()->GetNumeroPere(C), 0u);
    EXPECT_TRUE(Grille.Source()->APourFils(A));
    EXPECT_FALSE(Grille.Source()->APourFils(A1));
    // Sorted: in row order, the hidden ones dropped.
    ASSERT_TRUE(Deployer(A, false));
    EXPECT_EQ(Grille.Source()->GetNumerosFils(P, false, true), (TNumerosXi{A, B}));
}

// Two flags are told apart here. Deploye belongs to the article and changes when that article is
// folded; Visible follows from its ancestors. Folding a parent must leave the children's Deploye
// alone, or unfolding could not bring back the earlier view.
TEST_F(TableAffListe, ReplierCacheLesDescendantsSansToucherLeursDrapeaux) {
    Arbre();
    ASSERT_TRUE(Deployer(A, false));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "B"}));
    EXPECT_FALSE(Table->Lu(A1).Visible);
    EXPECT_TRUE(Table->Lu(A1).Deploye);  // A1's own flag stays
    ASSERT_TRUE(Deployer(A, true));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "A1", "B"}));

    // Folding P hides the whole subtree; unfolding it shows A1 again, A
    // having stayed expanded.
    ASSERT_TRUE(Deployer(P, false));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P"}));
    EXPECT_TRUE(Table->Lu(A).Deploye);
    ASSERT_TRUE(Deployer(P, true));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "A1", "B"}));
    // Asking for what already is changes nothing.
    EXPECT_FALSE(Deployer(P, true));
}

TEST_F(TableAffListe, ReplierTousPuisDeployerTous) {
    Arbre();
    bool etat = false;
    TNumerosXi numeros;
    EXPECT_TRUE(Grille.Source()->EstToutDeploye());
    // What the table will hand out through GetNumerosASelectionner once the change is made.
    Table->ASelectionner = {P};
    ASSERT_TRUE(Grille.Source()->ModifierDeploiementTous(false, etat, numeros));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P"}));
    // The table says what the grid selects after the change.
    EXPECT_TRUE(etat);
    EXPECT_EQ(numeros, (TNumerosXi{P}));
    // Leaves are expandable here as well, so the folding changes all four nodes, not just P and A,
    // which have children.
    EXPECT_FALSE(Grille.Source()->EstToutDeploye());
    // Each changed article is reported once, in storage order.
    EXPECT_EQ(Table->Deploiements,
              (std::vector<std::string>{std::to_string(P) + "-", std::to_string(A) + "-",
                                        std::to_string(A1) + "-", std::to_string(B) + "-"}));
    ASSERT_TRUE(Grille.Source()->ModifierDeploiementTous(true, etat, numeros));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "A1", "B"}));
    // The earlier calls left both filled; they are reset so that the checks below show the call
    // did not touch them.
    etat = false;
    numeros.clear();
    EXPECT_FALSE(Grille.Source()->ModifierDeploiementTous(true, etat, numeros));
    EXPECT_FALSE(etat);  // nothing changed: no selection asked
    EXPECT_TRUE(numeros.empty());
    // Several at once: only those that change are reported.
    Table->Deploiements.clear();
    // A is named twice. By the second time it is already folded, so it gives no second report.
    const std::uint32_t numerosAReplier[] = {A, B, A};
    EXPECT_TRUE(
        Grille.Source()->ModifierDeploiementArticles(numerosAReplier, false, etat, numeros));
    EXPECT_EQ(Table->Deploiements,
              (std::vector<std::string>{std::to_string(A) + "-", std::to_string(B) + "-"}));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "B"}));
}

TEST_F(TableAffListe, ToutDeployeSelonLesArticlesDeployables) {
    // An empty table does not count as expanded, whereas a table with articles of which none can
    // expand does.
    EXPECT_FALSE(Grille.Source()->EstToutDeploye());  // empty
    const std::uint32_t f = Table->Noeud(u"F", 1, 0, false);
    Table->Noeud(u"G", 2, 0, false);
    EXPECT_TRUE(Grille.Source()->EstToutDeploye());  // nothing can expand
    // One folded article that could expand is enough to turn the answer to false.
    const std::uint32_t h = Table->Noeud(u"H", 3, 0, true);
    bool etat = false;
    TNumerosXi numeros;
    ASSERT_TRUE(Grille.Source()->ModifierDeploiement(h, false, etat, numeros));
    EXPECT_FALSE(Grille.Source()->EstToutDeploye());

    // Not expandable: False, but the table is still told.
    Table->Deploiements.clear();
    EXPECT_FALSE(Grille.Source()->ModifierDeploiement(f, false, etat, numeros));
    EXPECT_EQ(Table->Deploiements, (std::vector<std::string>{std::to_string(f) + "-"}));
    // A missing article: nothing at all.
    EXPECT_FALSE(Grille.Source()->ModifierDeploiement(999, true, etat, numeros));
    EXPECT_EQ(Table->Deploiements.size(), 1u);
}

TEST_F(TableAffListe, SansChampDeployableLesLignesDeCumulDecident) {
    // With no expandable field, whether an article can fold depends on the level that
    // GetInfosCumul reports for it.
    Lier(Creer<TTableNoeuds>(true, u"Pere", String{}));
    const std::uint32_t g = Table->Noeud(u"G", 1);
    const std::uint32_t f = Table->Noeud(u"F", 1, g);  // the deepest level
    const std::uint32_t h = Table->Noeud(u"H", 2, g);  // no grouping row
    Table->Noeud(u"Fh", 1, f);
    Table->RecalculerLignes();
    EXPECT_TRUE(Grille.Source()->EstToutDeploye());
    // F sits at level 2 of 2 and H has no level at all, so neither folds, although Noeud set their
    // Deployable flag and F has a child.
    EXPECT_FALSE(Deployer(f, false));
    EXPECT_FALSE(Deployer(h, false));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"G", "F", "Fh", "H"}));
    // G, at level 1 of 2, does fold, and its three descendants leave the rows with it.
    ASSERT_TRUE(Deployer(g, false));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"G"}));
    EXPECT_FALSE(Grille.Source()->EstToutDeploye());
    TypeInfoCumul infos;
    EXPECT_TRUE(Grille.Source()->GetInfosCumul(g, infos));
    // The state is read back from the record, so it follows the folding just done.
    EXPECT_FALSE(infos.FEstDeploye);
    EXPECT_FALSE(Grille.Source()->GetInfosCumul(h, infos));
}

TEST_F(TableAffListe, UnChampDUnAutreTypeResteSansRole) {
    // An Integer as the parent, a text as the expansion flag.
    Lier(Creer<TTableNoeuds>(true, u"Ordre", u"Deployable", u"Nom"));
    const std::uint32_t b = Table->Noeud(u"b", 2);
    const std::uint32_t a = Table->Noeud(u"a", 1, b);
    Table->RecalculerLignes();
    // The mode follows the name given at construction, not the field found. With ChampParent null
    // every node is then a root, and the rows come by Ordre: a with 1, b with 2.
    EXPECT_TRUE(Grille.Source()->EstModeArborescent());  // a parent name was given
    EXPECT_EQ(Table->ChampParent(), nullptr);
    EXPECT_EQ(Grille.Source()->GetNumeroPere(a), 0u);
    // If Ordre did serve as the parent, b, whose Ordre is 2, would come out as a child of article
    // 2.
    EXPECT_TRUE(Grille.Source()->GetNumerosFils(2, false, false).empty());
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"a", "b"}));
    bool etat = false;
    TNumerosXi numeros;
    EXPECT_FALSE(Grille.Source()->ModifierDeploiement(b, false, etat, numeros));
    EXPECT_TRUE(Table->Deploiements.empty());  // without the flag, nothing at all
    EXPECT_FALSE(Grille.Source()->EstToutDeploye());
}

TEST_F(TableAffListe, UneTablePlateSuitLeRangSeul) {
    // The empty parent name is what makes the table flat; the field Pere is still filled in the
    // records but plays no part.
    Lier(Creer<TTableNoeuds>(true, String{}));
    const std::uint32_t b = Table->Noeud(u"b", 2);
    Table->Noeud(u"c", 3, b);  // a parent number, but the table is flat
    Table->Noeud(u"a", 1);
    Table->RecalculerLignes();
    EXPECT_FALSE(Grille.Source()->EstModeArborescent());
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"a", "b", "c"}));
    // One sign per sort column, read back by a column number that starts at 1: column 1 gives 1,
    // column 2 gives -1.
    Grille.Source()->SetSensTri({1, -1});
    EXPECT_EQ(Table->GetSigneTri(1), 1);
    EXPECT_EQ(Table->GetSigneTri(2), -1);
    EXPECT_TRUE(Grille.Source()->GetNumerosFils(b, false, false).empty());
    EXPECT_FALSE(Grille.Source()->APourFils(b));
    EXPECT_EQ(Grille.Source()->GetNumeroPere(3), 0u);
}

TEST_F(TableAffListe, LeFiltreDeLaTableCacheUnArticleEtSesDescendants) {
    Arbre();
    // A1 itself is accepted. It goes because its parent A has no row to hang under.
    Table->Refuses = u"A";
    Table->RecalculerLignes();
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "B"}));
    // Back to the flat mode: A1 no longer depends on A.
    Table->SetModeArborescent(false);
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A1", "B"}));
}

// Keys: A (5, 6), A1 (5, 7), B (8, 0); P has none.
class TableAffListeCles : public TableAffListe {
protected:
    void SetUp() override {
        // The base binds the grid to an empty table first; the nodes are then added with their
        // keys in place of Arbre, which gives none.
        TableAffListe::SetUp();
        P = Table->Noeud(u"P", 1);
        A = Table->Noeud(u"A", 1, P, true, 5, 6);
        A1 = Table->Noeud(u"A1", 1, A, true, 5, 7);
        B = Table->Noeud(u"B", 2, P, true, 8, 0);
        Table->RecalculerLignes();  // rows P 1, A 2, A1 3, B 4
    }
};

TEST_F(TableAffListeCles, DesClesAuxLignes) {
    IInterfaceurListe& s = *Grille.Source();
    EXPECT_TRUE(s.AvecCles());
    const std::uint32_t cinq[] = {5};
    const std::uint32_t cinqSept[] = {5, 7};
    const std::uint32_t huitZero[] = {8, 0};
    const std::uint32_t tropLong[] = {5, 7, 1};
    EXPECT_EQ(s.LigneDeCle(8), 4);  // the other key field 0
    // A single value stands for the tuple filled up with zeros: 8 means (8, 0), which B has, and 5
    // means (5, 0), which nobody has, though A and A1 both start with 5.
    EXPECT_EQ(s.LigneDeCle(5), 0);  // no (5, 0)
    EXPECT_EQ(s.LigneDeCles(cinqSept), 3);
    EXPECT_EQ(s.LigneDeCles(huitZero), 4);
    // More values than there are key fields match nothing, even when the leading ones, here (5,
    // 7), belong to an article.
    EXPECT_EQ(s.LigneDeCles(tropLong), 0);
    EXPECT_EQ(s.LignesDeCles(cinq), TLignesListe{});
    // Each value is a key of its own, not part of a tuple: 8 finds row 4, and 5, having no row, is
    // dropped from the answer instead of leaving a 0.
    const std::uint32_t huitCinq[] = {8, 5};
    EXPECT_EQ(s.LignesDeCles(huitCinq), (TLignesListe{4}));

    // Short tuples are filled up with zeros, and the rows come in the order of the request, not
    // sorted: (8, 0) row 4, (5, 6) row 2, (5, 7) row 3.
    const std::vector<TClesArticle> tuples{{8}, {5, 6}, {5, 7}};
    EXPECT_EQ(s.LignesDeTuples(tuples), (TLignesListe{4, 2, 3}));
    // One tuple that is too long empties the whole answer, although {8} alone would give row 4.
    const std::vector<TClesArticle> unTropLong{{8}, {5, 7, 1}};
    EXPECT_EQ(s.LignesDeTuples(unTropLong), TLignesListe{});

    EXPECT_EQ(s.GetCleDeLigne(2), 5u);
    // Rows run from 1 to 4 here, so 0 and 5 fall just outside at either end and give the key 0.
    EXPECT_EQ(s.GetCleDeLigne(0), 0u);
    EXPECT_EQ(s.GetCleDeLigne(5), 0u);
    EXPECT_EQ(s.GetClesDeLigne(3), (TClesArticle{5, 7}));
    EXPECT_EQ(s.GetClesDeLigne(9), TClesArticle{});
    // Row 9 does not exist. From rows to keys a miss keeps its place, as 0 or an empty tuple, so
    // the answer lines up with the request; from keys to rows a miss is dropped.
    const std::int32_t lignes[] = {3, 9, 4};
    EXPECT_EQ(s.GetPremieresClesDeLignes(lignes), (TClesArticle{5, 0, 8}));
    EXPECT_EQ(s.GetClesDeLignes(lignes), (std::vector<TClesArticle>{{5, 7}, {}, {8, 0}}));
}

TEST_F(TableAffListeCles, UnArticleCacheNeDonneAucuneLigne) {
    ASSERT_TRUE(Deployer(A, false));  // A1 hidden; B now row 3
    const std::vector<TClesArticle> tuples{{5, 7}, {8}, {5, 6}};
    // (5, 7) belongs to the hidden A1 and is dropped; B has moved up from row 4 to 3, and A stays
    // on row 2.
    EXPECT_EQ(Grille.Source()->LignesDeTuples(tuples), (TLignesListe{3, 2}));
    const std::uint32_t cinqSept[] = {5, 7};
    EXPECT_EQ(Grille.Source()->LigneDeCles(cinqSept), 0);
}

TEST_F(TableAffListe, SansChampDeCleToutRepondVide) {
    Lier(Creer<TTableNoeuds>(false));
    Arbre();
    IInterfaceurListe& s = *Grille.Source();
    // Zero is the telling value: the nodes of Arbre hold 0 in both fields, so a lookup that
    // overlooked the absence of declared key fields would find them.
    const std::uint32_t valeurs[] = {0};
    const std::vector<TClesArticle> tuples{{0}};
    const std::int32_t lignes[] = {1};
    EXPECT_FALSE(s.AvecCles());
    EXPECT_EQ(s.LigneDeCle(0), 0);
    EXPECT_EQ(s.LigneDeCles(valeurs), 0);
    EXPECT_TRUE(s.LignesDeCles(valeurs).empty());
    EXPECT_TRUE(s.LignesDeTuples(tuples).empty());
    EXPECT_EQ(s.GetCleDeLigne(1), 0u);
    EXPECT_TRUE(s.GetClesDeLigne(1).empty());
    // Empty, not one 0 per row: without key fields there is no answer to line up with the request.
    EXPECT_TRUE(s.GetPremieresClesDeLignes(lignes).empty());
    EXPECT_TRUE(s.GetClesDeLignes(lignes).empty());
}

TEST_F(TableAffListe, LaGrilleLitDesLignesAJourQuandElleEstPrevenue) {
    Arbre();
    // Arbre's own additions and ranking have left rows in this list.
    Grille.LignesALaNotice.clear();
    bool etat = false;
    TNumerosXi numeros;
    ASSERT_TRUE(Grille.Source()->ModifierDeploiement(A, false, etat, numeros));
    // A changed (still row 2), then A1 left the rows: the grid sees it gone.
    EXPECT_EQ(Grille.Notices, (std::vector<TGrilleFactice::TNotice>{{1, {A}}, {1, {A1}}}));
    EXPECT_EQ(Grille.LignesALaNotice, (std::vector<std::int32_t>{2, 0}));
    // Likewise for an index made after the table was bound.
    EXPECT_TRUE(Grille.Source()->APourFils(P));
    ASSERT_TRUE(Grille.Source()->ModifierDeploiement(A, true, etat, numeros));
    // The list goes on from the folding: A is told first, still on row 2, then A1, already back on
    // row 3 when its notice arrives.
    EXPECT_EQ(Grille.LignesALaNotice, (std::vector<std::int32_t>{2, 0, 2, 3}));
}

TEST_F(TableAffListe, LesNoticesDonnentLeGenreEtLesNumeros) {
    using N = TGrilleFactice::TNotice;
    const std::uint32_t x = Table->Noeud(u"x", 1);
    const std::uint32_t y = Table->Noeud(u"y", 2);
    T t = Table->Lu(x);
    t.Nom = u"x2";
    ASSERT_TRUE(Table->Modifier(x, &t));
    // Several deletions make one notice, with the numbers in the order given, y before x.
    const std::uint32_t supprimes[] = {y, x};
    ASSERT_TRUE(Table->Supprimer(supprimes));
    // z receives the freed number of x, which is why the addition after the deletion is expected
    // as {0, {x}}. The final kind, 3, comes from Vider and carries no number.
    Table->Noeud(u"z", 3);
    Table->Vider();
    EXPECT_EQ(Grille.Notices,
              (std::vector<N>{{0, {x}}, {0, {y}}, {1, {x}}, {2, {y, x}}, {0, {x}}, {3, {}}}));
    // A grid that unbinds itself hears nothing more.
    Grille.Notices.clear();
    Grille.Source()->SetSurModification(nullptr);
    Table->Noeud(u"w", 4);
    EXPECT_TRUE(Grille.Notices.empty());
}

// A hook after the view's own that refuses every modification.
class THookRefusModification : public THookXi {
public:
    using THookXi::THookXi;
    bool AccepterModification(std::uint32_t, const void*, const void*) override { return false; }
    // The hook keeps no state of its own, so it has nothing to save, restore or confirm.
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}
};

TEST_F(TableAffListe, UnChangementRefuseLaisseLesLignesCommeEllesEtaient) {
    Arbre();
    // Added after Arbre, so the tree is built and ranked before modifications start to be refused.
    Table->AjouterHook(Possede<THookXi>(Creer<THookRefusModification>(Table)));
    bool etat = false;
    TNumerosXi numeros;
    EXPECT_FALSE(Grille.Source()->ModifierDeploiement(A, false, etat, numeros));
    EXPECT_FALSE(Grille.Source()->ModifierDeploiementTous(false, etat, numeros));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "A", "A1", "B"}));
    // Both flags are checked on every node: a refusal must leave neither a folded parent nor a
    // hidden child behind.
    for (std::uint32_t n : {P, A, A1, B}) {
        EXPECT_TRUE(Table->Lu(n).Deploye) << n;
        EXPECT_TRUE(Table->Lu(n).Visible) << n;
    }
    EXPECT_TRUE(Grille.Notices.empty());
    EXPECT_TRUE(Grille.Source()->EstToutDeploye());
}

TEST_F(TableAffListe, LaGrilleEstPrevenueAvantQueLaTableNeParte) {
    Arbre();
    TTableNoeuds* table = Table;
    // This second reference keeps the interface alive after the table and the grid have let go of
    // it, so its answers can still be asked for.
    RefPtr<IInterfaceurListe> gardee = Table->GetInterfaceur();
    EXPECT_EQ(Supports<IInterfaceurListe>(static_cast<TCustomXi*>(table)).get(), gardee.get());
    EXPECT_EQ(Supports<IGetCustomXi>(gardee)->GetCustomXi(), table);
    Table->Detruire();
    // Tells TearDown that the table is already gone.
    Table = nullptr;
    EXPECT_EQ(Grille.TableLiberee, table);
    EXPECT_EQ(Grille.Source(), nullptr);
    // Whoever kept the interface past the notice reaches nothing.
    EXPECT_EQ(Supports<IGetCustomXi>(gardee)->GetCustomXi(), nullptr);
    EXPECT_FALSE(gardee->ArticleExiste(P));
    EXPECT_TRUE(gardee->GetNumerosFils(P, false, false).empty());
    EXPECT_EQ(gardee->GetIndexComparaison(), nullptr);
}

// --- Lots: the same view whether the table writes in lots or one by one -----

// A hook that takes no lot: with it the table writes article by article.
class THookSansLot : public THookXi {
public:
    using THookXi::THookXi;
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}
};

// A tree of 80 nodes over 4 levels (parents at random on the level above,
// siblings by a random order, one in nine not expandable), bound to a grid
// that checks at every notice that the rows agree with the records.
struct TVueEssai {
    // AUnParUn chooses the way of writing; all the rest is the same, so two instances can be
    // compared step by step.
    explicit TVueEssai(bool AUnParUn) {
        Table = Creer<TTableNoeuds>(false);
        // The hook goes in before the first node, so the building and the ranking pass through it
        // as well.
        if (AUnParUn) Table->AjouterHook(Possede<THookXi>(Creer<THookSansLot>(Table)));
        // The fixed seed gives both instances the same draws, hence the same tree.
        std::mt19937 alea(5);
        std::vector<std::vector<std::uint32_t>> niveaux(4);
        for (int i = 0; i < 80; ++i) {
            // The levels hold 8, 16, 24 and 32 nodes. They are filled from the top down, so the
            // level above is complete when a parent is drawn from it.
            const std::size_t niveau = i < 8 ? 0 : i < 24 ? 1 : i < 48 ? 2 : 3;
            // The parent is drawn in a statement of its own, before the Ordre. Two draws among the
            // arguments of one call would have no fixed order.
            const std::uint32_t pere =
                niveau == 0 ? 0 : niveaux[niveau - 1][alea() % niveaux[niveau - 1].size()];
            // Numbers run one ahead of i: "n10" is article 11. The nodes that cannot expand are i
            // = 4, 13, 22 and so on, thus articles 5, 14, 23, which the steps below name on
            // purpose.
            niveaux[niveau].push_back(Table->Noeud(u"n" + Utf8VersUtf16(std::to_string(i)),
                                                   static_cast<std::int32_t>(alea() % 100), pere,
                                                   i % 9 != 4));
        }
        Table->RecalculerLignes();
        Grille.Lier(Table->GetInterfaceur());
        // Takes the place of the handler that Lier set, so Grille.Notices stays empty here; the
        // release handler remains.
        Grille.Source()->SetSurModification(
            [this](std::span<const std::uint32_t> ANumeros, std::int32_t AGenre) {
                ++Notices;
                TIndexComparaison_* index = Table->GetIndexComparaison();
                for (std::uint32_t n : ANumeros) {
                    Notifies.insert(n);
                    // The two must agree at the very moment of the notice: an article has a row
                    // above 0 exactly when its record says Visible.
                    if (AGenre == cGenreArticlesModifies &&
                        (index->RangDeNumero(n) > 0) != Table->Lu(n).Visible)
                        Incoherences.push_back(n);
                }
            });
    }
    // Runs before the members are destroyed, so the grid is still there to receive the release
    // notice.
    ~TVueEssai() { Table->Detruire(); }

    // What a caller sees: the rows, each article's flags and rank, what the
    // table was told of expansions, and who was notified.
    std::string Etat() const {
        std::string etat;
        for (const std::string& l : Grille.Lignes(*Table)) etat += l + " ";
        etat += "|";
        for (std::uint32_t n : Table->GetNumerosArticles()) {
            const T& t = Table->Lu(n);
            // Article 3, expanded, visible and of rank 2, reads "3dv2". Hidden articles are
            // written too, so a difference in their flags or rank is caught as well.
            etat += " " + std::to_string(n) + (t.Deploye ? "d" : "") + (t.Visible ? "v" : "") +
                    std::to_string(t.Rang);
        }
        etat += " | told";
        for (const std::string& d : Table->Deploiements) etat += " " + d;
        etat += " | notified";
        for (std::uint32_t n : Notifies) etat += " " + std::to_string(n);
        return etat;
    }

    TTableNoeuds* Table;
    TGrilleFactice Grille;
    // Counts the calls, whatever the number of articles in each, and is not reset between steps.
    int Notices = 0;
    // A set, because the two ways of writing may tell of the articles in another order and a
    // different number of times; who was told must be the same.
    std::set<std::uint32_t> Notifies;
    TNumerosXi Incoherences;
};

TEST(TableAffListeLots, LesLotsMontrentCeQueMontreLArticleParArticle) {
    struct TEtape {
        const char* Nom;
        // What the step answers (changed, selection state, numbers).
        std::function<std::string(TTableNoeuds&, IInterfaceurListe&)> Faire;
    };
    // Turns an answer into text so that the two views can be compared with one equality: "change
    // selected" after a change, "same" when nothing moved.
    auto deploiement = [](bool AChange, bool AEtat, const TNumerosXi& ANumeros) {
        std::string r = std::string(AChange ? "change" : "same") + (AEtat ? " selected" : "");
        for (std::uint32_t n : ANumeros) r += " " + std::to_string(n);
        return r;
    };
    auto tous = [deploiement](bool ADeployer) {
        // Captures by copy: the returned function is kept in the list of steps and runs after tous
        // has returned.
        return [deploiement, ADeployer](TTableNoeuds&, IInterfaceurListe& s) {
            bool etat = false;
            TNumerosXi numeros;
            const bool change = s.ModifierDeploiementTous(ADeployer, etat, numeros);
            return deploiement(change, etat, numeros);
        };
    };
    auto certains = [deploiement](TNumerosXi ANumeros, bool ADeployer) {
        return [deploiement, ANumeros, ADeployer](TTableNoeuds&, IInterfaceurListe& s) {
            bool etat = false;
            TNumerosXi numeros;
            const bool change = s.ModifierDeploiementArticles(ANumeros, ADeployer, etat, numeros);
            return deploiement(change, etat, numeros);
        };
    };
    auto un = [deploiement](std::uint32_t ANumero, bool ADeployer) {
        return [deploiement, ANumero, ADeployer](TTableNoeuds&, IInterfaceurListe& s) {
            bool etat = false;
            TNumerosXi numeros;
            const bool change = s.ModifierDeploiement(ANumero, ADeployer, etat, numeros);
            return deploiement(change, etat, numeros);
        };
    };
    // The steps build on each other: each starts from the state left by the one before, so moving
    // or removing one changes what the later ones check.
    const TEtape etapes[] = {
        {"fold all", tous(false)},
        {"expand some, one twice, one not expandable, one missing",
         certains({3, 12, 3, 5, 999, 30}, true)},
        {"expand all", tous(true)},
        {"expand all again", tous(true)},
        {"fold one", un(2, false)},
        {"fold some", certains({9, 1, 14}, false)},
        {"the table refuses a node and its subtree",
         [](TTableNoeuds& t, IInterfaceurListe&) {
             // Stays set for the remaining steps, so those also run with a refused subtree.
             t.Refuses = u"n10";
             t.RecalculerLignes();
             return std::string();
         }},
        {"siblings reordered",
         [](TTableNoeuds& t, IInterfaceurListe&) {
             for (std::uint32_t n : {4u, 17u, 33u, 60u, 61u}) {
                 T r = t.Lu(n);
                 // Mirrors the place among the siblings: an Ordre of 30 becomes 70. The five nodes
                 // are spread over all four levels.
                 r.Ordre = 100 - r.Ordre;
                 t.Modifier(n, &r);
             }
             t.RecalculerLignes();
             return std::string();
         }},
        {"flat, then a tree again",
         [](TTableNoeuds& t, IInterfaceurListe&) {
             t.SetModeArborescent(false);
             // The number of rows is taken while the table is flat and returned, so that passing
             // state is compared too; Etat sees just the tree that follows.
             std::string lignes = std::to_string(t.GetIndexComparaison()->GetNombre());
             t.SetModeArborescent(true);
             return lignes;
         }},
        {"a parent changed",
         [](TTableNoeuds& t, IInterfaceurListe&) {
             T r = t.Lu(70);
             // Article 70, from the deepest level, goes directly under the root 1.
             r.Pere = 1;
             t.Modifier(70, &r);
             t.RecalculerLignes();
             return std::string();
         }},
        {"a root moved under a node added after it",
         [](TTableNoeuds& t, IInterfaceurListe&) {
             // The new node gets number 81, higher than its future child 2. The parent then comes
             // after the child in storage order, a case the tree built at random does not contain.
             // The step that folds 81 relies on this number.
             const std::uint32_t tard = t.Noeud(u"late", 50);
             T r = t.Lu(2);
             r.Pere = tard;
             t.Modifier(2, &r);
             t.RecalculerLignes();
             return std::to_string(tard);
         }},
        {"fold the late root", un(81, false)},
        {"expand one", un(9, true)},
        {"fold all at the end", tous(false)},
    };
    TVueEssai lots(false), unParUn(true);
    for (const TEtape& e : etapes) {
        SCOPED_TRACE(e.Nom);
        // What was told is emptied before each step, so a difference shows up in the step that
        // caused it.
        lots.Notifies.clear();
        unParUn.Notifies.clear();
        lots.Table->Deploiements.clear();
        unParUn.Table->Deploiements.clear();
        EXPECT_EQ(e.Faire(*lots.Table, *lots.Grille.Source()),
                  e.Faire(*unParUn.Table, *unParUn.Grille.Source()));
        EXPECT_EQ(lots.Etat(), unParUn.Etat());
        EXPECT_TRUE(lots.Incoherences.empty()) << "rows behind the records at a notice";
        EXPECT_TRUE(unParUn.Incoherences.empty());
    }
    // Counted over all the steps together. Equal results alone would not show that lots were
    // really used; the much smaller number of notices does.
    EXPECT_LT(lots.Notices, unParUn.Notices / 4) << "a lot is one notice, not one per article";
}

// Told of a lot's changes one after the other, the table may act on the
// articles still to be told of.
TEST_F(TableAffListe, UnArticleRemplaceOuRedeployePendantLesAvisNEstPasAnnonce) {
    Arbre();
    std::uint32_t X = 0;
    Table->PendantDeploiement = [&](std::uint32_t ANumero) {
        // P is the first to be told, so B and A are changed while their own reports are still to
        // come.
        if (ANumero != P) return;
        // B goes, and an expanded X takes its number; A is expanded back.
        Table->SupprimerArticle(B);
        // X is expandable and so starts expanded. Under B's number there is now an article that
        // was not folded, and a "-" for it would be false.
        X = Table->Noeud(u"X", 3);
        T a = Table->Lu(A);
        a.Deploye = true;
        ASSERT_TRUE(Table->Modifier(A, &a));
    };
    bool etat = false;
    TNumerosXi numeros;
    ASSERT_TRUE(Grille.Source()->ModifierDeploiementTous(false, etat, numeros));
    // The test rests on this: without the reused number, the missing report for B would show
    // nothing about replacement.
    ASSERT_EQ(X, B) << "the freed number is given again";
    EXPECT_EQ(Table->Deploiements,
              (std::vector<std::string>{std::to_string(P) + "-", std::to_string(A1) + "-"}));
}

// A hook that takes the lots and, told of the first, expands A back.
class THookRedeploie : public THookXi {
public:
    THookRedeploie(TTableNoeuds* ATable, std::uint32_t AArticle)
        : THookXi(ATable), FTable(ATable), FArticle(AArticle) {}
    // Accepting lots keeps the table on that way of writing; a hook that does not override this
    // makes it write article by article.
    bool AccepterLot(const TLotModificationsXi&) override { return true; }
    void ApresLot(const TLotModificationsXi&) override {
        if (FFait) return;
        // Set before the write below, so that the hook does nothing more if its own modification
        // brings it back here.
        FFait = true;
        T t = FTable->Lu(FArticle);
        t.Deploye = true;
        FTable->Modifier(FArticle, &t);
    }
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}

private:
    // Not owned: the table holds the hook, not the reverse.
    TTableNoeuds* FTable;
    std::uint32_t FArticle;
    bool FFait = false;
};

// Another hook may change an article back once the lot is written, before
// the table is told of each: the table is told only of those still folded.
TEST_F(TableAffListe, UnArticleRedeployeApresLeLotNEstPasAnnonce) {
    Arbre();
    Table->AjouterHook(Possede<THookXi>(Creer<THookRedeploie>(Table, A)));
    bool etat = false;
    TNumerosXi numeros;
    ASSERT_TRUE(Grille.Source()->ModifierDeploiementTous(false, etat, numeros));
    EXPECT_TRUE(Table->Lu(A).Deploye);
    EXPECT_EQ(Table->Deploiements,
              (std::vector<std::string>{std::to_string(P) + "-", std::to_string(A1) + "-",
                                        std::to_string(B) + "-"}));
}

TEST_F(TableAffListe, ToutReplierEnLotsFaitDeuxNoticesDesArticlesChanges) {
    Arbre();
    // C is a root, so it also stays visible when everything folds. Neither of its flags changes,
    // which is why no notice names it.
    Table->Noeud(u"C", 3, 0, false);  // cannot expand
    Table->RecalculerLignes();
    Grille.Notices.clear();
    Grille.LignesALaNotice.clear();
    bool etat = false;
    TNumerosXi numeros;
    ASSERT_TRUE(Grille.Source()->ModifierDeploiementTous(false, etat, numeros));
    // The flags of those that could fold, then the visibility of those
    // that went: each changed article once, and C in neither.
    using N = TGrilleFactice::TNotice;
    EXPECT_EQ(Grille.Notices, (std::vector<N>{{1, {P, A, A1, B}}, {1, {A, A1, B}}}));
    // The grid notes the row of the first number of each notice: P on row 1 when the flags change,
    // then A, already without a row, when the visibility does.
    EXPECT_EQ(Grille.LignesALaNotice, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Grille.Lignes(*Table), (Lignes{"P", "C"}));
}

// Written one by one, each article's visibility is told before the next
// is computed: a grid that folds an article when told it appears hides its
// children, which are computed after it from what its record says then.
TEST(TableAffListeLots, UnArticleReplieQuandIlApparaitCacheSesFils) {
    TTableNoeuds* table = Creer<TTableNoeuds>(false);
    // Forces the writing one by one, on which the outcome of this test depends.
    table->AjouterHook(Possede<THookXi>(Creer<THookSansLot>(table)));
    const std::uint32_t p = table->Noeud(u"P", 1);
    const std::uint32_t a = table->Noeud(u"A", 1, p);
    const std::uint32_t a1 = table->Noeud(u"A1", 1, a);
    table->Noeud(u"B", 2, p);
    table->RecalculerLignes();
    bool etat = false;
    TNumerosXi numeros;
    // P is folded before the grid is bound, so the handler below first hears of A when it appears
    // again.
    ASSERT_TRUE(table->ModifierDeploiement(p, false, etat, numeros));
    TGrilleFactice grille;
    grille.Lier(table->GetInterfaceur());
    grille.Source()->SetSurModification([&](std::span<const std::uint32_t> ANumeros, std::int32_t) {
        for (std::uint32_t n : ANumeros) {
            T t = table->Lu(n);
            // Acts on A alone, once it is visible and still expanded. The write below sends a
            // notice for A again; by then Deploye is false, so the handler stops instead of
            // calling itself without end.
            if (n != a || !t.Visible || !t.Deploye) continue;
            t.Deploye = false;
            ASSERT_TRUE(table->Modifier(n, &t));
        }
    });
    // P expands, A appears and is folded by the handler, and A1 is then worked out under a folded
    // parent and stays hidden. B, a direct child of P, does appear.
    ASSERT_TRUE(table->ModifierDeploiement(p, true, etat, numeros));
    EXPECT_FALSE(table->Lu(a).Deploye);
    EXPECT_FALSE(table->Lu(a1).Visible);
    EXPECT_EQ(grille.Lignes(*table), (std::vector<std::string>{"P", "A", "B"}));
    // No fixture here, so the test ends the table itself, while the grid is still there to hear of
    // it.
    table->Detruire();
}

TEST(InterfaceurListe, SansRappelsToutRepondNeutre) {
    // No table and no callbacks: each question must fall back on a neutral answer instead of
    // reaching for either.
    RefPtr<TInterfaceurListe> i = Creer<TInterfaceurListe>(nullptr);
    EXPECT_EQ(i->GetSensTri(), (TSensTri{1, 1}));
    TypeInfoCumul infos;
    infos.FLevel = 3;
    EXPECT_FALSE(i->GetInfosCumul(1, infos));
    EXPECT_EQ(infos.FLevel, 0);  // cleared before asking
    // Adding instead of assigning shows what the callback receives: from a cleared 0 it makes 2,
    // whereas the 5 set below would have made 7.
    i->Rappels.GetInfosCumul = [](std::uint32_t, TypeInfoCumul& AInfos) {
        AInfos.FLevelMax += 2;
        return true;
    };
    infos.FLevelMax = 5;
    EXPECT_TRUE(i->GetInfosCumul(1, infos));
    EXPECT_EQ(infos.FLevelMax, 2);
    bool etat = true;
    TNumerosXi numeros;
    EXPECT_FALSE(i->ModifierDeploiement(1, true, etat, numeros));
    EXPECT_FALSE(i->EstToutDeploye());
    EXPECT_FALSE(i->AvecCles());
    EXPECT_EQ(i->LigneDeCle(1), 0);
    EXPECT_FALSE(i->ArticleExiste(1));
}

TEST(InterfaceurListe, DesLignesPlatesAUneCleChacune) {
    // Rows 1 to 3 hold keys 10, 20, 30.
    RefPtr<TInterfaceurListe> i = Creer<TInterfaceurListe>(nullptr);
    // Two functions replace the table: row to key, then key to row. In both 0 means none, so row 4
    // has no key and key 99 no row.
    i->ServirLignesPlates(
        [](std::int32_t ALigne) { return ALigne >= 1 && ALigne <= 3 ? 10u * ALigne : 0u; },
        [](std::uint32_t ACle) {
            return ACle % 10 == 0 && ACle >= 10 && ACle <= 30 ? std::int32_t(ACle / 10) : 0;
        });
    EXPECT_TRUE(i->AvecCles());
    // Flat rows have nothing to fold and count as expanded, whereas the interface without
    // callbacks answers false.
    EXPECT_TRUE(i->EstToutDeploye());
    EXPECT_EQ(i->GetCleDeLigne(2), 20u);
    EXPECT_EQ(i->LigneDeCle(30), 3);
    const std::uint32_t cles[] = {20, 99, 10};
    EXPECT_EQ(i->LignesDeCles(cles), (TLignesListe{2, 1})) << "an unknown key has no row";
    const std::int32_t lignes[] = {3, 1};
    // The keys follow the order of the rows asked for, 3 then 1; in GetClesDeLignes each becomes a
    // tuple of one value.
    EXPECT_EQ(i->GetPremieresClesDeLignes(lignes), (TClesArticle{30, 10}));
    EXPECT_EQ(i->GetClesDeLignes(lignes), (std::vector<TClesArticle>{{30}, {10}}));
    EXPECT_EQ(i->GetClesDeLigne(1), (TClesArticle{10}));
}

}  // namespace
}  // namespace vx::tests
