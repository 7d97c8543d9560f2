#pragma once
// TIndexComparaison<T>: the typed face of a sorted index over a table of
// records T, searched with a record rather than an untyped pointer. It only
// names the index: the table owns it, and the face must not outlive it.

#include <cstdint>

#include "database/tables/IndexComparaison.h"

namespace vx {

template <class T>
class TIndexComparaison {
public:
    TIndexComparaison() = default;
    explicit TIndexComparaison(TIndexComparaison_* AIndex) : FIndex(AIndex) {}

    TIndexComparaison_* Index() const { return FIndex; }
    TIndexComparaison_* operator->() const { return FIndex; }
    explicit operator bool() const { return FIndex != nullptr; }

    // The articles equal to AContenu at that comparison level (0: every
    // key field), in index order; none without an index.
    TNumerosXi RechercherTous(const T& AContenu, int ANiveau = 0) const {
        return FIndex ? FIndex->RechercherTous(&AContenu, ANiveau) : TNumerosXi{};
    }
    // The first of them, 0 when none.
    std::uint32_t RechercherPremier(const T& AContenu, int ANiveau = 0) const {
        return FIndex ? FIndex->RechercherPremier(&AContenu, ANiveau) : 0;
    }
    std::int32_t Nombre() const { return FIndex ? FIndex->GetNombre() : 0; }

private:
    TIndexComparaison_* FIndex = nullptr;
};

}  // namespace vx
