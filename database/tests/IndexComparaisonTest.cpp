// Sorted indexes: uniqueness, selection by a Boolean field, searches,
// moves on modification, the order check and a random run against a model.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "database/tests/OutilsTables.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// The option goes back to its former value when the returned object is destroyed. Keep it in a
// named variable for the whole test: a discarded temporary would restore the setting at once.
auto VerificationIndexes(bool AActive) {
    return ReglageTemporaire([](bool v) { OptionsLibrairies().xi.verifindexes = v; },
                             [] { return OptionsLibrairies().xi.verifindexes; }, AActive);
}

std::vector<String> Noms(TTableTest& AXi, const TNumerosXi& ANumeros) {
    std::vector<String> noms;
    for (std::uint32_t n : ANumeros) noms.push_back(AXi->Contenu(n)->Nom);
    return noms;
}

TEST(IndexUnique, RefuseUnDoublonEtNommeLIndex) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    ASSERT_EQ(xi->Ajouter(Fiche(u"dupont")), 1u);
    // The value differs (5 against 0) but the key is Nom alone, so this is a duplicate. A refused
    // addition returns 0 rather than throwing, and the table then tells the error code and the
    // index that refused.
    EXPECT_EQ(xi->Ajouter(Fiche(u"dupont", 5)), 0u);
    EXPECT_EQ(xi->GetDerniereErreur(), -2);
    EXPECT_EQ(xi->GetHookRefus(), index);
    EXPECT_EQ(xi->GetNombreArticles(), 1);
    EXPECT_EQ(index->GetNombre(), 1);
    // The refused addition used no number.
    EXPECT_EQ(xi->Ajouter(Fiche(u"durand")), 2u);
}

TEST(IndexUnique, UnArticleHorsIndexNeCompteePasPourLUnicite) {
    TTableTest xi;
    // Unique for the articles whose Actif is set.
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"}, u"Actif");
    ASSERT_NE(xi->Ajouter(Fiche(u"dupont", 0, true)), 0u);
    // The same name is accepted because the inactive article never enters the index: the table
    // holds two articles, the index one.
    const std::uint32_t inactif = xi->Ajouter(Fiche(u"dupont", 0, false));
    ASSERT_NE(inactif, 0u);
    EXPECT_EQ(index->GetNombre(), 1);
    // Ranks start at 1, so 0 means that the article is not in the index.
    EXPECT_EQ(index->RangDeNumero(inactif), 0);
    // Becoming active would make a duplicate: refused, nothing changes.
    EXPECT_FALSE(xi->Modifier(inactif, Fiche(u"dupont", 0, true)));
    // A refused modification leaves -5, where a refused addition leaves -2.
    EXPECT_EQ(xi->GetDerniereErreur(), -5);
    EXPECT_EQ(xi->GetHookRefus(), index);
    EXPECT_FALSE(xi->Contenu(inactif)->Actif);
    EXPECT_EQ(index->GetNombre(), 1);
}

TEST(IndexChampBool, PointDExclamationIndexeLesArticlesAFaux) {
    TTableTest xi;
    // The names run from "100" down to "89" and sort as text, so "100" comes first although it was
    // added first. One article in three is active, which gives 4 active and 8 inactive.
    for (int i = 0; i < 12; ++i) xi->Ajouter(Fiche(IntToStr(100 - i), i, i % 3 == 0));
    // Both indexes are created after the articles, so they must pick up what the table already
    // holds.
    TIndexComparaison_* faux = xi->CreerIndex(false, {u"Nom"}, u"!Actif");
    TIndexComparaison_* vrai = xi->CreerIndex(false, {u"Nom"}, u"Actif");
    TNumerosXi attendusFaux, attendusVrai;
    for (std::uint32_t n : xi->GetNumerosArticles())
        (xi->Contenu(n)->Actif ? attendusVrai : attendusFaux).push_back(n);
    const auto parNom = [&](std::uint32_t a, std::uint32_t b) {
        return xi->Contenu(a)->Nom < xi->Contenu(b)->Nom;
    };
    std::sort(attendusFaux.begin(), attendusFaux.end(), parNom);
    std::sort(attendusVrai.begin(), attendusVrai.end(), parNom);
    EXPECT_EQ(faux->GetNumeros(), attendusFaux);
    EXPECT_EQ(vrai->GetNumeros(), attendusVrai);
    // A change of the flag moves the article from one index to the other.
    const std::uint32_t n = attendusFaux.front();
    // Modifier takes a whole record, so the current one is copied and only the flag is changed.
    TypeFicheTest f = *xi->Contenu(n);
    f.Actif = true;
    ASSERT_TRUE(xi->Modifier(n, f));
    EXPECT_EQ(faux->RangDeNumero(n), 0);
    EXPECT_NE(vrai->RangDeNumero(n), 0);
    // The two conditions are opposites, so each article is in exactly one index and the counts add
    // up to the table's.
    EXPECT_EQ(faux->GetNombre() + vrai->GetNombre(), xi->GetNombreArticles());
}

