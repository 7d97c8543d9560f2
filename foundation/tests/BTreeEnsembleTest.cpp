/*
 * Checks an ordered set of 32-bit keys kept in a tree whose values sit in linked leaves. Small
 * trees of degree 2 pin exact splits, borrowings and separators, while random runs on several
 * degrees compare results and content with a std::set. A level-by-level walk verifies the shape
 * after changes and, when no saved tree is held, that the nodes reached are the nodes allocated.
 * The last group opens, commits and rolls back nested transactions, including ones that clear or
 * rebuild the tree, and expects the content each level started from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "foundation/containers/BTreeEnsemble.h"

namespace vx {
namespace {

using Cles = std::vector<std::uint32_t>;

// Checks every rule of the tree's shape: key counts, order, subtree sizes,
// parents, separators (the smallest key of the subtree on their right), the
// chains of every level, and that no node is lost (when no saved tree is
// held by a transaction).
::testing::AssertionResult ArbreCoherent(const BTreeSet& AArbre, bool ACompterNoeuds = true) {
    const TreeParams& p = AArbre.Params();
    auto cmp = [&](std::uint32_t a, std::uint32_t b) {
        return p.comparer ? p.comparer(a, b) : (a < b ? -1 : a > b ? 1 : 0);
    };
    std::ostringstream erreur;
    // Children are pushed left to right, so niveau holds a level in key order: neighbours in the
    // vector must be the nodes linked by pLeft and pRight, with null at both ends.
    std::vector<const Node*> niveau{AArbre.Root()};
    if (AArbre.Root()->pParent) return ::testing::AssertionFailure() << "la racine a un parent";
    std::int32_t noeuds = 0;
    while (!niveau.empty()) {
        std::vector<const Node*> suivant;
        for (std::size_t i = 0; i < niveau.size(); ++i) {
            const Node* n = niveau[i];
            ++noeuds;
            if (n->pLeft != (i ? niveau[i - 1] : nullptr) ||
                n->pRight != (i + 1 < niveau.size() ? niveau[i + 1] : nullptr))
                erreur << "chaîne de niveau rompue; ";
            if (n->isLeaf() != niveau[0]->isLeaf())
                erreur << "feuilles à des profondeurs différentes; ";
            if (n->keysCount > p.maxkeys) erreur << "trop de clés; ";
            // The root may go below the minimum, down to an empty leaf; an inner root still needs
            // one key, hence two children.
            if (n != AArbre.Root() && n->keysCount < p.minkeys) erreur << "trop peu de clés; ";
            if (n == AArbre.Root() && !n->isLeaf() && n->keysCount < 1)
                erreur << "racine interne vide; ";
            for (std::int32_t k = 1; k < n->keysCount; ++k)
                if (cmp(n->keys()[k - 1], n->keys()[k]) >= 0) erreur << "clés hors d'ordre; ";
            if (n->isLeaf()) {
                if (n->size != n->keysCount) erreur << "taille de feuille fausse; ";
                continue;
            }
            // An inner node with k keys has k + 1 children. Key c - 1 is the smallest key under
            // child c, and child c's largest key is strictly below key c. Under the single key 3,
            // the children can be (1 2) and (3 4).
            std::int32_t somme = 0;
            for (std::int32_t c = 0; c <= n->keysCount; ++c) {
                const Node* enfant = n->children[c];
                if (enfant->pParent != n) erreur << "parent faux; ";
                somme += enfant->size;
                if (c > 0 && enfant->GetMin() != n->keys()[c - 1])
                    erreur << "séparateur " << n->keys()[c - 1] << " au lieu de "
                           << enfant->GetMin() << "; ";
                if (c < n->keysCount && cmp(enfant->GetMax(), n->keys()[c]) >= 0)
                    erreur << "clé à droite de son séparateur; ";
                suivant.push_back(enfant);
            }
            if (n->size != somme) erreur << "taille de sous-arbre fausse; ";
        }
        niveau = std::move(suivant);
    }
    // Fewer nodes reached than allocated means a lost one. A tree saved by a transaction also
    // counts as allocated, so callers pass false while one may be held.
    if (ACompterNoeuds && noeuds != AArbre.NbNoeudsAlloues())
        erreur << noeuds << " noeuds dans l'arbre, " << AArbre.NbNoeudsAlloues() << " alloués; ";
    if (erreur.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << erreur.str();
}

// Gives the key counts of the leaves, left to right: down the first children to the leftmost leaf,
// then along the pRight chain.
Cles Feuilles(const BTreeSet& AArbre) {
    Cles tout;
    const Node* f = AArbre.Root();
    while (!f->isLeaf()) f = f->children[0];
    for (; f; f = f->pRight) tout.push_back(f->keysCount);
    return tout;
}

TEST(BTreeSet, DegreDeuxLaFeuillePleineSeCoupeEnDeux) {
    BTreeSet t(2);
    EXPECT_EQ(t.Params().minkeys, 1);
    EXPECT_EQ(t.Params().maxkeys, 3);
    EXPECT_EQ(t.Params().leafSize, 56);
    EXPECT_EQ(t.Params().innerSize, 96);
    // The leaf is full at 1, 2, 3. Adding 4 splits it into (1 2) and (3 4), and 3 goes up as
    // separator while also staying in its leaf, where the values are held.
    for (std::uint32_t v : {1u, 2u, 3u, 4u}) EXPECT_TRUE(t.Add(v));
    const Node* racine = t.Root();
    ASSERT_FALSE(racine->isLeaf());
    EXPECT_EQ(racine->GetKeys(), Cles{3});
    EXPECT_EQ(racine->children[0]->GetKeys(), (Cles{1, 2}));
    EXPECT_EQ(racine->children[1]->GetKeys(), (Cles{3, 4}));
    EXPECT_EQ(t.Count(), 4);
    EXPECT_EQ(t.GetItems(), (Cles{1, 2, 3, 4}));
    EXPECT_FALSE(t.Add(3));
    EXPECT_EQ(t.Count(), 4);
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSet, RetirerLaPremiereCleDUneFeuilleMetAJourSonSeparateur) {
    BTreeSet t(2);
    for (std::uint32_t v : {1u, 2u, 3u, 4u, 5u}) t.Add(v);  // (1 2) (3 4 5) under 3
    // 3 is both the first key of its leaf and the separator above it. The leaf keeps (4 5), so the
    // separator must become 4.
    EXPECT_TRUE(t.Remove(3));
    EXPECT_EQ(t.Root()->GetKeys(), Cles{4});
    EXPECT_FALSE(t.Contains(3));
    EXPECT_FALSE(t.Remove(3));
    EXPECT_TRUE(t.Contains(4));
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSet, FeuilleVideeQuiEmprunteADroiteRecoitUnSeparateurJuste) {
    BTreeSet t(2);
    for (std::uint32_t v : {10u, 20u, 30u, 40u, 50u, 60u}) t.Add(v);  // (10 20) (30 40) (50 60)
    t.Remove(20);
    t.Remove(40);  // (10) (30) (50 60)
    ASSERT_EQ(Feuilles(t), (Cles{1, 1, 2}));
    // The left neighbour (10) is at the minimum of 1 and cannot lend, so the leaves become (10)
    // (50) (60). Both separators change, from 30 and 50 to 50 and 60: the lender has a new first
    // key too.
    t.Remove(30);  // the emptied leaf takes 50 from its right neighbour
    EXPECT_FALSE(t.Contains(30));
    EXPECT_TRUE(t.Contains(50));
    EXPECT_EQ(t.GetItems(), (Cles{10, 50, 60}));
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSet, RetirerToutRendUneFeuillePourRacine) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 40; ++v) t.Add(v);
    // At three keys a leaf, 40 keys need at least 14 leaves, and at four children a node those
    // need two inner levels. Removing everything therefore has to lower the tree more than once.
    EXPECT_GE(t.Root()->Height(), 3);
    // Ascending removal keeps hitting the leftmost leaf, which has no left neighbour to borrow
    // from or merge with.
    for (std::uint32_t v = 1; v <= 40; ++v) {
        ASSERT_TRUE(t.Remove(v));
        ASSERT_TRUE(ArbreCoherent(t)) << "après " << v;
    }
    EXPECT_TRUE(t.Root()->isLeaf());
    EXPECT_EQ(t.Count(), 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.NbNoeudsAlloues(), 1);
}

TEST(BTreeSet, NiemeElement) {
    BTreeSet t(3);
    EXPECT_EQ(t.FindNThElement(1), 0u);  // empty
    for (std::uint32_t v = 5; v <= 500; v += 5) t.Add(v);
    std::int32_t n = t.Count();
    struct Cas {
        std::int32_t rang;
        std::uint32_t cle;
    };
    // Ranks start at 1, and a rank outside 1 to Count gives 0, as on the empty tree. The keys are
    // 5, 10, up to 500, so n is 100 and rank 37 gives 37 * 5 = 185.
    for (Cas cas : {Cas{1, 5}, Cas{n, 500}, Cas{n + 1, 0}, Cas{0, 0}, Cas{-3, 0}, Cas{37, 185}})
        EXPECT_EQ(t.FindNThElement(cas.rang), cas.cle) << "rang " << cas.rang;
}

// Ranks and positions agree for every key, on trees of several degrees.
TEST(BTreeSet, RangEtNiemeElementConcordent) {
    std::mt19937 alea(42);
    for (std::int32_t degre : {2, 3, 4, 32}) {
        BTreeSet t(degre);
        std::set<std::uint32_t> modele;
        while (modele.size() < 1500) {
            std::uint32_t v = alea() % 100000;
            EXPECT_EQ(t.Add(v), modele.insert(v).second);
        }
        ASSERT_TRUE(ArbreCoherent(t));
        std::int32_t rang = 0;
        for (std::uint32_t v : modele) {
            ++rang;
            ASSERT_EQ(t.FindNThElement(rang), v) << "degré " << degre;
            ASSERT_EQ(t.FindNodeRef(v).GetOrder(t.Count()), rang) << "degré " << degre;
            LeafNodeRef ref = t.FindNThElementNodeRef(rang);
            ASSERT_TRUE(ref.found);
            ASSERT_EQ(ref.Value(), v);
        }
        // An absent key's insertion point has the rank the key would take.
        for (int i = 0; i < 200; ++i) {
            // Stored keys stop at 99999; this modulus lets 100000 come up too, which falls past
            // the last key.
            std::uint32_t v = alea() % 100001;
            if (modele.count(v)) continue;
            LeafNodeRef ref = t.FindNodeRef(v);
            EXPECT_FALSE(ref.found);
            // Counts the model's keys below v: with k of them, v would become key number k + 1.
            auto avant = std::distance(modele.begin(), modele.lower_bound(v));
            EXPECT_EQ(ref.GetOrder(t.Count()), avant + 1);
        }
    }
}

TEST(BTreeSet, ParcoursDesFeuilles) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 20; ++v) t.Add(v * 10);
    LeafNodeRef ref = t.FindNThElementNodeRef(1);
    // Next crosses from one leaf to the following one. At the end it returns false, leaves index
    // at -1 and goes on returning false.
    Cles vus{ref.Value()};
    while (ref.Next()) vus.push_back(ref.Value());
    EXPECT_EQ(vus, t.GetItems());
    EXPECT_EQ(ref.index, -1);
    EXPECT_FALSE(ref.Next());

    LeafNodeRef fin = t.FindNThElementNodeRef(t.Count() + 1);  // the append position
    EXPECT_FALSE(fin.found);
    EXPECT_TRUE(fin.IsMaxElem());
    EXPECT_FALSE(fin.IsValid());
    EXPECT_EQ(fin.Value(), 0u);
    EXPECT_EQ(fin.GetOrder(t.Count()), t.Count() + 1);
    EXPECT_TRUE(fin.SameRef(t.Root()->FindLastRefForInsert()));

    // Past the end of the first leaf: the next real position is the second leaf's first key.
    LeafNodeRef premier = t.FindNThElementNodeRef(1);
    // Puts the position by hand after the last key of the first leaf (10 20). More leaves follow,
    // so this is not the end of the tree, and NextRealRef must move to index 0 of the next leaf,
    // where 30 is the third key.
    premier.index = premier.node->keysCount;
    EXPECT_TRUE(premier.AfterLastElemFromInnerNode());
    EXPECT_FALSE(premier.IsMaxElem());
    premier.NextRealRef();
    EXPECT_EQ(premier.index, 0);
    EXPECT_EQ(premier.Value(), t.FindNThElement(premier.GetOrder(t.Count())));

    LeafNodeRef apres = t.Root()->FindNThRefForInsert(5, true);  // just after the 4th key
    EXPECT_EQ(apres.GetOrder(t.Count()), 5);
}

TEST(BTreeSet, OrdreDuComparateur) {
    BTreeSet t(2, [](std::uint32_t a, std::uint32_t b) { return a > b ? -1 : a < b ? 1 : 0; });
    for (std::uint32_t v : {3u, 9u, 1u, 7u, 5u, 2u}) t.Add(v);
    EXPECT_EQ(t.GetItems(), (Cles{9, 7, 5, 3, 2, 1}));
    EXPECT_EQ(t.FindNThElement(1), 9u);
    EXPECT_EQ(t.FindNodeRef(2).GetOrder(t.Count()), 5);
    EXPECT_TRUE(ArbreCoherent(t));
}

// Random insertions and removals against std::set.
TEST(BTreeSet, InsertionsEtSuppressionsAuHasard) {
    std::mt19937 alea(1234);
    for (std::int32_t degre : {2, 3, 5, 32}) {
        BTreeSet t(degre);
        std::set<std::uint32_t> modele;
        for (int pas = 0; pas < 6000; ++pas) {
            // With only 400 possible keys, duplicates on Add and absent keys on Remove come up
            // often, and both return values are compared with those of std::set.
            std::uint32_t v = alea() % 400;
            if (alea() % 2) {
                ASSERT_EQ(t.Add(v), modele.insert(v).second);
            } else {
                ASSERT_EQ(t.Remove(v), modele.erase(v) == 1);
                ASSERT_FALSE(t.Contains(v));
            }
            if (pas % 50 == 0) {
                ASSERT_TRUE(ArbreCoherent(t)) << "degré " << degre << " pas " << pas;
                ASSERT_EQ(t.GetItems(), Cles(modele.begin(), modele.end()));
                for (std::uint32_t w = 0; w < 400; ++w)
                    ASSERT_EQ(t.Contains(w), modele.count(w) == 1) << w;
            }
        }
    }
}

// Counts the calls of the hook run before every change.
class TArbreCompte : public BTreeSet {
public:
    using BTreeSet::BTreeSet;
    int Modifications = 0;

protected:
    void AvantModification() override { ++Modifications; }
};

TEST(BTreeSet, AvantModificationAvantChaqueChangement) {
    TArbreCompte t(2);
    t.Add(1);
    t.Add(2);
    t.Add(2);     // refused: no change
    t.Remove(9);  // refused
    t.Remove(1);
    // Add(1), Add(2) and Remove(1) count; the refused calls do not. The InitTrans, Clear and
    // Rollback that follow bring two more in total.
    EXPECT_EQ(t.Modifications, 3);
    t.InitTrans();
    t.Clear();
    t.Rollback();
    EXPECT_EQ(t.Modifications, 5);
}

// --- Built from ordered values ---

// Sizes around the node boundaries of degree d (a node holds up to 2d - 1
// keys, an inner node up to 2d children): one leaf, two, a full second
// level, a third one.
std::vector<std::size_t> TaillesAuxBornes(std::int32_t ADegre) {
    const std::size_t m = static_cast<std::size_t>(2 * ADegre - 1);
    std::vector<std::size_t> tailles{0, 1, 2, m - 1, m, m + 1, 2 * m, 2 * m + 1};
    // For degree 2, m is 3: two full levels hold 3 * 4 = 12 values, 13 need a third level, and 49
    // need a fourth, since three hold 3 * 4 * 4 = 48. Adding t - 1 and t tries both sides of a
    // boundary.
    for (std::size_t t : {m * (m + 1), m * (m + 1) + 1, m * (m + 1) * (m + 1) + 1}) {
        tailles.push_back(t - 1);
        tailles.push_back(t);
    }
    tailles.push_back(5000);
    return tailles;
}

TEST(BTreeSet, ConstruireEnOrdreDonneLEnsembleDesValeurs) {
    std::mt19937 alea(77);
    for (std::int32_t degre : {2, 3, 32}) {
        for (std::size_t taille : TaillesAuxBornes(degre)) {
            if (taille > 20000) continue;
            SCOPED_TRACE(::testing::Message() << "degré " << degre << ", " << taille << " valeurs");
            // Ascending, some given twice or three times: those are kept once.
            Cles valeurs;
            std::set<std::uint32_t> modele;
            std::uint32_t v = alea() % 3;
            while (modele.size() < taille) {
                // About one value in five is given two or three times, the others once; v then
                // grows by 1 to 4, so the input ascends with repeats and gaps.
                for (std::uint32_t fois = 1 + (alea() % 5 == 0 ? 1 + alea() % 2 : 0); fois > 0;
                     --fois)
                    valeurs.push_back(v);
                modele.insert(v);
                v += 1 + alea() % 4;
            }
            TArbreCompte t(degre);
            // What the tree held before goes, its nodes with it.
            for (std::uint32_t w = 0; w < 50; ++w) t.Add(w * 7 + 1);
            // Read after the filling above, so that the increase can come only from
            // ConstruireEnOrdre.
            const int avant = t.Modifications;
            t.ConstruireEnOrdre(valeurs);
            EXPECT_GT(t.Modifications, avant);
            ASSERT_TRUE(ArbreCoherent(t));
            ASSERT_EQ(t.GetItems(), Cles(modele.begin(), modele.end()));
            ASSERT_EQ(t.Count(), static_cast<std::int32_t>(modele.size()));
            std::int32_t rang = 0;
            for (std::uint32_t w : modele) {
                ++rang;
                const LeafNodeRef p = t.FindNodeRef(w);
                ASSERT_TRUE(p.found) << w;
                ASSERT_EQ(p.GetOrder(t.Count()), rang) << w;
                ASSERT_EQ(t.FindNThElement(rang), w);
            }
            // An ordinary tree from then on.
            for (int pas = 0; pas < 600; ++pas) {
                // v is now beyond the last value given, so w can fall on present keys, in the gaps
                // or past the end. Nodes built in one go must then take changes like those grown
                // by Add.
                const std::uint32_t w = alea() % (v + 10);
                if (alea() % 2)
                    ASSERT_EQ(t.Add(w), modele.insert(w).second) << w;
                else
                    ASSERT_EQ(t.Remove(w), modele.erase(w) == 1) << w;
            }
            ASSERT_TRUE(ArbreCoherent(t));
            ASSERT_EQ(t.GetItems(), Cles(modele.begin(), modele.end()));
        }
    }
}

TEST(BTreeSet, ConstruireEnOrdreSuitLOrdreDuComparateur) {
    BTreeSet t(2, [](std::uint32_t a, std::uint32_t b) { return a > b ? -1 : a < b ? 1 : 0; });
    Cles descendantes;
    // The input must follow the comparator's order, so here it descends: 300, 297, down to 3.
    for (std::uint32_t v = 300; v > 0; v -= 3) descendantes.push_back(v);
    t.ConstruireEnOrdre(descendantes);
    ASSERT_TRUE(ArbreCoherent(t));
    EXPECT_EQ(t.GetItems(), descendantes);
    EXPECT_TRUE(t.Contains(150));
    EXPECT_FALSE(t.Contains(151));
    EXPECT_TRUE(t.Add(151));
    EXPECT_EQ(t.FindNodeRef(151).GetOrder(t.Count()), 51);  // after 300 down to 153
}

// --- Transactions ---

TEST(BTreeSetTransactions, ConstruireEnOrdreSAnnuleEtSeValide) {
    BTreeSet t(2);
    for (std::uint32_t v : {5u, 15u, 25u}) t.Add(v);
    Cles nouvelles;
    for (std::uint32_t v = 1; v <= 40; ++v) nouvelles.push_back(2 * v);
    t.InitTrans();
    t.ConstruireEnOrdre(nouvelles);
    EXPECT_EQ(t.GetItems(), nouvelles);
    // The replaced tree is held for the rollback, so more nodes are allocated than the new tree
    // has; the count is left out until the rollback is done.
    EXPECT_TRUE(ArbreCoherent(t, false));
    t.Rollback();
    EXPECT_EQ(t.GetItems(), (Cles{5, 15, 25}));
    EXPECT_TRUE(ArbreCoherent(t));

    t.InitTrans();
    t.Add(7);
    t.InitTrans();
    t.ConstruireEnOrdre(nouvelles);
    t.Rollback();  // the inner level only
    EXPECT_EQ(t.GetItems(), (Cles{5, 7, 15, 25}));
    // Back in the outer level, where 7 was added, the rebuild is now kept. After Commit the
    // journal is gone, and the full check shows that the old tree's nodes were released.
    t.ConstruireEnOrdre(nouvelles);
    t.Commit();
    EXPECT_EQ(t.GetItems(), nouvelles);
    EXPECT_EQ(t.Journal(), nullptr);
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSetTransactions, RollbackRetablitLeContenuExact) {
    BTreeSet t(2);
    for (std::uint32_t v : {5u, 15u, 25u}) t.Add(v);
    t.InitTrans();
    t.Add(10);
    t.Add(20);
    // 10 is added and removed in one transaction. Undoing the changes in the order they were made
    // would put 10 back last and leave it in the set.
    t.Remove(10);
    EXPECT_EQ(t.GetItems(), (Cles{5, 15, 20, 25}));
    t.Rollback();
    EXPECT_EQ(t.GetItems(), (Cles{5, 15, 25}));
    EXPECT_EQ(t.Journal(), nullptr);
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSetTransactions, ImbriqueesChacuneSesChangements) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 10; ++v) t.Add(v);
    t.InitTrans();
    t.Remove(4);
    t.InitTrans();
    t.Add(11);
    t.Remove(1);
    // 11 goes and 1 returns, but 4 stays out because the outer transaction removed it. Later 12 is
    // committed inside, and the outer Rollback must still take it out and bring 4 back.
    t.Rollback();  // the inner one only
    EXPECT_EQ(t.GetItems(), (Cles{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    t.InitTrans();
    t.Add(12);
    t.Commit();  // the inner changes now belong to the outer transaction
    t.Rollback();
    EXPECT_EQ(t.GetItems(), (Cles{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSetTransactions, ClearPuisRollbackRendLArbreSauve) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 30; ++v) t.Add(v);
    t.InitTrans();
    t.Remove(7);
    t.Add(100);
    const Node* racineAvantClear = t.Root();
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Journal()->NbBackups(), 1);
    // The entries already made, for 7 and 100, concern the saved tree and are still needed. Later
    // changes touch a tree that Rollback drops whole, so the number of entries must not grow.
    std::int32_t entrees = t.Journal()->NbElemsAlloues();
    for (std::uint32_t v = 200; v < 220; ++v) t.Add(v);
    t.Clear();  // the backup is kept: this tree is released
    t.Add(300);
    EXPECT_EQ(t.Journal()->NbElemsAlloues(), entrees);  // nothing journalled after the backup
    // The tree saved at Clear lacks 7 and holds 100, so bringing it back is not enough: those two
    // changes must be undone as well to reach 1 to 30.
    t.Rollback();
    EXPECT_EQ(t.Root(), racineAvantClear);  // the saved tree itself comes back
    Cles attendu;
    for (std::uint32_t v = 1; v <= 30; ++v) attendu.push_back(v);
    EXPECT_EQ(t.GetItems(), attendu);
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSetTransactions, ClearInterneCommisPuisRollbackExterne) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 8; ++v) t.Add(v);
    t.InitTrans();
    t.Remove(2);
    t.InitTrans();
    t.Add(50);
    t.Clear();
    t.Add(60);
    t.Commit();
    // The inner Commit hands its backup to the outer transaction, which had none. That tree holds
    // 50 and lacks 2, so the outer Rollback has to undo changes from both levels.
    ASSERT_NE(t.Journal()->TransactionCourante()->FullBackup, nullptr);
    EXPECT_EQ(t.GetItems(), Cles{60});
    t.Rollback();
    EXPECT_EQ(t.GetItems(), (Cles{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(ArbreCoherent(t));
}

TEST(BTreeSetTransactions, CommitExterneLibereLesArbresSauves) {
    BTreeSet t(2);
    for (std::uint32_t v = 1; v <= 50; ++v) t.Add(v);
    t.InitTrans();
    t.Clear();
    t.Add(7);
    t.InitTrans();
    t.Clear();  // the outer transaction has a backup: released at once
    t.Add(8);
    t.Commit();
    t.Commit();
    EXPECT_EQ(t.Journal(), nullptr);
    EXPECT_EQ(t.GetItems(), Cles{8});
    EXPECT_TRUE(ArbreCoherent(t));  // every saved node went back
}

// Random changes under random nested transactions, checked against the
// content saved when each transaction opened.
TEST(BTreeSetTransactions, TransactionsImbriqueesAuHasard) {
    std::mt19937 alea(99);
    for (std::int32_t degre : {2, 3, 16}) {
        BTreeSet t(degre);
        std::set<std::uint32_t> modele;
        std::vector<std::set<std::uint32_t>> ouvertures;
        for (int pas = 0; pas < 5000; ++pas) {
            // Out of 200: 0 to 5 open, 6 to 9 commit, 10 to 13 roll back, 14 and 15 clear, 16 to
            // 109 add, the rest remove. A choice whose condition fails falls to a later branch:
            // with five open, an opening becomes a commit; with none open, 6 to 13 become a Clear.
            int choix = alea() % 200;
            if (choix < 6 && ouvertures.size() < 5) {
                t.InitTrans();
                ouvertures.push_back(modele);
            } else if (choix < 10 && !ouvertures.empty()) {
                // A commit drops the snapshot and keeps the model, so the changes pass to the
                // enclosing level; a rollback puts the snapshot back into the model first.
                t.Commit();
                ouvertures.pop_back();
            } else if (choix < 14 && !ouvertures.empty()) {
                t.Rollback();
                modele = ouvertures.back();
                ouvertures.pop_back();
            } else if (choix < 16) {
                t.Clear();
                modele.clear();
            } else if (choix < 110) {
                std::uint32_t v = alea() % 300;
                ASSERT_EQ(t.Add(v), modele.insert(v).second);
            } else {
                std::uint32_t v = alea() % 300;
                ASSERT_EQ(t.Remove(v), modele.erase(v) == 1);
            }
            ASSERT_EQ(t.Count(), static_cast<std::int32_t>(modele.size()));
            if (pas % 25 == 0) {
                ASSERT_TRUE(ArbreCoherent(t, ouvertures.empty()))
                    << "degré " << degre << " pas " << pas;
                ASSERT_EQ(t.GetItems(), Cles(modele.begin(), modele.end())) << "pas " << pas;
            }
        }
        // Rolls back what is still open, innermost first, so that the final check can count the
        // nodes as well.
        while (!ouvertures.empty()) {
            t.Rollback();
            modele = ouvertures.back();
            ouvertures.pop_back();
        }
        EXPECT_EQ(t.GetItems(), Cles(modele.begin(), modele.end()));
        EXPECT_TRUE(ArbreCoherent(t));
    }
}

}  // namespace
}  // namespace vx
