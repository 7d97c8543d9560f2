// The HTTP security extension against the test server's web server: the
// settings read, each command seen by the next reading and never before,
// each command reaching its own remote method, the server's refusals shown
// (the Boolean commands then answering False); and, on a server without
// the web server's services, what both extensions do.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

std::string Liste(const std::vector<String>& AAdresses) {
    std::string texte = "[";
    for (const String& a : AAdresses) texte += (texte.size() > 1 ? "," : "") + Utf16VersUtf8(a);
    return texte + "]";
}

// The settings in their record's order, "|" between fields.
std::string Resume(const TypeParametresSecuriteHttp& P) {
    return std::to_string(P.DureeExpirationSession) + "|" +
           std::to_string(P.QuarantaineIPSuspecte) + "|" +
           std::to_string(P.DureeQuarantaineIPSuspecte) + "|" +
           std::to_string(P.NombreDeTentativesAvantBlacklistage) + "|" +
           Liste(P.ListeIPAdressesPrivilegiees) + "|" +
           std::to_string(P.FiltrageAdressesAutorisees) + "|" + Liste(P.ListeIPAdressesAutorisees) +
           "|" + std::to_string(P.ActivationAuthentificationEnteteHTTP) + "|" +
           std::to_string(P.FiltrageAdressesAutoriseesEstValide);
}

class SecuriteHttp : public TestExtensionsServeurHttp {};

TEST_F(SecuriteHttp, LaLectureDonneLesReglagesDuServeur) {
    EXPECT_EQ(Resume(Securite->Parametres()), "0|0|0|0|[]|0|[]|0|0") << "before any reading";
    Securite->Actualiser();
    EXPECT_EQ(Resume(Securite->Parametres()), "30|0|1|3|[]|0|[]|0|0");
}

TEST_F(SecuriteHttp, ChaqueCommandeSeVoitALaLectureSuivanteEtPasAvant) {
    Securite->Actualiser();
    struct Pas {
        const char* Nom;
        // The command; its answer when it gives one.
        std::function<std::optional<bool>()> Commande;
        const char* Apres;
    };
    TGestionASSecuriteHttp& s = *Securite;
    const std::vector<Pas> pas = {
        {"SetDureeExpirationSession",
         [&]() -> std::optional<bool> {
             s.SetDureeExpirationSession(45);
             return {};
         },
         "45|0|1|3|[]|0|[]|0|0"},
        {"SetQuarantaineIPSuspecte",
         [&]() -> std::optional<bool> {
             s.SetQuarantaineIPSuspecte(true);
             return {};
         },
         "45|1|1|3|[]|0|[]|0|0"},
        // "1 jour", the last position; in minutes (1440) the server
        // would refuse it.
        {"SetDureeQuarantaineIPSuspecte",
         [&]() -> std::optional<bool> {
             s.SetDureeQuarantaineIPSuspecte(6);
             return {};
         },
         "45|1|6|3|[]|0|[]|0|0"},
        {"SetNombreDeTentativesAvantBlacklistage",
         [&]() -> std::optional<bool> {
             s.SetNombreDeTentativesAvantBlacklistage(5);
             return {};
         },
         "45|1|6|5|[]|0|[]|0|0"},
        {"AjouterIPAdressePrivilegiee", [&] { return s.AjouterIPAdressePrivilegiee(u"10.0.0.1"); },
         "45|1|6|5|[10.0.0.1]|0|[]|0|0"},
        {"ModifierIPAdressePrivilegiee",
         [&] { return s.ModifierIPAdressePrivilegiee(u"10.0.0.1", u"2001:db8::1"); },
         "45|1|6|5|[2001:db8::1]|0|[]|0|0"},
        {"AjouterIPAdresseAutorisee", [&] { return s.AjouterIPAdresseAutorisee(u"192.168.1.10"); },
         "45|1|6|5|[2001:db8::1]|0|[192.168.1.10]|0|1"},
        {"SetFiltrageAdressesAutorisees",
         [&]() -> std::optional<bool> {
             s.SetFiltrageAdressesAutorisees(true);
             return {};
         },
         "45|1|6|5|[2001:db8::1]|1|[192.168.1.10]|0|1"},
        {"SetActivationAuthentificationEnteteHTTP",
         [&]() -> std::optional<bool> {
             s.SetActivationAuthentificationEnteteHTTP(true);
             return {};
         },
         "45|1|6|5|[2001:db8::1]|1|[192.168.1.10]|1|1"},
        {"ModifierIPAdresseAutorisee",
         [&] { return s.ModifierIPAdresseAutorisee(u"192.168.1.10", u"192.168.1.11"); },
         "45|1|6|5|[2001:db8::1]|1|[192.168.1.11]|1|1"},
        {"SupprimerIPAdressePrivilegiee",
         [&]() -> std::optional<bool> {
             s.SupprimerIPAdressePrivilegiee(u"2001:db8::1");
             return {};
         },
         "45|1|6|5|[]|1|[192.168.1.11]|1|1"},
        {"SupprimerIPAdresseAutorisee",
         [&]() -> std::optional<bool> {
             s.SupprimerIPAdresseAutorisee(u"192.168.1.11");
             return {};
         },
         "45|1|6|5|[]|1|[]|1|0"},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.Nom);
        const std::string avant = Resume(s.Parametres());
        const std::optional<bool> reponse = p.Commande();
        if (reponse) {
            EXPECT_TRUE(*reponse);
        }
        EXPECT_EQ(Resume(s.Parametres()), avant) << "read again by the command";
        s.Actualiser();
        EXPECT_EQ(Resume(s.Parametres()), p.Apres);
    }
    EXPECT_TRUE(Vus.Vus().empty());
    EXPECT_TRUE(PassagesDemandes().empty()) << "a command asked the entity for a refresh";
}

