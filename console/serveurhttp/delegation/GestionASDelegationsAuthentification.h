#pragma once
// The delegations extension of an administered web server: the cache of
// what the server's delegation service reports (the signing certificate's
// thumbprint, the configurations of each protocol with one information
// provider each, the login modes and spaces each protocol may serve) and
// the only road from the console to that service. Every change is sent to
// the server, then the whole cache is read again; nothing is edited
// locally. EduConnect is received but not managed here: a protocol
// without an instanciator is skipped.
//
// Registered with its entity under its class, owned, refreshed by full
// passes. UI thread only; remote calls are synchronous.

#include <array>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/serveurhttp/delegation/FournisseursInformationDelegation.h"

namespace vx {

class TGestionServeurAdministreServeurHttpOV;

// One row of the cache: one configuration of the server.
struct TypeGestionParametreDelegationAuth {
    TypeDelegationAuthentification Protocole = daAucune;
    TGUID IdParametres;
    String Nom;
    bool Actif = false;
    bool EstEntityIdForce = false;
    PFournisseurInformationDelegation FournisseurInformation;
};

inline constexpr std::size_t kNombreProtocolesDelegation = daSAML + 1;
template <class T>
using ParProtocoleDelegation = std::array<T, kNombreProtocolesDelegation>;

// The protocols a console manages, in the order they are sent.
inline constexpr TypeDelegationAuthentification kProtocolesGeres[] = {daCAS, daWsFed, daEduConnect,
                                                                      daSAML};

// How long a creation waits for the server to reach a new configuration's
// metadata: passes of one refresh and one wait.
inline constexpr int kPassagesAttenteCreation = 16;
inline constexpr std::uint64_t kDelaiPassageCreation = 1000;

class TGestionASDelegationsAuthentification : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionASDelegationsAuthentification, TObjetInterfacable)

public:
    // Registers itself with AEntite; a null instanciator leaves its
    // protocol unmanaged.
    TGestionASDelegationsAuthentification(
        TGestionServeurAdministre& AEntite,
        RefPtr<IInstanciateurFournisseurInformationDelegation> ACas,
        RefPtr<IInstanciateurFournisseurInformationDelegation> AWsFed,
        RefPtr<IInstanciateurFournisseurInformationDelegation> AEduConnect,
        RefPtr<IInstanciateurFournisseurInformationDelegation> ASaml);

    // Without the service the cache keeps what it had; a failure of the
    // reading reaches the caller.
    void Actualiser() override;

    RefPtr<IServiceASGestionDelegationsAuthentifications> GetService();
    bool TryGetService(RefPtr<IServiceASGestionDelegationsAuthentifications>& AService);

    // Send a provider's values; a refusal is shown and the cache is then
    // not read again (creation: the lookup's failure reaches the caller).
    void ModifierParametres(IFournisseurInformationDelegation* AFournisseur);
    void CreerParametres(IFournisseurInformationDelegation* AFournisseur);
    // These let the server's refusals reach the caller.
    void AffecterEmpreinteCertificat(ICertificat* ACertificat);
    void AffecterModesDeLoginOuEspaces(const ParProtocoleDelegation<TypeModesDeLogin>& AModes,
                                       const ParProtocoleDelegation<TypeOrdinauxEspaces>& AEspaces);
    void AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres,
                       bool AActif);
    void SupprimerConfiguration(TypeDelegationAuthentification AProtocole,
                                const TGUID& AIdParametres);

    TypeModesDeLogin GetModesDeLoginProtocole(TypeDelegationAuthentification AProtocole) const;
    TypeOrdinauxEspaces GetEspacesProtocole(TypeDelegationAuthentification AProtocole) const;
    // False for a protocol the server did not report.
    bool AjoutConfigurationPossible(TypeDelegationAuthentification AProtocole) const;
    TypeModesDeLogin GetModesDeLoginConfiguration(TypeDelegationAuthentification AProtocole) const;
    TypeOrdinauxEspaces GetEspacesConfiguration(TypeDelegationAuthentification AProtocole) const;
    bool ProtocoleActif(TypeDelegationAuthentification AProtocole) const;
    PFournisseurInformationDelegation GetFournisseurActif(
        TypeDelegationAuthentification AProtocole) const;
    PFournisseurInformationDelegation CreerFournisseurNouvelleConfiguration(
        TypeDelegationAuthentification AProtocole);

    const std::vector<TypeGestionParametreDelegationAuth>& Parametres() const {
        return FParametres;
    }
    const String& EmpreinteCertificat() const { return FEmpreinteCertificat; }
    bool GereEntityIdForce() const { return FGereEntityIdForce; }
    const RefPtr<ICertificat>& Certificat() const { return FCertificat; }
    TGestionServeurAdministre& Entite() const { return FEntite; }

private:
    const TypeGestionParametreDelegationAuth* PremiereLigne(
        TypeDelegationAuthentification AProtocole) const;
    // After a SAML or WS-Federation creation: until the new configuration's
    // contact with its provider is no longer under way.
    void AttendreContact(const TGUID& AIdParametres);

    TGestionServeurAdministre& FEntite;
    std::vector<TypeGestionParametreDelegationAuth> FParametres;
    String FEmpreinteCertificat;
    bool FGereEntityIdForce = false;
    RefPtr<ICertificat> FCertificat;
    ParProtocoleDelegation<TypeModesDeLogin> FModesDeLogin{};
    ParProtocoleDelegation<TypeOrdinauxEspaces> FEspaces{};
    ParProtocoleDelegation<RefPtr<IDelegationAuthentificationAS>> FDelegations{};
    ParProtocoleDelegation<RefPtr<IInstanciateurFournisseurInformationDelegation>>
        FInstanciateurs{};
};

// The protocols' window factories of the web server's edit windows, which
// the delegation screens register; none: no window opens.
using FabriqueFenetresDelegation = std::function<RefPtr<IFournisseurFrameConfigurationDelegation>(
    TGestionServeurAdministre& AEntite)>;
void DefinirFenetresDelegation(TypeDelegationAuthentification AProtocole,
                               FabriqueFenetresDelegation AFabrique);
RefPtr<IFournisseurFrameConfigurationDelegation> CreerFenetresDelegation(
    TypeDelegationAuthentification AProtocole, TGestionServeurAdministre& AEntite);

// Registers, in the web server's start-up table, the step that makes the
// three instanciators (with their window factories) and the extension.
void InscrireDelegationsServeurHttp();

}  // namespace vx
