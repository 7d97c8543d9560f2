#pragma once
// The test server's control socket: a Unix-domain stream socket, served on
// the main loop, through which its tests drive it (the lines of
// CommandesControleEssai.h). Only the server's own user may connect: the
// commands cut its clients off. Each connection may send several lines;
// each is answered once done.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::essai {

class TSocketControleEssai {
public:
    // Does a command, whose fields are given; raises an Exception to
    // refuse it, its message told back.
    using TExecution = std::function<void(const std::vector<std::string>& AChamps)>;

    // Listens at AChemin (a file left there is replaced); raises naming the
    // path when it cannot.
    TSocketControleEssai(const std::string& AChemin, RefPtr<ISurveillanceDescripteurs> ABoucle,
                         TExecution AExecution);
    ~TSocketControleEssai();
    TSocketControleEssai(const TSocketControleEssai&) = delete;
    TSocketControleEssai& operator=(const TSocketControleEssai&) = delete;

private:
    void Accepter();
    void Lire(int AClient);
    void Fermer(int AClient);
    std::string Executer(const std::string& ALigne);

    std::string FChemin;
    RefPtr<ISurveillanceDescripteurs> FBoucle;
    TExecution FExecution;
    plateforme::DescripteurPossede FEcoute;
    // Each connection, and what it sent of a line not ended yet.
    std::map<int, std::string> FClients;
};

}  // namespace vx::essai
