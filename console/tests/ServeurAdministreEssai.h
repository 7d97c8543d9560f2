#pragma once
// What the tests of the administered server share: a server whose state,
// authentication and services the test sets (the services are those of a
// peer the test gives, the test server's for the remote tests), three tabs
// "Infos", "Journal", "Options", a console lock that notes its calls, and
// subscribers that note what they hear.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/text/Utf.h"
#include "invocation/routage/IInterlocuteur.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {

inline RefPtr<IInformationApplication> InformationConsoleEssai() {
    return Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                          TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                          FRANCE, 0);
}

// The three tabs of the tests' servers: "Infos", "Journal", "Options".
inline std::unique_ptr<TCollectionAffichage> CollectionOngletsEssai() {
    auto collection = std::make_unique<TCollectionAffichage>();
    for (const char16_t* id : {u"Infos", u"Journal", u"Options"}) {
        RefPtr<TObjetAffichage> onglet = Creer<TObjetAffichage>(collection.get(), id);
        onglet->Libelle = id;
    }
    return collection;
}

class TServeurAdministreEssai : public TGestionServeurAdministre {
public:
    TServeurAdministreEssai(RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
                            RefPtr<IGestionTraitementDiffere> ATraitements,
                            RefPtr<IAttente> AAttente, std::int64_t& AHorloge)
        : TGestionServeurAdministre(std::move(AVerrouillage), std::move(ATraitements),
                                    InformationConsoleEssai(), true, u"Serveur", u"ServeurGrand",
                                    GAI_ServeurDonnees, std::move(AAttente),
                                    [&AHorloge] { return AHorloge; }) {}

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return CollectionOngletsEssai();
    }
    std::uint8_t GetGenreEntite() override { return kGenreServeurDistant; }
    bool VerifierAuthentification() override {
        ++Verifications;
        return Authentifie;
    }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return {};
    }
    // Sessions of any user, named after their identifier.
    void InitialiserSessions() override {
        ++SessionsInitialisees;
        GestionSessions().AjouterInstanciateurQui(Creer<TInstanciateurEssai>());
    }
    void ActualiserActionConnexion() override { ++ActionsActualisees; }
    void ExecuterActionConnexion() override { ++ActionsExecutees; }
    std::uint8_t GetEtat() override {
        AffecterEtat(EtatSimule);
        return Etat();
    }
    bool ServiceRecense(const TGUID& AGuid) override {
        return Distant && Distant->GetListeProxies().ProxyRecense(AGuid);
    }
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        return Distant && Distant->GetListeProxies().TryGetServiceDeGuid(AGuid, AService);
    }
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t) override { return Distant; }

    // The peer whose services the server offers (nil: none).
    RefPtr<IInterlocuteur> Distant;
    std::uint8_t EtatSimule = kEtatServeurEnService;
    bool Authentifie = true;
    int Verifications = 0;
    int SessionsInitialisees = 0;
    int ActionsActualisees = 0;
    int ActionsExecutees = 0;
};

// A console lock that notes the states asked for.
class TVerrouillageNote
    : public Implements<TObjetInterfacable, IVerrouillageAdministrationAuthentification> {
public:
    bool EstVerrouille() override { return Verrou; }
    void Verrouiller(bool AVerrou) override {
        Demandes.push_back(AVerrou);
        Verrou = AVerrou;
    }
    void VerrouillerTout() override { Verrouiller(true); }
    void ChangerVerrouillage(bool AVerrou) override { Verrouiller(AVerrou); }
    std::int32_t GetDelaiVerrouillage() override { return 180; }
    void SetDelaiVerrouillage(std::int32_t) override {}
    void ActiverControleActivite(bool) override {}
    TDateTime GetEcheanceVerrouillage() override { return {}; }
    void ConfigurerBoutonVerrouillage(TVXFlatBoutonImage*) override {}
    void ActualiserBoutonVerrouillage(TVXFlatBoutonImage*) override {}
    RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() override { return nullptr; }

    bool Verrou = false;
    std::vector<bool> Demandes;
};

// A server of the tests on its own deferred treatments, a noted lock and a
// clock the test moves: what the tests of a server's extensions start from
// (TServeur: TServeurAdministreEssai or a class of a test derived from it).
template <class TServeur>
struct TServeurAdministreEssaiSur {
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    std::int64_t Horloge = 80000;
    RefPtr<TServeur> Serveur =
        Creer<TServeur>(RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
                        RefPtr<IGestionTraitementDiffere>(Traitements), nullptr, Horloge);
};
using TServeurAdministreEssaiSeul = TServeurAdministreEssaiSur<TServeurAdministreEssai>;

// Notes each event heard, with the server's name for those that carry it.
class TAbonneServeurNote : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre,
                                             IAbonneEvenementLoginServeurAdministre> {
public:
    void SurSignalement(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        Noter("Signalement", AServeur);
        if (PendantSignalement) PendantSignalement();
    }
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        Noter("ChangementEtat", AServeur);
    }
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        Noter("ModificationLibelles", AServeur);
    }
    void SurMemorisationLogin(const TypeLoginChiffreV2&) override {
        Journal.push_back("MemorisationLogin");
    }
    void SurServeurBaseUtilisateursPret() override { Journal.push_back("BaseUtilisateursPret"); }
    void SurReussiteLogin(const TypeLoginChiffreV2&, const TGUID&, std::uint32_t) override {
        Journal.push_back("ReussiteLogin");
    }
    void SurDeLogin(bool ASurVerrouillage) override {
        Journal.push_back(ASurVerrouillage ? "DeLogin(True)" : "DeLogin(False)");
        if (PendantDeLogin) PendantDeLogin();
    }

    std::vector<std::string> Journal;
    std::function<void()> PendantDeLogin;
    std::function<void()> PendantSignalement;

private:
    void Noter(const char* AEvenement, const RefPtr<IGestionServeurAdministre>& AServeur) {
        auto* serveur = dynamic_cast<TGestionServeurAdministre*>(AServeur.get());
        Journal.push_back(std::string(AEvenement) + " " +
                          (serveur ? Utf16VersUtf8(serveur->Nom()) : std::string("?")));
    }
};

}  // namespace vx::tests
