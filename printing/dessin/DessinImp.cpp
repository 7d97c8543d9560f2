/*
 * Writes text, frames and pictures on a canvas, making text fit by shrinking the font, cutting the
 * end or splitting it into lines. The functions that fit text all finish in EcrireTexte, which
 * aligns and draws one line. CalculerTaillePolice supplies the height for EcrireTexteAjuste, and
 * DecomposerTexteAvecRetourChariot supplies the lines for EcrireTexteMultiligne, one paragraph at
 * a time through DecomposerTexte. Widths are measured with the canvas's current font, so the font
 * must be set before any of them is called.
 */
#include "printing/dessin/DessinImp.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "printing/dessin/ConvertisseurUnites.h"
#include "ui/window/CanvasQt.h"

namespace vx {

namespace {

bool EstSeparateur(Char C, StringView ASeparateur) {
    return ASeparateur.find(C) != StringView::npos;
}

String Joindre(const String& A, const String& B) {
    // An empty side adds no blank, so text carried over piece by piece does not gather stray
    // spaces.
    if (A.empty()) return B;
    if (B.empty()) return A;
    return A + u" " + B;
}

}  // namespace

std::uint8_t NiveauDeGris(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // The weights add up to 1, so white stays 255; 200, 100, 100 gives 60 + 59 + 11 = 130. The
    // clamp keeps the value within a byte before the cast.
    const double v = 0.3 * R + 0.59 * G + 0.11 * B;
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

int TDessinImp::HauteurCaracteres(TCanvas& ACanvas) {
    // Measured rather than read from the font: a canvas may draw a face
    // whose proportions differ from the one asked for.
    return ACanvas.TextHeight(u"") - ACanvas.InterligneInterne();
}

void TDessinImp::SetHauteurCaracteres(TCanvas& ACanvas, int AHauteur) {
    // A negative height counts the characters without their internal leading, as in Windows fonts.
    // HauteurCaracteres measures the same thing, so a height read there can be given back here.
    ACanvas.Font.SetHeight(-AHauteur);
}

bool TDessinImp::AdapterResolutionFont(int APixelsPerInch, TFont& AFont) {
    if (AFont.PixelsPerInch() == APixelsPerInch) return false;
    // The size is read before the resolution changes and set again after it, so the font keeps its
    // size in points and its height in pixels follows the new resolution.
    const int taille = AFont.Size();
    AFont.SetPixelsPerInch(APixelsPerInch);
    AFont.SetSize(taille);
    return true;
}

void TDessinImp::EncadrerRect(TCanvas& ACanvas, const TRect& R, TypeTraitsCellule ATraits) {
    // The full frame takes precedence over the single sides and is drawn as one path that returns
    // to its start.
    if (ATraits.Contient(impTraitCadre)) {
        ACanvas.MoveTo(R.Left, R.Top);
        ACanvas.LineTo(R.Right, R.Top);
        ACanvas.LineTo(R.Right, R.Bottom);
        ACanvas.LineTo(R.Left, R.Bottom);
        ACanvas.LineTo(R.Left, R.Top);
        return;
    }
    if (ATraits.Contient(impTraitHaut)) TracerTrait(ACanvas, R.Left, R.Top, R.Right, R.Top);
    if (ATraits.Contient(impTraitDroite)) TracerTrait(ACanvas, R.Right, R.Top, R.Right, R.Bottom);
    if (ATraits.Contient(impTraitBas)) TracerTrait(ACanvas, R.Right, R.Bottom, R.Left, R.Bottom);
    if (ATraits.Contient(impTraitGauche)) TracerTrait(ACanvas, R.Left, R.Bottom, R.Left, R.Top);
}

void TDessinImp::TracerTrait(TCanvas& ACanvas, int X1, int Y1, int X2, int Y2) {
    ACanvas.MoveTo(X1, Y1);
    ACanvas.LineTo(X2, Y2);
}

TFont TDessinImp::CreerPoliceInclinee(const TFont& AModele, int AAngle) {
    TFont police;
    police.Assign(AModele);
    // Does nothing when Assign has already brought the model's resolution along.
    AdapterResolutionFont(AModele.PixelsPerInch(), police);
    // The angle uses the unit of the font's orientation, in which EcrireTexte takes 900 as
    // vertical.
    police.SetOrientation(AAngle);
    police.SetColor(AModele.Color());
    return police;
}

void TDessinImp::EcrireTexte(TCanvas& ACanvas, const TRect& R, StringView ATexte,
                             TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                             StringView ATexteCoupure) {
    // The cut comes before the measuring, so the alignment below works with the width of the text
    // really written.
    const String texte = ACouperSiDepasse ? CouperTexte(ACanvas, R.Largeur(), ATexte, ATexteCoupure)
                                          : String(ATexte);
    const TPoint taille = ACanvas.TextExtent(texte);
    const int cx = taille.X, cy = taille.Y;
    const bool vertical = ACanvas.Font.Orientation() == 900;
    int y = R.Top;
    switch (AAlignVert) {
        case taLeftJustify:
            y = R.Top;
            break;
        case taRightJustify:
            y = R.Bottom - cy;
            break;
        case taCenter:
            // Vertical text runs upwards from its starting point, so it starts below the middle by
            // half its length: between 0 and 400, a text 100 long starts at 250 and ends at 150.
            // Horizontal text 20 high starts at 190.
            y = vertical ? (R.Top + R.Bottom + cx) / 2 : (R.Top + R.Bottom - cy) / 2;
            break;
    }
    int x = R.Left;
    switch (AAlignHoriz) {
        case taLeftJustify:
            x = R.Left;
            break;
        case taRightJustify:
            x = R.Right - cx;
            break;
        case taCenter:
            if (vertical) {
                x = R.Left;
                y = (R.Top + R.Bottom + cy) / 2;
            } else {
                x = (R.Left + R.Right - cx) / 2;
            }
            break;
    }
    const TBrushStyle style = ACanvas.Brush.Style;
    // A clear brush keeps the text from painting a background over what is already there. The
    // caller's style is put back on both ways out, the exception included.
    ACanvas.Brush.Style = bsClear;
    try {
        ACanvas.TextOut(x, y, texte);
    } catch (...) {
        ACanvas.Brush.Style = style;
        throw;
    }
    ACanvas.Brush.Style = style;
}

String TDessinImp::CouperTexte(TCanvas& ACanvas, int ALargeur, StringView ATexte,
                               StringView ATexteCoupure) {
    if (ACanvas.TextWidth(ATexte) <= ALargeur) return String(ATexte);
    String court(ATexte);
    String resultat;
    // Takes off one character at a time until the rest and the marker fit together. With
    // characters 10 wide, "ABCDEF" in 45 with the marker "." becomes "ABC.", 40 wide. When no
    // character is left, the marker is returned alone, even if it is too wide itself.
    do {
        court.pop_back();
        resultat = court + String(ATexteCoupure);
    } while (ACanvas.TextWidth(resultat) > ALargeur && !court.empty());
    return resultat;
}

int TDessinImp::CalculerTaillePolice(TCanvas& ACanvas, const TRect& R, StringView ATexte) {
    // A rectangle without area gives 0, which EcrireTexteAjuste then raises to its minimum.
    if (R.Top >= R.Bottom || R.Left >= R.Right) return 0;
    // The height is changed below only to measure, and the canvas gets its own back whatever
    // happens.
    const int hauteurSauvee = ACanvas.Font.Height();
    int resultat = 0;
    try {
        // The height is limited first, since a lower font also narrows the text and may already
        // make it fit the width. The font is never enlarged to fill the rectangle.
        if (R.Hauteur() < HauteurCaracteres(ACanvas)) SetHauteurCaracteres(ACanvas, R.Hauteur());
        const int largeurTexte = ACanvas.TextWidth(ATexte);
        if (largeurTexte > R.Largeur()) {
            // The height shrinks in proportion to the excess width: text 300 wide and 30 high in a
            // width of 150 gives 15. At least 1 is kept.
            const int hauteur = std::max(
                1, static_cast<int>(std::floor(static_cast<double>(R.Largeur()) / largeurTexte *
                                               HauteurCaracteres(ACanvas))));
            SetHauteurCaracteres(ACanvas, hauteur);
            // Widths do not follow the height exactly once rounded to pixels, so the text is
            // measured again and one pixel is taken off if it is still too wide.
            resultat = ACanvas.TextWidth(ATexte) > R.Largeur() ? std::max(1, hauteur - 1) : hauteur;
        } else {
            resultat = HauteurCaracteres(ACanvas);
        }
    } catch (...) {
        ACanvas.Font.SetHeight(hauteurSauvee);
        throw;
    }
    ACanvas.Font.SetHeight(hauteurSauvee);
    return resultat;
}

void TDessinImp::EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                   int ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                   bool ACouperSiDepasse, StringView ATexteCoupure) {
    const int hauteurSauvee = ACanvas.Font.Height();
    try {
        // A minimum of 0 or less turns the fitting off and keeps the current height. Otherwise the
        // minimum wins over the fitted height: 12 against a computed 8 writes at 12, and the text
        // may then need cutting.
        if (ATailleMin > 0) {
            SetHauteurCaracteres(
                ACanvas, std::max(ATailleMin, CalculerTaillePolice(ACanvas, ARect, ATexte)));
        }
        EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse,
                    ATexteCoupure);
    } catch (...) {
        ACanvas.Font.SetHeight(hauteurSauvee);
        throw;
    }
    ACanvas.Font.SetHeight(hauteurSauvee);
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect,
                                                   StringView ATexteDroite, StringView ATexteGauche,
                                                   int ATailleMin, TAlignment AAlignVert) {
    // An empty width would make the ratio below divide by zero.
    if (ARect.Largeur() > 0) {
        const double ratio =
            static_cast<double>(ACanvas.TextWidth(ATexteGauche) + ACanvas.TextWidth(ATexteDroite) +
                                ACanvas.TextWidth(u" ")) /
            ARect.Largeur();
        // The ratio is the width needed by both texts and a blank over the width there is: 250 in
        // 200 gives 1.25, and a height of 30 drops to 24. The reduced height stays set on the
        // canvas after the call.
        if (ratio > 0.999) {
            SetHauteurCaracteres(
                ACanvas,
                std::max(std::abs(ATailleMin),
                         static_cast<int>(std::floor(HauteurCaracteres(ACanvas) / ratio))));
        }
    }
    if (!ATexteGauche.empty()) {
        TRect gauche = ARect;
        // The right text has priority: the left one gets what remains after it and a blank, is cut
        // to that width, and is not written at all when nothing remains.
        gauche.Right -= ACanvas.TextWidth(ATexteDroite) + ACanvas.TextWidth(u" ");
        if (gauche.Largeur() > 0) {
            EcrireTexte(ACanvas, gauche, ATexteGauche, taLeftJustify, AAlignVert, true, u".");
        }
    }
    if (!ATexteDroite.empty()) {
        EcrireTexte(ACanvas, ARect, ATexteDroite, taRightJustify, AAlignVert, true, u".");
    }
}

