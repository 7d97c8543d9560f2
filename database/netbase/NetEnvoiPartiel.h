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

}  // namespace vx
