#pragma once
// TGardeSortie: the undo of a scope, run when the scope is left by any way
// (a return, a failure) unless Desarmer said the work is kept.
//
//   TGardeSortie retrait([&] { FTables.pop_back(); });
//   FTables.push_back(table);
//   table->Initialiser();  // may raise: the table leaves the list again
//   retrait.Desarmer();
//
// The undo runs once, when the guard goes, after the objects declared after
// it. While a failure is under way a failure of the undo is dropped with a
// trace line (AbandonnerErreur): the caller is told of the first failure,
// the one that made the undo run. On any other exit it reaches the caller.
// Name the guard: an unnamed temporary would undo at once.

#include <exception>
#include <type_traits>
#include <utility>

#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

template <class F>
class [[nodiscard]] TGardeSortie {
public:
    static_assert(std::is_invocable_v<F&>, "the undo is called without arguments");

    explicit TGardeSortie(F AAnnulation)
        : FAnnulation(std::move(AAnnulation)), FEchecsEnCours(std::uncaught_exceptions()) {}
    ~TGardeSortie() noexcept(false) {
        if (!FArmee) return;
        if (std::uncaught_exceptions() == FEchecsEnCours) {
            FAnnulation();
            return;
        }
        try {
            FAnnulation();
        } catch (...) {
            AbandonnerErreur(u"TGardeSortie");
        }
    }
    TGardeSortie(const TGardeSortie&) = delete;
    TGardeSortie& operator=(const TGardeSortie&) = delete;

    // The work succeeded: nothing to undo.
    void Desarmer() noexcept { FArmee = false; }
    bool Armee() const noexcept { return FArmee; }

private:
    F FAnnulation;
    int FEchecsEnCours;
    bool FArmee = true;
};

}  // namespace vx
