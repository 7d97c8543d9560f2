#pragma once
// The users database of the test server process, served on each of its
// peers: the double of the fourteen users-database services
// (ServicesBaseUtilisateursEssai.h), the client/server notification that
// carries the resulting modification commands to every client
// (INotifieurCSCommandesModifications), and the count of the streams sent
// (IServiceSynchroBaseUtilisateursEssai), with which a client waits for
// the end of what a call changed. It installs the application's ICU
// collation for its life, so that the keys of its tables compare as a
// server's do: one per process, made and released on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/localisation/GestionIcu.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.vxd.h"

namespace vx::essai {

class TServeurBaseUtilisateursEssai {
public:
    TServeurBaseUtilisateursEssai();
    ~TServeurBaseUtilisateursEssai();
    TServeurBaseUtilisateursEssai(const TServeurBaseUtilisateursEssai&) = delete;
    TServeurBaseUtilisateursEssai& operator=(const TServeurBaseUtilisateursEssai&) = delete;

    // Serves the database on APeer: its services, and the commands of
    // every change to its clients. The peer is kept until this object goes.
    void Servir(TInterlocuteur& APeer);

    TBaseUtilisateursEssai& Base() const { return *FBase; }
    // Runs AOperation as one call of the base's own, before it is served:
    // what the base starts with, not a change its clients are sent (nor
    // counted among the streams emitted).
    void Initialiser(const std::function<void()>& AOperation);
    std::uint32_t NombreFluxEmis() const { return FNombreFluxEmis; }

private:
    void Emettre(const Octets& AFlux, const TGUID& ASource);

    RefPtr<IGestionIcu> FIcu;
    std::vector<RefPtr<TInterlocuteur>> FPeers;
    std::uint32_t FNombreFluxEmis = 0;
    bool FInitialisation = false;
    std::unique_ptr<TBaseUtilisateursEssai> FBase;
};

}  // namespace vx::essai
