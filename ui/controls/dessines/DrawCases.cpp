#include "ui/controls/dessines/DrawCases.h"

#include "ui/controls/dessines/ClicAvecEtat.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"

namespace vx {

void TDrawCBRB::CalculerTailleTexte() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const TPoint etendue = canvas->TextExtent(FCaption);
    FTextSize = {etendue.X, etendue.Y};
}

int TDrawCBRB::MesurerLargeurNaturelle() {
    PreparerCanvas();
    // PreparerCanvas measures only when the font size changes: the caption
    // may have changed since.
    CalculerTailleTexte();
    const int cote = GetHeight();
    return FCaption.empty() ? cote : 2 * cote + FTextSize.cx;
}

void TDrawCBRB::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const TPoint p = GetPosition();
    const int cote = GetHeight();
    DessinerCase({p.X, p.Y, p.X + cote, p.Y + cote},
                 TypeEtatCase{FChecked, false, GetEnabled(), Hot(), false});
    if (FCaption.empty()) return;
    PreparerCanvas();
    const TRect bornes = GetBoundsRect();
    const TRect legende{bornes.Left + cote + FCharSize.cy / 3, bornes.Top, bornes.Right,
                        bornes.Bottom};
    if (!Hot()) {
        if (!GetEnabled()) canvas->Font.SetColor(CouleurPolice(false));
        canvas->Brush.Style = bsClear;
        VXDrawText::DessinerTexteAligneDansRect(*canvas, legende, FCaption, taLeftJustify,
                                                {dtoSingleLine}, clNone);
    }
    FTextRect = legende;
}

void TDrawCBRB::Click() {
    CliquerEnChangeant(*this, [this] { SetChecked(EtatApresClic()); });
}

int TDrawCheckbox::GetHeight() {
    return VXDPI::ValeurSelonHauteurPolice(Zoomer(11));
}

void TDrawCheckbox::DessinerCase(const TRect& ARect, const TypeEtatCase& AEtat) {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    TGPGraphics g = CreerGraphicsLisse(*canvas);
    DessinerCaseACocher(g, *canvas, ARect, AEtat);
}

int TDrawRadioButton::GetHeight() {
    return VXDPI::ValeurSelonHauteurPolice(Zoomer(13));
}

void TDrawRadioButton::DessinerCase(const TRect& ARect, const TypeEtatCase& AEtat) {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    TGPGraphics g = CreerGraphicsLisse(*canvas);
    DessinerBoutonRadio(g, *canvas, ARect, AEtat);
}

void TDrawRadioButton::SetChecked(bool AValue) {
    FChecked = AValue;
    if (FOnChecked)
        FOnChecked(this);
    else
        Redessiner();
}

void TDrawRadioButton::SetGroupe(int AGroupe) {
    FGroupe = AGroupe;
    SetChecked(FChecked);
}

}  // namespace vx
