// Rank fields and computed Boolean fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "database/tests/OutilsTables.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

int ParValeur(const void* A, const void* B) {
    const auto* a = static_cast<const TypeFicheTest*>(A);
    const auto* b = static_cast<const TypeFicheTest*>(B);
    return a->Valeur < b->Valeur ? -1 : a->Valeur > b->Valeur ? 1 : 0;
}

std::vector<std::int32_t> Rangs(TTableTest& AXi) {
    std::vector<std::int32_t> rangs;
    for (std::uint32_t n : AXi->GetNumerosArticles()) rangs.push_back(AXi->Contenu(n)->Rang);
    return rangs;
}

TEST(ChampTri, RangsEcritsSeulementQuandLOrdreEstRompu) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    RefPtr<IChampTri> tri = xi->CreerChampTri(u"Rang", ParValeur);
    xi->Ajouter(Fiche(u"a", 30));
    tri->MettreAJour();  // one article: nothing to write
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{0}));
    xi->Ajouter(Fiche(u"b", 10));
    xi->Ajouter(Fiche(u"c", 20));
    xi->Ajouter(Fiche(u"d", 20));  // equal to c: after it, by number
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{4, 1, 2, 3}));
    EXPECT_EQ(hook->Journal.size(), 4u);
    // In order: nothing written.
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_TRUE(hook->Journal.empty());
    // Two keys swapped: only the two ranks that change are written.
    TypeFicheTest f = *xi->Contenu(1);
    f.Valeur = 10;
    ASSERT_TRUE(xi->Modifier(1, f));
    f = *xi->Contenu(2);
    f.Valeur = 30;
    ASSERT_TRUE(xi->Modifier(2, f));
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{1, 4, 2, 3}));
    EXPECT_EQ(hook->Journal, (std::vector<std::string>{"~1", "~2"}));
}

TEST(ChampTri, UnArticleAjouteFaitReclasser) {
    TTableTest xi;
    RefPtr<IChampTri> tri = xi->CreerChampTri(u"Rang", ParValeur);
    for (std::int32_t v : {5, 1, 3}) xi->Ajouter(Fiche(u"x", v));
    tri->MettreAJour();
    xi->Ajouter(Fiche(u"x", 2));
    ASSERT_TRUE(xi->SupprimerArticle(1));
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{1, 3, 2}));
}

// A forest: 1 ─ 3 ─ 5, 1 ─ 4, 2 ─ 6; siblings by Valeur.
TEST(ChampTriAvecParente, ParentsAvantEnfantsEtFreresConsecutifs) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"r1", 2));                // 1
    xi->Ajouter(Fiche(u"r2", 1));                // 2
    xi->Ajouter(Fiche(u"e13", 9, false, 0, 1));  // 3
    xi->Ajouter(Fiche(u"e14", 3, false, 0, 1));  // 4
    xi->Ajouter(Fiche(u"e35", 0, false, 0, 3));  // 5
    xi->Ajouter(Fiche(u"e26", 0, false, 0, 2));  // 6
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    tri->MettreAJour();
    // r2, e26, r1, e14, e13, e35
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{3, 1, 5, 4, 6, 2}));
}

TEST(ChampTriAvecParente, UnCycleEstSignale) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"a", 1, false, 0, 2));
    xi->Ajouter(Fiche(u"b", 2, false, 0, 1));
    xi->Ajouter(Fiche(u"c", 3, false, 0, 0));
    xi->Ajouter(Fiche(u"d", 4, false, 0, 4));  // its own parent: a root
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    EXPECT_THROW(tri->MettreAJour(), EExceptionCycleParente);
    // Nothing was written.
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// Roots are articles with parent 0, themselves or a parent that is gone;
// all of them are siblings. Equal siblings come by number.
TEST(ChampTriAvecParente, LesRacinesEtLesFreresEgaux) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"r", 5));                   // 1
    xi->Ajouter(Fiche(u"soi", 5, false, 0, 2));    // 2: its own parent
    xi->Ajouter(Fiche(u"orph", 1, false, 0, 99));  // 3: parent gone
    xi->Ajouter(Fiche(u"e1", 7, false, 0, 2));     // 4
    xi->Ajouter(Fiche(u"e2", 7, false, 0, 2));     // 5: equal to 4
    xi->Ajouter(Fiche(u"e0", 6, false, 0, 2));     // 6
    xi->Ajouter(Fiche(u"x", 0, false, 0, 7));      // 7 then gone: 8 an orphan
    xi->Ajouter(Fiche(u"y", 0, false, 0, 7));      // 8
    ASSERT_TRUE(xi->SupprimerArticle(7));
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    tri->MettreAJour();
    // y (0), orph (1), r (5), soi (5) with e0, e1, e2.
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{3, 4, 2, 6, 7, 5, 1}));
}

