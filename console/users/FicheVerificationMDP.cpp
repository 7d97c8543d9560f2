/*
 * Builds the login dialog in code and routes its buttons to the attached checker or back to the
 * modal caller. The constructor makes the controls and sizes the form; each showing goes through
 * FormShow, which reloads the captions, asks the checker for its values, sizes the form again and
 * allows input. OK checks the two texts, sets mrOk, forbids input and then hands the values to the
 * checker if there is one. Without a checker, SaisirLoginEtMotDePasse reads the edits itself once
 * ShowModal has returned, while it still owns the form.
 */
#include "console/users/FicheVerificationMDP.h"

#include <algorithm>
#include <memory>

#include "foundation/text/ChainesBase.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/window/Dpi.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurClient = 216;
// A floor, not a fixed height: Disposer enlarges the client when the shown controls need more.
constexpr int kHauteurClient = 131;
constexpr int kMarge = 4;
// Leaves 26 for the buttons inside: 34 less kMarge above and below.
constexpr int kHauteurBandeau = 34;
// Two buttons with their side margins take 2 * (75 + 4 + 4) = 166, within the 208 the bar has in a
// client 216 wide.
constexpr int kLargeurBouton = 75;

const String kDeuxPoints = u" :";

}  // namespace

TDlgVerificationMDP::TDlgVerificationMDP(TComponent* AOwner, int AIndexSkin)
    : TVXSkinForm(AOwner, AIndexSkin) {
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(kLargeurClient, kHauteurClient);

    // Made top to bottom: the top alignment stacks them in that order.
    int top = 0;
    // Top is set before the alignment because controls aligned to the top are ordered by it. The
    // running top puts each new control below the earlier ones: after one of height 20 the next
    // starts at 24. The bottom margin is 0, so neighbours are one kMarge apart, not two.
    auto enHaut = [this, &top](TControl* AControle, const char16_t* ANom) {
        AControle->SetName(ANom);
        AControle->SetParent(this);
        AControle->SetTop(top);
        AControle->SetAlign(alTop);
        AControle->SetAlignWithMargins(true);
        AControle->SetMargins({kMarge, kMarge, kMarge, 0});
        top += AControle->Height() + kMarge;
    };
    LabelExplication = new TVXLabel(this);
    LabelExplication->SetWordWrap(true);
    LabelExplication->SetVisible(false);
    enHaut(LabelExplication, u"LabelExplication");
    LUserName = new TVXLabel(this);
    enHaut(LUserName, u"LUserName");
    PUserName = new TVXEdit(this);
    enHaut(PUserName, u"PUserName");
    Label1 = new TVXLabel(this);
    enHaut(Label1, u"Label1");
    EditMotDePasse = new TVXEditPassword(this);
    enHaut(EditMotDePasse, u"EditMotDePasse");
    PanelBouton = new TVXSkinPanel(this);
    PanelBouton->SetHeight(kHauteurBandeau);
    enHaut(PanelBouton, u"PanelBouton");
    PUserName->SetTabOrder(0);
    EditMotDePasse->SetTabOrder(1);
    PanelBouton->SetTabOrder(2);

    // Right-aligned: the first made stands rightmost, so Cancel goes first.
    auto bouton = [this](const char16_t* ANom) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(PanelBouton);
        b->SetWidth(kLargeurBouton);
        b->SetAlign(alRight);
        b->SetAlignWithMargins(true);
        b->SetMargins({kMarge, kMarge, kMarge, kMarge});
        // An entry open elsewhere is validated before the click counts.
        b->OnMouseDown = [](TControl*, TMouseButton, TShiftState, int, int) {
            TSingletonGestionSaisies::SortirSiEnSaisie(false);
        };
        return b;
    };
    BtnCancel = bouton(u"BtnCancel");
    BtnCancel->Cancel = true;
    // Ends a modal showing by itself; BtnOK has no such value, because BtnOKClick must be able to
    // refuse and leave the dialog open.
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->OnClick = [this](TControl*) { BtnCancelClick(); };
    BtnOK = bouton(u"BtnOK");
    BtnOK->Default = true;
    BtnOK->OnClick = [this](TControl*) { BtnOKClick(); };
    // The tab order is given explicitly since OK was made second: without this, Tab would reach
    // Cancel first.
    BtnOK->SetTabOrder(0);
    BtnCancel->SetTabOrder(1);

    // Enter in the login only moves on to the password: consumed, so that
    // the default button does not take it as well.
    PUserName->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState) {
        if (AKey != VK_RETURN) return;
        EditMotDePasse->SetFocus();
        AKey = 0;
    };
    // Closing the window is giving up, as Cancel is.
    OnClose = [this](TControl*, TCloseAction&) { BtnCancelClick(); };

    PUserName->SetMaxLength(kLongueurMaxLogin);
    // A default: a title from the checker or from SaisirLoginEtMotDePasse replaces it.
    SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_Connexion));
    Disposer();
}

