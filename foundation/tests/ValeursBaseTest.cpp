/*
 * Checks three small foundations: the storage size of enumeration sets, the casts between
 * integers, pointers and pointer-sized integers, and the reference that an initial-items manager
 * holds on its context.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/core/TailleEnsemble.h"
#include "foundation/core/Transtypage.h"
#include "foundation/objects/GestionnaireArticlesInitiaux.h"

namespace vx {
namespace {

TEST(TailleEnsemble, TailleDepuisLesBornes) {
    struct Cas {
        std::uint32_t Min, Max, Brute, Arrondie;
    };
    // The size counts the bytes from the one holding Min to the one holding Max: 0..20 touches
    // bytes 0 to 2, so 3, rounded up to 4. 8..15 lies wholly in byte 1 and takes a single byte.
    // Nine bytes stay nine when rounded.
    const Cas cas[] = {{0, 9, 2, 2},     {0, 20, 3, 4}, {8, 15, 1, 1},
                       {0, 255, 32, 32}, {3, 60, 8, 8}, {0, 71, 9, 9}};
    for (const auto& c : cas) {
        EXPECT_EQ(TailleEnsembleEnumeration(c.Min, c.Max, false), c.Brute)
            << c.Min << ".." << c.Max;
        EXPECT_EQ(TailleEnsembleEnumeration(c.Min, c.Max, true), c.Arrondie)
            << c.Min << ".." << c.Max;
    }
    EXPECT_EQ(ArrondirTailleStockage(0), 1u);
    EXPECT_EQ(ArrondirTailleStockage(5), 8u);
    EXPECT_EQ(ArrondirTailleStockage(9), 9u);
}

TEST(Transtypage, ExtensionDeSigneEtTroncature) {
    EXPECT_EQ(EntierEnEntierPointeur(-2), static_cast<std::intptr_t>(-2));
    // The low half has its top bit set, so the same 32 bits read as 2271560481 unsigned and
    // -2023406815 signed.
    const std::intptr_t grand = static_cast<std::intptr_t>(0x1234567887654321LL);
    EXPECT_EQ(EntierPointeurEnCardinal(grand), 0x87654321u);
    EXPECT_EQ(EntierPointeurEnEntier(grand), static_cast<std::int32_t>(0x87654321u));
    int valeur = 7;
    EXPECT_EQ(EntierPointeurEnObjet<int>(ObjetEnEntierPointeur(&valeur)), &valeur);
}

// A minimal context that offers no service; the test only needs its reference count.
class TContexte : public Implements<TObjetInterfacable, IContexteArticlesInitiaux> {
public:
    bool TryGetService(const TGUID&, RefPtr<IInterface>&) override { return false; }
};

TEST(GestionnaireArticlesInitiaux, GardeSonContexte) {
    RefPtr<IContexteArticlesInitiaux> contexte = Creer<TContexte>();
    // A plain pointer adds no reference, so it does not disturb the counts checked below.
    auto* c = static_cast<TContexte*>(contexte.get());
    {
        RefPtr<IGestionnaireArticlesInitiaux> g = Creer<TGestionnaireArticlesInitiaux>();
        g->AffecterContexte(contexte);
        // One reference is held by the local variable and one by the manager.
        EXPECT_EQ(c->CompteurReferences(), 2);
        for (bool existants : {false, true}) {
            g->AvantCreationArticlesInitiaux(existants);
            g->CreerArticlesInitiaux(existants);
        }
        g->ApresCreationArticlesInitiaux(3);
        EXPECT_EQ(c->CompteurReferences(), 2);
    }
    EXPECT_EQ(c->CompteurReferences(), 1);  // released with the manager
}

}  // namespace
}  // namespace vx
