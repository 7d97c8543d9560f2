#include "console/users/FicheCreationNouvelUtilisateur.h"

#include <memory>

#include "console/users/UtilitaireMotDePasseFrame.h"
#include "console/users/ViewerContraintesMDP.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurColonne = 297;
constexpr int kHauteurBoutons = 26;
constexpr int kMargeGauche = 10;
constexpr int kMargeDroiteEdit = 15;
constexpr int kMargeHautLibelle = 4;
constexpr int kMargeHautPremierLibelle = 7;
constexpr int kEcartColonnes = 10;
constexpr int kLargeurBouton = 80;

// Far below (or right of) everything: an aligned control made last goes
// after the others of its alignment.
constexpr int kLoin = 100000;

template <class T>
T* Aligne(TComponent* AOwner, TWinControl* AParent, StringView ANom, TAlign AAlign,
          const TMargins& AMarges) {
    auto* c = new T(AOwner);
    c->SetName(String(ANom));
    c->SetTop(kLoin);
    c->SetLeft(kLoin);
    c->SetMargins(AMarges);
    c->SetAlignWithMargins(true);
    c->SetParent(AParent);
    c->SetAlign(AAlign);
    return c;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom, int AMargeHaut) {
    return Aligne<TVXLabel>(AOwner, AParent, ANom, alTop,
                            {kMargeGauche, AMargeHaut, kMargeDroiteEdit, 0});
}

template <class T>
T* Edition(TComponent* AOwner, TWinControl* AParent, StringView ANom, int AOrdre) {
    auto* e = Aligne<T>(AOwner, AParent, ANom, alTop, {kMargeGauche, 2, kMargeDroiteEdit, 0});
    e->SetTabOrder(AOrdre);
    return e;
}

// An empty value deciphers to nothing: the first call has no entries yet.
template <class T>
String EnClairOuVide(const T& AValeur) {
    return AValeur.FValeurChiffree.empty() ? String() : AValeur.EnClair();
}

}  // namespace

TFicheCreationNouvelUtilisateur::TFicheCreationNouvelUtilisateur(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_TitreFenetre),
                  1) {
    BorderStyle = bsDialog;
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(kLargeurColonne + 200, 300);

    PanelBouton = Aligne<TVXSkinPanel>(this, this, u"PanelBouton", alBottom, {5, 4, 5, 6});
    PanelBouton->SetHeight(kHauteurBoutons);
    PanelMotDePasse = Aligne<TVXSkinPanel>(this, this, u"PanelMotDePasse", alLeft, {0, 0, 0, 4});
    PanelMotDePasse->SetWidth(kLargeurColonne);
    PanelMessages =
        Aligne<TVXSkinPanel>(this, this, u"PanelMessages", alClient, {kEcartColonnes, 4, 5, 0});

    LabelExplication = Libelle(this, PanelMotDePasse, u"LabelExplication", kMargeHautLibelle);
    LabelExplication->SetWordWrap(true);
    LabelExplication->SetVisible(false);
    LabelNom = Libelle(this, PanelMotDePasse, u"LabelNom", kMargeHautPremierLibelle);
    EditNom = Edition<TVXEdit>(this, PanelMotDePasse, u"EditNom", 0);
    LabelPrenom = Libelle(this, PanelMotDePasse, u"LabelPrenom", kMargeHautLibelle);
    EditPrenom = Edition<TVXEdit>(this, PanelMotDePasse, u"EditPrenom", 1);
    LabelLogin = Libelle(this, PanelMotDePasse, u"LabelLogin", kMargeHautLibelle);
    EditLogin = Edition<TVXEdit>(this, PanelMotDePasse, u"EditLogin", 2);
    LblMotDePasse = Libelle(this, PanelMotDePasse, u"LblMotDePasse", kMargeHautLibelle);
    EditMotDePasse = Edition<TVXEditPassword>(this, PanelMotDePasse, u"EditMotDePasse", 3);
    LblConfirmationMDP = Libelle(this, PanelMotDePasse, u"LblConfirmationMDP", kMargeHautLibelle);
    EditMotDePasseConf = Edition<TVXEditPassword>(this, PanelMotDePasse, u"EditMotDePasseConf", 4);

    // "Valider" at the right edge, "Annuler" left of it.
    BtnOK = Aligne<TVXButton>(this, PanelBouton, u"BtnOK", alRight, {4, 0, 0, 0});
    BtnOK->SetWidth(kLargeurBouton);
    BtnOK->ModalResult = mrOk;
    BtnOK->Default = true;
    BtnCancel = Aligne<TVXButton>(this, PanelBouton, u"BtnCancel", alRight, {4, 0, 0, 0});
    BtnCancel->SetLeft(0);
    BtnCancel->SetWidth(kLargeurBouton);
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->Cancel = true;

    for (TVXEdit* e : {EditNom, EditPrenom, EditLogin, static_cast<TVXEdit*>(EditMotDePasse),
                       static_cast<TVXEdit*>(EditMotDePasseConf)})
        e->OnChange = [this](TControl*) { EditChange(); };
    BtnOK->OnClick = [this](TControl*) { BtnOKClick(); };
    OnShow = [this](TControl*) { FormShow(); };
}

TFicheCreationNouvelUtilisateur::~TFicheCreationNouvelUtilisateur() = default;

