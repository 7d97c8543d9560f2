/*
 * Draws a row of buttons and turns clicks into checked states. Each paint first lays the buttons
 * out, and the rectangles stored then are what the mouse, cursor and hint methods test points
 * against, so these answer for the last layout. A press finds its button, changes the states
 * through SetChecked, then lets FOnChange refuse, in which case the earlier states are put back.
 * FSurvol carries the hovered button from the mouse moves to the next paint, which forgets it once
 * the control is no longer hot.
 */
#include "ui/controls/dessines/DrawGroupButtons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/text/Format.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/controles/Composant.h"

namespace vx {

namespace {

// One colour per TGroupButtonColor, in the order of the enum: CouleurDe uses the enum value as the
// index, so a colour added or moved in one must be added or moved in the other.
constexpr std::array<TColor, 9> kCouleursBoutons{
    TColor(0x4F49EF), TColor(0xBBABFA), TColor(0x46A4E6), TColor(0xA2D0F2), TColor(0x478C20),
    TColor(0xCCDDC3), TColor(0xFF9966), TColor(0xFDCEB7), TColor(0xBDBDBD)};

// The unit of spacing, scaled to the screen at each call: the layout, the text margins and the
// natural width all build on it.
int Ecart() {
    return VXDPI::ValeurSelonDPI(2);
}

}  // namespace

// A value past the table, as a cast from a number may give, falls back to grey instead of reading
// beyond the array.
TColor TDrawGroupButtons::CouleurDe(TGroupButtonColor AColor) {
    return AColor < kCouleursBoutons.size() ? kCouleursBoutons[AColor] : kCouleursBoutons[clrGray];
}

TColor TDrawGroupButtons::CouleurBouton(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return clNone;
    return CouleurDe(FBoutons[AIndex].FActiveClr);
}

bool TDrawGroupButtons::GetChecked(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() && FBoutons[AIndex].FChecked;
}

// In kExclusifUnImpose, setting the button that is down to False clears the row and then puts that
// same button down again, so the row is not left without one. FOnChange is not called from here,
// only from MouseDown, so a change made by code raises no event.
void TDrawGroupButtons::SetChecked(int AIndex, bool AValue) {
    if (AIndex < 0 || AIndex >= Count() || FBoutons[AIndex].FChecked == AValue) return;
    if (FModeSelection != kIndependants) {
        for (TGroupButton& bouton : FBoutons) bouton.FChecked = false;
        if (FModeSelection == kExclusifUnImpose) AValue = true;
    }
    FBoutons[AIndex].FChecked = AValue;
    Redessiner();
}

String TDrawGroupButtons::GetCaptionBouton(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FBoutons[AIndex].FCaption : String{};
}

// The right and bottom edges are outside, so a point on the border between two touching rectangles
// belongs to one button. A point in a gap gives -1, which BoutonActif takes as not active; callers
// can pass the result on unchecked.
int TDrawGroupButtons::BoutonAt(int X, int Y) const {
    for (int i = 0; i < Count(); ++i) {
        const TRect& r = FBoutons[i].FRect;
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
    }
    return -1;
}

// Both FEnabled flags count: the button's own and the control's. Disabling the control therefore
// stops clicks, hover looks, hand cursors and hints for the whole row without touching the
// buttons.
bool TDrawGroupButtons::BoutonActif(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() && FBoutons[AIndex].FEnabled && FEnabled;
}

void TDrawGroupButtons::Disposer() {
    const int n = Count();
    // Leaves before the division by n below.
    if (n == 0) return;
    const TRect bornes = GetBoundsRect();
    const int g = Ecart();
    const int largeur =
        static_cast<int>(std::trunc(static_cast<double>(bornes.Largeur() - (n - 1) * g) / n));
    int gauche = bornes.Left;
    for (int i = 0; i < n; ++i) {
        // The last button ends on the right bound whatever the steps before it add up to, so that
        // rounding does not show at the edge.
        const int droite = i == n - 1 ? bornes.Right : gauche + largeur;
        FBoutons[i].FRect = {gauche, bornes.Top, droite, bornes.Bottom};
        gauche += largeur + 2 * g;
    }
}

void TDrawGroupButtons::DessinerFond() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    // The rectangles must be current before they are filled. Only the buttons are filled: the gaps
    // between them keep what is already on the canvas.
    Disposer();
    PreparerPinceauFond(*canvas);
    for (const TGroupButton& bouton : FBoutons) canvas->FillRect(bouton.FRect);
}

