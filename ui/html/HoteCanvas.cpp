/*
 * Carries out the HTML engine's measuring and drawing calls in two ways: THoteCanvas paints on a
 * TCanvas, while THoteMetriquesFixes measures with its own metrics and appends a line of text to
 * FDessins for each drawing call. Pictures come from THoteImagesFenetre, decoded from bytes or
 * borrowed from the picture cache, and THoteCanvas::DessinerImage tells the two apart by their
 * dynamic type. The text calls of THoteCanvas share one font, FPolice, which PolicePour sets up
 * anew for each of them. Small guard objects put the canvas's state back when a call ends, so they
 * must be declared before that state is changed. TPretHote lends a host to a document for the
 * length of a scope.
 */
#include "ui/html/HoteCanvas.h"

#include <QImage>
#include <cstdio>
#include <span>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/html/DrawHTML.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// Owns its pixels, unlike TImageCache. Its size is the raw pixel size, which the engine takes as a
// size at 96 DPI.
class TImageDecodee : public TImageHtml {
public:
    explicit TImageDecodee(QImage AImage) : FImage(std::move(AImage)) {}
    int Largeur() const override { return FImage.width(); }
    int Hauteur() const override { return FImage.height(); }
    const QImage& Image() const { return FImage; }

private:
    QImage FImage;
};

// A picture of the cache: the cache owns it. Its pixels are already at the
// screen's resolution; the engine scales every picture's size from 96 DPI
// to the target, so it is given the picture's designed size, else a
// picture of the cache would be scaled twice.
class TImageCache : public TImageHtml {
public:
    // The cast is made once here. FPng stays null for a picture of another class, whose size then
    // comes from TGraphic; AGraphic itself must not be null, which ImageRessource checks first.
    explicit TImageCache(TGraphic* AGraphic)
        : FGraphic(AGraphic), FPng(dynamic_cast<const TVXPngImage*>(AGraphic)) {}
    // If an icon designed at 16 pixels is held at 32 for a 192 DPI screen, 16 is the right answer:
    // the engine doubles it to 32, where an answer of 32 would end up as 64.
    int Largeur() const override { return FPng ? FPng->LargeurNoDPI() : FGraphic->Width(); }
    int Hauteur() const override { return FPng ? FPng->HauteurNoDPI() : FGraphic->Height(); }
    const TGraphic& Graphique() const { return *FGraphic; }

private:
    // Not owned: the cached picture has to outlive this object.
    TGraphic* FGraphic;
    // The same object as FGraphic seen through its PNG class, or null.
    const TVXPngImage* FPng;
};

// Sets the face, size and styles only. Resolution, orientation and colour are left to the callers.
void ChoisirPolice(TFont& AFont, const TPoliceHtml& APolice) {
    AFont.SetName(APolice.Nom);
    // A height is passed negative, as GDI fonts have it, to mean the height of the characters
    // without the internal leading: 12 pixels become -12. A size in points goes through SetSize
    // instead.
    if (APolice.EnPixels)
        AFont.SetHeight(-APolice.Taille);
    else
        AFont.SetSize(APolice.Taille);
    AFont.SetStyle(APolice.Styles);
}

// The canvas's font and the host's exchanged for a call: the canvas
// measures or draws in the host's and gets its own back untouched, by an
// exception too, without a copy of either.
class TPoliceEchangee {
public:
    TPoliceEchangee(TCanvas& ACanvas, TFont& APolice) : FCanvas(ACanvas), FPolice(APolice) {
        // From here until the destructor, the caller's font variable holds the canvas's own font.
        // It must therefore be fully set up before the exchange, and PolicePour must not be called
        // during it, or it would alter the font that is to be given back.
        std::swap(FCanvas.Font, FPolice);
    }
    // The same exchange a second time undoes the first, so nothing has to be saved. Both
    // references must still be valid here.
    ~TPoliceEchangee() { std::swap(FCanvas.Font, FPolice); }
    TPoliceEchangee(const TPoliceEchangee&) = delete;
    TPoliceEchangee& operator=(const TPoliceEchangee&) = delete;

private:
    TCanvas& FCanvas;
    TFont& FPolice;
};

