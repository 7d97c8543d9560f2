/*
 * Builds the window and drives its metadata check. The constructor creates the controls once, with
 * provisional vertical positions; Initialiser then loads the provider's values and shows them.
 * From there each change of state follows one path: FEtat and FErreurServeur are set, AfficherEtat
 * turns them into visible and enabled controls, and Disposer restacks the controls and resizes the
 * window. FAppel and FAbonne stand for the pending check and are set and dropped together, which
 * is how a late answer is recognised. The end of the code holds the dialog that hosts a claims
 * frame and the helpers that name and choose a claim.
 */
#include "console/serveurhttp/delegation/FrameParametresClientFedere.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/delegation/ConfirmationUrlNonSecurisee.h"
#include "foundation/core/Guid.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/selection/dialogue/VXSelecStd.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurFenetre = 560;
// Width left between the two side margins; the edits, the gauge, the error label and the login
// panel take it so that their right edges line up.
constexpr int kLargeurChamps = kLargeurFenetre - 2 * kMargeFiche;
constexpr int kEcartLibelle = 3;
constexpr int kEcartBlocs = 12;
constexpr int kHauteurJauge = 20;
constexpr int kRetrait = 18;
constexpr TypeCodeChar kGlypheAide = 0xF128;

// The replaceable claim prompt, shared by the whole process. Being a function-local static, it is
// built at the first call, so it can be set even while other statics are being initialised. Empty
// means the standard prompt.
FonctionChoixClaim& ChoixClaim() {
    static FonctionChoixClaim choix;
    return choix;
}

String NomAvecSuffixe(const char16_t* ANom, const String& ASuffixe) {
    return String(ANom) + ASuffixe;
}

}  // namespace

