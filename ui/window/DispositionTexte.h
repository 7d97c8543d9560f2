#pragma once
// Where DrawText puts a text: the lines, each cut into segments at
// expanded tabs, with their positions, and the rectangle the text takes
// (what DT_CALCRECT returns). Computed from the font's metrics only, with
// no drawing, so that the rules are tested exactly with fixed metrics.
//
// The rules:
// - DT_SINGLELINE: one line, line ends included; DT_VCENTER and DT_BOTTOM
//   place it in the rectangle's height. Otherwise every CR LF, CR or LF
//   starts a line (a final one adds none); lines start at the top.
// - DT_WORDBREAK: a line breaks at the last blank before the text would
//   pass the rectangle's right edge; the blanks at the break are dropped;
//   a word longer than the width stays whole on its line.
// - DT_EXPANDTABS: a tab moves to the next multiple of 8 average
//   character widths from the line's start.
// - DT_END_ELLIPSIS, DT_WORD_ELLIPSIS, DT_PATH_ELLIPSIS: a line wider than
//   the rectangle is cut, never inside a surrogate pair, and ends with
//   "..." so that it fits (only "..." when nothing else does).
// - Horizontal alignment per line: DT_LEFT, DT_CENTER (the extra pixel of
//   an odd difference on the right), DT_RIGHT.
// - Prefix characters are interpreted only with the system's own flag
//   DT_ACCELERATEURS (captions of buttons): "&File" is drawn "File", "&&"
//   is one "&"; otherwise "&File" is drawn as written.
// - The rectangle of DT_CALCRECT keeps its left and top; its width is the
//   widest line, its height the number of lines times the cell height. An
//   empty text is one empty line.

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/MetriquesTexte.h"

namespace vx {

struct TSegmentTexte {
    String Texte;
    int X = 0;  // from the line's start
};

struct TLigneTexte {
    std::vector<TSegmentTexte> Segments;
    int X = 0;  // the line's start, in the rectangle's coordinates
    int Y = 0;  // the top of its cell
    int Largeur = 0;
};

struct TDispositionTexte {
    std::vector<TLigneTexte> Lignes;
    TRect Rect;       // the rectangle the text takes
    int Hauteur = 0;  // what DrawText returns
};

// ATexte without its accelerator prefixes: a lone "&" is dropped, "&&"
// gives "&".
String TexteSansAccelerateurs(StringView ATexte);

TDispositionTexte DisposerTexte(const TMetriquesTexte& AMetriques, StringView ATexte,
                                const TRect& ARect, std::uint32_t AFlags);

}  // namespace vx