// Sets the height of the form from what is visible, so it has to run again after a change of
// caption or visibility that affects the layout.
void TDlgVerificationMDP::Disposer() {
    // The explanation wraps within the client width; the client ends with
    // the button bar.
    if (LabelExplication->Visible()) {
        TRect r;
        // At 96 DPI the text wraps at 216 - 2 * 4 = 208; the height found is given to the label
        // before the sum below counts it.
        LabelExplication->CalculerTaille(r, ClientWidth() - 2 * kMarge, true);
        LabelExplication->SetHeight(r.Hauteur());
    }
    // Each shown control with its own margins, which scale with the form.
    int hauteur = 0;
    // Hidden controls add nothing. At 96 DPI the button bar adds 34 + 4 + 0 = 38.
    for (TControl* c :
         {static_cast<TControl*>(LabelExplication), static_cast<TControl*>(LUserName),
          static_cast<TControl*>(PUserName), static_cast<TControl*>(Label1),
          static_cast<TControl*>(EditMotDePasse), static_cast<TControl*>(PanelBouton)})
        if (c->Visible()) hauteur += c->Height() + c->Margins().Top + c->Margins().Bottom;
    // The minimum is scaled here since kHauteurClient is for 96 DPI: at 144 DPI, 131 * 144 / 96 =
    // 196.5, which MulDiv rounds to 197.
    SetClientSize(ClientWidth(), std::max(hauteur, MulDiv(kHauteurClient, CurrentPPI(), 96)));
}

// FormShow goes first, so that the captions, preset values and size are in place before the
// inherited showing code runs.
void TDlgVerificationMDP::DoShow() {
    FormShow();
    TVXSkinForm::DoShow();
}

void TDlgVerificationMDP::FormShow() {
    Label1->SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_MotDePasse) +
                       kDeuxPoints);
    BtnOK->SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_Valider));
    BtnCancel->SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_Annuler));
    LUserName->SetCaption(
        ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_IdentifiantDeConnexion) +
        kDeuxPoints);
    // Without a checker this block is skipped, and the login and title set by
    // SaisirLoginEtMotDePasse stay as they are.
    if (FGestionVerificationMDP) {
        String titre;
        TypeLoginChiffre login;
        bool modifiable = true;
        FGestionVerificationMDP->GetInfosConnexion(titre, login, modifiable);
        if (!titre.empty()) SetCaption(titre);
        PUserName->SetText(login.EnClair());
        // The modeless dialog is shown again and again, so the password typed at the last showing
        // is cleared here.
        EditMotDePasse->SetText({});
        PUserName->SetEnabled(modifiable);
        SetActiveControl(PUserName->Text().empty() ? static_cast<TWinControl*>(PUserName)
                                                   : EditMotDePasse);
    }
    // The explanation's text and visibility may have been set since the constructor's call.
    Disposer();
    // A dialog hidden after OK still has its input forbidden from BtnOKClick; this makes it usable
    // again.
    AutoriserSaisie();
    // Overrides the focus chosen above, for one showing: the pointer is cleared, so the next one
    // goes back to the usual choice.
    if (FEditInitial) {
        SetActiveControl(FEditInitial);
        FEditInitial = nullptr;
    }
}

