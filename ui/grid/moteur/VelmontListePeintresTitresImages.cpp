// The check-box painters and their pictures, and the column titles that
// carry a picture or a glyph beside their text.

#include <algorithm>
#include <array>

#include "foundation/objects/GardeSortie.h"
#include "foundation/streams/RegistreRessources.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/Superpositions.h"
#include "ui/window/Graphic.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The pictures of the check-box kinds, normal then small, in the order of
// TypeCocheSelec. The names are looked up exactly as written.
struct TNomsCoche {
    // A null pointer means the kind has no picture; NomImageCoche turns it into an empty name.
    const char16_t* Normal;
    const char16_t* Petit;
};
// The enum's value is used directly as the index, so a kind added to TypeCocheSelec needs its row
// at the same position. A misplaced row compiles and silently shows the wrong box.
constexpr std::array<TNomsCoche, 7> kImagesCoches{{
    {nullptr, nullptr},  // csPasDeCoche
    {u"CocheVerteAvecCadre", u"CocheVerteAvecCadrePetit"},
    {u"CocheGriseAvecCadre", u"CocheGriseAvecCadrePetit"},
    {u"CocheVideAvecCadre", u"CocheVideAvecCadrePetit"},
    {u"CocheCocheeInactiveAvecCadre", u"CocheCocheeInactiveAvecCadrePetit"},
    {u"CocheCocheeGriseInactiveAvecCadre", u"CocheCocheeGriseInactiveAvecCadrePetit"},
    {u"cocheInactiveAvecCadre", u"CocheInactiveAvecCadrePetit"},
}};

}  // namespace

String TVelmontListe::NomImageCoche(TypeCocheSelec ACoche, bool APetit) {
    const std::size_t index = static_cast<std::size_t>(ACoche);
    // The unsigned cast turns a negative value into a huge one, so this single test covers both
    // ends. Out of range gives an empty name, which ImageCoche treats as no picture.
    if (index >= kImagesCoches.size()) return {};
    const char16_t* nom = APetit ? kImagesCoches[index].Petit : kImagesCoches[index].Normal;
    return nom == nullptr ? String() : String(nom);
}

const TGraphic* TVelmontListe::ImageCoche(TypeCocheSelec ACoche, bool APetit) {
    const String nom = NomImageCoche(ACoche, APetit);
    if (nom.empty()) return nullptr;
    // The cache would stand a red square in for a missing picture: a check
    // box the program lacks draws nothing instead.
    TDonneesRessource donnees;
    // Only the presence of the resource matters; donnees is not used further.
    if (!RegistreRessources::Trouver(RT_RCDATA, nom, donnees)) return nullptr;
    return GetImageRessource(nom);
}

void TVelmontListe::FondColonneCoche(const TRect& ARect) {
    // The check-box column shows the list's background, not its row's.
    if (FColonneCoche && ARect.Left < GetColWidths(0)) {
        // The column is recognised by position: with a first column 24 wide, a rectangle starting
        // at 0 is repainted and one starting at 24 is not.
        RemplirRect(*GetCanvasDessin(), ARect, FCouleurFond);
    }
}

TRect TVelmontListe::DrawStdCoche(const TRect& ARect, TypeCocheSelec ACoche, bool AFille) {
    TTracePeinture trace(*this, u"DrawStdCoche");
    // The background comes before the picture lookup, so a cell without a box still gets the
    // column's colour.
    FondColonneCoche(ARect);
    const TGraphic* image = ImageCoche(ACoche, AFille);
    if (image == nullptr) return RectSansTexte(ARect);
    // A taller row keeps its check box at the top, where a one-line row
    // would show it.
    const std::int32_t hauteur = std::min(ARect.Hauteur(), FDefaultRowHeight);
    // In a row 60 high with a default height of 20, the box is centred in the top 20. A row of 15
    // uses its own 15.
    const TRect haut{ARect.Left, ARect.Top, ARect.Right, ARect.Top + hauteur};
    // The clear brush keeps DrawPicCell from covering the background just laid. The caller gets
    // the picture's rectangle, not the cell's.
    return DrawPicCell(haut, image, {}, taCenter, vaCenter, {}, taLeftJustify, {}, clDefault,
                       bsClear)
        .RectImage;
}

TRect TVelmontListe::DrawStdCocheTitle(const TRect& ARect, TypeCocheSelec ACoche) {
    TTracePeinture trace(*this, u"DrawStdCocheTitle");
    FondColonneCoche(ARect);
    const TGraphic* image = ImageCoche(ACoche, false);
    if (image == nullptr) return RectSansTexte(ARect);
    // Unlike in a row, the box is always the normal size and is centred over the title's full
    // height.
    return DrawPicCell(ARect, image, {gdFixed}, taCenter, vaCenter, {}, taLeftJustify, {},
                       clDefault, bsClear)
        .RectImage;
}

