#pragma once
// The trace files of the settings checks ("InterrogateurServeur.log",
// "TestParametresSmtp.log"): in the user's temporary folder, emptied
// first and created for the user alone (mode 0600), since a trace of an
// SMTP exchange names the account. A name that cannot be made afresh (a
// link planted in its place, say) gives a tracer in memory and no path.

#include <memory>

#include "foundation/traces/Trace.h"

namespace vx {

struct TypeTraceFichierPrive {
    std::unique_ptr<TCustomTraceur> Traceur;
    String Chemin;  // empty for a tracer in memory
};

TypeTraceFichierPrive CreerTraceFichierPrive(StringView ANomFichier);

}  // namespace vx
