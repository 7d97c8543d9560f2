#pragma once
// TVXPanelEdit: a read-only value shown like an edit (white field, contrast
// frame, bold text), over which an in-place entry field opens when the
// value is to be changed (IControleFacadeEdition).
//
// It is always one entry line high (20 px at 96 DPI, at its resolution),
// whatever its alignment or anchors ask. Disabled, the field turns grey and
// the text takes the inactive caption colour.

#include "ui/controls/saisies/ControleFacadeEdition.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

class TVXPanelEdit : public TCustomPanel, public IControleFacadeEdition {
public:
    explicit TVXPanelEdit(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment A);

    // The line of the text: 3 px in from each side, one text line high,
    // centred in the height. The mode is ignored.
    TRect GetZoneEdition(std::uint8_t AMode) override;

    // The field's background: the edit's when enabled, light grey otherwise.
    TColor CouleurFondChamp() const;

protected:
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    void EnabledChanged() override;
    void Paint() override;

private:
    int HauteurLigne() const;

    TAlignment FAlignment = taLeftJustify;
};

}  // namespace vx
