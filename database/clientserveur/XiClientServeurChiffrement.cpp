// The enciphered strings of a client/server table, under its base's cipher.

#include "database/clientserveur/XiClientServeur.h"

namespace vx {

RefPtr<IFournisseurChiffreurs> TXiClientServeur_::GetFournisseurChiffreurs() const {
    return Supports<IFournisseurChiffreurs>(FChiffreurBase.get());
}

TypeChaineChiffree TXiClientServeur_::ChiffrerChaine(StringView AClair) const {
    return CreerChaineChiffree(AClair, GetFournisseurChiffreurs().get(), false);
}

TypeChaineChiffreeSensible TXiClientServeur_::ChiffrerChaineSensible(StringView AClair) const {
    return CreerChaineChiffreeSensible(AClair, GetFournisseurChiffreurs().get(), false);
}

String TXiClientServeur_::DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
    return DechiffrerChaineChiffree(AValeur, GetFournisseurChiffreurs().get(), false);
}

String TXiClientServeur_::DechiffrerChaineSensible(
    const TypeChaineChiffreeSensible& AValeur) const {
    return DechiffrerChaineChiffreeSensible(AValeur, GetFournisseurChiffreurs().get(), false);
}

PChiffreur TXiClientServeur_::GetComparateurChaineChiffree(
    TypeSensibiliteDonnees ASensibilite) const {
    if (!FChiffreurBase) return nullptr;
    return FChiffreurBase->ChiffreurSelonNiveau(
        kNiveauEnVigueur, ASensibilite == SD_Sensible ? kGenreSensible : kGenreNormal);
}

}  // namespace vx