// Creates the controls but loads nothing: Charger is a pure virtual, which cannot be reached from
// a base constructor, so Initialiser must be called before the window is shown.
TFrameParametresClientFedere::TFrameParametresClientFedere(
    TComponent* AOwner, TGestionServeurAdministre& AEntite, RefPtr<IMonsieurFiche> AMonsieurFiche,
    const TypeTextesFenetreFederee& ATextes, const TypeTableauContexteAideFederee& AAides)
    : TVXSkinForm(AOwner, String(), 1),
      FEntite(AEntite),
      FMonsieurFiche(std::move(AMonsieurFiche)),
      FAides(AAides),
      FTextes(ATextes) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    // The width is final; the height of 400 holds just until the first Disposer, which computes
    // the real one.
    SetClientSize(kLargeurFenetre, 400);
    const String& s = FTextes.SuffixeNoms;
    // Empty when the entity has no server information; the captions formatted with it then simply
    // lack the name.
    const String application =
        FEntite.InformationServeur() ? FEntite.InformationServeur()->GetNom() : String();

    PanelBoutons = CreerBandeauBoutons(this);
    PanelBoutons->SetName(u"PanelBoutons");
    BtnCancel =
        AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnCancel->SetName(u"BtnCancel");
    BtnCancel->Cancel = true;
    BtnOK = AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk);
    BtnOK->SetName(u"BtnOK");
    BtnOK->Default = true;

    PanelPrincipal = new TVXSkinPanel(this);
    PanelPrincipal->SetName(u"PanelPrincipal");
    PanelPrincipal->SetParent(this);
    PanelPrincipal->SetAlign(alClient);

    // The three helpers below set the left edge or the size but no useful top: vertical positions
    // belong to Disposer.
    const auto libelle = [this](const char16_t* ANom, const String& ACaption) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetParent(PanelPrincipal);
        l->SetCaption(ACaption);
        l->SetLeft(kMargeFiche);
        return l;
    };
    const auto edition = [this](const String& ANom, TWinControl* AParent) {
        auto* e = new TVXEdit(this);
        e->SetName(ANom);
        e->SetParent(AParent);
        e->SetBounds(kMargeFiche, 0, kLargeurChamps, e->Height());
        return e;
    };
    const auto aide = [this](const String& ANom, TypeContexteAideFederee AContexte) {
        auto* b = new TVXFlatBoutonImage(this);
        b->SetName(ANom);
        b->SetParent(PanelPrincipal);
        b->SetCaractereOrnafont(kGlypheAide, clNone);
        b->AjusterTaille();
        // The context is captured by value because the parameter is gone by the time the button is
        // clicked.
        b->OnClick = [this, AContexte](TControl*) { AfficherAide(AContexte); };
        // A context without a help sheet keeps its button, hidden, so that Disposer can place it
        // without testing for null.
        b->SetVisible(!FAides[AContexte].empty());
        return b;
    };

    LabelNomDelegation =
        libelle(u"LabelNomDelegation",
                ChargerChaineRessource(FrameParametresClientFedere_RS_NomDelegation));
    EditNomDelegation = edition(u"EditNomDelegation", PanelPrincipal);
    // The edit stops 250 short of the right edge and the button takes the last 240, which leaves a
    // gap of 10 between them on the same row.
    EditNomDelegation->SetWidth(kLargeurChamps - 250);
    btnParametresIdentification = new TVXButton(this);
    btnParametresIdentification->SetName(u"btnParametresIdentification");
    btnParametresIdentification->SetParent(PanelPrincipal);
    btnParametresIdentification->SetCaption(
        ChargerChaineRessource(FrameParametresClientFedere_RS_ParametresIdentification));
    btnParametresIdentification->Hint = FTextes.HintParametres;
    btnParametresIdentification->ShowHint = true;
    btnParametresIdentification->SetBounds(kMargeFiche + kLargeurChamps - 240, 0, 240,
                                           btnParametresIdentification->Height());
    btnParametresIdentification->OnClick = [this](TControl*) { ParametresIdentificationClick(); };

    // The String behind c_str() is a temporary that lives until the end of this full expression,
    // long enough for the helper to set the name. Keeping the pointer in a variable would leave it
    // dangling.
    lblTitreUrlServeur =
        libelle(NomAvecSuffixe(u"lblTitreUrlServeur", s).c_str(), FTextes.TitreUrlServeur);
    lblTitreUrlServeur->Font().SetStyle(TFontStyles{fsBold});
    BtnAideUrlServeur = aide(NomAvecSuffixe(u"BtnAideUrlServeur", s), CAFed_UrlServeur);
    EditUrlServeur = edition(NomAvecSuffixe(u"EditUrlServeur", s), PanelPrincipal);
    EditUrlServeur->OnExit = [this](TControl*) { EditUrlServeurExit(); };
    gaugeContactServeur = new TVXGaugeInfinie(this);
    gaugeContactServeur->SetName(u"gaugeContactServeur");
    gaugeContactServeur->SetParent(PanelPrincipal);
    gaugeContactServeur->SetBounds(kMargeFiche, 0, kLargeurChamps, kHauteurJauge);
    gaugeContactServeur->SetStartAuto(true);
    lblErreurContactServeur = libelle(u"lblErreurContactServeur", FTextes.ErreurContact);
    lblErreurContactServeur->Font().SetColor(clRed);
    // The server's reason may be long: with a fixed width, wrapping and automatic size, the label
    // grows downwards, and Disposer reads the resulting height.
    lblErreurContactServeur->SetWordWrap(true);
    lblErreurContactServeur->SetAutoSize(true);
    lblErreurContactServeur->SetWidth(kLargeurChamps);
    // The login label and its edit sit in their own panel so that AfficherEtat can show or hide
    // both at once and Disposer can stack them as one block.
    pnlUrlLogin = new TVXSkinPanel(this);
    pnlUrlLogin->SetName(u"pnlUrlLogin");
    pnlUrlLogin->SetParent(PanelPrincipal);
    lblUrlLogin = new TVXLabel(this);
    lblUrlLogin->SetName(u"lblUrlLogin");
    lblUrlLogin->SetParent(pnlUrlLogin);
    lblUrlLogin->SetCaption(ChargerChaineRessource(FrameParametresClientFedere_RS_UrlLogin));
    lblUrlLogin->SetLeft(0);
    lblUrlLogin->SetTop(0);
    zurUrlLogin = edition(u"zurUrlLogin", pnlUrlLogin);
    zurUrlLogin->SetReadOnly(true);
    zurUrlLogin->SetLeft(0);
    // Coordinates here are relative to the panel. With a label 15 high and an edit 21 high, the
    // edit starts at 15 + 3 = 18 and the panel is 39 high.
    zurUrlLogin->SetTop(lblUrlLogin->Height() + kEcartLibelle);
    pnlUrlLogin->SetBounds(kMargeFiche, 0, kLargeurChamps,
                           zurUrlLogin->Top() + zurUrlLogin->Height());

    lblTitrelUrlPublique =
        libelle(u"lblTitrelUrlPublique", Format(FTextes.TitreUrlPublique_S, {application}));
    lblTitrelUrlPublique->Font().SetStyle(TFontStyles{fsBold});
    BtnAideUrlPublique = aide(u"BtnAideUrlPublique", CAFed_UrlPublique);
    EditUrlService = edition(u"EditUrlService", PanelPrincipal);
    EditUrlService->SetReadOnly(true);

    chkLoginDirect = new TVXCheckBox(this);
    chkLoginDirect->SetName(u"chkLoginDirect");
    chkLoginDirect->SetParent(PanelPrincipal);
    chkLoginDirect->SetCaption(Format(FTextes.LoginDirect_S, {application}));
    // As tall as its caption needs at the width it is given.
    chkLoginDirect->SetLeft(kMargeFiche);
    chkLoginDirect->SetWordWrap(true);
    // The 30 left free on the right is where Disposer puts the help button of this option.
    chkLoginDirect->SetTargetWidth(kLargeurChamps - 30);
    chkLoginDirect->SetAutoSize(true);
    BtnAideLoginDirect = aide(u"BtnAideLoginDirect", CAFed_LoginDirect);
    EditLoginDirect = edition(u"EditLoginDirect", PanelPrincipal);
    EditLoginDirect->SetReadOnly(true);
    rbToutLeTemps = new TVXRadioButton(this);
    rbToutLeTemps->SetName(u"rbToutLeTemps");
    rbToutLeTemps->SetParent(PanelPrincipal);
    rbToutLeTemps->SetCaption(ChargerChaineRessource(FrameParametresClientFedere_RS_ToutLeTemps));
    rbToutLeTemps->SetLeft(kMargeFiche + kRetrait);
    rbPasDeReponse = new TVXRadioButton(this);
    rbPasDeReponse->SetName(u"rbPasDeReponse");
    rbPasDeReponse->SetParent(PanelPrincipal);
    rbPasDeReponse->SetCaption(ChargerChaineRessource(FrameParametresClientFedere_RS_PasDeReponse));
    rbPasDeReponse->SetLeft(kMargeFiche + kRetrait);
    // The web server's window: the public and direct addresses are the
    // server's own, the modes are not offered.
    rbToutLeTemps->SetVisible(false);
    // Hidden buttons still carry their values: AfficherValeurs sets them and ValeursSaisies reads
    // them back. PositionnerSous skips them, so they take no room unless a derived window shows
    // them.
    rbPasDeReponse->SetVisible(false);
}