// The font's colour alone, given back when the call ends.
class TCouleurPoliceGardee {
public:
    // Copies the colour at construction, so it has to stand before the call that changes it.
    explicit TCouleurPoliceGardee(TFont& APolice) : FPolice(APolice), FCouleur(APolice.Color()) {}
    ~TCouleurPoliceGardee() { FPolice.SetColor(FCouleur); }
    TCouleurPoliceGardee(const TCouleurPoliceGardee&) = delete;
    TCouleurPoliceGardee& operator=(const TCouleurPoliceGardee&) = delete;

private:
    TFont& FPolice;
    const TColor FCouleur;
};

// A small value of the canvas (brush, mode, position), given back when
// the call ends.
template <class T>
class TGarde {
public:
    // T is deduced from the argument, so one template serves the brush, the background mode and
    // the pen position. The value is copied whole, which is why it suits small values only.
    explicit TGarde(T& AValeur) : FValeur(AValeur), FSauvee(AValeur) {}
    ~TGarde() { FValeur = FSauvee; }
    TGarde(const TGarde&) = delete;
    TGarde& operator=(const TGarde&) = delete;

private:
    T& FValeur;
    const T FSauvee;
};

// The pen's colour, width and style, given back when the call ends: what
// the host and the drawing kit change (never the pattern of a user style,
// which a copy of the whole pen would copy).
class TPlumeGardee {
public:
    explicit TPlumeGardee(TPen& APen)
        : FPen(APen), FCouleur(APen.Color), FLargeur(APen.Width), FStyle(APen.Style) {}
    // Puts back these three fields and no other: code that changes something else in the pen under
    // this guard has to restore it itself.
    ~TPlumeGardee() {
        FPen.Color = FCouleur;
        FPen.Width = FLargeur;
        FPen.Style = FStyle;
    }
    TPlumeGardee(const TPlumeGardee&) = delete;
    TPlumeGardee& operator=(const TPlumeGardee&) = delete;

private:
    TPen& FPen;
    const TColor FCouleur;
    const int FLargeur;
    const TPenStyle FStyle;
};

// Changes the canvas's pen for good; the callers hold a TPlumeGardee to undo it.
void ChoisirPlume(TCanvas& ACanvas, const TPlumeHtml& APlume) {
    ACanvas.Pen.Color = APlume.Couleur;
    // A width of zero or less becomes one pixel, so a width cannot hide a line. A pen that must
    // not show needs the style psClear, as DessinerChip gives it for a frame of clNone.
    ACanvas.Pen.Width = std::max(1, APlume.Largeur);
    ACanvas.Pen.Style = APlume.Style;
}

// Here clNone means no filling at all, not a colour. The callers guard the brush.
void ChoisirPinceau(TCanvas& ACanvas, TColor APinceau) {
    if (APinceau == clNone) {
        ACanvas.Brush.Style = bsClear;
    } else {
        ACanvas.Brush.Style = bsSolid;
        ACanvas.Brush.Color = APinceau;
    }
}

// "#RRGGBB", or "none".
std::string CouleurTexte(TColor ACouleur) {
    // Tested before the conversion, so that the absence of a colour stays distinct from a real
    // one.
    if (ACouleur == clNone) return "none";
    // ColorToRGB first turns a system colour into its actual value, which holds red in the lowest
    // byte. The bytes are thus written from low to high: 0xD25214 gives "#1452D2".
    const std::uint32_t c = ColorToRGB(ACouleur).Valeur();
    // Exactly the number sign, six digits and the closing zero; masking each part to one byte
    // keeps it to two digits.
    char texte[8];
    std::snprintf(texte, sizeof texte, "#%02X%02X%02X", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    return texte;
}

// Width, style and colour in that order: a solid red pen of 2 pixels gives "2 solid #FF0000".
std::string PlumeTexte(const TPlumeHtml& APlume) {
    // A word's position is the ordinal of its pen style, 0 to 8, so a style added to the type
    // needs its word here.
    static constexpr const char* kStyles[] = {"solid", "dash",   "dot",  "dashdot",  "dashdotdot",
                                              "clear", "inside", "user", "alternate"};
    return std::to_string(APlume.Largeur) + " " + kStyles[APlume.Style] + " " +
           CouleurTexte(APlume.Couleur);
}

std::string Entiers(std::initializer_list<int> AValeurs) {
    std::string r = "(";
    // A length above 1 means that a number already follows the bracket, so the comma goes between
    // numbers only: 1, 20, 3 gives "(1,20,3)", and an empty list gives "()".
    for (const int v : AValeurs) r += (r.size() > 1 ? "," : "") + std::to_string(v);
    return r + ")";
}

// Writes the four edges, not a width and a height: a 100 by 40 rectangle at 10, 20 gives
// "(10,20,110,60)".
std::string RectTexte(const TRect& R) {
    return Entiers({R.Left, R.Top, R.Right, R.Bottom});
}

}  // namespace

