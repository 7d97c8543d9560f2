#pragma once
// IProgressable: a window that shows the progress of a treatment running on
// the UI thread and can be driven by it directly. Found on a form with
// dynamic_cast, as the forms' other interfaces.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

class IProgressable {
public:
    static constexpr TGUID IID = Guid("{E57D0650-E704-4263-9663-C7D6D34DAC23}");
    // Range 0 to AMax, value 0, no option, then shown.
    virtual void Demarrer(std::int32_t AMax) = 0;
    // One step (the maximum raised by AAjoutMax first when not 0), then the
    // pending events handled; nothing while busy.
    virtual void Progresser(std::int32_t APas, std::int32_t AAjoutMax) = 0;
    virtual void ChangerTitre(const String& ATitre) = 0;
    virtual std::int32_t GetValeur() = 0;
    virtual void SetValeur(std::int32_t AValeur) = 0;
    // Busy: the progress stands still and the cursor is the hourglass.
    virtual void SetOccupe(bool AOccupe) = 0;

protected:
    ~IProgressable() = default;
};

}  // namespace vx
