// Inline controls, images, icon-font glyphs and rotated text: each placed
// in the flow like a word, its rectangles recorded for the viewer's hit
// tests and repaints, and painted through the host.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// The skin's greys: the frame of a control, the arrow of a drop button and
// the two halves of a hovered button.
constexpr TColor kGrisCadre{0x776E6B};
constexpr TColor kGrisFleche{0x4B4B4B};
constexpr TColor kGrisSurvolHaut{0xF8F8F8};
constexpr TColor kGrisSurvolBas{0xE2E2E2};

// The line state a control restores when it moves itself to the next line.
struct TEtatLigne {
    int LineSize, Haut, Bas;
};

TEtatLigne SauverLigne(const THtmlDocument& D) {
    return {D.FLineSize, D.FIncreaseLineInputTop, D.FIncreaseLineInputBottom};
}

// A control that does not reach AX inside the rect goes to the next line:
// the line it leaves gets back the state it had before the control. False
// when it cannot move or clips (the walk stops there).
bool WrapInput(THtmlDocument& D, THtmlInLine& N, const TEtatLigne& AEtat, int AHaut, int ABas,
               int AX, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    if (ARect.Right >= AX) return true;
    D.FLineSize = AEtat.LineSize;
    D.FIncreaseLineInputTop = AEtat.Haut;
    D.FIncreaseLineInputBottom = AEtat.Bas;
    if (!N.IsClipped() && D.NewLine(ARect, APos, AMaxX)) {
        D.IncreaseLineInput(AHaut, ABas);
        return true;
    }
    D.MarkNotFullyVisible(&N);
    return false;
}

bool DebutLigne(const THtmlDocument& D, const TRect& ARect, TPosHtml APos) {
    return D.AuDebutDeLigne(ARect, APos);
}

// First on its line, also when a centred or right-aligned line has already
// moved the pen: the walk tracks that for the children of a block (inside
// an inline container, only the pen tells).
bool PremierDeLigne(const THtmlDocument& D, const THtmlContent& N, const TRect& ARect,
                    TPosHtml APos) {
    return DebutLigne(D, ARect, APos) ||
           (D.FFirstOfTheLine && dynamic_cast<const THtmlBlock*>(N.FParent) != nullptr);
}

}  // namespace

// ---------------------------------------------------------------- inputs

TSizeHtml THtmlDocument::MeasureInput(THtmlInLine& ANode, const TRect& ARect, StringView ATexte) {
    const TSizeHtml taille = ANode.CalcSize(ARect, false);
    const TSizeHtml m = FHote->MesurerTexte(u"M", FPolice);
    int h = taille.cy > 0 ? taille.cy : m.cy + 2 * FInputPadding;
    int w = taille.cx > 0          ? taille.cx
            : ANode.FInputSize > 0 ? TailleBornee(double(m.cx) * ANode.FInputSize)
            : ATexte.empty()       ? 0
                                   : FHote->MesurerTexte(ATexte, FPolice).cx;
    const int ih = h - 2 * FInputPadding;
    ANode.FInputGraphicWidth = 0;
    bool image = false;
    if (ANode.FImage) {
        image = true;
        const int iw = ANode.FImage->Largeur();
        const int ihImg = ANode.FImage->Hauteur();
        // The picture is fitted into the inner height, never wider than the
        // rect; a picture without size takes a square.
        if (iw > 0 && ihImg > 0 && ih > 0) {
            const double k = std::min(double(ARect.Largeur()) / iw, double(ih) / ihImg);
            ANode.FInputGraphicWidth = static_cast<int>(std::floor(iw * k));
        } else {
            ANode.FInputGraphicWidth = h;
        }
    } else if (ANode.FOrnaCode != 0) {
        image = true;
        ANode.FInputGraphicWidth =
            ANode.MeasureOrnafontGlyph(ANode.GetOrnafontInfoChar(0), {2 * ih, ih}).cx;
    }
    if (image) w += ANode.FInputGraphicWidth + (ATexte.empty() ? 0 : FComponentSpace);
    w += ANode.FInputAttribute == iaChips ? h : 2 * FComponentSpace;
    w = std::max(w, ANode.FInputAttribute == iaText ? FMinInputWidth : FMinButtonWidth);
    w = std::min(w, ARect.Largeur());
    return {w, h};
}

