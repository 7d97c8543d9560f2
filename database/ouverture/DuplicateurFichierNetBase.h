#pragma once
// A duplicator keeps a copy of every write of a base file (a mirror kept
// elsewhere). It is given whole contents and the bytes of each journal
// append; its failures never stop the write it copies.

#include "foundation/core/Interface.h"

namespace vx {

class TStream;

class IDuplicateurFichierNetBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A3F18C52-7D40-4E96-B21A-5C9E06D4F873}");
    // A whole content of the file.
    virtual void Dupliquer(TStream* AFlux) = 0;
    // ACommandes: the bytes just appended; AFichier: the file's stream.
    virtual void DupliquerCommandes(TStream* ACommandes, TStream* AFichier) = 0;
};

}  // namespace vx
