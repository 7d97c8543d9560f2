#pragma once
// What the text rules need to know of a font, in whole device pixels: the
// advance of a text, the cell (ascent above the baseline, descent below),
// the internal leading (cell height minus em height), the average
// character width (tab stops) and the ink box of a text. Two kinds: the
// real font through Qt (MetriquesQt.h) and a font of fixed metrics for
// exact tests (MetriquesFixes.h).

#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"

namespace vx {

class TMetriquesTexte {
public:
    virtual ~TMetriquesTexte() = default;

    virtual int Largeur(StringView ATexte) const = 0;
    virtual int Ascent() const = 0;
    virtual int Descent() const = 0;
    virtual int InterligneInterne() const = 0;
    virtual int LargeurMoyenne() const = 0;
    // The ink of the text drawn with its cell's top-left corner at (0, 0);
    // an empty rectangle when nothing is inked (blanks).
    virtual TRect Encre(StringView ATexte) const = 0;
    // The pen position before each UTF-16 position of the text and after
    // the last (size + 1 values, the first 0), measured in one pass.
    virtual std::vector<int> Positions(StringView ATexte) const = 0;

    int Hauteur() const { return Ascent() + Descent(); }
};

}  // namespace vx