// Reports each failure it handles as a null pointer: a format without a decoder name, unusable
// data, or an Exception thrown while decoding. The caller owns the result.
std::unique_ptr<TImageHtml> THoteImagesFenetre::DecoderImage(const Octets& AOctets,
                                                             TypeFormatImageHtml AFormat) {
    // In the order of TypeFormatImageHtml up to fiBmp, since the format is the index.
    static constexpr const char* kFormats[] = {"png", "jpeg", "gif", "tiff", "bmp"};
    // fiWmf and fiEmf come after fiBmp and have no entry in kFormats, so this test must come
    // before the table is read.
    if (AFormat > fiBmp) return nullptr;
    try {
        // The prefix is needed: inside this method the plain name would find the method itself,
        // not the free function.
        QImage image = vx::DecoderImage(std::span<const Octet>(AOctets.data(), AOctets.size()),
                                        kFormats[AFormat]);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
        return std::make_unique<TImageDecodee>(std::move(image));
    } catch (const Exception&) {
        return nullptr;
    }
}

// Wraps the cache's picture without copying it. Destroying the result leaves the picture in the
// cache.
std::unique_ptr<TImageHtml> THoteImagesFenetre::ImageRessource(StringView ANom) {
    try {
        TGraphic* g = GetImageRessource(ANom);
        // An empty picture counts as a missing one, so the caller has a single case to handle.
        if (!g || g->Empty()) return nullptr;
        return std::make_unique<TImageCache>(g);
    } catch (const Exception&) {
        return nullptr;
    }
}

// The same resolution that PolicePour gives its font, so sizes scaled by the engine agree with the
// measured text.
int THoteCanvas::PixelsParPouce() const {
    return FCanvas.Font.PixelsPerInch();
}

TFont& THoteCanvas::PolicePour(const TPoliceHtml& APolice) {
    // The glyphs a copy of the canvas's font given the node's face, size
    // and styles would have (a setter that finds its value changes
    // nothing); the colour is the drawing's to set.
    FPolice.SetPixelsPerInch(FCanvas.Font.PixelsPerInch());
    // Also undoes the rotation that DessinerTexteTourne leaves in FPolice; without this line,
    // later text could be measured or drawn at that angle.
    FPolice.SetOrientation(FCanvas.Font.Orientation());
    // The resolution copied above matters to a size in points: 12 points are 16 pixels at 96 DPI
    // and 32 at 192.
    ChoisirPolice(FPolice, APolice);
    // The shared font itself, not a copy: the next call changes it under a reference that was
    // kept.
    return FPolice;
}

// The width depends on the text but the height on the font alone, so an empty text still gets the
// height of a line.
TSizeHtml THoteCanvas::MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) {
    const TMetriquesTexte& metriques = FCanvas.MetriquesDe(PolicePour(APolice));
    return {metriques.Largeur(ATexte), metriques.Hauteur()};
}

// Read from the metrics that MesurerTexte uses, so it fits the height returned there for the same
// font.
int THoteCanvas::InterligneInterne(const TPoliceHtml& APolice) {
    return FCanvas.MetriquesDe(PolicePour(APolice)).InterligneInterne();
}

TSizeHtml THoteCanvas::MesurerGlyphe(const TypeInfoChar& AInfo, const TRect& AZone) {
    // The overlay routine is called with the real canvas, and the rectangle it returns gives the
    // size. Its position within AZone is dropped.
    const TRect r = DessinerSuperposition(FCanvas, AZone, AInfo);
    return {r.Largeur(), r.Hauteur()};
}