// A subscriber still waiting holds a way back to this window, so it must be told to forget it
// before the window goes.
TFrameParametresClientFedere::~TFrameParametresClientFedere() {
    AbandonnerVerification();
}

void TFrameParametresClientFedere::AfficherAide(TypeContexteAideFederee AContexte) {
    if (FMonsieurFiche && !FAides[AContexte].empty()) FMonsieurFiche->Afficher(FAides[AContexte]);
}

// The order matters: the values are loaded before they are shown, the common read-only rule comes
// before the protocol's own, and AfficherEtat runs last because it needs the final state and
// visibility to lay the window out.
void TFrameParametresClientFedere::Initialiser(bool ALectureSeule, const String& ACaption,
                                               ICertificat* ACertificat) {
    SetCaption(ACaption);
    FLectureSeule = ALectureSeule;
    // A null certificate is accepted; CertificatAbandonne then returns true.
    FCertificat = RefPtr<ICertificat>(ACertificat);
    Charger(FValeurs, FUrlDeService, FEtat);
    AfficherValeurs();
    // Both derived addresses are computed here alone, since a check changes the login address but
    // not the service address.
    EditUrlService->SetText(TypeParamAuthWsFed::GetUrlFederationMetadata(FUrlDeService));
    EditLoginDirect->SetText(TypeParamAuthWsFed::GetUrlLoginDirect(FUrlDeService));
    // btnParametresIdentification is left out on purpose of this list: AfficherEtat enables it
    // from the contact state, so the claims can still be consulted in read-only mode, where
    // Heberger disables the dialog's own "Valider".
    for (TControl* c : std::initializer_list<TControl*>{
             EditNomDelegation, lblTitreUrlServeur, BtnAideUrlServeur, EditUrlServeur, pnlUrlLogin,
             lblUrlLogin, zurUrlLogin, lblTitrelUrlPublique, BtnAideUrlPublique, chkLoginDirect})
        c->SetEnabled(!FLectureSeule);
    AppliquerLectureSeule();
    AfficherEtat();
}

