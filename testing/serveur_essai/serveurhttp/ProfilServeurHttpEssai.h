#pragma once
// The test server as a web server of the product (--profil serveur-http):
// its publication (PublicationServeurHttpEssai.h), its HTTP security
// (SecuriteHttpEssai.h) and its delegation of authentication
// (DelegationsServeurHttpEssai.h), its web spaces (EspacesOVEssai.h) and
// its information-panel displays (PanneauxLumineuxEssai.h), one state for the process served on
// each end point, the script service its tests read the blacklist and the
// metadata checks by, and its
// place in its users database: a data-server article (its timetable
// database, by its system name) and the secondary-server article of the
// web server itself, whose GUID is the server's and which names that
// data server. The application announces itself as a web server
// (GAI_ServeurHttp) and its connection to the controller is the server's
// own (ConnexionServeurSecondaireEssai.h).
//
// Control commands: CommandesServeurHttpEssai.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "testing/serveur_essai/serveurhttp/DelegationsServeurHttpEssai.h"
#include "testing/serveur_essai/serveurhttp/EspacesOVEssai.h"
#include "testing/serveur_essai/serveurhttp/PanneauxLumineuxEssai.h"
#include "testing/serveur_essai/serveurhttp/PublicationServeurHttpEssai.h"
#include "testing/serveur_essai/serveurhttp/SecuriteHttpEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.h"

namespace vx::essai {

struct ParametresProfilServeurHttpEssai {
    // The server's GUID, which its secondary-server article carries.
    String Guid;
    // The data server's system name, the database's name as published.
    String NomSysteme;
    String NomBaseAssociee;
};

class TProfilServeurHttpEssai {
public:
    // Writes the two articles into ABase (which outlives this object).
    TProfilServeurHttpEssai(const ParametresProfilServeurHttpEssai& AParametres,
                            TServeurBaseUtilisateursEssai& ABase);
    TProfilServeurHttpEssai(const TProfilServeurHttpEssai&) = delete;
    TProfilServeurHttpEssai& operator=(const TProfilServeurHttpEssai&) = delete;

    // Adds the services and the script service to one end point's list,
    // and the notifications its clients are sent.
    void Servir(TInterlocuteur& APeer);
    // The commands above: False for another; raises for one of them that
    // is malformed or refused.
    bool ExecuterCommande(const std::vector<std::string>& AChamps);

    std::uint32_t NumeroServeurDonnees() const { return FNumeroServeurDonnees; }
    std::uint32_t NumeroServeurSecondaire() const { return FNumeroServeurSecondaire; }

private:
    TServeurBaseUtilisateursEssai* FBase;
    std::shared_ptr<TEchecsServeurHttpEssai> FEchecs;
    RefPtr<TPublicationServeurHttpEssai> FPublication;
    RefPtr<TSecuriteHttpEssai> FSecurite;
    RefPtr<TDelegationsServeurHttpEssai> FDelegations;
    RefPtr<TEspacesOVEssai> FEspaces;
    RefPtr<TPanneauxLumineuxEssai> FPanneaux;
    RefPtr<IInterface> FScript;
    std::uint32_t FNumeroServeurDonnees = 0;
    std::uint32_t FNumeroServeurSecondaire = 0;
};

}  // namespace vx::essai
