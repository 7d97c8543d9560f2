#pragma once
// The optional attributes that go with a file put into an archive.

#include <cstdint>

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "platform/handles/Handle.h"

namespace vx {

struct TypeInformationsArchiveStream {
    bool AvecBaseDirectory = false;
    bool AvecDerniereModification = false;
    bool AvecAttributsExternes = false;
    String BaseDirectory;
    // The last-write time in the MS-DOS packing (date in the high 16 bits,
    // time in the low 16 bits, local time); -1 when it could not be read.
    std::int32_t DerniereModification = 0;
    std::uint32_t AttributsExternes = 0;

    void SetBaseDirectory(StringView ABaseDirectory);
    // From the last-write time of the open file.
    void SetDerniereModificationForFileStream(plateforme::THandle AFichier);
    // From the kind and permission bits of the open file, in the high 16
    // bits as archives made on Unix-like systems hold them; left unset
    // when they cannot be read.
    void SetAttributsExternesForFileStream(plateforme::THandle AFichier);
};

// The MS-DOS packing of a local date-time (years 1980 to 2107, seconds
// halved); -1 outside that range.
std::int32_t DateTimeEnDateHeureDos(TDateTime ADateTime);

}  // namespace vx