TEST(IndexChampBool, ChampInconnuRefuseALaCreation) {
    TTableTest xi;
    EXPECT_THROW(xi->CreerIndex(true, {u"Nom"}, u"!Inconnu"), EExceptionErreurCreationIndex);
    EXPECT_THROW(xi->CreerIndex(true, {u"Inconnu"}), EExceptionErreurCreationIndex);
    // A creation that throws must not leave a half-built index hooked to the table, where later
    // additions would reach it.
    EXPECT_TRUE(xi->Hooks().empty());
}

TEST(IndexNonUnique, LesEgauxReviennentParNumeroCroissant) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Valeur"});
    // Articles 1, 3 and 5 get the value 7, articles 2 and 6 the value 3, and article 4 the value
    // 1.
    for (std::int32_t v : {7, 3, 7, 1, 7, 3}) xi->Ajouter(Fiche(u"x", v));
    // Numbers freed and reused land among their equals by number.
    ASSERT_TRUE(xi->SupprimerArticle(1));
    // The freed number 1 is given out again. The article is the latest added, yet it comes first
    // among the sevens because equals are ordered by number, not by time of addition.
    ASSERT_EQ(xi->Ajouter(Fiche(u"x", 7)), 1u);
    // A search takes a record as its key and compares the indexed field only, so the empty name
    // does not matter.
    const TypeFicheTest sept = Fiche(u"", 7);
    EXPECT_EQ(index->RechercherTous(&sept), (TNumerosXi{1, 3, 5}));
    EXPECT_EQ(index->RechercherPremier(&sept), 1u);
    LeafNodeRef position;
    EXPECT_EQ(index->CompterEgaux(&sept, 0, position), 3);
    EXPECT_EQ(index->GetNumeros(), (TNumerosXi{4, 2, 6, 1, 3, 5}));
    const TypeFicheTest deux = Fiche(u"", 2);
    EXPECT_TRUE(index->RechercherTous(&deux).empty());
    // An absent key gives 0, which is never an article's number.
    EXPECT_EQ(index->RechercherPremier(&deux), 0u);
    EXPECT_EQ(index->RechercherArticles(&sept).size(), 3u);
}

TEST(IndexNonUnique, BeaucoupDAjoutsPlacesALaPremiereLecture) {
    TTableTest xi;
    // The "!" reverses the order of that field alone: values ascend, and names descend within one
    // value.
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Valeur", u"!Nom"});
    std::mt19937 alea(7);
    for (int i = 0; i < 3000; ++i)
        xi->Ajouter(Fiche(IntToStr(alea() % 50), static_cast<std::int32_t>(alea() % 100)));
    // First read after 3000 additions: the entries are put in place here in one go, not one by one
    // as they were added.
    const TNumerosXi numeros = index->GetNumeros();
    ASSERT_EQ(numeros.size(), 3000u);
    EXPECT_EQ(index->GetNombre(), 3000);
    for (std::size_t i = 1; i < numeros.size(); ++i) {
        const TypeFicheTest* a = xi->Contenu(numeros[i - 1]);
        const TypeFicheTest* b = xi->Contenu(numeros[i]);
        // The names are swapped between the two keys to express the descending order. For value 5
        // and names "9" then "8", the keys become (5, "8") and (5, "9"), which do ascend. The
        // numbers are not swapped, since equal keys still go by ascending number.
        const auto cleA = std::make_tuple(a->Valeur, b->Nom, numeros[i - 1]);
        const auto cleB = std::make_tuple(b->Valeur, a->Nom, numeros[i]);
        ASSERT_LT(cleA, cleB) << i;
    }
    for (std::int32_t r : {1, 1500, 3000})
        EXPECT_EQ(index->RangDeNumero(index->NumeroDeRang(r)), r);
}

