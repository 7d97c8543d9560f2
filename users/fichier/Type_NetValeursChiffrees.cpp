#include "users/fichier/Type_NetValeursChiffrees.h"

#include <cstddef>

#include "transport/hachage/ChiffrementVelmont.h"

namespace vx {

namespace {

template <class T>
TTypeInfo DescriptionOctets(const char16_t* ANom) {
    TTypeInfo r;
    r.Kind = tkRecord;
    r.Nom = ANom;
    r.Taille = sizeof(T);
    r.Champs = {{u"FValeurChiffree", offsetof(T, FValeurChiffree), TypeInfoTBytes(), {}}};
    r.Operations = OperationsValeurDe<T>();
    return r;
}

template <class T>
TTypeInfo DescriptionOctetsEtDrapeaux(const char16_t* ANom) {
    TTypeInfo r = DescriptionOctets<T>(ANom);
    r.Champs.push_back({u"FModeComparaison", offsetof(T, FModeComparaison), TypeInfoWord(), {}});
    return r;
}

std::uint16_t Drapeaux(TOptionsComparaison AMode) {
    return static_cast<std::uint16_t>(ChiffrementVelmont::ModeComparaisonEnDrapeaux(AMode));
}

}  // namespace

TypeNetLoginChiffre TypeNetLoginChiffre::DepuisLogin(const TypeLoginChiffre& ALogin) {
    return {ALogin.FValeurChiffree, Drapeaux(ALogin.FModeComparaison)};
}

TypeLoginChiffre TypeNetLoginChiffre::EnLogin() const {
    TypeLoginChiffre r;
    r.FValeurChiffree = FValeurChiffree;
    r.FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(FModeComparaison);
    return r;
}

TypeNetMotDePasseChiffre TypeNetMotDePasseChiffre::DepuisMotDePasse(
    const TypeMotDePasseChiffre& AMotDePasse) {
    return {AMotDePasse.FValeurChiffree, Drapeaux(AMotDePasse.FModeComparaison)};
}

TypeMotDePasseChiffre TypeNetMotDePasseChiffre::EnMotDePasse() const {
    TypeMotDePasseChiffre r;
    r.FValeurChiffree = FValeurChiffree;
    r.FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(FModeComparaison);
    return r;
}

PTypeInfo TypeInfo_TypeNetChaineChiffree() {
    static const TTypeInfo t = DescriptionOctets<TypeNetChaineChiffree>(u"TypeNetChaineChiffree");
    return &t;
}

PTypeInfo TypeInfo_TypeNetChaineChiffreeSensible() {
    static const TTypeInfo t =
        DescriptionOctets<TypeNetChaineChiffreeSensible>(u"TypeNetChaineChiffreeSensible");
    return &t;
}

PTypeInfo TypeInfo_TypeNetLoginChiffre() {
    static const TTypeInfo t =
        DescriptionOctetsEtDrapeaux<TypeNetLoginChiffre>(u"TypeNetLoginChiffre");
    return &t;
}

PTypeInfo TypeInfo_TypeNetMotDePasseChiffre() {
    static const TTypeInfo t =
        DescriptionOctetsEtDrapeaux<TypeNetMotDePasseChiffre>(u"TypeNetMotDePasseChiffre");
    return &t;
}

}  // namespace vx
