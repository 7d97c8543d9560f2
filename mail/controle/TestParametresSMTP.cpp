/*
 * Tries out a set of SMTP parameters by sending one test mail to the sender's own address. Tester
 * marks the parameters confirmed and verifies them, obtains the sending method, converter and
 * protection from the manager, then builds the mail from the subject, version and HTML helpers and
 * hands it to a batch. Exceptions raised on the way come back as an error result. The parameters
 * and the manager must be in place before Tester is called.
 */
#include "mail/controle/TestParametresSMTP.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "serialisation/versions/Version.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

TTestParametresSMTP::TTestParametresSMTP(RefPtr<IInformationApplication> AInformationApplication)
    : FInformationApplication(std::move(AInformationApplication)) {}

String TTestParametresSMTP::ContenuHtml(StringView ATitre) {
    return Format(
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        u"<html>\r\n"
        u"  <head>\r\n"
        u"    <meta http-equiv=\"Content-Type\"\r\n"
        u"          content=\"text/html; charset=us-ascii\">\r\n"
        u"    <title>%0:s</title>\r\n"
        u"  </head>\r\n"
        u"  <body>\r\n"
        u"    <p>%1:s</p>\r\n"
        u"  </body>\r\n"
        u"</html>",
        {String(ATitre), ChargerChaineRessource(TestParametresSMTP_RS_ContenuEMailTest)});
}

String TTestParametresSMTP::Version() {
    return TypeVersion(FInformationApplication->GetVersion(), 4).EnChaine(u".");
}

String TTestParametresSMTP::Objet() {
    return Format(ChargerChaineRessource(TestParametresSMTP_RS_TitreEMailTest_SS),
                  {LowerCase(UtilitairesIpHlpApi::GetNomCompletMachine()), Version()});
}

RefPtr<IResultat> TTestParametresSMTP::Tester(const RefPtr<ICallbackEMail>& ACallback) {
    try {
        // The sender and the configuration are marked confirmed and written back before Verifier
        // sees them. Nothing here restores the old values, so FParametresSmtp keeps these changes
        // after the test, even a failed one.
        TypeInfoExpediteurSmtp info = FParametresSmtp.GetInfoExpediteur();
        info.Confirmes = true;
        TypeComptesExpediteur comptes = FParametresSmtp.ComptesExpediteur;
        comptes.AjouterInfoExpediteur(info);
        FParametresSmtp.ComptesExpediteur = comptes;
        FParametresSmtp.ConfigSmtp.Confirmes = true;
        FParametresSmtp.Verifier();

        TypeParametresEmail parametresEmail;
        // The throw lands in the catch below, so a missing manager also comes back as a TErreur.
        if (!FGestionnaireMethodeEnvoiEMail)
            throw Exception(ChargerChaineRessource(ParametresInternet_RS_ParametresSmtpIncomplets));
        FGestionnaireMethodeEnvoiEMail->GetMethodeEnvoiEMail(parametresEmail.MethodeEnvoiEMail,
                                                             FParametresSmtp);
        FGestionnaireMethodeEnvoiEMail->GetConvertisseurEMail(parametresEmail.ConvertisseurEMail,
                                                              FParametresSmtp);
        FGestionnaireMethodeEnvoiEMail->GetProtectionEnvoi(parametresEmail.ProtectionEnvoi,
                                                           FParametresSmtp);
        // Checks what the three calls above filled in, before any mail is built.
        parametresEmail.Verifier();

        const String objet = Objet();
        const String version = Version();
        // A test goes to the sender alone: no copy kept for preservation.
        TEnvoiCourriersHtml lot(FInformationApplication->GetNomProduit(), version, true);
        TCourrierHtml& courrier = lot.NouveauCourrierHtml();
        courrier.AjouterDestinataireDeGenre(info.NomEtAdresse, gdeDirect);
        courrier.SetObjet(objet);
        courrier.SetContenuHtml(ContenuHtml(objet));
        return lot.EnvoyerTout(parametresEmail, false, FTraceur, true, ACallback);
    } catch (...) {
        // Only the message text is carried over; the caller cannot tell the type of the exception
        // from it.
        return RefPtr<IResultat>(Creer<TErreur>(MessageDException(std::current_exception())));
    }
}

}  // namespace vx
