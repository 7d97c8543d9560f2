#pragma once
// The test server's UDP side: a socket on 127.0.0.1 that consoles send
// their discovery query to, and the responders that answer it, on the main
// loop's thread (the loop watches the query socket).
//
// A query is a datagram that starts with the 8-byte header 50 5A 65 70 68
// 63 6F 6D followed by UTF-8 text that begins "Demande présence serveur
// depuis "; anything else (a reply, which has the same header) gets no
// answer. Each query is answered to the address and port it came from. At
// most 64 datagrams are read for one readiness notice of the loop.
//
// The console keys the servers it found by the sender's address alone, so
// the responders of one process (the load test's hundreds of servers) each
// answer from a loopback address of their own: responder i from
// 127.0.0.(2 + i), which Linux routes to loopback with no setting. Without
// responders the query socket answers itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::essai {

class TRepondeursDecouverteEssai {
public:
    // AReponse gives the datagram of each responder (its number; nothing
    // for the query socket's own answer). Raises an Exception naming the
    // call that failed when a socket cannot be made or bound (a port
    // taken, a responder count beyond what loopback offers).
    TRepondeursDecouverteEssai(RefPtr<ISurveillanceDescripteurs> ASurveillance, std::uint16_t APort,
                               std::optional<unsigned> ARepondeurs,
                               const std::function<Octets(std::optional<unsigned>)>& AReponse);
    ~TRepondeursDecouverteEssai();
    TRepondeursDecouverteEssai(const TRepondeursDecouverteEssai&) = delete;
    TRepondeursDecouverteEssai& operator=(const TRepondeursDecouverteEssai&) = delete;

    // The port the queries come to (the system's choice when 0 was asked).
    std::uint16_t Port() const { return FPort; }

private:
    struct Repondeur {
        plateforme::DescripteurPossede Socket;
        Octets Reponse;
    };

    void LireRequetes();

    RefPtr<ISurveillanceDescripteurs> FSurveillance;
    plateforme::DescripteurPossede FRequetes;
    std::uint16_t FPort = 0;
    // Empty: the query socket answers with FReponse.
    std::vector<Repondeur> FRepondeurs;
    Octets FReponse;
    // Where the next round of answers starts: a console whose receive
    // buffer overflows on a burst then loses other responders each time,
    // not always the last ones.
    std::size_t FPremier = 0;
};

}  // namespace vx::essai
