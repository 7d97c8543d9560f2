#pragma once
// What a base file is put into by its file object's Archiver: an archive
// that takes a stream under a name (the archive's format is its own), and
// an optional transformer that gives the bytes to archive in place of the
// file's own (a copy made for another use, say).
//
// Both are the caller's: the file object only calls them, during Archiver,
// and lets their exceptions pass.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/paths/InformationsArchiveStream.h"

namespace vx {

class TStream;

class IArchiveFlux : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F20A0C5F-A54D-4452-AD04-DB38A147DD78}");
    // Adds the bytes of AFlux, from its position to its end, as the entry
    // ANom with the entry's optional attributes. AOptions: the file object
    // passes 0.
    virtual void AjouterFlux(TStream* AFlux, const String& ANom,
                             const TypeInformationsArchiveStream& AInfos,
                             std::int32_t AOptions) = 0;
};

class ITransformateurFlux : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F76F9C4F-7C54-422F-A1B8-6B6F8211EDE1}");
    // Whether the option asks for a transformed copy.
    virtual bool DoitTransformer(std::int32_t AOption) = 0;
    // Writes a transformed copy of ASource (from its position to its end)
    // into ADestination.
    virtual void Transformer(TStream* ASource, TStream* ADestination, std::int32_t AOption,
                             double ADate) = 0;
};

}  // namespace vx
