// The web server's delegations extension and its information providers,
// over an in-process delegation service: what a refresh keeps, what each
// change sends, how a creation waits for the server, and what the
// providers answer.

#include <gtest/gtest.h>

#include <functional>

#include "console/tests/DelegationsServeurHttpEssai.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// Drives the web server's delegations extension through a full cycle against a fake in-process
// service that logs what it is sent and counts its reads. A refresh fills a cache of rows, each
// holding a provider. Callers edit a provider, then hand it back to the extension, which sends its
// values and reads the service again, so call logs and read counts are checked together. Messages
// shown to the user are collected apart, which separates a failure that is displayed from one that
// is thrown. The last tests build providers and entities directly, to check where windows come
// from and when the extension is attached.
TEST_F(DelegationsServeurHttp, UneLectureGardeLesProtocolesGeresSeulement) {
    auto& ext = Extension();
    EXPECT_EQ(Serveur->GetExtension<TGestionASDelegationsAuthentification>(), &ext);
    ext.Actualiser();
    ASSERT_EQ(ext.Parametres().size(), 2u);
    EXPECT_EQ(ext.Parametres()[0].Protocole, daCAS);
    EXPECT_EQ(ext.Parametres()[0].IdParametres, kCas);
    EXPECT_EQ(ext.Parametres()[0].Nom, u"ENT");
    EXPECT_EQ(ext.Parametres()[1].Protocole, daSAML);
    EXPECT_TRUE(ext.Parametres()[1].Actif);
    for (const auto& ligne : ext.Parametres()) EXPECT_TRUE(ligne.FournisseurInformation);
    // EduConnect is received, not kept.
    EXPECT_EQ(ext.GetEspacesProtocole(daEduConnect), TypeOrdinauxEspaces());
    // The sets of a protocol and those of its configuration are held apart: CAS has spaces {1, 2}
    // as a protocol, while its one configuration has {2}.
    EXPECT_EQ(ext.GetEspacesProtocole(daCAS), (TypeOrdinauxEspaces{1, 2}));
    EXPECT_EQ(ext.GetModesDeLoginProtocole(daCAS), TypeModesDeLogin{ML_ModeAdministratif});
    EXPECT_EQ(ext.GetEspacesConfiguration(daCAS), TypeOrdinauxEspaces{2});
    EXPECT_EQ(ext.GetModesDeLoginConfiguration(daSAML), TypeModesDeLogin{ML_ModeEnseignant});
    EXPECT_TRUE(ext.AjoutConfigurationPossible(daCAS));
    EXPECT_FALSE(ext.AjoutConfigurationPossible(daWsFed));
    EXPECT_TRUE(ext.ProtocoleActif(daSAML));
    EXPECT_FALSE(ext.ProtocoleActif(daCAS));
    // Having a row is not enough to be the active provider. CAS has one but is inactive, so the
    // answer is null; SAML is active and its provider carries kSaml.
    EXPECT_EQ(ext.GetFournisseurActif(daCAS), nullptr);
    EXPECT_EQ(ext.GetFournisseurActif(daSAML)->GetIdParametres(), kSaml);
    // A protocol without a row answers with an empty set, so callers need no check of their own
    // beforehand.
    EXPECT_EQ(ext.GetModesDeLoginConfiguration(daWsFed), TypeModesDeLogin());
    EXPECT_EQ(ext.Certificat(), nullptr);
    EXPECT_TRUE(ext.GereEntityIdForce());

    // A protocol gone from the answer keeps its sets and loses its rows.
    Service->Delegations.pop_back();
    ext.Actualiser();
    ASSERT_EQ(ext.Parametres().size(), 1u);
    EXPECT_EQ(ext.GetEspacesProtocole(daSAML), TypeOrdinauxEspaces{3});

    // Without the service, nothing changes.
    Serveur->Placer(IServiceASGestionDelegationsAuthentifications::IID, nullptr);
    // The count is taken after the service is withdrawn, so an unchanged value shows that the
    // refresh stops before any read and leaves the one remaining row in place.
    const int lectures = Service->Lectures;
    ext.Actualiser();
    EXPECT_EQ(Service->Lectures, lectures);
    EXPECT_EQ(ext.Parametres().size(), 1u);
}