// Entries waiting next to placed ones: a few are inserted, many merged in
// (outside a transaction); either way every equal key holds its articles by
// ascending number, and a rollback gives back the order as it was.
TEST(IndexNonUnique, LesEntreesEnAttenteRejoignentLesPlacees) {
    auto verification = VerificationIndexes(true);
    struct TCas {
        int Changes;
        bool Transaction;
    };
    // Four changes take the path that inserts a few entries, 300 the one that merges many; the
    // last case makes the same 300 inside a transaction, where the old order must remain
    // recoverable.
    for (const TCas cas : {TCas{4, false}, TCas{300, false}, TCas{300, true}}) {
        SCOPED_TRACE(cas.Changes);
        TTableTest xi;
        TIndexComparaison_* index = xi->CreerIndex(false, {u"Valeur"});
        std::mt19937 alea(11);
        for (int i = 0; i < 400; ++i)
            xi->Ajouter(Fiche(u"x", static_cast<std::int32_t>(alea() % 30)));
        // This read is needed for more than the comparison: it places the first 400 entries, so
        // that the changes below wait beside placed ones.
        const TNumerosXi avant = index->GetNumeros();
        if (cas.Transaction) xi->DebuterTransaction();
        for (int i = 0; i < cas.Changes; ++i) {
            // Odd steps add an article; even steps move one of the first 400, which none of the
            // cases deletes. The new value may equal the old one.
            if (i % 2) {
                xi->Ajouter(Fiche(u"y", static_cast<std::int32_t>(alea() % 30)));
                continue;
            }
            const auto n = static_cast<std::uint32_t>(1 + alea() % 400);
            TypeFicheTest f = *xi->Contenu(n);
            f.Valeur = static_cast<std::int32_t>(alea() % 30);
            ASSERT_TRUE(xi->Modifier(n, f));
        }
        const TNumerosXi numeros = index->GetNumeros();
        ASSERT_EQ(numeros.size(), xi->GetNumerosArticles().size());
        for (std::size_t i = 1; i < numeros.size(); ++i)
            ASSERT_LT(std::make_pair(xi->Contenu(numeros[i - 1])->Valeur, numeros[i - 1]),
                      std::make_pair(xi->Contenu(numeros[i])->Valeur, numeros[i]))
                << i;
        // Ranks count from 1 and the vector from 0, hence 201 for element 200.
        EXPECT_EQ(index->RangDeNumero(numeros[200]), 201);
        if (cas.Transaction) {
            xi->AnnulerTransaction();
            EXPECT_EQ(index->GetNumeros(), avant);
        }
    }
}

// A large batch of waiting entries that all sort after the placed ones
// (values added in the index's order) is appended: the comparisons are
// those of the batch's sort, not a merge with every placed entry. A batch
// that falls among them is merged, in order too.
TEST(IndexNonUnique, UnLotQuiSuitLesPlaceesEstAjouteALaFin) {
    // The order check is switched off because its own comparisons would be counted with those
    // measured below.
    auto verification = VerificationIndexes(false);
    struct TCas {
        const char* Nom;
        std::int32_t Premiere;  // the batch's first value; the placed hold 0..799
        std::int32_t Pas;
        bool Economique;
    };
    // The first batch holds 1000 to 1199, all beyond the last placed value 799. The second holds
    // 1, 5, 9 up to 797, each equal to a value already placed.
    for (const TCas cas : {TCas{"after", 1000, 1, true}, TCas{"among", 1, 4, false}}) {
        SCOPED_TRACE(cas.Nom);
        TTableTest xi;
        int comparaisons = 0;
        TModeIndexDeclare mode = GetProcModeIndexParChampBool(*xi, u"", false);
        TIndexComparaison_* index = TIndexComparaison_::CreateParChamps(
            xi.get(), {const_cast<TInfoChamp*>(xi->Champ(u"Valeur"))},
            [&](const void* A, const void* B, int) {
                ++comparaisons;
                // Compared rather than subtracted, because a difference of two 32-bit values can
                // overflow and give the wrong sign.
                const auto a = static_cast<const TypeFicheTest*>(A)->Valeur;
                const auto b = static_cast<const TypeFicheTest*>(B)->Valeur;
                return a < b ? -1 : a > b ? 1 : 0;
            },
            std::move(mode));
        for (std::int32_t v = 0; v < 800; ++v) xi->Ajouter(Fiche(u"x", v));
        // Reading the count places the 800 entries; without it the batch would be sorted together
        // with them and nothing would be appended.
        ASSERT_EQ(index->GetNombre(), 800);
        for (std::int32_t i = 0; i < 200; ++i) xi->Ajouter(Fiche(u"y", cas.Premiere + cas.Pas * i));
        // Reset just before the read, so that only the placing of the batch is counted.
        comparaisons = 0;
        const TNumerosXi numeros = index->GetNumeros();
        ASSERT_EQ(numeros.size(), 1000u);
        if (cas.Economique) {
            // Checking that 200 entries are in order takes at least 199 comparisons, so 300 leaves
            // room for the sort and a few tests against the end of the placed entries, but not for
            // a walk through 800 of them.
            EXPECT_LT(comparaisons, 300);
        }
        for (std::size_t i = 1; i < numeros.size(); ++i)
            ASSERT_LT(std::make_pair(xi->Contenu(numeros[i - 1])->Valeur, numeros[i - 1]),
                      std::make_pair(xi->Contenu(numeros[i])->Valeur, numeros[i]))
                << i;
        EXPECT_NO_THROW(index->Verifier());
    }
}

