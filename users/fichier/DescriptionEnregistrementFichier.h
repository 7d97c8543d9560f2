#pragma once
// The description of a file record declared in C++ (the records that hold
// enciphered values, which the declaration files cannot name): a record of
// that size, with the value operations of its C++ type and its fields in
// file order.

#include <utility>
#include <vector>

#include "foundation/types/TypeInfo.h"

namespace vx {

template <class T>
TTypeInfo DescriptionEnregistrementFichier(const char16_t* ANom,
                                           std::vector<TChampEnregistrement> AChamps) {
    TTypeInfo r;
    r.Kind = tkRecord;
    r.Nom = ANom;
    r.Taille = sizeof(T);
    r.Champs = std::move(AChamps);
    r.Operations = OperationsValeurDe<T>();
    return r;
}

}  // namespace vx
