#pragma once
// Possede<T>: the one owner of an object made by Creer that does not free
// itself on its last release (ALibererSurDernierRelease false, formatters,
// streams' helpers, descriptions). The owner destroys it once, with
// Detruire, when it goes; Release gives the object up without destroying it.
//
//   Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &flux);
//
// Objects that free themselves on their last release are held by RefPtr,
// never by this owner.

#include <memory>
#include <utility>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

struct DetruireObjet {
    void operator()(TObjetInterfacable* AObjet) const { AObjet->Detruire(); }
};

template <class T>
using Possede = std::unique_ptr<T, DetruireObjet>;

// Creer, with the object handed to its owner.
template <class T, class... A>
Possede<T> CreerPossede(A&&... AArgs) {
    return Possede<T>(Creer<T>(std::forward<A>(AArgs)...));
}

}  // namespace vx
