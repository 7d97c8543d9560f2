/*
 * Shows a sign-in address as a button, a QR code and a text to copy, and polls on a timer until
 * the authorisation answer arrives. The constructor lays the controls out from top to bottom, then
 * creates the timer, whose ticks run Sonder. An answer closes the form with mrOk, an expiry stops
 * the polling but leaves the form open, and a close interrupts the polling.
 * LancerDialogueAutorisation wraps all this in a function that returns true only when an answer
 * was received.
 */
#include "mail/ecrans/FicheLancementAuthNavigateur.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/Format.h"
#include "mail/ecrans/CodeQR.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/window/Bitmap.h"
#include "ui/window/messages/Timer.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
constexpr int kLargeur = 460;
constexpr int kHauteurLigne = 20;
constexpr int kHauteurBouton = 25;
constexpr int kLargeurAnnuler = 130;
constexpr int kHauteurMaxExplications = 200;
constexpr int kCoteQR = 150;
constexpr int kLargeurCopier = 70;

}  // namespace

TFicheLancementAuthNavigateur::TFicheLancementAuthNavigateur(
    TComponent* AOwner, const TypeDemandeAutorisation& ADemande)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheLancementAuthNavigateur_RS_Titre), 1),
      FDemande(ADemande),
      FSondage(ADemande) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    int y = kMarge;
    // Places a label at the current y and moves y below it, by its height plus 4. The bouton
    // helper leaves y alone, so the code after a button must advance it.
    auto label = [&](const char16_t* ANom, const String& ATexte, int AHauteur = kHauteurLigne,
                     bool AGras = false) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetParent(this);
        // Bold before the text: the label measures itself on its caption.
        if (AGras) l->Font().SetStyle({fsBold});
        l->SetCaption(ATexte);
        l->SetBounds(kMarge, y, kLargeur, AHauteur);
        y += AHauteur + 4;
        return l;
    };
    auto bouton = [&](const char16_t* ANom, const String& ATexte, int AGauche, int AHaut,
                      int ALargeur) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(this);
        b->SetCaption(ATexte);
        b->SetBounds(AGauche, AHaut, ALargeur, kHauteurBouton);
        return b;
    };

    LabelAttente =
        label(u"LabelAttente",
              ChargerChaineRessource(FicheLancementAuthNavigateur_RS_EnAttenteAuthentification));
    // The cancel button shares this row. The label shrinks to 460 - 130 - 10 = 320 and ends at
    // 330, 10 before the button at 340.
    LabelAttente->SetWidth(kLargeur - kLargeurAnnuler - kMarge);
    btnAnnuler = bouton(u"btnAnnuler",
                        ChargerChaineRessource(FicheLancementAuthNavigateur_RS_AnnulerDemande),
                        kMarge + kLargeur - kLargeurAnnuler, kMarge, kLargeurAnnuler);
    btnAnnuler->ModalResult = mrCancel;
    btnAnnuler->Cancel = true;
    // Replaces the y left by the label, since the button is the taller of the two: 10 + 25 + 6 =
    // 41.
    y = kMarge + kHauteurBouton + 6;
    Jauge = new TVXGaugeInfinie(this);
    Jauge->SetName(u"Jauge");
    Jauge->SetParent(this);
    Jauge->SetBounds(kMarge, y, kLargeur, 6);
    y += 6 + kMarge;

    HtlmViewerExplications = new TVXHTMLViewer(this);
    HtlmViewerExplications->SetName(u"HtlmViewerExplications");
    HtlmViewerExplications->SetParent(this);
    HtlmViewerExplications->SetBounds(kMarge, y, kLargeur, kHauteurMaxExplications);
    HtlmViewerExplications->SetHTMLString(FDemande.HtmlExplications);
    // The explanations take the height of their text, without a scroll bar
    // unless they are very long.
    const TRect taille = HtlmViewerExplications->CalculerTailleDocument(kLargeur);
    // A text 90 high gives 96; one 300 high is held to 200 and scrolls; an empty one still takes
    // 20.
    const int hauteur = std::clamp(static_cast<int>(taille.Bottom - taille.Top) + 6, kHauteurLigne,
                                   kHauteurMaxExplications);
    HtlmViewerExplications->SetHeight(hauteur);
    y += hauteur + 4;
    LabelCode = label(
        u"LabelCode",
        Format(ChargerChaineRessource(FicheLancementAuthNavigateur_RS_Code_S), {FDemande.Code}),
        kHauteurLigne, true);

    // The label is hidden until there is an error, but its two lines are reserved now, so that
    // showing a message does not move or cover the controls below.
    LabelErreur = label(u"LabelErreur", u"", 2 * kHauteurLigne);
    LabelErreur->SetWordWrap(true);
    LabelErreur->Font().SetColor(clRed);
    LabelErreur->SetVisible(false);

    LabelDepuisCePoste =
        label(u"LabelDepuisCePoste",
              ChargerChaineRessource(FicheLancementAuthNavigateur_RS_AuthentificationDepuisCePoste),
              kHauteurLigne, true);
    btnNavigateur =
        bouton(u"btnNavigateur", ChargerChaineRessource(FicheLancementAuthNavigateur_RS_Navigateur),
               kMarge, y, 260);
    btnNavigateur->Default = true;
    btnNavigateur->OnClick = [this](TControl*) { OuvrirNavigateur(); };
    y += kHauteurBouton + kMarge;

    LabelDepuisAutrePeripherique = label(
        u"LabelDepuisAutrePeripherique",
        ChargerChaineRessource(FicheLancementAuthNavigateur_RS_AuthentificationDepuisAutreAppareil),
        kHauteurLigne, true);
    LabelQRCode = label(u"LabelQRCode",
                        ChargerChaineRessource(FicheLancementAuthNavigateur_RS_EnFlashantQRCode));
    FImageQR = ImageCodeQR(FDemande.UrlAOuvrir);
    imgFlashCode = new TImageLogo(this);
    imgFlashCode->SetName(u"imgFlashCode");
    imgFlashCode->SetParent(this);
    imgFlashCode->SetBounds(kMarge, y, kCoteQR, kCoteQR);
    imgFlashCode->SetStretch(true);
    // Without an image the square stays empty and keeps its place; the address can still be opened
    // or copied.
    if (!FImageQR.isNull()) {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->Assign(FImageQR);
        imgFlashCode->SetPicture(std::move(bitmap));
    }
    y += kCoteQR + 6;
    LabelAdresse = label(u"LabelAdresse",
                         ChargerChaineRessource(FicheLancementAuthNavigateur_RS_EnRecopiantLeCode));
    edUrl = new TVXEdit(this);
    edUrl->SetName(u"edUrl");
    edUrl->SetParent(this);
    edUrl->SetBounds(kMarge, y, kLargeur - kLargeurCopier - 6, edUrl->Height());
    edUrl->SetText(FDemande.UrlAOuvrir);
    edUrl->SetReadOnly(true);
    btnCopierUrl =
        bouton(u"btnCopierUrl", u"Copier", kMarge + kLargeur - kLargeurCopier, y, kLargeurCopier);
    btnCopierUrl->Hint = ChargerChaineRessource(FicheLancementAuthNavigateur_RS_CopierPressePapier);
    btnCopierUrl->ShowHint = true;
    btnCopierUrl->OnClick = [this](TControl*) { CopierUrl(); };
    y += kHauteurBouton + kMarge;
    SetClientSize(kLargeur + 2 * kMarge, y);

    // Created last, so that the controls Sonder writes to exist before a tick can run. The first
    // interval comes from the poll object, and Sonder follows it if it changes.
    tmPull = new TTimer(this);
    tmPull->SetInterval(FSondage.IntervalleMs());
    tmPull->SetOnTimer([this](TTimer*) { Sonder(); });
    SetActiveControl(btnNavigateur);
}

