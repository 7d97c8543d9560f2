#pragma once
// TLabelLienPolitiqueMdP: the link of the password screens to the web page
// of the password security policy. A click opens the page in the desktop's
// browser, through the guard that opens only web links.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

VX_RESOURCESTRING(Glossaire_LienPolitiqueMdP_RS_ConsulterNotrePolitique,
                  u"Consulter notre politique de sécurité des mots de passe");

class TLabelLienPolitiqueMdP : public TVXLabel {
public:
    // The page of the application's product, in the interface's language,
    // for the client kind "clientlourd".
    TLabelLienPolitiqueMdP(TComponent* AOwner, IInformationApplication* AInfos);

    const String& Adresse() const { return FAdresse; }
    void Click() override;

private:
    String FAdresse;
};

}  // namespace vx
