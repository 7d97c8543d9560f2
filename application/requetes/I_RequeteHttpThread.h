#pragma once
// One HTTP exchange that must not hold its caller's thread (a language
// module's download, an error report), run on a thread of its own with the
// process's proxy configuration and sessions.
//
// The request thread belongs to the HTTP layer, above this one: that layer
// gives its maker at start-up (DefinirFabriqueRequeteHttpThread) and this
// layer only starts requests through it. Without a maker no request can
// start: DemarrerRequeteHttpThread raises RequeteHttpThread_RS_Indisponible.
//
//   TypeRequeteHttpThread r;
//   r.Url = u"https://moi:secret@serveur/module.vxl";  // the login goes as Basic
//   auto requete = DemarrerRequeteHttpThread(r);
//   requete->AttendreFin();
//   if (auto e = requete->GetErreur()) std::rethrow_exception(e);
//   if (requete->GetStatut() == u"200") ... requete->GetReponse() ...

#include <cstdint>
#include <exception>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(RequeteHttpThread_RS_Indisponible,
                  u"Les requêtes HTTP ne sont pas disponibles dans ce programme.");

struct TypeRequeteHttpThread {
    // The whole URL; a user and password in it are sent in an
    // "Authorization: Basic" header, never in the request line.
    String Url;
    String Methode = u"GET";
    // Extra header lines separated by CR LF ("User-Agent: ..." replaces the
    // sessions' own).
    String Entetes;
    Octets Corps;
    // Milliseconds (0: no limit).
    std::int32_t ResolveTimeout = 0;
    std::int32_t ConnectTimeout = 60000;
    std::int32_t SendTimeout = 30000;
    std::int32_t ReceiveTimeout = 30000;
};

// A started request. The answer is read once it has ended; the object may
// be released before (the exchange then ends by itself, its answer lost).
class IRequeteHttpThread : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9129FEBF-8152-4533-BD1C-1C135946839D}");

    // True once the exchange has ended, answered or failed; never blocks.
    virtual bool EstTerminee() = 0;
    // Blocks the calling thread until the exchange has ended.
    virtual void AttendreFin() = 0;
    // The status code as text ("200"), empty when no answer came.
    virtual String GetStatut() = 0;
    // The status text ("Not Found").
    virtual String GetStrStatut() = 0;
    virtual Octets GetReponse() = 0;
    // The answer's Content-Type.
    virtual String GetTypeMime() = 0;
    // Why no answer came (EExceptionWinhttp for a failed step of the
    // exchange), nil when one came, whatever its status.
    virtual std::exception_ptr GetErreur() = 0;

protected:
    ~IRequeteHttpThread() = default;
};

using TFabriqueRequeteHttpThread =
    std::function<RefPtr<IRequeteHttpThread>(const TypeRequeteHttpThread& ARequete)>;

// The maker of the process (an empty function: none); returns the one
// replaced.
TFabriqueRequeteHttpThread DefinirFabriqueRequeteHttpThread(TFabriqueRequeteHttpThread AFabrique);
// The request, started; raises RequeteHttpThread_RS_Indisponible without a
// maker, and whatever the maker raises.
RefPtr<IRequeteHttpThread> DemarrerRequeteHttpThread(const TypeRequeteHttpThread& ARequete);

}  // namespace vx
