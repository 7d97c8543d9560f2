/*
 * Builds and runs the modal editor of a CAS configuration. Construire creates the controls,
 * Initialiser copies the provider's values into them through ChargerParametres, and Executer
 * writes them back when the dialog ends with mrOk. In between, FParamAuthCas keeps the record as
 * loaded, and LireParametres overlays the fields on a copy of it, which feeds the derived links as
 * well as the identification dialog. FNotifier mutes SurChangement while the fields are being
 * filled, and FUrlsAcceptees remembers the address texts that have passed their check. The calls
 * must come in that order, starting in the most derived constructor.
 */
#include "console/serveurhttp/delegation/FrameAS_ParametresClientCas.h"

#include <map>
#include <vector>

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/delegation/ConfirmationUrlNonSecurisee.h"
#include "console/serveurhttp/delegation/FicheAS_ConfigClientCasOV.h"
#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurClient = 620;
constexpr int kLargeurInterieure = kLargeurClient - 2 * kMargeFiche;
constexpr int kHauteurLigne = 28;
constexpr int kColonneChamp = 170;
// Width left for an entry field beside its label: the inner width less the 170 label column and a
// further 20.
constexpr int kLargeurChamp = kLargeurInterieure - kColonneChamp - 20;
constexpr int kEnteteGroupe = 22;
// The colour of the double-authentication notice (RGB 255, 230, 230).
constexpr TColor kCouleurDoubleAuthentification{15132415};
constexpr int kGlypheAide = 61736;

// These two defaults stand in for an empty path in ChargerParametres and VerifierSortieUrl. They
// are also the only relative paths that VerifierSortieUrl accepts.
constexpr char16_t kLoginParDefaut[] = u"/login";
constexpr char16_t kValidationParDefaut[] = u"/samlValidate";

// Creates the control with AOwner as its owner and AParent as the surface it is shown on. The two
// differ throughout Construire: the form owns the controls, while a panel or the group displays
// them.
template <class T>
T* PlacerNomme(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    return c;
}

TVXSkinPanel* Bande(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int AHauteur) {
    auto* p = PlacerAligne<TVXSkinPanel>(AOwner, AParent, ANom, alTop);
    p->SetHeight(AHauteur);
    return p;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int X, int Y) {
    auto* l = PlacerNomme<TVXLabel>(AOwner, AParent, ANom);
    l->SetLeft(X);
    l->SetTop(Y);
    return l;
}

// Sets the position and width but passes the control's own height back, so that the edit keeps the
// height it was created with.
TVXEdit* Champ(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int X, int Y,
               int ALargeur) {
    auto* e = PlacerNomme<TVXEdit>(AOwner, AParent, ANom);
    e->SetBounds(X, Y, ALargeur, e->Height());
    return e;
}

bool CommenceParHttp(StringView AUrl) {
    return SameText(Copy(AUrl, 1, 5), u"HTTP:") || SameText(Copy(AUrl, 1, 6), u"HTTPS:");
}

// The length test must come first: with a text shorter than the ending, the subtraction that gives
// the start position would go below zero.
bool FinitParSansCasse(StringView ATexte, StringView AFin) {
    return ATexte.size() >= AFin.size() &&
           SameText(ATexte.substr(ATexte.size() - AFin.size()), AFin);
}

String Guillemets(StringView ATexte) {
    return u"\"" + String(ATexte) + u"\"";
}

}  // namespace

// Leaves the window without controls: Construire calls pure virtual methods, which cannot be
// dispatched while this base constructor is running. The derived constructor calls it.
TFrameParametresClientCas::TFrameParametresClientCas(
    TComponent* AOwner, IMonsieurFiche* AMonsieurFiche,
    IFournisseurInformationDelegation* AFournisseur)
    : TVXSkinForm(AOwner, String(), 1), FReference(AFournisseur), FMonsieurFiche(AMonsieurFiche) {
    SetName(u"FrameParametresClientCas");
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    RefPtr<IFournisseurInformationCas> cas;
    // FFournisseur is a plain pointer and the local reference ends here, so FReference, which
    // holds the same provider, is what keeps it alive. FFournisseur stays null when there is no
    // provider or when it does not offer the CAS interface; the methods that use it test for that.
    if (AFournisseur && Supports(AFournisseur, cas)) FFournisseur = cas.get();
}

TFrameParametresClientCas::~TFrameParametresClientCas() = default;