// Articles leaving an index selected by a Boolean field, many at once or a
// few, then read, changed again, deleted or caught by a transaction before
// any read: the index always holds the selected articles in order.
TEST(IndexChampBool, LesArticlesQuiSortentQuittentLIndex) {
    auto verification = VerificationIndexes(true);
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Valeur"}, u"Actif");
    std::mt19937 alea(5);
    for (int i = 0; i < 200; ++i)
        xi->Ajouter(Fiche(u"x", static_cast<std::int32_t>(alea() % 20), true));
    // The expected order is worked out from the table alone, never from the index. The numbers
    // come in ascending order and the sort is stable, so equal values stay ordered by number.
    auto attendus = [&] {
        TNumerosXi numeros;
        for (std::uint32_t n : xi->GetNumerosArticles())
            if (xi->Contenu(n)->Actif) numeros.push_back(n);
        std::stable_sort(numeros.begin(), numeros.end(), [&](std::uint32_t a, std::uint32_t b) {
            return xi->Contenu(a)->Valeur < xi->Contenu(b)->Valeur;
        });
        return numeros;
    };
    auto activer = [&](std::uint32_t n, bool AActif) {
        TypeFicheTest f = *xi->Contenu(n);
        f.Actif = AActif;
        ASSERT_TRUE(xi->Modifier(n, f));
    };
    // Places the 200 entries, so that what follows removes entries from the tree and not from the
    // waiting list.
    ASSERT_EQ(index->GetNombre(), 200);
    for (std::uint32_t n = 1; n <= 120; ++n) activer(n, false);  // many
    EXPECT_EQ(index->GetNumeros(), attendus());
    for (std::uint32_t n : {150u, 170u, 190u}) activer(n, false);  // a few
    // A lookup by number must see the departure even though article 150 left after the last full
    // read.
    EXPECT_EQ(index->RangDeNumero(150), 0);
    EXPECT_EQ(index->GetNumeros(), attendus());
    // Out, then deleted while it still waits to be taken out.
    activer(130, false);
    activer(131, false);
    ASSERT_TRUE(xi->SupprimerArticle(131));
    EXPECT_EQ(index->RangDeNumero(131), 0);
    EXPECT_EQ(index->GetNombre(), static_cast<std::int32_t>(attendus().size()));
    EXPECT_EQ(index->GetNumeros(), attendus());
    // Out, then back in before any read.
    activer(132, false);
    activer(133, false);
    activer(132, true);
    // Article 132 left and came back between two reads: its pending removal must not take it out
    // after its return.
    EXPECT_NE(index->RangDeNumero(132), 0);
    EXPECT_EQ(index->GetNumeros(), attendus());
    // The check passes over entries waiting to be taken out and leaves the
    // tree as it is.
    activer(134, false);
    activer(135, false);
    // The version is read while 134 and 135 still wait, so an unchanged version after Verifier
    // shows that the check did not place or remove them on its way.
    const std::int32_t version = index->Version();
    EXPECT_NO_THROW(index->Verifier());
    EXPECT_EQ(index->Version(), version);
    EXPECT_EQ(index->GetNumeros(), attendus());
    // Out before a transaction that changes the table and is rolled back.
    activer(140, false);
    // Taken from the table and not from the index, because reading the index here would take 140
    // out before the transaction and miss the case under test.
    const TNumerosXi avant = attendus();
    xi->DebuterTransaction();
    activer(141, false);
    xi->AnnulerTransaction();
    // The rollback brings 141 back but must leave 140 out, since it had left before the
    // transaction began.
    EXPECT_EQ(index->GetNumeros(), avant);
    EXPECT_EQ(index->GetNombre(), static_cast<std::int32_t>(avant.size()));
    // Out before a transaction in which a placed article moves.
    activer(142, false);
    activer(143, false);
    const TNumerosXi avantDeplacement = attendus();
    xi->DebuterTransaction();
    TypeFicheTest f = *xi->Contenu(160);
    // Goes to the other end of the range (0 becomes 19, anything else becomes 0), so the key
    // certainly changes and the placed entry has to move.
    f.Valeur = f.Valeur == 0 ? 19 : 0;
    ASSERT_TRUE(xi->Modifier(160, f));
    // Read inside the transaction on purpose: the waiting removals of 142 and 143 are settled
    // together with the move, and the rollback must then undo only the move.
    EXPECT_EQ(index->GetNumeros(), attendus());
    xi->AnnulerTransaction();
    EXPECT_EQ(index->GetNumeros(), avantDeplacement);
}

