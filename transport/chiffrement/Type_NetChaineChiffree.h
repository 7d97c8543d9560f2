#pragma once
// The enciphered texts as the record-database files store them: the bytes
// as written under the database's stored ciphers. Reading turns them into
// the in-memory values, enciphered again when the database changes its
// secret (Type_ChiffrementBase.h); writing stores the in-memory bytes.

#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

struct TypeNetChaineChiffree {
    Octets FValeurChiffree;

    TypeChaineChiffree EnChaineChiffree(IChiffreurBase* AChiffreur) const {
        return RechiffrerChaineChiffree(FValeurChiffree, AChiffreur);
    }
    static TypeNetChaineChiffree DepuisChaineChiffree(const TypeChaineChiffree& AValeur) {
        return {AValeur.FValeurChiffree};
    }
};

struct TypeNetChaineChiffreeSensible {
    Octets FValeurChiffree;

    // ASensibilite: with which the file held the value.
    TypeChaineChiffreeSensible EnChaineChiffreeSensible(IChiffreurBase* AChiffreur,
                                                        TypeSensibiliteDonnees ASensibilite) const {
        return RechiffrerValeur(FValeurChiffree, AChiffreur, ASensibilite == SD_Sensible);
    }
    static TypeNetChaineChiffreeSensible DepuisChaineChiffree(
        const TypeChaineChiffreeSensible& AValeur) {
        return {AValeur.FValeurChiffree};
    }
};

}  // namespace vx
