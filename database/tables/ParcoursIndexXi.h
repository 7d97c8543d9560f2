#pragma once
// TParcoursIndexXi: a walk over an index of a table (the creation order or a
// sorted index), kept in the caller's frame. The table may change between
// two steps: a creation-order walk goes on by rank, a sorted-index walk
// finds its place again, and a walk whose starting article was deleted
// before the first step ends at once. The index and the table must outlive
// the walk.

#include <cstdint>

#include "database/tables/HookXi.h"

namespace vx {

class TIndexComparaison_;

struct TParcoursIndexXi {
    // 0 positioned (the next Suivant returns the current number if it still
    // exists), 1 walking, 2 ended.
    std::uint8_t Etat = 2;
    LeafNodeRef Position;
    std::int32_t Version = 0;
    std::int32_t Rang = 0;
    std::uint32_t Numero = 0;
    TIndexXi* Index = nullptr;
    TCustomXi* Xi = nullptr;

    void Debuter(TIndexXi* AIndex);
    // On the first entry not below the key; True when it matches the key.
    bool DebuterSurCle(TIndexComparaison_* AIndex, const void* ACle, int ANiveau = 0);
    bool Suivant();
    // Suivant, then the current record copied into ACible.
    bool SuivantLire(void* ACible);
    // The current article's key matches (at that level).
    bool CorrespondCle(const void* ACle, int ANiveau = 0) const;
    void Terminer() {
        Numero = 0;
        Etat = 2;
    }
};

}  // namespace vx