TVelmontListe::TResultatTitrePicto TVelmontListe::DessinerTitrePicto(
    const TRect& ARect, TSize ATaillePicto, bool ATailleSelonTexte,
    const std::function<TRect(const TRect&)>& APicture, TPicTextPosition APosition,
    const String& ALongTitle, const String& AShortTitle) {
    // Shared by picture and glyph titles. The words are fitted first, then the position fixes both
    // places, and APicture draws last and reports the area it used. With ATailleSelonTexte the
    // given size is ignored and the picture is a square as high as a text line.
    TResultatTitrePicto r;
    r.RectTexte = RectSansTexte(ARect);
    r.RectImage = RectSansTexte(ARect);
    String texte = ALongTitle.empty() ? AShortTitle : ALongTitle;
    const std::int32_t ecart = GetEcartImageTitre();
    if (EstCanvasExport()) {
        // An export reads the title's words, then records the picture; a
        // glyph would only bring characters of the icon font.
        TRect dessine;
        // The result can be ignored because the export canvas has already been recognised above.
        OffrirTexteExport(ARect, ecart, texte, {}, clBlack, clWhite, dessine);
        r.RectTexte = dessine;
        if (!ATailleSelonTexte) {
            // When the text's rectangle is the whole cell, its right edge would push the picture
            // out of the column, so the picture starts at the left instead. With a gap of 4, text
            // ending at 40 puts it at 44, and a full-cell rectangle at 4.
            const std::int32_t x = dessine == ARect ? ARect.Left + ecart : dessine.Right + ecart;
            r.RectImage =
                APicture({x, ARect.Top, x + ATaillePicto.cx, ARect.Top + ATaillePicto.cy});
        }
        return r;
    }
    // Called without words, this paints the title background and leaves the title font on the
    // canvas. The heights and widths measured below depend on that font.
    DrawTitleExt(ARect, {});
    TCanvas& canvas = *GetCanvasDessin();
    const std::int32_t largeurCellule = ARect.Largeur();
    const std::int32_t hauteurTexte = canvas.TextHeight(u"Ag");
    TSize picto = ATaillePicto;
    if (ATailleSelonTexte) picto = {hauteurTexte, hauteurTexte};
    // Capping the size to the cell keeps the picture no larger than the title and the widths below
    // meaningful.
    picto.cx = std::min(picto.cx, largeurCellule);
    picto.cy = std::min(picto.cy, ARect.Hauteur());

    bool centrerPicto = texte.empty();
    std::int32_t largeurTexte = 0;
    std::int32_t hauteurBloc = hauteurTexte;
    if (!texte.empty()) {
        largeurTexte = canvas.TextWidth(texte);
        // In a cell of 100 with a picture of 16 and a gap of 4, the words may take up to 80.
        // TitreLongTropLarge reports that the long title failed this test, even if the short one
        // or wrapping then solves it.
        if (largeurTexte + ecart + picto.cx > largeurCellule) {
            r.TitreLongTropLarge = !ALongTitle.empty();
            if (!AShortTitle.empty() && texte != AShortTitle) {
                texte = AShortTitle;
                largeurTexte = canvas.TextWidth(texte);
            }
        }
        // The test is repeated because the short title may have settled it. Wrapping needs more
        // than two lines of height: with lines of 13, a cell 40 high qualifies and one 26 high
        // does not.
        if (largeurTexte + ecart + picto.cx > largeurCellule &&
            ARect.Hauteur() > 2 * hauteurTexte &&
            largeurCellule > hauteurTexte + picto.cx + ecart) {
            TRect mesure{0, 0, largeurCellule - picto.cx - 2 * ecart, 0};
            canvas.DrawText(texte, mesure,
                            DT_CALCRECT | DT_WORDBREAK | DT_WORD_ELLIPSIS | DT_NOPREFIX);
            // DT_CALCRECT widens the rectangle for a word longer than the line, so the width is
            // brought back to the room there is.
            largeurTexte = std::min(mesure.Largeur(), largeurCellule - picto.cx - 2 * ecart);
            hauteurBloc = std::min(mesure.Hauteur(), ARect.Hauteur());
            r.TexteRenvoye = true;
        }
        // Too little room for words: the picture alone says what the
        // column is.
        if (largeurCellule - picto.cx - 2 * ecart < 2 * hauteurTexte) {
            texte.clear();
            centrerPicto = true;
            r.TexteRenvoye = false;
        }
    }

    const std::int32_t hautPicto = ARect.Top + (ARect.Hauteur() - picto.cy) / 2;
    const auto rectPicto = [&](std::int32_t ALeft) {
        return TRect{ALeft, hautPicto, ALeft + picto.cx, hautPicto + picto.cy};
    };
    // Both captured values, texte and TexteRenvoye, are final by the time this runs. ATitre
    // selects DrawTitle, which can still switch to the short title if the zone proves too small;
    // otherwise the words are drawn as chosen.
    const auto dessinerTexte = [&](const TRect& AZone, TAlignment AAlign, bool ATitre) {
        if (r.TexteRenvoye) {
            // The wrapped block is centred by its measured height: 26 in a cell of 60 runs from 17
            // to 43. The zone itself is returned, not the area the words cover.
            TRect zone{AZone.Left, ARect.Top + (ARect.Hauteur() - hauteurBloc) / 2, AZone.Right,
                       ARect.Top + (ARect.Hauteur() - hauteurBloc) / 2 + hauteurBloc};
            const std::uint32_t alignement = AAlign == taRightJustify ? DT_RIGHT
                                             : AAlign == taCenter     ? DT_CENTER
                                                                      : DT_LEFT;
            canvas.Brush.Style = bsClear;
            canvas.Font.SetColor(CouleurPoliceTitre());
            canvas.DrawText(texte, zone,
                            DT_WORDBREAK | DT_WORD_ELLIPSIS | DT_NOPREFIX | alignement);
            // Back to solid, so that the picture painter does not inherit the clear brush.
            canvas.Brush.Style = bsSolid;
            return zone;
        }
        if (ATitre) return DrawTitle(AZone, texte, AShortTitle);
        return DrawTitleExt(AZone, texte, clNone, AAlign);
    };

    if (centrerPicto) {
        const TRect zone{ARect.Left + ecart, ARect.Top, ARect.Right - ecart, ARect.Bottom};
        // A title without words puts its picture where the position says;
        // one whose words were dropped centres it.
        TAlignment alignement = taCenter;
        if (ALongTitle.empty() && AShortTitle.empty()) {
            if (APosition == ptpLeftPicCenterTxt) alignement = taLeftJustify;
            if (APosition == ptpRightPicCenterTxt) alignement = taRightJustify;
        }
        // RectTexte keeps the value set at the start, as no words were drawn.
        r.RectImage = APicture(AlignerRect(picto.cx, picto.cy, zone, alignement, vaCenter));
        return r;
    }

    TPicTextPosition position = APosition;
    const std::int32_t bloc = largeurTexte + ecart + picto.cx;
    // Words of 40, a gap of 4 and a picture of 16 make a block of 60, which starts 20 into a cell
    // of 100.
    const std::int32_t debutBloc = ARect.Left + (largeurCellule - bloc) / 2;
    // A block wider than the cell would push the picture over the edge, so the picture is pinned
    // to its own side and the words get the rest. A block of 110 in a cell of 100 starts at -5 and
    // ends at 105.
    if (position == ptpCenterPicLeftTxt && debutBloc + bloc > ARect.Right) {
        position = ptpRightPicCenterTxt;
    }
    if (position == ptpCenterPicRightTxt && debutBloc < ARect.Left) {
        position = ptpLeftPicCenterTxt;
    }
    switch (position) {
        case ptpLeftPicCenterTxt:
            r.RectImage = rectPicto(ARect.Left + ecart);
            r.RectTexte = dessinerTexte({r.RectImage.Right, ARect.Top, ARect.Right, ARect.Bottom},
                                        taCenter, true);
            break;
        case ptpRightPicCenterTxt:
            r.RectImage = rectPicto(ARect.Right - ecart - picto.cx);
            r.RectTexte = dessinerTexte({ARect.Left, ARect.Top, r.RectImage.Left, ARect.Bottom},
                                        taCenter, true);
            break;
        // The text's rectangle reaches the cell's edge on the side away from
        // the picture: aligned towards the picture, the words stay where the
        // block puts them, and a title painter that indents its text does
        // not cut them.
        case ptpCenterPicLeftTxt:
            // In the same example the picture lies from 64 to 80, and the words are right-aligned
            // in 0 to 60.
            r.RectImage = rectPicto(debutBloc + largeurTexte + ecart);
            r.RectTexte =
                dessinerTexte({ARect.Left, ARect.Top, r.RectImage.Left - ecart, ARect.Bottom},
                              taRightJustify, false);
            break;
        case ptpCenterPicRightTxt:
            // Here the picture lies from 20 to 36, and the words are left-aligned from 40 to the
            // cell's edge.
            r.RectImage = rectPicto(debutBloc);
            r.RectTexte =
                dessinerTexte({r.RectImage.Right + ecart, ARect.Top, ARect.Right, ARect.Bottom},
                              taLeftJustify, false);
            break;
    }
    // RectImage was only the planned place until now. The area APicture reports replaces it, so
    // callers get what was really drawn.
    r.RectImage = APicture(r.RectImage);
    return r;
}

