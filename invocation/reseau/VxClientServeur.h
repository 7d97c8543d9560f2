#pragma once
// TVxClientServeur: the client/server end point over one communication
// object of the TCP order layer (client or server side). It turns the
// object's handlers into typed events of its own event manager, gates
// activation and deactivation with query and change events, and is the face
// (ICommuniquantReseau) through which the remote-invocation layer sends and
// receives its frames as network orders.
//
// Remote-invocation frame (the data of a network order), little-endian:
//   0  16  source peer (GUID, memory layout)
//  16  16  target peer
//  32   4  exchange identifier
//  36   4  flags (authorisations); 0x400 is added on sending
//  40   4  data length N
//  44   N  data (enciphered by the network peer)

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/reseau/CommunicationTcp.h"
#include "invocation/reseau/EvenementsClientServeur.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(VxClientServeur_RS_FormatFluxIncorrect, u"Format de flux incorrect");
VX_RESOURCESTRING(VxClientServeur_RS_IntermediaireNonTrouve, u"Intermédiaire non trouvé !");

inline constexpr std::size_t kTailleEnTeteTrameReseau = 44;
// Added to the flags of every frame sent.
inline constexpr std::int32_t kAutorisationOrdreReseau = 0x400;
// A frame nobody handles is an error unless it carries this flag.
inline constexpr std::int32_t kAutorisationSansIntermediaire = 0x2;

struct TypeTrameOrdreReseau {
    TGUID IdSource;
    TGUID IdCible;
    std::int32_t IdEchange = 0;
    std::int32_t Autorisations = 0;
    Octets Donnees;
};

namespace TrameOrdreReseau {
Octets Ecrire(const TGUID& AIdSource, const TGUID& AIdCible, std::int32_t AIdEchange,
              std::int32_t AAutorisations, std::span<const Octet> ADonnees);
// False for a frame shorter than its header or whose length field is not
// what follows the header.
bool Lire(std::span<const Octet> ATrame, TypeTrameOrdreReseau& AResultat);
}  // namespace TrameOrdreReseau

// A frame arrived: the subscriber whose connection it is sets *ATraite.
using TEvenementTraiterOrdreReseau = void(TypeIdentConnexion AIdentConnexion, TGUID AIdSource,
                                          TGUID AIdCible, std::int32_t AIdEchange,
                                          std::int32_t AAutorisations, Octets ADonnees,
                                          bool* ATraite);
// Is a connection identifier already served? The subscriber that serves it
// sets *AAttribue.
using TEvenementTesterIdentAttribue = void(TypeIdentConnexion AIdentConnexion, bool* AAttribue);

class ICommuniquantReseau : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");

    virtual bool EstActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
    virtual void EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource,
                                    const TGUID& AIdCible, std::int32_t AIdEchange,
                                    std::int32_t AAutorisations, const Octets& ADonnees) = 0;
    virtual void FermerCanal(TypeIdentConnexion AIdentConnexion,
                             TypeInformationsFermetureCanal AInformations,
                             const String& AMessage) = 0;

protected:
    ~ICommuniquantReseau() = default;
};

class TVxClientServeur : public Implements<TObjetInterfacable, ICommuniquantReseau> {
public:
    using TVerifierHost =
        std::function<TypeCompatibiliteApplications(const TEnvoiHostServeur&, bool& AIncompatible)>;

    // AVersionApplication: the running application's own version, which a
    // server's host record is compared with.
    explicit TVxClientServeur(TypeVersion AVersionApplication);

    // Takes the communication object and connects its handlers.
    void SetCommunication(std::unique_ptr<TCommunicationTcp> ACommunication);
    TCommunicationTcp* Communication() const { return FCommunication.get(); }

    bool EstActif() override;
    void SetActif(bool AActif) override;
    TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override {
        return &FGestionnaireEvenements;
    }
    void EnvoyerOrdreReseau(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource,
                            const TGUID& AIdCible, std::int32_t AIdEchange,
                            std::int32_t AAutorisations, const Octets& ADonnees) override;
    void FermerCanal(TypeIdentConnexion AIdentConnexion,
                     TypeInformationsFermetureCanal AInformations, const String& AMessage) override;

    void Activer(const TypeContexteActivation& AContexte, bool AForce);
    void Desactiver(const TypeContexteDesactivation& AContexte, bool AForce);

    // The handler of received network orders (the owner sets it as the
    // communication object's ExecuterOrdreReseau, directly or through a
    // relay): raises Exception for a malformed frame or one nobody handles.
    void GererOrdreReseau(TypeIdentConnexion AIdentConnexion, const Octets& ATrame);
    // Sets GererOrdreReseau as the communication object's handler.
    void ExecuterOrdresReseauIci();

    TypeCompatibiliteApplications VerifierHostServeur(const TEnvoiHostServeur& AHost,
                                                      bool& AIncompatible);
    String GetInfoConnexion(TypeIdentConnexion AIdentConnexion);
    // Announces an identifier (TEvenementIdentConnexionAttribueEtPropage).
    void SignalerIdentConnexion(TypeIdentConnexion AIdentConnexion);

    void SetGenreApplication(TypeGenreApplicationVelmont AGenre);
    void SetGenreProduit(TypeProduitVelmont AProduit);
    void SetNomApplication(const String& ANom);
    void SetPortLocal(std::uint16_t APort);
    // Virtual: an end point may keep more than the port (the client its
    // initial port), whoever holds it.
    virtual void SetPortDistant(std::uint16_t APort);
    void SetKeepAlive(bool AKeepAlive);
    void RemettreAZeroPorts();

    bool FPropagation = false;
    TVxClientServeur* FRelais = nullptr;  // not owned
    std::function<void(TCommunicationTcp&)> SurActivationCommunication;
    std::function<void(TCommunicationTcp&)> SurDesactivationCommunication;
    std::function<void()> SurConnexionServeur;
    std::function<void(const String&)> SurDeconnexionServeur;
    std::function<void(TypeIdentConnexion)> SurCommunicationPreteDirecte;
    TVerifierHost SurVerifierHost;

protected:
    ~TVxClientServeur() override;

private:
    void BrancherCommunication();
    void SurCommunicationPrete(TypeIdentConnexion ALocal, TypeIdentConnexion ADirect,
                               TypeIdentConnexion AServeurDonnees, TypeIdentConnexion ATiers);
    void ErreurSocketTcp(TSocketTcpBoucle& ASocket, TErrorEvent AGenre, int& ACode);

    std::unique_ptr<TCommunicationTcp> FCommunication;
    TypeVersion FVersionApplication;
    TGestionnaireInvocateursMultiples FGestionnaireEvenements{geiAbandonner};
    TypeGenreApplicationVelmont FGenreApplication = GAI_Indefini;
    TypeProduitVelmont FGenreProduit = PZX_NONASSIGNE;
    String FNomApplication;
};

}  // namespace vx