void TFicheCreationNouvelUtilisateur::Preparer(
    StringView AExplication, const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
    std::int32_t ATailleMinMotDePasse, IInformationApplication* AInformationApplication) {
    FOptionsGenerationMotDePasse = AOptionsGenerationMotDePasse;
    FTailleMinMotDePasse = ATailleMinMotDePasse;

    LabelNom->SetCaption(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_Nom));
    LabelPrenom->SetCaption(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_Prenom));
    LabelLogin->SetCaption(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_Login));
    LblMotDePasse->SetCaption(
        Format(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_SaisieDuMotDePasse),
               {ATailleMinMotDePasse}));
    LblConfirmationMDP->SetCaption(
        ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_ConfirmationDuMotDePasse));
    BtnOK->SetCaption(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_Valider));
    BtnCancel->SetCaption(ChargerChaineRessource(Fiche_CreationNouvelUtilisateur_RS_Annuler));

    // The rules column is as wide as the confirmation label: the width is
    // set before the view is made, so that its first layout is at the
    // column's final width.
    SetClientSize(LblConfirmationMDP->Width() + PanelMotDePasse->Width() +
                      VXDPI::ValeurSelonDPIDonne(kEcartColonnes, CurrentPPI()),
                  ClientHeight());
    FViewer = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        PanelMessages, ATailleMinMotDePasse, AOptionsGenerationMotDePasse, false, false);
    FViewer->SetAlign(alTop);

    // The link's address comes from the application's product: none without.
    if (AInformationApplication) {
        FLienPolitique = new TLabelLienPolitiqueMdP(this, AInformationApplication);
        FLienPolitique->SetName(u"LienPolitiqueMdP");
        FLienPolitique->SetParent(this);
    }

    SetActiveControl(EditMotDePasse);
    BtnOK->SetEnabled(false);

    if (!AExplication.empty()) {
        LabelExplication->SetCaption(String(AExplication));
        LabelExplication->SetVisible(true);
    }
}

void TFicheCreationNouvelUtilisateur::FormShow() {
    const TMargins& conf = EditMotDePasseConf->Margins();
    SetClientSize(ClientWidth(), EditMotDePasseConf->Top() + EditMotDePasseConf->Height() +
                                     conf.Bottom + PanelMotDePasse->Margins().Bottom +
                                     PanelBouton->Height() + PanelBouton->Margins().Top +
                                     PanelBouton->Margins().Bottom);
    // Below the confirmation edit by the gap that separates its label from
    // it, in the form's coordinates.
    const int haut = EditMotDePasseConf->Height() + 2 * EditMotDePasseConf->Top() -
                     LblConfirmationMDP->Height() - LblConfirmationMDP->Top();
    if (FLienPolitique) {
        FLienPolitique->SetLeft(PanelMotDePasse->Left() + EditMotDePasseConf->Left());
        FLienPolitique->SetTop(PanelMotDePasse->Top() + haut);
    }
    SetActiveControl(EditNom);
}

void TFicheCreationNouvelUtilisateur::EditChange() {
    const String mdp = Trim(EditMotDePasse->Text());
    BtnOK->SetEnabled(!GetNom().empty() && !GetPrenom().empty() &&
                      Trim(EditLogin->Text()).size() >= 2 && !mdp.empty() &&
                      mdp == Trim(EditMotDePasseConf->Text()));
}

void TFicheCreationNouvelUtilisateur::BtnOKClick() {
    // Blanks around the password count for nothing in the rules, but a
    // confirmation typed with other blanks is not taken as confirming it.
    if (EditMotDePasse->Text() != EditMotDePasseConf->Text()) {
        SetModalResult(mrNone);
        return;
    }
    const bool ok = TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
        FTailleMinMotDePasse, FOptionsGenerationMotDePasse, Trim(EditMotDePasse->Text()), {}, true,
        false, FViewer);
    SetModalResult(ok ? mrOk : mrNone);
}

String TFicheCreationNouvelUtilisateur::GetNom() const {
    return Trim(EditNom->Text());
}

String TFicheCreationNouvelUtilisateur::GetPrenom() const {
    return Trim(EditPrenom->Text());
}

TypeLoginChiffre TFicheCreationNouvelUtilisateur::GetLogin() const {
    return TypeLoginChiffre::Create(Trim(EditLogin->Text()));
}

TypeMotDePasseChiffre TFicheCreationNouvelUtilisateur::GetMotDePasse() const {
    return TypeMotDePasseChiffre::Create(Trim(EditMotDePasse->Text()));
}

bool SaisirNouvelUtilisateur(StringView ATitre, StringView AExplication,
                             const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                             std::int32_t ATailleMinMotDePasse,
                             IInformationApplication* AInformationApplication, String& ANom,
                             String& APrenom, TypeLoginChiffre& ALogin,
                             TypeMotDePasseChiffre& AMotDePasse) {
    std::unique_ptr<TFicheCreationNouvelUtilisateur> fiche(
        CreerVXForm<TFicheCreationNouvelUtilisateur>(nullptr));
    if (!ATitre.empty()) fiche->SetCaption(String(ATitre));
    fiche->Preparer(AExplication, AOptionsGenerationMotDePasse, ATailleMinMotDePasse,
                    AInformationApplication);
    fiche->EditNom->SetText(ANom);
    fiche->EditPrenom->SetText(APrenom);
    fiche->EditLogin->SetText(EnClairOuVide(ALogin));
    const String motDePasse = EnClairOuVide(AMotDePasse);
    fiche->EditMotDePasse->SetText(motDePasse);
    fiche->EditMotDePasseConf->SetText(motDePasse);
    if (fiche->ShowModal() != mrOk) return false;
    ANom = fiche->GetNom();
    APrenom = fiche->GetPrenom();
    ALogin = fiche->GetLogin();
    AMotDePasse = fiche->GetMotDePasse();
    return true;
}

}  // namespace vx
