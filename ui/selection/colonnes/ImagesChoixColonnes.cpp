#include "ui/selection/colonnes/ImagesChoixColonnes.h"

#include <QBuffer>
#include <QImage>

#include "foundation/streams/RegistreRessources.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

namespace {

constexpr int kNombreEtats = 6;
constexpr const char16_t* kSuffixePremierEtat = u"_Etat1";

// Registers the first state of strip ASource under ACible; False when the
// strip is missing or cannot be read.
bool InscrirePremierEtat(const String& ASource, const String& ACible) {
    TDonneesRessource bande;
    if (!RegistreRessources::Trouver(RT_RCDATA, ASource, bande)) return false;
    QImage image;
    if (!image.loadFromData(bande.Vue.data(), static_cast<int>(bande.Vue.size()), "PNG"))
        return false;
    const int largeur = image.width() / kNombreEtats;
    if (largeur <= 0) return false;
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!image.copy(0, 0, largeur, image.height()).save(&tampon, "PNG")) return false;
    RegistreRessources::Inscrire(RT_RCDATA, ACible, Octets(png.begin(), png.end()));
    return true;
}

}  // namespace

String RessourcePremierEtat(StringView ANom) {
    const String cible = String(ANom) + kSuffixePremierEtat;
    TDonneesRessource deja;
    if (RegistreRessources::Trouver(RT_RCDATA, cible, deja)) return cible;
    if (!InscrirePremierEtat(String(ANom), cible)) return String(ANom);
    // The double master's state too, or the cut picture would be scaled up
    // from its 96-DPI pixels.
    InscrirePremierEtat(String(ANom) + kSuffixeMaitreDouble, cible + kSuffixeMaitreDouble);
    return cible;
}

}  // namespace vx
