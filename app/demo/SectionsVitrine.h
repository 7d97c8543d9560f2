#pragma once
// The layout the showcases of sections share: the showcase's window, at its
// 96-DPI size, filled by a skinned form under its title band, and in it one
// zone per section, each an empty skinned panel under its legend that the
// section's builder fills.

#include <functional>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TForm;
class TWinControl;

struct TSectionVitrine {
    String Legende;
    // Builds the section inside AZone.
    std::function<void(TWinControl* AZone)> Construire;
    // The zone's width in a row of sections (0: what the row leaves).
    int Largeur = 0;
};

// AVitrine captioned ACaption at ALargeur × AHauteur, the skinned form titled
// ATitre filling it; the form, where the sections go.
TWinControl* HabillerVitrine(TForm& AVitrine, const String& ACaption, const String& ATitre,
                             int ALargeur, int AHauteur);
// The sections two by two, in rows of equal zones.
void DisposerSectionsParDeux(TForm& AVitrine, TWinControl* AFiche, int ALargeur, int AHauteur,
                             const std::vector<TSectionVitrine>& ASections);
// The sections side by side in one row as high as the window.
void DisposerSectionsEnLigne(TForm& AVitrine, TWinControl* AFiche, int ALargeur, int AHauteur,
                             const std::vector<TSectionVitrine>& ASections);

}  // namespace vx
