#pragma once
// What a control drawn in a list cell shows, in words: the lists write it
// into the statistics of the cell. A drawn control with a state (a group of
// buttons, a check box, a radio button, a combo box, a switch) implements
// it beside TDrawControl:
//
//   class TCaseDessinee : public Implements<TDrawControl, IEtatControleDessine> { ... };

#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IEtatControleDessine : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0E7E4B-3F0B-4C7E-9E58-2B7D7A1F4E21}");

    enum TypeGenre {
        gcdAutre,
        gcdGroupeBoutons,
        gcdCaseACocher,
        gcdBoutonRadio,
        gcdListeDeroulante,
        gcdInterrupteur
    };
    virtual TypeGenre Genre() = 0;
    // A check box ticked, a radio button selected, a switch on.
    virtual bool EstCoche() = 0;
    // A group of buttons: the captions of the pressed buttons, in order.
    virtual std::vector<String> CaptionsBoutonsEnfonces() = 0;
    // A combo box: its displayed text; a switch: its "on" or "off" text,
    // whichever it shows.
    virtual String TexteAffiche() = 0;
};

}  // namespace vx
