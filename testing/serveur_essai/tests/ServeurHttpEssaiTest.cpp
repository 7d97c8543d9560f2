// The test server's web-server profile (--profil serveur-http), from
// another process through the remote-invocation layer as a console calls
// it: the publication and its condition, the listening and security
// settings read back, the refusals of addresses, the blacklist, and what
// its control socket makes it do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/administration/ServiceASConnexionServeurOV.vxd.h"
#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "application/administration/ServiceASSecuriteHttp.vxd.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "platform/reseau/Resolution.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// What a remote refusal came back as: its message, and its title when it
// came back titled.
struct Refus {
    std::string Message;
    std::optional<std::string> Titre;
};

// Runs the call and turns the exception it must raise into a comparable value. When the call
// succeeds or raises something else, a non-fatal failure is recorded and an empty Refus comes
// back, so the test goes on and the caller's own comparison then fails as well.
template <class F>
Refus RefusDe(F&& AAppel) {
    try {
        AAppel();
    } catch (const EExceptionSerialisableAvecTitre& e) {
        // Handlers are tried in the order written: the titled exception is looked for ahead of the
        // plain one, so that its title is kept.
        return {Utf16VersUtf8(e.Message()), Utf16VersUtf8(e.Titre())};
    } catch (const EExceptionSerialisable& e) {
        return {Utf16VersUtf8(e.Message()), std::nullopt};
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a serialisable exception: " << e.what();
        return {};
    }
    // Reached only when AAppel returned normally, since each handler above returns.
    ADD_FAILURE() << "the call was not refused";
    return {};
}

// GetInfos fills both structures in one call; this helper and the next each keep one. Each use is
// a new remote call, so it shows the server's state at that moment and not a remembered one.
TypeInfosEtatServeur Infos(IServiceASPublicationServeurHttp& AService) {
    TypeInfosEtatServeur infos;
    TypeParametresPublicationServeurHttp parametres;
    AService.GetInfos(infos, parametres);
    return infos;
}

TypeParametresPublicationServeurHttp Parametres(IServiceASPublicationServeurHttp& AService) {
    TypeInfosEtatServeur infos;
    TypeParametresPublicationServeurHttp parametres;
    AService.GetInfos(infos, parametres);
    return parametres;
}

// There is no SetUp: each test starts the server itself, with the transport, options and key it
// needs. It then works on that server by two routes, the remote services and the control commands,
// and checks that what one changes is seen through the other.
class ServeurHttpEssai : public ::testing::Test,
                         protected AvecBouclePropre,
                         protected TConnexionServeurEssai {
protected:
    // AAvecCle False: the channel keyed by a login only, as a console's.
    void Demarrer(TransportEssai ATransport = TransportEssai::Tcp,
                  const std::vector<std::string>& AOptions = {"--profil", "serveur-http"},
                  bool AAvecCle = true) {
        // The control path is passed whatever the test's own options are, so Commande also works
        // on a server started without the profile.
        std::vector<std::string> options = {"--controle", CheminControle()};
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Connecter(Attente, ATransport, options, AAvecCle);
        if (HasFatalFailure()) return;
        // Either reference may come back null, and that is not judged here: some tests expect
        // precisely that. Those that need both services go through DemarrerServeurWeb.
        Publication = Service<IServiceASPublicationServeurHttp>();
        Securite = Service<IServiceASSecuriteHttp>();
    }
    // Both services handed out.
    void DemarrerServeurWeb() {
        Demarrer();
        // The fatal assertions here and in Demarrer leave only the function they stand in, hence
        // the same check after each start in the tests: without it a test would go on with null
        // services.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Publication) << "the publication service was not handed out";
        ASSERT_TRUE(Securite) << "the security service was not handed out";
    }
    // Also called by hand between two servers in the transports test, so it has to leave the
    // fixture ready for another Demarrer.
    void TearDown() override {
        Publication = nullptr;
        Securite = nullptr;
        Deconnecter();
    }
    // Lies in the fixture's own temporary folder, so two tests do not meet on the same path.
    std::string CheminControle() const { return (Dossier / "controle").string(); }
    // The server's answer to a control command.
    std::string Commande(const std::vector<std::string>& AChamps) const {
        // A new client for each command. When no answer comes, the text returned matches no
        // expected reply, so the caller's comparison fails with something readable.
        return TControleServeurEssai(CheminControle()).Envoyer(AChamps).value_or("(no answer)");
    }

    // A member of the fixture, so the folder with the control path in it is still there when
    // TearDown disconnects.
    tests::TDossierTemporaire Dossier;
    RefPtr<IServiceASPublicationServeurHttp> Publication;
    RefPtr<IServiceASSecuriteHttp> Securite;
};

