// The shared text painter of the grid's cells: the working rectangle inside
// the cell's margins, one line or as many whole lines as the cell holds,
// and the search highlighting (a box behind every character that belongs
// to a searched word, accents and case ignored). A wrapping cell under an
// active search is handed to the HTML engine, which both wraps and
// highlights.

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The light blue behind the characters of a searched word.
constexpr TColor kFondMotTrouve{0xE6D8AD};

// A character of the text: its place and length in UTF-16 units (two for
// a surrogate pair).
struct TCaractere {
    std::size_t Debut = 0;
    std::size_t Longueur = 1;
};

std::vector<TCaractere> Caracteres(StringView ATexte) {
    std::vector<TCaractere> caracteres;
    for (std::size_t i = 0; i < ATexte.size();) {
        const bool paire = ATexte[i] >= 0xD800 && ATexte[i] < 0xDC00 && i + 1 < ATexte.size() &&
                           ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] < 0xE000;
        const std::size_t n = paire ? 2 : 1;
        caracteres.push_back({i, n});
        i += n;
    }
    return caracteres;
}

// The text in the form the paint pass gives the search words (accents
// stripped, then a-z upper-cased: both sides must fold alike), with
// for each unit of that form the index of the character it comes from:
// a decomposed character loses its marks, and the ranges found must still
// fall on the characters shown.
struct TTexteCompare {
    String Texte;
    std::vector<std::size_t> Origine;
};

TTexteCompare FormeDeRecherche(StringView ATexte, const std::vector<TCaractere>& ACaracteres) {
    TTexteCompare forme;
    for (std::size_t c = 0; c < ACaracteres.size(); ++c) {
        const StringView car = ATexte.substr(ACaracteres[c].Debut, ACaracteres[c].Longueur);
        // Plain ASCII needs neither the accent table nor ICU: every visible
        // cell goes through here while the search bar shows.
        if (car.size() == 1 && car[0] < 0x80) {
            const Char u = car[0] >= u'a' && car[0] <= u'z' ? Char(car[0] - u'a' + u'A') : car[0];
            forme.Texte += u;
            forme.Origine.push_back(c);
            continue;
        }
        const String plie = UpperCase(Chaine::SupprimerAccents(car));
        forme.Texte += plie;
        forme.Origine.insert(forme.Origine.end(), plie.size(), c);
    }
    return forme;
}

// Which characters lie inside an occurrence of a word; each word is looked
// for again from the end of its previous occurrence.
std::vector<bool> CaracteresTrouves(const TTexteCompare& AForme, std::size_t ANombre,
                                    const std::vector<String>& AMots) {
    std::vector<bool> trouves(ANombre, false);
    for (const String& mot : AMots) {
        if (mot.empty()) continue;
        for (std::size_t p = AForme.Texte.find(mot); p != String::npos;
             p = AForme.Texte.find(mot, p + mot.size())) {
            for (std::size_t u = p; u < p + mot.size(); ++u) trouves[AForme.Origine[u]] = true;
        }
    }
    return trouves;
}

bool AucunTrouve(const std::vector<bool>& ATrouves) {
    return std::none_of(ATrouves.begin(), ATrouves.end(), [](bool b) { return b; });
}

}  // namespace

TRect TVelmontListe::DessinerTexteCellule(const TRect& ARect, const String& AText,
                                          const TListKlxDrawState& AState, std::int32_t AIndent,
                                          TAlignment ATxtHAlign, TVerticalAlignment AVAlign,
                                          const TFontStyles& AFontStyle,
                                          TDrawTextOptions AOptions) {
    TTracePeinture trace(*this, u"DessinerTexteCellule");
    if (Trim(AText).empty()) return RectSansTexte(ARect);
    TCanvas& canvas = *GetCanvasDessin();
    TRect dessine;
    if (OffrirTexteExport(ARect, std::max(AIndent, 0), AText, AFontStyle, canvas.Font.Color(),
                          canvas.Brush.Color, dessine))
        return dessine;

    canvas.Font.SetStyle(AFontStyle);
    const bool surligner = !FMotsRecherche.empty() && FCanvasAlternatif == nullptr;
    const std::int32_t ligne = FHauteurCaractere;
    const TZoneTexte zone = ZoneTexte(ARect, AIndent, ATxtHAlign, AVAlign);
    const TRect& r = zone.Rect;
    const bool deuxLignes = r.Hauteur() >= 2 * ligne;
    // The drawing routines number alignments as TAlignment orders them:
    // left 0, right 1, centre 2.
    const int alignement = static_cast<int>(ATxtHAlign);

    TRect mesure{r.Left, r.Top, r.Right, r.Top};
    canvas.DrawText(AText, mesure, VXDrawText::FlagsDrawText(AText, alignement, {}) | DT_CALCRECT);
    std::int32_t hauteur = mesure.Hauteur();
    if (!deuxLignes)
        hauteur = ligne;
    else if (hauteur > r.Hauteur())
        hauteur = ligne > 0 ? r.Hauteur() / ligne * ligne : r.Hauteur();

    std::int32_t haut = r.Top;
    if (zone.Vertical == vaBottom)
        haut = r.Bottom - hauteur;
    else if (zone.Vertical == vaCenter)
        haut = r.Top + (r.Hauteur() - hauteur) / 2;

    TDrawTextOptions options = AOptions;
    if (!deuxLignes) {
        options.Inclure(dtoSingleLine);
    } else if (surligner) {
        if (canvas.TextWidth(AText) > r.Largeur())
            return DessinerTexteEnHTML(r, AText, AState, ATxtHAlign, AFontStyle);
        options = TDrawTextOptions{dtoSingleLine, dtoNoEllipsis};
    }
    if (surligner && DessinerTexteSurligne(r, haut, AText, AState, ATxtHAlign, dessine))
        return dessine;
    return VXDrawText::DessinerTexte(canvas, r.Left, haut, r.Largeur(), hauteur, AText, alignement,
                                     AFontStyle, options, clNone);
}