TEST(IndexComparaison, UneModificationSansChangementDeCleNeTouchePasLIndex) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    const std::uint32_t n = xi->Ajouter(Fiche(u"a", 1));
    xi->Ajouter(Fiche(u"b", 2));
    // Settles the waiting entries first; otherwise the version could change for their sake and not
    // because of the modification.
    index->GetNombre();
    const std::int32_t version = index->Version();
    // Only Valeur changes and the index is on Nom, so the tree is not rebuilt or moved, which the
    // unchanged version shows.
    ASSERT_TRUE(xi->Modifier(n, Fiche(u"a", 99)));
    EXPECT_EQ(index->Version(), version);
    ASSERT_TRUE(xi->Modifier(n, Fiche(u"c", 99)));
    EXPECT_EQ(Noms(xi, index->GetNumeros()), (std::vector<String>{u"b", u"c"}));
    // Taking the other's key is refused and changes neither.
    EXPECT_FALSE(xi->Modifier(n, Fiche(u"b", 0)));
    EXPECT_EQ(Noms(xi, index->GetNumeros()), (std::vector<String>{u"b", u"c"}));
    // Still 99 and not 0: the refusal came before anything of the record was written.
    EXPECT_EQ(xi->Contenu(n)->Valeur, 99);
}

TEST(IndexComparaison, RendreCleUniqueInsereDuplAvantLExtension) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"Nom"});
    xi->Ajouter(Fiche(u"report.pdf"));
    xi->Ajouter(Fiche(u"report"));
    xi->Ajouter(Fiche(u"archive.tar.gz"));
    TypeFicheTest f = Fiche(u"report.pdf");
    // The record is changed in place until its key is free; the result tells whether that
    // succeeded.
    EXPECT_TRUE(index->RendreCleUnique(&f));
    EXPECT_EQ(f.Nom, u"report_dupl.pdf");
    f = Fiche(u"report");
    EXPECT_TRUE(index->RendreCleUnique(&f));
    EXPECT_EQ(f.Nom, u"report_dupl");
    f = Fiche(u"archive.tar.gz");
    EXPECT_TRUE(index->RendreCleUnique(&f));
    // Only the last extension counts, so the suffix goes before ".gz" and not before ".tar.gz".
    EXPECT_EQ(f.Nom, u"archive.tar_dupl.gz");
    // Five tries, all taken.
    String nom = u"x";
    xi->Ajouter(Fiche(nom));
    // The name grows at each turn, so "x" and its forms with one to five suffixes are all taken.
    for (int i = 0; i < 5; ++i) xi->Ajouter(Fiche(nom += u"_dupl"));
    f = Fiche(u"x");
    EXPECT_FALSE(index->RendreCleUnique(&f));
    // After five tries the method gives up and returns false, but the record keeps the fifth
    // attempt: a caller that gets false must not expect its original key back.
    EXPECT_EQ(f.Nom, u"x_dupl_dupl_dupl_dupl_dupl");
    // No text key: nothing to change.
    TIndexComparaison_* parValeur = xi->CreerIndex(true, {u"Valeur", u"Rang"}, u"Actif");
    // Both fields of this index are numbers, so there is no text to lengthen.
    EXPECT_FALSE(parValeur->RendreCleUnique(&f));
}

TEST(IndexComparaison, TrierNumerosGardeLesIndexesDansLOrdre) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(false, {u"Nom"}, u"Actif");
    xi->Ajouter(Fiche(u"c", 0, true));   // 1
    xi->Ajouter(Fiche(u"a", 0, true));   // 2
    xi->Ajouter(Fiche(u"b", 0, false));  // 3: not indexed
    xi->Ajouter(Fiche(u"b", 0, true));   // 4
    // The list mixes the awkward inputs: 3 exists but is inactive, 9 does not exist and 1 appears
    // twice. The first two are dropped without an error, and the rest come out by name: a (2), b
    // (4), c (1).
    const std::uint32_t numeros[] = {1, 3, 2, 4, 9, 1};
    EXPECT_EQ(index->TrierNumeros(numeros, false), (TNumerosXi{2, 4, 1, 1}));
    // True removes the repeated number; with false, each occurrence is kept.
    EXPECT_EQ(index->TrierNumeros(numeros, true), (TNumerosXi{2, 4, 1}));
}

TEST(IndexComparaison, ToStringNommeLesChamps) {
    TTableTest xi;
    TIndexComparaison_* index = xi->CreerIndex(true, {u"!Nom", u"Valeur"});
    EXPECT_EQ(index->ToString(), u"TIndexComparaison_ [!Nom, Valeur]");
}

