#include "console/users/EcranMotDePasse.h"

#include <memory>
#include <vector>

#include "console/dialogues/BoutonsFiche.h"
#include "console/users/UtilitaireMotDePasseFrame.h"
#include "console/users/ViewerContraintesMDP.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Qui.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurClient = 456;
constexpr int kHauteurClient = 238;
constexpr int kLargeurGauche = 201;
constexpr int kHauteurBoutons = 36;
constexpr int kLargeurBouton = 80;
constexpr int kMarge = 8;
constexpr int kEcartLibelle = 2;
constexpr int kPasLigne = 48;
constexpr int kEssais = 3;
constexpr Char kEntree = 13;

}  // namespace

TEcranMotDePasse::TEcranMotDePasse(TComponent* AOwner, int AIndexSkin)
    : TVXSkinForm(AOwner, AIndexSkin) {
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(kLargeurClient, kHauteurClient);

    Panel4 = CreerPanneauAligne(this, u"Panel4", alBottom);
    Panel4->SetHeight(kHauteurBoutons);
    Panel3 = CreerPanneauAligne(this, u"Panel3", alLeft);
    Panel3->SetWidth(kLargeurGauche);
    PanelMessages = CreerPanneauAligne(this, u"PanelMessages", alClient);

    // Label above edit, four times, in the order the user goes.
    int top = kMarge;
    auto ligne = [this, &top](TVXLabel*& ALabel, const char16_t* ANomLabel, auto* AEdit,
                              const char16_t* ANomEdit, int ATag) {
        ALabel = new TVXLabel(this);
        ALabel->SetName(ANomLabel);
        ALabel->SetParent(Panel3);
        ALabel->SetLeft(kMarge);
        ALabel->SetTop(top);
        AEdit->SetName(ANomEdit);
        AEdit->SetParent(Panel3);
        AEdit->Tag = ATag;
        AEdit->SetBounds(kMarge, top + ALabel->Height() + kEcartLibelle,
                         kLargeurGauche - 2 * kMarge, AEdit->Height());
        AEdit->OnChange = [this](TControl*) { ControlerEtatEdition(); };
        top += kPasLigne;
    };
    PUserName = new TVXEdit(this);
    ligne(LUserName, u"LUserName", PUserName, u"PUserName", 1);
    POldPassword = new TVXEditPassword(this);
    ligne(LOldPassword, u"LOldPassword", POldPassword, u"POldPassword", 2);
    PNewPassword = new TVXEditPassword(this);
    ligne(LNewPassword, u"LNewPassword", PNewPassword, u"PNewPassword", 3);
    PConfirmation = new TVXEditPassword(this);
    ligne(LConfirmation, u"LConfirmation", PConfirmation, u"PConfirmation", 4);
    POldPassword->SetTabOrder(0);
    PUserName->SetTabOrder(1);
    PNewPassword->SetTabOrder(2);
    PConfirmation->SetTabOrder(3);
    PUserName->SetEnabled(false);
    PUserName->SetReadOnly(true);

    auto entree = [](auto AAction) {
        return [AAction](TControl*, Char& AKey) {
            if (AKey != kEntree) return;
            AKey = 0;
            AAction();
        };
    };
    PUserName->OnKeyPress = entree([this] { SetActiveControl(POldPassword); });
    POldPassword->OnKeyPress = entree([this] { OldPasswordEntree(); });
    PNewPassword->OnKeyPress = entree([this] { SetActiveControl(PConfirmation); });
    PConfirmation->OnKeyPress = entree([this] { ConfirmationEntree(); });

    // Right-aligned: the first made stands rightmost.
    auto bouton = [this](const char16_t* ANom) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(Panel4);
        b->SetWidth(kLargeurBouton);
        b->SetAlign(alRight);
        b->SetAlignWithMargins(true);
        b->SetMargins({kMarge / 2, kMarge / 2 + 2, kMarge, kMarge / 2 + 2});
        return b;
    };
    BAnnuler = bouton(u"BAnnuler");
    BAnnuler->Cancel = true;
    BAnnuler->ModalResult = mrCancel;
    BValider = bouton(u"BValider");
    BValider->SetEnabled(false);
    BValider->OnClick = [this](TControl*) { BValiderClick(); };

    SetCaption(ChargerChaineRessource(EcrMotDePasse_RS_TitreFenetre));
    LUserName->SetCaption(ChargerChaineRessource(EcrMotDePasse_RS_TCodeUtilisateur));
    LOldPassword->SetCaption(ChargerChaineRessource(EcrMotDePasse_RS_OldMotDePasse));
    LNewPassword->SetCaption(ChargerChaineRessource(EcrMotDePasse_RS_NewMotDePasse));
    LConfirmation->SetCaption(ChargerChaineRessource(EcrMotDePasse_RS_Confirmation));
    BAnnuler->SetCaption(ChargerChaineRessource(Chaines_OV_RS_Annuler));
    BValider->SetCaption(ChargerChaineRessource(Chaines_OV_RS_Valider));
}

void TEcranMotDePasse::ModifierMotDePasse(RefPtr<IGestionBaseUtilisateurs> AGestionBase) {
    std::unique_ptr<TEcranMotDePasse> ecran(CreerVXForm<TEcranMotDePasse>(nullptr, 1));
    ecran->SetGestionBase(std::move(AGestionBase));
    ecran->ShowModal();
}

TBaseXiUTI* TEcranMotDePasse::Base() const {
    return FGestionBase ? FGestionBase->GetBaseUTI() : nullptr;
}

