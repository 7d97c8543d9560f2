/*
 * Draws a strip of adjoining cells, sized by their values, by a reference text or equally, and
 * answers for the cell under a point. Dessiner sets the order: it sums the values, renews the
 * texts that depend on the sum, measures the cell where the mode needs it, lays the zones out,
 * then paints them. Hit tests, cursor and hints read the rectangles and the total left by that
 * paint, so they describe what is on screen and not values changed since.
 */
#include "ui/controls/dessines/DrawZoneRects.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/TexteReel.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/DessinOrnafont.h"

namespace vx {

namespace {

// Unselected cells of a two-colour strip are a dull variant of their colour.
constexpr int kLuminositeNonSelectionne = 41;
constexpr int kSaturationNonSelectionne = 83;

}  // namespace

void TDrawZoneRects::Initialiser() {
    SetFillWidth(true);
    SetAutoWidth(true);
    FAncre = -1;
    FIndexAppui = -1;
    SetCouleurs(
        TCtrlColors::CreateMulti(clNone, VXJeuxCouleurs::CouleurFond(), CouleursNeutres[8]));
}

void TDrawZoneRects::Finaliser() {
    FZones.clear();
    FZonesCopie.clear();
    FBouton.reset();
}

String TDrawZoneRects::TexteNombre(double AValue, int ADecimales) {
    // Users' data may hold anything: what no 64-bit integer holds (and
    // what is no number) takes the general float form.
    constexpr double kDeuxPuissance63 = 9223372036854775808.0;
    // The cast to a 64-bit integer below is undefined from 2^63 upwards, and for infinities and
    // NaN, so these must leave first. The bound is a power of two, which a double holds exactly.
    if (!std::isfinite(AValue) || std::abs(AValue) >= kDeuxPuissance63)
        return FloatToText(AValue, TypeFormatReel::General, 15, 0, ParametresFormat());
    const double entier = std::trunc(AValue);
    // Whole values are written as integers, with all their digits and no decimals, whatever
    // ADecimales asks for.
    if (AValue == entier) return IntToStr(static_cast<std::int64_t>(entier));
    // The digits of the integer part, not its sign: a negative value keeps
    // as many decimals as its positive counterpart.
    const int chiffresEntiers =
        static_cast<int>(IntToStr(static_cast<std::int64_t>(std::abs(entier))).size());
    // The general form takes a total of digits, not a number of decimals: 33.333 with one decimal
    // asks for 1 + 2 = 3 digits. The upper limit of 17 is the most a double needs.
    const int chiffres = std::clamp(ADecimales + chiffresEntiers, 1, 17);
    return FloatToText(AValue, TypeFormatReel::General, chiffres, 0, ParametresFormat());
}

// Needs FTotal up to date, which is why Dessiner sums first. The total adds absolute values while
// each share keeps its sign: 30 and -10 give a total of 40, then 75% and -25%. With no total and
// no numbers to show, the earlier texts stay.
void TDrawZoneRects::RecalculerTextes() {
    for (TZoneRect& zone : FZones) {
        if (FTotal > 0)
            zone.FNumCaption = TexteNombre(zone.FValue * 100 / FTotal, 1) + u"%";
        else if (FAfficherNumeros)
            zone.FNumCaption = IntToStr(zone.FNumeroAffiche);
    }
    FTextesARecalculer = false;
}

// An index that matches no zone, such as -1, clears the whole selection. The caller has to
// repaint.
void TDrawZoneRects::SelectionnerSeul(int AIndex) {
    for (int i = 0; i < static_cast<int>(FZones.size()); ++i) {
        if (i == AIndex)
            FZones[i].FStates.Inclure(zsSelected);
        else
            FZones[i].FStates.Exclure(zsSelected);
    }
}

int TDrawZoneRects::ZoneAt(int X, int Y) const {
    for (int i = 0; i < static_cast<int>(FZones.size()); ++i) {
        const TZoneRect& zone = FZones[i];
        const TRect& r = zone.FRect;
        if (X < r.Left || X >= r.Right || Y < r.Top || Y >= r.Bottom) continue;
        // The search ends on a disabled or invisible zone instead of going on: proportional
        // neighbours share a pixel, and the next zone would otherwise answer for a point on this
        // one.
        if (zone.FStates.Contient(zsDisabled) || zone.FStates.Contient(zsInvisible)) return -1;
        return i;
    }
    return -1;
}

int TDrawZoneRects::GetHeight() {
    return HauteurUneLigneDessinee(*this);
}

int TDrawZoneRects::MesurerLargeurNaturelle() {
    // A width set on the control wins over the one worked out from the zones.
    if (FWidth != 0) return FWidth;
    const int n = static_cast<int>(FZones.size());
    switch (FModeAffichage) {
        case kModeProportionnel:
            // Fewer than three zones are measured as three, so that a nearly empty strip stays
            // usable. Two zones with characters 16 high ask for 3 * 5 * 16 = 240 here, and 96 with
            // equal cells.
            return std::max(3, n) * 5 * FCharSize.cy;
        case kModeLargeurTexte:
            // With the pixel between two cells, so that the last one fits.
            MesurerCellule();
            // Four cells of 20 take 4 * 21 - 1 = 83: the pixel after the last cell is not counted.
            return n > 0 ? n * (FLargeurCellule + 1) - 1 : 0;
        default:
            return std::max(3, n) * 2 * FCharSize.cy;
    }
}

// Expects at least one zone, and a total above 0 in proportional mode, as both are divided by;
// Dessiner checks this before calling. In text mode FLargeurCellule must have been measured
// already.
void TDrawZoneRects::Disposer(const TRect& R) {
    const int n = static_cast<int>(FZones.size());
    const int w = R.Largeur();
    const int h = R.Hauteur();
    int x = R.Left;
    auto placer = [&](TZoneRect& AZone, int ALargeur) {
        AZone.FRect = {x, R.Top, x + ALargeur, R.Bottom};
    };
    switch (FModeAffichage) {
        case kModeProportionnel:
            for (int i = 0; i < n; ++i) {
                // Shares use absolute values, like the total. In a width of 100, the values 1, 1
                // and 2 give 25, 25 and 50, laid out as 0 to 26, 25 to 51 and 50 to 100.
                const int largeur = std::max(
                    2, static_cast<int>(std::trunc(w * std::abs(FZones[i].FValue) / FTotal)));
                // Neighbours share their border: every cell but the last
                // overlaps the next one by a pixel. The shares fill the
                // width, but that pixel and the two-pixel minimum of tiny
                // zones can push the last ones past it: they stop at the
                // right edge (left empty there), so that the bar is drawn
                // whole instead of stopping at the first zone past it.
                const int droite = std::min(x + (i < n - 1 ? largeur + 1 : largeur), R.Right);
                FZones[i].FRect = {std::min(x, droite), R.Top, droite, R.Bottom};
                x += largeur;
            }
            break;
        case kModeLargeurTexte:
            for (TZoneRect& zone : FZones) {
                placer(zone, FLargeurCellule);
                x += FLargeurCellule + 1;
            }
            break;
        default: {
            // The button is a square as high as the strip, taken off the width before it is
            // shared. With a width of 100, a height of 20 and seven zones, each gets 80 / 7 = 11;
            // the cells end at 77 and the button runs from 78 to 98.
            const int largeur = std::max(2, (FBouton ? w - h : w) / n);
            for (TZoneRect& zone : FZones) {
                placer(zone, largeur);
                x += largeur;
            }
            if (FBouton) {
                const int gauche = FZones.back().FRect.Right + 1;
                FBouton->SetCanvas(GetCanvas(), FAltCanvas);
                FBouton->SetVisible(true);
                FBouton->SetBoundsRect({gauche, R.Top, gauche + h, R.Top + h});
            }
            break;
        }
    }
}

void TDrawZoneRects::MesurerCellule() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    PreparerCanvas();
    // Measured in the regular style, which is how the cells' texts are drawn. Without a reference
    // text a cell is one character wide.
    canvas->Font.SetStyle({});
    FLargeurCellule = FTexteReference.empty() ? FCharSize.cx : canvas->TextWidth(FTexteReference);
}