void TDrawGroupButtons::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    PreparerCanvas();
    // Leaving the control gives no MouseMove inside it, so the hovered button is forgotten here;
    // otherwise it would keep its hover look.
    if (!Hot()) FSurvol = -1;
    DessinerFond();
    const int g = Ecart();
    const TDrawTextOptions uneLigne{dtoSingleLine};
    for (int i = 0; i < Count(); ++i) {
        TGroupButton& bouton = FBoutons[i];
        const bool survole = i == FSurvol && BoutonActif(i);
        // The canvas is shared by the whole loop: a checked button leaves a bold font and perhaps
        // a pen of 2, and each text leaves a clear brush, so all are set back for each button.
        canvas->Font.SetStyle({});
        canvas->Pen.Width = 1;
        canvas->Pen.Style = psSolid;
        canvas->Brush.Style = bsSolid;
        if (bouton.FChecked) {
            const TColor couleur = CouleurBouton(i);
            if (bouton.FCompteurMulti > 0) {
                canvas->Pen.Width = 2;
                canvas->Brush.Color = CouleurPastel(couleur);
            } else {
                canvas->Brush.Color = couleur;
            }
            canvas->Font.SetStyle({fsBold});
            // Taken from the brush and not from the button's colour, because a button with a count
            // is filled with the pastel, which may call for the other text colour.
            const TColor contraste = CouleurTexteContrastee(canvas->Brush.Color);
            // Hovering a checked button shows in its border alone, which takes the colour of the
            // text.
            canvas->Pen.Color = survole ? contraste : CouleursNeutres[5];
            canvas->Font.SetColor(contraste);
            // A wider pen grows inwards on the left and top only.
            const int decalage = canvas->Pen.Width - 1;
            canvas->Rectangle({bouton.FRect.Left + decalage, bouton.FRect.Top + decalage,
                               bouton.FRect.Right, bouton.FRect.Bottom});
        } else {
            PreparerCanvasEtat(*canvas, bouton.FRect,
                               TypeImageSelonEtat(bouton.FEnabled, Pressed(), false, survole), true,
                               clNone, clNone, clNone);
        }
        TRect texte{bouton.FRect.Left + g, bouton.FRect.Top, bouton.FRect.Right - g,
                    bouton.FRect.Bottom};
        // Kept before the count takes its share: MesurerBulle passes this full width together with
        // the caption and count joined in one text.
        bouton.FDrawTextRect = texte;
        // A solid brush would paint a box behind the text over the fill just drawn.
        canvas->Brush.Style = bsClear;
        if (bouton.FCompteurMulti > 0) {
            const TRect compteur = VXDrawText::DessinerTexteAligneDansRect(
                *canvas, texte, Format(u" x%d", {bouton.FCompteurMulti}), taRightJustify, uneLigne,
                clNone);
            // The count is drawn first because its left edge is where the caption must stop. The
            // caption is then centred in what remains, not in the whole button.
            texte.Right = std::min(texte.Right, compteur.Left);
        }
        VXDrawText::DessinerTexteAligneDansRect(*canvas, texte, bouton.FCaption, taCenter, uneLigne,
                                                clNone);
    }
}