bool TEcranMotDePasse::LireUtilisateurSession(std::uint32_t& ANumero,
                                              TypeUtilisateur& AUtilisateur) const {
    ANumero = 0;
    TBaseXiUTI* base = Base();
    TQui* qui = base ? base->GetQui() : nullptr;
    if (!qui || !base->Utilisateur) return false;
    ANumero = base->Utilisateur->GetNumeroDIdent(qui->GetIdentUtilisateur());
    return ANumero != 0 && base->Utilisateur->Lire(ANumero, AUtilisateur);
}

void TEcranMotDePasse::DoShow() {
    FormShow();
    TVXSkinForm::DoShow();
}

void TEcranMotDePasse::FormShow() {
    FEtat = eemAucun;
    std::uint32_t numero = 0;
    TypeUtilisateur utilisateur;
    const String login = LireUtilisateurSession(numero, utilisateur)
                             ? utilisateur.SecretAuthentification.Login.EnClair()
                             : String();
    PUserName->SetText(login);
    // A user without login types the code he is known by.
    PUserName->SetEnabled(login.empty());
    PUserName->SetReadOnly(!login.empty());
    SetActiveControl(login.empty() ? static_cast<TWinControl*>(PUserName) : POldPassword);
    ControlerEtatEdition();
    FEssaisRestants = kEssais;

    if (FViewer) return;
    RefPtr<IInformationApplication> application;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(application);
    // The link fills the bar left of the buttons (the right-aligned ones
    // are placed first), level with them and with the labels above. It
    // needs the application's product for its address: none without.
    if (application) {
        FLienPolitique = new TLabelLienPolitiqueMdP(this, application.get());
        FLienPolitique->SetName(u"LienPolitiqueMdP");
        FLienPolitique->SetParent(Panel4);
        FLienPolitique->SetAlign(alClient);
        FLienPolitique->SetAlignWithMargins(true);
        FLienPolitique->SetMargins({LConfirmation->Left(), BAnnuler->Margins().Top, 0, 0});
    }

    TBaseXiUTI* base = Base();
    TParametresSaisieMotsDePasse* regles = base ? base->ParametresSaisieMotsDePasse : nullptr;
    FViewer = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        PanelMessages, regles ? regles->GetTailleMinMotDePasse() : 0,
        regles ? regles->GetOptionsGenerationMotDePasse() : TypeOptionsGenerationMotDePasse{}, true,
        false);
    FViewer->SetAlign(alTop);
}

void TEcranMotDePasse::ControlerEtatEdition() {
    const TEtatEditionMotDePasse ancien = FEtat;
    FEtat = eemActuelSeul;
    std::uint32_t numero = 0;
    TypeUtilisateur utilisateur;
    if (LireUtilisateurSession(numero, utilisateur) &&
        utilisateur.SecretAuthentification.VerifierMotDePasse(
            TypeMotDePasseChiffre::Create(POldPassword->Text()))) {
        FEtat = eemActuelCorrect;
        if (PConfirmation->Text() == PNewPassword->Text()) FEtat = eemConfirmationOK;
    }
    if (FEtat == ancien) return;
    POldPassword->SetEnabled(FEtat >= eemActuelSeul);
    PNewPassword->SetEnabled(FEtat >= eemActuelCorrect);
    PConfirmation->SetEnabled(FEtat >= eemActuelCorrect);
    BValider->SetEnabled(FEtat == eemConfirmationOK);
    // Emptying runs this again, which then finds the state unchanged.
    for (TVXEditPassword* e : {POldPassword, PNewPassword, PConfirmation})
        if (!e->Enabled()) e->SetText({});
}

void TEcranMotDePasse::OldPasswordEntree() {
    if (FEtat >= eemActuelCorrect) {
        SetActiveControl(PNewPassword);
        return;
    }
    I_MessageSimple::AfficherErreur(ChargerChaineRessource(EcrMotDePasse_RS_ActuelIncorrect));
    if (--FEssaisRestants <= 0) SetModalResult(mrCancel);
}

void TEcranMotDePasse::ConfirmationEntree() {
    if (FEtat == eemConfirmationOK)
        BValiderClick();
    else
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(EcrMotDePasse_RS_ConfirmationIncorrecte));
}

void TEcranMotDePasse::BValiderClick() {
    // Enciphering trims the clear text: the rules see what will be kept.
    const TypeMotDePasseChiffre nouveau = TypeMotDePasseChiffre::Create(PNewPassword->Text());
    std::uint32_t numero = 0;
    TypeUtilisateur utilisateur;
    std::vector<String> interdites;
    if (LireUtilisateurSession(numero, utilisateur))
        interdites = {utilisateur.Nom, utilisateur.SecretAuthentification.Login.EnClair()};
    TBaseXiUTI* base = Base();
    TParametresSaisieMotsDePasse* regles = base ? base->ParametresSaisieMotsDePasse : nullptr;
    if (regles && !TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
                      regles->GetTailleMinMotDePasse(), regles->GetOptionsGenerationMotDePasse(),
                      nouveau.EnClair(), interdites, false, false, FViewer))
        return;
    try {
        // Without rules nothing says the password is acceptable: not sent.
        if (!base || !regles) throw Exception(Chaines_OV_RS_ModificationImpossible);
        base->GetService<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(
            numero, MotDePasseEnEchange(nouveau), 0);
    } catch (...) {
        // Whatever the server or the channel answered, the password is not
        // changed: said once, and the screen closes.
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(Chaines_OV_RS_ModificationImpossible));
    }
    SetModalResult(mrOk);
}

}  // namespace vx