void TFrameParametresClientFedere::AfficherValeurs() {
    EditUrlServeur->SetText(FValeurs.UrlMetadataServeur);
    zurUrlLogin->SetText(FValeurs.UrlLogin);
    chkLoginDirect->SetCheckedSansEvenement(FValeurs.LoginDirect);
    // The two modes exclude each other: equal values give "all the time".
    rbToutLeTemps->SetCheckedSansEvenement(FValeurs.DirectToutLeTemps);
    rbPasDeReponse->SetCheckedSansEvenement(FValeurs.DirectPasDeReponse);
    // With both flags at their default of false, both buttons come out unchecked, the test holds,
    // and the first one is checked. FValeurs itself is not corrected here; the shown choice
    // reaches it through ValeursSaisies.
    if (rbToutLeTemps->Checked() == rbPasDeReponse->Checked()) {
        rbToutLeTemps->SetCheckedSansEvenement(true);
        rbPasDeReponse->SetCheckedSansEvenement(false);
    }
}

// Starts from a copy of FValeurs so that the login address, which the user cannot edit, is carried
// over. FValeurs is left untouched; the caller decides whether to store the result.
TypeValeursFenetreFederee TFrameParametresClientFedere::ValeursSaisies() const {
    TypeValeursFenetreFederee v = FValeurs;
    v.UrlMetadataServeur = EditUrlServeur->Text();
    v.LoginDirect = chkLoginDirect->Checked();
    v.DirectToutLeTemps = rbToutLeTemps->Checked();
    v.DirectPasDeReponse = rbPasDeReponse->Checked();
    return v;
}

// Puts a control AEcart below ABas and moves ABas to its bottom edge: with ABas at 100, a gap of
// 12 and a height of 21, the top is 112 and ABas becomes 133. A hidden control leaves ABas as it
// was, so the next one closes the gap.
void TFrameParametresClientFedere::PositionnerSous(TControl* AControle, int& ABas,
                                                   int AEcart) const {
    if (!AControle->Visible()) return;
    AControle->SetTop(ABas + AEcart);
    ABas = AControle->Top() + AControle->Height();
}

// To be called after each change of FEtat or FErreurServeur, as nothing else refreshes these
// controls. Visibility and caption are set before Disposer because both change the heights it
// stacks.
void TFrameParametresClientFedere::AfficherEtat() {
    const bool contacte = FEtat == scs_Contacte;
    gaugeContactServeur->SetVisible(FEtat == scs_EnCours);
    lblErreurContactServeur->SetVisible(FEtat == scs_Erreur);
    // The protocol's general message stays on the first line and the server's reason, if there is
    // one, follows on the next.
    lblErreurContactServeur->SetCaption(FErreurServeur.empty()
                                            ? FTextes.ErreurContact
                                            : FTextes.ErreurContact + u"\n" + FErreurServeur);
    pnlUrlLogin->SetVisible(contacte);
    btnParametresIdentification->SetEnabled(contacte);
    BtnOK->SetEnabled(contacte);
    Disposer();
}

