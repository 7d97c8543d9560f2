#pragma once
// The console's side of a web server's HTTP security settings: the last
// settings read from the server, and one command per remote setter of its
// IServiceASSecuriteHttp, each showing the server's refusal in an error box.
// No command reads the settings again: the caller asks its entity for a
// refresh when it wants the server's new state.
//
// An extension of its entity, which owns it (not freed on its last
// release), registered under this class but not with the entity's refresh
// service: the screen that shows the settings adds it there while it is
// shown. Every command, and Actualiser, raises "Service non recensé %s" when
// the server does not offer the service. UI thread only; the remote calls
// are synchronous.

#include <cstdint>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceASSecuriteHttp.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TGestionASSecuriteHttp : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionASSecuriteHttp, TObjetInterfacable)

public:
    // Registers itself with AEntite (raises, registering nothing, when the
    // entity already has one).
    explicit TGestionASSecuriteHttp(TGestionServeurAdministre& AEntite);

    // The settings read again; a failure of the lookup or of the reading
    // reaches the caller and the last settings stay.
    void Actualiser() override;

    // Empty until the first reading.
    const TypeParametresSecuriteHttp& Parametres() const { return FParametres; }
    std::vector<String> GetListeIPAdressesPrivilegiees() const {
        return FParametres.ListeIPAdressesPrivilegiees;
    }
    std::vector<String> GetListeIPAdressesAutorisees() const {
        return FParametres.ListeIPAdressesAutorisees;
    }

    // True when the server took the change; False once its refusal has
    // been shown, so that the caller can undo what it displayed.
    bool AjouterIPAdressePrivilegiee(const String& AAdresse);
    bool ModifierIPAdressePrivilegiee(const String& AAncienne, const String& ANouvelle);
    bool AjouterIPAdresseAutorisee(const String& AAdresse);
    bool ModifierIPAdresseAutorisee(const String& AAncienne, const String& ANouvelle);

    // A refusal of the server is shown.
    void SupprimerIPAdressePrivilegiee(const String& AAdresse);
    void SupprimerIPAdresseAutorisee(const String& AAdresse);
    void SetDureeExpirationSession(std::int32_t AMinutes);
    void SetQuarantaineIPSuspecte(bool AValeur);
    // APosition: in the list of durations offered (0 = 1 minute .. 6 = 1
    // day), not a number of minutes.
    void SetDureeQuarantaineIPSuspecte(std::int32_t APosition);
    void SetNombreDeTentativesAvantBlacklistage(std::int32_t ANombre);
    void SetFiltrageAdressesAutorisees(bool AValeur);
    void SetActivationAuthentificationEnteteHTTP(bool AValeur);
    void EffacerBlackList();

    TGestionServeurAdministre& Entite() const { return FEntite; }

private:
    // The owner: the extension goes with it.
    TGestionServeurAdministre& FEntite;
    TypeParametresSecuriteHttp FParametres{};
};

}  // namespace vx
