#pragma once
// What the HTML engine asks of the window it draws in. The engine never
// sees the toolkit: fonts are measured, images decoded and resources found
// through this interface, which the host implements over its canvas (see
// HoteCanvas.h) or, for tests, over the font of fixed metrics.

#include <memory>

#include "foundation/core/Types.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

// A font as the engine resolves it for a node: family, size in points
// (or in pixels when EnPixels), styles.
struct TPoliceHtml {
    String Nom = u"Arial";
    int Taille = 8;
    bool EnPixels = false;
    TFontStyles Styles;
};

// An image a node holds; only its size matters to the engine, the host
// knows how to paint it. The size is the one designed at 96 DPI, which the
// engine scales to the target: a picture that already holds the pixels of
// a denser screen (the program's resources) still gives its 96-DPI size.
class TImageHtml {
public:
    virtual ~TImageHtml() = default;
    virtual int Largeur() const = 0;
    virtual int Hauteur() const = 0;
};

// A pen: colour, width in pixels and style; psClear draws no outline.
struct TPlumeHtml {
    TColor Couleur = clBlack;
    int Largeur = 1;
    TPenStyle Style = psSolid;
};

// The list markers drawn as small figures: a short bar and a block arrow
// pointing right.
enum TypeMarqueHtml : std::uint8_t { mhTiret, mhFleche };

class IHoteHtml {
public:
    virtual ~IHoteHtml() = default;

    // Pixels per inch of the target (96 on a standard screen, more when
    // printing or on a dense screen).
    virtual int PixelsParPouce() const = 0;
    // Width and height of a text in the font.
    virtual TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) = 0;
    // The image held in a data URI, or nothing when the bytes are not an
    // image of that format or exceed the host's size cap. Never raises.
    virtual std::unique_ptr<TImageHtml> DecoderImage(const Octets& AOctets,
                                                     TypeFormatImageHtml AFormat) = 0;
    // A picture of the program's resources by name, or nothing. Never raises.
    virtual std::unique_ptr<TImageHtml> ImageRessource(StringView ANom) = 0;
    // Pixels of the font's cell above its ascent of capitals (the internal
    // leading): sup and sub text is moved by it.
    virtual int InterligneInterne(const TPoliceHtml& APolice) = 0;
    // The box an icon-font glyph and its badge take when laid out in AZone
    // from its top-left.
    virtual TSizeHtml MesurerGlyphe(const TypeInfoChar& AInfo, const TRect& AZone) = 0;

    // The part of the target a drawing can still change, in the engine's
    // coordinates: a painting steps over what lies wholly outside it
    // (THtmlDocument::InvaliderReprises). False when the host cannot tell,
    // and everything is walked.
    virtual bool ZonePeinte(TRect& /*AZone*/) { return false; }

    // Drawing, called only while the engine paints. Rectangles exclude
    // their right and bottom edges. ALisse asks for anti-aliasing (screens);
    // printing draws plain.
    //
    // A text from ARect's top-left, on a clear background, not clipped;
    // when AEllipse is set and the text is wider than ARect, it is cut with
    // an ellipsis inside ARect.
    virtual void DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                               TColor ACouleur, bool AEllipse) = 0;
    virtual void RemplirRect(const TRect& ARect, TColor ACouleur) = 0;
    // A one-pixel frame inside ARect.
    virtual void Cadre(const TRect& ARect, TColor ACouleur) = 0;
    // Outlined with APlume and filled with APinceau (clNone: not filled).
    virtual void Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) = 0;
    virtual void RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                                  bool ALisse) = 0;
    virtual void Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) = 0;
    // Filled with APinceau at AAlpha (0 opaque) unless clNone, then
    // outlined unless the pen is clear.
    virtual void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                         std::uint8_t AAlpha, bool ALisse) = 0;
    // A marker of ATaille pixels at (X, Y): the bar's left end on its
    // middle line, the arrow's top-left.
    virtual void Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                        TColor APinceau) = 0;

    // Inline controls, pictures and glyphs.
    //
    // The picture in ARect: drawn as it is when ARect has its size, else
    // stretched; AAjuste keeps its aspect, centred in ARect.
    virtual void DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) = 0;
    // An icon-font glyph with its badge, from ARect's top-left, the badge
    // on AFond (clNone: the descriptor's background).
    virtual void DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) = 0;
    // A check box, radio button or toggle switch filling ARect.
    virtual void DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif,
                              bool ACoche, bool ASurvol, bool ALisse) = 0;
    // A button's face in state AEtat (0 normal, 1 disabled or down, 2
    // down, 4 hover, 5 down and hover); returns the colour of its text.
    virtual TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) = 0;
    // A pill with its text, on AFond, framed in ACadre unless clNone.
    virtual void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                              const TPoliceHtml& APolice, TColor ACouleur) = 0;
    // A filled triangle pointing down, ATaille wide, its top-left at (X, Y).
    virtual void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) = 0;
    // A text turned AAngle degrees clockwise about AOrigine, where the
    // start of its top edge lies (90: read from top to bottom, its cell
    // left of AOrigine).
    virtual void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte,
                                     const TPoliceHtml& APolice, TColor ACouleur, int AAngle) = 0;
};

// The base of a host that stands before another: measures, images, the
// resolution and the painted zone go to the host behind unchanged, so the
// layout is the same as without it; each drawing is the derived host's.
class THoteRelais : public IHoteHtml {
public:
    explicit THoteRelais(IHoteHtml& AHote) : FHote(AHote) {}

    int PixelsParPouce() const override { return FHote.PixelsParPouce(); }
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override {
        return FHote.MesurerTexte(ATexte, APolice);
    }
    std::unique_ptr<TImageHtml> DecoderImage(const Octets& AOctets,
                                             TypeFormatImageHtml AFormat) override {
        return FHote.DecoderImage(AOctets, AFormat);
    }
    std::unique_ptr<TImageHtml> ImageRessource(StringView ANom) override {
        return FHote.ImageRessource(ANom);
    }
    int InterligneInterne(const TPoliceHtml& APolice) override {
        return FHote.InterligneInterne(APolice);
    }
    TSizeHtml MesurerGlyphe(const TypeInfoChar& AInfo, const TRect& AZone) override {
        return FHote.MesurerGlyphe(AInfo, AZone);
    }
    bool ZonePeinte(TRect& AZone) override { return FHote.ZonePeinte(AZone); }

protected:
    IHoteHtml& FHote;
};

}  // namespace vx