void THtmlDocument::DrawInputCaption(const TRect& ARect, StringView ATexte) {
    if (ATexte.empty()) return;
    TRect r = ARect;
    r.Left += FComponentSpace;
    r.Top += (ARect.Hauteur() - FCurrTxtSize.cy) / 2;
    FHote->DessinerTexte(r, ATexte, FPolice, FCouleurPolice, true);
}

void THtmlDocument::DessinerLegendeCentree(const TRect& ARect, StringView ATexte) {
    if (ATexte.empty()) return;
    const TSizeHtml s = FHote->MesurerTexte(ATexte, FPolice);
    TRect r = ARect;
    r.Left = std::max(ARect.Left, ARect.Left + (ARect.Largeur() - s.cx) / 2);
    r.Top = ARect.Top + (ARect.Hauteur() - s.cy) / 2;
    FHote->DessinerTexte(r, ATexte, FPolice, FCouleurPolice, true);
}

bool THtmlDocument::DrawHiInput(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                int& AMaxX) {
    auto& n = static_cast<THtmlInLine&>(ANode);
    n.FRects.clear();
    if (n.FInputAttribute == iaHidden) return true;

    const TEtatLigne etat = SauverLigne(*this);
    const int t = std::min(FLineSpacingPx, n.RealDPISize(1));
    const int haut = n.PaddingTop() + t;
    const int bas = n.PaddingBottom() + t;
    IncreaseLineInput(haut, bas);
    if (TestOverflow(APos.Y, APos.Y + GetLineHeight())) return false;

    const int largeur = ARect.Largeur();
    int gauche = n.MarginLeft(largeur);
    if (!PremierDeLigne(*this, n, ARect, APos)) gauche += FComponentSpace;
    if (!WrapInput(*this, n, etat, haut, bas, APos.X + gauche, ARect, APos, AMaxX)) return false;
    APos.X += gauche;

    const bool inactif = n.GetDisabled();
    const TPlumeHtml plume{inactif ? AutoColorDisabledFrame() : kGrisCadre, t, psSolid};
    FCouleurPolice = inactif ? AutoColorDisabledText() : n.GetColorFont();
    const TColor fond = n.ColorBack();

    TRect r;
    const TypeInputAttribute genre = n.FInputAttribute;
    if (genre == iaCheckbox || genre == iaRadio || genre == iaToggleSwitch) {
        TSizeHtml b{n.RealDPISize(11), n.RealDPISize(11)};
        if (genre == iaRadio) b = {n.RealDPISize(13), n.RealDPISize(13)};
        if (genre == iaToggleSwitch) b = {2 * FDefaultCharHeight, FDefaultCharHeight};
        if (!WrapInput(*this, n, etat, haut, bas, APos.X + b.cx, ARect, APos, AMaxX)) return false;
        const int y = APos.Y + (FDefaultCharHeight - b.cy) / 2;
        r = {APos.X, y, APos.X + b.cx, y + b.cy};
        // A switch has no plain drawing: printed, it keeps its room only.
        if (IsPainting() && (genre != iaToggleSwitch || UseGdiPlus()))
            FHote->DessinerCase(r, genre, !inactif, n.FChecked, n.Over, UseGdiPlus());
    } else {
        const String valeur = n.GetValue();
        const TSizeHtml s = MeasureInput(n, ARect, valeur);
        auto placer = [&]() -> bool {
            if (FLineSize < s.cy) {
                FLineSize = s.cy;
                if (TestOverflow(APos.Y, APos.Y + GetLineHeight())) return false;
            }
            r = {APos.X, APos.Y, APos.X + s.cx, APos.Y + s.cy + n.PaddingTop() + n.PaddingBottom()};
            const int dy = (FIncreaseLineInputTop + FIncreaseLineInputBottom - n.PaddingTop() -
                            n.PaddingBottom()) /
                           2;
            r.Top += dy - t;
            r.Bottom += dy + t;
            r.Left -= t;
            r.Right += t;
            return true;
        };
        if (!placer()) return false;
        if (r.Right > ARect.Right && !DebutLigne(*this, ARect, APos)) {
            if (!WrapInput(*this, n, etat, haut, bas, r.Right, ARect, APos, AMaxX)) return false;
            if (!placer()) return false;
        }
        r.Right = std::min(r.Right, ARect.Right);
        FTextHappened = true;
        if (IsPainting()) {
            switch (genre) {
                case iaText: {
                    const TPlumeHtml p{n.Over ? clHighlight : plume.Couleur, t, psSolid};
                    FHote->Rectangle(r, p, fond != clNone ? fond : AutoColorWindow());
                    DrawInputCaption(r, valeur);
                    break;
                }
                case iaChips:
                    if (UseGdiPlus())
                        FHote->DessinerChip(r, valeur, fond != clNone ? fond : AutoColorChipsBkg(),
                                            n.Over ? AutoColorChipsFrame() : clNone, FPolice,
                                            FCouleurPolice);
                    break;
                default: {
                    int etatBouton = 1;
                    if (!inactif) {
                        etatBouton = n.FDown ? 1 : 0;
                        etatBouton = n.Over ? (etatBouton | 4) : etatBouton * 2;
                    }
                    const TColor texte = FHote->FaceBouton(r, etatBouton, n.BorderMaxSize() > 0);
                    if (!inactif) FCouleurPolice = texte;
                    TRect zoneTexte{r.Left, r.Top + FInputPadding, r.Right,
                                    r.Bottom - FInputPadding};
                    const bool image = n.FImage || n.FOrnaCode != 0;
                    if (!image) {
                        DessinerLegendeCentree(zoneTexte, valeur);
                        break;
                    }
                    const int p = n.FInputGraphicWidth;
                    TRect zoneImage = zoneTexte;
                    if (n.FHAlign == haRight) {
                        zoneImage.Left = r.Left + FComponentSpace;
                        zoneImage.Right = zoneImage.Left + p;
                        zoneTexte.Left = zoneImage.Right;
                    } else {
                        zoneImage.Right = r.Right - FComponentSpace;
                        zoneImage.Left = zoneImage.Right - p;
                        zoneTexte.Right = zoneImage.Left;
                    }
                    if (n.FImage) {
                        DessinerLegendeCentree(zoneTexte, valeur);
                        FHote->DessinerImage(zoneImage, *n.FImage, true);
                    } else {
                        if (fond != clNone) FHote->RemplirRect(r, fond);
                        if (n.FColors[fcsFont] != clNone) FCouleurPolice = n.FColors[fcsFont];
                        const std::uint8_t etatIcone = inactif ? 1 : (etatBouton == 0 ? 0 : 2);
                        FHote->DessinerGlyphe(zoneImage, n.GetOrnafontInfoChar(etatIcone), fond);
                        DessinerLegendeCentree(zoneTexte, valeur);
                    }
                    break;
                }
            }
        }
    }

    APos.X = r.Right;
    TRect interieur = r;
    interieur.Left += FComponentSpace;
    interieur.Right -= FComponentSpace;
    interieur.Top += FInputPadding + t;
    interieur.Bottom -= FInputPadding + t;
    n.FRects = {r, interieur};
    AMaxX = std::max(AMaxX, APos.X);
    const int droite = FComponentSpace + n.MarginRight(largeur);
    if (!WrapInput(*this, n, etat, haut, bas, APos.X + droite, ARect, APos, AMaxX)) return false;
    APos.X += droite;
    return true;
}

