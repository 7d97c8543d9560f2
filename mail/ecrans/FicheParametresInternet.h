#pragma once
// TFicheParametresInternet ("Paramétrer l'envoi d'e-mails pour ce poste"):
// how this workstation sends e-mails. The sender identity (the connected
// user's or typed), the reply and copy options, the server's sending or
// the workstation's own SMTP settings (the SMTP form), a test mail, and
// the server's sending journal.
//
//   fiche->Charger(parametres);
//   fiche->SetGestionnaireMethodeEnvoiEMail(gestionnaire);
//   if (fiche->ShowModal() == mrOk) parametres = fiche->Lire();
//
// With a server e-mail service that takes sending in charge, the two
// sending choices and the journal button show; without one the settings
// are always this workstation's. The test refreshes an expired OAuth token
// first; with Shift and Ctrl held it traces into "TestParametresSmtp.log"
// (owner-only) and opens it.

#include <functional>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "foundation/traces/Trace.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/methodes/I_GestionnaireMethodeEnvoiEMail.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"
#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TVXButton;
class TVXCheckBox;
class TVXEdit;
class TVXGroupBox;
class TVXLabel;
class TVXRadioButton;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheParametresInternet_RS_Titre, u"Paramétrer l'envoi d'e-mails pour ce poste");
VX_RESOURCESTRING(FicheParametresInternet_RS_EnvoiEmails, u"Envoi d'e-mails");
VX_RESOURCESTRING(FicheParametresInternet_RS_Identite,
                  u"Personnalisation de l'identité de l'expéditeur");
VX_RESOURCESTRING(FicheParametresInternet_RS_IdentiteConnectee,
                  u"Utiliser l'identité de l'utilisateur connecté");
VX_RESOURCESTRING(FicheParametresInternet_RS_NomEtAdresse_SS, u"%s (%s)");
VX_RESOURCESTRING(FicheParametresInternet_RS_IdentitePersonnalisee,
                  u"Utiliser les informations suivantes :");
VX_RESOURCESTRING(FicheParametresInternet_RS_Nom, u"Nom :");
VX_RESOURCESTRING(FicheParametresInternet_RS_Email, u"Adresse e-mail :");
VX_RESOURCESTRING(FicheParametresInternet_RS_Options, u"Options");
VX_RESOURCESTRING(FicheParametresInternet_RS_ReponsePersonnalisee,
                  u"Personnaliser l'adresse de réponse :");
VX_RESOURCESTRING(FicheParametresInternet_RS_ConserverCopie,
                  u"Conserver une copie des e-mails envoyés dans la boite mail :");
VX_RESOURCESTRING(FicheParametresInternet_RS_CopieCachee,
                  u"Masquer les adresses des destinataires des e-mails (Copie Cachée)");
VX_RESOURCESTRING(FicheParametresInternet_RS_ParametresEnvoi, u"Paramètres d'envoi");
VX_RESOURCESTRING(FicheParametresInternet_RS_ParamServeur, u"Utiliser les paramètres du serveur");
VX_RESOURCESTRING(FicheParametresInternet_RS_ParamPerso, u"Définir mes propres paramètres");
VX_RESOURCESTRING(FicheParametresInternet_RS_Tester, u"Tester l'envoi d'e-mails");
VX_RESOURCESTRING(FicheParametresInternet_RS_Journal, u"Voir le journal d'envoi d'emails");
VX_RESOURCESTRING(FicheParametresInternet_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheParametresInternet_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheParametresInternet_RS_SmtpNonDefini,
                  u"Les paramètres SMTP liés à ce poste ne sont pas définis");
VX_RESOURCESTRING(FicheParametresInternet_RS_SmtpDefini,
                  u"Les paramètres définis pour ce poste sont :");
VX_RESOURCESTRING(FicheParametresInternet_RS_ServeurPrendEnCharge,
                  u"le serveur est configuré pour prendre en charge l'envoi");
VX_RESOURCESTRING(FicheParametresInternet_RS_ServeurNePrendPasEnCharge,
                  u"le serveur n'est pas configuré pour prendre en charge l'envoi");
VX_RESOURCESTRING(FicheParametresInternet_RS_EnvoiParClient,
                  u"L'envoi se fait obligatoirement via le client.");
VX_RESOURCESTRING(FicheParametresInternet_RS_TitreEtTexte_SS, u"%0:s : %1:s");
VX_RESOURCESTRING(FicheParametresInternet_RS_ErreurNom,
                  u"Vous devez spécifier le nom de l'expéditeur.");
VX_RESOURCESTRING(FicheParametresInternet_RS_ErreurAdresse,
                  u"Vous devez spécifier l'adresse électronique de l'expéditeur.");
VX_RESOURCESTRING(FicheParametresInternet_RS_ErreurAdresseCopies,
                  u"Vous devez spécifier l'adresse électronique de destination des copies.");
VX_RESOURCESTRING(FicheParametresInternet_RS_JetonsActualises,
                  u"Les jetons OAuth pour l'envoi des e-mails ont été actualisés.");
VX_RESOURCESTRING(FicheParametresInternet_RS_JetonsNonActualises,
                  u"L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");