TEST_F(DelegationsServeurHttp, LesAffectationsPartentPourLesQuatreProtocoles) {
    auto& ext = Extension();
    // Value-initialised, so the protocols not filled in below are sent with empty sets instead of
    // being left out.
    ParProtocoleDelegation<TypeModesDeLogin> modes{};
    ParProtocoleDelegation<TypeOrdinauxEspaces> espaces{};
    modes[daSAML] = TypeModesDeLogin{ML_ModeEnseignant};
    espaces[daSAML] = TypeOrdinauxEspaces{4, 5};
    // A decoy: nothing must be sent for daAucune. With exactly four assignments, whose protocols
    // are checked one by one, the 9 has nowhere to appear.
    espaces[daAucune] = TypeOrdinauxEspaces{9};
    ext.AffecterModesDeLoginOuEspaces(modes, espaces);
    ASSERT_EQ(Service->Affectations.size(), 4u);
    // The order of sending is fixed, and it includes EduConnect even though a refresh keeps no row
    // for it.
    const TypeDelegationAuthentification ordre[] = {daCAS, daWsFed, daEduConnect, daSAML};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Service->Affectations[i].Protocole, ordre[i]);
        EXPECT_EQ(Service->Affectations[i].Espaces, espaces[ordre[i]]) << i;
        EXPECT_EQ(Service->Affectations[i].ModesDeLogin, modes[ordre[i]]) << i;
    }
    // The test has not refreshed the extension itself, so this single read is the one made by the
    // change.
    EXPECT_EQ(Service->Lectures, 1) << "read again after the change";

    ext.AffecterEmpreinteCertificat(nullptr);
    ext.AffecterActif(daSAML, kSaml, false);
    ext.SupprimerConfiguration(daCAS, kCas);
    // The four assignments travel in one service call, hence a single first entry. A null
    // certificate is still sent, as an empty thumbprint.
    EXPECT_EQ(Service->Appels,
              (std::vector<std::string>{
                  "AffecterModesDeLoginOuEspaces", "AffecterEmpreinteCertificat []",
                  "AffecterActif daSAML {5A315A31-0000-0000-0000-000000000002} false",
                  "SupprimerConfiguration daCAS {CA5CA5CA-0000-0000-0000-000000000001}"}));
    // One read for each of the four changes: the assignments, the thumbprint, the activation and
    // the deletion.
    EXPECT_EQ(Service->Lectures, 4);
}

TEST_F(DelegationsServeurHttp, UneModificationEnvoieLesValeursDuFournisseur) {
    auto& ext = Extension();
    ext.Actualiser();
    // The row hands out a general provider; the SAML setters are reached by asking it for the SAML
    // interface. Setting values on it sends nothing, as the log below holds the modification
    // alone.
    auto saml = Supports<IFournisseurInformationSaml>(ext.Parametres()[1].FournisseurInformation);
    ASSERT_TRUE(saml);
    saml->SetNom(u"Rectorat");
    saml->SetIdentifiantUnique(u"urn:uid");
    saml->SetDirectPasDeReponse(true);
    ext.ModifierParametres(saml.get());
    // The name and unique identifier are the edited ones, while the metadata address is still the
    // one received. The service URL was not set here: it is the server's public address. The one
    // option switched on gives the single 1 in "001".
    EXPECT_EQ(Service->Appels,
              (std::vector<std::string>{"ModifierParametresSaml {5A315A31-0000-0000-0000-"
                                        "000000000002} Rectorat https://web.lycee.fr/ "
                                        "https://idp/md urn:uid 001"}));
    // One read for the first refresh and one after the accepted modification.
    EXPECT_EQ(Service->Lectures, 2);

    // A refusal is shown; the cache is not read again.
    Service->Refus = u"Nom déjà utilisé";
    // The refusal does not leave this call as an exception: it ends up among the messages shown,
    // so a caller cannot learn of it from a throw.
    ext.ModifierParametres(saml.get());
    ASSERT_TRUE(Vus.Empile());
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte, "Nom déjà utilisé");
    EXPECT_EQ(Service->Lectures, 2);

    // CAS: the provider's service URL is the public address.
    auto cas = Supports<IFournisseurInformationCas>(ext.Parametres()[0].FournisseurInformation);
    ext.ModifierParametres(cas.get());
    EXPECT_EQ(Service->Appels.back(),
              "ModifierParametresCas {CA5CA5CA-0000-0000-0000-000000000001} ENT "
              "https://web.lycee.fr/ https://cas.ac/");
}

