/*
 * Exercises the certificate layer on certificates made on the spot: names, usages, signatures and
 * encryption, then the stores kept in files, then a PKCS #12 bundle. Fabriquer builds most of the
 * certificates, and SHA-1 thumbprints tell whether two objects hold the same one. The store tests
 * share a fixture that points both scopes at a temporary folder and puts the settings back
 * afterwards. Many failures are checked in two steps, the returned value and then DerniereErreur,
 * which has to be read before another call replaces it. The bundle test needs the openssl command
 * on the machine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "platform/certificats/CertificatX509.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"

namespace vx::plateforme {
namespace {

// Without an issuer the certificate signs itself. AUsages at -1 means no key usage, and reads back
// as -1. A failure is only recorded here, not fatal, so the caller can receive null.
std::shared_ptr<CertificatX509> Fabriquer(const std::string& ASujet, int AUsages = -1,
                                          std::int64_t ASerie = 1,
                                          const CertificatX509* AEmetteur = nullptr) {
    DemandeCertificat LDemande;
    LDemande.Sujet = ASujet;
    // Valid from an hour ago to a day ahead, so that the present moment lies well inside the
    // period.
    LDemande.Debut = std::time(nullptr) - 3600;
    LDemande.Fin = std::time(nullptr) + 86400;
    LDemande.OctetUsagesCle = AUsages;
    LDemande.NumeroSerie = ASerie;
    // One usage is given by its short name and one by its number; both read back as numbers,
    // serverAuth becoming 1.3.6.1.5.5.7.3.1.
    LDemande.UsagesEtendus = {"serverAuth", "1.3.6.1.4.1.311.20.2.2"};
    auto LCertificat = FabriquerCertificat(LDemande, AEmetteur);
    EXPECT_NE(LCertificat, nullptr);
    return LCertificat;
}

TEST(CertificatX509, NomsUsagesSerieEtAllerRetourDER) {
    // The organisation holds a comma, which also separates the parts of a name, so its value needs
    // quotes. They are kept in each of the three text forms, the simple one included.
    auto LCertificat = Fabriquer("CN=Serveur Lycée, O=\"Velmont, SA\", C=FR", 0xA0, 0x1234);
    EXPECT_EQ(LCertificat->Sujet(FormeNom::X500), "CN=Serveur Lycée, O=\"Velmont, SA\", C=FR");
    EXPECT_EQ(LCertificat->Sujet(FormeNom::Oid),
              "2.5.4.3=Serveur Lycée, 2.5.4.10=\"Velmont, SA\", 2.5.4.6=FR");
    EXPECT_EQ(LCertificat->Sujet(FormeNom::Simple), "Serveur Lycée, \"Velmont, SA\", FR");
    EXPECT_EQ(LCertificat->OctetUsagesCle(), 0xA0);
    EXPECT_EQ(LCertificat->UsagesEtendus(),
              (std::vector<std::string>{"1.3.6.1.5.5.7.3.1", "1.3.6.1.4.1.311.20.2.2"}));
    // The serial number comes out lowest byte first: 0x1234 gives 0x34, 0x12.
    EXPECT_EQ(LCertificat->NumeroSerie(), (OctetsCert{0x34, 0x12}));
    EXPECT_TRUE(LCertificat->AutoSigne());
    EXPECT_EQ(LCertificat->EmpreinteSha1().size(), 20u);

    // The DER form carries the certificate without its private key: the copy has the same
    // thumbprint but can neither sign nor decipher.
    auto LRelu = CertificatX509::DepuisDER(LCertificat->DER());
    ASSERT_NE(LRelu, nullptr);
    EXPECT_EQ(LRelu->EmpreinteSha1(), LCertificat->EmpreinteSha1());
    EXPECT_FALSE(LRelu->AClePrivee());
    EXPECT_EQ(Fabriquer("CN=x")->OctetUsagesCle(), -1);
    EXPECT_EQ(CertificatX509::DepuisDER(OctetsCert{1, 2, 3}), nullptr);
}

TEST(CertificatX509, NomsEnTexteEtRetourDansLesDeuxOrdres) {
    OctetsCert LNom, LInverse;
    // The flag says that the text lists the parts in reverse order. "CN=A, O=B, C=FR" read
    // straight and "C=FR, O=B, CN=A" read reversed must therefore give the same encoded name.
    ASSERT_TRUE(TexteEnNom("CN=A, O=B, C=FR", false, LNom));
    ASSERT_TRUE(TexteEnNom("C=FR, O=B, CN=A", true, LInverse));
    EXPECT_TRUE(NomsEgaux(LNom, LInverse));
    EXPECT_EQ(NomEnTexte(LNom, FormeNom::X500), "CN=A, O=B, C=FR");
    OctetsCert LAutre;
    ASSERT_TRUE(TexteEnNom("cn=a, o=b, c=fr", false, LAutre));
    EXPECT_TRUE(NomsEgaux(LNom, LAutre))
        << "names compare without case, as the library canonicalises them";
    // In turn: no part at all, an attribute without a value, an unknown attribute, a quote left
    // open, and a '+' with nothing after it.
    for (const char* LFaux : {"", "CN", "XX=1", "CN=\"non fermé", "CN=A +"}) {
        OctetsCert LSortie;
        EXPECT_FALSE(TexteEnNom(LFaux, false, LSortie)) << LFaux;
        EXPECT_EQ(DerniereErreur(), CRYPT_E_BAD_ENCODE);
    }
}

// Values joined by '+' make one part of several values, which stays whole
// when the parts are reversed.
TEST(CertificatX509, UnePartieAPlusieursValeurs) {
    OctetsCert LNom, LInverse;
    ASSERT_TRUE(TexteEnNom("C=FR, CN=Serveur + OU=Vie scolaire, O=B", false, LNom));
    EXPECT_EQ(NomEnTexte(LNom, FormeNom::X500), "C=FR, CN=Serveur + OU=Vie scolaire, O=B");
    EXPECT_EQ(NomEnTexte(LNom, FormeNom::Simple), "FR, Serveur + Vie scolaire, B");
    // Reversal moves whole parts only: inside the middle one, CN still comes before OU.
    EXPECT_EQ(NomEnTexte(LNom, FormeNom::X500, true), "O=B, CN=Serveur + OU=Vie scolaire, C=FR");
    ASSERT_TRUE(TexteEnNom("O=B, CN=Serveur + OU=Vie scolaire, C=FR", true, LInverse));
    EXPECT_TRUE(NomsEgaux(LNom, LInverse));
    OctetsCert LSepares;
    ASSERT_TRUE(TexteEnNom("C=FR, CN=Serveur, OU=Vie scolaire, O=B", false, LSepares));
    // The same four values, but CN and OU as two separate parts: a name of four parts is not equal
    // to one of three.
    EXPECT_FALSE(NomsEgaux(LNom, LSepares));
}

TEST(CertificatX509, SignatureEtChiffrementAvecLaCle) {
    auto LCertificat = Fabriquer("CN=Signataire");
    OctetsCert LDonnees{'a', 'b', 'c'}, LSignature;
    ASSERT_TRUE(LCertificat->Signer(AlgorithmeSignature::SHA256, LDonnees, LSignature));
    // An RSA signature is as long as the modulus, so 256 bytes mean a 2048-bit key.
    EXPECT_EQ(LSignature.size(), 256u);
    EXPECT_TRUE(LCertificat->VerifierSignature(AlgorithmeSignature::SHA256, LDonnees, LSignature));
    // One byte changed in the data, with the signature untouched, must be enough for a refusal.
    LDonnees[0] = 'x';
    EXPECT_FALSE(LCertificat->VerifierSignature(AlgorithmeSignature::SHA256, LDonnees, LSignature));
    EXPECT_EQ(DerniereErreur(), NTE_BAD_SIGNATURE);

    OctetsCert LChiffre, LClair;
    ASSERT_TRUE(LCertificat->Chiffrer(OctetsCert{1, 2, 3}, false, LChiffre));
    ASSERT_TRUE(LCertificat->Dechiffrer(LChiffre, false, LClair));
    EXPECT_EQ(LClair, (OctetsCert{1, 2, 3}));
    LChiffre[5] ^= 0xFF;
    // LClair still holds 1, 2, 3 from the successful call. A failure has to empty it, so that a
    // caller who misses the returned value does not take old bytes for the result.
    EXPECT_FALSE(LCertificat->Dechiffrer(LChiffre, false, LClair));
    EXPECT_TRUE(LClair.empty());

    auto LPublic = CertificatX509::DepuisDER(LCertificat->DER());
    EXPECT_FALSE(LPublic->Signer(AlgorithmeSignature::SHA1, LDonnees, LSignature));
    EXPECT_EQ(DerniereErreur(), NTE_NO_KEY);
    // Loading a key compares it with the certificate's public key. This relies on Fabriquer making
    // a new key pair at each call; with a shared pair the load would succeed.
    EXPECT_FALSE(LPublic->ChargerCle(Fabriquer("CN=Autre")->CleDER()))
        << "a key of another certificate";
    EXPECT_TRUE(LPublic->ChargerCle(LCertificat->CleDER()));
}

// Gives each test its own pair of store roots, so that it neither reads nor changes the stores of
// the machine or of the user who runs it.
class MagasinFichiersTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Racine(PorteeMagasin::Machine, (FDossier / "machine").string());
        Racine(PorteeMagasin::Utilisateur, (FDossier / "utilisateur").string());
        DefinirFichierAutoritesSysteme("");
    }
    // The system's file has no value to read back: its own call restores it.
    void TearDown() override { RetablirFichierAutoritesSysteme(); }
    // The root is read back resolved: the value to put back is the empty
    // setting, which means the default places.
    void Racine(PorteeMagasin APortee, const std::string& ADossier) {
        // The scope is captured by value because the setter is called again to restore the root,
        // after this method has returned and its parameters are gone.
        ReglerVers<std::string>(
            [APortee](const std::string& d) { DefinirRacineMagasins(APortee, d); }, "", ADossier);
    }
    // Destroyed with the fixture, after TearDown, so the folder still exists while the system's
    // file setting is restored.
    tests::TDossierTemporaire FDossier;
};

TEST_F(MagasinFichiersTest, AjoutRemplacementEtSuppression) {
    // Store names are accepted in either case and kept in capitals.
    auto LMagasin = MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "my");
    ASSERT_NE(LMagasin, nullptr);
    EXPECT_EQ(LMagasin->Nom(), "MY");
    EXPECT_TRUE(LMagasin->Lister().empty());
    auto LCertificat = Fabriquer("CN=Publication");
    ASSERT_TRUE(LMagasin->Ajouter(*LCertificat, "Mon certificat", false));
    // With the last argument true an entry already present is kept: the call succeeds, but the
    // friendly name stays "Mon certificat", as the listing below shows.
    ASSERT_TRUE(LMagasin->Ajouter(*LCertificat, "ignoré", true));

    // A second store object, opened by name, sees what the first one wrote: the entries live in
    // the files, not in the object.
    auto LEntrees = MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "MY")->Lister();
    ASSERT_EQ(LEntrees.size(), 1u);
    EXPECT_EQ(LEntrees[0].NomConvivial, "Mon certificat");
    EXPECT_TRUE(LEntrees[0].Certificat->AClePrivee());
    EXPECT_EQ(LEntrees[0].Certificat->EmpreinteSha1(), LCertificat->EmpreinteSha1());

    struct stat LInfos {};
    ASSERT_EQ(stat(LMagasin->FichierCle(LCertificat->EmpreinteSha1()).c_str(), &LInfos), 0);
    EXPECT_EQ(LInfos.st_mode & 0777, 0600u) << "the private key is readable by its owner only";

    EXPECT_TRUE(LMagasin->Supprimer(LCertificat->EmpreinteSha1()));
    EXPECT_TRUE(LMagasin->Lister().empty());
    // Removing an entry that is already gone is a failure with its own code, not a silent success.
    EXPECT_FALSE(LMagasin->Supprimer(LCertificat->EmpreinteSha1()));
    EXPECT_EQ(DerniereErreur(), CRYPT_E_NOT_FOUND);
}

TEST_F(MagasinFichiersTest, MagasinsInconnusEtNomsDangereux) {
    // A well-formed name that is no known store and a name that could lead out of the root get
    // different codes: the first is not found, the others are invalid.
    EXPECT_EQ(MagasinFichiers::Ouvrir(PorteeMagasin::Utilisateur, "Perso"), nullptr);
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    for (const char* LNom : {"", "..", "../MY", "a/b"}) {
        EXPECT_EQ(MagasinFichiers::Ouvrir(PorteeMagasin::Utilisateur, LNom), nullptr) << LNom;
        EXPECT_EQ(DerniereErreur(), ERROR_INVALID_NAME);
    }
}

TEST_F(MagasinFichiersTest, RootMontreLesAutoritesDuSysteme) {
    auto LSysteme = Fabriquer("CN=Autorité système");
    FDossier.Ecrire("autorites.pem", LSysteme->PEM());
    DefinirFichierAutoritesSysteme((FDossier / "autorites.pem").string());
    auto LRoot = MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "ROOT");
    auto LEntrees = LRoot->Lister();
    ASSERT_EQ(LEntrees.size(), 1u);
    // The system's authorities are shown in ROOT but do not belong to it: they carry the Systeme
    // mark, Supprimer refuses them, and the CA store does not show them.
    EXPECT_TRUE(LEntrees[0].Systeme);
    EXPECT_TRUE(LRoot->Contient(LSysteme->EmpreinteSha1()));
    EXPECT_FALSE(LRoot->Supprimer(LSysteme->EmpreinteSha1()));
    EXPECT_FALSE(
        MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "CA")->Contient(LSysteme->EmpreinteSha1()));
}

// The system's file is decoded once while it stays the same file; a new
// file in its place, or another file named, is read again.
TEST_F(MagasinFichiersTest, LesAutoritesDuSystemeSontRelesQuandLeFichierChange) {
    auto LPremiere = Fabriquer("CN=Première");
    auto LSeconde = Fabriquer("CN=Seconde");
    FDossier.Ecrire("autorites.pem", LPremiere->PEM());
    DefinirFichierAutoritesSysteme((FDossier / "autorites.pem").string());
    // Opens the store anew at each call, so whatever is remembered between two calls must outlive
    // the store object.
    auto LSysteme = [] {
        std::vector<std::shared_ptr<CertificatX509>> LCertificats;
        for (auto& LEntree : MagasinFichiers::Ouvrir(PorteeMagasin::Machine, "ROOT")->Lister())
            if (LEntree.Systeme) LCertificats.push_back(LEntree.Certificat);
        return LCertificats;
    };
    const auto LAvant = LSysteme();
    ASSERT_EQ(LAvant.size(), 1u);
    EXPECT_EQ(LAvant[0]->EmpreinteSha1(), LPremiere->EmpreinteSha1());
    const auto LEncore = LSysteme();
    ASSERT_EQ(LEncore.size(), 1u);
    // Compares addresses, not contents: the same object must come back. LAvant keeps the first one
    // alive, so a newly decoded certificate could not happen to take its address.
    EXPECT_EQ(LEncore[0].get(), LAvant[0].get()) << "the same file decoded again";

    // Replaced as the system does it: a new file renamed over the old one.
    FDossier.Ecrire("nouveau.pem", LPremiere->PEM() + LSeconde->PEM());
    // The rename puts a file with another inode in place, so the change can be noticed even when
    // both files were written within the same tick of the clock.
    std::filesystem::rename(FDossier / "nouveau.pem", FDossier / "autorites.pem");
    const auto LApres = LSysteme();
    ASSERT_EQ(LApres.size(), 2u);
    // Certificates are listed in the order of the file, the second one last.
    EXPECT_EQ(LApres[1]->EmpreinteSha1(), LSeconde->EmpreinteSha1());

    FDossier.Ecrire("autre.pem", LSeconde->PEM());
    DefinirFichierAutoritesSysteme((FDossier / "autre.pem").string());
    const auto LAutre = LSysteme();
    ASSERT_EQ(LAutre.size(), 1u);
    EXPECT_EQ(LAutre[0]->EmpreinteSha1(), LSeconde->EmpreinteSha1());
    // A file gone shows none.
    std::filesystem::remove(FDossier / "autre.pem");
    // The certificate decoded just before must not be served from memory once its file no longer
    // exists.
    EXPECT_TRUE(LSysteme().empty());
}

}  // namespace
}  // namespace vx::plateforme

namespace vx::plateforme {
namespace {

// A PKCS #12 bundle made by the system's own tool from a certificate, its
// key and its issuer.
TEST(CertificatX509, PaquetPKCS12AvecCleEtChaine) {
    tests::TDossierTemporaire LDossier;
    DemandeCertificat LDemande;
    LDemande.Sujet = "CN=Autorité";
    LDemande.Autorite = true;
    LDemande.Debut = std::time(nullptr) - 60;
    LDemande.Fin = LDemande.Debut + 86400;
    auto LAutorite = FabriquerCertificat(LDemande, nullptr);
    // The same request is reused for the server, so the authority mark has to be cleared, or the
    // server would be made an authority too.
    LDemande.Sujet = "CN=Serveur";
    LDemande.Autorite = false;
    LDemande.NumeroSerie = 2;
    auto LServeur = FabriquerCertificat(LDemande, LAutorite.get());
    ASSERT_TRUE(LAutorite && LServeur);
    // Each Ecrire writes its file and gives the path while the command is being built, so the
    // three inputs exist before openssl runs.
    const std::string LCommande =
        "openssl pkcs12 -export -in '" + LDossier.Ecrire("c.pem", LServeur->PEM()).string() +
        "' -inkey '" + LDossier.Ecrire("k.pem", LServeur->ClePEM()).string() + "' -certfile '" +
        LDossier.Ecrire("a.pem", LAutorite->PEM()).string() + "' -passout pass:secret -out '" +
        (LDossier / "paquet.p12").string() + "'";
    ASSERT_EQ(std::system(LCommande.c_str()), 0);
    std::ifstream LFichier(LDossier / "paquet.p12", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The stream
    // iterator takes each byte as it is, blanks included, which a binary bundle needs.
    const OctetsCert LPaquet((std::istreambuf_iterator<char>(LFichier)), {});

    std::shared_ptr<CertificatX509> LLu;
    std::vector<std::shared_ptr<CertificatX509>> LAutres;
    // The certificate that goes with the private key comes out alone in LLu; the rest of the
    // chain, here the authority, goes into LAutres.
    ASSERT_TRUE(CertificatX509::DepuisPKCS12(LPaquet, "secret", LLu, LAutres));
    EXPECT_EQ(LLu->EmpreinteSha1(), LServeur->EmpreinteSha1());
    EXPECT_TRUE(LLu->AClePrivee());
    ASSERT_EQ(LAutres.size(), 1u);
    EXPECT_EQ(LAutres[0]->EmpreinteSha1(), LAutorite->EmpreinteSha1());

    // A wrong password and bytes that are no bundle at all must be told apart by their codes, so
    // that a caller knows whether asking for the password again makes sense.
    EXPECT_FALSE(CertificatX509::DepuisPKCS12(LPaquet, "autre", LLu, LAutres));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PASSWORD);
    EXPECT_FALSE(CertificatX509::DepuisPKCS12(OctetsCert{1, 2, 3}, "secret", LLu, LAutres));
    EXPECT_EQ(DerniereErreur(), CRYPT_E_ASN1_BADTAG);
}

}  // namespace
}  // namespace vx::plateforme
