#pragma once
// What the table tests share: a table of test records that goes with the
// test, records made in one line, and the numbering option set per test.

#include <gtest/gtest.h>

#include "database/tables/Xi.h"
#include "database/tests/ArticlesTest.vxd.h"

namespace vx::tests {

// A table of TypeFicheTest destroyed at the end of the scope.
class TTableTest {
public:
    TTableTest() : FXi(Creer<TXi<TypeFicheTest>>()) {}
    ~TTableTest() { FXi->Detruire(); }
    TTableTest(const TTableTest&) = delete;
    TTableTest& operator=(const TTableTest&) = delete;

    TXi<TypeFicheTest>* operator->() const { return FXi; }
    TXi<TypeFicheTest>& operator*() const { return *FXi; }
    TXi<TypeFicheTest>* get() const { return FXi; }

private:
    TXi<TypeFicheTest>* FXi;
};

inline TypeFicheTest Fiche(String ANom, std::int32_t AValeur = 0, bool AActif = false,
                           std::uint8_t AGenre = 0, std::uint32_t AParent = 0) {
    TypeFicheTest f;
    f.Nom = std::move(ANom);
    f.Valeur = AValeur;
    f.Actif = AActif;
    f.Genre = AGenre;
    f.Parent = AParent;
    return f;
}

}  // namespace vx::tests