// Walks down the window with one running value, bas, the bottom edge of the last visible control.
// It can be run again at any time, since each position is recomputed from the top.
void TFrameParametresClientFedere::Disposer() {
    int bas = 0;
    PositionnerSous(LabelNomDelegation, bas, kMargeFiche);
    EditNomDelegation->SetTop(bas + kEcartLibelle);
    // Centres the button on the edit: for an edit 21 high and a button 25 high the offset is (21 -
    // 25) / 2 = -2, so the button starts 2 above the edit.
    btnParametresIdentification->SetTop(
        EditNomDelegation->Top() +
        (EditNomDelegation->Height() - btnParametresIdentification->Height()) / 2);
    bas = EditNomDelegation->Top() + EditNomDelegation->Height();
    PositionnerSous(lblTitreUrlServeur, bas, kEcartBlocs);
    // Help buttons sit beside a title and do not advance bas, so they add no height. The title's
    // width depends on its text, hence a position computed at each pass.
    BtnAideUrlServeur->SetLeft(lblTitreUrlServeur->Left() + lblTitreUrlServeur->Width() + 4);
    BtnAideUrlServeur->SetTop(lblTitreUrlServeur->Top() - 2);
    PositionnerSous(EditUrlServeur, bas, kEcartLibelle);
    PositionnerSous(gaugeContactServeur, bas, kEcartLibelle);
    PositionnerSous(lblErreurContactServeur, bas, kEcartLibelle);
    PositionnerSous(pnlUrlLogin, bas, kEcartLibelle + 2);
    PositionnerSous(lblTitrelUrlPublique, bas, kEcartBlocs);
    BtnAideUrlPublique->SetLeft(lblTitrelUrlPublique->Left() + lblTitrelUrlPublique->Width() + 4);
    BtnAideUrlPublique->SetTop(lblTitrelUrlPublique->Top() - 2);
    PositionnerSous(EditUrlService, bas, kEcartLibelle);
    PositionnerSous(chkLoginDirect, bas, kEcartBlocs);
    BtnAideLoginDirect->SetLeft(kMargeFiche + kLargeurChamps - BtnAideLoginDirect->Width());
    BtnAideLoginDirect->SetTop(chkLoginDirect->Top());
    PositionnerSous(EditLoginDirect, bas, kEcartLibelle);
    PositionnerSous(rbToutLeTemps, bas, kEcartLibelle);
    PositionnerSous(rbPasDeReponse, bas, kEcartLibelle);
    // An override must advance bas past the controls it adds; otherwise the window's height,
    // computed just below, would not include them.
    EmpilerSupplements(bas);
    PanelPrincipal->SetHeight(bas + kMargeFiche);
    SetClientSize(kLargeurFenetre, bas + kMargeFiche + PanelBoutons->Height());
}

// Ends the wait on this side alone; nothing is sent to the server. The subscriber is both
// unsubscribed and told to forget the window, since another holder may keep it alive after our
// reference is released. Clearing FAppel makes any later answer fail the identifier test. With no
// check pending, the call has no effect.
void TFrameParametresClientFedere::AbandonnerVerification() {
    if (FAbonne) {
        if (FMultiplexeur) FMultiplexeur->Desabonner(FAbonne.get());
        if (auto* abonne = dynamic_cast<IAbonneVerificationFederee*>(FAbonne.get()))
            abonne->Oublier();
    }
    FAbonne = nullptr;
    FAppel = TGUID{};
}

