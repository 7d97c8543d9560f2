#pragma once
// The system's sharing rule between openers of one file, with per-descriptor
// (open file description) byte-range locks.
//
// An opener may open when every other opener shares what it asks (read,
// write) and it shares what every other opener already has. Each opener
// holds shared locks on bytes far beyond any real content: one byte per
// access it has and one per access it refuses to share. It takes its locks
// first and then tests the other openers' bytes, so two openers racing with
// conflicting modes both fail rather than both succeed.
//
// The locks belong to the descriptor: two opens in one process exclude each
// other, and closing the descriptor releases them. The descriptor must be
// open for reading. Programs that do not take these locks are not kept out.

#include "platform/fichiers/Fichiers.h"

namespace vx::plateforme {

struct PartageAcces {
    bool Lecture = false;          // this opener reads
    bool Ecriture = false;         // this opener writes
    bool PartageLecture = false;   // others may read
    bool PartageEcriture = false;  // others may write
};

// True with the locks held; false with ERROR_SHARING_VIOLATION (locks taken
// for this call released) or the system's error.
bool PoserPartage(DescripteurFichier AFichier, const PartageAcces& APartage);

}  // namespace vx::plateforme