// An internal index on the parent number, with a comparator of its own.
TEST(IndexComparaison, IndexInterneParChampsEtComparateur) {
    TTableTest xi;
    // The parents 0, 1, 1 and 2 go to articles 1 to 4, so the children of 1 are articles 2 and 3.
    for (std::uint32_t parent : {0u, 1u, 1u, 2u}) xi->Ajouter(Fiche(u"x", 0, false, 0, parent));
    const TInfoChamp* champ = xi->Champ(u"Parent");
    // With no field name the mode selects without a condition, so inactive articles such as these
    // are indexed too.
    TModeIndexDeclare mode = GetProcModeIndexParChampBool(*xi, u"", false);
    TIndexComparaisonInterne_* index = TIndexComparaisonInterne_::CreateParChamps(
        xi.get(), {const_cast<TInfoChamp*>(champ)},
        [](const void* A, const void* B, int) {
            const auto pa = static_cast<const TypeFicheTest*>(A)->Parent;
            const auto pb = static_cast<const TypeFicheTest*>(B)->Parent;
            return pa < pb ? -1 : pa > pb ? 1 : 0;
        },
        std::move(mode));
    const TypeFicheTest enfantsDe1 = Fiche(u"", 0, false, 0, 1);
    EXPECT_EQ(index->RechercherTous(&enfantsDe1), (TNumerosXi{2, 3}));
    EXPECT_EQ(index->ToString(), u"IndexReferencement : TIndexComparaisonInterne_");
}

// --- The order check ---------------------------------------------------------------------

// Writes a record in place, behind the table's back, to break the order.
void Forcer(TTableTest& AXi, std::uint32_t ANumero, const TypeFicheTest& AFiche) {
    *static_cast<TypeFicheTest*>(const_cast<void*>(AXi->GetContenuDirect(ANumero))) = AFiche;
}

// Genre gives the mode: 0 out of the index, 1 unique, 2 non-unique.
TIndexComparaison_* IndexParGenre(TTableTest& AXi) {
    TModeIndexDeclare mode;
    // The mode is read from the record itself, so one index can hold unique and non-unique entries
    // side by side, and rewriting Genre in place changes the mode without the index knowing.
    mode.Proc = [](const void* AContenu) {
        return static_cast<TypeModeIndexation>(static_cast<const TypeFicheTest*>(AContenu)->Genre);
    };
    return TIndexComparaison_::CreateParComparateurChamps(
        AXi.get(), TComparateurChamps::CreerDepuisChamps({u"Valeur"}, AXi->GetInfosChamps()),
        std::move(mode));
}

struct TCasVerification {
    const char* Nom;
    std::vector<TypeFicheTest> Avant;  // articles 1, 2 ...
    std::uint32_t Force;               // the article rewritten in place
    TypeFicheTest Apres;
    String Message;
};

class VerificationIndex : public ::testing::TestWithParam<TCasVerification> {};

TEST_P(VerificationIndex, UnDesordreForceEstSignale) {
    const TCasVerification& cas = GetParam();
    TTableTest xi;
    TIndexComparaison_* index = IndexParGenre(xi);
    for (const TypeFicheTest& f : cas.Avant) ASSERT_NE(xi->Ajouter(f), 0u);
    // Every entry placed, in order.
    EXPECT_EQ(index->GetNombre(), static_cast<std::int32_t>(cas.Avant.size()));
    // The starting order must be valid, so that the error raised later can only come from the
    // forced record.
    EXPECT_NO_THROW(index->Verifier());
    Forcer(xi, cas.Force, cas.Apres);
    // The check is switched on only after the record was forced; the next read of the index then
    // runs it and throws.
    auto verification = VerificationIndexes(true);
    AttendreErreur([&] { index->GetNombre(); }, cas.Message);
}