int TDrawGroupButtons::MesurerLargeurNaturelle() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return 0;
    PreparerCanvas();
    // Bold is the widest look a caption takes, so checking a button does not make its text outgrow
    // the width asked for here.
    canvas->Font.SetStyle({fsBold});
    const int n = Count();
    // No buttons, no gaps between them.
    if (n == 0) return 0;
    int plusLarge = 0;
    for (const TGroupButton& bouton : FBoutons)
        plusLarge = std::max(plusLarge, canvas->TextWidth(bouton.FCaption));
    // All buttons get the width of the widest caption plus 40%. With a widest caption of 51, three
    // buttons and a gap unit of 2, this gives 71 * 3 + 4 * 2 = 221.
    return static_cast<int>(std::trunc(plusLarge * 1.4)) * n + (2 * n - 2) * Ecart();
}

int TDrawGroupButtons::GetHeight() {
    return HauteurUneLigneDessinee(*this);
}

void TDrawGroupButtons::MouseDown(TShiftState AShift, int X, int Y) {
    TDrawControl::MouseDown(AShift, X, Y);
    const int i = BoutonAt(X, Y);
    if (!BoutonActif(i)) return;
    // The states are copied before the change because an exclusive mode may alter a second button,
    // and a refusal has to restore both.
    std::vector<bool> avant;
    avant.reserve(FBoutons.size());
    for (const TGroupButton& bouton : FBoutons) avant.push_back(bouton.FChecked);
    // In kExclusifUnImpose, pressing the button already down changes nothing in SetChecked, yet
    // FOnChange is still called for it.
    SetChecked(i, FModeSelection == kExclusifUnImpose ? true : !FBoutons[i].FChecked);
    bool accepte = true;
    if (FOnChange) FOnChange(this, i, accepte);
    if (accepte) return;
    // FOnChange may have added or removed buttons, so the loop stops at the shorter of the two
    // lists.
    for (std::size_t k = 0; k < FBoutons.size() && k < avant.size(); ++k)
        FBoutons[k].FChecked = avant[k];
    Redessiner();
}

void TDrawGroupButtons::MouseMove(TShiftState AShift, int X, int Y) {
    TDrawControl::MouseMove(AShift, X, Y);
    const int i = BoutonAt(X, Y);
    // Moves within one button end here, so the hover state is renewed only when the pointer
    // changes button or enters a gap.
    if (i == FSurvol) return;
    FSurvol = i;
    SetEtatSurvol(true, FCharSize);
}

TCursor TDrawGroupButtons::GetCursorAt(int X, int Y) {
    return BoutonActif(BoutonAt(X, Y)) ? FCursor : crDefault;
}

String TDrawGroupButtons::MesurerBulle(int X, int Y) {
    const int i = BoutonAt(X, Y);
    if (!BoutonActif(i)) return {};
    const TGroupButton& bouton = FBoutons[i];
    const String caption = bouton.FCompteurMulti >= 1
                               ? Format(u"%s x%d", {bouton.FCaption, bouton.FCompteurMulti})
                               : bouton.FCaption;
    TCanvas* canvas = GetCanvas();
    if (!canvas) return GetHintTexte(bouton.FHint, caption, bouton.FDrawTextRect);
    PreparerCanvas();
    // The caption is bold when checked, so the font is given that same style before the text and
    // its rectangle are handed over.
    canvas->Font.SetStyle(bouton.FChecked ? TFontStyles{fsBold} : TFontStyles{});
    return GetHintTexte(bouton.FHint, caption, bouton.FDrawTextRect);
}

bool TDrawGroupButtons::EstCoche() {
    return std::any_of(FBoutons.begin(), FBoutons.end(),
                       [](const TGroupButton& ABouton) { return ABouton.FChecked; });
}

std::vector<String> TDrawGroupButtons::CaptionsBoutonsEnfonces() {
    std::vector<String> captions;
    for (const TGroupButton& bouton : FBoutons)
        if (bouton.FChecked) captions.push_back(bouton.FCaption);
    return captions;
}

}  // namespace vx
