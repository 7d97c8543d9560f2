#pragma once
// The edit window of one CAS delegation configuration: its name, where the
// CAS server is (one root address in the standard layout, a login and a
// validation address in the custom one), the links derived from them, the
// address the CAS server must know for this web server and the direct
// login that bypasses CAS. "Paramètres d'identification des utilisateurs"
// opens the identification dialog on the values being edited.
//
// TFrameParametresClientCas is the general window; the web server's
// window TFrameParametresClientCasHttpOV shows the publication's public
// address as service address and the direct-login address, both read-only.
// The delegation frame gets the window from the configuration's provider,
// which asks the CAS window factory registered by
// InscrireFenetresDelegationCas (app start-up):
//
//   auto fenetre = fournisseur->CreerFenetreParametres();
//   fenetre->Initialiser(publie, titre, certificat);
//   if (fenetre->Executer()) extension.ModifierParametres(fournisseur);
//
// Leaving an address field checks it; a refused text keeps the focus, and
// an "http://" address is used only once the administrator accepts the
// risk that the ticket validations may be answered by someone else.
// Configuration templates are not offered by this console's providers: the
// template selector stays hidden.

#include <map>
#include <memory>

#include "console/serveurhttp/delegation/ControlesDelegation.h"
#include "console/serveurhttp/delegation/FournisseursInformationDelegation.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class IMonsieurFiche;

VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_DirectToutLeTemps, u"Tout le temps");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_DirectPasDeReponse,
                  u"Uniquement lorsque le serveur CAS ne répond pas");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_NomDelegation, u"Nom de la délégation :");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_ErreurFormat, u"L'URL saisie n'est pas valide");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_URLCommencerparHttps,
                  u"Elle doit impérativement commencer par \"https://\" ou \"http://\"");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_URLCondition,
                  u"Elle doit impérativement : \r\n - commencer par \"https://\" ou "
                  u"\"http://\"\r\n - se terminer par %s");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_CAS_OU, u"ou");
VX_RESOURCESTRING(FrameAS_ParametresClientCas_RS_UrlServiceIncoherent,
                  u"L'url de service a été modifiée. Le certificat actuellement sélectionné ne "
                  u"pourra pas être utilisé.\r\n\r\nSouhaitez-vous continuer?");
VX_RESOURCESTRING(ChainesStd_RS_Valider, u"&Valider");
VX_RESOURCESTRING(ChainesStd_RS_Annuler, u"&Annuler");
VX_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_ParametresIdentification,
                  u"Paramètres d'identification des utilisateurs");
VX_RESOURCESTRING(Chaines_OV_RS_UrlServeurCas, u"URL du serveur CAS");
VX_RESOURCESTRING(Chaines_OV_RS_ConfigStd, u"Configuration standard");
VX_RESOURCESTRING(Chaines_OV_RS_HintConfigStd,
                  u"La racine de l'URL est la même pour l'authentification et la validation");
VX_RESOURCESTRING(Chaines_OV_RS_ConfigPerso, u"Configuration personnalisée");
VX_RESOURCESTRING(Chaines_OV_RS_HintConfigPerso,
                  u"Les URL d'authentification et de validation sont différentes");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_ConfigServeurCas,
                  u"URL d'ORVANNE.net pour le serveur CAS :");
VX_RESOURCESTRING(Chaines_ServeurHttp_RS_LoginDirect,
                  u"Autoriser l'authentification directe par ORVANNE.net (sans interroger le "
                  u"serveur CAS) à l'URL :");
VX_RESOURCESTRING(Chaines_OV_RS_LienAuthServeurCas, u"Lien d'authentification :");
VX_RESOURCESTRING(Chaines_OV_RS_LienValidServeurCas, u"Lien de validation :");
VX_RESOURCESTRING(Chaines_OV_RS_UrlAuthServeurCas, u"URL d'authentification :");
VX_RESOURCESTRING(Chaines_OV_RS_UrlValidServeurCas, u"URL de validation :");
VX_RESOURCESTRING(Chaines_OV_RS_LienComplet, u"Lien complet :");

class TFrameParametresClientCas : public TVXSkinForm, public IFrameASParametresDelegation {
public:
    TFrameParametresClientCas(TComponent* AOwner, IMonsieurFiche* AMonsieurFiche,
                              IFournisseurInformationDelegation* AFournisseur);
    ~TFrameParametresClientCas() override;

    // IFrameASParametresDelegation.
    bool CertificatAbandonne() override { return !FCertificat; }
    void Initialiser(bool ALectureSeule, const String& ACaption, ICertificat* ACertificat) override;
    bool Executer() override;

    // The record as the window shows it, corrected.
    TypeParamAuthCas LireParametres();
    // The check of a URL field being left (the three CAS addresses); False
    // when refused (the focus then stays in it).
    bool VerifierSortieUrl(TVXEdit* AChamp);
    // "Valider": the closing check, then the window closes with OK.
    void BtnOKClick();
    // The identification dialog on the values being edited.
    virtual void OuvrirParametresIdentification();

