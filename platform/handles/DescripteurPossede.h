#pragma once
// A file descriptor owned by one scope or one object: closed when its owner
// ends, moved but never copied. -1 means none.
//
// errno is the same after the destructor (and after Reinitialiser) as before
// it, so a function may read errno after a failed call even when an owned
// descriptor goes out of scope in between. Fermer is for the callers that
// want to know how the close went.
//
// Not thread-safe: like any value, one thread at a time.

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

class DescripteurPossede {
public:
    DescripteurPossede() noexcept = default;
    explicit DescripteurPossede(int ADescripteur) noexcept : FDescripteur(ADescripteur) {}
    DescripteurPossede(DescripteurPossede&& AAutre) noexcept : FDescripteur(AAutre.Lacher()) {}
    DescripteurPossede& operator=(DescripteurPossede&& AAutre) noexcept;
    DescripteurPossede(const DescripteurPossede&) = delete;
    DescripteurPossede& operator=(const DescripteurPossede&) = delete;
    ~DescripteurPossede() { Reinitialiser(); }

    int Valeur() const noexcept { return FDescripteur; }
    bool EstOuvert() const noexcept { return FDescripteur >= 0; }
    explicit operator bool() const noexcept { return EstOuvert(); }

    // Gives the descriptor up without closing it: the caller owns it now.
    [[nodiscard]] int Lacher() noexcept {
        const int d = FDescripteur;
        FDescripteur = -1;
        return d;
    }
    // Closes the descriptor held (errno kept) and takes ADescripteur.
    void Reinitialiser(int ADescripteur = -1) noexcept;
    // Closes now: ERROR_SUCCESS, or the code of the failure with errno left
    // as the close set it. Holds none afterwards, whatever the result (the
    // system frees the number even when close reports an error).
    [[nodiscard]] CodeErreur Fermer() noexcept;

private:
    int FDescripteur = -1;
};

}  // namespace vx::plateforme