// Creates every control once, then lets the derived class complete them. The handlers may be
// attached straight away because FNotifier is still False, which makes SurChangement return at
// once. The height of 400 is provisional: MettreAJourAffichage computes the real one.
void TFrameParametresClientCas::Construire() {
    SetClientSize(kLargeurClient, 400);
    const auto change = [this](TControl*) { SurChangement(); };

    PanelEntete = Bande(this, this, u"PanelEntete", 34);
    LabelNomDelegation = Libelle(this, PanelEntete, u"LabelNomDelegation", 0, 8);
    EditNomDelegation = Champ(this, PanelEntete, u"EditNomDelegation", 130, 5, 190);
    btnParametresIdentification =
        PlacerNomme<TVXButton>(this, PanelEntete, u"btnParametresIdentification");
    btnParametresIdentification->SetBounds(330, 3, kLargeurInterieure - 330, 26);
    btnParametresIdentification->OnClick = [this](TControl*) { OuvrirParametresIdentification(); };

    // Templates: none in this console; the panel is made but stays hidden.
    pnlSelectModel = Bande(this, this, u"pnlSelectModel", 84);
    LabelSelectModel = Libelle(this, pnlSelectModel, u"LabelSelectModel", 0, 6);
    cbModelesENT = PlacerNomme<TVXComboBox>(this, pnlSelectModel, u"cbModelesENT");
    cbModelesENT->SetBounds(kColonneChamp, 3, 300, cbModelesENT->Height());
    btnMettreAJourModeles = PlacerNomme<TVXButton>(this, pnlSelectModel, u"btnMettreAJourModeles");
    btnMettreAJourModeles->SetBounds(kColonneChamp + 306, 3, 26, 24);
    LabelDescription = Libelle(this, pnlSelectModel, u"LabelDescription", 0, 34);
    LabelDocumentation = Libelle(this, pnlSelectModel, u"LabelDocumentation", 0, 52);
    LabelDoubleAuthentification =
        Libelle(this, pnlSelectModel, u"LabelDoubleAuthentification", 0, 66);
    pnlSelectModel->SetVisible(false);

    grpURLCas = PlacerAligne<TVXGroupBox>(this, this, u"grpURLCas", alTop);
    rbConfigStd = PlacerNomme<TVXRadioButton>(this, grpURLCas, u"rbConfigStd");
    rbConfigStd->SetLeft(10);
    rbConfigStd->SetTop(kEnteteGroupe);
    rbConfigPerso = PlacerNomme<TVXRadioButton>(this, grpURLCas, u"rbConfigPerso");
    rbConfigPerso->SetLeft(260);
    rbConfigPerso->SetTop(kEnteteGroupe);
    // Switching layout does two things: the links are recomputed, since ConfigStandard is part of
    // the record they come from, and then the matching fields are shown and the window is resized.
    const auto disposition = [this](TControl*) {
        SurChangement();
        MettreAJourAffichage();
    };
    rbConfigStd->OnClick = disposition;
    rbConfigPerso->OnClick = disposition;
    pnlAlertParametresPersonalise =
        PlacerNomme<TVXSkinPanel>(this, grpURLCas, u"pnlAlertParametresPersonalise");
    pnlAlertParametresPersonalise->SetBounds(10, kEnteteGroupe + 24, kLargeurInterieure - 20, 26);
    LabelAlertParametres =
        Libelle(this, pnlAlertParametresPersonalise, u"LabelAlertParametres", 0, 5);
    btnAppliquerModele =
        PlacerNomme<TVXButton>(this, pnlAlertParametresPersonalise, u"btnAppliquerModele");
    btnAppliquerModele->SetBounds(kLargeurInterieure - 140, 1, 110, 24);
    pnlAlertParametresPersonalise->SetVisible(false);

    // Both layouts start at the same height, 22 + 28 = 50. The standard one puts the root address
    // at 50 and its two links from 78 to 134; the custom grid covers 50 to 162. They overlap, so
    // MettreAJourAffichage shows one at a time.
    const int hautUrl = kEnteteGroupe + kHauteurLigne;
    EditUrlServeurCas =
        Champ(this, grpURLCas, u"EditUrlServeurCas", 10, hautUrl, kLargeurInterieure - 30);
    GridConfigStd = PlacerNomme<TVXSkinPanel>(this, grpURLCas, u"GridConfigStd");
    GridConfigStd->SetBounds(10, hautUrl + kHauteurLigne, kLargeurInterieure - 30,
                             2 * kHauteurLigne);
    LabelUrlAuthServeurCas = Libelle(this, GridConfigStd, u"LabelUrlAuthServeurCas", 0, 3);
    EditUrlAuthServeurCas =
        Champ(this, GridConfigStd, u"EditUrlAuthServeurCas", kColonneChamp - 10, 0, kLargeurChamp);
    LabelUrlValidServeurCas =
        Libelle(this, GridConfigStd, u"LabelUrlValidServeurCas", 0, kHauteurLigne + 3);
    EditUrlValidServeurCas = Champ(this, GridConfigStd, u"EditUrlValidServeurCas",
                                   kColonneChamp - 10, kHauteurLigne, kLargeurChamp);

    GridConfigPerso = PlacerNomme<TVXSkinPanel>(this, grpURLCas, u"GridConfigPerso");
    GridConfigPerso->SetBounds(10, hautUrl, kLargeurInterieure - 30, 4 * kHauteurLigne);
    LabelUrlLoginCas = Libelle(this, GridConfigPerso, u"LabelUrlLoginCas", 0, 3);
    EditUrlLoginCas =
        Champ(this, GridConfigPerso, u"EditUrlLoginCas", kColonneChamp - 10, 0, kLargeurChamp);
    LabelUrlLoginCasComplet =
        Libelle(this, GridConfigPerso, u"LabelUrlLoginCasComplet", 0, kHauteurLigne + 3);
    EditUrlLoginCasComplet = Champ(this, GridConfigPerso, u"EditUrlLoginCasComplet",
                                   kColonneChamp - 10, kHauteurLigne, kLargeurChamp);
    LabelUrlValidationCas =
        Libelle(this, GridConfigPerso, u"LabelUrlValidationCas", 0, 2 * kHauteurLigne + 3);
    EditUrlValidationCas = Champ(this, GridConfigPerso, u"EditUrlValidationCas", kColonneChamp - 10,
                                 2 * kHauteurLigne, kLargeurChamp);
    LabelUrlValidationCasComplet =
        Libelle(this, GridConfigPerso, u"LabelUrlValidationCasComplet", 0, 3 * kHauteurLigne + 3);
    EditUrlValidationCasComplet = Champ(this, GridConfigPerso, u"EditUrlValidationCasComplet",
                                        kColonneChamp - 10, 3 * kHauteurLigne, kLargeurChamp);
    // These four fields are output: AfficherLiensDerives fills them and LireParametres does not
    // read them.
    for (TVXEdit* resultat : {EditUrlAuthServeurCas, EditUrlValidServeurCas, EditUrlLoginCasComplet,
                              EditUrlValidationCasComplet})
        resultat->SetReadOnly(true);
    // The field pointer is captured by value, so each handler keeps its own field after the loop
    // has moved on. There is no handler on typing: the links follow an address once its field has
    // been left and its text accepted.
    for (TVXEdit* url : {EditUrlServeurCas, EditUrlLoginCas, EditUrlValidationCas})
        url->OnExit = [this, url](TControl*) { VerifierSortieUrl(url); };

    pnlUrlPublique = Bande(this, this, u"pnlUrlPublique", 52);
    LabelUrlService = Libelle(this, pnlUrlPublique, u"LabelUrlService", 0, 4);
    EditUrlService = Champ(this, pnlUrlPublique, u"EditUrlService", 0, 24, kLargeurInterieure);

    pnlUrlDirect = Bande(this, this, u"pnlUrlDirect", 104);
    chkLoginDirect = PlacerNomme<TVXCheckBox>(this, pnlUrlDirect, u"chkLoginDirect");
    chkLoginDirect->SetLeft(0);
    chkLoginDirect->SetTop(4);
    chkLoginDirect->OnClick = change;
    BtnAideLoginDirect = PlacerNomme<TVXButton>(this, pnlUrlDirect, u"BtnAideLoginDirect");
    BtnAideLoginDirect->SetBounds(kLargeurInterieure - 24, 0, 24, 24);
    BtnAideLoginDirect->SetCaption(String(1, static_cast<Char>(kGlypheAide)));
    BtnAideLoginDirect->OnClick = [this](TControl*) { AfficherAideLoginDirect(); };
    EditUrlLoginDirect =
        Champ(this, pnlUrlDirect, u"EditUrlLoginDirect", 18, 28, kLargeurInterieure - 18);
    rbToutLeTemps = PlacerNomme<TVXRadioButton>(this, pnlUrlDirect, u"rbToutLeTemps");
    rbToutLeTemps->SetLeft(18);
    rbToutLeTemps->SetTop(56);
    // The two direct-login radios carry the same index because they form one choice.
    rbToutLeTemps->GroupeIndex = 1;
    rbPasDeReponse = PlacerNomme<TVXRadioButton>(this, pnlUrlDirect, u"rbPasDeReponse");
    rbPasDeReponse->SetLeft(18);
    rbPasDeReponse->SetTop(80);
    rbPasDeReponse->GroupeIndex = 1;
    rbToutLeTemps->OnClick = change;
    rbPasDeReponse->OnClick = change;

    TPanel* bandeau = CreerBandeauBoutons(this);
    BtnCancel = AjouterBouton(bandeau, ChargerChaineRessource(ChainesStd_RS_Annuler), mrCancel);
    BtnCancel->SetName(u"BtnCancel");
    BtnCancel->Cancel = true;
    // Unlike the cancel button, this one is given the result 0 and does not close the window by
    // itself. BtnOKClick sets mrOk once the checks have passed.
    BtnOK = AjouterBouton(bandeau, ChargerChaineRessource(ChainesStd_RS_Valider), 0);
    BtnOK->SetName(u"BtnOK");
    BtnOK->Default = true;
    BtnOK->OnClick = [this](TControl*) { BtnOKClick(); };

    // Must come after the controls are created, since the derived class writes to them here. It
    // may also hide, resize or lock them.
    InitialiserLibelles();
    rbToutLeTemps->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresClientCas_RS_DirectToutLeTemps));
    rbPasDeReponse->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresClientCas_RS_DirectPasDeReponse));
    LabelNomDelegation->SetCaption(
        ChargerChaineRessource(FrameAS_ParametresClientCas_RS_NomDelegation));
    LabelDoubleAuthentification->SetColor(kCouleurDoubleAuthentification);
    BtnAideLoginDirect->SetVisible(AvecAideLoginDirect());
}

