#pragma once
// IAccesSmartSearch: how an owner loads the items of a smart search and
// starts a search, without knowing the control. Every loading call also
// forgets the normalised copies of the items, rebuilt by the next search.
//
//   if (RefPtr<IAccesSmartSearch> acces = Supports<IAccesSmartSearch>(controle)) {
//       acces->DebutMajElements();
//       acces->ViderElements();
//       for (const auto& v : villes) acces->AjouterElement(v.Nom, v.Objet);
//       acces->FinMajElements();
//       acces->LancerRecherche();
//   }

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TObject;

class IAccesSmartSearch : public IInterface {
public:
    static constexpr TGUID IID = Guid("{631A5D0C-99B4-4BAD-A32A-D970F1812098}");

    virtual void DebutMajElements() = 0;
    virtual void ViderElements() = 0;
    virtual void FinMajElements() = 0;
    // AObject is not owned.
    virtual void AjouterElement(const String& AString, TObject* AObject) = 0;
    // Posts a search of the current text.
    virtual void LancerRecherche() = 0;

protected:
    ~IAccesSmartSearch() = default;
};

}  // namespace vx
