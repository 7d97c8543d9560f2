#pragma once
// The support actions bound to an administered server, for the support
// window of the console: the discussion forum, the e-mail to the support
// and the telephone call-back. Each is shown only while the server is
// connected; the forum and the call-back, and the web server's e-mail,
// run only once the server's login check succeeds (VerifierAuthentification,
// which may ask the administrator to log in). The web server's e-mail
// takes its screen capture only after that check: a refused login leaves
// nothing taken.
//
// TFournisseurActionsAssistanceAdminServeurOV is the provider of the web
// server's entity (and of the controller's banner): the forum, the site's
// pages, then the e-mail, the call-back and the update download.
//
//   RefPtr<IFournisseurActionsAssistance> f(
//       Creer<TFournisseurActionsAssistanceAdminServeurOV>(entite, u"AssistanceLogoOV"));
//
// UI thread only.

#include "support/actions/ActionsAssistanceCP.h"
#include "support/courrier/CourrierAssistance.h"

namespace vx {

class TEntiteAdministrable;

struct TypeDonneesActionAssistanceAdminServeur {
    // Not owned; may be nil (no server: the actions are hidden).
    TEntiteAdministrable* EntiteAdministrable = nullptr;
};

// The entity is set and connected.
bool EntiteAssistanceConnectee(TEntiteAdministrable* AEntite);
// The entity is set and its login check succeeds.
bool EntiteAssistanceAuthentifiee(TEntiteAdministrable* AEntite);

class TAAS_AccederForumDiscussionAdminServeur : public TAAS_AccederForumDiscussionCP {
public:
    TAAS_AccederForumDiscussionAdminServeur(
        const TypeDonneesActionAssistanceCP& ADonneesCP,
        const TypeDonneesActionAssistanceAdminServeur& ADonnees);
    // Visible when the forum is and the server is connected.
    TypeGenreVisibiliteActionAssistance Visibilite() override;
    // After the login check, asks the customer site for the forum's access
    // as an administrator.
    void Execute() override;

protected:
    TEntiteAdministrable* FDonneesAdminServeur;
};

class TAAS_ContacterParMailAdminServeur : public TAAS_ContacterParMailCP {
public:
    TAAS_ContacterParMailAdminServeur(const TypeDonneesActionAssistanceCP& ADonneesCP,
                                      const TypeDonneesActionAssistanceAdminServeur& ADonnees);
    // Visible while the server is connected.
    TypeGenreVisibiliteActionAssistance Visibilite() override;
    // The support request with a screen capture attached.
    void Execute() override;

protected:
    // The screen capture (the clipboard's picture, taken now).
    virtual RefPtr<IPieceJointeCourrierAssistance> CreerCapture();
    // The support request's dialog, with those attachments and no database.
    virtual void LancerCourrier(const TypePiecesJointesCourrierAssistance& APieces);

    TEntiteAdministrable* FDonneesAdminServeur;
};

class TAAS_ContacterParTelephoneAdminServeur : public TAAS_ContacterParTelephoneCP {
public:
    TAAS_ContacterParTelephoneAdminServeur(const TypeDonneesActionAssistanceCP& ADonneesCP,
                                           const TypeDonneesActionAssistanceAdminServeur& ADonnees);
    // Visible when the call-back is and the server is connected.
    TypeGenreVisibiliteActionAssistance Visibilite() override;
    // After the login check, the call-back request.
    void Execute() override;

protected:
    TEntiteAdministrable* FDonneesAdminServeur;
};

// The web server's forum: the server's own.
using TAAS_AccederForumDiscussionAdminServeurOV = TAAS_AccederForumDiscussionAdminServeur;

// The web server's e-mail: the login checked first, then the capture and
// the request.
class TAAS_ContacterParMailAdminServeurOV : public TAAS_ContacterParMailAdminServeur {
public:
    using TAAS_ContacterParMailAdminServeur::TAAS_ContacterParMailAdminServeur;
    void Execute() override;
};

class TFournisseurActionsAssistanceAdminServeurOV
    : public Implements<TObjetInterfacable, IFournisseurActionsAssistance> {
public:
    // AEntite may be nil; the waits, HTTP sessions and exclusive-mode state
    // are the program's (the dictionary of extensions), when it has them.
    TFournisseurActionsAssistanceAdminServeurOV(TEntiteAdministrable* AEntite, String AImage);

    // The header picture's name.
    String GetContexte() override { return FImage; }
    ActionsAssistance GetQuestions() override { return {}; }
    // The forum, then the online help, the FAQ, the tutorials, the
    // documentation and the data-protection page.
    ActionsAssistance GetReponses() override;
    // The e-mail, the call-back and the update download.
    ActionsAssistance GetServices() override;
    ActionsAssistance GetFooters() override { return {}; }

    const TypeDonneesActionAssistanceCP& DonneesCP() const { return FDonneesCP; }

protected:
    String FImage;
    TypeDonneesActionAssistanceCP FDonneesCP;
    TypeDonneesActionAssistanceAdminServeur FDonneesAdminServeur;
};

}  // namespace vx
