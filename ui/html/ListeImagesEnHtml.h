#pragma once
// The developer's table of the images a window draws: the window and its
// windowed controls are repainted while the image trace collects what the
// drawing code draws (icon-font characters, resource pictures, raw
// texts), then the trace becomes an HTML table with one section per kind.
// With the trace off the result is empty.

#include "foundation/core/Types.h"

namespace vx {

class TComponent;

// AAvecImages: the pictures themselves inline; otherwise tags that name
// them, lighter for a long table.
void ListeImagesEnHtml(String& AResult, TComponent* AComponent, bool AAvecImages);

}  // namespace vx