void THoteCanvas::DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                                TColor ACouleur, bool AEllipse) {
    const TGarde pinceau(FCanvas.Brush);
    const TGarde fond(FCanvas.FondOpaque);
    // The colour has to be set before the exchange below, because afterwards FPolice is the
    // canvas's own font.
    PolicePour(APolice).SetColor(ACouleur);
    const TPoliceEchangee police(FCanvas, FPolice);
    FCanvas.Brush.Style = bsClear;
    FCanvas.FondOpaque = false;
    TRect r = ARect;
    // Measured on the canvas, which now holds the node's font. A text of 120 pixels in a width of
    // 100 is cut, one of exactly 100 is not.
    const bool coupe = AEllipse && FCanvas.TextWidth(ATexte) > ARect.Largeur();
    // DT_NOPREFIX keeps an ampersand as a character instead of underlining the next one. A text
    // that is not cut may run past the rectangle, since DT_NOCLIP is set.
    FCanvas.DrawText(ATexte, r,
                     DT_NOPREFIX | DT_SINGLELINE | (coupe ? DT_WORD_ELLIPSIS : DT_NOCLIP));
}

void THoteCanvas::RemplirRect(const TRect& ARect, TColor ACouleur) {
    const TGarde pinceau(FCanvas.Brush);
    ChoisirPinceau(FCanvas, ACouleur);
    FCanvas.FillRect(ARect);
}

// FrameRect draws its line with the brush, which is why the frame's colour goes there and the pen
// is left alone.
void THoteCanvas::Cadre(const TRect& ARect, TColor ACouleur) {
    const TGarde pinceau(FCanvas.Brush);
    ChoisirPinceau(FCanvas, ACouleur);
    FCanvas.FrameRect(ARect);
}

void THoteCanvas::Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) {
    // Guards before changes: a guard made after ChoisirPlume would save the new pen instead of the
    // old one.
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    ChoisirPlume(FCanvas, APlume);
    ChoisirPinceau(FCanvas, APinceau);
    FCanvas.Rectangle(ARect);
}

void THoteCanvas::RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                                   bool ALisse) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    ChoisirPlume(FCanvas, APlume);
    // Only the outline is drawn; what is already inside the rectangle stays visible.
    FCanvas.Brush.Style = bsClear;
    // The same radius on screen and on paper: the smooth path is given the
    // node's radius too.
    if (ALisse)
        DessinerRectangleArrondi(FCanvas, ARect, 0, ARayon);
    else
        FCanvas.RoundRect(ARect, ARayon, ARayon);
}

void THoteCanvas::Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) {
    const TPlumeGardee plume(FCanvas.Pen);
    // MoveTo and LineTo move the pen position, which is part of the canvas's state like the pen.
    const TGarde position(FCanvas.PenPos);
    ChoisirPlume(FCanvas, APlume);
    if (ALisse) {
        TGPGraphics graphics = CreerGraphicsLisse(FCanvas);
        // No pen is passed, only the canvas, so ChoisirPlume has to come first on this path too.
        GPLigne(graphics, FCanvas, {ADebut.X, ADebut.Y}, {AFin.X, AFin.Y});
    } else {
        FCanvas.MoveTo(ADebut.X, ADebut.Y);
        FCanvas.LineTo(AFin.X, AFin.Y);
    }
}

void THoteCanvas::Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                          std::uint8_t AAlpha, bool ALisse) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    ChoisirPlume(FCanvas, APlume);
    ChoisirPinceau(FCanvas, APinceau);
    // The smooth path fills and outlines in two calls, so each is skipped on its own test, and the
    // outline comes second to lie over the filling. The plain path does both in one call with the
    // chosen pen and brush, and does not use AAlpha.
    if (ALisse) {
        TGPGraphics graphics = CreerGraphicsLisse(FCanvas);
        if (APinceau != clNone) GPEllipseRemplie(graphics, FCanvas, ARect, AAlpha, kHachurePleine);
        if (APlume.Style != psClear) GPEllipse(graphics, FCanvas, ARect);
    } else {
        FCanvas.Ellipse(ARect);
    }
}

void THoteCanvas::Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                         TColor APinceau) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    // Any kind other than mhTiret is drawn as an arrow.
    DrawTick(FCanvas, X, Y, ATaille, AGenre == mhTiret ? tkDash : tkArrow, APlume, APinceau);
}