TEST_F(DelegationsServeurHttp, UneCreationAttendQueLeServeurAitJointLeFournisseur) {
    auto& ext = Extension();
    ext.Actualiser();
    // The provider is not yet a row of the cache. It becomes a configuration on the service when
    // it is handed to CreerParametres.
    auto nouveau = ext.CreerFournisseurNouvelleConfiguration(daSAML);
    ASSERT_TRUE(nouveau);
    // The new configuration is reached in two waits.
    RefPtr<TParametresASDelegationSaml> creee = ConfigurationSaml(kNouvelle, scs_EnCours);
    // The fake service adds the configuration at the moment of the creation, so the read that
    // follows finds it, still in progress.
    Service->ACreer = [&] { Saml->FParametres.push_back(Configuration(creee.get())); };
    // Runs during a wait, after its delay has been noted: at the second wait the list already
    // holds two entries, and the state turns to contacted before the next read.
    Attente->PendantAttente = [&] {
        if (Attente->Delais.size() == 2) creee->FServeurSamlContacte = scs_Contacte;
    };
    // Taken after the first refresh, so the difference counts the reads of the creation alone.
    const int avant = Service->Lectures;
    ext.CreerParametres(nouveau.get());
    // Two waits of 1000 and no third: the read after the second wait sees the server contacted and
    // ends the loop.
    EXPECT_EQ(Attente->Delais, (std::vector<std::uint64_t>{1000, 1000}));
    // After the creation, once per wait, and once at the end.
    EXPECT_EQ(Service->Lectures - avant, 4);
    // rfind from position 0 tests the start of the text. The two spaces surround an empty name,
    // since none was set, and no identifier is sent, unlike a modification.
    EXPECT_EQ(Service->Appels.back().rfind("CreerParametresSaml  https://web.lycee.fr/", 0), 0u)
        << Service->Appels.back();

    // A server that never gets there: sixteen waits at most.
    Attente->Delais.clear();
    Attente->PendantAttente = nullptr;
    // Without this, the second creation would add the same configuration again. The one added
    // earlier stays in the answer and is put back in progress below, so the waiting starts anew.
    Service->ACreer = nullptr;
    creee->FServeurSamlContacte = scs_EnCours;
    ext.CreerParametres(nouveau.get());
    // The wait is bounded: a provider that is never reached cannot hold the caller for ever, and
    // giving up throws nothing.
    EXPECT_EQ(Attente->Delais.size(), 16u);

    // A refusal is shown and the cache read again.
    Service->Refus = u"Trop de configurations";
    const int lectures = Service->Lectures;
    ext.CreerParametres(nouveau.get());
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte, "Trop de configurations");
    // Exactly one read, where a refused modification makes none.
    EXPECT_EQ(Service->Lectures, lectures + 1);
}

TEST_F(DelegationsServeurHttp, SansServiceLaCreationEchoueEtLaModificationLeDit) {
    auto& ext = Extension();
    ext.Actualiser();
    // Taken while the cache is filled: the row's provider is still usable once the service has
    // been withdrawn.
    auto saml = ext.Parametres()[1].FournisseurInformation;
    Serveur->Placer(IServiceASGestionDelegationsAuthentifications::IID, nullptr);
    const String attendu = u"Service non recensé {05EECDF0-2C02-4F37-8679-E54776E8E939}";
    // Creation lets the exception out to its caller, whereas the modification below catches it and
    // displays the same text.
    EXPECT_EQ(MessageTexteDe([&] { ext.CreerParametres(saml.get()); }), attendu);
    ext.ModifierParametres(saml.get());
    // A count of one after both calls also shows that the failed creation displayed nothing
    // itself.
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte, Utf16VersUtf8(attendu));
}

