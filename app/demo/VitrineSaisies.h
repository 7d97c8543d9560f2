#pragma once
// The showcase of the entry controls: one screen, designed at 96 DPI, with
// the skinned edits in their looks (placeholder, side zone with an
// icon-font glyph, read-only with its tip, label-like) and the skinned
// combo box with its placeholder, so that each can be looked at on a real
// display and at any resolution.
//
// The edits built on the skinned edit get a section each on the right:
//
//   ConstruireSaisiesNumeriques(NouvelleSection(u"Saisies numériques", 110));
//
// in the constructor, where the sections are made, the function defined
// in its own file.

#include "ui/window/controles/Fiche.h"

namespace vx {

class TPanel;
class TVXEdit;
class TVXComboBox;

class TVitrineSaisies : public TForm {
public:
    explicit TVitrineSaisies(TComponent* AOwner);

    TVXEdit* EditionLectureSeule() const { return FLectureSeule; }
    TVXEdit* EditionZone() const { return FZone; }
    TVXComboBox* Combo() const { return FCombo; }
    // A new section under the previous ones in the right column, with its
    // title, AHauteur pixels high (96 DPI) below the title; the controls
    // go inside, placed from its top-left corner.
    TPanel* NouvelleSection(const String& ATitre, int AHauteur);

private:
    void ConstruireEditions(TWinControl* AParent);
    void ConstruireCombo(TWinControl* AParent);

    TVXEdit* FLectureSeule = nullptr;
    TVXEdit* FZone = nullptr;
    TVXComboBox* FCombo = nullptr;
    TPanel* FColonneDroite = nullptr;
};

}  // namespace vx
