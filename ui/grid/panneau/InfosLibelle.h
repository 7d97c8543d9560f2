#pragma once
// TInfosLibelle: the published face of one of the two count labels the
// list panel's horizontal band carries (the rows' count, the selection's).

#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TVXCustomSkinListe;
class TVXLabel;

class TInfosLibelle {
public:
    TInfosLibelle(TVXCustomSkinListe* AListe, TVXLabel* ALabel);

    TVXLabel* Label() const { return FLabel; }
    String Caption() const;
    // Then the band re-arranges.
    void SetCaption(const String& AValue);
    bool Visible() const;
    void SetVisible(bool AValue);
    // The panel writes the count into the caption.
    bool Automatique() const { return FAutomatique; }
    void SetAutomatique(bool AValue) { FAutomatique = AValue; }
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool AValue);
    String LireBulle() const;
    void DefinirBulle(const String& AValue);
    // clNone: none chosen. A change refreshes both labels.
    TColor CouleurPolice() const { return FCustomFontColor; }
    void DefinirCouleurPolice(TColor AValue);
    TColor CouleurFond() const { return FCustomColor; }
    void DefinirCouleurFond(TColor AValue);

private:
    TVXCustomSkinListe* FSkinListe;
    TVXLabel* FLabel;
    bool FAutomatique = true;
    bool FAutosize = true;
    TColor FCustomColor = clNone;
    TColor FCustomFontColor = clNone;
};

}  // namespace vx
