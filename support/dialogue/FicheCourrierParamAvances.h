#pragma once
// TFicheCourrierParamAvances: "Paramètres avancés" of a support request,
// the way it leaves: the support web API or an e-mail over SMTP. It opens
// on the request's method in force; "Valider" stores the choice (in the
// registry, for the next requests).
//
//   if (EditerParametresAvances(courrier)) ...

#include "foundation/core/ChaineRessource.h"
#include "support/courrier/CourrierAssistance.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXRadioButton;

VX_RESOURCESTRING(FicheCourrierParamAvances_RS_Titre, u"Paramètres avancés");
VX_RESOURCESTRING(FicheCourrierParamAvances_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheCourrierParamAvances_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheCourrierParamAvances_RS_ParHttp, u"Envoyer par service Web dédié");
VX_RESOURCESTRING(FicheCourrierParamAvances_RS_ParSmtp,
                  u"Envoyer par e-mail (nécessite la saisie des paramètres SMTP)");

class TFicheCourrierParamAvances : public TVXSkinForm {
public:
    explicit TFicheCourrierParamAvances(TComponent* AOwner);

    // The request whose method is shown and, on "Valider", set (not owned).
    void SetCourrier(TCourrierAssistance* ACourrier);

    TVXRadioButton* RadioHttp = nullptr;
    TVXRadioButton* RadioSmtp = nullptr;
    TVXButton* BoutonValider = nullptr;
    TVXButton* BoutonAnnuler = nullptr;

protected:
    void DoClose(TCloseAction& AAction) override;

private:
    TCourrierAssistance* FCourrier = nullptr;
};

// Shows the dialog modally over the request; True when validated.
bool EditerParametresAvances(TCourrierAssistance& ACourrier, TComponent* AOwner = nullptr);

}  // namespace vx
