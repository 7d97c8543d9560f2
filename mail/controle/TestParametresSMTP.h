#pragma once
// TTestParametresSMTP: checks sending settings by really sending one short
// HTML mail to the sender's own address. The identity and the SMTP
// configuration under test are taken as confirmed (the user is testing
// them before confirming); the caller's record is a copy and stays as it
// was. Every failure, incomplete settings included, is an error result,
// never an exception.
//
//   TTestParametresSMTP test(informationApplication);
//   test.FParametresSmtp = parametres;
//   test.FGestionnaireMethodeEnvoiEMail = gestionnaire;
//   RefPtr<IResultat> r = test.Tester(nullptr);
#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "mail/html/I_CallbackEMail.h"
#include "mail/methodes/I_GestionnaireMethodeEnvoiEMail.h"

namespace vx {

VX_RESOURCESTRING(TestParametresSMTP_RS_TitreEMailTest_SS, u"Test d'envoi d'e-mail (%0:s, %1:s)");
VX_RESOURCESTRING(TestParametresSMTP_RS_ContenuEMailTest, u"Ceci est un test.");

class TTestParametresSMTP {
public:
    explicit TTestParametresSMTP(RefPtr<IInformationApplication> AInformationApplication);

    RefPtr<IResultat> Tester(const RefPtr<ICallbackEMail>& ACallback);

    // The eleven-line HTML body of the test mail.
    static String ContenuHtml(StringView ATitre);
    // "Test d'envoi d'e-mail (machine.domaine, 2024.1.0.5)": this machine's
    // full name in lower case and the application's four-number version.
    String Objet();

    TypeParametresSmtp FParametresSmtp;
    TCustomTraceur* FTraceur = nullptr;  // not owned
    RefPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaireMethodeEnvoiEMail;

private:
    String Version();

    RefPtr<IInformationApplication> FInformationApplication;
};

}  // namespace vx
