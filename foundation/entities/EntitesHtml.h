#pragma once
// The character entity references of HTML 4.01, and the one table of them
// that the process shares.

#include "foundation/entities/EntiteSgml.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

// The 252 entities of HTML 4.01: the SGML four, then the Latin-1 characters
// (nbsp, 160, to yuml, 255), the symbols and Greek letters, and the other
// special characters (OElig, the dashes and quotes, euro...). No apos.
class TEntitesHtml : public TEntitesSgml {
public:
    TEntitesHtml();
};

// Owner of the process's HTML table.
class TEntitesHtmlParDefaut : public TClasseFinalisableDe<TEntitesHtmlParDefaut> {
public:
    // The shared table, made on first use (not to be freed by the caller).
    // It is only read once made, so it may be used from any thread.
    static const TEntitesHtml& GetEntitesHtml();
    // Frees the table at process end.
    static void Finaliser();
};

}  // namespace vx
