#include "ui/controls/dessines/DrawPicto.h"

#include "foundation/streams/ResourceStream.h"
#include "ui/drawing/images/GestionPngImage.h"
#include "ui/drawing/images/Ressources.h"

namespace vx {

namespace {

// The pictures of a strip hold this many states side by side.
constexpr int kNombreEtats = 6;
// The height of the picture that stands for a missing one.
constexpr int kHauteurImageErreur = 16;

}  // namespace

void TDrawPictoClass::SetTaillePicto(int AHeight, int AWidth) {
    if (AWidth == 0) AWidth = AHeight;
    FHeight = AHeight;
    FWidth = AWidth;
    FLargeurPicto = AWidth;
    FHauteurPicto = AHeight;
    Redessiner();
}

void TDrawPictoClass::SetCaractereOrnafont(TypeCodeChar ACode, int AHeight, int AWidth) {
    FGlyphe = TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal);
    SetTaillePicto(AHeight, AWidth);
}

void TDrawPictoClass::SetInfoChar(const TypeInfoChar& AGlyphe, int AHeight, int AWidth) {
    FGlyphe = AGlyphe;
    SetTaillePicto(AHeight, AWidth);
}

void TDrawPictoClass::SetInfosChar(const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
                                   int AHeight, int AWidth) {
    FGlyphe = AGlyphe;
    FGlypheEnfonce = AGlypheEnfonce;
    SetTaillePicto(AHeight, AWidth);
}

void TDrawPictoClass::SetImageRessource(StringView AName) {
    auto image = std::make_unique<TVXPngImage>();
    try {
        image->LoadFromResourceNameNoDPI(AName);
    } catch (const EResNotFound&) {
        // A missing picture shows as the error strip rather than as nothing,
        // so that the gap is seen and reported.
        NoterImageRessourceAbsente(AName);
        TGestionPngImage::GenericPngLoadFromRessError(image.get(), kHauteurImageErreur);
    }
    // Only a picture that loaded replaces the pictogram: a failed load
    // leaves the control as it was.
    FGlyphe.Reset();
    FGlypheEnfonce.Reset();
    FImage = std::move(image);
    ImageChangee();
    FLargeurPicto = FImage->Width() / kNombreEtats;
    FHauteurPicto = FImage->Height();
}

void TDrawPictoClass::Finaliser() {
    TDrawControl::Finaliser();
    FImage.reset();
}

}  // namespace vx
