#pragma once
// What the tests of the web server's delegation screens share: an
// in-process delegation service that notes every call, a publication
// service, a server offering them, and the fixture with one CAS, one
// EduConnect and one SAML configuration.

#include <gtest/gtest.h>

#include <functional>

#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "foundation/core/Guid.h"
#include "http/delegation/MetadataDelegation.h"
#include "http/delegation/ParametresDelegationEduConnect.h"

namespace vx::tests {

constexpr TGUID kCas = Guid("{CA5CA5CA-0000-0000-0000-000000000001}");
constexpr TGUID kSaml = Guid("{5A315A31-0000-0000-0000-000000000002}");
constexpr TGUID kEdu = Guid("{EDEDEDED-0000-0000-0000-000000000003}");
constexpr TGUID kNouvelle = Guid("{0E0E0E0E-0000-0000-0000-000000000004}");

// The server's delegation service: records to answer, every call noted.
class TServiceDelegationsEssai
    : public Implements<TObjetInterfacable, IServiceASGestionDelegationsAuthentifications> {
public:
    TServiceDelegationsEssai() : Implements(true) {}
    void GetInfos(String& AEmpreinte, bool& AGere,
                  TArrayDelegationAuthentification& ADelegations) override {
        ++Lectures;
        if (AvantLecture) AvantLecture();
        AEmpreinte = Empreinte;
        AGere = true;
        ADelegations = Delegations;
    }
    TGUID CreerParametresCas(const String& ANom, const String& AUrl, const String&) override {
        Noter(u"CreerParametresCas " + ANom + u" " + AUrl);
        return kNouvelle;
    }
    void ModifierParametresCas(const TGUID& AId, const String& ANom, const String& AUrl,
                               const String& ATexte) override {
        TypeParamAuthCas cas;
        cas.Initialiser();
        if (!ParamAuthCasDepuisTexte(ATexte, cas, nullptr)) cas.UrlServeurCas = u"illisible";
        Noter(u"ModifierParametresCas " + GuidEnTexte(AId) + u" " + ANom + u" " + AUrl + u" " +
              cas.UrlServeurCas);
    }
    TGUID CreerParametresWsFed(const String& ANom, const String& AUrl, const String&) override {
        Noter(u"CreerParametresWsFed " + ANom + u" " + AUrl);
        return kNouvelle;
    }
    void ModifierParametresWsFed(const TGUID& AId, const String& ANom, const String& AUrl,
                                 const String& ATexte, bool AForce) override {
        TypeParamAuthWsFed AWsFed;
        ParamAuthWsFedDepuisTexte(ATexte, AWsFed, nullptr);
        Noter(u"ModifierParametresWsFed " + GuidEnTexte(AId) + u" " + ANom + u" " + AUrl + u" " +
              AWsFed.URLMetadataServeur + (AForce ? u" force" : u""));
    }
    TGUID CreerParametresSaml(const String& ANom, const String& AUrl, const String& AMetadata,
                              const String& AIdentifiant, bool ADirect, bool AToutLeTemps,
                              bool APasDeReponse) override {
        if (Refus) throw Exception(String(Refus));
        Noter(u"CreerParametresSaml " + ANom + u" " + AUrl + u" " + AMetadata + u" " +
              AIdentifiant + Booleens(ADirect, AToutLeTemps, APasDeReponse));
        if (ACreer) ACreer();
        return kNouvelle;
    }
    void ModifierParametresSaml(const TGUID& AId, const String& ANom, const String& AUrl,
                                const String& AMetadata, const String& AIdentifiant, bool ADirect,
                                bool AToutLeTemps, bool APasDeReponse) override {
        if (Refus) throw Exception(String(Refus));
        Noter(u"ModifierParametresSaml " + GuidEnTexte(AId) + u" " + ANom + u" " + AUrl + u" " +
              AMetadata + u" " + AIdentifiant + Booleens(ADirect, AToutLeTemps, APasDeReponse));
    }
    void AffecterEmpreinteCertificat(const String& AEmpreinte) override {
        Noter(u"AffecterEmpreinteCertificat [" + AEmpreinte + u"]");
    }
    void AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AId,
                       bool AActif) override {
        Noter(u"AffecterActif " + NomProtocoleDelegation(AProtocole) + u" " + GuidEnTexte(AId) +
              (AActif ? u" true" : u" false"));
    }
    void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& A) override {
        Affectations = A;
        Noter(u"AffecterModesDeLoginOuEspaces");
    }
    void SupprimerConfiguration(TypeDelegationAuthentification AProtocole,
                                const TGUID& AId) override {
        Noter(u"SupprimerConfiguration " + NomProtocoleDelegation(AProtocole) + u" " +
              GuidEnTexte(AId));
    }
    String GetFederationMetadata() override { return u"<EntityDescriptor/>"; }

    static String Booleens(bool A, bool B, bool C) {
        return String(A ? u" 1" : u" 0") + (B ? u"1" : u"0") + (C ? u"1" : u"0");
    }
    void Noter(const String& ALigne) { Appels.push_back(Utf16VersUtf8(ALigne)); }

    String Empreinte;
    TArrayDelegationAuthentification Delegations;
    TArrayAffectationProtocole Affectations;
    std::vector<std::string> Appels;
    int Lectures = 0;
    const char16_t* Refus = nullptr;
    std::function<void()> AvantLecture;
    std::function<void()> ACreer;
};

