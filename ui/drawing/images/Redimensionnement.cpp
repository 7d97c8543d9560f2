/*
 * Moves pixels between the program's picture classes and QImage, and builds resizing on that:
 * ImageDeGraphic takes the pixels out, Qt scales them, ChargerImageDans puts them back into the
 * same object. PNG pictures and bitmaps are read directly, while other kinds pass through their
 * own stream format. A separate function turns imaging error codes into messages.
 */
#include "ui/drawing/images/Redimensionnement.h"

#include <QBuffer>
#include <iterator>

#include "foundation/streams/BytesStream.h"
#include "foundation/text/Format.h"
#include "ui/window/Bitmap.h"
#include "ui/window/ImagePng.h"

namespace vx {

namespace {

// Qt recognises the format from the bytes themselves. If it cannot decode what the picture saved,
// the result is a null QImage and no exception is raised here.
QImage DepuisFlux(const TGraphic& AGraphic) {
    TBytesStream flux;
    AGraphic.SaveToStream(flux);
    const Octets& octets = flux.GetContenu();
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(octets.data()),
                       static_cast<int>(octets.size()));
    return image;
}

struct NomErreur {
    std::uint32_t Code;
    const char16_t* Nom;
};

// The imaging component's error constants, by value.
constexpr NomErreur kErreurs[] = {
    {0x898, u"FACILITY_WINCODEC_ERR"},
    {0x2000, u"WINCODEC_ERR_BASE"},
    {0x80004001, u"WINCODEC_ERR_NOTIMPLEMENTED"},
    {0x80004004, u"WINCODEC_ERR_ABORTED"},
    {0x80004005, u"WINCODEC_ERR_GENERIC_ERROR"},
    {0x80070005, u"WINCODEC_ERR_ACCESSDENIED"},
    {0x8007000E, u"WINCODEC_ERR_OUTOFMEMORY"},
    {0x80070057, u"WINCODEC_ERR_INVALIDPARAMETER"},
    {0x80070216, u"WINCODEC_ERR_VALUEOVERFLOW"},
    {0x88982F04, u"WINCODEC_ERR_WRONGSTATE"},
    {0x88982F05, u"WINCODEC_ERR_VALUEOUTOFRANGE"},
    {0x88982F07, u"WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
    {0x88982F0B, u"WINCODEC_ERR_UNSUPPORTEDVERSION"},
    {0x88982F0C, u"WINCODEC_ERR_NOTINITIALIZED"},
    {0x88982F0D, u"WINCODEC_ERR_ALREADYLOCKED"},
    {0x88982F40, u"WINCODEC_ERR_PROPERTYNOTFOUND"},
    {0x88982F41, u"WINCODEC_ERR_PROPERTYNOTSUPPORTED"},
    {0x88982F42, u"WINCODEC_ERR_PROPERTYSIZE"},
    {0x88982F43, u"WINCODEC_ERR_CODECPRESENT"},
    {0x88982F44, u"WINCODEC_ERR_CODECNOTHUMBNAIL"},
    {0x88982F45, u"WINCODEC_ERR_PALETTEUNAVAILABLE"},
    {0x88982F46, u"WINCODEC_ERR_CODECTOOMANYSCANLINES"},
    {0x88982F48, u"WINCODEC_ERR_INTERNALERROR"},
    {0x88982F49, u"WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS"},
    {0x88982F50, u"WINCODEC_ERR_COMPONENTNOTFOUND"},
    {0x88982F51, u"WINCODEC_ERR_IMAGESIZEOUTOFRANGE"},
    {0x88982F52, u"WINCODEC_ERR_TOOMUCHMETADATA"},
    {0x88982F60, u"WINCODEC_ERR_BADIMAGE"},
    {0x88982F61, u"WINCODEC_ERR_BADHEADER"},
    {0x88982F62, u"WINCODEC_ERR_FRAMEMISSING"},
    {0x88982F63, u"WINCODEC_ERR_BADMETADATAHEADER"},
    {0x88982F70, u"WINCODEC_ERR_BADSTREAMDATA"},
    {0x88982F71, u"WINCODEC_ERR_STREAMWRITE"},
    {0x88982F72, u"WINCODEC_ERR_STREAMREAD"},
    {0x88982F73, u"WINCODEC_ERR_STREAMNOTAVAILABLE"},
    {0x88982F80, u"WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT"},
    {0x88982F81, u"WINCODEC_ERR_UNSUPPORTEDOPERATION"},
    {0x88982F8A, u"WINCODEC_ERR_INVALIDREGISTRATION"},
    {0x88982F8B, u"WINCODEC_ERR_COMPONENTINITIALIZEFAILURE"},
    {0x88982F8C, u"WINCODEC_ERR_INSUFFICIENTBUFFER"},
    {0x88982F8D, u"WINCODEC_ERR_DUPLICATEMETADATAPRESENT"},
    {0x88982F8E, u"WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE"},
    {0x88982F8F, u"WINCODEC_ERR_UNEXPECTEDSIZE"},
    {0x88982F90, u"WINCODEC_ERR_INVALIDQUERYREQUEST"},
    {0x88982F91, u"WINCODEC_ERR_UNEXPECTEDMETADATATYPE"},
    {0x88982F92, u"WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT"},
    {0x88982F93, u"WINCODEC_ERR_INVALIDQUERYCHARACTER"},
    {0x88982F94, u"WINCODEC_ERR_WIN32ERROR"},
    {0x88982F95, u"WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
};

}  // namespace

// The casts also accept derived classes, so a TVXPngImage takes the first path.
QImage ImageDeGraphic(const TGraphic& AGraphic) {
    if (const auto* png = dynamic_cast<const TPngImage*>(&AGraphic)) return png->Image();
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&AGraphic))
        return bitmap->ImageDessinee();
    return DepuisFlux(AGraphic);
}

