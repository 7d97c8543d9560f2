#pragma once
// TShowSourceForm: the modal source window of an HTML text. The memo shows
// the text re-indented and coloured; "Apply" hands the edited text to the
// caller's procedure (the window stays open, to apply again); the second
// button turns the text into a string-literal expression for program
// sources; Escape closes with mrCancel.
//
//   TRect ou{};                                  // kept between calls
//   MontrerSourceHtml(html, ou, [&](StringView ATexte) { doc->SetHTMLString(String(ATexte)); });
//
// UI thread only.

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXHTMLMemoDebug;

VX_RESOURCESTRING(FicheSourceHtml_RS_Apply, u"Apply");
VX_RESOURCESTRING(FicheSourceHtml_RS_ToCode, u"Littéral de chaîne");
VX_RESOURCESTRING(FicheSourceHtml_RS_Titre, u"Source HTML");

class TShowSourceForm : public TVXSkinForm {
public:
    explicit TShowSourceForm(TComponent* AOwner);

    TVXButton* BtnApply = nullptr;
    TVXButton* BtnToCode = nullptr;
    TVXHTMLMemoDebug* Memo = nullptr;
    TApplyProc Apply;

    void ApplyClick(TControl* ASender);
    void ToCodeClick(TControl* ASender);

protected:
    void DoShow() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
};

// Shows AText in a source window, modal, placed by PlaceForm: at ARect,
// or with an empty ARect 800 x 600 centred on the main form; ARect
// receives the window's final bounds. True when closed with mrOk.
bool MontrerSourceHtml(StringView AText, TRect& ARect, TApplyProc AApply);

}  // namespace vx