// The order follows a change of a parent's rank key with its whole
// subtree, and ranks that already follow the tree are left alone.
TEST(ChampTriAvecParente, UnSousArbreSuitSonParent) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    xi->Ajouter(Fiche(u"a", 1));                 // 1
    xi->Ajouter(Fiche(u"b", 2));                 // 2
    xi->Ajouter(Fiche(u"a1", 0, false, 0, 1));   // 3
    xi->Ajouter(Fiche(u"a11", 0, false, 0, 3));  // 4
    xi->Ajouter(Fiche(u"b1", 0, false, 0, 2));   // 5
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{1, 4, 2, 3, 5}));
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_TRUE(hook->Journal.empty());
    TypeFicheTest f = *xi->Contenu(1);
    f.Valeur = 3;
    ASSERT_TRUE(xi->Modifier(1, f));
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{3, 1, 4, 5, 2}));
}

// Only the ranks that change are written, by ascending number; in order,
// nothing is.
TEST(ChampTriAvecParente, SeulsLesRangsQuiChangentSontEcrits) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    xi->Ajouter(Fiche(u"a", 1));                 // 1
    xi->Ajouter(Fiche(u"b", 2));                 // 2
    xi->Ajouter(Fiche(u"a1", 0, false, 0, 1));   // 3
    xi->Ajouter(Fiche(u"a11", 0, false, 0, 3));  // 4
    xi->Ajouter(Fiche(u"b1", 0, false, 0, 2));   // 5
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    tri->MettreAJour();
    xi->Ajouter(Fiche(u"c", 5));  // 6, last of all
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{1, 4, 2, 3, 5, 6}));
    EXPECT_EQ(hook->Journal, (std::vector<std::string>{"~6"}));
    // b's subtree moves first: c keeps its rank.
    TypeFicheTest f = *xi->Contenu(2);
    f.Valeur = 0;
    ASSERT_TRUE(xi->Modifier(2, f));
    hook->Journal.clear();
    tri->MettreAJour();
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{3, 1, 4, 5, 2, 6}));
    EXPECT_EQ(hook->Journal, (std::vector<std::string>{"~1", "~2", "~3", "~4", "~5"}));
}

// Articles hanging below a cycle are not roots: the cycle is reported,
// naming one of its articles, and no rank is written.
TEST(ChampTriAvecParente, UnCycleSousDesArticlesSainsEstSignale) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"r", 1));                  // 1
    xi->Ajouter(Fiche(u"f", 1, false, 0, 1));     // 2
    xi->Ajouter(Fiche(u"sous", 1, false, 0, 4));  // 3: below the cycle
    xi->Ajouter(Fiche(u"c1", 1, false, 0, 5));    // 4
    xi->Ajouter(Fiche(u"c2", 1, false, 0, 6));    // 5
    xi->Ajouter(Fiche(u"c3", 1, false, 0, 4));    // 6
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    try {
        tri->MettreAJour();
        ADD_FAILURE() << "no cycle reported";
    } catch (const EExceptionCycleParente& e) {
        EXPECT_TRUE(e.Numero() >= 4 && e.Numero() <= 6) << e.Numero();
    }
    EXPECT_EQ(Rangs(xi), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));
}

