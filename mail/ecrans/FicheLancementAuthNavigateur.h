#pragma once
// TFicheLancementAuthNavigateur: the modal dialog of the interactive OAuth
// grants. It shows where the user signs in (the default browser of this
// workstation, a QR code for another device, the address to copy) and
// polls, on its timer, until the authorisation has been given or refused.
//
//   TypeReponseHttpOAuth reponse;
//   if (LancerDialogueAutorisation(fiche)(demande, reponse)) ... reponse ...
//
// It closes with OK on an answer that is not "pending" (the caller reads
// it); any other close is a cancellation, which interrupts the poll in
// flight. A poll that fails on the network is shown once in LabelErreur
// and polling goes on. Only https addresses (http on the loopback) are
// opened in the browser.

#include "foundation/core/ChaineRessource.h"
#include "mail/oauth/SondageAutorisation.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TImageLogo;
class TTimer;
class TVXButton;
class TVXEdit;
class TVXHTMLViewer;
class TVXLabel;
class TVXGaugeInfinie;

VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Titre, u"Demande d'autorisation");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Navigateur,
                  u"Faire la demande depuis mon navigateur");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_AnnulerDemande, u"Annuler ma demande");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_AuthentificationDepuisCePoste,
                  u"Authentification depuis ce poste");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_AuthentificationDepuisAutreAppareil,
                  u"Authentification depuis un autre appareil");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_EnFlashantQRCode,
                  u"... en flashant le code ci-dessous ...");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_EnRecopiantLeCode,
                  u"... en recopiant l'adresse ci-dessous ...");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_EnAttenteAuthentification,
                  u"En attente de l'authentification");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_CopierPressePapier,
                  u"Copier dans le presse-paprier");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_NavigateurImpossible,
                  u"Impossible de lancer votre navigateur par défaut");
VX_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Code_S, u"Code : %s");

class TFicheLancementAuthNavigateur : public TVXSkinForm {
public:
    TFicheLancementAuthNavigateur(TComponent* AOwner, const TypeDemandeAutorisation& ADemande);
    ~TFicheLancementAuthNavigateur() override;

    const TypeReponseHttpOAuth& DerniereReponse() const { return FSondage.DerniereReponse(); }
    const TSondageAutorisation& Sondage() const { return FSondage; }
    // The QR code as made (one pixel per module), before it is stretched.
    const QImage& ImageQR() const { return FImageQR; }

    // What the buttons and the timer do (the tests call them as well).
    void OuvrirNavigateur();
    void CopierUrl();
    void Sonder();

    TVXLabel* LabelAttente = nullptr;
    TVXButton* btnAnnuler = nullptr;
    TVXGaugeInfinie* Jauge = nullptr;
    TVXHTMLViewer* HtlmViewerExplications = nullptr;
    TVXLabel* LabelCode = nullptr;
    TVXLabel* LabelErreur = nullptr;
    TVXLabel* LabelDepuisCePoste = nullptr;
    TVXLabel* LabelDepuisAutrePeripherique = nullptr;
    TVXButton* btnNavigateur = nullptr;
    TVXLabel* LabelQRCode = nullptr;
    TVXLabel* LabelAdresse = nullptr;
    TImageLogo* imgFlashCode = nullptr;
    TVXEdit* edUrl = nullptr;
    TVXButton* btnCopierUrl = nullptr;
    TTimer* tmPull = nullptr;

protected:
    void DoClose(TCloseAction& AAction) override;

private:
    void AfficherErreur(const String& AMessage);

    TypeDemandeAutorisation FDemande;
    TSondageAutorisation FSondage;
    QImage FImageQR;
};

// The launcher the OAuth grants are given: the dialog, owned by AOwner, shown modally.
TLanceurDialogueAutorisation LancerDialogueAutorisation(TComponent* AOwner);

}  // namespace vx
