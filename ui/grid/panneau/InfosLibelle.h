#pragma once
// TInfosLibelle: the published face of one of the two count labels the
// list panel's horizontal band carries (the rows' count, the selection's).

#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TVXCustomSkinListe;
class TVXLabel;

class TInfosLibelle {
public:
    TInfosLibelle(TVXCustomSkinListe* AListe, TVXLabel* ALabel);

    TVXLabel* Label() const { return FLabel; }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment AValue);
    String Caption() const;
    // Then the band re-arranges.
    void SetCaption(const String& AValue);
    bool Visible() const;
    // Then the band shows or hides as its contents ask.
    void SetVisible(bool AValue);
    // The panel writes the count into the caption.
    bool Automatique() const { return FAutomatique; }
    void SetAutomatique(bool AValue) { FAutomatique = AValue; }
    // A stored flag (on at creation); setting it re-arranges the band.
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool AValue);
    String LireBulle() const;
    // Also lets the label show its hint.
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