TEST_F(SecuriteHttp, UnAjoutRefuseRepondFauxApresLeMessageDuServeur) {
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.1"));
    Securite->Actualiser();
    // Taken by the server but not read yet.
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.2"));

    EXPECT_FALSE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.1"));
    EXPECT_EQ(Vus.Vus(),
              (std::vector<MessageVu>{{"L'adresse IP 10.0.0.1 est déjà dans la liste des adresses "
                                       "privilégiées.",
                                       "", tmsErreur}}));
    EXPECT_EQ(Liste(Securite->GetListeIPAdressesPrivilegiees()), "[10.0.0.1]");

    Vus.Oublier();
    EXPECT_FALSE(Securite->ModifierIPAdresseAutorisee(u"10.0.0.7", u"10.0.0.8"));
    EXPECT_EQ(Vus.Vus(),
              (std::vector<MessageVu>{{"L'adresse IP 10.0.0.7 n'est pas dans la liste des adresses "
                                       "autorisées.",
                                       "", tmsErreur}}));

    Securite->Actualiser();
    EXPECT_EQ(Liste(Securite->GetListeIPAdressesPrivilegiees()), "[10.0.0.1,10.0.0.2]");
    EXPECT_EQ(Liste(Securite->GetListeIPAdressesAutorisees()), "[]");
}

TEST_F(SecuriteHttp, ChaqueCommandeAtteintSaMethodeEtMontreSonRefus) {
    TGestionASSecuriteHttp& s = *Securite;
    auto sans = [](std::function<void()> F) {
        return [F]() -> std::optional<bool> {
            F();
            return {};
        };
    };
    // The refusal is armed for one remote method: only the command that
    // calls that very method meets it.
    const std::vector<std::pair<std::string, std::function<std::optional<bool>()>>> commandes = {
        {"SetDureeExpirationSession", sans([&] { s.SetDureeExpirationSession(15); })},
        {"SetQuarantaineIPSuspecte", sans([&] { s.SetQuarantaineIPSuspecte(true); })},
        {"SetDureeQuarantaineIPSuspecte", sans([&] { s.SetDureeQuarantaineIPSuspecte(2); })},
        {"SetNombreDeTentativesAvantBlacklistage",
         sans([&] { s.SetNombreDeTentativesAvantBlacklistage(4); })},
        {"AjouterIPAdressePrivilegiees",
         [&] { return s.AjouterIPAdressePrivilegiee(u"10.1.1.1"); }},
        {"ModifierIPAdressePrivilegiees",
         [&] { return s.ModifierIPAdressePrivilegiee(u"10.1.1.1", u"10.1.1.2"); }},
        {"SupprimerIPAdressePrivilegiees",
         sans([&] { s.SupprimerIPAdressePrivilegiee(u"10.1.1.1"); })},
        {"SetFiltrageAdressesAutorisees", sans([&] { s.SetFiltrageAdressesAutorisees(true); })},
        {"AjouterIPAdresseAutorisees", [&] { return s.AjouterIPAdresseAutorisee(u"10.2.2.2"); }},
        {"ModifierIPAdresseAutorisees",
         [&] { return s.ModifierIPAdresseAutorisee(u"10.2.2.2", u"10.2.2.3"); }},
        {"SupprimerIPAdresseAutorisees", sans([&] { s.SupprimerIPAdresseAutorisee(u"10.2.2.2"); })},
        {"SetActivationAuthentificationEnteteHTTP",
         sans([&] { s.SetActivationAuthentificationEnteteHTTP(true); })},
        {"EffacerBlackList", sans([&] { s.EffacerBlackList(); })},
    };
    for (const auto& [methode, commande] : commandes) {
        SCOPED_TRACE(methode);
        Vus.Oublier();
        const std::string refus = "Refus de " + methode + ".";
        ASSERT_TRUE(Refuser(methode, refus));
        const std::optional<bool> reponse = commande();
        if (reponse) {
            EXPECT_FALSE(*reponse);
        }
        EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{refus, "", tmsErreur}}));
    }
    // Every refusal met: none changed the server.
    s.Actualiser();
    EXPECT_EQ(Resume(s.Parametres()), "30|0|1|3|[]|0|[]|0|0");
}

// A server that offers neither of the web server's services.
class ExtensionsServeurSansServeurWeb : public TestExtensionsServeurHttp {
protected:
    void SetUp() override { ConnecterServeurWeb({}); }
};

TEST_F(ExtensionsServeurSansServeurWeb, LaSecuriteLeveEtLaPublicationNeFaitRien) {
    AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { Securite->Actualiser(); },
        u"Service non recensé {1BBC9DEE-20E5-4BFF-A1C2-2A84951ECB55}");
    AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { Securite->AjouterIPAdressePrivilegiee(u"10.0.0.1"); },
        u"Service non recensé {1BBC9DEE-20E5-4BFF-A1C2-2A84951ECB55}");

    Publication->Actualiser();
    Publication->ArreterPublication();
    EXPECT_FALSE(Publication->Infos().Publie);
    EXPECT_TRUE(Publication->Infos().NomBaseAssociee.empty());
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_EQ(PassagesDemandes(), std::vector<std::string>{});
    AttendreErreur<EProxyNonRecense_GraveNePasIgnorer>(
        [&] { Publication->Publier(); },
        u"Service non recensé {4C49B33C-2928-420F-9ACB-1A6D5BDAC317}");
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_TRUE(Vus.Vus().empty());
}

}  // namespace
}  // namespace vx::tests
