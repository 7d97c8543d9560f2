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
// knows how to paint it.
class TImageHtml {
public:
    virtual ~TImageHtml() = default;
    virtual int Largeur() const = 0;
    virtual int Hauteur() const = 0;
};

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
};

}  // namespace vx