// ---------------------------------------------------------------- select

bool THtmlDocument::DrawHiSelect(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                 int& AMaxX) {
    auto& n = static_cast<THtmlInLine&>(ANode);
    n.FRects.clear();
    const int t = n.RealDPISize(1);
    APos.X += FComponentSpace;
    IncreaseLineInput(n.PaddingTop() + t, n.PaddingBottom() + t);
    if (TestOverflow(APos.Y, APos.Y + GetLineHeight() + 2 * t)) return false;

    int w = 0;
    for (const auto& enfant : n.FChildNodes)
        if (auto* option = dynamic_cast<THtmlInLine*>(enfant.get()))
            w = std::max(w, FHote->MesurerTexte(option->GetClearText(), FPolice).cx);
    const int hTexte = FCurrTxtSize.cy;
    const TSizeHtml bouton{hTexte + 2 * t, hTexte};
    const int largeur = ARect.Largeur();
    const int ml = n.MarginLeft(largeur);
    const int mr = n.MarginRight(largeur);
    w = std::min(largeur - 2 * FComponentSpace - bouton.cx, w + hTexte + ml + mr) - mr;

    TRect f;
    auto placer = [&] {
        const int x0 = APos.X + ml;
        f = {x0 - t, APos.Y - t, x0 + w + bouton.cx, APos.Y + bouton.cy + 2 * t};
    };
    placer();
    if (f.Right > ARect.Right) {
        if (!DebutLigne(*this, ARect, APos)) {
            if (!NewLine(ARect, APos, AMaxX)) return false;
            placer();
        }
        f.Right = std::min(f.Right, ARect.Right);
    }
    const TRect partieTexte{f.Left, f.Top, f.Right - bouton.cx, f.Bottom};
    const TRect partieBouton{partieTexte.Right, f.Top, f.Right, f.Bottom};
    n.FRects = {partieTexte, partieBouton};
    APos.X = partieBouton.Right + FComponentSpace + mr;
    AMaxX = std::max(AMaxX, partieBouton.Right);
    FTextHappened = true;

    if (IsPainting()) {
        FCouleurPolice = AutoColorText();
        FHote->Rectangle(f, TPlumeHtml{n.Over ? clHighlight : kGrisCadre, t, psSolid},
                         AutoColorWindow());
        String texte = n.GetClearText();
        if (texte.empty() && !n.FChildNodes.empty())
            if (auto* premier = dynamic_cast<THtmlInLine*>(n.FChildNodes.front().get()))
                texte = premier->GetClearText();
        if (!texte.empty()) DrawInputCaption(partieTexte, texte);
        const int d = n.RealDPISize(2);
        const TRect face{partieBouton.Left, partieBouton.Top + d, partieBouton.Right - d,
                         partieBouton.Bottom - d};
        if (n.Over) {
            const int milieu = face.Top + face.Hauteur() / 2;
            FHote->RemplirRect({face.Left, face.Top, face.Right, milieu}, kGrisSurvolHaut);
            FHote->RemplirRect({face.Left, milieu, face.Right, face.Bottom}, kGrisSurvolBas);
            FHote->Cadre(face, kGrisCadre);
        }
        const int taille = hTexte / 3;
        const int x = (face.Largeur() - taille) / 2 + face.Left - t;
        const int y = (face.Hauteur() - taille) / 2 + face.Top + t;
        FHote->TriangleBas(x, y, taille, kGrisFleche);
    }
    return true;
}

