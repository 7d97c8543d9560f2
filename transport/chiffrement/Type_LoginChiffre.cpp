#include "transport/chiffrement/Type_LoginChiffre.h"

#include "foundation/text/UtfEnPlace.h"
#include "platform/memoire/Effacement.h"
#include "platform/memoire/TexteSecret.h"

namespace vx {

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1& AValeur) {
    FValeurChiffree =
        ValeurChiffreeVelmont::ChiffrerDepuisAncienBloc(AValeur.data(), AValeur.size());
    FModeComparaison = kModeParDefaut;
}

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV2& AValeur) {
    FValeurChiffree = AValeur.FValeurChiffree;
    FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(AValeur.FModeComparaison);
}

int TypeLoginChiffre::ComparerLoginsPourTri(const TypeLoginChiffre& AGauche,
                                            const TypeLoginChiffre& ADroite) {
    return ComparerPourIndex(
        AGauche, ADroite,
        {TOptionComparaison::ocIgnorerCasse, TOptionComparaison::ocIgnorerNonEspacants});
}

int TypeLoginChiffre::ComparerLoginsPourTriParAdresse(const void* AGauche, const void* ADroite) {
    return ComparerLoginsPourTri(*static_cast<const TypeLoginChiffre*>(AGauche),
                                 *static_cast<const TypeLoginChiffre*>(ADroite));
}

void TypeLoginChiffre::AjouterCleTriPourTri(plateforme::OctetsSecrets& ACle) const {
    // Every user's key is made from his login deciphered, at each addition
    // and for a whole load: a login of ordinary length goes through two
    // buffers on the stack, wiped before the key is returned, rather than
    // four allocations each wiped and freed.
    constexpr std::size_t kCourt = 256;
    const std::size_t clairMax = ChiffrementVelmont::TailleClairMax(FValeurChiffree.size());
    if (clairMax <= kCourt) {
        // Deciphering writes at most clairMax bytes, even for a value it
        // then refuses; the text, its length in code units.
        std::uint8_t octets[kCourt];
        Char texte[kCourt];
        std::size_t longueur = 0;
        struct Effacement {
            std::uint8_t* Octets;
            std::size_t TailleOctets;
            Char* Texte;
            const std::size_t& Longueur;
            ~Effacement() {
                plateforme::EffacerMemoire(Octets, TailleOctets);
                plateforme::EffacerMemoire(Texte, Longueur * sizeof(Char));
            }
        } effacement{octets, clairMax, texte, longueur};
        std::size_t taille = 0;
        if (!ChiffrementVelmont::EssayerDechiffrerOctetsDans(FValeurChiffree, octets, kCourt,
                                                             taille)) {
            const std::uint8_t vide = 0;
            ACle.Ajouter(&vide, 1);
            return;
        }
        longueur = EcrireUtf16DepuisUtf8(octets, taille, texte);
        AjouterCleTriSelonLocale(
            StringView(texte, longueur),
            {TOptionComparaison::ocIgnorerCasse, TOptionComparaison::ocIgnorerNonEspacants}, ACle);
        return;
    }
    String texte;
    if (!ChiffrementVelmont::EssayerDechiffrerChaine(FValeurChiffree, texte)) {
        const std::uint8_t vide = 0;
        ACle.Ajouter(&vide, 1);
        return;
    }
    const plateforme::TexteSecret clair(std::move(texte));
    AjouterCleTriSelonLocale(
        clair, {TOptionComparaison::ocIgnorerCasse, TOptionComparaison::ocIgnorerNonEspacants},
        ACle);
}

PTypeInfo TypeInfo_TypeLoginChiffre() {
    static const TTypeInfo t =
        DescriptionValeurChiffreeVelmont<TypeLoginChiffre>(u"TypeLoginChiffre");
    return &t;
}

}  // namespace vx
