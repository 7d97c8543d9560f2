#include "ui/controls/saisies/VXPanelEdit.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The height of one entry line, at 96 DPI.
constexpr int kHauteurLigne = 20;
// The zone of an entry field: this far in from the left and right sides.
constexpr int kRetraitZone = 3;
constexpr TColor kFondDesactive{0xEFEFEF};

}  // namespace

TVXPanelEdit::TVXPanelEdit(TComponent* AOwner) : TCustomPanel(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsTous);
    SetColor(clWhite);
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
}

void TVXPanelEdit::SetAlignment(TAlignment A) {
    if (FAlignment == A) return;
    FAlignment = A;
    Invalidate();
}

int TVXPanelEdit::HauteurLigne() const {
    return VXDPI::ValeurSelonDPIDonne(kHauteurLigne, CurrentPPI());
}

bool TVXPanelEdit::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TCustomPanel::CanResize(ANouvelleLargeur, ANouvelleHauteur);
    ANouvelleHauteur = HauteurLigne();
    return r;
}

bool TVXPanelEdit::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const bool r = TCustomPanel::CanAutoSize(ANouvelleLargeur, ANouvelleHauteur);
    ANouvelleHauteur = HauteurLigne();
    return r;
}

void TVXPanelEdit::EnabledChanged() {
    TCustomPanel::EnabledChanged();
    Invalidate();
}

TColor TVXPanelEdit::CouleurFondChamp() const {
    return Enabled() ? VXJeuxCouleurs::CouleurFondSaisie(false) : kFondDesactive;
}

TRect TVXPanelEdit::GetZoneEdition(std::uint8_t) {
    TFont& police = Font();
    const int hauteur = VXDrawText::TaillePoliceSelonDPI(&police, u"0", CurrentPPI()).cy;
    const int haut = (ClientHeight() - hauteur) / 2;
    return {kRetraitZone, haut, ClientWidth() - kRetraitZone, haut + hauteur};
}

void TVXPanelEdit::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect client = ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(client);
    TRect champ{client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1};
    canvas.Brush.Color = CouleurFondChamp();
    canvas.FillRect(champ);
    if (!Caption().empty()) {
        TRect texte{champ.Left + 2, champ.Top + 1, champ.Right - 2, champ.Bottom - 1};
        canvas.Brush.Style = bsClear;
        canvas.Font = Font();
        if (!Enabled()) canvas.Font.SetColor(clInactiveCaptionText);
        std::uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX;
        if (FAlignment == taRightJustify) flags |= DT_RIGHT;
        if (FAlignment == taCenter) flags |= DT_CENTER;
        canvas.DrawText(Caption(), texte, flags);
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = VXJeuxCouleurs::CouleurTexteContraste();
    canvas.FrameRect(client);
    Declencher(OnPaint, this);
}

}  // namespace vx