// Every way out ends in a state that matches the address in the edit: scs_Inconnu when nothing was
// sent, otherwise scs_EnCours until the answer. The address is not compared with the one last
// checked, so leaving the edit again starts a new check.
void TFrameParametresClientFedere::EditUrlServeurExit() {
    const String url = EditUrlServeur->Text();
    const auto refuser = [this] {
        // Nothing checked this address: the window cannot be validated
        // with it, and no answer to an older one may change that.
        AbandonnerVerification();
        FErreurServeur.clear();
        FEtat = scs_Inconnu;
        AfficherEtat();
    };
    if (!url.empty() && !CommencePar(UpperCase(url), u"HTTP")) {
        I_MessageSimple::AfficherErreurAvecTitre(
            ChargerChaineRessource(FrameParametresClientFedere_RS_UrlInvalide),
            ChargerChaineRessource(FrameParametresClientFedere_RS_UrlInvalideTitre));
        refuser();
        return;
    }
    // One accepted address is remembered, so the same text is not questioned twice in a row.
    // Accepting a second one replaces it, and going back to the first asks again.
    if (EstUrlNonSecurisee(url) && url != FUrlNonSecuriseeAcceptee) {
        if (!ConfirmerUrlNonSecurisee(url, TypeUsageUrlDelegation::Metadata)) {
            refuser();
            return;
        }
        FUrlNonSecuriseeAcceptee = url;
    }
    // The previous check is dropped before a new one is created, so at most one subscriber is
    // attached at a time.
    AbandonnerVerification();
    FErreurServeur.clear();
    if (url.empty()) {
        FEtat = scs_Inconnu;
    } else {
        FAppel = NouveauGuid();
        // Fetched at the first check and then kept, because AbandonnerVerification needs the same
        // multiplexer to unsubscribe.
        if (!FMultiplexeur) FMultiplexeur = Multiplexeur();
        FAbonne = CreerAbonne(FAppel);
        // Subscribing comes before sending: an answer arriving at once would otherwise find no one
        // listening.
        if (FMultiplexeur) FMultiplexeur->Abonner(FAbonne.get(), false);
        FEtat = scs_EnCours;
        // The state first: an answer may come during the call.
        AfficherEtat();
        DemanderVerification(FAppel, url);
        return;
    }
    AfficherEtat();
}

// The null test matters once no check is pending: FAppel is then zero, and a zero identifier would
// pass the comparison alone. The state comes from the caller, and the message is visible just when
// that state is scs_Erreur.
void TFrameParametresClientFedere::SurErreurVerification(const TGUID& AIdAppel,
                                                         const String& AMessage,
                                                         TypeStatutContactServeur AEtat) {
    if (AIdAppel != FAppel || FAppel.EstNul()) return;
    AbandonnerVerification();
    FErreurServeur = AMessage;
    FEtat = AEtat;
    AfficherEtat();
}

bool TFrameParametresClientFedere::PrendreReussite(const TGUID& AIdAppel, const String& AUrlLogin,
                                                   TypeStatutContactServeur AEtat) {
    if (AIdAppel != FAppel || FAppel.EstNul()) return false;
    AbandonnerVerification();
    // What the controls hold is taken first, because AfficherValeurs writes FValeurs back into
    // them. Without this, an option ticked while the check was running would return to its old
    // value.
    FValeurs = ValeursSaisies();
    FValeurs.UrlLogin = AUrlLogin;
    AfficherValeurs();
    FErreurServeur.clear();
    FEtat = AEtat;
    AfficherEtat();
    return true;
}

// Valider runs after the modal loop has ended with mrOk; any other result leaves the provider
// without the window's values.
bool TFrameParametresClientFedere::Executer() {
    if (ShowModal() != mrOk) return false;
    Valider();
    return true;
}

String TFrameParametresClientFedere::NomSaisi() const {
    return EditNomDelegation->Text();
}

