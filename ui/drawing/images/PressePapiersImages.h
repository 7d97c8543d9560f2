#pragma once
// A picture made from the image on the clipboard. Main thread only.

#include <functional>
#include <memory>

#include "ui/window/Graphic.h"

namespace vx {

class TVXClipboard {
public:
    TVXClipboard() = delete;

    using TFabriqueGraphic = std::function<std::unique_ptr<TGraphic>()>;
    // A new picture of the kind AFabrique makes, holding the clipboard's
    // image; nil (nothing made) when the clipboard holds no image.
    static std::unique_ptr<TGraphic> CreateGraphicFromClipboard(const TFabriqueGraphic& AFabrique);
};

}  // namespace vx