// The order of the tests matters: a disabled or zsFerie cell keeps FCouleurFerie even when
// selected. Outside the equal-cell mode the zone's own colour is used and the selection does not
// show in the fill.
TColor TDrawZoneRects::CouleurZone(int AIndex) const {
    const TZoneRect& zone = FZones[AIndex];
    if (FModeAffichage != kModeCellulesEgales) return zone.FColor;
    if (zone.FStates.Contient(zsDisabled) || zone.FStates.Contient(zsFerie)) return FCouleurFerie;
    const bool selectionne = zone.FStates.Contient(zsSelected);
    if (FCouleurPaire == FCouleurImpaire) {
        if (!selectionne) return CouleursNeutres[7];
        // Black counts as no colour, like clNone, so a selected zone left at 0 takes the strip's
        // colour.
        return zone.FColor == TColor(0) || zone.FColor == clNone ? FCouleurPaire : zone.FColor;
    }
    // Colours alternate by position, the first cell taking FCouleurPaire, so inserting a zone
    // swaps the colours of those after it.
    const TColor couleur = AIndex % 2 != 0 ? FCouleurImpaire : FCouleurPaire;
    if (selectionne) return couleur;
    return ModulerCouleur(true, couleur, kLuminositeNonSelectionne, kSaturationNonSelectionne);
}

