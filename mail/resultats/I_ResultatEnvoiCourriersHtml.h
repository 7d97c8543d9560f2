#pragma once
// What a send made by this workstation tells besides its message: how many
// mails left, how many failed, and to whom the failed ones were addressed.
#include "foundation/containers/TypeEnsemble.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

class IResultatEnvoiCourriersHtml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E70DECF3-9552-4D84-996C-45F0BE445CBE}");
    virtual std::int32_t GetNombreSucces() = 0;
    virtual std::int32_t GetNombreEchecs() = 0;
    // Sorted, each recipient once.
    virtual TypeEnsemble<String> GetDestinatairesEnEchec() = 0;
};

}  // namespace vx