VX_RESOURCESTRING(FicheParametresInternet_RS_ConnexionEchouee,
                  u"La connexion avec le serveur SMTP a échoué");
VX_RESOURCESTRING(FicheParametresInternet_RS_ConnexionEtablie,
                  u"La connexion avec le serveur SMTP a pu être établie à partir de ce poste.");

// The connected user's identity, when the application has one.
class IFournisseurIdentiteConnectee : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6C1E2B47-93A5-4D0F-8E2B-5A7F4C913D20}");
    virtual String GetNomUtilisateur() = 0;
    // ;-separated addresses.
    virtual String GetEMailUtilisateur() = 0;
};

// The e-mail services of the server the application is connected to.
class IFournisseurServicesEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B2F7D35A-1C84-4E69-9A0B-7E3D5C2A8F14}");
    virtual RefPtr<IServiceProfilsMessagerie> GetServiceProfilsMessagerie() = 0;
    virtual RefPtr<IServiceEnvoiMailServeur> GetServiceEnvoiMailServeur() = 0;
};

// What "Voir le journal d'envoi d'emails" opens: the journal viewer stands
// higher up and registers itself. Returns the former one; nil: none.
using TOuvreurJournalEnvoiMail = std::function<void(const RefPtr<IServiceEnvoiMailServeur>&)>;
TOuvreurJournalEnvoiMail DefinirOuvreurJournalEnvoiMail(TOuvreurJournalEnvoiMail AOuvreur);

class TFicheParametresInternet : public TVXSkinForm {
public:
    TFicheParametresInternet(TComponent* AOwner, RefPtr<ISessionsClientsHttp> ASessions,
                             RefPtr<IServiceEnvoiMailServeur> AServiceEnvoi,
                             RefPtr<IServiceProfilsMessagerie> AProfils,
                             RefPtr<IInformationApplication> AInformation,
                             RefPtr<IFournisseurIdentiteConnectee> AIdentite,
                             RefPtr<IAttente> AAttente, bool AMasquerIdentiteConnectee,
                             TCustomTraceur* ATraceur, bool AMasquerCopie,
                             bool AOffrirAnciennesVersionsTLS);

    void Charger(const TypeParametresSmtp& AParametres);
    TypeParametresSmtp Lire();
    void SetGestionnaireMethodeEnvoiEMail(RefPtr<IGestionnaireMethodeEnvoiEMail> AGestionnaire) {
        FGestionnaire = std::move(AGestionnaire);
    }
    bool Confirmes() const { return FConfirmes; }
    const TypeConfigSmtp& ConfigSmtp() const { return FConfig; }

    // What the buttons do (the tests call them as well).
    bool Valider();
    void BtnValiderClick();
    void ParametrerSmtp();
    void Tester();
    void OuvrirJournal();

    TVXGroupBox* GroupBoxSmtp = nullptr;
    TVXLabel* PuceParametresUtilisateurs = nullptr;
    TVXRadioButton* rbUtiliserIdenteConnectee = nullptr;
    TVXLabel* lblIdentiteConnectee = nullptr;
    TVXRadioButton* rbIdentitePersonnalisee = nullptr;
    TVXEdit* EditName = nullptr;
    TVXEdit* EditEmail = nullptr;
    TVXLabel* PuceOptions = nullptr;
    TVXCheckBox* chkCustomReply = nullptr;
    TVXEdit* EditReplyTo = nullptr;
    TVXCheckBox* CBConserverUneCopie = nullptr;
    TVXEdit* EditAdresseDesCopies = nullptr;
    TVXCheckBox* CBEnCopieCachee = nullptr;
    TVXLabel* PuceParametresServeurSMTP = nullptr;
    TVXSkinPanel* pnlChoixEnvoi = nullptr;
    TVXRadioButton* rbParamServeur = nullptr;
    TVXRadioButton* rbParamPerso = nullptr;
    TVXLabel* lblPriseEnCharge = nullptr;
    TVXSkinPanel* pnlSmtp = nullptr;
    TVXLabel* lblParamSMTPServeur = nullptr;
    TVXLabel* lblApercuParamSMTPServeur = nullptr;
    TVXButton* BtnParamSMTPServeur = nullptr;
    TVXButton* BtnTesterSmtp = nullptr;
    TVXButton* btnJournalEvt = nullptr;
    TVXButton* BtnAnnuler = nullptr;
    TVXButton* BtnValider = nullptr;

private:
    void MajIdentite();
    void MajEnvoi();
    void MajApercuSmtp();
    void Disposer();
    bool IdentiteConnecteeVisible() const;

    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IServiceEnvoiMailServeur> FServiceEnvoi;
    RefPtr<IServiceProfilsMessagerie> FProfils;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IAttente> FAttente;
    TCustomTraceur* FTraceur;
    bool FMasquerCopie;
    bool FOffrirAnciennesVersionsTLS;
    RefPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaire;
    TypeConfigSmtp FConfig = kConfigSmtpParDefaut;
    bool FConfirmes = false;
    bool FChoixServeur = false;
    String FNomConnecte;
    String FEMailConnecte;
};

}  // namespace vx