// Loads the window from the provider; call it before Executer. Without a CAS provider it stops
// after the captions and the read-only flag, leaving the fields as Construire made them.
void TFrameParametresClientCas::Initialiser(bool ALectureSeule, const String& ACaption,
                                            ICertificat* ACertificat) {
    SetCaption(ACaption);
    BtnOK->SetCaption(ChargerChaineRessource(ChainesStd_RS_Valider));
    BtnCancel->SetCaption(ChargerChaineRessource(ChainesStd_RS_Annuler));
    FLectureSeule = ALectureSeule;
    if (!FFournisseur) return;
    // Read before ChargerParametres and MettreAJourAffichage, because the template notice and the
    // selector's visibility depend on it.
    FInfosModeles = FFournisseur->GetInfosModelesConfiguration();
    EditNomDelegation->SetText(FFournisseur->GetNom());
    ChargerParametres(FFournisseur->GetParamAuthCas(), FFournisseur->GetUrlDeService(), ACertificat,
                      true);
    // On opening, the notice relies on the stored state: it appears when a template is active
    // (identifier other than 0) and marked as modified. Later changes go through SurChangement,
    // which asks the provider instead.
    pnlAlertParametresPersonalise->SetVisible(FInfosModeles.IDModeleActif != 0 &&
                                              FInfosModeles.ModeleActifModifie);
    MettreAJourAffichage();
}

