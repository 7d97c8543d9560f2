/*
 * Checks the sorted associations, from numbers to numbers and from texts to objects, with and
 * without the index by value. Setting the null value removes a key, walks give keys and distinct
 * values in order, and freed slots are reused before the array grows. The object tests count
 * destructions by name to follow ownership: when an object shared by several keys is freed, what a
 * replacement or a clearing frees, and what an association that does not own leaves alone. Most
 * tests reach the associations through small factories whose pointers release them at the end of
 * the scope.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "foundation/containers/AssociationCardinalCardinal.h"
#include "foundation/containers/AssociationStringObject.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {
namespace {

// Gives an association up at the end of a test.
struct LibererObjet {
    // An association is given up through Liberer, not through delete, so the default deleter of
    // unique_ptr would not do.
    void operator()(TObjetInterfacable* AObjet) const { AObjet->Liberer(); }
};
template <class T>
using Possede = std::unique_ptr<T, LibererObjet>;

// AInverse asks for the index by value, which walking the values needs.
Possede<TAssociationCardinalCardinal> NouvelleCC(std::uint32_t AValeurNulle, bool AInverse) {
    return Possede<TAssociationCardinalCardinal>(
        Creer<TAssociationCardinalCardinal>(AValeurNulle, AInverse));
}

Possede<TAssociationStringObject> NouvelleSO(bool AProprietaire, bool AInverse) {
    return Possede<TAssociationStringObject>(
        Creer<TAssociationStringObject>(AProprietaire, AInverse));
}

template <class K, class V>
std::vector<K> Cles(TAssociationTriee<K, V>& A) {
    std::vector<K> r;
    K cle{};
    // PremiereCle starts the walk and CleSuivante continues it, so the second cannot be used
    // without the first.
    for (bool encore = A.PremiereCle(cle); encore; encore = A.CleSuivante(cle)) r.push_back(cle);
    return r;
}

template <class K, class V>
std::vector<V> ValeursDistinctes(TAssociationTriee<K, V>& A) {
    std::vector<V> r;
    V valeur{};
    // A value held by several keys comes out once. Without the index by value the walk does not
    // start and the result is empty.
    for (bool encore = A.PremiereValeur(valeur); encore; encore = A.ValeurSuivante(valeur))
        r.push_back(valeur);
    return r;
}

// An object that notes its destruction.
class TTemoin : public TObject {
public:
    // The map is kept by reference and written in the destructor, so it must outlive the object.
    // Tests of owning associations therefore declare the map first.
    explicit TTemoin(std::map<String, int>& ADetruits, String ANom)
        : FDetruits(ADetruits), FNom(std::move(ANom)) {}
    // Counting rather than flagging makes a second destruction visible as a 2.
    ~TTemoin() override { ++FDetruits[FNom]; }

private:
    std::map<String, int>& FDetruits;
    String FNom;
};

// An interfaced object that notes its destruction.
class TTemoinInterfacable : public TObjetInterfacable {
public:
    explicit TTemoinInterfacable(int& ADetruit) : FDetruit(ADetruit) {}

protected:
    // The protected destructor keeps tests from deleting the object or putting it on the stack; it
    // can only go through its release.
    ~TTemoinInterfacable() override { ++FDetruit; }

private:
    int& FDetruit;
};

// --- Numbers to numbers ------------------------------------------------------------

TEST(TAssociationCardinalCardinal, TheNullValueStandsForAbsence) {
    struct Cas {
        std::uint32_t Nulle;
        std::uint32_t Autre;  // a value that is stored
    };
    // In the second case 0 is an ordinary value that must be stored, which shows that absence
    // follows the null value chosen at creation and not zero.
    for (const Cas c : {Cas{0, 4}, Cas{0xFFFFFFFFu, 0}}) {
        for (const bool inverse : {false, true}) {
            auto a = NouvelleCC(c.Nulle, inverse);
            EXPECT_EQ(a->GetValeur(7), c.Nulle);
            a->SetValeur(7, c.Nulle);  // absent: nothing happens
            EXPECT_EQ(a->Nombre(), 0);
            EXPECT_EQ(a->NbAssocs(), 0);
            EXPECT_FALSE(a->ContientCle(7));

            a->SetValeur(7, c.Autre);
            // Both keys hold the same value, so removing 7 must leave that value in the index for
            // 8.
            a->SetValeur(8, c.Autre);
            EXPECT_TRUE(a->ContientCle(7));
            EXPECT_EQ(a->GetValeur(7), c.Autre);
            a->SetValeur(7, c.Nulle);  // present: removed
            EXPECT_FALSE(a->ContientCle(7));
            EXPECT_EQ(a->GetValeur(7), c.Nulle);
            EXPECT_EQ(a->Nombre(), 1);
            EXPECT_EQ(Cles(*a), (std::vector<std::uint32_t>{8}));
            if (inverse) {
                EXPECT_EQ(ValeursDistinctes(*a), (std::vector<std::uint32_t>{c.Autre}));
            }
        }
    }
}

TEST(TAssociationCardinalCardinal, WalksDistinctKeysAndValuesInOrder) {
    auto a = NouvelleCC(0, true);
    // std::map hands the pairs over by ascending key whatever the order written here; the values
    // arrive out of order, as 3, 1, 5, 5, 0xFFFFFFFF, 3.
    for (const auto& [cle, valeur] : std::map<std::uint32_t, std::uint32_t>{
             {40, 5}, {10, 3}, {30, 5}, {20, 1}, {50, 0xFFFFFFFFu}, {0xFFFFFFFFu, 3}})
        a->SetValeur(cle, valeur);
    EXPECT_EQ(Cles(*a), (std::vector<std::uint32_t>{10, 20, 30, 40, 50, 0xFFFFFFFFu}));
    // Six entries give four distinct values. 0xFFFFFFFF comes last because the comparison is
    // unsigned.
    EXPECT_EQ(ValeursDistinctes(*a), (std::vector<std::uint32_t>{1, 3, 5, 0xFFFFFFFFu}));
    EXPECT_EQ(a->Nombre(), 6);

    // Changing a value moves the entry in the value order.
    a->SetValeur(20, 9);
    a->SetValeur(50, 2);
    // 1 and 0xFFFFFFFF had one key each and are gone; 3 and 5 remain through their other keys.
    EXPECT_EQ(ValeursDistinctes(*a), (std::vector<std::uint32_t>{2, 3, 5, 9}));
    EXPECT_EQ(a->GetValeur(20), 9u);
}

TEST(TAssociationCardinalCardinal, AWalkEndsOnceAndStaysEnded) {
    auto a = NouvelleCC(0, true);
    // Starting at 99 shows whether a call wrote its output: a value walk that finds nothing sets
    // it to the null value.
    std::uint32_t cle = 99;
    std::uint32_t valeur = 99;
    EXPECT_FALSE(a->PremiereCle(cle));
    EXPECT_FALSE(a->PremiereValeur(valeur));
    EXPECT_EQ(valeur, 0u);
    EXPECT_FALSE(a->CleSuivante(cle));  // no walk under way

    a->SetValeur(1, 10);
    a->SetValeur(2, 20);
    ASSERT_TRUE(a->PremiereCle(cle));
    ASSERT_TRUE(a->CleSuivante(cle));
    EXPECT_EQ(cle, 2u);
    EXPECT_FALSE(a->CleSuivante(cle));
    EXPECT_FALSE(a->CleSuivante(cle));  // does not start over

    ASSERT_TRUE(a->PremiereValeur(valeur));
    // The walk has given 10 and 20 would be next, but the entries are gone, so the walk must stop
    // instead of reading a cleared slot.
    a->Vider();  // ends the walks under way
    EXPECT_FALSE(a->ValeurSuivante(valeur));
    EXPECT_EQ(a->Nombre(), 0);
    EXPECT_TRUE(Cles(*a).empty());
}

TEST(TAssociationCardinalCardinal, WithoutTheValueIndexValuesCannotBeWalked) {
    auto a = NouvelleCC(0, false);
    a->SetValeur(1, 10);
    std::uint32_t valeur = 5;
    EXPECT_FALSE(a->PremiereValeur(valeur));
    // The refusal still writes the null value over the 5.
    EXPECT_EQ(valeur, 0u);
    EXPECT_FALSE(a->ValeurSuivante(valeur));
}

TEST(TAssociationCardinalCardinal, ANewEntryReusesTheLastFreedSlot) {
    for (const bool inverse : {false, true}) {
        auto a = NouvelleCC(0, inverse);
        for (std::uint32_t i = 1; i <= 20; ++i) a->SetValeur(i, i * 10);
        ASSERT_EQ(a->CapaciteAssocs(), 20);
        // Two removals free two slots, which the keys 100 and 0 then take. Key 0 is an ordinary
        // key: only a null value means absence.
        a->SetValeur(5, 0);
        a->SetValeur(12, 0);
        a->SetValeur(100, 7);
        a->SetValeur(0, 8);
        // NbAssocs counts the slots opened so far, freed ones included, while Nombre counts the
        // live entries; both are 20 here because the two freed slots are in use again.
        EXPECT_EQ(a->NbAssocs(), 20) << inverse;
        EXPECT_EQ(a->CapaciteAssocs(), 20) << inverse;
        EXPECT_EQ(a->Nombre(), 20);
        // A third addition needs a new slot: the array grows by 20.
        a->SetValeur(200, 9);
        EXPECT_EQ(a->NbAssocs(), 21);
        EXPECT_EQ(a->CapaciteAssocs(), 40);
        EXPECT_EQ(a->GetValeur(100), 7u);
        EXPECT_EQ(a->GetValeur(0), 8u);
        EXPECT_EQ(a->GetValeur(5), 0u);
        EXPECT_EQ(a->GetValeur(6), 60u);
    }
}

// Many changes against a standard map, removals included.
TEST(TAssociationCardinalCardinal, AgreesWithAStandardMapThroughManyChanges) {
    for (const bool inverse : {false, true}) {
        auto a = NouvelleCC(0, inverse);
        std::map<std::uint32_t, std::uint32_t> attendu;
        // A fixed starting number makes the sequence the same on each run, and the unsigned
        // arithmetic wraps around by definition.
        std::uint32_t x = 4242;
        for (int i = 0; i < 5000; ++i) {
            x = x * 1103515245u + 12345u;
            // 300 keys for 5000 steps make most steps hit a key already seen, and 25 values make
            // many keys share one, which exercises the index by value.
            const std::uint32_t cle = (x >> 8) % 300;
            const std::uint32_t valeur = (x >> 20) % 25;  // 0 removes
            a->SetValeur(cle, valeur);
            if (valeur == 0)
                attendu.erase(cle);
            else
                attendu[cle] = valeur;
        }
        ASSERT_EQ(static_cast<std::size_t>(a->Nombre()), attendu.size());
        // At most 300 keys live at once, so more slots than that would mean that freed ones are
        // not reused.
        EXPECT_LE(a->NbAssocs(), 300);
        std::vector<std::uint32_t> cles;
        std::set<std::uint32_t> valeurs;
        for (const auto& [cle, valeur] : attendu) {
            cles.push_back(cle);
            valeurs.insert(valeur);
            EXPECT_EQ(a->GetValeur(cle), valeur);
        }
        EXPECT_EQ(Cles(*a), cles);
        if (inverse) {
            EXPECT_EQ(ValeursDistinctes(*a),
                      std::vector<std::uint32_t>(valeurs.begin(), valeurs.end()));
        }
    }
}

// Keys that are not unique: one entry per key is still what SetValeur keeps.
class TAssociationClesMultiples : public TAssociationCardinalCardinal_BASE {
public:
    // The null value is 0, keys are not declared unique, and the values can be walked.
    TAssociationClesMultiples() : TAssociationCardinalCardinal_BASE(0, false, false, true) {}
};

TEST(TAssociationCardinalCardinal, WithKeysThatAreNotUniqueSetValeurChangesTheKeysEntry) {
    Possede<TAssociationClesMultiples> a(Creer<TAssociationClesMultiples>());
    EXPECT_FALSE(a->ClesUniques());
    a->SetValeur(3, 30);
    a->SetValeur(1, 10);
    // The entry of key 3 must change from 30 to 5, not gain a second one: the count stays at three
    // and 30 disappears from the values.
    a->SetValeur(3, 5);
    a->SetValeur(2, 5);
    EXPECT_EQ(a->GetValeur(3), 5u);
    EXPECT_EQ(a->Nombre(), 3);
    EXPECT_EQ(Cles(*a), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(ValeursDistinctes(*a), (std::vector<std::uint32_t>{5, 10}));
    // Key 2 also holds 5, so removing 3 must take out the entry of 3 and leave that of 2.
    a->SetValeur(3, 0);
    EXPECT_EQ(Cles(*a), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(a->Nombre(), 2);
}

// --- Texts to objects ----------------------------------------------------------------

TEST(TAssociationStringObject, KeysFollowTheCodeUnitsWithCase) {
    auto a = NouvelleSO(false, false);
    std::map<String, int> detruits;
    TTemoin objet(detruits, u"o");
    // U+10000 is stored as the pair D800 DC00, so by code units it sorts before U+FFFD, although
    // its code point is higher. Capitals come before small letters for the same reason.
    for (const char16_t* cle : {u"b", u"\uFFFD", u"B", u"a", u"\u00e9", u"\U00010000", u"A", u"ab"})
        a->SetValeur(cle, &objet);
    EXPECT_EQ(Cles(*a), (std::vector<String>{u"A", u"B", u"a", u"ab", u"b", u"\u00e9",
                                             u"\U00010000", u"\uFFFD"}));
    EXPECT_EQ(a->GetValeur(u"a"), &objet);
    // "ab" is present, but the search respects case.
    EXPECT_EQ(a->GetValeur(u"AB"), nullptr);
    // The association was declared first and outlives the object on the stack, so it is emptied
    // while the object still exists.
    a->Vider();
    EXPECT_TRUE(detruits.empty());
}

TEST(TAssociationStringObject, WithTheValueIndexAnObjectGoesWithItsLastKey) {
    std::map<String, int> detruits;
    auto a = NouvelleSO(true, true);
    a->SetValeur(u"x", new TTemoin(detruits, u"partagé"));
    // One object under two keys: the index by value lets the association see that another key
    // still holds it.
    a->SetValeur(u"y", a->GetValeur(u"x"));
    a->SetValeur(u"z", new TTemoin(detruits, u"z"));
    a->SetValeur(u"t", new TTemoin(detruits, u"t"));

    // y still holds the object, so nothing may be freed yet; removing y below frees it, once.
    a->SetValeur(u"x", nullptr);
    EXPECT_TRUE(detruits.empty());
    EXPECT_NE(a->GetValeur(u"y"), nullptr);
    a->SetValeur(u"y", nullptr);
    EXPECT_EQ(detruits, (std::map<String, int>{{u"partagé", 1}}));

    // Replacing a value lets the old object go.
    a->SetValeur(u"t", new TTemoin(detruits, u"t2"));
    EXPECT_EQ(detruits[u"t"], 1);

    // z is now under two keys when everything is cleared, and must still be counted once.
    a->SetValeur(u"u", a->GetValeur(u"z"));
    a->Vider();
    EXPECT_EQ(detruits, (std::map<String, int>{{u"partagé", 1}, {u"t", 1}, {u"t2", 1}, {u"z", 1}}));
    EXPECT_EQ(a->Nombre(), 0);
}

TEST(TAssociationStringObject, WithoutTheValueIndexEveryLeavingObjectIsFreed) {
    std::map<String, int> detruits;
    auto a = NouvelleSO(true, false);
    // Each object is under a single key here, since this mode frees an object as soon as its entry
    // lets it go, without looking for other keys.
    for (const char16_t* nom : {u"a", u"b", u"c", u"d"})
        a->SetValeur(nom, new TTemoin(detruits, nom));
    a->SetValeur(u"b", nullptr);
    EXPECT_EQ(detruits, (std::map<String, int>{{u"b", 1}}));
    a->SetValeur(u"c", new TTemoin(detruits, u"c2"));
    EXPECT_EQ(detruits[u"c"], 1);
    // The freed slot of "b" is reused; Vider frees each value in use once.
    a->SetValeur(u"e", new TTemoin(detruits, u"e"));
    // Five keys were added in all, but e took the slot of b, so four slots are enough.
    EXPECT_EQ(a->NbAssocs(), 4);
    a->Vider();
    // b and the first c were freed earlier; a count of 2 would mean that Vider freed the old
    // content of a reused slot again.
    EXPECT_EQ(detruits, (std::map<String, int>{
                            {u"a", 1}, {u"b", 1}, {u"c", 1}, {u"c2", 1}, {u"d", 1}, {u"e", 1}}));
}

TEST(TAssociationStringObject, AnAssociationThatDoesNotOwnFreesNothing) {
    std::map<String, int> detruits;
    // These objects live on the stack and are shared by both rounds, so an association that freed
    // one would show in the map at once.
    TTemoin un(detruits, u"un");
    TTemoin deux(detruits, u"deux");
    for (const bool inverse : {false, true}) {
        auto a = NouvelleSO(false, inverse);
        a->SetValeur(u"1", &un);
        a->SetValeur(u"2", &deux);
        a->SetValeur(u"1", &deux);
        a->SetValeur(u"2", nullptr);
        a->Vider();
        // Leaves an entry in place, so that the destruction of the association is checked as well
        // as Vider.
        a->SetValeur(u"3", &un);
    }
    EXPECT_TRUE(detruits.empty());
}

TEST(TAssociationStringObject, DestroyingAnOwningAssociationFreesItsObjects) {
    for (const bool inverse : {false, true}) {
        // The map is outside the inner scope: it is still there when the association goes and
        // frees what it holds.
        std::map<String, int> detruits;
        {
            auto a = NouvelleSO(true, inverse);
            a->SetValeur(u"p", new TTemoin(detruits, u"p"));
            a->SetValeur(u"q", new TTemoin(detruits, u"q"));
        }
        EXPECT_EQ(detruits, (std::map<String, int>{{u"p", 1}, {u"q", 1}})) << inverse;
    }
}

TEST(TAssociationStringObject, AnInterfacedObjectGoesWithItsLastReference) {
    int detruit = 0;
    auto* objet = Creer<TTemoinInterfacable>(detruit);
    // An outside reference keeps the object alive: leaving the association gives up only the
    // association's hold, and the object goes when this reference is reset.
    RefPtr<IInterface> reference(objet->CommeInterface());
    auto a = NouvelleSO(true, false);
    a->SetValeur(u"k", objet);
    a->SetValeur(u"k", nullptr);
    EXPECT_EQ(detruit, 0);
    reference.reset();
    EXPECT_EQ(detruit, 1);

    // No outside reference this time, so Vider drops the last hold and the object is destroyed at
    // once.
    a->SetValeur(u"k", Creer<TTemoinInterfacable>(detruit));
    a->Vider();
    EXPECT_EQ(detruit, 2);
}

TEST(TAssociationStringObject, CreationSetsTheNullValueAndTheOptions) {
    auto a = NouvelleSO(true, false);
    EXPECT_EQ(a->ValeurNulle(), nullptr);
    EXPECT_TRUE(a->ClesUniques());
    EXPECT_TRUE(a->ProprietaireValeurs());
    EXPECT_FALSE(a->AvecLookupInverse());
    // 3 as the null value shows that the one given at creation is kept, not a default 0.
    auto b = NouvelleCC(3, true);
    EXPECT_EQ(b->ValeurNulle(), 3u);
    EXPECT_TRUE(b->ClesUniques());
    EXPECT_FALSE(b->ProprietaireValeurs());
    EXPECT_TRUE(b->AvecLookupInverse());
}

}  // namespace
}  // namespace vx