// Each case breaks one rule. "tri" turns 1, 5 into 9, 5. "mode" makes both values 1 while one
// entry is unique and the other not. "doublon" gives two unique entries the value 1. "numeros"
// starts with article 2 before article 1, then makes their values equal, so the numbers descend
// among equals.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificationIndex,
    ::testing::Values(TCasVerification{"tri",
                                       {Fiche(u"", 1, false, 2), Fiche(u"", 5, false, 2)},
                                       1,
                                       Fiche(u"", 9, false, 2),
                                       u"Erreur de tri !"},
                      TCasVerification{"mode",
                                       {Fiche(u"", 1, false, 2), Fiche(u"", 5, false, 1)},
                                       2,
                                       Fiche(u"", 1, false, 1),
                                       u"Erreur de tri (mode indexation) !"},
                      TCasVerification{"doublon",
                                       {Fiche(u"", 1, false, 1), Fiche(u"", 5, false, 1)},
                                       2,
                                       Fiche(u"", 1, false, 1),
                                       u"Erreur de tri (doublon) !"},
                      TCasVerification{"numeros",
                                       {Fiche(u"", 5, false, 2), Fiche(u"", 1, false, 2)},
                                       1,
                                       Fiche(u"", 1, false, 2),
                                       u"Erreur de tri (numéros articles sur tri non unique)"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// An index over one 32-bit integer field compares the values it keeps per
// article, not the records: signed or not, either way, and after a rollback
// (the records come back without a word to the index) by the values the
// records hold again, for the additions and moves that follow.
TEST(IndexComparaison, UnSeulChampEntierSuitSesValeursEtLesAnnulations) {
    struct Cas {
        String Champ;
        bool Signe;
        bool Inverse;
    };
    const Cas cas[] = {
        {u"Valeur", true, false},
        {u"!Valeur", true, true},
        {u"Parent", false, false},
        {u"!Parent", false, true},
    };
    // Chosen for the edges of both readings. Stored in the unsigned field, -1 becomes 4294967295
    // and sorts last, while as a signed value it comes before 0. The two fives check the order by
    // number.
    const std::int32_t valeurs[] = {5, INT32_MIN, -1, 0, INT32_MAX, -7, 5, 3};
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Champ));
        TTableTest xi;
        TIndexComparaison_* index = xi->CreerIndex(false, {c.Champ});
        // The key is widened to 64 bits because the opposite of INT32_MIN does not fit in 32.
        // Negating the key reverses the values, while the stable sort keeps equal ones by
        // ascending number.
        auto cle = [&](std::uint32_t n) -> std::int64_t {
            const TypeFicheTest& f = *xi->Contenu(n);
            const std::int64_t v = c.Signe ? std::int64_t{f.Valeur} : std::int64_t{f.Parent};
            return c.Inverse ? -v : v;
        };
        auto attendus = [&] {
            TNumerosXi numeros = xi->GetNumerosArticles();
            std::stable_sort(numeros.begin(), numeros.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return cle(a) < cle(b); });
            return numeros;
        };
        // The same bits go into Valeur and Parent, so one list of values serves the signed and the
        // unsigned cases.
        auto fiche = [](std::int32_t AValeur) {
            return Fiche(u"", AValeur, false, 0, static_cast<std::uint32_t>(AValeur));
        };
        for (std::int32_t v : valeurs) xi->Ajouter(fiche(v));
        ASSERT_EQ(index->GetNumeros(), attendus());

        xi->DebuterTransaction();
        // The complement reverses the order of all the values and cannot overflow: 5 becomes -6
        // and INT32_MIN becomes INT32_MAX. Every entry therefore has to move.
        for (std::uint32_t n : xi->GetNumerosArticles())
            ASSERT_TRUE(xi->Modifier(n, fiche(~xi->Contenu(n)->Valeur)));
        xi->Ajouter(fiche(2));
        ASSERT_TRUE(xi->SupprimerArticle(3));
        // This read makes the index take up the values of the transaction, the ones that would be
        // left stale if the rollback were not followed.
        ASSERT_EQ(index->GetNumeros(), attendus());
        xi->AnnulerTransaction();
        ASSERT_EQ(index->GetNumeros(), attendus());

        // Placed among the values the records hold again, not those the
        // rolled back level wrote.
        const std::uint32_t nouveau = xi->Ajouter(fiche(4));
        // The moves must start from the restored values: article 2 holds INT32_MIN again, and not
        // the INT32_MAX written before the rollback.
        ASSERT_TRUE(xi->Modifier(2, fiche(1)));
        ASSERT_TRUE(xi->Modifier(6, fiche(-2)));
        EXPECT_EQ(index->GetNumeros(), attendus());
        EXPECT_GT(index->RangDeNumero(nouveau), 0);
        EXPECT_EQ(index->NumeroDeRang(index->RangDeNumero(2)), 2u);
    }
}

// --- Against a model ---------------------------------------------------------------------