TEST_F(ServeurHttpEssai, LeProfilSertLesServicesDuServeurWebSurChaqueTransport) {
    for (const TransportEssai transport : {TransportEssai::Tube, TransportEssai::Tcp}) {
        SCOPED_TRACE(transport == TransportEssai::Tube ? "pipe" : "TCP");
        Demarrer(transport);
        // Leaves the whole test and not just this turn of the loop; the framework's own TearDown
        // then cleans up.
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Publication);
        EXPECT_TRUE(Securite);
        EXPECT_TRUE(Service<IServiceScriptServeurHttpEssai>());
        EXPECT_TRUE(Service<IServiceASConnexionServeurSecondaireOV>());
        // Ends this transport's server before the next turn starts another one in the same
        // fixture.
        TearDown();
    }
    // Without the profile, a server is no web server.
    Demarrer(TransportEssai::Tcp, {});
    if (HasFatalFailure()) return;
    // The empty list replaced the default options, so the server received --controle alone. A
    // service it does not offer shows as a null reference, not as an exception.
    EXPECT_FALSE(Publication);
    EXPECT_FALSE(Securite);
}

TEST_F(ServeurHttpEssai, LesServicesDuServeurWebAttendentLeLogin) {
    Demarrer(TransportEssai::Tcp, {"--profil", "serveur-http"}, false);
    if (HasFatalFailure()) return;
    // Nobody from the network reads or changes the web server's security
    // before logging in.
    EXPECT_FALSE(Publication);
    EXPECT_FALSE(Securite);
    EXPECT_FALSE(Service<IServiceScriptServeurHttpEssai>());
    // Logs in over the connection already open: the same server process then hands out what it had
    // just withheld.
    const LoginEssai l = SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe");
    ASSERT_TRUE(l.Connecte) << Utf16VersUtf8(l.Refus);
    // The null references obtained before the login do not fill themselves in: the services have
    // to be requested again.
    Publication = Service<IServiceASPublicationServeurHttp>();
    Securite = Service<IServiceASSecuriteHttp>();
    ASSERT_TRUE(Publication);
    ASSERT_TRUE(Securite);
    EXPECT_FALSE(Infos(*Publication).Publie);
    // One write and its effect read back show that the service obtained after the login really
    // works, beyond being non-null.
    Securite->AjouterIPAdresseAutorisees(u"10.0.0.1");
    EXPECT_TRUE(Securite->GetParametres().FiltrageAdressesAutoriseesEstValide);
}

TEST_F(ServeurHttpEssai, PublierNeDemarreQueSurUneBaseChargee) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    TypeInfosEtatServeur infos = Infos(*Publication);
    EXPECT_FALSE(infos.Publie);
    EXPECT_FALSE(infos.BaseChargee);
    EXPECT_EQ(infos.NomBaseAssociee, u"Essai.vxb") << "the base name the server announces";
    EXPECT_FALSE(infos.AutoriserLogADistance);

    // The refusal must come from the missing database, as nothing else has been asked of the
    // server yet. It is one of the titled ones, unlike the refusals of settings in the tests
    // below.
    const Refus refus = RefusDe([&] { Publication->Publier(); });
    EXPECT_EQ(refus.Message, "Le serveur web n'a chargé aucune base : il ne peut pas la publier.");
    EXPECT_EQ(refus.Titre, "Publication impossible");
    EXPECT_FALSE(Infos(*Publication).Publie);

    // The control command sets the loaded state directly, "1" for loaded and "0" for unloaded, so
    // no database file is needed.
    ASSERT_EQ(Commande({kCommandeBaseChargee, "1"}), "OK");
    EXPECT_TRUE(Infos(*Publication).BaseChargee);
    Publication->Publier();
    EXPECT_TRUE(Infos(*Publication).Publie);
    Publication->ArreterPublication();
    // Stopping the publication leaves the database loaded. The reverse does not hold: further
    // down, unloading also ends the publication.
    infos = Infos(*Publication);
    EXPECT_FALSE(infos.Publie);
    EXPECT_TRUE(infos.BaseChargee);
    // Nothing published: stopping is no fault.
    Publication->ArreterPublication();

    // A database unloaded takes the publication down with it.
    Publication->Publier();
    ASSERT_EQ(Commande({kCommandeBaseChargee, "0"}), "OK");
    infos = Infos(*Publication);
    EXPECT_FALSE(infos.Publie);
    EXPECT_FALSE(infos.BaseChargee);

    // The name goes in as UTF-8 through the control command and comes out as UTF-16 from the
    // service, so the accent checks the conversion between the two.
    ASSERT_EQ(Commande({kCommandeNomBaseAssociee, "Lycée Condorcet.vxb"}), "OK");
    EXPECT_EQ(Infos(*Publication).NomBaseAssociee, u"Lycée Condorcet.vxb");
}