// ---------------------------------------------------------------- textarea

bool THtmlDocument::DrawHiTextArea(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                   int& AMaxX) {
    auto& n = static_cast<THtmlInLine&>(ANode);
    n.FRects.clear();
    const bool inactif = n.GetDisabled();
    TColor plume = n.Over ? clHighlight : kGrisCadre;
    TColor police = AutoColorText();
    TColor fond = n.ColorBack() != clNone ? n.ColorBack() : AutoColorWindow();
    if (inactif) {
        plume = AutoColorDisabledFrame();
        police = AutoColorDisabledText();
        fond = TColor(0xF5F5F5);
    }
    SetBrushColor(fond);

    const TSizeHtml s = n.CalcSize(ARect, true);
    if (!DebutLigne(*this, ARect, APos) && !NewLine(ARect, APos, AMaxX)) return false;
    if (TestOverflow(APos.Y, APos.Y + s.cy)) return false;

    const TRect boite = n.GetInnerRect(ARect, APos);
    if (IsPainting()) FHote->Rectangle(boite, TPlumeHtml{plume, n.RealDPISize(1), psSolid}, fond);
    n.FRects = {boite};
    const int dx = n.RealDPISize(6);
    const int dy = n.RealDPISize(3);
    const TRect zoneTexte{boite.Left + dx, boite.Top + dy, boite.Right - dx, boite.Bottom - dy};
    // The text inside takes the box's colours for this draw only: the
    // node's own colours decide the next one (a box enabled again gets its
    // colours back).
    const TColorsArray couleurs = n.FColors;
    n.FColors[fcsBkg] = fond;
    n.FColors[fcsFont] = police;
    FCouleurPolice = police;

    const TPosHtml debut = APos;
    TPosHtml pos{zoneTexte.Left, zoneTexte.Top};
    int maxX = pos.X;
    const TEtatLigne ligne = SauverLigne(*this);
    ResetLineState();
    {
        struct TGardeZoneTexte {
            int& Compte;
            explicit TGardeZoneTexte(int& ACompte) : Compte(++ACompte) {}
            ~TGardeZoneTexte() { --Compte; }
        } garde(FZonesTexteOuvertes);
        DrawChildren(n, zoneTexte, pos, maxX);
    }
    n.FColors = couleurs;
    FLineSize = ligne.LineSize;
    FIncreaseLineInputTop = ligne.Haut;
    FIncreaseLineInputBottom = ligne.Bas;
    FFirstOfTheLine = false;
    // The box, not its text, is what the line holds: the line grows to the
    // box's height and the pen goes on after it.
    MoveX(APos, debut.X + s.cx, AMaxX);
    FLineSize = std::max(FLineSize, s.cy);
    FTextHappened = true;
    return true;
}