// Fills one line at a time: reste is the text still to place, tete the line being shortened,
// reportes the words put off to later lines. With room for 10 characters and a blank as separator,
// "AAAA BBBB CCCC" loses "CCCC", gives the line "AAAA BBBB", then starts again with "CCCC". On
// False, the lines already added stay in the table.
bool TDessinImp::DecomposerTexte(TCanvas& ACanvas, StringView AChaineADecouper, int ALargeurMax,
                                 StringView ASeparateur, std::vector<String>* ATableauChaine,
                                 bool ACouperChaineSansSeparateur) {
    if (ATableauChaine == nullptr) return false;
    auto tient = [&](const String& ATexte) { return ACanvas.TextWidth(ATexte) <= ALargeurMax; };
    String reste = Trim(AChaineADecouper);
    if (reste.empty()) {
        // An empty text still gives one empty line, which keeps blank paragraphs visible in
        // multi-line text.
        ATableauChaine->push_back(String());
        return true;
    }
    String reportes;
    for (;;) {
        if (reste.empty()) return true;
        if (tient(reste)) {
            ATableauChaine->push_back(reste);
            return true;
        }
        String tete = reste;
        bool motCoupe = false;
        String partieCoupee;
        do {
            // The last separator, one in last position left out.
            std::size_t position = String::npos;
            for (std::size_t i = tete.size(); i-- > 0;) {
                // Splitting at a final separator would leave an empty tail and end the function
                // with False below.
                if (i == tete.size() - 1 && tete.size() > 1) continue;
                if (EstSeparateur(tete[i], ASeparateur)) {
                    position = i;
                    break;
                }
            }
            String queue, debut;
            if (position != String::npos) {
                queue = Trim(StringView(tete).substr(position + 1));
                // The separator stays with the start of the text, so a hyphen ends its line, while
                // blanks at the cut are trimmed.
                debut = Trim(StringView(tete).substr(0, position + 1));
            } else {
                queue = tete;
            }
            if (queue.empty()) return false;
            // When the start is too wide as well, the tail is simply put off and the start is
            // split again. Only a tail too wide for a line of its own, right after a start that
            // fits, is cut inside, so that it fills the rest of the current line.
            if (!tient(queue) && tient(debut)) {
                // One word wider than the line: cut inside it.
                debut = tete;
                queue.clear();
                while (ACanvas.TextWidth(debut) > 4 * ALargeurMax && debut.size() > 1) {
                    // Far too long: halve it rather than trying every
                    // character. When the word goes on over the next lines,
                    // the half taken off goes on with it rather than being
                    // lost.
                    const std::size_t moitie = debut.size() / 2;
                    if (ACouperChaineSansSeparateur) queue = debut.substr(moitie) + queue;
                    debut.resize(moitie);
                }
                while (!debut.empty() && !tient(debut)) {
                    const std::size_t blanc =
                        debut.size() > 1 ? debut.rfind(u' ', debut.size() - 2) : String::npos;
                    if (blanc != String::npos) {
                        queue = Joindre(Trim(StringView(debut).substr(blanc + 1)), queue);
                        debut = TrimRight(StringView(debut).substr(0, blanc));
                    } else {
                        // No blank is added here, as the character belongs to the same word as
                        // what follows it.
                        queue = debut.back() + queue;
                        debut.pop_back();
                        motCoupe = true;
                    }
                }
                // Not even one character fits in the width, so no line could ever be made.
                if (debut.empty()) return false;
            }
            if (motCoupe && !ACouperChaineSansSeparateur) {
                partieCoupee = queue;
            } else {
                // Tails are taken from the end backwards, so each new one goes in front of those
                // already put off to keep the order of the words.
                reportes = Joindre(queue, reportes);
            }
            tete = debut;
        } while (!tient(tete));
        if (motCoupe && !ACouperChaineSansSeparateur && !partieCoupee.empty()) {
            // One character of the part cut off is put back to make the line too wide again.
            // EcrireTexte then cuts it and adds the marker, which shows that the word was
            // shortened.
            tete += partieCoupee.front();
        }
        ATableauChaine->push_back(tete);
        reste = reportes;
        reportes.clear();
    }
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                                  int ALargeurMax, StringView ASeparateur,
                                                  std::vector<String>* ATableauChaine,
                                                  bool ACouperChaineSansSeparateur) {
    bool resultat = true;
    std::size_t debut = 0;
    for (;;) {
        // Only the pair "\r\n" ends a paragraph. A text that finishes with it gets one more,
        // empty, line.
        const std::size_t fin = AChaineADecouper.find(u"\r\n", debut);
        const StringView paragraphe = AChaineADecouper.substr(
            debut, fin == StringView::npos ? StringView::npos : fin - debut);
        if (!DecomposerTexte(ACanvas, paragraphe, ALargeurMax, ASeparateur, ATableauChaine,
                             ACouperChaineSansSeparateur)) {
            // A paragraph that cannot be split does not stop the following ones, but the whole
            // result is then False.
            resultat = false;
        }
        if (fin == StringView::npos) break;
        debut = fin + 2;
    }
    return resultat;
}