// Shows the window and reports whether the provider was updated. Any ending other than mrOk gives
// False and writes nothing here. Without a provider the window is still shown, since ShowModal is
// evaluated first, but the result is False.
bool TFrameParametresClientCas::Executer() {
    if (ShowModal() != mrOk || !FFournisseur) return false;
    FFournisseur->SetNom(EditNomDelegation->Text());
    FFournisseur->SetParamAuthCas(LireParametres());
    FFournisseur->SetUrlDeService(EditUrlService->Text());
    return true;
}

// Fills the fields from a record, on opening and again after the identification dialog. AOuverture
// tells the two apart: True refreshes the links alone, False treats the load as a user change and
// so updates the template notice as well.
void TFrameParametresClientCas::ChargerParametres(const TypeParamAuthCas& AParametres,
                                                  const String& AUrlDeService,
                                                  ICertificat* ACertificat, bool AOuverture) {
    FNotifier = false;
    // The identification dialog's path passes FUrlDeService and FCertificat back as arguments, so
    // neither member may be cleared before its argument has been read. The temporary reference
    // built for the certificate holds the object while the member is being replaced.
    FParamAuthCas = AParametres;
    FUrlDeService = AUrlDeService;
    FCertificat = RefPtr<ICertificat>(ACertificat);
    chkLoginDirect->SetCheckedSansEvenement(AParametres.LoginDirect);
    rbToutLeTemps->SetCheckedSansEvenement(AParametres.DirectToutLeTemps);
    rbPasDeReponse->SetCheckedSansEvenement(AParametres.DirectPasDeReponse);
    // The two modes must exclude each other, yet the record stores them as separate flags. If they
    // are equal, "Tout le temps" wins: False/False and True/True both become True/False, and
    // LireParametres then returns that pair.
    if (rbToutLeTemps->Checked() == rbPasDeReponse->Checked()) {
        rbToutLeTemps->SetCheckedSansEvenement(true);
        rbPasDeReponse->SetCheckedSansEvenement(false);
    }
    rbConfigStd->SetCheckedSansEvenement(AParametres.ConfigStandard);
    rbConfigPerso->SetCheckedSansEvenement(!AParametres.ConfigStandard);
    EditUrlServeurCas->SetText(AParametres.UrlServeurCas);
    // An empty path is shown as its default, so LireParametres reads "/login" or "/samlValidate"
    // back from the field, not an empty text.
    EditUrlLoginCas->SetText(AParametres.UrlLoginCas.empty() ? String(kLoginParDefaut)
                                                             : AParametres.UrlLoginCas);
    EditUrlValidationCas->SetText(AParametres.UrlValidationCas.empty()
                                      ? String(kValidationParDefaut)
                                      : AParametres.UrlValidationCas);
    // What was stored was accepted when it was entered.
    FUrlsAcceptees.clear();
    // The text is taken from the field, after the defaults have been applied. Otherwise an
    // untouched field would differ from its accepted text, and leaving it could raise the question
    // again.
    for (TVXEdit* url : {EditUrlServeurCas, EditUrlLoginCas, EditUrlValidationCas})
        FUrlsAcceptees[url] = url->Text();
    AfficherUrlService();
    FNotifier = true;
    // FNotifier has to be True again by now, otherwise SurChangement would return without doing
    // anything.
    if (AOuverture)
        AfficherLiensDerives();
    else
        SurChangement();
}

