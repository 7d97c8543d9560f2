#pragma once
// The request thread as the lower layers start it (IRequeteHttpThread,
// application/requetes/): each request runs on an http::TThreadRequeteHttp
// made on the process's sessions object, the one registered under
// ISessionsClientsHttp in the process's dictionary of extensions, so that
// it goes through the proxies the workstation's configuration names.

#include "application/requetes/I_RequeteHttpThread.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(RequetesHttpThread_RS_SessionsAbsentes,
                  u"Aucune session HTTP n'est recensée dans ce programme.");

// Gives the lower layers this maker (DefinirFabriqueRequeteHttpThread). A
// request started while no sessions object is registered raises
// RequetesHttpThread_RS_SessionsAbsentes. Requests are started from the
// main thread, the only one that may read the dictionary; the exchange
// itself runs on its own thread.
void InscrireFabriqueRequetesHttpThread();
// Takes the maker back (the end of the program, tests).
void RetirerFabriqueRequetesHttpThread();

}  // namespace vx
