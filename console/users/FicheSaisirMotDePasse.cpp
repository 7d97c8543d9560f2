#include "console/users/FicheSaisirMotDePasse.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "console/users/UtilitaireMotDePasseFrame.h"
#include "console/users/ViewerContraintesMDP.h"
#include "foundation/text/ChainesBase.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurClient = 512;
constexpr int kHauteurClient = 96;
constexpr int kLargeurDroite = 270;
constexpr int kLargeurSaisie = 238;
constexpr int kHauteurBoutons = 39;
constexpr int kLargeurBouton = 80;
constexpr int kMarge = 8;

}  // namespace

TFicheSaisirMotDePasse::TFicheSaisirMotDePasse(TComponent* AOwner, int AIndexSkin)
    : TVXSkinForm(AOwner, AIndexSkin) {
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(kLargeurClient, kHauteurClient);

    PanelBoutton = CreerPanneauAligne(this, u"PanelBoutton", alBottom);
    PanelBoutton->SetHeight(kHauteurBoutons);
    PanelDroite = CreerPanneauAligne(this, u"PanelDroite", alRight);
    PanelDroite->SetWidth(kLargeurDroite);
    PanelSaisie = CreerPanneauAligne(this, u"PanelSaisie", alLeft);
    PanelSaisie->SetWidth(kLargeurSaisie);

    LabelAffecter = new TVXLabel(this);
    LabelAffecter->SetName(u"LabelAffecter");
    LabelAffecter->SetParent(PanelSaisie);
    LabelAffecter->SetLeft(kMarge);
    LabelAffecter->SetTop(kMarge);
    EditTexte = new TVXEdit(this);
    EditTexte->SetName(u"EditTexte");
    EditTexte->SetParent(PanelSaisie);
    EditTexte->SetBounds(kMarge, 2 * kMarge + LabelAffecter->Height(), kLargeurSaisie - 2 * kMarge,
                         EditTexte->Height());
    EditTexte->OnChange = [this](TControl*) { EditTexteChange(); };

    // Right-aligned: the first made stands rightmost, Valider there.
    auto bouton = [this](const char16_t* ANom, TModalResult AResultat) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(PanelBoutton);
        b->SetWidth(kLargeurBouton);
        b->SetAlign(alRight);
        b->SetAlignWithMargins(true);
        b->SetMargins({kMarge / 2, kMarge, kMarge, kMarge});
        b->ModalResult = AResultat;
        return b;
    };
    BtnValider = bouton(u"BtnValider", mrOk);
    BtnValider->Default = true;
    BtnValider->OnClick = [this](TControl*) { BtnValiderClick(); };
    BtnAnnule = bouton(u"BtnAnnule", mrCancel);
    BtnAnnule->Cancel = true;

    SetCaption(ChargerChaineRessource(SaisirMotdePasse_RS_MotDePasse));
    LabelAffecter->SetCaption(ChargerChaineRessource(SaisirMotdePasse_RS_SaisieMotDePasse));
    BtnValider->SetCaption(ChargerChaineRessource(SaisirMotdePasse_RS_SaisirTexteSupConstValider));
    BtnAnnule->SetCaption(ChargerChaineRessource(SaisirMotdePasse_RS_SaisirTexteSupConstAnnuler));
}

void TFicheSaisirMotDePasse::Initialiser(
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
    std::int32_t ATailleMinMotDePasse, int ALongueurMax, std::vector<String> AChainesInterdites,
    IInformationApplication* AInformationApplication) {
    FOptionsGenerationMotDePasse = AOptionsGenerationMotDePasse;
    FTailleMinMotDePasse = ATailleMinMotDePasse;
    FChainesInterdites = std::move(AChainesInterdites);
    EditTexte->SetMaxLength(ALongueurMax);

    // The link fills the bar left of the buttons (the right-aligned ones
    // are placed first), level with them and with the label above. It
    // needs the application's product for its address: none without.
    if (AInformationApplication) CreerLienPolitique(AInformationApplication);

    FViewer = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        PanelDroite, FTailleMinMotDePasse, FOptionsGenerationMotDePasse,
        !FChainesInterdites.empty(), false);
    FViewer->SetAlign(alTop);
    AjusterHauteur();
}

void TFicheSaisirMotDePasse::CreerLienPolitique(IInformationApplication* AInformationApplication) {
    FLienPolitique = new TLabelLienPolitiqueMdP(this, AInformationApplication);
    FLienPolitique->SetName(u"LienPolitiqueMdP");
    FLienPolitique->SetParent(PanelBoutton);
    FLienPolitique->SetAlign(alClient);
    FLienPolitique->SetAlignWithMargins(true);
    FLienPolitique->SetMargins({LabelAffecter->Left(), BtnAnnule->Margins().Top, 0, 0});
}

void TFicheSaisirMotDePasse::AjusterHauteur() {
    if (!FViewer) return;
    SetClientSize(ClientWidth(),
                  std::max(ClientHeight(), FViewer->Height() + PanelBoutton->Height()));
}

void TFicheSaisirMotDePasse::DoShow() {
    // The rules laid out anew at the shown form's scale, then the form
    // made tall enough for them. A text given beforehand is judged as a
    // typed one would be.
    bool valide = false;
    if (!EditTexte->Text().empty())
        valide = Verifier(EditTexte->Text());
    else if (FViewer)
        FViewer->Afficher(FTailleMinMotDePasse,
                          TUtilitaireMotDePasseFrame::LignesApplicables(
                              FTailleMinMotDePasse, FOptionsGenerationMotDePasse,
                              !FChainesInterdites.empty(), false),
                          false);
    AjusterHauteur();
    SetActiveControl(EditTexte);
    BtnValider->SetEnabled(valide && !Trim(EditTexte->Text()).empty());
    TVXSkinForm::DoShow();
}

bool TFicheSaisirMotDePasse::Verifier(StringView AMotDePasse) {
    return TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
        FTailleMinMotDePasse, FOptionsGenerationMotDePasse, AMotDePasse, FChainesInterdites, false,
        false, FViewer);
}

void TFicheSaisirMotDePasse::EditTexteChange() {
    BtnValider->SetEnabled(Verifier(EditTexte->Text()));
    AjusterHauteur();
}

void TFicheSaisirMotDePasse::BtnValiderClick() {
    // Blanks typed around the password are not part of it: the trimmed
    // text is what must pass the rules.
    EditTexte->SetText(Trim(EditTexte->Text()));
    if (!Verifier(EditTexte->Text())) SetModalResult(mrNone);
}

String TFicheSaisirMotDePasse::GetMotDePasseSaisi() const {
    return EditTexte->Text();
}

}  // namespace vx