TEST_F(ServeurHttpEssai, LesReglagesDePublicationSeRelisent) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    TypeParametresPublicationServeurHttp p = Parametres(*Publication);
    EXPECT_FALSE(p.Securise);
    EXPECT_EQ(p.PortEcoute, 80);
    EXPECT_EQ(p.AdresseEcoute, u"");
    // The server is another process on this same machine, so the name it reports can be compared
    // with the local one.
    EXPECT_EQ(p.NomMachine, Utf8VersUtf16(plateforme::NomHote()));
    // Listening on every address: those of the machine, loopback among them.
    EXPECT_NE(std::find(p.ListeAdressesEcoutes.begin(), p.ListeAdressesEcoutes.end(),
                        String(u"127.0.0.1")),
              p.ListeAdressesEcoutes.end());

    Publication->SetSecurise(true);
    Publication->SetPortEcoute(8443);
    // Given in full and in capitals, and read back below as 2001:db8::1: the five zero groups
    // shrink to "::" and the letters become lower case.
    Publication->SetAdresseEcoute(u"2001:DB8:0:0:0:0:0:1");
    Publication->SetRacine(u"planning");
    Publication->SetAdressePublique(u"https://edt.exemple.fr/planning");
    Publication->SetAutoriserLogADistance(true);
    p = Parametres(*Publication);
    EXPECT_TRUE(p.Securise);
    EXPECT_EQ(p.PortEcoute, 8443);
    EXPECT_EQ(p.AdresseEcoute, u"2001:db8::1");
    // With a chosen address the list comes down to that one; the loopback address found earlier is
    // no longer in it.
    EXPECT_EQ(p.ListeAdressesEcoutes, std::vector<String>{u"2001:db8::1"});
    EXPECT_EQ(p.Racine, u"planning");
    EXPECT_EQ(p.AdressePublique, u"https://edt.exemple.fr/planning");
    EXPECT_TRUE(Infos(*Publication).AutoriserLogADistance);
    // Set back to false because false is also the starting value: reading true first and false
    // afterwards shows that the setter works both ways.
    Publication->SetAutoriserLogADistance(false);
    EXPECT_FALSE(Infos(*Publication).AutoriserLogADistance);

    // Refused, the settings stand.
    EXPECT_EQ(RefusDe([&] { Publication->SetPortEcoute(0); }).Message,
              "Le port d'écoute 0 n'est pas valide : il doit être compris entre 1 et 65535.");
    // A host name is refused and not resolved: the listening address has to be written as an IP
    // address.
    const Refus adresse = RefusDe([&] { Publication->SetAdresseEcoute(u"serveur.exemple.fr"); });
    EXPECT_EQ(adresse.Message,
              "L'adresse d'écoute « serveur.exemple.fr » n'est pas une adresse IP.");
    EXPECT_FALSE(adresse.Titre);
    p = Parametres(*Publication);
    // Both refused calls left the earlier values, 8443 and the IPv6 address, instead of going back
    // to port 80 or to listening everywhere.
    EXPECT_EQ(p.PortEcoute, 8443);
    EXPECT_EQ(p.AdresseEcoute, u"2001:db8::1");
    // Empty: every address again.
    Publication->SetAdresseEcoute(u"");
    EXPECT_EQ(Parametres(*Publication).AdresseEcoute, u"");
}

