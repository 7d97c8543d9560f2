/*
 * Exercises TAdminConfigHttp over configuration stores kept in memory or in a temporary folder,
 * instead of the machine's own settings. Each test but the one on rights builds an administrator
 * on such a store, acts on reservations, bindings or the closing through it, then compares the
 * resulting lists or the French error texts. The fixture points the machine's certificate stores
 * at its temporary folder before a test and clears that root afterwards, which the bindings test
 * needs when it adds a certificate to "MY".
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <memory>

#include "console/serveurhttp/adminwindows/AdminConfigHttp.h"
#include "foundation/core/Exception.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/octets/Utf8.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace pf = plateforme;

// Brings texts to UTF-8 so that they compare with the narrow literals of the expected messages and
// print legibly on a failure.
std::string U8(const String& A) {
    return pf::Utf16VersUtf8(A);
}

// Runs the action and returns the message of the Exception it throws. When nothing is thrown the
// marker text comes back instead, so a missing error shows up as a text mismatch. An exception of
// another type passes through to gtest.
String MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(aucune erreur)";
}

// Makes a binding for an address, a port and a made-up fingerprint. The address parser fills the
// socket structure for the given family; the port is then written in that family's own structure.
TypeLiaisonCertificat Liaison(int AFamille, const char* AAdresse, std::uint16_t APort) {
    TypeLiaisonCertificat liaison;
    int longueur = 0;
    EXPECT_TRUE(pf::TexteEnAdresseSocket(AFamille, AAdresse, liaison.MasqueReseau, longueur));
    // The socket structures hold the port in network byte order, hence htons: 8443 given here is
    // read back as "8443" in StrPortTcp.
    if (AFamille == AF_INET)
        reinterpret_cast<sockaddr_in&>(liaison.MasqueReseau).sin_port = htons(APort);
    else
        reinterpret_cast<sockaddr_in6&>(liaison.MasqueReseau).sin6_port = htons(APort);
    // Twenty bytes, the length of a SHA-1, running from 0xC0 to 0xC0 + 19 = 0xD3. The texts
    // expected for a certificate that is not found spell them out, from C0C1C2 to D2D3.
    for (std::size_t i = 0; i < 20; ++i) liaison.Sha1Certificat.Valeur[i] = 0xC0 + i;
    liaison.AppId = Guid("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");
    return liaison;
}

class AdminConfigHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::DefinirRacineMagasins(pf::PorteeMagasin::Machine, (FDossier / "magasins").string());
    }
    // Runs while FDossier still exists, and keeps the next test from inheriting a root in this
    // test's folder.
    void TearDown() override { pf::DefinirRacineMagasins(pf::PorteeMagasin::Machine, ""); }

    tests::TDossierTemporaire FDossier;
    // Shared between the fixture and the administrator under test. It starts empty for each test,
    // since the fixture is built anew.
    std::shared_ptr<pf::MagasinConfigHttpSysMemoire> FMagasin =
        std::make_shared<pf::MagasinConfigHttpSysMemoire>();
};

TEST_F(AdminConfigHttpTest, LesReservationsSeTrientHttpsPuisPlusNomEtoile) {
    TAdminConfigHttp admin(FMagasin);
    for (const Char* prefixe :
         {u"http://*:80/", u"http://serveur:80/", u"http://+:80/", u"https://+:443/"})
        admin.CreerReservation(TypeReservationUrl::Create(prefixe, u"D:(A;;GX;;;BU)"));
    auto liste = admin.ListerReservationsUrl();
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].PrefixeUrl, u"http://*:80/");  // the store's order first
    TAdminConfigHttp::TrierListeReservationsUrl(liste);
    std::vector<std::string> ordre;
    for (const auto& r : liste) ordre.push_back(U8(r.PrefixeUrl));
    // The https prefix comes first although it was created last. For port 80 the order is then
    // "+", the named host and "*", whereas the creation order was "*", the host, "+".
    EXPECT_EQ(ordre, (std::vector<std::string>{"https://+:443/", "http://+:80/",
                                               "http://serveur:80/", "http://*:80/"}));
}

TEST_F(AdminConfigHttpTest, LesConflitsDeCreationNommentLePrefixeReserve) {
    TAdminConfigHttp admin(FMagasin);
    admin.CreerReservation(TypeReservationUrl::Create(u"http://+:80/x/", u"D:(A;;GX;;;BU)"));
    admin.CreerReservation(TypeReservationUrl::Create(u"https://+:443/p/", u"D:(A;;GX;;;BU)"));
    struct Cas {
        const Char* Prefixe;
        const char* Message;
    };
    const Cas cas[] = {
        {u"http://+:80/x", "Le préfixe d'URL http://+:80/x/ est déjà réservé."},
        {u"http://+:443/p/",
         "Le prefixe d'URL http://+:443/p/ ne peut pas être réservé car le préfixe "
         "https://+:443/p/ est déjà réservé."},
        {u"https://+:80/x",
         "Le prefixe d'URL https://+:80/x ne peut pas être réservé car le préfixe "
         "http://+:80/x/ est déjà réservé."},
        {u"ftp://+:80/",
         "La réservation du préfixe d'URL ftp://+:80/ a échoué (0x00000057) : "
         "Paramètre incorrect"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(U8(MessageDe([&] {
                      admin.CreerReservation(TypeReservationUrl::Create(c.Prefixe, u"D:"));
                  })),
                  c.Message);
    // The four refused creations left nothing behind: the two initial reservations remain.
    EXPECT_EQ(admin.ListerReservationsUrl().size(), 2u);

    TypeReservationUrl trouvee;
    // The search ignores case and rewrites its argument: the uppercase prefix comes back in its
    // stored form, with the scheme and the port split out.
    trouvee.PrefixeUrl = u"HTTPS://+:443/P/";
    ASSERT_TRUE(admin.ChercherReservationParPrefixe(trouvee));
    EXPECT_EQ(trouvee.PrefixeUrl, u"https://+:443/p/");
    EXPECT_TRUE(trouvee.PrefixeUrlDecompose.Https);
    EXPECT_EQ(trouvee.PrefixeUrlDecompose.PortTcp, 443);

    admin.SupprimerReservation(trouvee);
    EXPECT_FALSE(admin.PrefixeUrlDejaReserve(u"https://+:443/p/"));
    // The argument keeps its prefix after the first deletion, so it can be deleted again to
    // provoke the failure. rfind with position 0 returning 0 means "starts with": the system's own
    // wording after the code is not compared.
    EXPECT_EQ(
        U8(MessageDe([&] { admin.SupprimerReservation(trouvee); }))
            .rfind("La suppression de la réservation du préfixe d'URL https://+:443/p/ a échoué "
                   "(0x00000002) : ",
                   0),
        0u);
}

TEST_F(AdminConfigHttpTest, LesDroitsSeLisentEnClair) {
    struct Cas {
        const Char* Sddl;
        const char* Texte;
    };
    // GX reads as listening, GW as delegating, GA as both and GR as reading. Each entry of the
    // list gives one line, a D entry being worded as a refusal, and an account without a known
    // name shows its SID. "O:BA" names an owner but holds no access list, which reads as no right,
    // unlike NO_ACCESS_CONTROL. What cannot be told gives an empty text.
    const Cas cas[] = {
        {u"D:(A;;GX;;;BU)", "BUILTIN\\Utilisateurs peut écouter"},
        {u"D:(A;;GA;;;BA)(D;;GW;;;WD)",
         "BUILTIN\\Administrateurs peut écouter et déléguer\r\nTout le monde ne peut pas "
         "déléguer"},
        {u"D:(A;;GR;;;S-1-5-21-1-2-3-4)", "S-1-5-21-1-2-3-4 peut lire"},
        {u"D:NO_ACCESS_CONTROL", "Droits illimités"},
        {u"O:BA", "Aucun droit"},
        {u"D:(A;;GXGW;;;BU)", ""},  // a mask outside the four the screens tell
        {u"D:(AU;SA;GX;;;BU)", ""},
        {u"pas du SDDL", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(U8(TAdminConfigHttp::SddlEnClair(c.Sddl, false)), c.Texte) << U8(c.Sddl);
    // With true, the raw SDDL follows after a blank line even when the plain text is empty, so
    // rights that cannot be put into words remain visible.
    EXPECT_EQ(U8(TAdminConfigHttp::SddlEnClair(u"D:(A;;GXGW;;;BU)", true)),
              "\r\n\r\nSDDL : D:(A;;GXGW;;;BU)");
    const auto textes = TAdminConfigHttp::DroitsEnClair(
        {TypeReservationUrl::Create(u"http://+:80/", u"D:(A;;GX;;;BU)")}, true);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(U8(textes[0]), "BUILTIN\\Utilisateurs peut écouter\r\n\r\nSDDL : D:(A;;GX;;;BU)");
}

TEST_F(AdminConfigHttpTest, LesLiaisonsOntLeursTextesEtLeurCertificat) {
    TAdminConfigHttp admin(FMagasin);
    // A certificate in the machine's "MY" store, and a binding to one that is not.
    pf::DemandeCertificat demande;
    demande.Sujet = "CN=planning.exemple.fr";
    const auto certificat = pf::FabriquerCertificat(demande, nullptr);
    ASSERT_TRUE(pf::MagasinFichiers::Ouvrir(pf::PorteeMagasin::Machine, "MY")
                    ->Ajouter(*certificat, "", false));
    // The made-up fingerprint is replaced by that of the certificate just added, so this binding
    // finds its certificate while those keeping the C0 to D3 bytes do not.
    TypeLiaisonCertificat connue = Liaison(AF_INET6, "::", 443);
    const auto empreinte = certificat->EmpreinteSha1();
    std::copy(empreinte.begin(), empreinte.end(), connue.Sha1Certificat.Valeur.begin());
    admin.CreerLiaisonCertificat(connue);
    admin.CreerLiaisonCertificat(Liaison(AF_INET, "0.0.0.0", 8443));
    admin.CreerLiaisonCertificat(Liaison(AF_INET, "192.168.1.5", 8443));
    // Same kind of address as the others, but the host name set next makes it a host-name binding.
    // It is created last and listed first.
    TypeLiaisonCertificat sni = Liaison(AF_INET, "0.0.0.0", 443);
    sni.Hote = u"planning.exemple.fr";
    admin.CreerLiaisonCertificat(sni);

    const auto liste = admin.ListerLiaisonsCertificats();
    ASSERT_EQ(liste.size(), 4u);
    // Host-name bindings come first.
    EXPECT_EQ(liste[0].StrHote, u"planning.exemple.fr");
    EXPECT_EQ(liste[0].StrPortTcp, u"443");
    EXPECT_EQ(U8(liste[1].StrHote), "Hôte par défaut pour IP v6");
    EXPECT_EQ(U8(liste[1].ObjetCertificat), "planning.exemple.fr");
    EXPECT_EQ(U8(liste[2].StrHote), "Hôte par défaut pour IP v4");
    EXPECT_EQ(liste[2].StrPortTcp, u"8443");
    EXPECT_EQ(U8(liste[2].ObjetCertificat),
              "Certificat introuvable C0C1C2C3C4C5C6C7C8C9CACBCCCDCECFD0D1D2D3");
    EXPECT_EQ(U8(liste[3].StrHote), "Masque réseau IP v4 : 192.168.1.5");
    EXPECT_EQ(liste[3].AppId, Guid("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"));

    EXPECT_EQ(U8(MessageDe([&] { admin.CreerLiaisonCertificat(liste[2]); })),
              "La création de la liaison avec le certificat Certificat introuvable "
              "C0C1C2C3C4C5C6C7C8C9CACBCCCDCECFD0D1D2D3 a échoué (0x000000B7) : Impossible de "
              "créer un fichier déjà existant");
    admin.SupprimerLiaisonCertificat(liste[0]);
    EXPECT_EQ(admin.ListerLiaisonsCertificats().size(), 3u);
}

TEST_F(AdminConfigHttpTest, LaVerificationDUnPortExigeUneLiaisonValide) {
    TAdminConfigHttp admin(FMagasin);
    // Two distinct refusals are expected in turn: no binding at all for the port, then one whose
    // certificate is in no store. The second is compared up to the colon, leaving out the cause.
    EXPECT_EQ(U8(MessageDe([&] { admin.VerifierLiaisonsCertificatsAveclePort(8443); })),
              "Aucune liaison avec un certificat n'a été définie pour le port 8443.");
    admin.CreerLiaisonCertificat(Liaison(AF_INET, "0.0.0.0", 8443));
    EXPECT_EQ(U8(MessageDe([&] {
                  admin.VerifierLiaisonsCertificatsAveclePort(8443);
              })).rfind("La liaison pour Hôte par défaut pour IP v4:8443 est invalide : ", 0),
              0u);
}

TEST_F(AdminConfigHttpTest, UnFichierAbimeEstSignaleEnLeNommant) {
    // The XML stops inside its first tag, so it cannot be parsed. The store below is opened on the
    // folder that holds it.
    const auto fichier = FDossier.Ecrire("httpsys/configuration.xml", "<configurationhttpsys");
    TAdminConfigHttp admin(std::make_shared<pf::MagasinConfigHttpSysFichier>(
        (FDossier / "httpsys").string(), [] { return true; }));
    const std::string message = U8(MessageDe([&] { admin.ListerReservationsUrl(); }));
    // The cause follows the file's name.
    EXPECT_EQ(message.rfind("L'interrogation du service de configuration du serveur HTTP a échoué "
                            "(0x00000570) : Le fichier " +
                                fichier.string() + " est illisible",
                            0),
              0u)
        << message;
    // Creating a reservation meets the same unreadable file, and its error must name it as well.
    EXPECT_NE(U8(MessageDe([&] {
                  admin.CreerReservation(TypeReservationUrl::Create(u"http://+:80/", u"D:"));
              })).find(fichier.string()),
              std::string::npos);
}

TEST_F(AdminConfigHttpTest, LaFermetureLeveMaisPasLeDestructeur) {
    class EchecFermeture : public pf::MagasinConfigHttpSysMemoire {
    public:
        // Makes every closing of the store fail, to tell the explicit Fermer, which reports the
        // failure, from the destructor, which must not throw.
        pf::CodeErreur Terminer() override { return pf::ERROR_INVALID_HANDLE; }
    };
    {
        TAdminConfigHttp admin(std::make_shared<EchecFermeture>());
        EXPECT_EQ(U8(MessageDe([&] { admin.Fermer(); })),
                  "La déconnexion du service de configuration du serveur HTTP a échoué "
                  "(0x00000006) : Descripteur non valide");
        // The store would fail again if asked: the silence shows that the first call counts as the
        // closing even though it threw.
        admin.Fermer();  // once is enough
    }
    // The destructor of an object never closed goes quietly.
    EXPECT_NO_THROW({ TAdminConfigHttp admin(std::make_shared<EchecFermeture>()); });
}

}  // namespace
}  // namespace vx