    TVXSkinPanel* PanelEntete = nullptr;
    TVXLabel* LabelNomDelegation = nullptr;
    TVXEdit* EditNomDelegation = nullptr;
    TVXButton* btnParametresIdentification = nullptr;
    TVXSkinPanel* pnlSelectModel = nullptr;
    TVXLabel* LabelSelectModel = nullptr;
    TVXComboBox* cbModelesENT = nullptr;
    TVXButton* btnMettreAJourModeles = nullptr;
    TVXLabel* LabelDescription = nullptr;
    TVXLabel* LabelDocumentation = nullptr;
    TVXLabel* LabelDoubleAuthentification = nullptr;
    TVXGroupBox* grpURLCas = nullptr;
    TVXRadioButton* rbConfigStd = nullptr;
    TVXRadioButton* rbConfigPerso = nullptr;
    TVXSkinPanel* pnlAlertParametresPersonalise = nullptr;
    TVXLabel* LabelAlertParametres = nullptr;
    TVXButton* btnAppliquerModele = nullptr;
    TVXEdit* EditUrlServeurCas = nullptr;
    TVXSkinPanel* GridConfigStd = nullptr;
    TVXLabel* LabelUrlAuthServeurCas = nullptr;
    TVXEdit* EditUrlAuthServeurCas = nullptr;
    TVXLabel* LabelUrlValidServeurCas = nullptr;
    TVXEdit* EditUrlValidServeurCas = nullptr;
    TVXSkinPanel* GridConfigPerso = nullptr;
    TVXLabel* LabelUrlLoginCas = nullptr;
    TVXEdit* EditUrlLoginCas = nullptr;
    TVXLabel* LabelUrlLoginCasComplet = nullptr;
    TVXEdit* EditUrlLoginCasComplet = nullptr;
    TVXLabel* LabelUrlValidationCas = nullptr;
    TVXEdit* EditUrlValidationCas = nullptr;
    TVXLabel* LabelUrlValidationCasComplet = nullptr;
    TVXEdit* EditUrlValidationCasComplet = nullptr;
    TVXSkinPanel* pnlUrlPublique = nullptr;
    TVXLabel* LabelUrlService = nullptr;
    TVXEdit* EditUrlService = nullptr;
    TVXSkinPanel* pnlUrlDirect = nullptr;
    TVXCheckBox* chkLoginDirect = nullptr;
    TVXButton* BtnAideLoginDirect = nullptr;
    TVXEdit* EditUrlLoginDirect = nullptr;
    TVXRadioButton* rbToutLeTemps = nullptr;
    TVXRadioButton* rbPasDeReponse = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;

protected:
    // Steps of the creation the web server's window completes; call
    // Construire from the most derived constructor.
    void Construire();
    virtual void AfficherAideLoginDirect() {}
    virtual bool AvecAideLoginDirect() = 0;
    virtual void InitialiserLibelles() = 0;
    virtual void AfficherModePremiereConnexion(TypeModePremiereConnexionCas AMode);
    virtual void AfficherUrlService();

    void ChargerParametres(const TypeParamAuthCas& AParametres, const String& AUrlDeService,
                           ICertificat* ACertificat, bool AOuverture);
    void AfficherLiensDerives();
    void SurChangement();
    void MettreAJourAffichage();

    IFournisseurInformationCas* FFournisseur = nullptr;
    RefPtr<IFournisseurInformationDelegation> FReference;
    RefPtr<IMonsieurFiche> FMonsieurFiche;
    TypeInfosModelesConfiguration FInfosModeles;
    TypeParamAuthCas FParamAuthCas;
    String FUrlDeService;
    RefPtr<ICertificat> FCertificat;
    bool FLectureSeule = false;
    bool FNotifier = false;
    // Per address field, the text last accepted (an "http://" one after
    // its question).
    std::map<TVXEdit*, String> FUrlsAcceptees;
};

class TFrameParametresClientCasHttpOV : public TFrameParametresClientCas {
public:
    TFrameParametresClientCasHttpOV(TComponent* AOwner, IMonsieurFiche* AMonsieurFiche,
                                    IFournisseurInformationDelegation* AFournisseur);
    void OuvrirParametresIdentification() override;

protected:
    bool AvecAideLoginDirect() override { return false; }
    void InitialiserLibelles() override;
    void AfficherUrlService() override;
};

// The CAS window factory of the web server's providers.
class TFournisseurFrameParametresDelegationCasHttpOV
    : public Implements<TObjetInterfacable, IFournisseurFrameConfigurationDelegation> {
public:
    explicit TFournisseurFrameParametresDelegationCasHttpOV(IMonsieurFiche* AMonsieurFiche);
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetre(
        IFournisseurInformationDelegation* AFournisseur) override;

private:
    RefPtr<IMonsieurFiche> FMonsieurFiche;
};

// Registers the CAS window factory with the delegation providers (app
// start-up).
void InscrireFenetresDelegationCas();

}  // namespace vx