// Starts from a copy of the loaded record so that settings without a field here, such as
// ModePremiereConnexion, survive the edit. The fields are then laid over it and Corriger adjusts
// the whole. FParamAuthCas itself is not modified, so the method can be called as often as needed.
TypeParamAuthCas TFrameParametresClientCas::LireParametres() {
    TypeParamAuthCas p = FParamAuthCas;
    p.LoginDirect = chkLoginDirect->Checked();
    p.DirectToutLeTemps = rbToutLeTemps->Checked();
    p.DirectPasDeReponse = rbPasDeReponse->Checked();
    p.ConfigStandard = rbConfigStd->Checked();
    p.UrlServeurCas = EditUrlServeurCas->Text();
    p.UrlLoginCas = EditUrlLoginCas->Text();
    p.UrlValidationCas = EditUrlValidationCas->Text();
    p.Corriger();
    return p;
}

// Computes the links from the corrected record, so they match what would be saved and not the raw
// text. Each link goes to the fields of both layouts, including the hidden one.
void TFrameParametresClientCas::AfficherLiensDerives() {
    const TypeParamAuthCas p = LireParametres();
    const String auth = p.GetUrlAuthServeurCas(FUrlDeService, u"/");
    const String valid =
        p.GetUrlValidServeurCas(FUrlDeService, u"/", u"/samlValidate?TARGET=", u"");
    EditUrlAuthServeurCas->SetText(auth);
    EditUrlLoginCasComplet->SetText(auth);
    EditUrlValidServeurCas->SetText(valid);
    EditUrlValidationCasComplet->SetText(valid);
    // Repeated from MettreAJourAffichage because ticking the direct-login box triggers
    // SurChangement alone, and this is the step that then enables or disables the two modes.
    const bool direct = !FLectureSeule && chkLoginDirect->Checked();
    rbToutLeTemps->SetEnabled(direct);
    rbPasDeReponse->SetEnabled(direct);
}

// Common reaction to a user's change. With no active template (identifier 0) the notice keeps its
// current state and the provider is not asked.
void TFrameParametresClientCas::SurChangement() {
    if (!FNotifier) return;
    AfficherLiensDerives();
    if (FFournisseur && FInfosModeles.IDModeleActif != 0)
        pnlAlertParametresPersonalise->SetVisible(FFournisseur->EstUnModelePersonnalise());
}

// Default for windows without a double-authentication notice: the mode is ignored and the label
// hidden. A derived window can override it to use the mode.
void TFrameParametresClientCas::AfficherModePremiereConnexion(TypeModePremiereConnexionCas) {
    LabelDoubleAuthentification->SetVisible(false);
}

void TFrameParametresClientCas::AfficherUrlService() {
    EditUrlService->SetText(FUrlDeService);
}