// The dialog lives for the length of this call and owns the frame, so APrendre must copy what it
// needs: the frame's pointer is dead once the function returns.
void TFrameParametresClientFedere::OuvrirIdentification(
    const std::function<TWinControl*(TComponent*)>& ACreer,
    const std::function<void(TWinControl*)>& APrendre) {
    std::unique_ptr<TFicheIdentificationUtilisateurs> fiche(
        CreerVXForm<TFicheIdentificationUtilisateurs>(this));
    fiche->SetName(u"FicheAS_ConfigClient" + FTextes.SuffixeNoms);
    TWinControl* cadre = ACreer(fiche.get());
    fiche->Heberger(cadre, LectureSeule());
    // Set for the duration of the modal loop alone, so that CadreIdentificationOuvert gives null
    // before and after it.
    FCadreOuvert = cadre;
    const bool valide = fiche->ShowModal() == mrOk;
    FCadreOuvert = nullptr;
    if (valide) APrendre(cadre);
}

// Builds the button band alone; the dialog has no content or final size until Heberger is called,
// which must come before showing it.
TFicheIdentificationUtilisateurs::TFicheIdentificationUtilisateurs(TComponent* AOwner)
    : TVXSkinForm(AOwner,
                  ChargerChaineRessource(FrameParametresClientFedere_RS_IdentificationUtilisateurs),
                  1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    PanelBoutons = CreerBandeauBoutons(this);
    PanelBoutons->SetName(u"PanelBoutons");
    BtnAnnuler =
        AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->SetName(u"BtnAnnuler");
    BtnAnnuler->Cancel = true;
    BtnValider =
        AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk);
    BtnValider->SetName(u"BtnValider");
    BtnValider->Default = true;
}

void TFicheIdentificationUtilisateurs::Heberger(TWinControl* ACadre, bool ALectureSeule) {
    FCadre = ACadre;
    FCadre->SetParent(this);
    // The dialog is sized from the frame's own dimensions before the frame is aligned. In the
    // opposite order the alignment would stretch the frame to the dialog, and its natural size
    // would be lost.
    SetClientSize(FCadre->Width() + 2 * kMargeFiche,
                  FCadre->Height() + 2 * kMargeFiche + PanelBoutons->Height());
    FCadre->SetAlign(alClient);
    FCadre->SetAlignWithMargins(true);
    FCadre->SetMargins({kMargeFiche, kMargeFiche, kMargeFiche, kMargeFiche});
    // With "Valider" disabled, a read-only dialog is left through "Annuler", and
    // OuvrirIdentification then does not call APrendre.
    BtnValider->SetEnabled(!ALectureSeule);
}

// With one claim of URI "urn:mail" described as "E-mail", "urn:mail" gives "E-mail" and "urn:old"
// gives "urn:old" followed by the no-longer-offered note. A claim without a description shows its
// URI, and among duplicates the first one wins.
String TexteClaim(const std::vector<TypeClaim>& AClaims, const String& AUri) {
    if (AUri.empty()) return ChargerChaineRessource(FrameParametresClientFedere_RS_NePasLire);
    for (const TypeClaim& c : AClaims)
        if (c.Uri == AUri) return c.Description.empty() ? c.Uri : c.Description;
    return Format(ChargerChaineRessource(FrameParametresClientFedere_RS_NonOffert_S), {AUri});
}

// The replacement applies to every later ChoisirClaim in the process, whichever window calls it,
// so whoever sets one must restore the prompt with an empty function.
void DefinirChoixClaim(FonctionChoixClaim AChoix) {
    ChoixClaim() = std::move(AChoix);
}

std::int32_t ChoisirClaim(const String& ATitre, const std::vector<String>& ALabels,
                          std::int32_t ADefaut) {
    // The emptiness test is required: calling an empty std::function throws
    // std::bad_function_call. The replacement's result is returned as it is, without a check
    // against the size of ALabels.
    if (ChoixClaim()) return ChoixClaim()(ATitre, ALabels, ADefaut);
    return TSaisieStd::SaisirEnumeration(ATitre, ALabels, {}, {}, {}, ADefaut, -1, {cSelecModale},
                                         {}, TRect{}, nullptr);
}

}  // namespace vx