// The order made again after changes of values, of parents, deletions
// and additions (numbers given again included) is the order made from
// nothing: the order made last time leaves no trace in the next one.
// Ranks of distinct articles are distinct, so sorting by them is exact.
TEST(ChampTriAvecParente, LOrdreApresDesChangementsEstCeluiDUnArbreNeuf) {
    TTableTest xi;
    std::mt19937 alea(3);
    for (int i = 0; i < 60; ++i)
        xi->Ajouter(Fiche(u"x", static_cast<std::int32_t>(alea() % 7), false, 0,
                          i < 6 ? 0 : static_cast<std::uint32_t>(1 + alea() % i)));
    RefPtr<IChampTri> tri = xi->CreerChampTriAvecParente(u"Rang", u"Parent", ParValeur);
    // Depth first by recursion, siblings by value then number; a parent
    // that is 0, the article itself or gone makes a root.
    auto reference = [&] {
        const TNumerosXi numeros = xi->GetNumerosArticles();
        std::map<std::uint32_t, std::vector<std::uint32_t>> fils;
        for (std::uint32_t n : numeros) {
            const std::uint32_t p = xi->Contenu(n)->Parent;
            fils[p == n || !xi->ArticleExiste(p) ? 0 : p].push_back(n);
        }
        std::vector<std::uint32_t> ordre;
        std::function<void(std::uint32_t)> descendre = [&](std::uint32_t APere) {
            std::vector<std::uint32_t> freres = fils[APere];
            std::sort(freres.begin(), freres.end(), [&](std::uint32_t a, std::uint32_t b) {
                const std::int32_t va = xi->Contenu(a)->Valeur, vb = xi->Contenu(b)->Valeur;
                return va != vb ? va < vb : a < b;
            });
            for (std::uint32_t n : freres) {
                ordre.push_back(n);
                descendre(n);
            }
        };
        descendre(0);
        return ordre;
    };
    // The articles by the ranks written (a deleted article may leave a gap:
    // ranks that still increase along the order are not written again).
    auto parRang = [&] {
        std::vector<std::uint32_t> numeros = xi->GetNumerosArticles();
        std::sort(numeros.begin(), numeros.end(), [&](std::uint32_t a, std::uint32_t b) {
            return xi->Contenu(a)->Rang < xi->Contenu(b)->Rang;
        });
        return numeros;
    };
    tri->MettreAJour();
    ASSERT_EQ(parRang(), reference());
    for (int tour = 0; tour < 40; ++tour) {
        const TNumerosXi numeros = xi->GetNumerosArticles();
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t n = numeros[alea() % numeros.size()];
            TypeFicheTest f = *xi->Contenu(n);
            f.Valeur = static_cast<std::int32_t>(alea() % 7);
            // A new parent only among the smaller numbers: no cycle.
            if (tour % 3 == 0) f.Parent = n > 1 ? static_cast<std::uint32_t>(alea() % n) : 0;
            ASSERT_TRUE(xi->Modifier(n, f));
        }
        if (tour % 4 == 1) {
            ASSERT_TRUE(xi->SupprimerArticle(numeros[alea() % numeros.size()]));
        }
        if (tour % 4 == 2) {
            // Perhaps in a slot given up: its parent is still a smaller number.
            const std::uint32_t n = xi->Ajouter(Fiche(u"y", static_cast<std::int32_t>(alea() % 7)));
            TypeFicheTest f = *xi->Contenu(n);
            f.Parent = static_cast<std::uint32_t>(alea() % n);
            ASSERT_TRUE(xi->Modifier(n, f));
        }
        tri->MettreAJour();
        const std::vector<std::uint32_t> attendu = reference();
        ASSERT_EQ(parRang(), attendu) << "round " << tour;
        const auto dernier = tri->NumerosParRang();
        ASSERT_EQ(std::vector<std::uint32_t>(dernier.begin(), dernier.end()), attendu)
            << "round " << tour;
    }
}

TEST(CalculChampBool, SeulsLesArticlesQuiChangentSontEcrits) {
    TTableTest xi;
    auto* hook = Creer<THookTest>(xi.get());
    xi->AjouterHook(Possede<THookXi>(hook));
    for (std::int32_t v : {1, 8, 3, 12}) xi->Ajouter(Fiche(u"x", v, v > 5));
    RefPtr<IMajChampBool> calcul =
        xi->CreerCalculChampBool(u"Actif", [](std::uint32_t, const void* A) {
            return static_cast<const TypeFicheTest*>(A)->Valeur > 2;
        });
    hook->Journal.clear();
    calcul->MettreAJour();
    EXPECT_EQ(hook->Journal, (std::vector<std::string>{"~3"}));
    for (std::uint32_t n : xi->GetNumerosArticles())
        EXPECT_EQ(xi->Contenu(n)->Actif, xi->Contenu(n)->Valeur > 2) << n;
}