// Random additions, modifications, deletions, emptyings and transactions on
// a table with a unique index (Nom, for active articles) and a non-unique
// one (Valeur); after each step both indexes must hold exactly the model's
// articles in the model's order, with the order check on.
TEST(IndexComparaison, SuitUnModeleSurDesOperationsAleatoires) {
    auto verification = VerificationIndexes(true);
    TTableTest xi;
    TIndexComparaison_* uniques = xi->CreerIndex(true, {u"Nom"}, u"Actif");
    TIndexComparaison_* valeurs = xi->CreerIndex(false, {u"Valeur"});
    using TModele = std::map<std::uint32_t, TypeFicheTest>;
    TModele modele;
    // One copy of the model for each open transaction, the innermost last.
    std::vector<TModele> niveaux;
    // The seed is fixed, so a failure happens again at the same step, whose number the assertions
    // print.
    std::mt19937 alea(20261218);
    auto hasard = [&](std::uint32_t n) { return static_cast<std::uint32_t>(alea() % n); };
    auto ficheAuHasard = [&] {
        // Few names (40) and few values (15) make duplicates frequent, and about two articles in
        // three are active, so refusals and equal keys both occur often.
        return Fiche(IntToStr(hasard(40)), static_cast<std::int32_t>(hasard(15)), hasard(3) != 0);
    };
    // The model's own rule for a refusal: the record is active and another active article has its
    // name. Sauf leaves out the article being modified, which may keep its name; an addition
    // passes 0, which no article has.
    auto nomPris = [&](const TypeFicheTest& f, std::uint32_t sauf) {
        return f.Actif && std::any_of(modele.begin(), modele.end(), [&](const auto& e) {
                   return e.first != sauf && e.second.Actif && e.second.Nom == f.Nom;
               });
    };
    auto numeroAuHasard = [&]() -> std::uint32_t {
        if (modele.empty()) return 0;
        // Drawn from the live articles only; 0 stands for an empty table.
        auto it = modele.begin();
        std::advance(it, hasard(static_cast<std::uint32_t>(modele.size())));
        return it->first;
    };
    for (int pas = 0; pas < 4000; ++pas) {
        const std::uint32_t choix = hasard(100);
        if (choix < 40) {
            const TypeFicheTest f = ficheAuHasard();
            // Read before the addition, to check that the announced number is the one given. It is
            // compared only when the addition is accepted.
            const std::uint32_t suivant = xi->GetNumeroSuivant();
            const std::uint32_t n = xi->Ajouter(f);
            // Checks both directions at once: a taken name must be refused and a free one must not
            // be.
            ASSERT_EQ(n == 0, nomPris(f, 0)) << pas;
            if (n) {
                ASSERT_EQ(n, suivant);
                modele[n] = f;
            }
        } else if (choix < 65) {
            const std::uint32_t n = numeroAuHasard();
            // Nothing was changed, so skipping the comparisons at the end of the loop loses
            // nothing.
            if (!n) continue;
            const TypeFicheTest f = ficheAuHasard();
            const bool fait = xi->Modifier(n, f);
            ASSERT_EQ(!fait, nomPris(f, n)) << pas;
            if (fait) modele[n] = f;
        } else if (choix < 85) {
            TNumerosXi numeros;
            // One to three draws, which may give the same number twice, or none at all when the
            // table is empty; the deletion must accept these lists too. Erasing an absent number
            // from the model does nothing.
            for (std::uint32_t k = hasard(3) + 1; k > 0; --k)
                if (std::uint32_t n = numeroAuHasard()) numeros.push_back(n);
            ASSERT_TRUE(xi->Supprimer(numeros));
            for (std::uint32_t n : numeros) modele.erase(n);
        } else if (choix < 90) {
            xi->DebuterTransaction();
            // The copy is taken before any change of the new level, so it is the state that a
            // rollback must give back.
            niveaux.push_back(modele);
        } else if (choix < 94 && !niveaux.empty()) {
            xi->ValiderTransaction();
            // Committing drops the copy and keeps the current model. An outer level still holds
            // its older copy, so its rollback also undoes what was committed here.
            niveaux.pop_back();
        } else if (choix < 99 && !niveaux.empty()) {
            xi->AnnulerTransaction();
            modele = niveaux.back();
            niveaux.pop_back();
        } else if (choix == 99 && hasard(4) == 0) {
            // Rare, about one step in 400, so that the table has time to fill. It may fall inside
            // a transaction, whose rollback must then bring every article back.
            xi->Vider();
            modele.clear();
        }
        // The table.
        TNumerosXi vivants;
        for (const auto& e : modele) vivants.push_back(e.first);
        ASSERT_EQ(xi->GetNumerosArticles(), vivants) << pas;
        // The unique index: active articles by name.
        TNumerosXi attendus;
        for (const auto& e : modele)
            if (e.second.Actif) attendus.push_back(e.first);
        // A plain sort is enough here, since active names are unique. The comparator's modele[a]
        // only meets numbers taken from the model, so it never inserts an entry.
        std::sort(attendus.begin(), attendus.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return modele[a].Nom < modele[b].Nom; });
        ASSERT_EQ(uniques->GetNumeros(), attendus) << pas;
        // The non-unique index: every article by value, then number.
        attendus = vivants;
        // The map gives the numbers in ascending order and the stable sort keeps it among equal
        // values, which is the order expected of the index.
        std::stable_sort(attendus.begin(), attendus.end(), [&](std::uint32_t a, std::uint32_t b) {
            return modele[a].Valeur < modele[b].Valeur;
        });
        ASSERT_EQ(valeurs->GetNumeros(), attendus) << pas;
        for (const auto& e : modele) {
            ASSERT_EQ(xi->Contenu(e.first)->Nom, e.second.Nom) << pas;
            ASSERT_EQ(xi->Contenu(e.first)->Valeur, e.second.Valeur) << pas;
        }
    }
    // The levels still open are rolled back from the innermost outwards, each giving back its own
    // copy; the last one leaves the state from before the outermost transaction.
    while (!niveaux.empty()) {
        xi->AnnulerTransaction();
        modele = niveaux.back();
        niveaux.pop_back();
    }
    EXPECT_EQ(static_cast<std::size_t>(xi->GetNombreArticles()), modele.size());
}

}  // namespace
}  // namespace vx::tests