bool TDessinImp::EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& R, StringView ATexte,
                                       TAlignment AAlignHoriz, TAlignment AAlignVert,
                                       int AMargeVertical, StringView ASeparateur,
                                       StringView ATexteCoupure, bool ACouperChaineSansSeparateur) {
    const int h = HauteurCaracteres(ACanvas) + AMargeVertical;
    if (h <= 0) return false;
    // Only whole lines count: a height of 100 with lines of 30 has room for 3. With no room for
    // one, nothing is written.
    const int n = R.Hauteur() / h;
    if (n <= 0) return false;
    if (Trim(ATexte).empty()) return false;
    std::vector<String> lignes;
    if (!DecomposerTexteAvecRetourChariot(ACanvas, ATexte, R.Largeur(), ASeparateur, &lignes,
                                          ACouperChaineSansSeparateur)) {
        // When the splitting fails, the whole text goes on a single cut line, in a strip one line
        // high at the top or bottom, or in the middle of the rectangle. False is returned although
        // something was written.
        TRect zone = R;
        if (AAlignVert == taLeftJustify) {
            zone.Bottom = std::min(R.Top + h, R.Bottom);
        } else if (AAlignVert == taRightJustify) {
            zone.Top = std::max(R.Top, R.Bottom - h);
        }
        EcrireTexte(ACanvas, zone, ATexte, AAlignHoriz, taCenter, true, ATexteCoupure);
        return false;
    }
    const int nombre = static_cast<int>(lignes.size());
    if (nombre > n) {
        // The last visible line shows that more text follows: it overflows
        // and gets the cut marker.
        lignes[static_cast<std::size_t>(n - 1)] +=
            String(ASeparateur) + lignes[static_cast<std::size_t>(n)];
    }
    const int k = std::min(nombre, n);
    TRect zone = R;
    TAlignment alignement = AAlignVert;
    if (AAlignVert == taCenter) {
        const int milieu = R.Top + R.Hauteur() / 2;
        // The block of lines is centred as a whole, then filled from its top: 3 lines of 20 in a
        // height of 100 take 20 to 80.
        zone.Top = milieu - k * h / 2;
        zone.Bottom = milieu + k * h / 2;
        alignement = taLeftJustify;
    }
    for (int i = 0; i < k; ++i) {
        TRect ligne = zone;
        if (alignement == taRightJustify) {
            // Lines are counted back from the bottom so that the last one touches it: 2 lines of
            // 30 in 0 to 100 take 40 to 70 and 70 to 100.
            ligne.Top = std::max(zone.Top, zone.Bottom - (k - i) * h);
            ligne.Bottom = zone.Bottom - (k - i - 1) * h;
        } else {
            ligne.Top = zone.Top + i * h;
            ligne.Bottom = std::min(zone.Top + (i + 1) * h, zone.Bottom);
        }
        EcrireTexte(ACanvas, ligne, lignes[static_cast<std::size_t>(i)], AAlignHoriz, taCenter,
                    true, ATexteCoupure);
    }
    return true;
}

