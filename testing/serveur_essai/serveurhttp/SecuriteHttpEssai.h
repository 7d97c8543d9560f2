#pragma once
// The test server's HTTP security (IServiceASSecuriteHttp), one state for
// the process, served on each of its end points: the expiry of idle
// sessions, the suspension of suspicious addresses, the privileged and the
// accepted addresses, the header authentication, and the addresses
// suspended so far (its blacklist).
//
// - Every setter changes what the next GetParametres reads.
// - An address is an IP address (AdresseIpEssai.h: kept in its shortest
//   form); anything else is refused. Adding an address a list already
//   holds, modifying or deleting one it does not hold, or modifying one
//   into another it holds, is refused. Refusals raise a serialisable
//   exception and change nothing.
// - The suspension's duration is a position in the consoles' list of
//   durations (0 to 6); the session's expiry and the tries before a
//   suspension are at least 1.
// - The accepted-address filter is reported usable once the list holds an
//   address: a filter over an empty list would turn everybody away.
// - The blacklist is filled by the control socket (a suspension the
//   server would make itself) and read by the script service
//   (ServiceScriptServeurHttpEssai.vxd); EffacerBlackList empties it.

#include <memory>
#include <vector>

#include "application/administration/ServiceASSecuriteHttp.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveurhttp/EchecsServeurHttpEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(SecuriteHttpEssai_RS_AdresseInvalide_S,
                  u"« %s » n'est pas une adresse IP valide.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_DejaPrivilegiee_S,
                  u"L'adresse IP %s est déjà dans la liste des adresses privilégiées.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_DejaAutorisee_S,
                  u"L'adresse IP %s est déjà dans la liste des adresses autorisées.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_AbsentePrivilegiee_S,
                  u"L'adresse IP %s n'est pas dans la liste des adresses privilégiées.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_AbsenteAutorisee_S,
                  u"L'adresse IP %s n'est pas dans la liste des adresses autorisées.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_DureeQuarantaineInvalide_D,
                  u"La durée de quarantaine %d n'est pas valide : elle doit être comprise entre 0 "
                  u"et 6.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_DureeSessionInvalide_D,
                  u"La durée d'expiration de session %d n'est pas valide : elle doit être d'au "
                  u"moins 1 minute.");
VX_RESOURCESTRING(SecuriteHttpEssai_RS_TentativesInvalides_D,
                  u"Le nombre de tentatives %d n'est pas valide : il doit être d'au moins 1.");

// The settings of a fresh server: sessions expire after 30 minutes,
// suspensions (off) last 5 minutes and come after 3 failures.
inline constexpr std::int32_t kDureeExpirationSessionParDefaut = 30;
inline constexpr std::int32_t kDureeQuarantaineParDefaut = 1;
inline constexpr std::int32_t kTentativesAvantBlacklistageParDefaut = 3;
inline constexpr std::int32_t kDureeQuarantaineMax = 6;

class TSecuriteHttpEssai : public Implements<TObjetInterfacable, IServiceASSecuriteHttp> {
public:
    explicit TSecuriteHttpEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs);

    TypeParametresSecuriteHttp GetParametres() override;
    void SetDureeExpirationSession(std::int32_t AValue) override;
    void SetQuarantaineIPSuspecte(bool AValue) override;
    void SetDureeQuarantaineIPSuspecte(std::int32_t AValue) override;
    void SetNombreDeTentativesAvantBlacklistage(std::int32_t AValue) override;
    void AjouterIPAdressePrivilegiees(const String& AAdresse) override;
    void SupprimerIPAdressePrivilegiees(const String& AAdresse) override;
    void ModifierIPAdressePrivilegiees(const String& AAdresseOrg, const String& AAdresse) override;
    void SetFiltrageAdressesAutorisees(bool AValue) override;
    void AjouterIPAdresseAutorisees(const String& AAdresse) override;
    void SupprimerIPAdresseAutorisees(const String& AAdresse) override;
    void ModifierIPAdresseAutorisees(const String& AAdresseOrg, const String& AAdresse) override;
    void SetActivationAuthentificationEnteteHTTP(bool AValue) override;
    void EffacerBlackList() override;

    // The control socket's: the address suspended (raises when it is no
    // IP address); the script service's: the addresses suspended.
    void Blacklister(const String& AAdresse);
    const std::vector<String>& Blacklist() const { return FBlacklist; }

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    // One of the two lists, with its refusals' texts.
    struct Liste {
        std::vector<String>& Adresses;
        const ChaineRessource& Deja;
        const ChaineRessource& Absente;
    };
    Liste Privilegiees();
    Liste Autorisees();
    static void Ajouter(const Liste& AListe, const String& AAdresse);
    static void Supprimer(const Liste& AListe, const String& AAdresse);
    static void Modifier(const Liste& AListe, const String& AAdresseOrg, const String& AAdresse);

    std::shared_ptr<TEchecsServeurHttpEssai> FEchecs;
    TypeParametresSecuriteHttp FParametres;
    std::vector<String> FBlacklist;
};

}  // namespace vx::essai
