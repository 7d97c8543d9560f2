// The creation-order index, walks over indexes and the sorting of numbers.

#include <gtest/gtest.h>

#include "database/tables/IndexCreation.h"
#include "database/tables/ParcoursIndexXi.h"
#include "database/tests/OutilsTables.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx::tests {
namespace {

// A table of 1 ... ANombre, then the given numbers deleted (one call each).
void Preparer(TTableTest& AXi, int ANombre, std::initializer_list<std::uint32_t> ASupprimes) {
    for (int i = 1; i <= ANombre; ++i) ASSERT_NE(AXi->Ajouter(Fiche(IntToStr(i), i)), 0u);
    for (std::uint32_t n : ASupprimes) ASSERT_TRUE(AXi->SupprimerArticle(n));
}

TEST(IndexCreation, RangsEtNumerosAvecTroisEtSeptLibres) {
    TTableTest xi;
    Preparer(xi, 10, {3, 7});
    TIndexCreation_* index = xi->GetIndexCreation();
    EXPECT_EQ(index->NumeroDeRang(3), 4u);
    EXPECT_EQ(index->NumeroDeRang(8), 10u);
    EXPECT_EQ(index->NumeroDeRang(9), 0u);
    EXPECT_EQ(index->NumeroDeRang(0), 0u);
    EXPECT_EQ(index->RangDeNumero(7), 0);
    EXPECT_EQ(index->RangDeNumero(8), 6);
    EXPECT_EQ(index->RangDeNumero(1), 1);
    EXPECT_EQ(index->GetNombre(), 8);
}

// With more than 7 free slots the number of a rank comes from a bisection:
// every rank must still give the live numbers in order, whatever the gaps.
TEST(IndexCreation, BisectionEtParcoursDonnentLesMemesNumeros) {
    for (const auto& supprimes : {std::initializer_list<std::uint32_t>{2, 3, 4, 5, 6, 7, 8, 9},
                                  {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21},
                                  {2, 4, 6, 8, 10, 12, 14, 16, 30, 31, 32, 33}}) {
        TTableTest xi;
        Preparer(xi, 40, supprimes);
        ASSERT_GT(xi->NumerosLibres().Count(), 7);
        const TNumerosXi vivants = xi->GetNumerosArticles();
        TIndexCreation_* index = xi->GetIndexCreation();
        for (std::size_t r = 0; r < vivants.size(); ++r) {
            EXPECT_EQ(index->NumeroDeRang(static_cast<std::int32_t>(r + 1)), vivants[r]) << r + 1;
            EXPECT_EQ(index->RangDeNumero(vivants[r]), static_cast<std::int32_t>(r + 1));
        }
        EXPECT_EQ(index->NumeroDeRang(static_cast<std::int32_t>(vivants.size() + 1)), 0u);
        for (std::uint32_t libre : supprimes) EXPECT_EQ(index->RangDeNumero(libre), 0);
    }
}

TEST(ParcoursIndex, ParcoursDeLOrdreDeCreation) {
    TTableTest xi;
    Preparer(xi, 6, {2, 5});
    TParcoursIndexXi parcours;
    parcours.Debuter(xi->GetIndexCreation());
    TNumerosXi vus;
    TypeFicheTest fiche;
    while (parcours.SuivantLire(&fiche)) {
        vus.push_back(parcours.Numero);
        EXPECT_EQ(fiche.Valeur, static_cast<std::int32_t>(parcours.Numero));
    }
    EXPECT_EQ(vus, (TNumerosXi{1, 3, 4, 6}));
    EXPECT_FALSE(parcours.Suivant());
    EXPECT_EQ(parcours.Numero, 0u);
}

TEST(ParcoursIndex, SurUnIndexVideSeTermineAuPremierSuivant) {
    TTableTest xi;
    TParcoursIndexXi parcours;
    parcours.Debuter(xi->GetIndexCreation());
    EXPECT_FALSE(parcours.Suivant());
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Nom"});
    parcours.Debuter(index);
    EXPECT_FALSE(parcours.Suivant());
}

TEST(ParcoursIndex, ArticleDeDepartSupprimeAvantLePremierPas) {
    TTableTest xi;
    Preparer(xi, 3, {});
    TParcoursIndexXi parcours;
    parcours.Debuter(xi->GetIndexCreation());
    ASSERT_TRUE(xi->SupprimerArticle(1));
    EXPECT_FALSE(parcours.Suivant());
}

TEST(ParcoursIndex, DebuterSurCleSansCorrespondanceRestePlaceApres) {
    TTableTest xi;
    for (const char16_t* nom : {u"delta", u"alpha", u"echo", u"charlie"}) xi->Ajouter(Fiche(nom));
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    TParcoursIndexXi parcours;
    const TypeFicheTest cle = Fiche(u"bravo");
    EXPECT_FALSE(parcours.DebuterSurCle(index, &cle));
    std::vector<String> noms;
    TypeFicheTest fiche;
    while (parcours.SuivantLire(&fiche)) noms.push_back(fiche.Nom);
    EXPECT_EQ(noms, (std::vector<String>{u"charlie", u"delta", u"echo"}));

    const TypeFicheTest delta = Fiche(u"delta");
    EXPECT_TRUE(parcours.DebuterSurCle(index, &delta));
    ASSERT_TRUE(parcours.Suivant());
    EXPECT_TRUE(parcours.CorrespondCle(&delta));
    ASSERT_TRUE(parcours.Suivant());
    EXPECT_FALSE(parcours.CorrespondCle(&delta));

    const TypeFicheTest zulu = Fiche(u"zulu");
    EXPECT_FALSE(parcours.DebuterSurCle(index, &zulu));
    EXPECT_FALSE(parcours.Suivant());
}

// A sorted-index walk finds its place again after the index changed:
// entries added before the current one do not come back, entries added
// after it are met.
TEST(ParcoursIndex, UnParcoursTrieSurvitAuxChangements) {
    TTableTest xi;
    for (const char16_t* nom : {u"b", u"d", u"f", u"h"}) xi->Ajouter(Fiche(nom));
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    TParcoursIndexXi parcours;
    parcours.Debuter(index);
    std::vector<String> noms;
    TypeFicheTest fiche;
    ASSERT_TRUE(parcours.SuivantLire(&fiche));
    noms.push_back(fiche.Nom);
    ASSERT_TRUE(parcours.SuivantLire(&fiche));
    noms.push_back(fiche.Nom);
    xi->Ajouter(Fiche(u"a"));  // before: shifts the ranks
    xi->Ajouter(Fiche(u"e"));  // after: to be met
    while (parcours.SuivantLire(&fiche)) noms.push_back(fiche.Nom);
    EXPECT_EQ(noms, (std::vector<String>{u"b", u"d", u"e", u"f", u"h"}));
}

TEST(TriNumeros, TrierNumerosArticlesFiltreEtRetireLesRepetitions) {
    TTableTest xi;
    for (std::int32_t v : {30, 10, 20, 10, 40}) xi->Ajouter(Fiche(u"x", v));
    ASSERT_TRUE(xi->SupprimerArticle(5));
    const auto parValeur = [](const void* A, const void* B) {
        const auto* a = static_cast<const TypeFicheTest*>(A);
        const auto* b = static_cast<const TypeFicheTest*>(B);
        return a->Valeur < b->Valeur ? -1 : a->Valeur > b->Valeur ? 1 : 0;
    };
    const std::uint32_t numeros[] = {1, 2, 3, 4, 5, 9, 2};
    EXPECT_EQ(TrierNumerosArticles(*xi, numeros, parValeur, nullptr, false),
              (TNumerosXi{2, 2, 4, 3, 1}));
    EXPECT_EQ(TrierNumerosArticles(*xi, numeros, parValeur, nullptr, true),
              (TNumerosXi{2, 4, 3, 1}));
    const auto sauf20 = [](std::uint32_t, const void* A) {
        return static_cast<const TypeFicheTest*>(A)->Valeur != 20;
    };
    EXPECT_EQ(TrierNumerosArticles(*xi, numeros, parValeur, sauf20, true), (TNumerosXi{2, 4, 1}));
}

}  // namespace
}  // namespace vx::tests