TEST_F(DelegationsServeurHttp, FournisseursDUneNouvelleConfiguration) {
    auto& ext = Extension();
    ext.Actualiser();
    for (TypeDelegationAuthentification p : {daCAS, daSAML}) {
        auto f = ext.CreerFournisseurNouvelleConfiguration(p);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->GetProtocole(), p);
        // The null identifier tells a configuration still to be created from one read from the
        // service, whose identifier is sent with its changes.
        EXPECT_TRUE(f->GetIdParametres().EstNul());
        EXPECT_TRUE(f->GetNom().empty());
        EXPECT_EQ(f->GetModesDeLogin(), TypeModesDeLogin());
        EXPECT_EQ(f->GetEspaces(), TypeOrdinauxEspaces());
        EXPECT_EQ(f->GetModesDeLoginComplementaires(), TypeModesDeLogin());
        EXPECT_EQ(f->GetEspacesComplementaires(), TypeOrdinauxEspaces());
        // No window is an accepted answer, so callers must test for null before using the result.
        EXPECT_EQ(f->CreerFenetreParametres(), nullptr);
    }
    auto cas =
        Supports<IFournisseurInformationCas>(ext.CreerFournisseurNouvelleConfiguration(daCAS));
    auto saml =
        Supports<IFournisseurInformationSaml>(ext.CreerFournisseurNouvelleConfiguration(daSAML));
    // Unknown, not in progress: no contact has been tried for a configuration that does not exist
    // yet.
    EXPECT_EQ(saml->GetServeurSamlContacte(), scs_Inconnu);
    EXPECT_TRUE(saml->GetClaims().empty());
    // The setter is accepted but has no effect on this server: the service URL is derived from the
    // publication, so "x" is not what comes back.
    cas->SetUrlDeService(u"x");
    saml->SetUrlDeService(u"x");
    EXPECT_EQ(cas->GetUrlDeService(), u"https://web.lycee.fr/");
    EXPECT_EQ(saml->GetUrlDeService(), u"https://web.lycee.fr/");
    // The publication read again is seen at once.
    PublicationService->AdressePublique = u"http://web.lycee.fr/";
    // The existing providers are kept and asked again. They follow the new address because they
    // look it up at each call instead of holding the one they were created with.
    Publication->Actualiser();
    EXPECT_EQ(cas->GetUrlDeService(), u"http://web.lycee.fr/");
    // The address is now plain http, so both providers refuse the certificate test with the same
    // message. The raw pointers are borrowed; cas and saml keep the objects alive through the
    // loop.
    for (IFournisseurInformationDelegation* f :
         std::initializer_list<IFournisseurInformationDelegation*>{cas.get(), saml.get()})
        EXPECT_EQ(MessageTexteDe([&] { f->TesterCertificat(nullptr); }),
                  u"L'URL doit commencer par https://");
    // An unmanaged protocol gives null, not an exception.
    EXPECT_EQ(ext.CreerFournisseurNouvelleConfiguration(daEduConnect), nullptr);
}

TEST_F(DelegationsServeurHttp, LeCasDuServeurWebNAPasDeModeles) {
    auto& ext = Extension();
    ext.Actualiser();
    auto cas = Supports<IFournisseurInformationCas>(ext.Parametres()[0].FournisseurInformation);
    ASSERT_TRUE(cas);
    // Each operation is paired with the message it must raise, which names the class and method,
    // so a call reaching the wrong method would show.
    const std::pair<const char16_t*, std::function<void()>> cas_[] = {
        {u"TFournisseurInformationsCasHttpOV.GetFicheConfigClient",
         [&] { cas->GetFicheConfigClient(nullptr, false); }},
        {u"TFournisseurInformationsCasHttpOV.MettreAJourModelesConfiguration",
         [&] { cas->MettreAJourModelesConfiguration(); }},
        {u"TFournisseurInformationsCasHttpOV.EstUnModelePersonnalise",
         [&] { cas->EstUnModelePersonnalise(); }},
        {u"TFournisseurInformationsCasHttpOV.GetModeleConfiguration",
         [&] { cas->GetModeleConfiguration(); }},
    };
    for (const auto& [message, appel] : cas_)
        EXPECT_EQ(MessageTexteDe<ENotImplemented>(appel), message);
    // Unlike the four operations above, asking for the list of models is allowed and gives an
    // empty one.
    EXPECT_TRUE(cas->GetInfosModelesConfiguration().Modeles.empty());
}

TEST_F(DelegationsServeurHttp, VerifierUrlMetadataEnvoieAppelConfigurationNomEtAdresse) {
    auto& ext = Extension();
    ext.Actualiser();
    auto saml = Supports<IFournisseurInformationSaml>(ext.Parametres()[1].FournisseurInformation);
    // Two providers are compared: one read from the service, with an identifier and a name, and
    // one new, with a null identifier and the name set below.
    auto nouvelle =
        Supports<IFournisseurInformationSaml>(ext.CreerFournisseurNouvelleConfiguration(daSAML));
    constexpr TGUID kAppel = Guid("{A0A0A0A0-0000-0000-0000-00000000000A}");
    // Without the check service, nothing.
    saml->VerifierUrlMetadata(kAppel, u"https://idp/md");

    RefPtr<TVerificationSamlEssai> verification = Creer<TVerificationSamlEssai>();
    // Placed after the first call, which therefore had no service to reach. The log below holds
    // two entries, so that call was neither an error nor kept for later.
    Serveur->Placer(IServiceASIntegrationSaml::IID, verification->CommeInterface());
    saml->VerifierUrlMetadata(kAppel, u"https://idp/md");
    nouvelle->SetNom(u"Nouvelle");
    nouvelle->VerifierUrlMetadata(kAppel, u"https://autre/md");
    // The call identifier passes through unchanged, which lets a caller match a check to its
    // request. The null identifier of the new configuration is sent as it is.
    EXPECT_EQ(verification->Appels,
              (std::vector<std::string>{
                  "{A0A0A0A0-0000-0000-0000-00000000000A} {5A315A31-0000-0000-0000-000000000002} "
                  "Académie https://idp/md",
                  "{A0A0A0A0-0000-0000-0000-00000000000A} {00000000-0000-0000-0000-000000000000} "
                  "Nouvelle https://autre/md"}));
    EXPECT_EQ(saml->GetFederationMetadata(), u"<EntityDescriptor/>");
}

