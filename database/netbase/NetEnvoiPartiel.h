#pragma once
// INetEnvoiPartiel: the switch of partial sending, where only the
// articles named for a client are written. The engine, its file object and
// every data item answer it.

#include "foundation/core/Interface.h"

namespace vx {

class INetEnvoiPartiel : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F0C2D8E-915B-4A37-B4E6-03D7C8A15F92}");

    virtual void DebuterEnvoiPartiel() = 0;
    virtual void TerminerEnvoiPartiel() = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AValeur) = 0;
};

// The common body of SetActif: AActif is the implementer's switch; turning
// it on starts partial sending, turning it off ends it, and setting it to
// the state it holds does nothing.
inline void BasculerEnvoiPartiel(INetEnvoiPartiel& AObjet, bool& AActif, bool AValeur) {
    if (AValeur == AActif) return;
    AActif = AValeur;
    if (AValeur)
        AObjet.DebuterEnvoiPartiel();
    else
        AObjet.TerminerEnvoiPartiel();
}

}  // namespace vx