void TDrawZoneRects::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    // Summed again at each paint, since the zones may have changed; the layout, the percentages
    // and the hints all rely on it.
    FTotal = 0;
    for (const TZoneRect& zone : FZones) FTotal += std::abs(zone.FValue);
    if (FTextesARecalculer) RecalculerTextes();
    PreparerCanvas();
    if (FModeAffichage == kModeLargeurTexte) MesurerCellule();

    const TRect bornes = GetBoundsRect();
    TRect r = bornes;
    // A row of pixels is left free above and below; neither the background nor the cells touch it.
    r.Top += 1;
    r.Bottom -= 1;
    PreparerPinceauFond(*canvas);
    // Zones without a total have no share to be drawn with: they are left
    // out (and out of the hit tests) rather than drawn two pixels wide each.
    const bool disposees =
        r.Largeur() > 0 && !FZones.empty() && (FModeAffichage != kModeProportionnel || FTotal > 0);
    if (disposees) {
        Disposer(r);
        // Cells past the bounds are not drawn: neither is the background.
        r.Right = std::min(FZones.back().FRect.Right, bornes.Right);
    } else {
        // Emptied so that ZoneAt finds nothing where nothing is drawn, instead of answering from
        // an earlier layout.
        for (TZoneRect& zone : FZones) zone.FRect = {};
    }
    canvas->FillRect(r);
    if (!disposees) return;

    canvas->Pen.Color = FColors.FBorderColor;
    canvas->Pen.Width = 1;
    canvas->Font.SetStyle({});
    for (int i = 0; i < static_cast<int>(FZones.size()); ++i) {
        const TZoneRect& zone = FZones[i];
        // Zones run from left to right, so once one passes the edge those after it do too.
        if (zone.FRect.Right > bornes.Right) break;
        // An invisible zone keeps its place in the layout and shows as a gap of background.
        if (zone.FStates.Contient(zsInvisible) || zone.FRect.EstVide()) continue;
        const TColor fond = CouleurZone(i);
        canvas->Brush.Color = fond;
        canvas->Brush.Style = bsSolid;
        canvas->Rectangle(zone.FRect);
        if (zone.FRect.Largeur() > FCharSize.cx) DessinerTexteZone(*canvas, zone, fond);
    }
}

