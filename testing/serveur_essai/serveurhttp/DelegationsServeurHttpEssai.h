#pragma once
// The test server's delegation of authentication as a web server offers
// it (IServiceASGestionDelegationsAuthentifications and the two metadata
// checks), one state for the process:
//
// - GetInfos answers the records of the concrete classes: CAS, SAML and
//   WS-Federation (each may serve spaces 0 to 3 and every login mode, one
//   configuration of its own at the start for CAS and SAML), and an
//   EduConnect record with one configuration, which a console does not
//   manage.
// - Creer* adds a configuration under a new GUID, listed by the next
//   GetInfos; a new SAML or WS-Federation one whose metadata URL is not
//   empty starts in scs_EnCours. Modifier*, AffecterActif,
//   SupprimerConfiguration, AffecterEmpreinteCertificat and
//   AffecterModesDeLoginOuEspaces (into the first configuration of each
//   protocol) take effect in the next GetInfos. An unknown GUID raises.
// - The metadata checks note their calls ("SAML|WSFED call conf name url");
//   the script service gives them back. Each check then fetches the
//   address on a thread of its own (the HTTP layer's request: an https
//   server's certificate checked against the "ROOT" stores, which the
//   server's --magasins option may point at a test authority's), reads the
//   document with the metadata readers and answers every client on the
//   main loop, with the call's identifier: SurReussiteVerificationMetadata
//   with the login URL and claims, or SurErreurVerificationMetadata with
//   the reason and scs_Erreur (not reached, refused certificate, not
//   metadata: a document without an identity provider's login URL). A
//   check changes no configuration: the console sends the values it keeps.
// - The contact state of a configuration is the control socket's
//   (ETAT-CONTACT-DELEGATION <GUID> <0..3>).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "http/delegation/ParametresDelegationEduConnect.h"
#include "http/delegation/ServicesDelegationAS.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx::essai {

class TDelegationsServeurHttpEssai
    : public Implements<TObjetInterfacable, IServiceASGestionDelegationsAuthentifications,
                        IServiceASIntegrationSaml> {
public:
    TDelegationsServeurHttpEssai();
    // Stops the fetches under way; their answers are not sent.
    ~TDelegationsServeurHttpEssai();

    void GetInfos(String& AEmpreinteCertificat, bool& AGereEntityIdForce,
                  TArrayDelegationAuthentification& ADelegations) override;
    TGUID CreerParametresCas(const String& ANom, const String& AUrlDeService,
                             const String& AParamAuthCas) override;
    void ModifierParametresCas(const TGUID& AIdParametres, const String& ANom,
                               const String& AUrlDeService, const String& AParamAuthCas) override;
    TGUID CreerParametresWsFed(const String& ANom, const String& AUrlDeService,
                               const String& AParamAuthWsFed) override;
    void ModifierParametresWsFed(const TGUID& AIdParametres, const String& ANom,
                                 const String& AUrlDeService, const String& AParamAuthWsFed,
                                 bool AEstEntityIdForce) override;
    TGUID CreerParametresSaml(const String& ANom, const String& AUrlDeService,
                              const String& AUrlMetadataServeur, const String& AIdentifiantUnique,
                              bool ALoginDirect, bool ADirectToutLeTemps,
                              bool ADirectPasDeReponse) override;
    void ModifierParametresSaml(const TGUID& AIdParametres, const String& ANom,
                                const String& AUrlDeService, const String& AUrlMetadataServeur,
                                const String& AIdentifiantUnique, bool ALoginDirect,
                                bool ADirectToutLeTemps, bool ADirectPasDeReponse) override;
    void AffecterEmpreinteCertificat(const String& AEmpreinteSha1) override;
    void AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres,
                       bool AActif) override;
    void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& AAffectations) override;
    void SupprimerConfiguration(TypeDelegationAuthentification AProtocole,
                                const TGUID& AIdParametres) override;
    String GetFederationMetadata() override;

    // The SAML check (the WS-Federation one is an object of its own: both
    // have the same operation).
    void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AIdentifiant, const String& ANom,
                             const String& AUrl) override;

    // The control socket's: raises for an unknown configuration.
    void SetEtatContact(const TGUID& AIdParametres, TypeStatutContactServeur AEtat);
    std::vector<String> Verifications() const { return FVerifications; }
    // The answer of the next check goes out that much later.
    void RetarderProchaineVerification(std::uint32_t ADelaiMs) { FRetardProchaineMs = ADelaiMs; }

    // Serves the services on the peer's list and sends the checks' answers
    // to its clients (the peer outlives this object's checks' answers: they
    // run on the main loop, which stops before the peers go).
    void Servir(TInterlocuteur& APeer);

private:
    class TVerificationWsFed;

    // The configuration of that protocol and GUID, or the refusal.
    TParametresASDelegationAuthentification& Configuration(
        TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres);
    void Noter(StringView AProtocole, const TGUID& AIdAppel, const TGUID& AIdentifiant,
               const String& ANom, const String& AUrl);
    // Fetches and reads AUrl on a thread, then answers on the main loop.
    void Verifier(bool AWsFed, const TGUID& AIdAppel, const String& AUrl);

    String FEmpreinte;
    std::vector<RefPtr<TParametresASDelegationCAS>> FCas;
    std::vector<RefPtr<TParametresASDelegationSaml>> FSaml;
    std::vector<RefPtr<TParametresASDelegationWsFed>> FWsFed;
    std::vector<RefPtr<TParametresASDelegationEduConnect>> FEduConnect;
    std::vector<String> FVerifications;
    RefPtr<IInterface> FVerificationWsFed;
    std::vector<TInterlocuteur*> FPeers;
    std::uint32_t FRetardProchaineMs = 0;
    // Read by the fetches (to stop) and by their answers on the main loop
    // (not to send once this object is gone).
    std::shared_ptr<std::atomic<bool>> FArret = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::thread> FTelechargements;
};

}  // namespace vx::essai
