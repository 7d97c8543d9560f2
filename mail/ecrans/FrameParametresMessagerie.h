#pragma once
// TFrameParametresMessagerie: one SMTP connection (TypeConfigSmtp): server
// and port, the query of what the server offers, time-out, TLS, and the
// authentication by password or by OAuth 2.0 (the OAuth configuration
// form). The workstation's SMTP form and the profiles form host it.
//
//   frame->ChargerConfig(config);          // into the controls
//   if (frame->Valider()) config = frame->LireConfig();
//
// The example server names of the server's caption and the public mail
// service whose two-step sign-in needs an application password are
// settings (ServeursSmtpConnus), empty by default.

#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/parametres/ParametresInternet.h"
#include "mail/smtp/ClientSmtp.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXFlatBoutonImage;
class TVXGroupBox;
class TVXLabel;
class TVXRadioButton;
class TVXSkinPanel;
class TVXSpinEdit;
class TVXTrackBar;

VX_RESOURCESTRING(FrameParametresMessagerie_RS_ServeurSmtp, u"Serveur SMTP");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_SpecifiezServeur,
                  u"Spécifiez le nom de votre serveur SMTP, par exemple");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_SpecifiezServeurSansExemple,
                  u"Spécifiez le nom de votre serveur SMTP");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Ou, u" ou ");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_PortTcp,
                  u"Spécifiez le numéro de port utilisé (587 par défaut) :");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Interroger, u"Interroger le serveur SMTP");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Config, u"Configuration du client SMTP");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Timeout, u"Délai d'attente du serveur :");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_TimeoutEnSecondes_D, u"%d secondes");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Chiffrement,
                  u"Chiffrer la comminication avec TLS (SSL)");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_TLSExplicite,
                  u"Communication chiffrée sur demande du serveur (commande STARTTLS)");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_TLSImplicite,
                  u"Communication chiffrée dès la connexion");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_AnciennesVersionsTLS,
                  u"Autoriser les anciennes versions de TLS (moins sécurisées)");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_RequiertAuthentification,
                  u"Mon serveur requiert une authentification");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_IdMdp,
                  u"Authentification par identifiant et mot de passe");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_OAuth,
                  u"Une autorisation doit être obtenue au préalable en utilisant le protocole "
                  u"OAuth");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_Identifiant, u"Identifiant :");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_MotDePasse, u"Mot de passe :");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_MdpGMail,
                  u"Attention, pour GMail si la validation en deux étapes est activée, vous devez "
                  u"générer un mot de passe d'application");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_AvecJetons,
                  u"Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_SansJetons,
                  u"Il n'y a pas de jeton OAuth pour l'instant");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_ErreurNomServeurVide,
                  u"Vous devez spécifier le nom ou l'adresse IP du serveur SMTP dans la rubrique "
                  u"\"Courrier sortant (SMTP)\".");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_ErreurIdentifiantVide,
                  u"Vous devez spécifier un identifiant pour la connexion au serveur SMTP.");
VX_RESOURCESTRING(FrameParametresMessagerie_RS_SuccesInterrogation,
                  u"La communication a été établie avec succès.");

// The server names the frame knows of, none built in.
struct TypeServeursSmtpConnus {
    // Shown in the server's caption ("a, b, c ou d"); none: no example.
    std::vector<String> Exemples;
    // The public service whose accounts with a two-step sign-in need an
    // application password (the hint under the password).
    String ServeurMotDePasseApplication;
};
TypeServeursSmtpConnus ServeursSmtpConnus();
void DefinirServeursSmtpConnus(const TypeServeursSmtpConnus& AServeurs);

// The query's callback: no mail to send, the traces to the tracer, the
// errors gathered; FinInterrogation shows them (or the success) once.
class ICallBackClientSmtpInterrogateurServeur : public ICallBackClientSmtp {
public:
    static constexpr TGUID IID = Guid("{FD9CDD2A-9033-4C53-85D2-BBD2E7589C30}");
    virtual void FinInterrogation() = 0;
};

class TFrameParametresMessagerie : public TVXSkinFrame {
public:
    TFrameParametresMessagerie(TComponent* AOwner, RefPtr<IInformationApplication> AInformation,
                               RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IAttente> AAttente,
                               const TypeParametresSmtp& AParametres,
                               bool AOffrirAnciennesVersionsTLS);

    void ChargerConfig(const TypeConfigSmtp& AConfig);
    // The controls read into a copy of the configuration loaded (its OAuth
    // block as it is), confirmed.
    TypeConfigSmtp LireConfig();
    // AConfig becomes the configuration edited, shown.
    void RemplacerConfig(const TypeConfigSmtp& AConfig);
    // The first missing entry is told and focused; false then.
    bool Valider();
    void MajVisibilite();

    // What the buttons do (the tests call them as well).
    void Interroger();
    void ConfigurerOAuth();

    TVXGroupBox* gbServeurSmtp = nullptr;
    TVXLabel* lbServeurSmtp = nullptr;
    TVXEdit* EditSmtp = nullptr;
    TVXLabel* lbPortTcp = nullptr;
    TVXSpinEdit* EditPortSmtp = nullptr;
    TVXButton* btnInterroger = nullptr;
    TVXGroupBox* gbConfig = nullptr;
    TVXLabel* LabelTimeout = nullptr;
    TVXLabel* LabelValeurTimeout = nullptr;
    TVXTrackBar* RegletteTimeout = nullptr;
    TVXCheckBox* cbChiffrement = nullptr;
    TVXSkinPanel* pnlTLS = nullptr;
    TVXRadioButton* rbTLSExplicite = nullptr;
    TVXRadioButton* rbTLSImplicite = nullptr;
    TVXCheckBox* cbAccepterAnciennesVersionsTLS = nullptr;
    TVXCheckBox* CheckBoxRequiertAuthentification = nullptr;
    TVXSkinPanel* pnlAuthentification = nullptr;
    TVXRadioButton* rbIdMdp = nullptr;
    TVXRadioButton* rbOAuth = nullptr;
    TVXLabel* LabelNomCompteSMTP = nullptr;
    TVXEdit* EditNomCompteSMTP = nullptr;
    TVXSkinPanel* pnlMotDePasse = nullptr;
    TVXLabel* LabelMotDePasseSMTP = nullptr;
    TVXEdit* EditMotDePasseSMTP = nullptr;
    TVXLabel* lbMdpGMail = nullptr;
    TVXSkinPanel* pnlOAuth = nullptr;
    TVXLabel* lbOAuth = nullptr;
    TVXFlatBoutonImage* btnOAuth = nullptr;

private:
    void MajTimeout();
    void MajInfoJetons();

    RefPtr<IInformationApplication> FInformation;
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IAttente> FAttente;
    TypeParametresSmtp FParametres;
    bool FOffrirAnciennesVersionsTLS;
    String FLoginParDefaut;
};

}  // namespace vx
