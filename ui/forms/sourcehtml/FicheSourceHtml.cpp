#include "ui/forms/sourcehtml/FicheSourceHtml.h"

#include <memory>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/visionneuse/MenuDebugVisionneuse.h"
#include "ui/forms/sourcehtml/MemoHtmlDebug.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

constexpr int kLargeurClient = 608;
constexpr int kHauteurClient = 402;
constexpr int kHauteurBouton = 22;

}  // namespace

TShowSourceForm::TShowSourceForm(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheSourceHtml_RS_Titre), 1) {
    SetClientSize(kLargeurClient, kHauteurClient);
    KeyPreview = true;
    Position = poDesigned;
    DefaultMonitor = dmDesktop;
    SetResizeable(true);
    SetMaximiser(false);

    BtnApply = new TVXButton(this);
    BtnApply->SetName(u"BtnApply");
    BtnApply->SetCaption(ChargerChaineRessource(FicheSourceHtml_RS_Apply));
    BtnApply->SetHeight(kHauteurBouton);
    BtnApply->SetParent(this);
    BtnApply->SetAlign(alBottom);
    BtnApply->SetTabOrder(0);
    BtnApply->OnClick = [this](TControl* S) { ApplyClick(S); };

    // Bottom-aligned controls stack upwards in the order of their bottom
    // edges: placed above "Apply".
    BtnToCode = new TVXButton(this);
    BtnToCode->SetName(u"BtnToCode");
    BtnToCode->SetCaption(ChargerChaineRessource(FicheSourceHtml_RS_ToCode));
    BtnToCode->SetBounds(0, 0, 75, kHauteurBouton);
    BtnToCode->SetParent(this);
    BtnToCode->SetAlign(alBottom);
    BtnToCode->SetTabOrder(1);
    BtnToCode->OnClick = [this](TControl* S) { ToCodeClick(S); };

    Memo = new TVXHTMLMemoDebug(this);
    Memo->SetName(u"Memo");
    Memo->SetParent(this);
    Memo->SetAlign(alClient);
}

void TShowSourceForm::DoShow() {
    Memo->FormatSource(true);
    TVXSkinForm::DoShow();
}

void TShowSourceForm::KeyDown(WORD& AKey, TShiftState AShift) {
    // Escape first closes the completion box, which the form sees before
    // the memo does; only then the window.
    const bool echap = AKey == VK_ESCAPE && !Memo->SuggestBox()->Visible();
    TVXSkinForm::KeyDown(AKey, AShift);
    if (echap) SetModalResult(mrCancel);
}

void TShowSourceForm::ApplyClick(TControl*) {
    if (Apply) Apply(Memo->Text());
}

void TShowSourceForm::ToCodeClick(TControl*) {
    Memo->SetText(TexteEnCode(Memo->Text()));
}

bool MontrerSourceHtml(StringView AText, TRect& ARect, TApplyProc AApply) {
    auto fiche = std::make_unique<TShowSourceForm>(nullptr);
    fiche->Memo->SetMaxLength(0x7FFFFFFF);
    fiche->Memo->SetText(String(AText));
    fiche->Apply = std::move(AApply);
    // Placed as every debug window is: where the last one was left, else
    // 800 x 600 centred on the main form.
    PlaceForm(ARect, *fiche);
    // A place asked for in code: the form keeps it when it shows.
    if (fiche->Position != poMainFormCenter) fiche->SetPositionEcran({fiche->Left(), fiche->Top()});
    const TModalResult r = fiche->ShowModal();
    ARect = fiche->BoundsRect();
    return r == mrOk;
}

}  // namespace vx
