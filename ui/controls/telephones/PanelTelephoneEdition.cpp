#include "ui/controls/telephones/PanelTelephoneEdition.h"

#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace VXTelephones {

Char GlypheGenre(TypeGenreTelephone AGenre) {
    switch (AGenre) {
        case TGTFixe:
            return 0xF015;
        case TGTMobile:
            return 0xF10B;
        case TGTBureau:
            return 0xF0B1;
        case TGTFax:
            return 0xE936;
    }
    return 0;
}

}  // namespace VXTelephones

namespace {

// A field or box of the line: its parent and owner is the line, it aligns
// with margins and is reached by Tab.
template <class T>
T* CreerEnfant(TPanelTelephoneEdition* ALigne, int AMargeGauche, int AOrdre) {
    auto* enfant = new T(ALigne);
    enfant->SetParent(ALigne);
    enfant->SetAlignWithMargins(true);
    enfant->SetMargins({AMargeGauche, 0, 0, 0});
    enfant->TabStop = true;
    enfant->SetTabOrder(AOrdre);
    return enfant;
}

}  // namespace

TPanelTelephoneEdition::TPanelTelephoneEdition(TComponent* AOwner, TypeGenreTelephone AGenre)
    : TVXCustomSkinPanel(AOwner), FGenre(AGenre) {
    SetGestionActivation(true);
    Font().SetStyle({fsBold});
    FontChanged();
    SetHeight(VXDPI::LargeurStandardSelonDPIDonne(CurrentPPI()));

    // The prefix field's left margin is the glyph's zone.
    FEditionIndicatif =
        CreerEnfant<TVXEditMask>(this, VXDPI::LargeurStandardSelonDPIDonne(CurrentPPI()) + 3, 1);
    FEditionIndicatif->SetEditMask(String(VXTelephones::MasqueEditionIndicatif));
    FEditionIndicatif->OnChange = [this](TControl*) { IndicatifModifie(); };

    FEditionNumero = CreerEnfant<TVXEditMask>(this, 3, 2);
    FEditionNumero->SetEditMask(Type_Telephone::MasqueNumero());
    FEditionNumero->OnChange = [this](TControl*) { NumeroModifie(); };

    FCaseSMS = CreerEnfant<TVXCheckBox>(this, 3, 3);
    FCaseSMS->SetAutoSize(true);
    FCaseSMS->SetWordWrap(false);
    FCaseSMS->OnClick = [this](TControl*) { CaseSMSClic(); };
    FCaseSMS->SetCaption(ChargerChaineRessource(VXTelephones_RS_SMS));

    // Left-aligned controls keep their order of position: each starts to
    // the right of the one before, so that they stand left to right.
    DisableAlign();
    int gauche = 0;
    for (TControl* c : {static_cast<TControl*>(FEditionIndicatif),
                        static_cast<TControl*>(FEditionNumero), static_cast<TControl*>(FCaseSMS)}) {
        c->SetLeft(gauche++);
        c->SetAlign(alLeft);
    }
    EnableAlign();
    MettreAJourAffichage();
}

void TPanelTelephoneEdition::SetGestionSMS(bool AValeur) {
    FGestionSMS = AValeur;
    MettreAJourAffichage();
}

void TPanelTelephoneEdition::SetAccepteSMS(bool AValeur) {
    FAccepteSMS = AValeur;
    MettreAJourAffichage();
}

void TPanelTelephoneEdition::MettreAJourAffichage() {
    // Writing a field fires its OnChange as typing does, so the owner also
    // hears of the values a layout puts there.
    if (FEditionNumero->Text() != FNumero) FEditionNumero->SetText(FNumero);
    if (FEditionIndicatif->Text() != FIndicatif) FEditionIndicatif->SetText(FIndicatif);

    const bool visible = FGestionSMS && FGenre == TGTMobile;
    FCaseSMS->SetVisible(visible);
    if (visible) {
        const bool actif = !FNumero.empty();
        FCaseSMS->SetEnabled(actif);
        FCaseSMS->SetCheckedSansEvenement(actif && FAccepteSMS);
        FCaseSMS->SetAutoSize(true);
    } else {
        FCaseSMS->SetAutoSize(false);
        FCaseSMS->SetWidth(0);
        FCaseSMS->SetCheckedSansEvenement(false);
    }
}

void TPanelTelephoneEdition::AjusterTailles() {
    SetHeight(VXDPI::LargeurStandardSelonDPIDonne(CurrentPPI()));
    // Measured in the line's own (bold) font: a field shows every position
    // of its mask, plus a little room for its frame.
    TBitmap mesure(1, 1);
    TCanvas& canvas = mesure.Canvas();
    canvas.Font.Assign(Font());
    const int marge = VXDPI::ValeurSelonDPIDonne(4, CurrentPPI());
    FEditionIndicatif->SetWidth(canvas.TextWidth(u"_____") + marge);
    const TMasqueSaisie masque(FEditionNumero->EditMask());
    FEditionNumero->SetWidth(canvas.TextWidth(masque.TexteEditionVide() + u" ") + marge);
}

int TPanelTelephoneEdition::LargeurNecessaire() {
    AjusterTailles();
    int largeur = FEditionNumero->BoundsRect().Right;
    // The box's margin counts too, or the box would be cut on the right.
    if (FCaseSMS->Visible()) largeur += FCaseSMS->Margins().Left + FCaseSMS->Width();
    return largeur;
}

void TPanelTelephoneEdition::SignalerNumeroRefuse(const String& ARaison) {
    FEditionNumero->Hint = ARaison;
    FEditionNumero->ShowHint = !ARaison.empty();
}

TRect TPanelTelephoneEdition::ZoneGlyphe() const {
    const int marge = VXDPI::ValeurSelonDPIDonne(2, CurrentPPI());
    return {0, marge, FEditionIndicatif->Margins().Left, Height() - marge};
}

void TPanelTelephoneEdition::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
    AjusterTailles();
}

void TPanelTelephoneEdition::Paint() {
    TVXCustomSkinPanel::Paint();
    const Char glyphe[] = {VXTelephones::GlypheGenre(FGenre)};
    DessinerTexteOrnafont(*Canvas(), ZoneGlyphe(), StringView(glyphe, 1), taCenter, vaCenter,
                          fsNone, fcNone, vaTop, efsNormal, clNone, clNone);
}

void TPanelTelephoneEdition::IndicatifModifie() {
    FIndicatif = FEditionIndicatif->Text();
    if (OnIndicatifChanged) OnIndicatifChanged(this);
}

void TPanelTelephoneEdition::NumeroModifie() {
    FNumero = FEditionNumero->Text();
    MettreAJourAffichage();
    if (OnNumeroChanged) OnNumeroChanged(this);
}

void TPanelTelephoneEdition::CaseSMSClic() {
    FAccepteSMS = FCaseSMS->Checked();
    if (OnAccepteSMSChanged) OnAccepteSMSChanged(this);
}

}  // namespace vx
