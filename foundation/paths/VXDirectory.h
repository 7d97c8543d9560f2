#pragma once
// Creating, emptying and deleting folders. Emptying a tree never follows a
// link out of it: a link found inside is removed as itself, its target is
// left alone.

#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

class TDirectory : public TClasseNonInstanciable {
public:
    TDirectory() = delete;

    // Creates the folder and every missing parent. False for an empty path,
    // on failure, or when no folder is there afterwards; never raises.
    static bool CreateDirectory(StringView APath);

    // Deletes the entries of APath whose names match AFiltre (shell
    // wildcards; "*.*" means every entry), sub-folders with all their
    // content. Entries go in name order; the first failure stops and gives
    // False, leaving that entry and the ones after it. True when every
    // entry went, or there was none (a missing folder has none).
    static bool DeleteContent(StringView APath, StringView AFiltre);

    // With ARecursive, DeleteContent(APath, "*.*") first; then removes the
    // folder (which must be empty), even after a failed content deletion.
    // A link in place of the folder is removed as itself.
    static bool Delete(StringView APath, bool ARecursive);

    // A folder exists at the path (links followed).
    static bool Exists(StringView APath);
};

}  // namespace vx