// Actif = the parent's Actif (a root: Valeur > 0), whatever the numbers of
// parents and children: right after one update.
TEST(CalculChampBoolAvecParente, LesParentsSontCalculesAvantLeursEnfants) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"petit-enfant", 0, false, 0, 3));   // 1
    xi->Ajouter(Fiche(u"enfant", 0, false, 0, 3));         // 2
    xi->Ajouter(Fiche(u"enfant-racine", 0, false, 0, 4));  // 3
    xi->Ajouter(Fiche(u"racine", 1, false, 0, 0));         // 4
    xi->Ajouter(Fiche(u"autre", 0, true, 0, 0));           // 5
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"petit-enfant", 0, false, 0, 2)));
    TXi<TypeFicheTest>* table = xi.get();
    RefPtr<IMajChampBool> calcul = xi->CreerCalculChampBoolAvecParente(
        u"Actif", u"Parent", [table](std::uint32_t, const void* A) {
            const auto* f = static_cast<const TypeFicheTest*>(A);
            return f->Parent == 0 ? f->Valeur > 0 : table->Contenu(f->Parent)->Actif;
        });
    calcul->MettreAJour();
    for (std::uint32_t n : {1u, 2u, 3u, 4u}) EXPECT_TRUE(xi->Contenu(n)->Actif) << n;
    EXPECT_FALSE(xi->Contenu(5)->Actif);
}

TEST(CalculChampBoolAvecParente, UnCycleEstSignaleSansRecursionSansFinNiEcriture) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"sain", 0, false, 0, 0));  // 1, computed before the cycle is met
    xi->Ajouter(Fiche(u"a", 0, false, 0, 3));     // 2
    xi->Ajouter(Fiche(u"b", 0, false, 0, 2));     // 3
    RefPtr<IMajChampBool> calcul = xi->CreerCalculChampBoolAvecParente(
        u"Actif", u"Parent", [](std::uint32_t, const void*) { return true; });
    EXPECT_THROW(calcul->MettreAJour(), EExceptionCycleParente);
    for (std::uint32_t n : {1u, 2u, 3u}) EXPECT_FALSE(xi->Contenu(n)->Actif) << n;
}

// Storage order puts children first: the order given, parents first, is
// the one computed in (and not the one climbing the chains would give).
TEST(CalculChampBoolAvecParente, MettreAJourSelonSuitLOrdreDonneQuandIlMetLesParentsDAbord) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"enfant", 0, false, 0, 3));        // 1
    xi->Ajouter(Fiche(u"autre-enfant", 0, false, 0, 3));  // 2
    xi->Ajouter(Fiche(u"racine", 1, false, 0, 0));        // 3
    xi->Ajouter(Fiche(u"seule", 0, true, 0, 0));          // 4
    TXi<TypeFicheTest>* table = xi.get();
    TNumerosXi calcules;
    RefPtr<IMajChampBool> calcul = xi->CreerCalculChampBoolAvecParente(
        u"Actif", u"Parent", [table, &calcules](std::uint32_t ANumero, const void* A) {
            calcules.push_back(ANumero);
            const auto* f = static_cast<const TypeFicheTest*>(A);
            return f->Parent == 0 ? f->Valeur > 0 : table->Contenu(f->Parent)->Actif;
        });
    const TNumerosXi ordre{4, 3, 2, 1};
    calcul->MettreAJourSelon(ordre);
    EXPECT_EQ(calcules, ordre);
    for (std::uint32_t n : {1u, 2u, 3u}) EXPECT_TRUE(xi->Contenu(n)->Actif) << n;
    EXPECT_FALSE(xi->Contenu(4)->Actif);

    // An order that misses an article, or puts a child first, is not taken.
    for (const TNumerosXi& refuse : {TNumerosXi{4, 3, 2}, TNumerosXi{1, 3, 2, 4}}) {
        calcules.clear();
        calcul->MettreAJourSelon(refuse);
        EXPECT_EQ(calcules, (TNumerosXi{3, 1, 2, 4})) << "climbing the chains";
    }
}

}  // namespace
}  // namespace vx::tests
