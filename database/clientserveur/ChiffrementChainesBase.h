#pragma once
// The enciphered strings of a database, under the ciphers in force of the
// base's cipher: what the base, its tables and its query objects share.

#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class TChiffrementChainesBase {
public:
    void SetChiffreurBase(PChiffreurBase AChiffreur) { FChiffreurBase = std::move(AChiffreur); }
    const PChiffreurBase& GetChiffreurBase() const { return FChiffreurBase; }
    // The cipher's provider view; nil without cipher.
    RefPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const {
        return Supports<IFournisseurChiffreurs>(FChiffreurBase.get());
    }
    TypeChaineChiffree ChiffrerChaine(StringView AClair) const {
        return CreerChaineChiffree(AClair, GetFournisseurChiffreurs().get(), false);
    }
    TypeChaineChiffreeSensible ChiffrerChaineSensible(StringView AClair) const {
        return CreerChaineChiffreeSensible(AClair, GetFournisseurChiffreurs().get(), false);
    }
    String DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
        return DechiffrerChaineChiffree(AValeur, GetFournisseurChiffreurs().get(), false);
    }
    String DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const {
        return DechiffrerChaineChiffreeSensible(AValeur, GetFournisseurChiffreurs().get(), false);
    }

protected:
    PChiffreurBase FChiffreurBase;
};

}  // namespace vx