// ---------------------------------------------------------------- img

bool THtmlDocument::DrawHiImg(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos, int& AMaxX) {
    auto& n = static_cast<THtmlInLine&>(ANode);
    n.FRects.clear();
    if (!n.FImage) return true;
    const TImageHtml& image = *n.FImage;
    int w = 0;
    int h = 0;
    const int iw = image.Largeur();
    const int ih = image.Hauteur();
    if (n.FWidth > 0 && n.FHeight > 0) {
        w = n.RealSize(n.FWidth);
        h = n.RealSize(n.FHeight);
    } else if (n.FWidth > 0) {
        // One side given: the other follows the picture's aspect.
        w = n.RealSize(n.FWidth);
        h = iw > 0 ? static_cast<int>(std::int64_t(ih) * w / iw) : 0;
    } else if (n.FHeight > 0) {
        h = n.RealSize(n.FHeight);
        w = ih > 0 ? static_cast<int>(std::int64_t(iw) * h / ih) : 0;
    } else {
        w = n.RealDPISize(iw);
        h = n.RealDPISize(ih);
    }
    const int largeur = ARect.Largeur();
    const int totalW = n.MarginLeft(largeur) + w + n.MarginRight(largeur);
    const int totalH = n.MarginTop() + h + n.MarginBottom();
    NoterSeuilBas(std::int64_t{ARect.Top} + totalH, ARect);
    if (totalW > largeur || totalH > ARect.Hauteur()) {
        NoterCoupure(APos.Y);
        MarkNotFullyVisible(&n);
        return false;
    }
    if (!DebutLigne(*this, ARect, APos) && ARect.Right < APos.X + totalW &&
        !NewLine(ARect, APos, AMaxX))
        return false;
    if (TestOverflow(APos.Y, APos.Y + totalH)) return false;
    const TRect r{APos.X + n.MarginLeft(largeur), APos.Y + n.MarginTop(),
                  APos.X + n.MarginLeft(largeur) + w, APos.Y + n.MarginTop() + h};
    n.FRects = {r};
    if (IsPainting()) {
        try {
            FHote->DessinerImage(r, image, false);
        } catch (const std::exception&) {
            // A picture that cannot be painted keeps its room.
        }
    }
    MoveX(APos, APos.X + totalW, AMaxX);
    FLineSize = std::max(FLineSize, totalH);
    FTextHappened = true;
    return true;
}