TEST_F(ServeurHttpEssai, LesReglagesDeSecuriteSeRelisentDansLeursBornes) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    // The starting values are checked first, so that each value set below is known to differ from
    // what was already there.
    TypeParametresSecuriteHttp p = Securite->GetParametres();
    EXPECT_EQ(p.DureeExpirationSession, 30);
    EXPECT_FALSE(p.QuarantaineIPSuspecte);
    EXPECT_EQ(p.DureeQuarantaineIPSuspecte, 1);
    EXPECT_EQ(p.NombreDeTentativesAvantBlacklistage, 3);
    EXPECT_FALSE(p.FiltrageAdressesAutorisees);
    EXPECT_FALSE(p.ActivationAuthentificationEnteteHTTP);

    Securite->SetDureeExpirationSession(120);
    Securite->SetQuarantaineIPSuspecte(true);
    // 6 is the highest position accepted; the refusals below try 7, the first one beyond it.
    Securite->SetDureeQuarantaineIPSuspecte(6);
    Securite->SetNombreDeTentativesAvantBlacklistage(8);
    Securite->SetFiltrageAdressesAutorisees(true);
    Securite->SetActivationAuthentificationEnteteHTTP(true);
    p = Securite->GetParametres();
    EXPECT_EQ(p.DureeExpirationSession, 120);
    EXPECT_TRUE(p.QuarantaineIPSuspecte);
    EXPECT_EQ(p.DureeQuarantaineIPSuspecte, 6);
    EXPECT_EQ(p.NombreDeTentativesAvantBlacklistage, 8);
    EXPECT_TRUE(p.FiltrageAdressesAutorisees);
    EXPECT_TRUE(p.ActivationAuthentificationEnteteHTTP);

    // The values sit just outside the bounds: 7 and -1 around the range 0 to 6, and 0 under a
    // minimum of 1 for the session's duration and the number of tries.
    const struct {
        const char* Cas;
        std::function<void()> Appel;
        std::string Message;
    } refus[] = {
        {"a position past 1 day", [&] { Securite->SetDureeQuarantaineIPSuspecte(7); },
         "La durée de quarantaine 7 n'est pas valide : elle doit être comprise entre 0 et 6."},
        {"a negative position", [&] { Securite->SetDureeQuarantaineIPSuspecte(-1); },
         "La durée de quarantaine -1 n'est pas valide : elle doit être comprise entre 0 et 6."},
        {"sessions that never last", [&] { Securite->SetDureeExpirationSession(0); },
         "La durée d'expiration de session 0 n'est pas valide : elle doit être d'au moins 1 "
         "minute."},
        {"no try before suspension", [&] { Securite->SetNombreDeTentativesAvantBlacklistage(0); },
         "Le nombre de tentatives 0 n'est pas valide : il doit être d'au moins 1."},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(RefusDe(c.Appel).Message, c.Message);
    }
    p = Securite->GetParametres();
    // Compared with the values set before the refusals and not with the defaults: a refused call
    // neither stores its value nor resets the setting.
    EXPECT_EQ(p.DureeQuarantaineIPSuspecte, 6);
    EXPECT_EQ(p.DureeExpirationSession, 120);
    EXPECT_EQ(p.NombreDeTentativesAvantBlacklistage, 8);
    // The lowest position is a duration like the others.
    Securite->SetDureeQuarantaineIPSuspecte(0);
    EXPECT_EQ(Securite->GetParametres().DureeQuarantaineIPSuspecte, 0);
}

// One of the two address lists: its three calls and where it is read.
struct ListeAdresses {
    // Names the list in the test's trace; the French label used in the server's messages is held
    // apart, in Libelle.
    const char* Nom;
    // Pointers to members of the service, called as (s.*l.Ajouter)(address), so that a single test
    // body runs over both lists.
    void (IServiceASSecuriteHttp::*Ajouter)(const String&);
    void (IServiceASSecuriteHttp::*Supprimer)(const String&);
    void (IServiceASSecuriteHttp::*Modifier)(const String&, const String&);
    // Points to a field of the settings structure and not to a given object, so it can be applied
    // to each freshly read copy.
    std::vector<String> TypeParametresSecuriteHttp::*Adresses;
    // The list's name in the refusals.
    std::string Libelle;
};

