#include "ui/forms/dialogues/VXMessagesNCheckBox.h"

#include <algorithm>

#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// A fit can change the content's width, and the message wraps again at
// the new width: a few rounds settle it.
constexpr int kToursAjustement = 3;
constexpr int kHauteurMin = 80;

TVXCaseHtml* EnCase(TControl* AControle, StringView ANom) {
    if (!AControle) return nullptr;
    auto* c = dynamic_cast<TVXCaseHtml*>(AControle);
    if (!c) throw EInvalidCast(VXSkinCadreNCheckBox_RS_PasUneCase, {String(ANom)});
    return c;
}

bool EstCochee(const TVXCaseHtml* ACase) {
    if (auto* r = dynamic_cast<const TVXRadioButton*>(ACase)) return r->Checked();
    return static_cast<const TVXCustomCheckBox*>(ACase)->Checked();
}

void Cocher(TVXCaseHtml* ACase, bool AValeur) {
    if (auto* r = dynamic_cast<TVXRadioButton*>(ACase))
        r->SetChecked(AValeur);
    else
        static_cast<TVXCustomCheckBox*>(ACase)->SetChecked(AValeur);
}

}  // namespace

TVXCustomNCheckBox::TVXCustomNCheckBox(TVXCustomBoiteDeDialogue* AParent, TFrameNCheckBox* AFrame)
    : FParent(AParent), FFrameNCheck(AFrame) {}

void TVXCustomNCheckBox::Ajuster() {
    TFrameNCheckBox& cadre = *FFrameNCheck;
    const int ppi = cadre.CurrentPPI();
    for (int tour = 0; tour < kToursAjustement; ++tour) {
        const int largeur = cadre.Width();
        cadre.AjusterPanel();
        cadre.Reconstruire();
        if (FLargeurContenu > 0) {
            const int w = VXDPI::ValeurSelonDPIDonne(FLargeurContenu, ppi);
            if (w != cadre.Width()) {
                cadre.SetWidth(w);
                continue;
            }
            const TSize besoin = VXControlsUtils::CalculerTailleSelonAlign(&cadre, true);
            int h = std::max(besoin.cy, VXDPI::ValeurSelonDPIDonne(kHauteurMin, ppi));
            if (cadre.Constraints().MaxHeight > 0) h = std::min(h, cadre.Constraints().MaxHeight);
            FParent->SetTailleContenu(w, h);
            return;
        }
        FParent->AjusterTaille(true);
        if (cadre.Width() == largeur) return;
    }
}

void TVXCustomNCheckBox::SetLargeurContenu(int AWidth) {
    FLargeurContenu = std::max(0, AWidth);
    Ajuster();
}

void TVXCustomNCheckBox::SetTexte(int AIndex, StringView AValue) {
    FFrameNCheck->SetTexte(AIndex, AValue);
    Ajuster();
}

void TVXCustomNCheckBox::SetDisplayHTML(bool AValue) {
    FFrameNCheck->SetDisplayHTML(AValue);
    // The message is rebuilt by the next text change only: callers set the
    // flag before the text.
    FParent->AjusterTaille(true);
}

bool TVXCustomNCheckBox::GetCheckBoxBasChecked() const {
    return FFrameNCheck->CheckBoxBas()->Checked();
}

void TVXCustomNCheckBox::SetCheckBoxBasChecked(bool AValue) {
    FFrameNCheck->CheckBoxBas()->SetChecked(AValue);
}

bool TVXCustomNCheckBox::GetCheckBoxBasEnabled() const {
    return FFrameNCheck->CheckBoxBas()->Enabled();
}

void TVXCustomNCheckBox::SetCheckBoxBasEnabled(bool AValue) {
    FFrameNCheck->CheckBoxBas()->SetEnabled(AValue);
}

TControl* TVXCustomNCheckBox::CaseNommee(StringView ANom) const {
    return EnCase(FFrameNCheck->Controle(ANom), ANom);
}

bool TVXCustomNCheckBox::GetCheckBoxChecked(StringView ANom) const {
    auto* c = static_cast<TVXCaseHtml*>(CaseNommee(ANom));
    return c && EstCochee(c);
}

void TVXCustomNCheckBox::SetCheckBoxChecked(StringView ANom, bool AValue) {
    if (auto* c = static_cast<TVXCaseHtml*>(CaseNommee(ANom))) Cocher(c, AValue);
}

TNotifyEvent TVXCustomNCheckBox::GetCheckBoxOnClick(StringView ANom) const {
    TControl* c = CaseNommee(ANom);
    return c ? c->OnClick : TNotifyEvent();
}

