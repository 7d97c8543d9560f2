#pragma once
// How an article stands in a sorted index, given by a mode function of its
// record: out of the index, unique among the unique ones, or in it with
// duplicates allowed. Indexes are often declared on a Boolean field: only
// the articles whose field is set (or, with "!Champ", not set) are indexed.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

class TCustomXi;

enum TypeModeIndexation : std::uint8_t { modeNonIndexe, modeUnique, modeNonUnique };

using TProcModeIndex_ = std::function<TypeModeIndexation(const void* AContenu)>;

struct TAuxDeclIndex {
    static TypeModeIndexation DeclIndexUnique(const void*) { return modeUnique; }
    static TypeModeIndexation DeclIndexNonUnique(const void*) { return modeNonUnique; }
    static TProcModeIndex_ GetProcModeIndex(bool AUnique) {
        return AUnique ? TProcModeIndex_(&DeclIndexUnique) : TProcModeIndex_(&DeclIndexNonUnique);
    }
};

// The mode of an article from the byte of a Boolean field.
class TFiltreChampBool : public TObject {
public:
    TFiltreChampBool(std::int32_t AOffset, TypeModeIndexation ASiFaux, TypeModeIndexation ASiVrai)
        : FOffset(AOffset), FVals{ASiFaux, ASiVrai} {}
    TypeModeIndexation Mode(const void* AContenu) const {
        return FVals[static_cast<const std::uint8_t*>(AContenu)[FOffset] != 0 ? 1 : 0];
    }

    std::int32_t FOffset;
    std::array<TypeModeIndexation, 2> FVals;
};

// A mode function and what it needs.
struct TModeIndexDeclare {
    TProcModeIndex_ Proc;
    std::unique_ptr<TObject> Objet;  // may be nil
    bool Constant = false;           // the same mode for every record
    // What a batch of field writes needs to know (TLotModificationsXi):
    // the one byte the mode reads (-1: unknown, any field may count) and
    // the mode for that byte 0 and not 0, and whether the mode never makes
    // an entry unique.
    std::int32_t OffsetChamp = -1;
    std::array<TypeModeIndexation, 2> ModesChamp{modeNonIndexe, modeNonIndexe};
    bool SansUnique = false;
};

// An empty field name: every article in the index (unique or not). A name
// "Champ": the articles whose Boolean field is set; "!Champ": those whose
// field is not. The field must exist (EExceptionErreurCreationIndex).
TModeIndexDeclare GetProcModeIndexParChampBool(const TCustomXi& AXi, const String& ANomChamp,
                                               bool AUnique);

}  // namespace vx