// Each row must name the calls, the field and the label of the same list: a mix-up between the two
// would make the test write to one list and read the other.
const ListeAdresses kListes[] = {
    {"privileged", &IServiceASSecuriteHttp::AjouterIPAdressePrivilegiees,
     &IServiceASSecuriteHttp::SupprimerIPAdressePrivilegiees,
     &IServiceASSecuriteHttp::ModifierIPAdressePrivilegiees,
     &TypeParametresSecuriteHttp::ListeIPAdressesPrivilegiees, "privilégiées"},
    {"accepted", &IServiceASSecuriteHttp::AjouterIPAdresseAutorisees,
     &IServiceASSecuriteHttp::SupprimerIPAdresseAutorisees,
     &IServiceASSecuriteHttp::ModifierIPAdresseAutorisees,
     &TypeParametresSecuriteHttp::ListeIPAdressesAutorisees, "autorisées"},
};

TEST_F(ServeurHttpEssai, LesListesDAdressesRefusentDoublonsAdressesInvalidesEtAbsentes) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    IServiceASSecuriteHttp& s = *Securite;
    for (const ListeAdresses& l : kListes) {
        SCOPED_TRACE(l.Nom);
        // Reads the settings again at each use. The list is returned by value, as the structure it
        // is taken from is a temporary that ends with the statement.
        const auto adresses = [&] { return s.GetParametres().*l.Adresses; };
        // Takes the address as the server stores it, which is not always as the call spelt it.
        const auto deja = [&](const std::string& A) {
            return "L'adresse IP " + A + " est déjà dans la liste des adresses " + l.Libelle + ".";
        };
        const auto absente = [&](const std::string& A) {
            return "L'adresse IP " + A + " n'est pas dans la liste des adresses " + l.Libelle + ".";
        };
        (s.*l.Ajouter)(u"10.0.0.1");
        // IPv6 is kept in its shortest form, so that spellings compare.
        (s.*l.Ajouter)(u"2001:DB8:0:0:0:0:0:1");
        // The order is that of the additions. On the second turn this also shows that the accepted
        // list started empty, although the privileged one already holds an address.
        EXPECT_EQ(adresses(), (std::vector<String>{u"10.0.0.1", u"2001:db8::1"}));

        const struct {
            const char* Cas;
            std::function<void()> Appel;
            std::string Message;
        } refus[] = {
            {"the same address", [&] { (s.*l.Ajouter)(u"10.0.0.1"); }, deja("10.0.0.1")},
            {"another spelling of it", [&] { (s.*l.Ajouter)(u"2001:db8::0:1"); },
             deja("2001:db8::1")},
            {"no address", [&] { (s.*l.Ajouter)(u"poste-12"); },
             "« poste-12 » n'est pas une adresse IP valide."},
            {"three parts", [&] { (s.*l.Ajouter)(u"10.0.0"); },
             "« 10.0.0 » n'est pas une adresse IP valide."},
            {"a range", [&] { (s.*l.Ajouter)(u"10.0.0.0/8"); },
             "« 10.0.0.0/8 » n'est pas une adresse IP valide."},
            {"empty", [&] { (s.*l.Ajouter)(u""); }, "«  » n'est pas une adresse IP valide."},
            {"deleting one not listed", [&] { (s.*l.Supprimer)(u"10.0.0.2"); },
             absente("10.0.0.2")},
            {"modifying one not listed", [&] { (s.*l.Modifier)(u"10.0.0.2", u"10.0.0.3"); },
             absente("10.0.0.2")},
            {"modifying into another listed", [&] { (s.*l.Modifier)(u"10.0.0.1", u"2001:db8::1"); },
             deja("2001:db8::1")},
            {"modifying into no address", [&] { (s.*l.Modifier)(u"10.0.0.1", u"10.0.0.256"); },
             "« 10.0.0.256 » n'est pas une adresse IP valide."},
        };
        for (const auto& c : refus) {
            SCOPED_TRACE(c.Cas);
            EXPECT_EQ(RefusDe(c.Appel).Message, c.Message);
            // Checked after each case, so that a refused call which had still altered the list is
            // caught under its own trace.
            EXPECT_EQ(adresses(), (std::vector<String>{u"10.0.0.1", u"2001:db8::1"}));
        }

        // Written again as it was, an address is no duplicate of itself.
        (s.*l.Modifier)(u"10.0.0.1", u"10.0.0.1");
        (s.*l.Modifier)(u"10.0.0.1", u"192.168.1.10");
        EXPECT_EQ(adresses(), (std::vector<String>{u"192.168.1.10", u"2001:db8::1"}));
        // Found whichever way it is spelt.
        (s.*l.Supprimer)(u"2001:db8:0::1");
        EXPECT_EQ(adresses(), std::vector<String>{u"192.168.1.10"});
    }
    // Each list kept its own.
    const TypeParametresSecuriteHttp p = s.GetParametres();
    // Both lists end with the same address: a duplicate is looked for within one list, and an
    // address may be in both.
    EXPECT_EQ(p.ListeIPAdressesPrivilegiees, std::vector<String>{u"192.168.1.10"});
    EXPECT_EQ(p.ListeIPAdressesAutorisees, std::vector<String>{u"192.168.1.10"});
}

