#pragma once
// IHoteSaisieEnPlace: a control whose zones are cells laid out by itself (a
// grid), over which an in-place entry field lies on the cell's text rather
// than on the zone it was given, in the control's own text size.

#include "foundation/core/Rect.h"

namespace vx {

class IHoteSaisieEnPlace {
public:
    // The text rectangle of the cell under the centre of AZone, cleared for
    // the field; AZone itself when no cell lies there.
    virtual TRect RectTexteSousEditeur(const TRect& AZone) = 0;
    // The size, in points, of the text the control draws now.
    virtual int TaillePoliceSaisie() const = 0;

protected:
    ~IHoteSaisieEnPlace() = default;
};

}  // namespace vx