// Brings visibility, enabled state and size into line with the current layout and the read-only
// flag. The order matters: visibility and the group's height are settled before the bands are
// stacked and the window measured.
void TFrameParametresClientCas::MettreAJourAffichage() {
    pnlSelectModel->SetVisible(!FInfosModeles.Modeles.empty());
    AfficherModePremiereConnexion(FParamAuthCas.ModePremiereConnexion);
    // The choice also sets the group's height. Standard: 22 + 28 + 3 x 28 + 12 = 146. Custom: 22 +
    // 28 + 4 x 28 + 12 = 174.
    const bool standard = rbConfigStd->Checked();
    GridConfigStd->SetVisible(standard);
    EditUrlServeurCas->SetVisible(standard);
    GridConfigPerso->SetVisible(!standard);
    const bool actif = !FLectureSeule;
    for (TControl* c : std::initializer_list<TControl*>{LabelNomDelegation,
                                                        EditNomDelegation,
                                                        grpURLCas,
                                                        rbConfigStd,
                                                        rbConfigPerso,
                                                        EditUrlServeurCas,
                                                        LabelUrlAuthServeurCas,
                                                        EditUrlAuthServeurCas,
                                                        LabelUrlValidServeurCas,
                                                        EditUrlValidServeurCas,
                                                        LabelUrlLoginCas,
                                                        EditUrlLoginCas,
                                                        LabelUrlLoginCasComplet,
                                                        EditUrlLoginCasComplet,
                                                        LabelUrlValidationCas,
                                                        EditUrlValidationCas,
                                                        LabelUrlValidationCasComplet,
                                                        EditUrlValidationCasComplet,
                                                        LabelUrlService,
                                                        EditUrlService,
                                                        chkLoginDirect,
                                                        EditUrlLoginDirect,
                                                        LabelSelectModel,
                                                        cbModelesENT,
                                                        btnMettreAJourModeles,
                                                        btnAppliquerModele,
                                                        BtnAideLoginDirect})
        c->SetEnabled(actif);
    // The dialog opens read-only itself: its button stays usable.
    btnParametresIdentification->SetEnabled(true);
    // The two modes are left out of the list above because they need a second condition, the
    // ticked direct-login box.
    const bool direct = actif && chkLoginDirect->Checked();
    rbToutLeTemps->SetEnabled(direct);
    rbPasDeReponse->SetEnabled(direct);
    // With validation disabled, a read-only window is left by cancelling, so Executer returns
    // False and the provider is not written to.
    BtnOK->SetEnabled(actif);

    // The group holds the visible layout's fields only.
    grpURLCas->SetHeight(kEnteteGroupe + kHauteurLigne +
                         (standard ? 3 * kHauteurLigne : 4 * kHauteurLigne) + 12);
    // Listed from top to bottom, the order in which the bands must appear. The measured height
    // alone is used afterwards; the width stays at 620.
    TControl* bandes[] = {PanelEntete, pnlSelectModel, grpURLCas, pnlUrlPublique, pnlUrlDirect};
    VXControlsUtils::EmpilerControles(bandes);
    const TSize taille = VXControlsUtils::CalculerTailleSelonAlign(this, false);
    SetClientSize(kLargeurClient, taille.cy);
}

// Runs when an address field is left and again from BtnOKClick. It checks the form of the text,
// then asks for confirmation if the text has changed, and finally records it and refreshes the
// window. A refusal at either stage returns before the text is recorded, so the next attempt is
// checked afresh.
bool TFrameParametresClientCas::VerifierSortieUrl(TVXEdit* AChamp) {
    // This copy is taken before an empty field is replaced by its default. It stays empty in that
    // case, which is why the conditions below accept an empty text, while the later steps read the
    // field again and see the default.
    const String texte = AChamp->Text();
    bool accepte = false;
    String message;
    if (AChamp == EditUrlServeurCas) {
        // The root address may be left empty; anything else needs a scheme.
        accepte = texte.empty() || CommenceParHttp(texte);
        message = ChargerChaineRessource(FrameAS_ParametresClientCas_RS_URLCommencerparHttps);
    } else if (AChamp == EditUrlLoginCas) {
        if (texte.empty()) AChamp->SetText(kLoginParDefaut);
        accepte = texte.empty() || SameText(texte, kLoginParDefaut) ||
                  (CommenceParHttp(texte) && FinitParSansCasse(texte, u"login"));
        message = Format(ChargerChaineRessource(FrameAS_ParametresClientCas_RS_URLCondition),
                         {Guillemets(kLoginParDefaut)});
    } else if (AChamp == EditUrlValidationCas) {
        if (texte.empty()) AChamp->SetText(kValidationParDefaut);
        accepte = texte.empty() || SameText(texte, kValidationParDefaut) ||
                  (CommenceParHttp(texte) && (FinitParSansCasse(texte, u"samlValidate") ||
                                              FinitParSansCasse(texte, u"serviceValidate") ||
                                              FinitParSansCasse(texte, u"proxyValidate")));
        const String ou =
            u" " + ChargerChaineRessource(FrameAS_ParametresClientCas_RS_CAS_OU) + u" ";
        message = Format(ChargerChaineRessource(FrameAS_ParametresClientCas_RS_URLCondition),
                         {Guillemets(u"/samlValidate") + ou + Guillemets(u"/serviceValidate") + ou +
                          Guillemets(u"/proxyValidate")});
    } else {
        // Fields other than the three CAS addresses have no rule here and count as accepted.
        return true;
    }
    if (!accepte) {
        I_MessageSimple::AfficherInformation(
            message, ChargerChaineRessource(FrameAS_ParametresClientCas_RS_ErreurFormat));
        VXComCtrls::DonnerFocus(AChamp);
        return false;
    }
    // An address in the clear is asked about once per text entered.
    const String accepteAvant = FUrlsAcceptees[AChamp];
    // The left-hand test spares an unchanged text the question. It also lets BtnOKClick repeat the
    // check on a field that has already been left without asking twice.
    if (AChamp->Text() != accepteAvant &&
        !ConfirmerUrlNonSecurisee(AChamp->Text(), TypeUsageUrlDelegation::ServeurCas)) {
        VXComCtrls::DonnerFocus(AChamp);
        return false;
    }
    // Recorded before the refresh, and read from the field so that an inserted default is what
    // gets remembered.
    FUrlsAcceptees[AChamp] = AChamp->Text();
    SurChangement();
    MettreAJourAffichage();
    return true;
}

