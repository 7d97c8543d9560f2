#pragma once
// Opening a web server's page in the browser. The address comes from a
// setting anybody with the right to edit it may have typed: only http and
// https addresses go to the desktop's opener, so that a stored path or
// another scheme never starts a program or opens a local file.
//
// UI thread only (the refusal is a message box).

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(OuvertureNavigateur_RS_AdresseNonWeb_S,
                  u"L'adresse « %s » ne peut pas être ouverte dans un navigateur : elle doit "
                  u"commencer par «http://» ou «https://».");

// Whether the text is an http or https address (scheme in any case).
bool EstAdresseWeb(const String& AUrl);
// Hands an http or https address to the desktop's opener ("open", shown
// normally); any other text is refused with a message and nothing runs.
// True when the opener was started.
bool OuvrirDansNavigateur(const String& AUrl);

}  // namespace vx