// The font is ignored: a text has the same size in every face and style, which makes a layout
// repeatable. Each call is counted.
TSizeHtml THoteMetriquesFixes::MesurerTexte(StringView ATexte, const TPoliceHtml&) {
    ++FNombreMesures;
    return {FMetriques.Largeur(ATexte), FMetriques.Hauteur()};
}

void THoteMetriquesFixes::DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml&,
                                        TColor ACouleur, bool AEllipse) {
    // Writes the top left corner only. The right edge is added when the text would be cut, by the
    // same width test as on the canvas: a text 80 wide between 10 and 60 ends with "ellipsis 60".
    FDessins.push_back("Texte" + Entiers({ARect.Left, ARect.Top}) + " \"" + Utf16VersUtf8(ATexte) +
                       "\" " + CouleurTexte(ACouleur) +
                       (AEllipse && FMetriques.Largeur(ATexte) > ARect.Largeur()
                            ? " ellipsis " + std::to_string(ARect.Right)
                            : ""));
}

void THoteMetriquesFixes::RemplirRect(const TRect& ARect, TColor ACouleur) {
    FDessins.push_back("Remplir" + RectTexte(ARect) + " " + CouleurTexte(ACouleur));
}

void THoteMetriquesFixes::Cadre(const TRect& ARect, TColor ACouleur) {
    FDessins.push_back("Cadre" + RectTexte(ARect) + " " + CouleurTexte(ACouleur));
}

void THoteMetriquesFixes::Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) {
    FDessins.push_back("Rectangle" + RectTexte(ARect) + " " + PlumeTexte(APlume) + " " +
                       CouleurTexte(APinceau));
}

void THoteMetriquesFixes::RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                                           bool) {
    // The radius is the fifth number. The smoothing flag is not written, so both ways of drawing
    // give the same line.
    FDessins.push_back("RectangleArrondi" +
                       Entiers({ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, ARayon}) + " " +
                       PlumeTexte(APlume));
}

void THoteMetriquesFixes::Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool) {
    FDessins.push_back("Ligne" + Entiers({ADebut.X, ADebut.Y, AFin.X, AFin.Y}) + " " +
                       PlumeTexte(APlume));
}

void THoteMetriquesFixes::Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                                  std::uint8_t, bool) {
    // Neither the alpha nor the smoothing flag is written, so calls that differ only in these give
    // equal lines.
    FDessins.push_back("Ellipse" + RectTexte(ARect) + " " + PlumeTexte(APlume) + " " +
                       CouleurTexte(APinceau));
}

void THoteMetriquesFixes::Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                                 TColor APinceau) {
    FDessins.push_back(std::string(AGenre == mhTiret ? "Tiret" : "Fleche") +
                       Entiers({X, Y, ATaille}) + " " + CouleurTexte(APlume) + " " +
                       CouleurTexte(APinceau));
}

// ---------------------------------------------------------------- inline controls

void THoteCanvas::DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) {
    // Points either to the local bitmap or to the cache's picture and owns neither. The bitmap is
    // declared at this level so that it lives until the drawing below.
    const TGraphic* graphique = nullptr;
    TBitmap bitmap;
    if (const auto* d = dynamic_cast<const TImageDecodee*>(&AImage)) {
        // A decoded picture is turned into a bitmap at each drawing; a cached one is used
        // directly.
        bitmap.Assign(d->Image());
        graphique = &bitmap;
    } else if (const auto* c = dynamic_cast<const TImageCache*>(&AImage)) {
        graphique = &c->Graphique();
    }
    // A picture of some other TImageHtml class leaves the pointer null and draws nothing.
    if (!graphique || graphique->Empty()) return;
    if (AAjuste) {
        // When fitted, the picture is centred in the rectangle both ways.
        DessinerGraphicAjuste(FCanvas, ARect, graphique, taCenter, vaCenter);
    } else if (ARect.Largeur() == graphique->Width() && ARect.Hauteur() == graphique->Height()) {
        // At its exact size the picture is copied without scaling.
        FCanvas.Draw(ARect.Left, ARect.Top, *graphique);
    } else {
        // Fills the rectangle without keeping the proportions: a 32 by 32 picture in 48 by 32 is
        // widened.
        FCanvas.StretchDraw(ARect, *graphique);
    }
}

