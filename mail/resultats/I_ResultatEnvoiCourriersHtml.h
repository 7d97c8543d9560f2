#pragma once
// The result of a send made by the console itself: how many mails left,
// how many failed, and who the failed ones were for.

#include <cstdint>
#include <vector>

#include "invocation/erreurs/IResultat.h"

namespace vx {

class IResultatEnvoiCourriersHtml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E70DECF3-9552-4D84-996C-45F0BE445CBE}");

    virtual std::int32_t GetNombreSucces() = 0;
    virtual std::int32_t GetNombreEchecs() = 0;
    // Sorted, each recipient once.
    virtual std::vector<String> GetDestinatairesEnEchec() = 0;

protected:
    ~IResultatEnvoiCourriersHtml() = default;
};

}  // namespace vx