// One content per cell: the caption first, then the glyph, then the number. A zone with a caption
// thus never shows its number, even when the caption is too wide.
void TDrawZoneRects::DessinerTexteZone(TCanvas& ACanvas, const TZoneRect& AZone, TColor AFond) {
    const TRect& r = AZone.FRect;
    const int largeur = r.Largeur();
    ACanvas.Font.SetColor(CouleurTexteContrastee(AFond));
    ACanvas.Font.SetStyle({});
    ACanvas.Brush.Style = bsClear;
    const TDrawTextOptions uneLigne{dtoSingleLine};
    auto ecrire = [&](StringView ATexte) {
        VXDrawText::DessinerTexteAligneDansRect(ACanvas, r, ATexte, taCenter, uneLigne, clNone);
    };
    if (!AZone.FCaption.empty()) {
        ecrire(AZone.FCaption);
        return;
    }
    if (AZone.FOrnafont.Initialized()) {
        const TRect glyphe{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        DessinerInfoChar(ACanvas, glyphe, AZone.FOrnafont, taCenter, vaCenter, clNone);
        return;
    }
    if (!FAfficherNumeros || AZone.FNumCaption.empty()) return;
    switch (FModeAffichage) {
        case kModeProportionnel:
            // A percentage needs about four characters, so narrower shares stay blank rather than
            // show a cut figure.
            if (largeur >= 4 * FCharSize.cx) ecrire(AZone.FNumCaption);
            break;
        case kModeLargeurTexte:
            break;
        default:
            if (AZone.FStates.Contient(zsFerie)) {
                ACanvas.Font.SetStyle({fsBold});
                ACanvas.Font.SetColor(clMaroon);
                ecrire(u"F");
            } else if (largeur < 2 * FCharSize.cx) {
                // Too narrow for two characters, the cell keeps the last one: 12 shows as 2, which
                // still lets neighbours be told apart. The text is not empty here, as tested
                // above.
                ecrire(StringView(AZone.FNumCaption).substr(AZone.FNumCaption.size() - 1));
            } else {
                ecrire(AZone.FNumCaption);
            }
            break;
    }
}

TCursor TDrawZoneRects::GetCursorAt(int X, int Y) {
    // ZoneAt already leaves out disabled and invisible zones, so the hand shows only where a zone
    // can answer.
    return FModeSelection != kSelectionAucune && ZoneAt(X, Y) >= 0 ? crHandPoint : crDefault;
}

String TDrawZoneRects::MesurerBulle(int X, int Y) {
    const int i = ZoneAt(X, Y);
    if (i < 0) return BoutonContient(X, Y) ? FBouton->GetHintAt(X, Y) : String{};
    const TZoneRect& zone = FZones[i];
    String hint = zone.FHint;
    // A zone of 30 in a total of 40 adds " 75 (30/40)", on its own line when the zone has a hint.
    // The figures are worked out here with up to three decimals, finer than the text in the cell.
    if (FTotal > 0) {
        if (!hint.empty()) hint += u"\n";
        hint += Format(u" %s (%s/%s)", {TexteNombre(zone.FValue * 100 / FTotal, 3),
                                        TexteNombre(zone.FValue, 3), TexteNombre(FTotal, 3)});
    }
    return hint;
}

// Moves the point to the nearest place inside the strip, a pixel in from its edges, so that a
// point outside still falls on its span: with a strip from 0 to 100, an X of 140 becomes 99.
// False, with the point unchanged, when there are no zones.
bool TDrawZoneRects::AccepterPoint(int& X, int& Y) {
    if (FZones.empty()) return false;
    const TRect& premiere = FZones.front().FRect;
    const TRect& derniere = FZones.back().FRect;
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp
    // does not allow; emptied rectangles would otherwise do that.
    X = std::clamp(X, premiere.Left + 1, std::max(premiere.Left + 1, derniere.Right - 1));
    Y = std::clamp(Y, premiere.Top + 1, std::max(premiere.Top + 1, premiere.Bottom - 1));
    return true;
}

// False without a button, so MesurerBulle may use FBouton once this is true.
bool TDrawZoneRects::BoutonContient(int X, int Y) const {
    return FBouton && FBouton->ContientPoint({X, Y});
}

}  // namespace vx
