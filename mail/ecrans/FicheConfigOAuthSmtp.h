#pragma once
// TFicheConfigOAuthSmtp ("Configuration OAuth"): the OAuth 2.0 block of the
// SMTP account being configured. It offers the predefined application of
// the cloud mail service (ApplicationsOAuthPredefinies.h) or the user's
// own (identifier and secret), the endpoints and scope, asks for tokens
// (authorisation-code grant through the relay, or device grant), refreshes
// them, and sends a test mail with the edited settings.
//
//   TFicheConfigOAuthSmtp fiche(owner, infos, sessions, attente, parametres,
//                               urlRelais, afficherScenario, traceur);
//   if (fiche.ShowModal() == mrOk) bloc = fiche.ConfigOAuth();
//
// Shift and Ctrl held while the form is made swap the predefined
// applications offered (EtatClavier). Every failure of a button is shown
// as an error box with its text.

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "foundation/traces/Trace.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/oauth/ApplicationsOAuthPredefinies.h"
#include "mail/oauth/RecuperateurJetonsOAuth2.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXSkinPanel;
class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXGroupBox;
class TVXLabel;
class TVXRadioButton;

VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Titre, u"Configuration OAuth");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Scenario, u"Scénario OAuth");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_CodeGrant,
                  u"Application web ou application native (Code Authorization Grant)");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_DeviceGrant,
                  u"Périphérique à entrée limitée (Device Authorization Grant)");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_App, u"Enregistrement de l'application");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_IdClient, u"Identifiant :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_SecretClient, u"Secret :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_VersAppVelmont, u"Revenir à l'application prédéfinie");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_VersAppPerso, u"Utiliser votre application");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermAutorisatio,
                  u"Point de terminaison d'autorisation :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermPeripherique,
                  u"Point de terminaison de périphérique :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_PointTermJeton, u"Point de terminaison de jeton :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Etendue, u"Autorisations demandées :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Pkce,
                  u"Utiliser PKCE pour une sécurité renforcée (recommandé)");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_EnSavoirPlus,
                  u"En savoir plus sur la configuration OAuth");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_DemanderJetons, u"Demander des jetons OAuth");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_ActualiserJetons, u"Actualiser les jetons OAuth");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_TesterEnvoi, u"Tester l'envoi d'e-mails");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AppVelmont,
                  u"- Application prédéfinie enregistrée par Velmont -");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AppMinistere,
                  u"- Application prédéfinie enregistrée par le ministère de l'Éducation "
                  u"nationale -");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_AvecJetons,
                  u"Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_ExpirationJeton, u"Expiration du jeton d'accès :");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_SansJetons,
                  u"Il n'y a pas de jeton OAuth pour l'instant");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_ConfigIncomplete,
                  u"La configuration OAuth est incomplète.");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Explications,
                  u"L'obtention d'un jeton d'autorisation OAuth nécessite votre authentification "
                  u"auprès de votre service de messagerie.<br/>Par sécurité, cette "
                  u"authentification sera réalisée dans un navigateur externe à l'application.");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_JetonsObtenus,
                  u"Les jetons OAuth ont été obtenus avec succès.");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_JetonsActualises,
                  u"Les jetons OAuth ont été actualisés avec succès.");
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_Succes, u"Succès");
// The language of the on-line help page.
VX_RESOURCESTRING(FicheConfigOAuthSmtp_RS_CodeLangueAide, u"fr");

class TFicheConfigOAuthSmtp : public TVXSkinForm {
public:
    TFicheConfigOAuthSmtp(TComponent* AOwner, RefPtr<IInformationApplication> AInformation,
                          RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IAttente> AAttente,
                          const TypeParametresSmtp& AParametres, String AUrlPasserelle,
                          bool AAfficherScenario, TCustomTraceur* ATraceur);

    // The edited block, the controls read into it first.
    TypeConfigOAuthSmtp ConfigOAuth();
    // Whether the predefined application of the current scenario is in use.
    bool AppPredefinieEnUsage() const { return FAppPredefinieEnUsage; }
    const TypeChoixApplicationsOAuth& Choix() const { return FChoix; }
    // The on-line help page the link opens.
    String UrlEnSavoirPlus() const;

    // What the buttons do (the tests call them as well).
    void DemanderJetons();
    void ActualiserJetons();
    void TesterEnvoi();
    void VersAppPredefinie();
    void VersAppPerso();

    // The interactive grants' dialog; LancerDialogueAutorisation(this) unless replaced.
    TLanceurDialogueAutorisation Lanceur;

    TVXGroupBox* gbScenario = nullptr;
    TVXRadioButton* rbCodeGrant = nullptr;
    TVXRadioButton* rbDeviceGrant = nullptr;
    TVXGroupBox* gbAppPerso = nullptr;
    TVXEdit* edIdClient = nullptr;
    TVXEdit* edSecretClient = nullptr;
    TVXButton* btnVersAppVelmont = nullptr;
    TVXGroupBox* gbAppVelmont = nullptr;
    TVXLabel* lbAppVelmont = nullptr;
    TVXButton* btnVersAppPerso = nullptr;
    TVXSkinPanel* pnlPointTermAutorisation = nullptr;
    TVXEdit* edPointTermAutorisation = nullptr;
    TVXSkinPanel* pnlPointTermPeripherique = nullptr;
    TVXEdit* edPointTermPeripherique = nullptr;
    TVXSkinPanel* pnlPointTermJeton = nullptr;
    TVXEdit* edPointTermJeton = nullptr;
    TVXSkinPanel* pnlEtendue = nullptr;
    TVXEdit* edEtendue = nullptr;
    TVXSkinPanel* pnlPkce = nullptr;
    TVXCheckBox* cbPkce = nullptr;
    TVXLabel* lbInfoJetons = nullptr;
    TVXButton* btnDemanderJetons = nullptr;
    TVXButton* btnActualiserJetons = nullptr;
    TVXButton* btnTestEMail = nullptr;
    TVXLabel* lbEnSavoirPlus = nullptr;
    TVXButton* btnAnnuler = nullptr;
    TVXButton* btnValider = nullptr;

private:
    TypeConfigOAuthSmtp& Bloc() { return FParametres.ConfigSmtp.ConfigOAuth; }
    TypeScenarioOAuth ScenarioChoisi() const;
    void Charger(const TypeConfigOAuthSmtp& ABloc);
    void Lire();
    // 96-DPI pixels at the form's resolution.
    int Dpi(int APixels) const;
    void MajVisibilite();
    void MajInfoJetons();
    void ChangerScenario();
    // Runs AAction; its failure is shown as an error box.
    void Executer(const std::function<void()>& AAction);
    TRecuperateurJetonsOAuth2ClientGraphique Recuperateur();

    RefPtr<IInformationApplication> FInformation;
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IAttente> FAttente;
    TypeParametresSmtp FParametres;
    String FUrlPasserelle;
    bool FAfficherScenario;
    TCustomTraceur* FTraceur;
    String FLoginSmtp;
    TypeChoixApplicationsOAuth FChoix;
    bool FAppPredefinieEnUsage = false;
    bool FBoutonTestPossible = false;
};

}  // namespace vx
