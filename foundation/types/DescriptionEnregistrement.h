#pragma once
// The description of a record declared in C++ (rather than in a declaration
// file): a record of T's size, with T's value operations and the given
// fields in their order (offsets from offsetof).

#include <utility>
#include <vector>

#include "foundation/types/TypeInfo.h"

namespace vx {

template <class T>
TTypeInfo DescriptionEnregistrement(String ANom, std::vector<TChampEnregistrement> AChamps) {
    TTypeInfo r;
    r.Kind = tkRecord;
    r.Nom = std::move(ANom);
    r.Taille = sizeof(T);
    r.Champs = std::move(AChamps);
    r.Operations = OperationsValeurDe<T>();
    return r;
}

}  // namespace vx
