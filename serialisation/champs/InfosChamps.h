#pragma once
// The flat list of the field descriptions of a record type, built from its
// type description: every field in declaration order, depth first, a nested
// record's fields after the record field (Adresse, Adresse.Ville...), a
// one-dimensional fixed array's elements after the array field
// (Notes, Notes[Lundi], Notes[Mardi]...), each element before its own
// sub-fields. Names are looked up without case.

#include <memory>
#include <vector>

#include "foundation/containers/HashMap.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/champs/InfoChamp.h"

namespace vx {

// mfRaw: every field. mfStd: the fields as shown, a field with a text form
// standing for its sub-fields and a record without one giving way to them.
enum TypeModeFiltreChamps { mfRaw, mfStd };

class TInfosChamps : public TObject {
public:
    TInfosChamps() = default;

    // The field of that name (any case); nullptr when unknown.
    TInfoChamp* GetInfoChamp(StringView ANomChamp) const;
    // A name holding "[*]" gives one description per index of the array
    // before it (an element being nullptr when its name is unknown), or none
    // when that array is unknown; any other name gives one element,
    // GetInfoChamp's answer.
    std::vector<TInfoChamp*> GetChamps(StringView ANomChamp) const;
    std::vector<TInfoChamp*> GetListeChamps() const;

    // The ToString of each kept field ("Adresse.Ville @8 : tkUString").
    std::vector<String> NomsChamps(TypeModeFiltreChamps AFiltre) const;
    // The text of each kept field in the record at AData.
    std::vector<String> StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const;
    // "<>" for each kept field: the row of a missing record.
    std::vector<String> ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
    // Each field's ToString followed by "; ".
    String ToString() const;

    // Appends a description and indexes it by name.
    TInfoChamp* Ajouter(std::unique_ptr<TInfoChamp> AChamp);

private:
    std::vector<const TInfoChamp*> Filtrer(TypeModeFiltreChamps AFiltre) const;

    THashMap<String, TInfoChamp*> FChampsParNom;  // lower-case name
    std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// The descriptions of the fields of a record type (none for another type).
std::unique_ptr<TInfosChamps> CreerInfosChamps(PTypeInfo ATypeInfo);

}  // namespace vx
