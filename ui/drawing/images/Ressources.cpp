/*
 * Turns named resources into pictures that the caller owns. A PNG that fails to load is replaced
 * by a clear square and its name goes into a process-wide list guarded by one mutex, while the
 * JPEG and bitmap loaders let the exception through and note nothing. The shield is looked up
 * before it is loaded, so its absence comes back as false.
 */
#include "ui/drawing/images/Ressources.h"

#include <QImage>
#include <algorithm>
#include <mutex>
#include <vector>

#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/traces/SortieDebogueur.h"
#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Redimensionnement.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

std::mutex& VerrouAbsentes() {
    static std::mutex verrou;
    return verrou;
}

std::vector<String>& Absentes() {
    static std::vector<String> noms;
    return noms;
}

}  // namespace

void NoterImageRessourceAbsente(StringView ANom) {
    {
        const std::lock_guard<std::mutex> garde(VerrouAbsentes());
        std::vector<String>& noms = Absentes();
        // The search and the insertion share one hold of the lock; otherwise two threads reporting
        // the same name could both add and trace it.
        if (std::find(noms.begin(), noms.end(), ANom) != noms.end()) return;
        noms.emplace_back(ANom);
    }
    // Traced once the lock is released, so that a slow debugger output holds up no other thread
    // reporting a name.
    TracerDansDebogueur(u"Image de ressource absente : %s", {ANom});
}

std::unique_ptr<TVXPngImage> ChargerPngRessource(StringView ANom) {
    auto image = std::make_unique<TVXPngImage>();
    try {
        image->LoadFromResourceName(ANom);
        TDebuggerListeImage::TraceImgRessource(ANom);
    } catch (const std::exception&) {
        // A missing picture keeps its place as a clear square, so that the
        // screen that asked for it still lays out and draws; the user sees
        // nothing amiss and the developer finds the name in the trace.
        NoterImageRessourceAbsente(ANom);
        QImage vide(20, 20, QImage::Format_ARGB32);
        vide.fill(Qt::transparent);
        ChargerImageDans(*image, vide);
    }
    return image;
}

std::vector<String> ImagesRessourcesAbsentes() {
    const std::lock_guard<std::mutex> garde(VerrouAbsentes());
    // The copy is made before the guard lets go, so the caller can walk it while other threads add
    // names.
    return Absentes();
}

void OublierImagesRessourcesAbsentes() {
    const std::lock_guard<std::mutex> garde(VerrouAbsentes());
    Absentes().clear();
}

namespace {

std::unique_ptr<TBitmap> ChargerBitmapDeType(StringView ANom, StringView AType) {
    TResourceStream flux(ANom, AType);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromStream(flux);
    return bitmap;
}

}  // namespace

std::unique_ptr<TBitmap> ChargerJpegRessource(StringView ANom) {
    return ChargerBitmapDeType(ANom, RT_JPEG);
}

std::unique_ptr<TBitmap> ChargerBitmapRessource(StringView ANom) {
    return ChargerBitmapDeType(ANom, RT_BITMAP);
}

bool ChargerIconeBouclierUAC(TBitmap& ABitmap) {
    return ChargerIconeBouclierUAC(ABitmap, VXDPI::ValeurSelonDPI(kCoteBouclierUAC));
}

bool ChargerIconeBouclierUAC(TBitmap& ABitmap, int ACote) {
    TDonneesRessource donnees;
    if (ACote < 1 || !RegistreRessources::Trouver(RT_RCDATA, kNomBouclierUAC, donnees))
        return false;
    const String maitre = String(kNomBouclierUAC) + kSuffixeMaitreDouble;
    TVXPngImage image;
    // For 24 px the double master, when held, is resized rather than the 16 px picture enlarged;
    // at 16 or below the plain one serves.
    if (ACote > kCoteBouclierUAC && RegistreRessources::Trouver(RT_RCDATA, maitre, donnees))
        image.LoadFromResourceNameNoDPI(maitre);
    else
        image.LoadFromResourceNameNoDPI(kNomBouclierUAC);
    QImage pixels = ImageDeGraphic(image);
    if (pixels.width() != ACote || pixels.height() != ACote)
        pixels = pixels.scaled(ACote, ACote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // First write to the bitmap: the refusals above return before it.
    ABitmap.Assign(pixels);
    return true;
}

}  // namespace vx
