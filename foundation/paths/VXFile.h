#pragma once
// Size, time and name of files, and a real test of write access to a folder.

#include <cstdint>

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

class TFile : public TClasseNonInstanciable {
public:
    TFile() = delete;

    // The size in bytes of the first entry (in name order) that matches the
    // path, whose last name may hold shell wildcards; a folder counts 0,
    // a link the size of its target. 0 when nothing matches.
    static std::int64_t GetSize(StringView APath);
    // The last-write time of the first matching entry, in local time; 0
    // when nothing matches.
    static TDateTime LastWriteTime(StringView APath);
    // The path unchanged when it has a folder part; otherwise the name made
    // absolute against the current folder.
    static String ExpandName(StringView APath);
    // True when a file can really be created in the folder: a file named by
    // a fresh GUID text is created there, closed and deleted. Never raises.
    static bool DroitReelDEcrireDansRepertoire(StringView APathRep);
};

}  // namespace vx