// A window factory that notes the providers it was given.
class TFenetresNotees
    : public Implements<TObjetInterfacable, IFournisseurFrameConfigurationDelegation> {
public:
    TFenetresNotees() : Implements(true) {}
    // A window with fixed answers: the test needs one to exist, and does not run it.
    class TFenetre : public IFrameASParametresDelegation {
    public:
        bool CertificatAbandonne() override { return true; }
        void Initialiser(bool, const String&, ICertificat*) override {}
        bool Executer() override { return false; }
    };
    // Ownership of the window passes to the caller; the provider is borrowed and asked for its
    // name during the call.
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetre(
        IFournisseurInformationDelegation* AFournisseur) override {
        Noms.push_back(AFournisseur->GetNom());
        return std::make_unique<TFenetre>();
    }
    std::vector<String> Noms;
};

TEST_F(DelegationsServeurHttp, LaFenetreVientDeLaFabriqueDuProtocole) {
    // Held here as well as passed to the instanciator, so the names can be read once the window
    // has been asked for.
    RefPtr<TFenetresNotees> fenetres = Creer<TFenetresNotees>();
    TGestionServeurAdministre& e = *Serveur;
    RefPtr<IInstanciateurFournisseurInformationDelegation> instanciateur(
        Creer<TInstanciateurFournisseurInformationsSamlHttpOV>(e, fenetres.get()));
    // Built straight from a delegation and one of its configurations, without the extension or a
    // refresh, so the factory given above is the one in use.
    auto f =
        instanciateur->CreerFournisseur(Delegation(Saml.get()).get(), Saml->FParametres[0].get());
    // The temporary window is destroyed at the end of this line; the name it was created for
    // remains in the factory's list.
    EXPECT_NE(f->CreerFenetreParametres(), nullptr);
    EXPECT_EQ(fenetres->Noms, std::vector<String>{u"Académie"});
    // A configuration of another protocol is refused.
    EXPECT_THROW(instanciateur->CreerFournisseur(Delegation(Saml.get()).get(),
                                                 Service->Delegations[0]->GetParametres()[0].get()),
                 EIntfCastError);
}

class DelegationsEntiteServeurHttp : public TestServeurHttpEntite {
protected:
    // The window factories are registered per protocol outside the fixture and would outlive it.
    // The test's lambdas refer to its local list, so leaving them registered would let a later
    // entity write to a destroyed object.
    ~DelegationsEntiteServeurHttp() override {
        for (TypeDelegationAuthentification p : kProtocolesGeres) DefinirFenetresDelegation(p, {});
    }
};

TEST_F(DelegationsEntiteServeurHttp, LInscriptionDonneLExtensionEtDemandeLesFenetres) {
    std::vector<std::string> demandes;
    for (TypeDelegationAuthentification p : kProtocolesGeres)
        DefinirFenetresDelegation(p, [&demandes, p](TGestionServeurAdministre&) {
            // Notes which protocol was asked for, then answers with no factory, which the creation
            // of the entity must accept.
            demandes.push_back(Utf16VersUtf8(NomProtocoleDelegation(p)));
            return RefPtr<IFournisseurFrameConfigurationDelegation>();
        });
    // Created before the registration, this entity has no extension and asks for no window: the
    // list checked below has one entry per protocol although two entities are created.
    CreerEntite(nullptr);
    EXPECT_EQ(Http->GetExtension<TGestionASDelegationsAuthentification>(), nullptr);

    InscrireDelegationsServeurHttp();
    // A new entity is needed here, as the test looks for the extension on one created after the
    // registration.
    CreerEntite(nullptr);
    auto* extension = Http->GetExtension<TGestionASDelegationsAuthentification>();
    ASSERT_NE(extension, nullptr);
    // The cast compares addresses as the same base type, so this checks that the extension is tied
    // to this very entity.
    EXPECT_EQ(&extension->Entite(), static_cast<TGestionServeurAdministre*>(Http.get()));
    // EduConnect has no instanciator in this console, so no window either.
    EXPECT_EQ(demandes, (std::vector<std::string>{"daCAS", "daWsFed", "daSAML"}));
    // Creating the entity reads nothing into the cache; rows come with a refresh.
    EXPECT_TRUE(extension->Parametres().empty());
}

}  // namespace
}  // namespace vx::tests