// ---------------------------------------------------------------- ornafont

bool THtmlDocument::DrawHiOrnafont(THtmlContent& ANode, const TRect& ARect, TPosHtml& APos,
                                   int& AMaxX) {
    auto& n = static_cast<THtmlInLine&>(ANode);
    n.FRects.clear();
    const TypeInfoChar info = n.GetOrnafontInfoChar(0);
    const int hTexte = FCurrTxtSize.cy;
    const TSizeHtml s = n.MeasureOrnafontGlyph(info, {2 * hTexte, hTexte});
    const int largeur = ARect.Largeur();
    const int gauche = n.MarginLeft(largeur) + n.PaddingLeft(largeur) + n.BorderMaxSize();
    const int total =
        gauche + s.cx + n.MarginRight(largeur) + n.PaddingRight(largeur) + n.BorderMaxSize();
    if (largeur < total) {
        MarkNotFullyVisible(&n);
        return false;
    }
    if (!DebutLigne(*this, ARect, APos) && ARect.Right < APos.X + total &&
        !NewLine(ARect, APos, AMaxX))
        return false;
    if (TestOverflow(APos.Y, APos.Y + s.cy)) return false;
    FTextHappened = true;
    const TRect r{APos.X + gauche, APos.Y, APos.X + gauche + s.cx, APos.Y + s.cy};
    n.FRects = {r};
    if (IsPainting()) FHote->DessinerGlyphe(r, info, n.ColorBack());
    MoveX(APos, APos.X + total, AMaxX);
    FLineSize = std::max(FLineSize, s.cy);
    return true;
}

// ---------------------------------------------------------------- rotated text

bool THtmlDocument::DrawRotatedText(THtmlInLine& ANode, const TRect& ARect, TPosHtml& APos,
                                    int& AMaxX) {
    ANode.FRects.clear();
    if (ANode.FParent) SelectNodeStyle(*ANode.FParent);
    const String texte = ANode.FClearText;
    const TSizeHtml e = FHote->MesurerTexte(texte, FPolice);
    const int n = ((ANode.FTextAngle % 360) + 360) % 360;
    const double a = n * std::numbers::pi / 180.0;
    const int cx = e.cx;
    const int cy = e.cy;
    int w = static_cast<int>(std::lround(std::abs(std::cos(a)) * cx + cy));
    int h = static_cast<int>(std::lround(std::abs(std::sin(a)) * cx + cy));
    if (APos.X + w > ARect.Right && !DebutLigne(*this, ARect, APos) && !NewLine(ARect, APos, AMaxX))
        return false;

    // Where the text starts so that its rotated run stays inside the box
    // (W, H) at the pen.
    int x = APos.X;
    int y = APos.Y;
    if (n < 45) {
        x += cy / 2;
    } else if (n == 45) {
        x += cy / 2;
        w -= cy / 2;
    } else if (n < 90) {
        x += cy;
    } else if (n == 90) {
        x += cy;
        h -= cy;
    } else if (n < 180) {
        x += w;
        y += cy;
    } else if (n == 180) {
        w -= cy;
        x += w;
        y += cy;
    } else if (n < 270) {
        x += w - cy;
        y += h;
    } else if (n == 270) {
        h -= cy;
        x += w - cy;
        y += h;
    } else {
        y += h - cy;
    }

    FTextHappened = true;
    const TRect boite{APos.X, APos.Y, APos.X + w, APos.Y + h};
    // Only the text's height is advanced: the run stands over the next
    // pieces, while the right edge covers all of it.
    APos.X = boite.Left + cy;
    AMaxX = std::max(AMaxX, boite.Right);
    FLineSize = std::max(FLineSize, h);
    if (IsPainting()) {
        ANode.FRects = {boite};
        FHote->DessinerTexteTourne({x, y}, texte, FPolice, FCouleurPolice, n);
    }
    return true;
}

}  // namespace vx