// The object keeps its identity and class; only its content changes. PNG is lossless, so colours
// and alpha survive the trip, but the target's LoadFromStream must be able to read PNG.
void ChargerImageDans(TGraphic& AGraphic, const QImage& AImage) {
    if (auto* bitmap = dynamic_cast<TBitmap*>(&AGraphic)) {
        bitmap->Assign(AImage);
        return;
    }
    // Any other picture reads it as PNG bytes, its own way.
    QByteArray donnees;
    // The buffer writes into donnees, which is declared first so that it outlives it.
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::WriteOnly);
    AImage.save(&tampon, "PNG");
    TBytesStream flux(Octets(donnees.begin(), donnees.end()));
    AGraphic.LoadFromStream(flux);
}

// A target under 2 pixels in either direction is ignored and the picture keeps its size. The
// proportions are the caller's business: a 32 × 16 picture asked for at 24 × 24 is stretched to
// fit.
void RedimensionnerGraphic(TGraphic& AGraphic, int AWidth, int AHeight) {
    if (AWidth < 2 || AHeight < 2) return;
    // Leaving early here also avoids a pointless re-encoding, since a picture that is not a
    // TBitmap is written to PNG and read back by ChargerImageDans.
    if (AGraphic.Width() == AWidth && AGraphic.Height() == AHeight) return;
    if (AGraphic.Empty()) return;
    // This QImage holds its own reference to the pixels, so they stay valid while the picture they
    // came from is being replaced.
    const QImage image = ImageDeGraphic(AGraphic);
    ChargerImageDans(
        AGraphic, image.scaled(AWidth, AHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Failure codes arrive as negative numbers, whereas the table is unsigned: -2003292336 becomes
// 0x88982F50, which gives WINCODEC_ERR_COMPONENTNOTFOUND. A code not in the table gets the generic
// name in the same message, and its number is not passed on, so a caller who needs it must report
// it separately.
String WicErreurVersTexte(std::int32_t ACode) {
    const auto code = static_cast<std::uint32_t>(ACode);
    const char16_t* nom = u"Unknown WinCodec Error";
    for (const auto& e : kErreurs)
        if (e.Code == code) {
            nom = e.Nom;
            break;
        }
    return Format(ChargerChaineRessource(VXWicImage_RS_ErreurWinCodec_S), {nom});
}

}  // namespace vx