void TFrameParametresClientCas::BtnOKClick() {
    // The layout's address fields must pass their checks before the values
    // leave (a text typed and validated at once was never left).
    const std::vector<TVXEdit*> champs =
        rbConfigStd->Checked() ? std::vector<TVXEdit*>{EditUrlServeurCas}
                               : std::vector<TVXEdit*>{EditUrlLoginCas, EditUrlValidationCas};
    // Stops at the first refusal; VerifierSortieUrl has already shown its message or question and
    // returned the focus to the field, so the window simply stays open.
    for (TVXEdit* url : champs)
        if (!VerifierSortieUrl(url)) return;
    // The whole block concerns a service address that can be edited. The web server's window makes
    // the field read-only and therefore goes straight to closing.
    if (!EditUrlService->ReadOnly()) {
        const String service = EditUrlService->Text();
        if (!service.empty() && !CommenceParHttp(service)) {
            I_MessageSimple::AfficherInformation(
                ChargerChaineRessource(FrameAS_ParametresClientCas_RS_URLCommencerparHttps),
                ChargerChaineRessource(FrameAS_ParametresClientCas_RS_ErreurFormat));
            return;
        }
        // The certificate is tested again only if there is one and the address differs from the
        // one loaded.
        if (FCertificat && FFournisseur && service != FUrlDeService) {
            bool utilisable = true;
            try {
                // The test takes no address, so the new one is lent to the provider for its
                // duration and the old one put back afterwards. Cancelling later then leaves the
                // provider with its previous address.
                const String avant = FFournisseur->GetUrlDeService();
                FFournisseur->SetUrlDeService(service);
                try {
                    // A failed test is reported by an exception. It is caught here, inside the
                    // outer block, so that the next step still restores the address.
                    FFournisseur->TesterCertificat(FCertificat.get());
                } catch (const Exception&) {
                    utilisable = false;
                }
                FFournisseur->SetUrlDeService(avant);
            } catch (const Exception&) {
                // Reached when reading, setting or restoring the address fails; the certificate
                // then counts as unusable too.
                utilisable = false;
            }
            if (!utilisable) {
                // Any answer other than yes puts the loaded address back and keeps the window
                // open, with the certificate retained.
                if (I_MessageSimple::DemanderConfirmation(
                        ChargerChaineRessource(FrameAS_ParametresClientCas_RS_UrlServiceIncoherent),
                        Caption()) != kResultatOui) {
                    EditUrlService->SetText(FUrlDeService);
                    return;
                }
                // Dropping the reference is how the caller learns of the choice:
                // CertificatAbandonne returns True when FCertificat is null. It also returns True
                // if no certificate was given at the start.
                FCertificat = nullptr;
            }
        }
    }
    // Ends ShowModal in Executer with mrOk, and it is Executer that then writes the values to the
    // provider.
    SetModalResult(mrOk);
}

// Hands the values being edited, saved or not, to the dialog supplied by the provider, and loads
// its answer back into the fields. The provider's own record is not touched here.
void TFrameParametresClientCas::OuvrirParametresIdentification() {
    if (!FFournisseur) return;
    // The smart pointer owns the form whatever its type. If it is not the expected dialog, it is
    // destroyed without having been shown.
    std::unique_ptr<TCustomForm> fiche(FFournisseur->GetFicheConfigClient(this, FLectureSeule));
    auto* dialogue = dynamic_cast<TFicheAS_ConfigClientCasOV*>(fiche.get());
    if (!dialogue) return;
    dialogue->ChargerParametres(LireParametres());
    if (dialogue->ShowModal() != mrOk) return;
    // Starts from a default record, not from the current one: what the dialog writes into it, once
    // corrected, replaces FParamAuthCas as a whole. The service address and the certificate are
    // passed through unchanged.
    TypeParamAuthCas p;
    dialogue->LireParametres(p);
    p.Corriger();
    ChargerParametres(p, FUrlDeService, FCertificat.get(), false);
}

// The web server's window.

TFrameParametresClientCasHttpOV::TFrameParametresClientCasHttpOV(
    TComponent* AOwner, IMonsieurFiche* AMonsieurFiche,
    IFournisseurInformationDelegation* AFournisseur)
    : TFrameParametresClientCas(AOwner, AMonsieurFiche, AFournisseur) {
    // At this point virtual calls reach this class's overrides, as Construire requires. They would
    // not reach those of a class derived from this one.
    Construire();
}

