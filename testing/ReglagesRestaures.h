#pragma once
// Process-wide settings changed by a test and put back after it, so that
// a test never leaks a setting into the ones that run after it.
//
// TReglageTemporaire: a guard. Made with the setter, the value to put back
// and the value to give now; it gives the value, and puts the other back
// when it goes out of scope. The value to put back is the one in force
// (read with the setting's getter, or returned by a setter that gives the
// previous value), or, for a setting whose value cannot be read back, the
// setting's documented default.
//
// TestReglagesRestaures: a fixture whose Regler(...) does the same for the
// whole test: every setting changed through it is put back when the test
// ends, after the test's own TearDown, last changed first back.
//
// Standard library and GoogleTest only: the platform tests use it too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vx::tests {

template <class T>
class TReglageTemporaire {
public:
    using TDefinir = std::function<void(T)>;

    // Gives ANouvelle now and AARetablir back at the end of the scope.
    TReglageTemporaire(TDefinir ADefinir, T AARetablir, T ANouvelle)
        : FDefinir(std::move(ADefinir)), FARetablir(std::move(AARetablir)) {
        FDefinir(std::move(ANouvelle));
    }
    // The setter already gave the new value and returned AARetablir.
    struct TDejaDonnee {};
    TReglageTemporaire(TDejaDonnee, TDefinir ADefinir, T AARetablir)
        : FDefinir(std::move(ADefinir)), FARetablir(std::move(AARetablir)) {}
    ~TReglageTemporaire() { FDefinir(std::move(FARetablir)); }
    TReglageTemporaire(const TReglageTemporaire&) = delete;
    TReglageTemporaire& operator=(const TReglageTemporaire&) = delete;

    // Another value during the scope; the one put back at the end is unchanged.
    void Definir(T AValeur) const { FDefinir(std::move(AValeur)); }

private:
    TDefinir FDefinir;
    T FARetablir;
};

// A setting read through its getter: ALire() is what is put back.
template <class FDefinir, class FLire, class V>
[[nodiscard]] auto ReglageTemporaire(FDefinir ADefinir, FLire ALire, V&& ANouvelle) {
    using T = std::decay_t<decltype(ALire())>;
    return TReglageTemporaire<T>(std::move(ADefinir), ALire(), T(std::forward<V>(ANouvelle)));
}

// A setting whose value cannot be read back: AARetablir (its documented
// default) is put back.
template <class T, class FDefinir>
[[nodiscard]] TReglageTemporaire<T> ReglageTemporaireVers(FDefinir ADefinir, T AARetablir,
                                                          T ANouvelle) {
    return TReglageTemporaire<T>(std::move(ADefinir), std::move(AARetablir), std::move(ANouvelle));
}

// A setter that returns the value it replaces.
template <class FDefinir, class V>
[[nodiscard]] auto ReglageTemporaireEchange(FDefinir ADefinir, V&& ANouvelle) {
    using T = std::decay_t<decltype(ADefinir(std::forward<V>(ANouvelle)))>;
    T ancienne = ADefinir(std::forward<V>(ANouvelle));
    return TReglageTemporaire<T>(typename TReglageTemporaire<T>::TDejaDonnee{}, std::move(ADefinir),
                                 std::move(ancienne));
}

class TestReglagesRestaures : public ::testing::Test {
protected:
    ~TestReglagesRestaures() override {
        while (!FReglages.empty()) FReglages.pop_back();
    }

    // The setting read through its getter, put back after the test.
    template <class FDefinir, class FLire, class V>
    void Regler(FDefinir ADefinir, FLire ALire, V&& ANouvelle) {
        using T = std::decay_t<decltype(ALire())>;
        Garder(std::make_shared<TReglageTemporaire<T>>(std::move(ADefinir), ALire(),
                                                       T(std::forward<V>(ANouvelle))));
    }

    // A setting whose value cannot be read back: AARetablir, its documented
    // default, is put back after the test.
    template <class T, class FDefinir>
    void ReglerVers(FDefinir ADefinir, std::type_identity_t<T> AARetablir,
                    std::type_identity_t<T> ANouvelle) {
        Garder(std::make_shared<TReglageTemporaire<T>>(std::move(ADefinir), std::move(AARetablir),
                                                       std::move(ANouvelle)));
    }

    // A setter that returns the value it replaces; that value is put back
    // after the test.
    template <class FDefinir, class V>
    void ReglerEchange(FDefinir ADefinir, V&& ANouvelle) {
        using T = std::decay_t<decltype(ADefinir(std::forward<V>(ANouvelle)))>;
        T ancienne = ADefinir(std::forward<V>(ANouvelle));
        Garder(
            std::make_shared<TReglageTemporaire<T>>(typename TReglageTemporaire<T>::TDejaDonnee{},
                                                    std::move(ADefinir), std::move(ancienne)));
    }

private:
    void Garder(std::shared_ptr<void> AReglage) { FReglages.push_back(std::move(AReglage)); }

    std::vector<std::shared_ptr<void>> FReglages;
};

}  // namespace vx::tests
