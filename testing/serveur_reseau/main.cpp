// The order-layer test server: a TCP order-layer server on loopback that
// identifies each client and sends every network order back to the client
// that sent it. It prints "PRET <port>" once it listens, one line
// "SUPPRESSION <n>" for each removal notice (n connections removed), and,
// when its standard input ends, "FIN <rows left in the client table>"
// before it stops.
//
//   vx_serveur_reseau [--port <port>]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "database/reseau/CommunicationTcpServeur.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "platform/memoire/AllocateurMemoire.h"

namespace vx::essai {
namespace {

int Servir(std::uint16_t APort) {
    RefPtr<TBouclePrincipaleAutonome> boucle(Creer<TBouclePrincipaleAutonome>());
    DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    int code = 0;
    {
        TGestionnaireInvocateursMultiples gestionnaire(geiPoursuivre);
        TCommunicationTcpServeur serveur(&gestionnaire);
        serveur.SetAdresseLocal(u"127.0.0.1");
        serveur.SetPortLocal(APort);
        serveur.SurCommunicationPrete = [&](TypeIdentConnexion ALocal, TypeIdentConnexion AIdent,
                                            TypeIdentConnexion, TypeIdentConnexion) {
            if (ALocal == 0) serveur.EnvoyerIdentConnexion(AIdent, 0, AIdent, 0, 0);
        };
        serveur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&,
                                          TypeIdentConnexion AIdent, std::int32_t AAutorisations,
                                          Octets& ADonnees) {
            serveur.EnvoyerOrdreReseau(AIdent, AAutorisations, ADonnees);
        };
        serveur.SurChangementsClientsConnectes = [](TypeGenreChangementTableCommunication AGenre,
                                                    const TypeTableauInfosConnexionsTcp& AInfos) {
            if (AGenre != GCTC_Suppression) return;
            std::printf("SUPPRESSION %zu\n", AInfos.size());
            std::fflush(stdout);
        };
        // The end of the standard input stops the server.
        boucle->Surveiller(0, [&] {
            char tampon[256];
            if (std::fread(tampon, 1, 1, stdin) == 1) return;
            std::printf("FIN %d\n", serveur.TableClientConnecte()->GetNombreArticles());
            std::fflush(stdout);
            boucle->RetirerSurveillance(0);
            boucle->Terminer();
        });
        try {
            serveur.Activer();
            std::printf("PRET %u\n", static_cast<unsigned>(serveur.PortEcoute()));
            std::fflush(stdout);
            boucle->Executer(nullptr);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            code = 1;
        }
        serveur.Desactiver(MDA_Aucun);
    }
    DefinirBouclePrincipale(nullptr);
    return code;
}

}  // namespace
}  // namespace vx::essai

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    std::uint16_t port = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = static_cast<std::uint16_t>(std::atoi(argv[++i]));
        } else {
            std::fputs("usage : vx_serveur_reseau [--port <port>]\n", stderr);
            return 2;
        }
    }
    return vx::essai::Servir(port);
}
