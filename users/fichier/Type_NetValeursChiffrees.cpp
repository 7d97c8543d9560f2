/*
 * Converts logins and passwords between memory and file records, and describes the enciphered
 * types field by field. The enciphered bytes are copied unchanged in both directions; the
 * comparison mode alone is translated, to and from 16-bit flags. Each description is a local
 * static built on the first call, so the returned pointer stays valid afterwards.
 */
#include "users/fichier/Type_NetValeursChiffrees.h"

#include <cstddef>

#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {

namespace {

template <class T>
TTypeInfo DescriptionOctetsEtDrapeaux(const char16_t* ANom) {
    TTypeInfo r = DescriptionValeurChiffree<T>(ANom);
    // The flags are added after the fields already described, because the order of Champs must
    // follow the file: bytes first, then the u16.
    r.Champs.push_back({u"FModeComparaison", offsetof(T, FModeComparaison), TypeInfoWord(), {}});
    return r;
}

// The cast keeps the low 16 bits. Ignoring both case and non-spacing marks gives 1 + 2 = 3.
std::uint16_t Drapeaux(TOptionsComparaison AMode) {
    return static_cast<std::uint16_t>(ChiffrementVelmont::ModeComparaisonEnDrapeaux(AMode));
}

// A login or a password from its stored bytes and flags.
template <class TValeur, class TNet>
TValeur ValeurStockee(const TNet& AStocke) {
    // Both in-memory types need these two member names, since one template fills either.
    TValeur r;
    r.FValeurChiffree = AStocke.FValeurChiffree;
    r.FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(AStocke.FModeComparaison);
    return r;
}

}  // namespace

TypeNetLoginChiffre TypeNetLoginChiffre::DepuisLogin(const TypeLoginChiffre& ALogin) {
    return {ALogin.FValeurChiffree, Drapeaux(ALogin.FModeComparaison)};
}

TypeLoginChiffre TypeNetLoginChiffre::EnLogin() const {
    return ValeurStockee<TypeLoginChiffre>(*this);
}

TypeNetMotDePasseChiffre TypeNetMotDePasseChiffre::DepuisMotDePasse(
    const TypeMotDePasseChiffre& AMotDePasse) {
    return {AMotDePasse.FValeurChiffree, Drapeaux(AMotDePasse.FModeComparaison)};
}

TypeMotDePasseChiffre TypeNetMotDePasseChiffre::EnMotDePasse() const {
    return ValeurStockee<TypeMotDePasseChiffre>(*this);
}

PTypeInfo TypeInfo_TypeNetChaineChiffree() {
    static const TTypeInfo t =
        DescriptionValeurChiffree<TypeNetChaineChiffree>(u"TypeNetChaineChiffree");
    return &t;
}

PTypeInfo TypeInfo_TypeNetChaineChiffreeSensible() {
    static const TTypeInfo t =
        DescriptionValeurChiffree<TypeNetChaineChiffreeSensible>(u"TypeNetChaineChiffreeSensible");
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
