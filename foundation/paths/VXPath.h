#pragma once
// Building paths: joining parts safely, the deepest common folder of two
// paths, existence, and environment variables in paths. Paths follow the
// rules of CheminsPosix.h.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

VX_RESOURCESTRING(VXPath_RS_CaracteresInterdits_S, u"%0:s contient des caractères interdits.");

class TPath : public TClasseNonInstanciable {
public:
    TPath() = delete;

    // AFileName alone when ADirectory is empty or AFileName is absolute;
    // otherwise ADirectory, a "/" when it lacks one, then AFileName. With
    // AExpand the result is made absolute (see CheminAbsolu).
    static String Make(StringView ADirectory, StringView AFileName, bool AExpand = false);

    // Joins the non-empty parts with "/" (none added after a part that ends
    // with one); an absolute part drops the parts before it. A part holding
    // '"', '<', '>', '|' or a NUL raises EArgumentException
    // VXPath_RS_CaracteresInterdits_S.
    static String Combine(const std::vector<String>& AChemins);

    // A file or a folder exists at the path (links followed).
    static bool Exists(StringView APath);

    // The deepest folder (with its trailing "/") that holds both paths;
    // empty when they share none. Names are compared exactly.
    static String RepertoireCommun(StringView APath1, StringView APath2);

    // Every %NAME% replaced by the environment variable's value; references
    // to undefined variables stay as they are. An empty path gives an empty text.
    static String SubstituerVariablesDEnvironnement(StringView APath);
};

}  // namespace vx
