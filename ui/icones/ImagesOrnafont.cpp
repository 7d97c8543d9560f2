#include "ui/icones/ImagesOrnafont.h"

#include "foundation/streams/BytesStream.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// The element as the HTML builders write an image without margins, title
// or id (two blanks before src).
constexpr StringView kDebutBaliseImg = u"<img  src=\"data:image/png;base64,";
constexpr StringView kFinBaliseImg = u"\"/>";

}  // namespace

std::unique_ptr<TVXPngImage> ImageInfoChar(TSize ATaille, const TypeInfoChar& AInfo,
                                           bool ATransparent, TColor ACouleurPolice) {
    if (!AInfo.Initialized()) return nullptr;
    TBitmap bitmap(1, 1);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.SetName(NomPoliceOrnafont);
    TSize taille = ATaille;
    if (!AjusterTailleGlyphe(canvas, taille, AInfo.CharsString())) taille.cx = ATaille.cx;
    bitmap.SetSize(taille.cx, taille.cy);
    TCanvas& surface = bitmap.Canvas();
    surface.Font.SetColor(ACouleurPolice);
    surface.Brush.Color = clWhite;
    surface.Brush.Style = bsSolid;
    surface.FillRect({0, 0, taille.cx, taille.cy});
    DessinerInfoChar(surface, {0, 0, taille.cx, taille.cy}, AInfo, taCenter, vaCenter, clNone);
    if (ATransparent) {
        bitmap.SetTransparentColor(clWhite);
        bitmap.Transparent = true;
    }
    auto image = std::make_unique<TVXPngImage>();
    image->Assign(bitmap);
    return image;
}

String BaliseImageInfoChar(int ACote, const TypeInfoChar& AInfo, TColor ACouleurPolice) {
    const std::unique_ptr<TVXPngImage> image =
        ImageInfoChar({ACote, ACote}, AInfo, true, ACouleurPolice);
    if (!image || image->Width() <= 0 || image->Height() <= 0) return {};
    TBytesStream flux;
    image->SaveToStream(flux);
    const Octets& octets = flux.GetContenu();
    if (octets.empty()) return {};
    String balise(kDebutBaliseImg);
    balise += Base64Lignes::Encoder(octets.data(), octets.size());
    balise += kFinBaliseImg;
    return balise;
}

}  // namespace vx
