/*
 * A link label whose address is worked out once, in the constructor, and opened by Click.
 */
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"

#include "application/liens/LiensVelmont.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/values/CodeLangueCourante.h"

namespace vx {

TLabelLienPolitiqueMdP::TLabelLienPolitiqueMdP(TComponent* AOwner, IInformationApplication* AInfos)
    : TVXLabel(AOwner) {
    SetCaption(ChargerChaineRessource(Glossaire_LienPolitiqueMdP_RS_ConsulterNotrePolitique));
    // A later change of language does not alter FAdresse; only a new label would get the other
    // page.
    FAdresse = GetLienAideFaqMotDePasse(
        AInfos, ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIso639_1),
        u"clientlourd");
    SetLblStyle(lHyperText);
    SetAutoSize(true);
    SetLayout(tlCenter);
}

void TLabelLienPolitiqueMdP::Click() {
    TVXLabel::Click();
    OuvrirLienWeb(FAdresse);
}

}  // namespace vx
