#include "transport/chiffrement/Type_LoginChiffre.h"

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
