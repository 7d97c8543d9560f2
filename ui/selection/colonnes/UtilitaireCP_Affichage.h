#pragma once
// AjusterGridPanel: sizes the rows and columns of a grid panel to the
// controls they hold, spans included, then the panel itself. Every row and
// column becomes absolute-sized; a panel whose width its alignment imposes
// (alTop, alBottom, alClient) keeps its last column as it was, to fill the
// rest, and keeps its width.
//
//   AjusterGridPanel(panneauCumuls);  // after every resize of its controls

#include <cstdint>

namespace vx {

class TVXGridPanel;

// A control over several rows (or columns): the first and last of them,
// and the size it needs, margins included.
struct TypeSpanAjust {
    std::int32_t FIndexSpanDebut = 0;
    std::int32_t FIndexSpanFin = 0;
    std::int32_t FDimSpan = 0;

    static TypeSpanAjust Create(std::int32_t AIndexSpanDebut, std::int32_t AIndexSpanFin,
                                std::int32_t ADimSpan) {
        return {AIndexSpanDebut, AIndexSpanFin, ADimSpan};
    }
    // Grows the last spanned row (or column) so that the span holds
    // FDimSpan; nothing when the cells before it already do.
    void AjusterSur(TVXGridPanel* AGridPanel, bool ASurColonnes) const;
};

// Nothing when APanel is nil or hidden.
void AjusterGridPanel(TVXGridPanel* APanel);

}  // namespace vx
