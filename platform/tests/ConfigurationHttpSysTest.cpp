/*
 * Exercises the store of URL reservations and certificate bindings, first in memory, then backed
 * by an XML file. The memory tests settle what counts as the same key, which records are refused
 * and what happens without administrator rights. The file tests write with one store and read with
 * another on the same folder, then check that damaged content is reported and left alone. Results
 * are compared through error codes, enumeration by index and the exact text of the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/httpsys/ConfigurationHttpSys.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

// Builds a binding that is valid by default, so a test can spoil one field and know which one
// caused a refusal. An empty host suits a binding by address, a filled one a binding by name.
LiaisonCertificatHttpSys Liaison(int AFamille, const std::string& AAdresse, std::uint16_t APort,
                                 const std::string& AHote = "") {
    LiaisonCertificatHttpSys liaison;
    int longueur = 0;
    EXPECT_TRUE(TexteEnAdresseSocket(AFamille, AAdresse, liaison.Adresse, longueur));
    // The port goes in after the address has been parsed, in network order, and through the
    // structure of its family, as the two families are distinct types.
    if (AFamille == AF_INET)
        reinterpret_cast<sockaddr_in&>(liaison.Adresse).sin_port = htons(APort);
    else
        reinterpret_cast<sockaddr_in6&>(liaison.Adresse).sin6_port = htons(APort);
    liaison.Hote = AHote;
    // Predictable bytes, A0, A1, A2 and so on, which the file test can look for as text.
    for (std::size_t i = 0; i < liaison.Empreinte.size(); ++i)
        liaison.Empreinte[i] = static_cast<std::uint8_t>(0xA0 + i);
    liaison.AppId = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}";
    liaison.NomMagasin = "MY";
    return liaison;
}

// Reads in binary so that two readings can be compared byte for byte; a file that cannot be opened
// gives an empty string.
std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream flux(AChemin, std::ios::binary);
    std::ostringstream texte;
    texte << flux.rdbuf();
    return texte.str();
}

TEST(ConfigurationHttpSys, LesReservationsOntPourClefLePrefixeSansSchemaNiCasse) {
    MagasinConfigHttpSysMemoire magasin;
    ASSERT_EQ(magasin.AjouterReservation({"http://+:80/x", "D:(A;;GX;;;BU)"}), ERROR_SUCCESS);
    // Stored with its trailing slash, as the server keeps prefixes.
    ReservationUrlHttpSys lue;
    ASSERT_EQ(magasin.ReservationSuivante(0, lue), ERROR_SUCCESS);
    EXPECT_EQ(lue.Prefixe, "http://+:80/x/");
    // Enumeration ends with this code at the first index past the last record, here 1 for a single
    // reservation.
    EXPECT_EQ(magasin.ReservationSuivante(1, lue), ERROR_NO_MORE_ITEMS);

    // The cases run in order on the same store: the "y" prefix is accepted and stays, which is why
    // one reservation remains after "x" is deleted below.
    struct Cas {
        const char* Prefixe;
        CodeErreur Attendu;
    };
    const Cas cas[] = {
        {"http://+:80/x/", ERROR_ALREADY_EXISTS},   // same prefix
        {"HTTP://+:80/X", ERROR_ALREADY_EXISTS},    // case and slash ignored
        {"https://+:80/x/", ERROR_ALREADY_EXISTS},  // the other scheme on the same key
        {"http://+:80/y/", ERROR_SUCCESS},         {"ftp://+:80/y/", ERROR_INVALID_PARAMETER},
        {"http://", ERROR_INVALID_PARAMETER},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(magasin.AjouterReservation({c.Prefixe, "D:(A;;GX;;;BU)"}), c.Attendu)
            << c.Prefixe;
    // Port 81 is still free, so only the descriptor text can cause the refusal.
    EXPECT_EQ(magasin.AjouterReservation({"http://+:81/", "pas du SDDL"}), ERROR_INVALID_PARAMETER);

    // Looking up ignores case, as adding does, but it does tell the schemes apart: the https form
    // below is not found although adding it was refused as a duplicate.
    EXPECT_EQ(magasin.ChercherReservation("http://+:80/X/", lue), ERROR_SUCCESS);
    EXPECT_EQ(lue.Sddl, "D:(A;;GX;;;BU)");
    // The exact look-up does not add the slash: the caller does.
    EXPECT_EQ(magasin.ChercherReservation("http://+:80/x", lue), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(magasin.ChercherReservation("https://+:80/x/", lue), ERROR_FILE_NOT_FOUND);

    // Deleting accepts the prefix without its slash, unlike the look-up. The second call, with the
    // slash, finds nothing, which shows that the stored "x/" record was the one removed.
    EXPECT_EQ(magasin.SupprimerReservation("http://+:80/x"), ERROR_SUCCESS);
    EXPECT_EQ(magasin.SupprimerReservation("http://+:80/x/"), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(magasin.Contenu().Reservations.size(), 1u);
    EXPECT_EQ(magasin.Contenu().Reservations[0].Prefixe, "http://+:80/y/");
}

TEST(ConfigurationHttpSys, LesLiaisonsOntLeursClesParGenre) {
    MagasinConfigHttpSysMemoire magasin;
    const auto ipV4 = Liaison(AF_INET, "0.0.0.0", 443);
    ASSERT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, ipV4), ERROR_SUCCESS);
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, ipV4), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, Liaison(AF_INET6, "::", 443)),
              ERROR_SUCCESS);
    EXPECT_EQ(
        magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, Liaison(AF_INET, "0.0.0.0", 8443)),
        ERROR_SUCCESS);

    // Same address and port as the first binding, yet no clash, because bindings by name are kept
    // apart from those by address.
    const auto sni = Liaison(AF_INET, "0.0.0.0", 443, "planning.exemple.fr");
    ASSERT_EQ(magasin.AjouterLiaison(HttpServiceConfigSslSniCertInfo, sni), ERROR_SUCCESS);
    // A host name compares without case and whatever the address.
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSslSniCertInfo,
                                     Liaison(AF_INET, "10.0.0.1", 443, "PLANNING.exemple.fr")),
              ERROR_ALREADY_EXISTS);

    // Records that do not fit their kind.
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, sni), ERROR_INVALID_PARAMETER);
    // The converse of the line above: a binding by name must have a host, and one by address must
    // not.
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSslSniCertInfo, ipV4),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, Liaison(AF_INET, "0.0.0.0", 0)),
              ERROR_INVALID_PARAMETER);
    // Port 444 is not bound yet, so the malformed identifier alone explains the refusal.
    auto sansAppId = Liaison(AF_INET, "0.0.0.0", 444);
    sansAppId.AppId = "{pas un GUID}";
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, sansAppId),
              ERROR_INVALID_PARAMETER);
    // Reservations are a kind of their own, so a certificate binding cannot be filed under it.
    EXPECT_EQ(magasin.AjouterLiaison(HttpServiceConfigUrlAclInfo, ipV4), ERROR_INVALID_PARAMETER);

    LiaisonCertificatHttpSys lue;
    ASSERT_EQ(magasin.LiaisonSuivante(HttpServiceConfigSslSniCertInfo, 0, lue), ERROR_SUCCESS);
    EXPECT_EQ(lue.Hote, "planning.exemple.fr");
    EXPECT_EQ(magasin.LiaisonSuivante(HttpServiceConfigSslSniCertInfo, 1, lue),
              ERROR_NO_MORE_ITEMS);
    // Three bindings by address were accepted, at indexes 0 to 2, so 3 is past the end; the
    // refused ones left nothing behind.
    EXPECT_EQ(magasin.LiaisonSuivante(HttpServiceConfigSSLCertInfo, 3, lue), ERROR_NO_MORE_ITEMS);

    EXPECT_EQ(magasin.SupprimerLiaison(HttpServiceConfigSSLCertInfo, ipV4), ERROR_SUCCESS);
    EXPECT_EQ(magasin.SupprimerLiaison(HttpServiceConfigSSLCertInfo, ipV4), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(magasin.Contenu().LiaisonsIp.size(), 2u);
}

TEST(ConfigurationHttpSys, SansDroitsRienNeChangeMaisToutSeLit) {
    MagasinConfigHttpSysMemoire magasin;
    ASSERT_EQ(magasin.AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"}), ERROR_SUCCESS);
    // Rights are withdrawn only after one reservation exists, so that there is something to delete
    // and something to read.
    magasin.DefinirAdministrateur(false);
    EXPECT_EQ(magasin.AjouterReservation({"http://+:81/", "D:(A;;GX;;;BU)"}), ERROR_ACCESS_DENIED);
    EXPECT_EQ(magasin.SupprimerReservation("http://+:80/"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(
        magasin.AjouterLiaison(HttpServiceConfigSSLCertInfo, Liaison(AF_INET, "0.0.0.0", 443)),
        ERROR_ACCESS_DENIED);
    ReservationUrlHttpSys lue;
    EXPECT_EQ(magasin.ReservationSuivante(0, lue), ERROR_SUCCESS);
    EXPECT_EQ(magasin.Contenu().Reservations.size(), 1u);
}

TEST(ConfigurationHttpSys, LeFichierEstPartageEntreMagasinsEtRelu) {
    tests::TDossierTemporaire dossier;
    const std::string chemin = (dossier / "machine/httpsys").string();
    {
        // The lambda answers whether the caller is an administrator. The block ends the writer's
        // life before the reader is created, so what the reader finds can only come from the file.
        MagasinConfigHttpSysFichier ecrivain(chemin, [] { return true; });
        ASSERT_EQ(ecrivain.AjouterReservation({"https://+:443/p/", "D:(A;;GX;;;BU)"}),
                  ERROR_SUCCESS);
        ASSERT_EQ(
            ecrivain.AjouterLiaison(HttpServiceConfigSSLCertInfo, Liaison(AF_INET6, "::", 443)),
            ERROR_SUCCESS);
        ASSERT_EQ(ecrivain.AjouterLiaison(HttpServiceConfigSslSniCertInfo,
                                          Liaison(AF_INET, "0.0.0.0", 443, "hote.fr")),
                  ERROR_SUCCESS);
    }
    const std::string texte = Lire(dossier / "machine/httpsys/configuration.xml");
    // The server API's family numbers, not the system's.
    EXPECT_NE(texte.find("famille=\"23\""), std::string::npos) << texte;
    EXPECT_NE(texte.find("empreinte=\"A0A1A2A3"), std::string::npos) << texte;

    // A store without rights can still open and read the file; only its attempt to add, further
    // down, is denied.
    MagasinConfigHttpSysFichier lecteur(chemin, [] { return false; });
    ASSERT_EQ(lecteur.Initialiser(), ERROR_SUCCESS);
    ReservationUrlHttpSys reservation;
    ASSERT_EQ(lecteur.ChercherReservation("https://+:443/p/", reservation), ERROR_SUCCESS);
    EXPECT_EQ(reservation.Sddl, "D:(A;;GX;;;BU)");
    LiaisonCertificatHttpSys liaison;
    ASSERT_EQ(lecteur.LiaisonSuivante(HttpServiceConfigSSLCertInfo, 0, liaison), ERROR_SUCCESS);
    // The 23 found in the text comes back as the system's own AF_INET6, so the number is
    // translated in both directions.
    EXPECT_EQ(liaison.Adresse.ss_family, AF_INET6);
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in6&>(liaison.Adresse).sin6_port), 443);
    EXPECT_EQ(liaison.Empreinte, Liaison(AF_INET6, "::", 443).Empreinte);
    EXPECT_EQ(lecteur.AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"}), ERROR_ACCESS_DENIED);
    // The denied addition must not even rewrite the file: its bytes are the same as before.
    EXPECT_EQ(Lire(dossier / "machine/httpsys/configuration.xml"), texte);
}

TEST(ConfigurationHttpSys, UnFichierAbimeEstRefuseEnLeNommantEtLaisseTelQuel) {
    // Well formed as it stands; the first case cuts its last 12 characters, which leaves the
    // closing tag unfinished at "</configura".
    const std::string valide =
        "<configurationhttpsys version=\"1\">"
        "<reservation prefixe=\"http://+:80/\" sddl=\"D:(A;;GX;;;BU)\"/>"
        "</configurationhttpsys>";
    struct Cas {
        const char* Nom;
        std::string Texte;
    };
    // Each text has one defect. The duplicate differs only by scheme and case, which make the same
    // key, and the family case uses 10 where the file format expects 23 for IPv6.
    const Cas cas[] = {
        {"coupé", valide.substr(0, valide.size() - 12)},
        {"élément inconnu", "<configurationhttpsys version=\"1\"><autre/></configurationhttpsys>"},
        {"attribut inconnu",
         "<configurationhttpsys version=\"1\"><reservation prefixe=\"http://+:80/\" "
         "sddl=\"D:\" proprietaire=\"x\"/></configurationhttpsys>"},
        {"doublon",
         "<configurationhttpsys version=\"1\"><reservation prefixe=\"http://+:80/\" sddl=\"D:\"/>"
         "<reservation prefixe=\"HTTPS://+:80/\" sddl=\"D:\"/></configurationhttpsys>"},
        {"version", "<configurationhttpsys version=\"2\"/>"},
        {"famille",
         "<configurationhttpsys version=\"1\"><liaison genre=\"1\" famille=\"10\" "
         "adresse=\"::\" port=\"443\" hote=\"\" empreinte=\"" +
             std::string(40, '0') +
             "\" appid=\"{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\" magasin=\"\"/>"
             "</configurationhttpsys>"},
    };
    for (const Cas& c : cas) {
        // A fresh folder for each case, with the damaged file in place before the store is
        // created.
        tests::TDossierTemporaire dossier;
        const auto fichier = dossier.Ecrire("configuration.xml", c.Texte);
        MagasinConfigHttpSysFichier magasin(dossier.Chemin().string(), [] { return true; });
        // The new reservation is valid and the rights are granted, so only the existing content
        // can stop it. Accepting it would replace a file that could not be read, and lose what it
        // held.
        EXPECT_EQ(magasin.AjouterReservation({"http://+:8080/p/", "D:(A;;GX;;;BU)"}),
                  ERROR_FILE_CORRUPT)
            << c.Nom;
        EXPECT_NE(magasin.DetailDerniereErreur().find(fichier.string()), std::string::npos)
            << c.Nom << ": " << magasin.DetailDerniereErreur();
        ReservationUrlHttpSys lue;
        // Reading reports the damage too, rather than passing the file off as an empty list.
        EXPECT_EQ(magasin.ReservationSuivante(0, lue), ERROR_FILE_CORRUPT) << c.Nom;
        EXPECT_EQ(Lire(fichier), c.Texte) << c.Nom;
    }
}

TEST(ConfigurationHttpSys, LeTexteRelitCeQuIlAEcrit) {
    ContenuConfigHttpSys contenu;
    // The ampersand and the quotation mark have to be escaped inside an XML attribute, and the
    // host below holds a letter outside ASCII.
    contenu.Reservations.push_back({"http://+:80/a&b\"c/", "D:(A;;GX;;;BU)"});
    contenu.LiaisonsIp.push_back(Liaison(AF_INET, "192.168.1.2", 8443));
    contenu.LiaisonsSni.push_back(Liaison(AF_INET, "0.0.0.0", 443, "hôte.fr"));
    const std::string texte = EcrireConfigHttpSys(contenu);
    ContenuConfigHttpSys relu;
    std::string raison;
    ASSERT_TRUE(LireConfigHttpSys(texte, relu, raison)) << raison;
    EXPECT_EQ(relu.Reservations, contenu.Reservations);
    ASSERT_EQ(relu.LiaisonsSni.size(), 1u);
    EXPECT_EQ(relu.LiaisonsSni[0].Hote, "hôte.fr");
    // Writing again what was read must give the same text, which also covers the fields not
    // compared one by one, such as those of the binding by address.
    EXPECT_EQ(EcrireConfigHttpSys(relu), texte);
}

TEST(ConfigurationHttpSys, UnAutreCompteQueRootNePeutPasModifierLeFichier) {
    if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    tests::TDossierTemporaire dossier;
    // Others may enter and list the folder but not write in it, so the refusal is about rights and
    // not about a path that cannot be reached.
    std::filesystem::permissions(dossier.Chemin(), std::filesystem::perms::owner_all |
                                                       std::filesystem::perms::others_read |
                                                       std::filesystem::perms::others_exec);
    const std::string chemin = dossier.Chemin().string();
    const auto resultat = tests::ExecuterCommeAutreUtilisateur({}, [&] {
        // No lambda is given here, so the store's default check of rights applies to the other
        // user.
        MagasinConfigHttpSysFichier magasin(chemin);
        return std::to_string(magasin.AjouterReservation({"http://+:80/", "D:(A;;GX;;;BU)"}));
    });
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(*resultat, std::to_string(ERROR_ACCESS_DENIED));
    // A refused addition must not leave a new file behind either.
    EXPECT_FALSE(std::filesystem::exists(dossier / "configuration.xml"));
}

TEST(ConfigurationHttpSys, LesProtocolesIpSontSondes) {
    // IPv6 may be turned off on a machine, so its result is asked for but not asserted.
    bool ipV4 = false, ipV6 = false;
    ProtocolesIpActifs(ipV4, ipV6);
    // Loopback IPv4 exists on every machine the tests run on.
    EXPECT_TRUE(ipV4);
}

}  // namespace
}  // namespace vx::plateforme