void TDlgVerificationMDP::ActiverSaisie(bool AActif) {
    BtnOK->SetEnabled(AActif);
    BtnCancel->SetEnabled(AActif);
    EditMotDePasse->SetEnabled(AActif);
    // Disabling the form shuts out the login edit too, without touching its own flag, which
    // FormShow took from the checker.
    SetEnabled(AActif);
}

void TDlgVerificationMDP::InterdireSaisie() {
    ActiverSaisie(false);
}

void TDlgVerificationMDP::AutoriserSaisie() {
    ActiverSaisie(true);
}

String TDlgVerificationMDP::GetLoginSaisi() const {
    return PUserName->Text();
}

String TDlgVerificationMDP::GetMotDePasseSaisi() const {
    return EditMotDePasse->Text();
}

// Both refusals return before the modal result is set, which keeps a modal showing open. Trim
// serves the test alone: a login typed with spaces around it passes and is handed on with them.
void TDlgVerificationMDP::BtnOKClick() {
    auto refuser = [this](const String& AMessage, TWinControl* AEdit) {
        I_MessageSimple::AfficherErreur(AMessage);
        // A login edit the checker made read-only is disabled and cannot take the focus.
        if (AEdit->CanFocus()) SetActiveControl(AEdit);
    };
    // A hidden login edit is not something the user can fill in, so its being empty does not block
    // OK.
    if (PUserName->Visible() && Trim(PUserName->Text()).empty()) {
        refuser(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_IdentifiantObligatoire),
                PUserName);
        return;
    }
    if (Trim(EditMotDePasse->Text()).empty()) {
        refuser(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_MotDePasseObligatoire),
                EditMotDePasse);
        return;
    }
    // Read before the edits are disabled; the checker gets them as typed.
    const String login = PUserName->Text();
    const String motDePasse = EditMotDePasse->Text();
    SetModalResult(mrOk);
    // Done before the checker is called, so that an AutoriserSaisie made during that call is not
    // undone afterwards.
    InterdireSaisie();
    if (FGestionVerificationMDP)
        FGestionVerificationMDP->VerifierLoginEtMotDePasse(
            TypeLoginChiffre::Create(login), TypeMotDePasseChiffre::Create(motDePasse));
}

void TDlgVerificationMDP::BtnCancelClick() {
    // With no checker there is nobody to tell; the button's mrCancel is enough to end the modal
    // showing.
    if (FGestionVerificationMDP) FGestionVerificationMDP->AbandonnerConnexion();
}

bool SaisirLoginEtMotDePasse(const String& ATitre, const String& AMessage, const String& ALogin,
                             String& ALoginSaisi, String& AMotDePasseSaisi) {
    // Cleared before anything else, so a False answer leaves both empty. ALogin must therefore not
    // be the same String as an output: it is read after this.
    ALoginSaisi.clear();
    AMotDePasseSaisi.clear();
    // The form has no owner component, so this pointer alone destroys it, on both ways out.
    std::unique_ptr<TDlgVerificationMDP> fiche(CreerVXForm<TDlgVerificationMDP>(nullptr, 1));
    fiche->SetCaption(ATitre.empty()
                          ? ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_TitreFenetre)
                          : ATitre);
    fiche->LabelExplication->SetCaption(AMessage);
    // Set before ShowModal, since FormShow's layout counts the label only if it is visible.
    fiche->LabelExplication->SetVisible(!AMessage.empty());
    fiche->LUserName->SetVisible(true);
    fiche->PUserName->SetVisible(true);
    if (!ALogin.empty()) fiche->PUserName->SetText(ALogin);
    fiche->PUserName->SetEnabled(true);
    fiche->EditMotDePasse->SetText({});
    // Kept by the form until FormShow applies it; a preset login sends the user straight to the
    // password.
    fiche->AffecterEditInitial(ALogin.empty() ? static_cast<TWinControl*>(fiche->PUserName)
                                              : fiche->EditMotDePasse);
    fiche->AutoriserSaisie();
    if (fiche->ShowModal() != mrOk) return false;
    ALoginSaisi = fiche->GetLoginSaisi();
    AMotDePasseSaisi = fiche->GetMotDePasseSaisi();
    return true;
}

}  // namespace vx