TVelmontListe::TZoneTexte TVelmontListe::ZoneTexte(const TRect& ARect, std::int32_t AIndent,
                                                   TAlignment ATxtHAlign,
                                                   TVerticalAlignment AVAlign) const {
    TZoneTexte zone{ARect, AVAlign};
    TRect& r = zone.Rect;
    const std::int32_t marge = GetMargeCellule();
    const std::int32_t demiMarge = marge / 2;
    if (TientAvecMarges(r, demiMarge, FHauteurCaractere)) {
        r.Top += demiMarge;
        r.Bottom -= demiMarge;
    } else {
        zone.Vertical = vaCenter;
    }
    // -1 is the caller's "no inset": a left text keeps the cell's edges
    // like a right or centred one, rather than starting a pixel outside.
    if (AIndent == -1) return zone;
    // A left text starts at its indent and keeps a margin at its end; a
    // right or centred one is inset by the indent on both sides, so that a
    // caller placing it beside a picture (indent 0) gets it flush there.
    r.Left += AIndent;
    r.Right -= ATxtHAlign == taLeftJustify ? marge : AIndent;
    return zone;
}

bool TVelmontListe::DessinerTexteSurligne(const TRect& ARect, std::int32_t ATop,
                                          const String& AText, const TListKlxDrawState& AState,
                                          TAlignment ATxtHAlign, TRect& ADrawn) {
    const std::vector<TCaractere> caracteres = Caracteres(AText);
    const std::vector<bool> trouves =
        CaracteresTrouves(FormeDeRecherche(AText, caracteres), caracteres.size(), FMotsRecherche);
    if (AucunTrouve(trouves)) return false;

    TCanvas& canvas = *GetCanvasDessin();
    const std::int32_t largeur = canvas.TextWidth(AText);
    std::int32_t gauche = ARect.Left;
    if (ATxtHAlign == taRightJustify)
        gauche = ARect.Right - largeur;
    else if (ATxtHAlign == taCenter)
        gauche = ARect.Left + (ARect.Largeur() - largeur) / 2;
    const std::int32_t bas = ATop + FHauteurCaractere;

    const TColor couleurPinceau = canvas.Brush.Color;
    const TBrushStyle stylePinceau = canvas.Brush.Style;
    const TColor base = stylePinceau == bsClear ? CouleurFondEtat(AState) : couleurPinceau;
    canvas.Brush.Style = bsSolid;
    std::int32_t x = gauche;
    for (std::size_t c = 0; c < caracteres.size(); ++c) {
        const StringView car =
            StringView(AText).substr(caracteres[c].Debut, caracteres[c].Longueur);
        TRect boite{x, ATop, x + canvas.TextWidth(car), bas};
        x = boite.Right;
        const bool dernier = boite.Right >= ARect.Right;
        if (dernier) boite.Right = ARect.Right;
        boite.Left = std::max(boite.Left, ARect.Left);
        if (boite.Right > boite.Left) {
            canvas.Brush.Color = trouves[c] ? kFondMotTrouve : base;
            canvas.FillRect(boite);
        }
        if (dernier) break;
    }
    canvas.Brush.Style = bsClear;
    canvas.TextRect(ARect, gauche, ATop, AText);
    canvas.Brush.Style = stylePinceau;
    canvas.Brush.Color = couleurPinceau;
    ADrawn = {std::max(gauche, ARect.Left), ATop, std::min(gauche + largeur, ARect.Right), bas};
    return true;
}

String TVelmontListe::HTMLTexteCellule(const String& AText, TAlignment ATxtHAlign) {
    String style;
    if (ATxtHAlign == taRightJustify)
        style = Format(u"text-align: %s;", {u"right"});
    else if (ATxtHAlign == taCenter)
        style = Format(u"text-align: %s;", {u"center"});
    return Format(u"<div style=\"%s\">%s</div>",
                  {style, VXHTMLUtils::TexteMultiligneVersHTML(AText)});
}

TRect TVelmontListe::DessinerTexteEnHTML(const TRect& ARect, const String& AText,
                                         const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                         const TFontStyles& AFontStyle) {
    DefinirHTML(HTMLTexteCellule(AText, ATxtHAlign));
    THtmlDocument& document = DocumentHtml();
    const TFont& police = GetCanvasDessin()->Font;
    document.SetDefaultFont(police.Name(), police.Size(), AFontStyle);
    document.FLineSpacing = lsMemo;
    return DessinerCelluleHTML(ARect, document, AState, nullptr, TModeCelluleHTML::Texte, true);
}

}  // namespace vx
