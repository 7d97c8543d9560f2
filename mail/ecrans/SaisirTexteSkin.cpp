#include "mail/ecrans/SaisirTexteSkin.h"

#include <algorithm>
#include <memory>

#include "foundation/text/ChainesBase.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/drawing/texte/DessinTexte.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10, kEcartLibelle = 6, kLargeurChampParDefaut = 240;
constexpr int kLargeurBouton = 70, kHauteurBouton = 25, kEcartBoutons = 6;

}  // namespace

TFicheTexteSkin::TFicheTexteSkin(TComponent* AOwner) : TVXSkinForm(AOwner, u"", 1) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;

    LabelAffecter = new TVXLabel(this);
    LabelAffecter->SetName(u"LabelAffecter");
    LabelAffecter->SetParent(this);
    LabelAffecter->SetAutoSize(true);

    EditTexte = new TVXEditMask(this);
    EditTexte->SetName(u"EditTexte");
    EditTexte->SetParent(this);

    auto bouton = [this](const char16_t* ANom, int AResultat) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(this);
        b->ModalResult = AResultat;
        b->SetAnchors(akRight | akBottom);
        return b;
    };
    BtnAnnuler = bouton(u"BtnAnnuler", mrCancel);
    BtnAnnuler->Cancel = true;
    BtnValider = bouton(u"BtnValider", mrOk);
    BtnValider->Default = true;
    Disposer(kLargeurChampParDefaut);
}

void TFicheTexteSkin::Disposer(int ALargeurChamp) {
    const int hautChamp = kMarge + 8;
    LabelAffecter->SetLeft(kMarge);
    LabelAffecter->SetTop(hautChamp + (EditTexte->Height() - LabelAffecter->Height()) / 2);
    const int gaucheChamp = LabelAffecter->Left() + LabelAffecter->Width() + kEcartLibelle;
    const int largeur = std::max(kLargeurMin, gaucheChamp + ALargeurChamp + kMarge);
    // Cleared first: the size set below must pass them.
    SetConstraints({});
    SetClientSize(largeur, kHauteur);
    EditTexte->SetBounds(gaucheChamp, hautChamp, largeur - kMarge - gaucheChamp,
                         EditTexte->Height());
    const int hautBoutons = kHauteur - kMarge - kHauteurBouton;
    BtnAnnuler->SetBounds(largeur - kMarge - kLargeurBouton, hautBoutons, kLargeurBouton,
                          kHauteurBouton);
    BtnValider->SetBounds(BtnAnnuler->Left() - kEcartBoutons - kLargeurBouton, hautBoutons,
                          kLargeurBouton, kHauteurBouton);
    // Fixed height; the width follows the field, never below the least.
    SetConstraints(
        {.MinWidth = kLargeurMin, .MinHeight = Height(), .MaxWidth = 0, .MaxHeight = Height()});
}

void TFicheTexteSkin::Preparer(const String& ACaption, int ALongueurMax, const String& ALibelle,
                               bool AAjusterLargeur, const String& ATexte, bool AModifiable) {
    SetCaption(ACaption);
    LabelAffecter->SetCaption(ALibelle);
    EditTexte->SetMaxLength(ALongueurMax);
    EditTexte->SetText(ATexte);
    EditTexte->SetEnabled(AModifiable);
    int largeurChamp = EditTexte->Width();
    if (AAjusterLargeur && ALongueurMax > 0) {
        // The letter "W" is the widest of the form's font: the longest text
        // fits whatever it holds.
        const int w = VXDrawText::TaillePoliceSelonDPI(&Font(), u"W", CurrentPPI()).cx;
        largeurChamp = ALongueurMax * w;
    }
    Disposer(largeurChamp);
}

String TFicheTexteSkin::TexteSaisi() const {
    return Trim(EditTexte->Text());
}

void TFicheTexteSkin::DoShow() {
    BtnValider->SetCaption(ChargerChaineRessource(SaisirTexteSkin_RS_SaisirTexteSupConstValider));
    BtnAnnuler->SetCaption(ChargerChaineRessource(SaisirTexteSkin_RS_SaisirTexteSupConstAnnuler));
    SetActiveControl(EditTexte->Enabled() ? static_cast<TWinControl*>(EditTexte) : BtnValider);
    TVXSkinForm::DoShow();
}

namespace SaisirTexteSkin {

bool SaisirTexte(const String& ACaption, int ALongueurMax, const String& ALibelle,
                 bool AAjusterLargeur, String& ATexte, bool AModifiable) {
    std::unique_ptr<TFicheTexteSkin> fiche(CreerVXForm<TFicheTexteSkin>(nullptr));
    fiche->Preparer(ACaption, ALongueurMax, ALibelle, AAjusterLargeur, ATexte, AModifiable);
    if (fiche->ShowModal() != mrOk) return false;
    ATexte = fiche->TexteSaisi();
    return true;
}

}  // namespace SaisirTexteSkin

}  // namespace vx
