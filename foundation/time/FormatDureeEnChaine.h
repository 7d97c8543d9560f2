#pragma once
// How a duration cell of a list is shown, and the tool that writes it.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/time/Duree.h"

namespace vx {

enum TypeFormatDureeEnChaine {
    fdcHeuresMinutes,    // 8h30
    fdcHeuresCentiemes,  // 8,50
    fdcSequences,        // a count of fixed blocks of time
    fdcPersonnalise,     // a format of the caller's own
};

// The duration-formatting tool that duration cells receive; implemented by
// the layers that know the sequences and custom formats.
class IOutilDureeCP : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8F8B9F82-E1F4-4BDA-86F8-1B1E811AA1F9}");
    // A duration in days as text, in the tool's own format.
    virtual String DureeEnChaine(TypeDuree ADuree) = 0;
    // A duration in days as text, in the format asked.
    virtual String DureeEnChaineFormat(TypeDuree ADuree, TypeFormatDureeEnChaine AFormat) = 0;
};

}  // namespace vx