void TVXCustomNCheckBox::SetCheckBoxOnClick(StringView ANom, TNotifyEvent AValue) {
    if (TControl* c = CaseNommee(ANom)) c->OnClick = std::move(AValue);
}

bool TVXCustomNCheckBox::GetCheckBoxEnabled(StringView ANom) const {
    const TControl* c = FFrameNCheck->Controle(ANom);
    return c && c->Enabled();
}

void TVXCustomNCheckBox::SetCheckBoxEnabled(StringView ANom, bool AValue) {
    if (TControl* c = FFrameNCheck->Controle(ANom)) c->SetEnabled(AValue);
}

void TVXCustomNCheckBox::AjouterCase(TControl* ACase, StringView ATexte, int ANiveau,
                                     StringView ANom, int APosition) {
    FFrameNCheck->AjouterControle(ACase, ANiveau, String(ANom.empty() ? ATexte : ANom), APosition);
    Ajuster();
}

void TVXCustomNCheckBox::AjouterUneCheckBox(StringView ATexte, int ANiveau, StringView ANom,
                                            int APosition, bool AChecked, TNotifyEvent AOnClick) {
    auto* c = new TVXCheckBox(FFrameNCheck);
    c->SetWordWrap(true);
    c->SetCheckedSansEvenement(AChecked);
    c->SetCaption(String(ATexte));
    c->OnClick = std::move(AOnClick);
    c->SetTargetHeight(FFrameNCheck->Height());
    AjouterCase(c, ATexte, ANiveau, ANom, APosition);
}

void TVXCustomNCheckBox::AjouterUnRadioButton(StringView ATexte, int ANiveau, StringView ANom,
                                              int APosition, bool AChecked, TNotifyEvent AOnClick) {
    auto* r = new TVXRadioButton(FFrameNCheck);
    r->SetWordWrap(true);
    r->SetCaption(String(ATexte));
    r->OnClick = std::move(AOnClick);
    r->SetTargetHeight(FFrameNCheck->Height());
    AjouterCase(r, ATexte, ANiveau, ANom, APosition);
    // Checked once in the panel, so that it unchecks the others of its group.
    if (AChecked) r->SetCheckedSansEvenement(true);
}

void TVXCustomNCheckBox::AjouterUnBouton(StringView ATitre, StringView ANom, int APosition,
                                         TNotifyEvent AOnClick) {
    auto* b = new TButtonChoix(FFrameNCheck);
    b->SetGroupeAlignement(taLeftJustify);
    b->SetCaption(String(ATitre));
    b->OnClick = std::move(AOnClick);
    b->MesurerLargeurNaturelle();
    AjouterCase(b, ATitre, 0, ANom, APosition);
}

bool TVXCustomNCheckBox::GetHtmlNodeChecked(StringView AID) const {
    for (THtmlContent* noeud : FFrameNCheck->HTMLViewer()->Document().FFlatChildNodes) {
        auto* entree = dynamic_cast<THtmlInLine*>(noeud);
        if (!entree || entree->FInLineType != hiInput || entree->FId != AID) continue;
        const TypeInputAttribute genre = entree->FInputAttribute;
        if (genre == iaCheckbox || genre == iaRadio || genre == iaToggleSwitch)
            return entree->FChecked;
    }
    return false;
}

TVXSkinBoiteDeDialogueNCheckBox::TVXSkinBoiteDeDialogueNCheckBox(TComponent* AOwner,
                                                                 TVXBDBoutons AButtons,
                                                                 StringView ACaption)
    : TBoiteNCheckBox(new TFrameNCheckBox(nullptr), AOwner, AButtons, ACaption) {}

void TVXSkinBoiteDeDialogueNCheckBox::ApresInitialisationFiche() {
    TBoiteNCheckBox::ApresInitialisationFiche();
    ApresCreation();
}

TVXConfirmationNCheckBox::TVXConfirmationNCheckBox(TComponent* AOwner, TVXBDBoutons AButtons)
    : TBoiteNCheckBox(new TFrameNCheckBox(nullptr), AOwner, AButtons) {}

TVXInformationNCheckBox::TVXInformationNCheckBox(TComponent* AOwner, TVXBDBoutons AButtons)
    : TBoiteNCheckBox(new TFrameNCheckBox(nullptr), AOwner) {
    SetBoutons(AButtons + TVXBDBoutons{VXBFermer});
}

}  // namespace vx