TEST_F(ServeurHttpEssai, LeFiltrageNEstValideQuAvecUneAdresseAutorisee) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    // The filtering itself is never switched on in this test: the validity read here depends on
    // the accepted addresses and not on that setting.
    EXPECT_FALSE(Securite->GetParametres().FiltrageAdressesAutoriseesEstValide);
    Securite->AjouterIPAdressePrivilegiees(u"10.0.0.1");
    EXPECT_FALSE(Securite->GetParametres().FiltrageAdressesAutoriseesEstValide)
        << "a privileged address accepts nobody";
    Securite->AjouterIPAdresseAutorisees(u"10.0.0.1");
    EXPECT_TRUE(Securite->GetParametres().FiltrageAdressesAutoriseesEstValide);
    // Removing the last accepted address makes the filtering invalid again, so validity follows
    // the current content of the list and not the fact that one was added once.
    Securite->SupprimerIPAdresseAutorisees(u"10.0.0.1");
    EXPECT_FALSE(Securite->GetParametres().FiltrageAdressesAutoriseesEstValide);
}

TEST_F(ServeurHttpEssai, EffacerBlackListVideLaListeDesAdressesSuspendues) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    // The blacklist is read through the script service, while Securite is the one that empties it:
    // the two must act on the same list.
    RefPtr<IServiceScriptServeurHttpEssai> script = Service<IServiceScriptServeurHttpEssai>();
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->GetBlacklist().empty());
    ASSERT_EQ(Commande({kCommandeBlacklister, "203.0.113.7"}), "OK");
    ASSERT_EQ(Commande({kCommandeBlacklister, "2001:DB8::7"}), "OK");
    // Suspended twice, listed once.
    ASSERT_EQ(Commande({kCommandeBlacklister, "203.0.113.7"}), "OK");
    // A command refused by the server is still answered: the reply is "ERREUR " followed by the
    // reason, where a success gives "OK".
    EXPECT_EQ(Commande({kCommandeBlacklister, "pirate"}),
              "ERREUR « pirate » n'est pas une adresse IP valide.");
    EXPECT_EQ(script->GetBlacklist(), (std::vector<String>{u"203.0.113.7", u"2001:db8::7"}));
    Securite->EffacerBlackList();
    EXPECT_TRUE(script->GetBlacklist().empty());
    // The settings are not the blacklist's.
    Securite->AjouterIPAdressePrivilegiees(u"203.0.113.7");
    Securite->EffacerBlackList();
    // The address had been suspended earlier in this test and is now privileged: emptying the
    // blacklist again must not take it out of the other list.
    EXPECT_EQ(Securite->GetParametres().ListeIPAdressesPrivilegiees,
              std::vector<String>{u"203.0.113.7"});
}

