#pragma once
// A list panel stripped of both bands: its scroll bars hidden and what
// else keeps a band showing (the two count labels, the export button), so
// that the grid takes the whole panel inside its one-pixel frame.

#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx::tests {

inline void RetirerBandes(TVXCustomSkinListe& AListe) {
    AListe.AscenseurHorizontal()->LabelExtraction()->SetVisible(false);
    AListe.AscenseurHorizontal()->LabelSelection()->SetVisible(false);
    AListe.SetAvecBoutonExportCSV(false);
    AListe.SetScrollBars(ssNone);
}

}  // namespace vx::tests
