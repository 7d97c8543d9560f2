/*
 * Checks, from raw bytes to certificate store, how certificate files are read and imported. Each
 * test puts a file on disk, builds a TFichierCertificats on its path, then looks at the state the
 * constructor reached, the French reason and the certificates kept. Pret gives certificates and an
 * empty reason, Refuse gives a reason, and MotDePasseRequis waits for Deverrouiller to move it to
 * Pret. Importer comes last and copies what was kept into a store; called in the other two states
 * it returns an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/OctetsHexa.h"
#include "ui/forms/certificats/FichierCertificats.h"
#include "ui/forms/tests/CertificatsEssai.h"

namespace vx {
namespace {

using tests::Hexa;
using E = TEtatFichierCertificats;

class FichierCertificats : public tests::TCertificatsEssai {};

// Copies byte for byte with the length taken from the iterators, so zero bytes inside DER survive;
// nothing is converted as text.
std::string Octets2Texte(const plateforme::OctetsCert& AOctets) {
    return std::string(AOctets.begin(), AOctets.end());
}

TEST_F(FichierCertificats, LesCertificatsSeLisentEnPemEtEnDer) {
    const auto a = Fabriquer("CN=Alpha", 1), b = Fabriquer("CN=Bêta", 2),
               c = Fabriquer("CN=Gamma", 3);
    // A DER certificate whose name carries the marker of a PEM block.
    const auto marque = Fabriquer("CN=-----BEGIN CERTIFICATE-----", 4);
    // Attendus is in file order, since the check below compares index by index.
    struct Cas {
        const char* Nom;
        std::string Contenu;
        std::vector<PCertificat> Attendus;
    };
    // The marque.der case fails if the reader settles on PEM as soon as the marker turns up
    // anywhere in the bytes: here it sits inside a subject name and the file is still DER.
    const std::vector<Cas> cas = {
        {"un.pem", a->PEM(), {a}},
        {"un.der", Octets2Texte(a->DER()), {a}},
        {"marque.der", Octets2Texte(marque->DER()), {marque}},
        // Text around the blocks, and a private key among them, are skipped.
        {"trois.pem",
         "Chaîne du serveur\n" + a->PEM() + b->ClePEM() + b->PEM() + c->PEM(),
         {a, b, c}},
    };
    // From here c is the case and hides the certificate c declared above.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TFichierCertificats fichier(Fichier(c.Nom, c.Contenu));
        ASSERT_EQ(fichier.Etat(), E::Pret) << Utf16VersUtf8(fichier.Raison());
        EXPECT_TRUE(fichier.Raison().empty());
        // ASSERT rather than EXPECT: a shorter list must stop the test before the loop indexes
        // past its end.
        ASSERT_EQ(fichier.Certificats().size(), c.Attendus.size());
        for (std::size_t i = 0; i < c.Attendus.size(); ++i) {
            const auto lu = fichier.Certificats()[i]->Contexte(false);
            // The objects read are distinct from those fabricated, so identity is judged by the
            // SHA-1 fingerprint of the certificate.
            EXPECT_EQ(lu->EmpreinteSha1(), c.Attendus[i]->EmpreinteSha1()) << i;
            // The objects read never carry a key, even one the text holds.
            EXPECT_FALSE(fichier.Certificats()[i]->AClePrivee()) << i;
        }
    }
}

// Only certificates are taken: each refusal names the file and what it holds.
TEST_F(FichierCertificats, CeQuiNEstPasUnCertificatEstRefuseAvecSaRaison) {
    const auto a = Fabriquer("CN=Alpha");
    struct Cas {
        const char* Nom;
        std::string Contenu;
        const char16_t* Raison;
    };
    // Reasons are compared whole, so any change of wording or spacing in the messages must be
    // repeated here. Keys and revocation lists come both as PEM and as DER to show that the reason
    // does not depend on the encoding. In tronque2.der only the first 100 bytes are kept, fewer
    // than the outer DER header announces.
    const std::vector<Cas> cas = {
        {"cle.pem", a->ClePEM(),
         u"Le fichier « cle.pem » ne contient qu'une clé privée, sans certificat : rien n'a été "
         u"importé."},
        {"cle.der", Octets2Texte(a->CleDER()),
         u"Le fichier « cle.der » ne contient qu'une clé privée, sans certificat : rien n'a été "
         u"importé."},
        {"liste.pem", tests::kListeRevocationPem,
         u"Le fichier « liste.pem » contient une liste de révocation de certificats ; seuls des "
         u"certificats peuvent être importés : rien n'a été importé."},
        {"liste.crl", Octets2Texte(Hexa(tests::kListeRevocationDerHexa)),
         u"Le fichier « liste.crl » contient une liste de révocation de certificats ; seuls des "
         u"certificats peuvent être importés : rien n'a été importé."},
        {"vide.cer", "",
         u"Le fichier « vide.cer » ne contient aucun certificat lisible : rien n'a été importé."},
        {"texte.pem", "-----BEGIN CERTIFICATE-----\nAbîmé\n-----END CERTIFICATE-----\n",
         u"Le fichier « texte.pem » ne contient aucun certificat lisible : rien n'a été importé."},
        // A certificate followed by stray bytes is not taken for one.
        {"tronque.der", Octets2Texte(a->DER()) + "xx",
         u"Le fichier « tronque.der » ne contient aucun certificat lisible : rien n'a été "
         u"importé."},
        {"tronque2.der", Octets2Texte(a->DER()).substr(0, 100),
         u"Le fichier « tronque2.der » ne contient aucun certificat lisible : rien n'a été "
         u"importé."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TFichierCertificats fichier(Fichier(c.Nom, c.Contenu));
        EXPECT_EQ(fichier.Etat(), E::Refuse);
        EXPECT_EQ(fichier.Raison(), c.Raison);
        EXPECT_TRUE(fichier.Certificats().empty());
        // Importing a refused file must be harmless: it returns no copies, and the check after the
        // loop confirms that no case left anything in the store.
        EXPECT_TRUE(fichier.Importer(*Magasin()).empty());
    }
    EXPECT_TRUE(Magasin()->Certificats().empty());
}

// Files the openssl program writes from ours: enciphered keys (never asked a
// password for: they are refused as keys) and a PKCS #7 bundle of two
// certificates (both taken).
TEST_F(FichierCertificats, LesFormesDuProgrammeOpensslSontReconnues) {
    const auto a = Fabriquer("CN=Alpha", 1), b = Fabriquer("CN=Bêta", 2);
    const std::string cle = Dossier.Ecrire("cle.pem", a->ClePEM()).string();
    const std::string deux = Dossier.Ecrire("deux.pem", a->PEM() + b->PEM()).string();
    // Runs openssl through the shell and returns the path of the file written. The single quotes
    // keep a path with spaces in one piece. EXPECT is used because ASSERT cannot appear in a
    // lambda that returns a value; after a failure the path is still returned and the command is
    // printed.
    const auto produire = [&](const std::string& ANom, const std::string& AArguments) {
        const std::string sortie = (Dossier / ANom).string();
        const std::string commande = "openssl " + AArguments + " -out '" + sortie + "' 2>/dev/null";
        EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
        return Chemin(sortie);
    };
    // Three shapes of enciphered key: PKCS #8 as PEM, the same as DER with no text marker to go
    // by, and the traditional PEM form, which has another label and puts its cipher details in
    // header lines.
    const String pkcs8 = produire("chiffree.pem", "pkcs8 -topk8 -in '" + cle + "' -passout pass:x");
    const String pkcs8Der =
        produire("chiffree.der", "pkcs8 -topk8 -in '" + cle + "' -passout pass:x -outform DER");
    const String traditionnelle =
        produire("rsa.pem", "rsa -in '" + cle + "' -aes128 -traditional -passout pass:x");
    for (const String& chemin : {pkcs8, pkcs8Der, traditionnelle}) {
        const TFichierCertificats fichier(chemin);
        EXPECT_EQ(fichier.Etat(), E::Refuse) << Utf16VersUtf8(chemin);
        // Only the common part of the reason is searched for, because the file name in it changes
        // with each key.
        EXPECT_NE(fichier.Raison().find(u"ne contient qu'une clé privée"), String::npos)
            << Utf16VersUtf8(fichier.Raison());
    }

    const TFichierCertificats paquet(
        produire("deux.p7b", "crl2pkcs7 -nocrl -certfile '" + deux + "' -outform DER"));
    ASSERT_EQ(paquet.Etat(), E::Pret) << Utf16VersUtf8(paquet.Raison());
    ASSERT_EQ(paquet.Certificats().size(), 2u);
    EXPECT_FALSE(paquet.EstPaquetPKCS12());
    std::vector<plateforme::OctetsCert> empreintes;
    for (const auto& c : paquet.Certificats())
        empreintes.push_back(c->Contexte(false)->EmpreinteSha1());
    // The order of certificates inside a PKCS #7 set carries no meaning, so both lists are sorted
    // before being compared.
    std::sort(empreintes.begin(), empreintes.end());
    std::vector<plateforme::OctetsCert> attendues{a->EmpreinteSha1(), b->EmpreinteSha1()};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(empreintes, attendues);
}

TEST_F(FichierCertificats, UnFichierAbsentOuTropGrandNEstPasLu) {
    const TFichierCertificats absent(Chemin(Dossier / "absent.pem"));
    EXPECT_EQ(absent.Etat(), E::Refuse);
    EXPECT_EQ(absent.Raison(),
              u"Impossible de lire le fichier « absent.pem » : rien n'a été importé.");
    const TFichierCertificats dossier(Chemin(Dossier.Dossier("magasin.pem")));
    EXPECT_EQ(dossier.Etat(), E::Refuse);

    const auto a = Fabriquer("CN=Alpha");
    std::string grand = a->PEM();
    // Pads a valid certificate with newlines to one byte over the limit. Text around a PEM block
    // is otherwise skipped, so size is the only ground left for refusing this file.
    grand.resize(kTailleMaxFichierCertificats + 1, '\n');
    const TFichierCertificats tropGrand(Fichier("grand.pem", grand));
    EXPECT_EQ(tropGrand.Etat(), E::Refuse);
    EXPECT_EQ(tropGrand.Raison(),
              u"Le fichier « grand.pem » est trop volumineux pour être un fichier de certificats : "
              u"rien n'a été importé.");
}

TEST_F(FichierCertificats, ImporterAjouteExactementLesCertificatsDuFichier) {
    const auto a = Fabriquer("CN=Alpha", 1), b = Fabriquer("CN=Bêta", 2);
    auto magasin = Magasin();
    ASSERT_TRUE(magasin->Certificats().empty());
    const TFichierCertificats fichier(Fichier("deux.pem", a->PEM() + b->PEM()));
    const auto copies = fichier.Importer(*magasin);
    ASSERT_EQ(copies.size(), 2u);
    const auto contenu = magasin->Certificats();
    ASSERT_EQ(contenu.size(), 2u);
    for (const auto& attendu : {a, b}) {
        // Looked up by fingerprint, so the order in the store does not matter. Two entries in all,
        // and both expected ones found, means nothing else was added.
        const auto trouve =
            magasin->ParEmpreinteSha1(CreerCertificat(attendu, false)->EmpreinteSha1());
        ASSERT_TRUE(trouve);
        EXPECT_FALSE(trouve->AClePrivee());
    }
    // Another store of the same root is left alone.
    EXPECT_TRUE(Magasin(u"ROOT")->Certificats().empty());
}

// A bundle exported without a password opens at once; its chain is counted,
// not imported, and its certificate goes in with its private key.
TEST_F(FichierCertificats, UnPaquetSansMotDePasseSOuvreAussitot) {
    const auto autorite = Fabriquer("CN=Autorité de test", 7, 0x06);
    const auto serveur = Fabriquer("CN=serveur.exemple.test", 8);
    // The authority is lent as a raw pointer and stays owned by this test; it travels in the
    // bundle as the chain.
    const TFichierCertificats fichier(Paquet("serveur.p12", *serveur, "", autorite.get()));
    ASSERT_EQ(fichier.Etat(), E::Pret) << Utf16VersUtf8(fichier.Raison());
    EXPECT_TRUE(fichier.EstPaquetPKCS12());
    ASSERT_EQ(fichier.Certificats().size(), 1u);
    EXPECT_EQ(fichier.CertificatsNonImportes(), 1u);
    auto magasin = Magasin();
    const auto copies = fichier.Importer(*magasin);
    ASSERT_EQ(magasin->Certificats().size(), 1u);
    const auto copie = magasin->Certificats().front();
    // The count alone would also pass if the authority had been kept instead of the server
    // certificate; the fingerprint tells them apart.
    EXPECT_EQ(copie->Contexte(false)->EmpreinteSha1(), serveur->EmpreinteSha1());
    EXPECT_TRUE(copie->AClePrivee());
}

TEST_F(FichierCertificats, UnPaquetProtegeAttendSonMotDePasse) {
    const auto serveur = Fabriquer("CN=serveur.exemple.test", 8);
    // Not const, unlike the files in the other tests, because Deverrouiller changes its state.
    TFichierCertificats fichier(Paquet("protege.pfx", *serveur, "Sésame-42"));
    ASSERT_EQ(fichier.Etat(), E::MotDePasseRequis);
    EXPECT_EQ(fichier.Raison(),
              u"Le fichier « protege.pfx » est protégé par un mot de passe. Saisissez-le puis "
              u"validez.");
    EXPECT_TRUE(fichier.Certificats().empty());
    EXPECT_TRUE(fichier.Importer(*Magasin()).empty());
    EXPECT_FALSE(fichier.MotDePasseRefuse()) << "the empty password is not the user's";

    // This attempt differs from the right password only in the case of its first letter. A failure
    // leaves the state as it was, so the user can try again, but sets the flag and changes the
    // reason.
    EXPECT_FALSE(fichier.Deverrouiller(plateforme::TexteSecret(u"sésame-42")));
    EXPECT_EQ(fichier.Etat(), E::MotDePasseRequis);
    EXPECT_TRUE(fichier.MotDePasseRefuse());
    EXPECT_EQ(fichier.Raison(),
              u"Le mot de passe est incorrect. Saisissez-le à nouveau puis validez.");

    // The password is taken as the text typed, accents included.
    ASSERT_TRUE(fichier.Deverrouiller(plateforme::TexteSecret(u"Sésame-42")));
    EXPECT_EQ(fichier.Etat(), E::Pret);
    EXPECT_TRUE(fichier.Raison().empty());
    EXPECT_FALSE(fichier.MotDePasseRefuse());
    // True means that this call opened the bundle, not that the password is right: once the state
    // is Pret, even the correct one returns false.
    EXPECT_FALSE(fichier.Deverrouiller(plateforme::TexteSecret(u"Sésame-42")))
        << "nothing left to unlock";
    // The result is read back through fresh Magasin() calls, which shows that the import reached
    // the underlying store and not just the object passed in.
    fichier.Importer(*Magasin());
    ASSERT_EQ(Magasin()->Certificats().size(), 1u);
    EXPECT_TRUE(Magasin()->Certificats().front()->AClePrivee());
}

}  // namespace
}  // namespace vx
