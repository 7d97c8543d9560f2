#pragma once
// The description of one field of a record type, nested fields and array
// elements included: its full name (Adresse.Ville, Notes[Lundi]), its offset
// from the start of the record, its type, and the comparer, serialiser and
// text form that its type has.

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/ComparateurNonType.h"
#include "serialisation/attributs/RoutinesSerialisation.h"
#include "serialisation/attributs/StringReprDecl.h"

namespace vx {

VX_RESOURCESTRING(InfosChamps_RS_ContenuInvalide,
                  u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");

class TInfoChamp : public TObject {
public:
    // Takes the comparer, serialiser and text form of ATypeInfo from the
    // caches by type.
    TInfoChamp(TInfoChamp* AParent, String ANom, int AOffset, int ASize, PTypeInfo ATypeInfo);

    // Typed access to a flag field of the record at APourContenu: only when
    // the field is exactly a Boolean (a Cardinal); otherwise get gives False
    // (0) and set does nothing.
    bool GetBoolean(const void* APourContenu) const;
    void SetBoolean(void* APourContenu, bool ADeValeur) const;
    std::uint32_t GetCardinal(const void* APourContenu) const;
    void SetCardinal(void* APourContenu, std::uint32_t ADeValeur) const;

    // True when a field up the chain of parents has a text form.
    bool Parent_Has_Repr() const;
    // The text of the field in the record at AData: its text form when it
    // has one, else its value's default text; a failure gives
    // "<Invalide, exception dans TInfoChamp.StrContenuChamp>".
    String StrContenuChamp(const void* AData) const;
    // False for an enumeration field whose value lies outside its type.
    bool CheckValue(const void* AData) const;
    // "Adresse.Ville @8 : tkUString".
    String ToString() const;

    String FNomChamp;
    TInfoChamp* FParent;  // not owned
    int FOffset;
    int FSize;            // -1 without type description
    PTypeInfo FTypeInfo;  // may be nullptr
    TTypeKind FTypeKind;
    RefPtr<IComparateurNonType> FComparateur;
    TSerialiseur_ FSerialiseur;
    TClassStringReprDecl FStringRepr;
    // One-dimensional fixed arrays: the text of each index position.
    std::vector<String> FValeursEnum;
};

}  // namespace vx