void TDessinImp::FixerPolice(TFont& APolice, StringView ANomPolice, int AHauteur) {
    // The conversion needs the shared converter, so this can only be called while one is set.
    if (ConvertisseurUnitesCourant == nullptr) {
        throw Exception(String(u"Aucune conversion d'unités en cours pour fixer la police"));
    }
    APolice.SetName(ANomPolice);
    // AHauteur is in points: 12 at 600 pixels per inch sets a height of -100, negative for the
    // same reason as in SetHauteurCaracteres.
    APolice.SetHeight(-ConvertisseurUnitesCourant->PicasEnPixelsY(AHauteur));
}

TRect TDessinImp::ReduireRect(const TRect& ARect, double ATauxReduction) {
    // Half of the reduction goes to each side, which keeps the centre in place: a width of 200 at
    // a rate of 0.75 loses 25 left and right. A rate above 1 enlarges the rectangle.
    const int dy = static_cast<int>(std::nearbyint(ARect.Hauteur() * (1 - ATauxReduction) / 2));
    const int dx = static_cast<int>(std::nearbyint(ARect.Largeur() * (1 - ATauxReduction) / 2));
    TRect r{ARect.Left + dx, ARect.Top + dy, ARect.Right - dx, ARect.Bottom - dy};
    // Rounding can make the edges cross: a width of 3 at rate 0 takes 2 off each side. The
    // rectangle is then brought to a width of 0 instead of a negative one.
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

void TDessinImp::DessinerImageSurCanvas(TCanvas& Canvas, const TRect& ARect, const TGraphic* AImage,
                                        bool ANiveauDeGris, TColor AColorFondImage) {
    if (AImage == nullptr || AImage->Empty()) return;
    const TColor fond = AColorFondImage == clDefault ? Canvas.Brush.Color : AColorFondImage;
    // The picture is rendered over the background on a 32-bit image of its
    // own size, then copied pixel for pixel into the rectangle.
    QImage travail(AImage->Width(), AImage->Height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled first; the background then shows
    // wherever the picture is transparent.
    travail.fill(QColor::fromRgb(CouleurVersQRgb(fond)));
    {
        // The inner block ends the work canvas before the pixels are changed or the image is drawn
        // elsewhere.
        TCanvasQt canvasTravail(&travail);
        AImage->Dessiner(canvasTravail, TRect{0, 0, AImage->Width(), AImage->Height()}, 255);
        canvasTravail.Detacher();
    }
    // The grey is computed after the picture is laid over its background, so the background colour
    // turns grey too.
    if (ANiveauDeGris) {
        for (int y = 0; y < travail.height(); ++y) {
            // In the RGB32 format each pixel is one QRgb, which allows the row to be read and
            // written in place.
            auto* ligne = reinterpret_cast<QRgb*>(travail.scanLine(y));
            for (int x = 0; x < travail.width(); ++x) {
                const std::uint8_t v = NiveauDeGris(static_cast<std::uint8_t>(qRed(ligne[x])),
                                                    static_cast<std::uint8_t>(qGreen(ligne[x])),
                                                    static_cast<std::uint8_t>(qBlue(ligne[x])));
                ligne[x] = qRgb(v, v, v);
            }
        }
    }
    Canvas.DessinerImage(ARect, travail, TRect{0, 0, travail.width(), travail.height()}, 255);
}

}  // namespace vx