// Beyond the captions, adapts the general window to the web server: the direct-login modes
// disappear and both address fields become display only.
void TFrameParametresClientCasHttpOV::InitialiserLibelles() {
    btnParametresIdentification->SetCaption(ChargerChaineRessource(
        Glossaire_CP_DelegationAuthentification_RS_SSO_ParametresIdentification));
    grpURLCas->SetCaption(ChargerChaineRessource(Chaines_OV_RS_UrlServeurCas));
    rbConfigStd->SetCaption(ChargerChaineRessource(Chaines_OV_RS_ConfigStd));
    rbConfigStd->Hint = ChargerChaineRessource(Chaines_OV_RS_HintConfigStd);
    rbConfigPerso->SetCaption(ChargerChaineRessource(Chaines_OV_RS_ConfigPerso));
    rbConfigPerso->Hint = ChargerChaineRessource(Chaines_OV_RS_HintConfigPerso);
    LabelUrlService->SetCaption(ChargerChaineRessource(Chaines_ServeurHttp_RS_ConfigServeurCas));
    chkLoginDirect->SetCaption(ChargerChaineRessource(Chaines_ServeurHttp_RS_LoginDirect));
    LabelUrlAuthServeurCas->SetCaption(ChargerChaineRessource(Chaines_OV_RS_LienAuthServeurCas));
    LabelUrlValidServeurCas->SetCaption(ChargerChaineRessource(Chaines_OV_RS_LienValidServeurCas));
    LabelUrlLoginCas->SetCaption(ChargerChaineRessource(Chaines_OV_RS_UrlAuthServeurCas));
    LabelUrlValidationCas->SetCaption(ChargerChaineRessource(Chaines_OV_RS_UrlValidServeurCas));
    LabelUrlLoginCasComplet->SetCaption(ChargerChaineRessource(Chaines_OV_RS_LienComplet));
    LabelUrlValidationCasComplet->SetCaption(ChargerChaineRessource(Chaines_OV_RS_LienComplet));
    // Hidden, not removed: the radios are still loaded and read, so the stored mode goes through
    // the window, subject to the correction made in ChargerParametres.
    rbToutLeTemps->SetVisible(false);
    rbPasDeReponse->SetVisible(false);
    EditUrlService->SetReadOnly(true);
    EditUrlLoginDirect->SetReadOnly(true);
    EditUrlLoginDirect->SetVisible(true);
    // With the modes hidden, the band is cut from 104 to 56, the height at which the first of the
    // two radios was placed. The tick box at 4 and the address at 28 remain inside.
    pnlUrlDirect->SetHeight(56);
}

// Derives both displayed addresses from FUrlDeService, which itself stays as loaded.
// ChargerParametres calls this after setting that member.
void TFrameParametresClientCasHttpOV::AfficherUrlService() {
    EditUrlService->SetText(TypeParamAuthCas::GetConfigServeurCas(FUrlDeService));
    EditUrlLoginDirect->SetText(TypeParamAuthCas::GetUrlLoginDirect(FUrlDeService));
}

// Creates the dialog directly instead of asking the provider, so it also opens when FFournisseur
// is null. The read-only state is set before the values are loaded.
void TFrameParametresClientCasHttpOV::OuvrirParametresIdentification() {
    std::unique_ptr<TFicheAS_ConfigClientCasOV> dialogue(
        CreerVXForm<TFicheAS_ConfigClientCasOV>(this));
    dialogue->SetLectureSeule(FLectureSeule);
    dialogue->ChargerParametres(LireParametres());
    if (dialogue->ShowModal() != mrOk) return;
    TypeParamAuthCas p;
    dialogue->LireParametres(p);
    p.Corriger();
    ChargerParametres(p, FUrlDeService, FCertificat.get(), false);
}

TFournisseurFrameParametresDelegationCasHttpOV::TFournisseurFrameParametresDelegationCasHttpOV(
    IMonsieurFiche* AMonsieurFiche)
    : Implements(true), FMonsieurFiche(AMonsieurFiche) {}

// Makes a new window for each call and gives its ownership to the caller. The foreground form is
// passed as its component owner. The caller must still call Initialiser before Executer.
std::unique_ptr<IFrameASParametresDelegation>
TFournisseurFrameParametresDelegationCasHttpOV::CreerFenetre(
    IFournisseurInformationDelegation* AFournisseur) {
    return std::unique_ptr<IFrameASParametresDelegation>(
        CreerVXForm<TFrameParametresClientCasHttpOV>(VXControlsUtils::GetFormePremierPlan(),
                                                     FMonsieurFiche.get(), AFournisseur));
}

// Registers a function, not a factory: a new factory is created each time the function is called
// with a managed server.
void InscrireFenetresDelegationCas() {
    DefinirFenetresDelegation(daCAS, [](TGestionServeurAdministre& AEntite) {
        auto* serveurHttp = dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(&AEntite);
        // An entity of another kind, for which the cast gives null, still gets a factory, but one
        // whose MonsieurFiche is null.
        IMonsieurFiche* fiches =
            serveurHttp ? serveurHttp->Services().MonsieurFiche.get() : nullptr;
        return RefPtr<IFournisseurFrameConfigurationDelegation>(
            Creer<TFournisseurFrameParametresDelegationCasHttpOV>(fiches));
    });
}

}  // namespace vx
