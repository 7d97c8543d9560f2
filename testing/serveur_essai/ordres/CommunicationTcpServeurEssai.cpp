/*
 * Intercepts received host orders so that, while ReponseHoteBrute is set, its raw bytes are sent
 * as the answer.
 */
#include "testing/serveur_essai/ordres/CommunicationTcpServeurEssai.h"

namespace vx::essai {

void TCommunicationTcpServeurEssai::EnvoyerHoteBrut(TypeIdentConnexion AIdentConnexion,
                                                    const Octets& AHote) {
    std::vector<Octets> pieces{AHote};
    EnvoyerOrdre(AIdentConnexion, CM_ENVOYER_HOST, pieces);
}

bool TCommunicationTcpServeurEssai::TraiterOrdre(const sockaddr_in& AAdresse,
                                                 TypeIdentConnexion AIdentSocket,
                                                 const TypeOrdreTcp& AOrdre) {
    // Other orders, and host orders while no replacement is set, take the base class's course.
    if (AOrdre.OrdreId != CM_ENVOYER_HOST || !ReponseHoteBrute)
        return TCommunicationTcpServeur::TraiterOrdre(AAdresse, AIdentSocket, AOrdre);
    // The record is checked as any: only the answer is replaced.
    TypeClientIP client;
    if (ClientDuHostRecu(AIdentSocket, AOrdre, client) && client.ConnexionDirecte)
        EnvoyerHoteBrut(AOrdre.IdentConnexion, *ReponseHoteBrute);
    // The order counts as handled even when nothing was sent: a refused record, or a client not
    // connected directly, gets no answer here.
    return true;
}

}  // namespace vx::essai
