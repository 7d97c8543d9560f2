#pragma once
// TVXSkinFormImpression: the skinned form that hosts a list print panel
// (TVXSkinImprimanteListeDesign). When asked to fit itself it takes the
// panel's natural height; descendants create their controls in
// InitialiserControles and use the text and the reference given to the
// constructor as they need.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXSkinImprimanteListeDesign;

class TVXSkinFormImpression : public TVXSkinForm {
public:
    TVXSkinFormImpression(TComponent* AOwner, String ATexte, RefPtr<IInterface> AReference);

    const String& Texte() const { return FTexte; }
    IInterface* Reference() const { return FReference.get(); }

    virtual void InitialiserControles() {}
    // The fit is asked as usual; then the vertical bar goes (the form
    // narrower by its width when it showed) and the first print panel among
    // the direct children sets the client height and fills the client.
    void DemanderAjustement() override;

    // The first print panel among the form's direct children, or nil.
    TVXSkinImprimanteListeDesign* PanneauImpression() const;

private:
    String FTexte;
    RefPtr<IInterface> FReference;
};

}  // namespace vx