void THoteCanvas::DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) {
    // The icon font's routine gives the canvas its pen, brush and font back
    // itself; its text moves the position when the alignment says so.
    const TGarde position(FCanvas.PenPos);
    DessinerInfoChar(FCanvas, ARect, AInfo, taLeftJustify, vaTop, AFond);
}

void THoteCanvas::DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif,
                               bool ACoche, bool ASurvol, bool ALisse) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    FCanvas.Brush.Style = bsClear;
    TypeEtatCase e;
    e.Actif = AActif;
    e.Coche = ACoche;
    e.Survol = ASurvol;
    // True for each kind other than the checkbox, so for the toggle switch as well as the radio
    // button.
    e.Rond = AGenre != iaCheckbox;
    if (ALisse) {
        TGPGraphics graphics = CreerGraphicsLisse(FCanvas);
        if (AGenre == iaCheckbox)
            vx::DessinerCaseACocher(graphics, FCanvas, ARect, e);
        else if (AGenre == iaRadio)
            vx::DessinerBoutonRadio(graphics, FCanvas, ARect, e);
        else
            vx::DessinerInterrupteur(graphics, FCanvas, ARect, e, 1);
    } else if (AGenre == iaCheckbox) {
        // The plain routines take a corner and one side, the width; the rectangle's height is not
        // used.
        DessinerCaseACocherGDI(FCanvas, ARect.Left, ARect.Top, ARect.Largeur(), e);
    } else if (AGenre == iaRadio) {
        DessinerBoutonRadioGDI(FCanvas, ARect.Left, ARect.Top, ARect.Largeur(), e);
    }
}

TColor THoteCanvas::FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) {
    // The face sets the pen, the brush and the text's colour.
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    const TCouleurPoliceGardee couleur(FCanvas.Font);
    // Indexed by AEtat. States 2 and 3 share the pressed face, and the clamp sends a value outside
    // the table to its nearest end: -1 to normal, 7 to the last one.
    static constexpr EnumFBITypeImage kEtats[] = {FBITI_Normal, FBITI_Disabled, FBITI_Down,
                                                  FBITI_Down,   FBITI_MouseOn,  FBITI_DownMouseOn};
    PreparerCanvasEtat(FCanvas, ARect, kEtats[std::clamp(AEtat, 0, 5)], AEncadre, clNone, clNone,
                       clNone);
    // The result is copied before the guards run, so the caller gets the text colour that the face
    // chose while the canvas gets its former colour back.
    return FCanvas.Font.Color();
}

void THoteCanvas::DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                               const TPoliceHtml& APolice, TColor ACouleur) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    const TGarde fond(FCanvas.FondOpaque);
    // Colour first, exchange second, as in DessinerTexte.
    PolicePour(APolice).SetColor(ACouleur);
    const TPoliceEchangee police(FCanvas, FPolice);
    ChoisirPinceau(FCanvas, AFond);
    // A frame of clNone needs the clear style, since the width alone would still give a line of
    // one pixel.
    ChoisirPlume(FCanvas, TPlumeHtml{ACadre, 1, ACadre == clNone ? psClear : psSolid});
    TGPGraphics graphics = CreerGraphicsLisse(FCanvas);
    // Without the prefix the name would mean this method. The text's font and colour come from the
    // canvas, so the exchange must still be in force.
    vx::DessinerChip(graphics, FCanvas, ARect, ATexte, nullptr, 0);
}

void THoteCanvas::TriangleBas(int X, int Y, int ATaille, TColor ACouleur) {
    const TPlumeGardee plume(FCanvas.Pen);
    const TGarde pinceau(FCanvas.Brush);
    DessinerTriangle(FCanvas, X, Y, ATaille, 3, ACouleur, ACouleur);
}

void THoteCanvas::DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte,
                                      const TPoliceHtml& APolice, TColor ACouleur, int AAngle) {
    const TGarde pinceau(FCanvas.Brush);
    const TGarde fond(FCanvas.FondOpaque);
    // TextOut moves the position when the canvas's alignment says so.
    const TGarde position(FCanvas.PenPos);
    // This is FPolice under another name, so the exchange below works on the shared font.
    TFont& tournee = PolicePour(APolice);
    tournee.SetColor(ACouleur);
    // Font orientation counts tenths of a degree counter-clockwise, while AAngle counts whole
    // degrees clockwise: 90 becomes -900.
    tournee.SetOrientation(-10 * AAngle);
    const TPoliceEchangee police(FCanvas, tournee);
    FCanvas.Brush.Style = bsClear;
    FCanvas.FondOpaque = false;
    FCanvas.TextOut(AOrigine.X, AOrigine.Y, ATexte);
}

