#pragma once
// What the table tests share: a table of test records that goes with the
// test, records made in one line, and the numbering option set per test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

namespace vx::tests {

// A hook that refuses what its predicates say and writes down what it is
// told, in order ("+3", "~3", "-3", "vide").
class THookTest : public THookXi {
public:
    using THookXi::THookXi;

    bool AccepterAjout(std::uint32_t ANumero, const void* AContenu) override {
        return !RefuserAjout ||
               !RefuserAjout(ANumero, *static_cast<const TypeFicheTest*>(AContenu));
    }
    void ApresAjout(std::uint32_t ANumero) override {
        Journal.push_back("+" + std::to_string(ANumero));
    }
    bool AccepterModification(std::uint32_t ANumero, const void*, const void* ANouveau) override {
        return !RefuserModification ||
               !RefuserModification(ANumero, *static_cast<const TypeFicheTest*>(ANouveau));
    }
    void ApresModification(std::uint32_t ANumero) override {
        Journal.push_back("~" + std::to_string(ANumero));
    }
    bool AccepterSuppression(std::span<const std::uint32_t>) override {
        return !RefuserSuppression;
    }
    void AvantSuppression(std::span<const std::uint32_t> ANumeros) override {
        // The records are still there.
        for (std::uint32_t n : ANumeros)
            NomsAvantSuppression.push_back(
                static_cast<const TypeFicheTest*>(TCustomXi::GetContenu(FXi, n))->Nom);
    }
    void ApresSuppression(std::span<const std::uint32_t> ANumeros) override {
        for (std::uint32_t n : ANumeros) Journal.push_back("-" + std::to_string(n));
    }
    void AvantVidage() override { Journal.push_back("vide"); }
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}

    std::function<bool(std::uint32_t, const TypeFicheTest&)> RefuserAjout;
    std::function<bool(std::uint32_t, const TypeFicheTest&)> RefuserModification;
    bool RefuserSuppression = false;
    std::vector<std::string> Journal;
    std::vector<String> NomsAvantSuppression;

protected:
    ~THookTest() override = default;
};

}  // namespace vx::tests
