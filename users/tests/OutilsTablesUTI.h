#pragma once
// What the tests of the users-database tables share: the ICU collation of
// the application installed for the test (so keys compare as the console
// compares them), and a small table that references the places the way
// users do.

#include <gtest/gtest.h>

#include "application/localisation/GestionIcu.h"
#include "database/clientserveur/XiClientServeur.h"
#include "users/tests/TablesUTIEssai.vxd.h"

namespace vx::tests {

class TestTablesUTI : public ::testing::Test {
protected:
    RefPtr<IGestionIcu> FIcu{Creer<TGestionIcu>()};
};

// Frees an object made with Creer (a table, a query object) when it goes.
template <class T>
class TObjetTenu {
public:
    template <class... A>
    explicit TObjetTenu(A&&... AArgs) : FTable(Creer<T>(std::forward<A>(AArgs)...)) {}
    ~TObjetTenu() { FTable->Detruire(); }
    TObjetTenu(const TObjetTenu&) = delete;
    TObjetTenu& operator=(const TObjetTenu&) = delete;
    T* operator->() const { return FTable; }
    T& operator*() const { return *FTable; }
    T* get() const { return FTable; }

private:
    T* FTable;
};

using TXiHabitantsEssai = TXiClientServeur<TypeHabitantEssai>;

}  // namespace vx::tests