TEST_F(ServeurHttpEssai, UnEchecArmeAttendSaMethodeEtNeSertQuUneFois) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Commande({kCommandeBaseChargee, "1"}), "OK");
    // The fields are the method, the message and, optionally, the title. The database is loaded
    // first so that Publier has no other reason to be refused.
    ASSERT_EQ(Commande({kCommandeEchecHttp, "Publier", "Licence expirée", "Serveur web"}), "OK");
    // Armed while the first failure is still waiting: the two belong to different methods, one on
    // each service, and neither replaces the other.
    ASSERT_EQ(Commande({kCommandeEchecHttp, "AjouterIPAdressePrivilegiees", "Liste verrouillée"}),
              "OK");
    // Calls of other methods go through: the refusal waits for its own.
    EXPECT_FALSE(Infos(*Publication).Publie);
    // The result is ignored on purpose: what counts is that the call raises nothing while two
    // failures are waiting.
    Securite->GetParametres();
    Refus refus = RefusDe([&] { Publication->Publier(); });
    EXPECT_EQ(refus.Message, "Licence expirée");
    EXPECT_EQ(refus.Titre, "Serveur web");
    EXPECT_FALSE(Infos(*Publication).Publie) << "a refused call changes nothing";
    refus = RefusDe([&] { Securite->AjouterIPAdressePrivilegiees(u"10.0.0.1"); });
    EXPECT_EQ(refus.Message, "Liste verrouillée");
    EXPECT_FALSE(refus.Titre) << "no title given: a plain serialisable exception";
    // The refused addition left the list empty, so the same address can be added below without
    // being a duplicate.
    EXPECT_TRUE(Securite->GetParametres().ListeIPAdressesPrivilegiees.empty());
    // Used up.
    Publication->Publier();
    // The same call now succeeds without any command to disarm it: the first refusal consumed the
    // failure.
    EXPECT_TRUE(Infos(*Publication).Publie);
    Securite->AjouterIPAdressePrivilegiees(u"10.0.0.1");

    // Mistakes are reported when the command is sent. A misspelt method such as "Publer" is
    // refused at once, instead of being armed and then waiting for a call that would never come.
    const struct {
        const char* Cas;
        std::vector<std::string> Champs;
        std::string Reponse;
    } mal[] = {
        {"a method neither service has",
         {kCommandeEchecHttp, "Publer", "x"},
         "ERREUR Méthode inconnue du serveur web : Publer"},
        {"no message",
         {kCommandeEchecHttp, "Publier", ""},
         "ERREUR Message d'échec vide pour Publier"},
        {"no method", {kCommandeEchecHttp}, "ERREUR Commande mal formée : ECHEC-HTTP"},
        {"not a Boolean", {kCommandeBaseChargee, "oui"}, "ERREUR Booléen invalide : oui"},
    };
    for (const auto& c : mal) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(Commande(c.Champs), c.Reponse);
    }
    // The service still answers after the malformed commands, and this call must go through: an
    // exception here would fail the test.
    Publication->ArreterPublication();
}

TEST_F(ServeurHttpEssai, LEtatDeConnexionDonneLeGuidNonValide) {
    DemarrerServeurWeb();
    if (HasFatalFailure()) return;
    RefPtr<IServiceASConnexionServeurSecondaireOV> connexion =
        Service<IServiceASConnexionServeurSecondaireOV>();
    ASSERT_TRUE(connexion);
    // The fields are, in order, active, searching, connected and GUID not valid. "1", "1", "0",
    // "1" therefore reads as active, searching, not connected, with an invalid GUID.
    ASSERT_EQ(Commande({"ETAT-CONNEXION", "1", "1", "0", "1"}), "OK");
    TypeInfosEtatInformationsConnexion e = connexion->GetInfosEtatConnexion();
    EXPECT_TRUE(e.Actif);
    EXPECT_TRUE(e.EnRecherche);
    EXPECT_FALSE(e.Connecte);
    EXPECT_TRUE(e.GUIDNonValide);
    // Without the last field, the GUID is valid.
    ASSERT_EQ(Commande({"ETAT-CONNEXION", "1", "0", "1"}), "OK");
    // The state is replaced whole: the invalid GUID set by the previous command does not carry
    // over when its field is left out.
    e = connexion->GetInfosEtatConnexion();
    EXPECT_TRUE(e.Connecte);
    EXPECT_FALSE(e.GUIDNonValide);
}

// Works on the option reader alone, with no server started, hence a plain test without the
// fixture.
TEST(OptionsServeurHttpEssai, LeProfilEstUnServeurWeb) {
    // A refused command line gives an empty result, which is what the checks for false below rely
    // on.
    const auto options = LireOptionsServeurEssai({"--profil", "serveur-http"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->ProfilServeurHttp);
    // The profile sets the kind by itself, without --genre.
    EXPECT_EQ(options->Genre, GAI_ServeurHttp);
    EXPECT_FALSE(LireOptionsServeurEssai({"--profil", "controleur"})) << "an unknown profile";
    EXPECT_FALSE(LireOptionsServeurEssai({"--profil", "serveur-http", "--genre", "1"}))
        << "a web server announced as another kind";
    // The kind may be repeated as long as it agrees with the profile: 4 is accepted where 1 was
    // refused.
    EXPECT_TRUE(LireOptionsServeurEssai({"--profil", "serveur-http", "--genre", "4"}));
    // An empty command line is valid, so the result can be dereferenced; the web-server profile is
    // then off.
    EXPECT_FALSE(LireOptionsServeurEssai({})->ProfilServeurHttp);
}

}  // namespace
}  // namespace vx::essai