TVelmontListe::TResultatTitrePicto TVelmontListe::DrawPicTitle(const TRect& ARect,
                                                               const TGraphic* AGraphic,
                                                               TPicTextPosition APosition,
                                                               const String& ALongTitle,
                                                               const String& AShortTitle) {
    TTracePeinture trace(*this, u"DrawPicTitle");
    // Without a usable picture this is an ordinary title, with DrawTitle choosing between the long
    // and short forms.
    if (AGraphic == nullptr || AGraphic->Empty()) {
        TResultatTitrePicto r;
        r.RectTexte = DrawTitle(ARect, ALongTitle, AShortTitle);
        r.RectImage = RectSansTexte(ARect);
        return r;
    }
    const auto dessiner = [&](const TRect& AZone) {
        return DessinerGraphicAjuste(*GetCanvasDessin(), AZone, AGraphic, taCenter, vaCenter);
    };
    // The graphic's own size is passed, but the zone that reaches dessiner may be smaller, as it
    // is capped to the cell.
    return DessinerTitrePicto(ARect, {AGraphic->Width(), AGraphic->Height()}, false, dessiner,
                              APosition, ALongTitle, AShortTitle);
}

bool TVelmontListe::TexteTitreTientAcoteImage(const TRect& ARect, const TGraphic* AGraphic,
                                              const String& ALongTitle, const String& AShortTitle) {
    const String& texte = ALongTitle.empty() ? AShortTitle : ALongTitle;
    // With no title at all the answer is no, not a trivial yes.
    if (texte.empty()) return false;
    TCanvas& canvas = *GetCanvasDessin();
    const TFont police = canvas.Font;
    // AppliquerPoliceTitre changes the shared canvas font, so this question must put the old one
    // back.
    TGardeSortie retour([&] { canvas.Font = police; });
    AppliquerPoliceTitre();
    const std::int32_t largeur = ARect.Largeur();
    const std::int32_t image =
        AGraphic && !AGraphic->Empty() ? std::min(AGraphic->Width(), largeur) : 0;
    // The same sum as in DessinerTitrePicto, with the picture capped to the cell in the same way,
    // so the answer matches its first fit test for a picture title. The short title is not tried
    // when a long one exists, and the gap counts even without a picture.
    return canvas.TextWidth(texte) + GetEcartImageTitre() + image <= largeur;
}

