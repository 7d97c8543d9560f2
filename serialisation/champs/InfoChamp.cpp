/*
 * Describes one field and reaches it in a record by adding FOffset to the record's start address.
 * The constructor settles the type's comparer, serialiser and text form once, and the other
 * methods work from those stored members. Callers pass the start of the whole record, not the
 * address of the field.
 */
#include "serialisation/champs/InfoChamp.h"

#include <cstring>
#include <exception>
#include <utility>

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/attributs/BaseComparer.h"
#include "serialisation/attributs/BaseSerializer.h"
#include "serialisation/attributs/BaseStringRepr.h"
#include "serialisation/champs/TexteValeur.h"

namespace vx {

// Without type information the kind becomes tkUnknown, so CheckValue accepts such a field without
// reading its type.
TInfoChamp::TInfoChamp(TInfoChamp* AParent, String ANom, int AOffset, int ASize,
                       PTypeInfo ATypeInfo)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown),
      FComparateur(GetComparateurParDefaut(ATypeInfo, ASize)),
      FSerialiseur(GetSerialiseurParDefaut(ATypeInfo, ASize)),
      FStringRepr(GetStringReprParDefaut(ATypeInfo, ASize)) {}

namespace {

const std::uint8_t* Adresse(const void* AData, int AOffset) {
    return static_cast<const std::uint8_t*>(AData) + AOffset;
}
std::uint8_t* Adresse(void* AData, int AOffset) {
    return static_cast<std::uint8_t*>(AData) + AOffset;
}

}  // namespace

// The type test comes first, so the record is not read when the field is of another type.
bool TInfoChamp::GetBoolean(const void* APourContenu) const {
    return FTypeInfo == TypeInfoBoolean() && *Adresse(APourContenu, FOffset) != 0;
}

void TInfoChamp::SetBoolean(void* APourContenu, bool ADeValeur) const {
    if (FTypeInfo == TypeInfoBoolean()) *Adresse(APourContenu, FOffset) = ADeValeur ? 1 : 0;
}

std::uint32_t TInfoChamp::GetCardinal(const void* APourContenu) const {
    std::uint32_t v = 0;
    // Copied bytewise because the field may lie at an unaligned offset in the record.
    if (FTypeInfo == TypeInfoCardinal()) std::memcpy(&v, Adresse(APourContenu, FOffset), sizeof(v));
    return v;
}

void TInfoChamp::SetCardinal(void* APourContenu, std::uint32_t ADeValeur) const {
    if (FTypeInfo == TypeInfoCardinal())
        std::memcpy(Adresse(APourContenu, FOffset), &ADeValeur, sizeof(ADeValeur));
}

// The search starts at the parent, so the field's own text form does not count.
bool TInfoChamp::Parent_Has_Repr() const {
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr) return true;
    return false;
}

String TInfoChamp::StrContenuChamp(const void* AData) const {
    try {
        const std::uint8_t* valeur = Adresse(AData, FOffset);
        if (FStringRepr) return FStringRepr->ToStringRepr(valeur);
        return TexteValeurParDefaut(valeur, FTypeInfo);
    } catch (const std::exception&) {
        // A failing text form yields a replacement text instead of interrupting the caller.
        // Exceptions not derived from std::exception still pass through.
        return ChargerChaineRessource(InfosChamps_RS_ContenuInvalide);
    }
}

bool TInfoChamp::CheckValue(const void* AData) const {
    if (FTypeKind != tkEnumeration) return true;
    // FTypeInfo can be used here because the constructor takes the kind tkEnumeration only from an
    // existing type description. For a type ranging from 0 to 6, a stored 9 gives False; both
    // bounds are accepted.
    const std::int64_t o = LireOrdinal(Adresse(AData, FOffset), FTypeInfo);
    return o >= FTypeInfo->MinValue && o <= FTypeInfo->MaxValue;
}

String TInfoChamp::ToString() const {
    return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + NomGenreType(FTypeKind);
}

}  // namespace vx