TFicheLancementAuthNavigateur::~TFicheLancementAuthNavigateur() {
    // Stops the ticks before FSondage, a member that Sonder uses, is destroyed.
    if (tmPull) tmPull->SetEnabled(false);
}

void TFicheLancementAuthNavigateur::AfficherErreur(const String& AMessage) {
    LabelErreur->SetCaption(AMessage);
    // An empty message hides the label, which is how a poll without error clears the previous
    // message.
    LabelErreur->SetVisible(!AMessage.empty());
}

void TFicheLancementAuthNavigateur::OuvrirNavigateur() {
    // The address comes from an outside answer: nothing but a web page is opened.
    const String& url = FDemande.UrlAOuvrir;
    // The test comes first, so a refused address does not reach the shell. A refusal and a failed
    // launch show the same message.
    if (!EstUrlNavigateurAcceptable(url) || !OuvrirAvecShell(url, u"open"))
        AfficherErreur(
            ChargerChaineRessource(FicheLancementAuthNavigateur_RS_NavigateurImpossible));
}

void TFicheLancementAuthNavigateur::CopierUrl() {
    Clipboard().SetAsText(FDemande.UrlAOuvrir);
}

void TFicheLancementAuthNavigateur::Sonder() {
    // A tick may arrive while the previous poll is still running, or after the timer was stopped;
    // in both cases it is dropped, so that two polls do not overlap and no poll follows a final
    // result.
    if (FSondage.EnCours() || !tmPull->Enabled()) return;
    TSondageAutorisation::Issue issue;
    try {
        issue = FSondage.Sonder();
    } catch (const EAbort&) {
        // The form is left as it is: no error is shown and no result is set, since the close is
        // already under way.
        return;  // interrupted by the close, or the application stops
    }
    switch (issue) {
        case TSondageAutorisation::Continuer:
            // Shown in place, not in a box at every tick.
            AfficherErreur(FSondage.Erreur());
            if (tmPull->Interval() != FSondage.IntervalleMs())
                tmPull->SetInterval(FSondage.IntervalleMs());
            break;
        case TSondageAutorisation::Reponse:
            tmPull->SetEnabled(false);
            // Ends ShowModal; the launcher then reads the answer with DerniereReponse().
            SetModalResult(mrOk);
            break;
        // The form stays open so that the message can be read. No further poll will run, so the
        // user has to close it, which counts as no answer.
        case TSondageAutorisation::Expiree:
            tmPull->SetEnabled(false);
            AfficherErreur(ChargerChaineRessource(SondageAutorisation_RS_DelaiDepasse));
            break;
    }
}

void TFicheLancementAuthNavigateur::DoClose(TCloseAction& AAction) {
    // The timer stops first so that no new poll starts, then the one in progress is interrupted;
    // Sonder receives that as an EAbort and returns quietly.
    tmPull->SetEnabled(false);
    FSondage.Interrompre();
    TVXSkinForm::DoClose(AAction);
}

TLanceurDialogueAutorisation LancerDialogueAutorisation(TComponent* AOwner) {
    // The function keeps the bare AOwner pointer, so the owner must still exist whenever it is
    // called.
    return [AOwner](const TypeDemandeAutorisation& ADemande, TypeReponseHttpOAuth& AReponse) {
        std::unique_ptr<TFicheLancementAuthNavigateur> fiche(
            CreerVXForm<TFicheLancementAuthNavigateur>(AOwner, ADemande));
        // On a cancel AReponse is left untouched, so the caller must test the result before
        // reading it.
        if (fiche->ShowModal() != mrOk) return false;
        // Taken before the return, while the form that holds the answer still exists.
        AReponse = fiche->DerniereReponse();
        return true;
    };
}

}  // namespace vx