TVelmontListe::TResultatTitrePicto TVelmontListe::DrawOrnafontTitle(const TRect& ARect,
                                                                    const TypeInfoChar& AInfoChar,
                                                                    TPicTextPosition APosition,
                                                                    const String& ALongTitle,
                                                                    const String& AShortTitle) {
    TTracePeinture trace(*this, u"DrawOrnafontTitle");
    // The colours are adjusted on a copy; the caller's glyph stays as it was and still supplies
    // the hint.
    TypeInfoChar glyphe = AInfoChar;
    if (!SuperpositionEnCouleur(glyphe)) glyphe.SuperposClr = fcBaseColor;
    if (glyphe.FontColor == clDefault) glyphe.FontColor = CouleurPoliceTitre();
    const auto dessiner = [&](const TRect& AZone) {
        // A glyph that is not initialised draws nothing, yet its square remains reserved beside
        // the words.
        if (!glyphe.Initialized()) return RectSansTexte(AZone);
        const TRect dessine = DessinerInfoChar(*GetCanvasDessin(), AZone, glyphe, taCenter,
                                               vaCenter, CouleurFondTitre());
        // The hint covers the area the glyph really took, not the square planned for it.
        AjouterZoneHint(AInfoChar, dessine);
        return dessine;
    };
    // The empty size is never read, because the true flag derives it from the text height. That
    // flag also makes an export skip the callback, so no glyph is recorded there.
    return DessinerTitrePicto(ARect, {}, true, dessiner, APosition, ALongTitle, AShortTitle);
}

}  // namespace vx