class TPublicationEssai : public Implements<TObjetInterfacable, IServiceASPublicationServeurHttp> {
public:
    TPublicationEssai() : Implements(true) {}
    void GetInfos(TypeInfosEtatServeur& AInfos,
                  TypeParametresPublicationServeurHttp& AParametres) override {
        AInfos.Publie = Publie;
        AParametres.AdressePublique = AdressePublique;
    }
    void SetSecurise(bool) override {}
    void SetPortEcoute(std::uint16_t) override {}
    void SetAdresseEcoute(const String&) override {}
    void SetRacine(const String&) override {}
    void SetAdressePublique(const String&) override {}
    void SetAutoriserLogADistance(bool) override {}
    void Publier() override {}
    void ArreterPublication() override {}
    String AdressePublique = u"https://web.lycee.fr/";
    bool Publie = false;
};

class TVerificationSamlEssai : public Implements<TObjetInterfacable, IServiceASIntegrationSaml> {
public:
    TVerificationSamlEssai() : Implements(true) {}
    void VerifierUrlMetadata(const TGUID& AAppel, const TGUID& AId, const String& ANom,
                             const String& AUrl) override {
        Appels.push_back(Utf16VersUtf8(GuidEnTexte(AAppel) + u" " + GuidEnTexte(AId) + u" " + ANom +
                                       u" " + AUrl));
    }
    std::vector<std::string> Appels;
};

// Waits end at once; each is noted, and may change what the server says.
class TAttenteNotee : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente*, std::uint64_t ADelai) override {
        Delais.push_back(ADelai);
        if (PendantAttente) PendantAttente();
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    std::vector<std::uint64_t> Delais;
    std::function<void()> PendantAttente;
};

// A server offering the services placed in Services.
class TServeurDelegationsEssai : public TServeurAdministreEssai {
public:
    using TServeurAdministreEssai::TServeurAdministreEssai;
    bool ServiceRecense(const TGUID& AGuid) override {
        RefPtr<IInterface> service;
        return TryGetServiceDeGuid(AGuid, service);
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        AService = nullptr;
        for (const auto& [guid, service] : Services)
            if (guid == AGuid) AService = service;
        return AService != nullptr;
    }
    // A service placed again replaces the first; a null one removes it.
    void Placer(const TGUID& AGuid, IInterface* AService) {
        std::erase_if(Services, [&](const auto& S) { return S.first == AGuid; });
        if (AService) Services.emplace_back(AGuid, RefPtr<IInterface>(AService));
    }
    std::vector<std::pair<TGUID, RefPtr<IInterface>>> Services;
};

// The records through their common interfaces (the classes answer several
// tables).
template <class T>
PParametresASDelegation Configuration(T* AConfiguration) {
    return Supports<IParametresASDelegation>(AConfiguration->CommeInterface());
}
template <class T>
RefPtr<IDelegationAuthentificationAS> Delegation(T* ADelegation) {
    return Supports<IDelegationAuthentificationAS>(ADelegation->CommeInterface());
}