void THoteMetriquesFixes::DessinerImage(const TRect& ARect, const TImageHtml& AImage,
                                        bool AAjuste) {
    // Both the target rectangle and the picture's own size are written, so a scaling shows in the
    // line.
    FDessins.push_back("Image" + RectTexte(ARect) + " " +
                       Entiers({AImage.Largeur(), AImage.Hauteur()}) + (AAjuste ? " fitted" : ""));
}

void THoteMetriquesFixes::DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo,
                                         TColor AFond) {
    FDessins.push_back(
        "Glyphe" + RectTexte(ARect) + " " +
        Entiers({static_cast<int>(AInfo.CodeChar()), static_cast<int>(AInfo.Superposition()),
                 static_cast<int>(AInfo.SuperposClr)}) +
        " " + CouleurTexte(AFond));
}

void THoteMetriquesFixes::DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif,
                                       bool ACoche, bool ASurvol, bool ALisse) {
    // Indexed by TypeInputAttribute, so the order must follow that enumeration; iaToggleSwitch is
    // written "switch".
    static constexpr const char* kGenres[] = {"text",   "submit", "button", "checkbox", "radio",
                                              "switch", "chips",  "flat",   "hidden"};
    // The active state adds no word, only the inactive one does. A ticked, smooth checkbox gives
    // "checkbox checked smooth" after its rectangle.
    std::string etat = std::string(AActif ? "" : " disabled") + (ACoche ? " checked" : "") +
                       (ASurvol ? " hover" : "") + (ALisse ? " smooth" : "");
    FDessins.push_back(std::string("Case") + RectTexte(ARect) + " " + kGenres[AGenre] + etat);
}

TColor THoteMetriquesFixes::FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) {
    // The state is written as received, without the clamping of the canvas host.
    FDessins.push_back("Bouton" + RectTexte(ARect) + " " + std::to_string(AEtat) +
                       (AEncadre ? " framed" : ""));
    // White for states 2 and 5, the window's text colour for the others, so callers get an answer
    // without a real button face.
    return AEtat == 2 || AEtat == 5 ? clWhite : clWindowText;
}

void THoteMetriquesFixes::DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond,
                                       TColor ACadre, const TPoliceHtml&, TColor ACouleur) {
    FDessins.push_back("Chip" + RectTexte(ARect) + " \"" + Utf16VersUtf8(ATexte) + "\" " +
                       CouleurTexte(AFond) + " " + CouleurTexte(ACadre) + " " +
                       CouleurTexte(ACouleur));
}

void THoteMetriquesFixes::TriangleBas(int X, int Y, int ATaille, TColor ACouleur) {
    FDessins.push_back("TriangleBas" + Entiers({X, Y, ATaille}) + " " + CouleurTexte(ACouleur));
}

void THoteMetriquesFixes::DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte,
                                              const TPoliceHtml&, TColor ACouleur, int AAngle) {
    // The angle is the third number, in the caller's degrees and with the caller's sign.
    FDessins.push_back("TexteTourne" + Entiers({AOrigine.X, AOrigine.Y, AAngle}) + " \"" +
                       Utf16VersUtf8(ATexte) + "\" " + CouleurTexte(ACouleur));
}

THoteCanvas& HoteMesure() {
    // Built at the first call and kept until the program ends, bound to the canvas that
    // CanvasMesure returned then. All callers share this host and so its one font.
    static THoteCanvas hote(CanvasMesure());
    return hote;
}

// The former host is read in the initialiser list, before the body replaces it. It may be null,
// and is then put back as null.
TPretHote::TPretHote(THtmlDocument& ADocument, IHoteHtml& AHote)
    : FDocument(ADocument), FAncien(ADocument.FHote) {
    // Only the address is kept, so AHote must live at least as long as the loan.
    FDocument.FHote = &AHote;
}

// Nested loans on one document must end in reverse order, as scopes do, for each to put back the
// right host. The document must still exist here.
TPretHote::~TPretHote() {
    FDocument.FHote = FAncien;
}

}  // namespace vx
