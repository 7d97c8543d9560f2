/*
 * Fits the form's height to its print panel: the inherited adjustment runs first, the scroll bar
 * is removed, then the panel found among the direct children is measured and made to fill the
 * form.
 */
#include "ui/listviews/impression/VXSkinFormImpression.h"

#include "ui/listviews/impression/VXSkinImprimanteListeDesign.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

TVXSkinFormImpression::TVXSkinFormImpression(TComponent* AOwner, String ATexte,
                                             RefPtr<IInterface> AReference)
    : TVXSkinForm(AOwner, 1), FTexte(std::move(ATexte)), FReference(std::move(AReference)) {}

TVXSkinImprimanteListeDesign* TVXSkinFormImpression::PanneauImpression() const {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* p = dynamic_cast<TVXSkinImprimanteListeDesign*>(Controls(i))) return p;
    return nullptr;
}

void TVXSkinFormImpression::DemanderAjustement() {
    TVXSkinForm::DemanderAjustement();
    TControlScrollBar& barre = VertScrollBar();
    // Read before the bar is hidden, since the answer decides whether its width is taken off.
    const bool montree = barre.IsScrollBarVisible();
    barre.SetPosition(0);
    barre.SetRange(0);
    barre.SetVisible(false);
    if (montree) SetWidth(Width() - GetSystemMetrics(SM_CXVSCROLL));
    TVXSkinImprimanteListeDesign* panneau = PanneauImpression();
    if (!panneau) return;
    const int margeBas = panneau->AlignWithMargins() ? panneau->Margins().Bottom : 0;
    // A top of 10, an ideal height of 400 and a bottom margin of 6 give 416.
    SetClientSize(ClientWidth(), panneau->Top() + panneau->GetHauteurIdeale() + margeBas);
    panneau->SetAlign(alClient);
}

}  // namespace vx