inline RefPtr<TParametresASDelegationSaml> ConfigurationSaml(const TGUID& AId,
                                                             TypeStatutContactServeur AEtat) {
    RefPtr<TParametresASDelegationSaml> c =
        TParametresASDelegationSaml::CreerPourUrl(u"https://ignoree/");
    c->FId = AId;
    c->FNom = u"Académie";
    c->FActif = true;
    c->FServeurSamlContacte = AEtat;
    c->FUrlMetadataServeur = u"https://idp/md";
    c->FModesDeLogin = TypeModesDeLogin{ML_ModeEnseignant};
    return c;
}

class DelegationsServeurHttp : public TestDialogues {
protected:
    DelegationsServeurHttp() {
        Serveur->Placer(IServiceASGestionDelegationsAuthentifications::IID,
                        Service->CommeInterface());
        Serveur->Placer(IServiceASPublicationServeurHttp::IID,
                        PublicationService->CommeInterface());
        Publication = Creer<TGestionASPublicationServeurHttp>(*Serveur, u"Journal");
        Publication->Actualiser();

        RefPtr<TDelegationCASAS> cas = Creer<TDelegationCASAS>();
        cas->FProtocole = daCAS;
        cas->FEspaces = TypeOrdinauxEspaces{1, 2};
        cas->FModesDeLogin = TypeModesDeLogin{ML_ModeAdministratif};
        cas->FAjoutConfigurationPossible = true;
        cas->FUrlDeService = u"https://cas-propose/";
        RefPtr<TParametresASDelegationCAS> configCas =
            TParametresASDelegationCAS::CreerPourUrl(u"https://web/");
        configCas->FId = kCas;
        configCas->FNom = u"ENT";
        configCas->FParamAuthCas.UrlServeurCas = u"https://cas.ac/";
        configCas->FEspaces = TypeOrdinauxEspaces{2};
        cas->FParametres.push_back(Configuration(configCas.get()));

        RefPtr<TDelegationEduConnectAS> edu = Creer<TDelegationEduConnectAS>();
        edu->FProtocole = daEduConnect;
        edu->FEspaces = TypeOrdinauxEspaces{7};
        RefPtr<TParametresASDelegationEduConnect> configEdu =
            Creer<TParametresASDelegationEduConnect>();
        configEdu->FId = kEdu;
        edu->FParametres.push_back(Configuration(configEdu.get()));

        RefPtr<TDelegationSamlAS> saml = Creer<TDelegationSamlAS>();
        saml->FProtocole = daSAML;
        saml->FEspaces = TypeOrdinauxEspaces{3};
        saml->FUrlDeService = u"https://saml-propose/";
        saml->FParametres.push_back(Configuration(ConfigurationSaml(kSaml, scs_Contacte).get()));

        Service->Delegations = {Delegation(cas.get()), Delegation(edu.get()),
                                Delegation(saml.get())};
        Saml = saml;
    }

    TGestionASDelegationsAuthentification& Extension() {
        if (!FExtension) {
            TGestionServeurAdministre& e = *Serveur;
            FExtension = Creer<TGestionASDelegationsAuthentification>(
                e, Creer<TInstanciateurFournisseurInformationsCasHttpOV>(e, nullptr),
                Creer<TInstanciateurFournisseurInformationsWsFedHttpOV>(e, nullptr), nullptr,
                Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, nullptr));
        }
        return *FExtension;
    }

    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    RefPtr<TAttenteNotee> Attente = Creer<TAttenteNotee>();
    std::int64_t Horloge = 80000;
    RefPtr<TServeurDelegationsEssai> Serveur = Creer<TServeurDelegationsEssai>(
        RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), RefPtr<IAttente>(Attente.get()), Horloge);
    RefPtr<TServiceDelegationsEssai> Service = Creer<TServiceDelegationsEssai>();
    RefPtr<TPublicationEssai> PublicationService = Creer<TPublicationEssai>();
    TGestionASPublicationServeurHttp* Publication = nullptr;
    RefPtr<TDelegationSamlAS> Saml;
    TMessagesTitresEmpiles Vus;

private:
    // Owned by the server.
    TGestionASDelegationsAuthentification* FExtension = nullptr;
};

}  // namespace vx::tests
