/*
 * Exercises certificates, the stores that hold them and the errors both raise, on certificates
 * made by the TPkiEssai base. Serveur() and Fabriquer() supply them, and Stocker() puts one in a
 * machine store and hands back what the store returned. Lookups, deletion and changes of key
 * rights then work on that result. The name and signature checks need no store. Error texts from
 * the platform are compared by their opening words and code, since a system message follows. The
 * last test puts a recorder in place of the window layer and checks what reaches it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/tests/PkiEssai.h"

namespace vx {
namespace {

class CertificatTest : public tests::TPkiEssai {
protected:
    // Returns what Ajouter gives back, not the certificate passed in: deletion and key rights are
    // asked of the stored one. The true given to OuvrirMagasinSysteme selects the machine store,
    // so a lookup in the user's store does not find it.
    RefPtr<ICertificat> Stocker(const PCertificat& ACertificat, const char16_t* AMagasin = u"MY") {
        auto LMagasin = OuvrirMagasinSysteme(AMagasin, true);
        auto LCertificat = CreerCertificat(ACertificat, false);
        return LMagasin->Ajouter(LCertificat, String());
    }
};

TEST_F(CertificatTest, ProprietesDUnCertificatServeur) {
    RefPtr<ICertificat> LCertificat = Serveur();
    EXPECT_EQ(LCertificat->UsagesCle(), 0x140u);
    EXPECT_EQ(LCertificat->UsagesEtendus(), UsageEtenduAuthentificationServeur);
    EXPECT_TRUE(LCertificat->AClePrivee());
    // The simple form gives the bare values; the X.500 form below puts the key before each one.
    EXPECT_EQ(LCertificat->NomSujet(CERT_SIMPLE_NAME_STR), u"serveur.test, Velmont, FR");
    EXPECT_EQ(LCertificat->NomEmetteur(CERT_X500_NAME_STR), u"CN=Racine de test, O=Velmont, C=FR");
    // The reverse flag changes the order of the parts and leaves each key and value as it was.
    EXPECT_EQ(LCertificat->NomEmetteur(CERT_X500_NAME_STR | CERT_NAME_STR_REVERSE_FLAG),
              u"C=FR, O=Velmont, CN=Racine de test");
    // Dates count in milliseconds. Thirty days make 2,592,000,000, more than a 32-bit int holds,
    // hence the LL on the first factor.
    EXPECT_EQ(LCertificat->FinValidite() - LCertificat->DebutValidite(), 30LL * 86400 * 1000);
    // Forty hexadecimal digits for the 20 bytes that the raw property gives below.
    EXPECT_EQ(THlpCertificat::EmpreinteSha1DeCertificat(LCertificat).size(), 40u);
    EXPECT_EQ(THlpCertificat::ObjetDeCertificat(LCertificat), u"serveur.test, Velmont, FR");
    // A null certificate gives an empty text, so callers may ask without testing first.
    EXPECT_EQ(THlpCertificat::ObjetDeCertificat(nullptr), u"");
    EXPECT_EQ(LCertificat->Propriete(CERT_SHA1_HASH_PROP_ID).size(), 20u);
    // A property that is not set and an identifier that is not known both answer with no bytes
    // instead of throwing.
    EXPECT_TRUE(LCertificat->Propriete(CERT_FRIENDLY_NAME_PROP_ID).empty());
    EXPECT_TRUE(LCertificat->Propriete(999).empty());
}

// The subject as simple name: every value, in the order of the name, the
// values of one part joined by " + ", quoted when they hold a separator.
TEST_F(CertificatTest, LObjetDUnCertificatDonneToutesLesValeursDuSujet) {
    // Sujet is UTF-8 and Objet UTF-16, so each accented case also checks the conversion. The clef
    // sign lies outside the basic plane: four bytes in the first, two units in the second.
    struct Cas {
        std::string Sujet;
        String Objet;
    };
    const Cas cas[] = {
        {"C=FR, O=Collège Nord, CN=Serveur ENT", u"FR, Collège Nord, Serveur ENT"},
        {"CN=Serveur ENT", u"Serveur ENT"},
        {"CN=Serveur ENT, O=Collège Nord, C=FR", u"Serveur ENT, Collège Nord, FR"},
        {"C=FR, O=Collège Nord, OU=Vie scolaire, OU=Intendance, CN=Serveur",
         u"FR, Collège Nord, Vie scolaire, Intendance, Serveur"},
        {"O=Lycée Émile-Zola, CN=Élève Ægir Œuvre ☃ 𝄞", u"Lycée Émile-Zola, Élève Ægir Œuvre ☃ 𝄞"},
        {"C=FR, CN=Serveur + OU=Vie scolaire", u"FR, Serveur + Vie scolaire"},
        {"O=\"Nord, Sud\", CN=Serveur", u"\"Nord, Sud\", Serveur"},
        {"", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Sujet);
        const PCertificat LFabrique = Fabriquer(c.Sujet, Racine.get(), false, 20);
        // ASSERT ends the whole test here, remaining cases included, because the lines below need
        // a certificate.
        ASSERT_NE(LFabrique, nullptr);
        RefPtr<ICertificat> LCertificat = CreerCertificat(LFabrique, false);
        // The helper and the direct call must agree, so a change to either one alone shows up
        // here.
        EXPECT_EQ(THlpCertificat::ObjetDeCertificat(LCertificat), c.Objet);
        EXPECT_EQ(LCertificat->NomSujet(CERT_SIMPLE_NAME_STR), c.Objet);
    }
}

TEST_F(CertificatTest, SignatureVerifieeEtAlgorithmesRefuses) {
    RefPtr<ICertificat> LCertificat = Serveur();
    const Octets LDonnees{'d', 'o', 'c'};
    const Octets LSignature = LCertificat->Signer(LDonnees, plateforme::BCRYPT_SHA256_ALG_HANDLE);
    // Rebuilt from the DER bytes alone, so it holds the public key and no private one. It can
    // verify and encipher, while signing with it must fail.
    RefPtr<ICertificat> LPublic = ChargerCertificat(LCertificat->Contexte(false)->DER());
    EXPECT_NO_THROW(
        LPublic->VerifierSignature(LDonnees, LSignature, plateforme::BCRYPT_SHA256_ALG_HANDLE));
    try {
        // The signature is good but belongs to other data, so the failure comes from the
        // comparison and not from a malformed signature.
        LPublic->VerifierSignature(Octets{'x'}, LSignature, plateforme::BCRYPT_SHA256_ALG_HANDLE);
        FAIL();
    } catch (const EExceptionChiffrement& E) {
        // rfind with position 0 gives 0 only when the message starts with this text. What follows
        // the colon is the system's own wording and is left open.
        EXPECT_EQ(
            E.Message().rfind(
                u"La vérification de la signature a échoué (BCryptVerifySignature, 0x80090006) : ",
                0),
            0u)
            << E.what();
    }
    try {
        LPublic->Signer(LDonnees, plateforme::BCRYPT_SHA256_ALG_HANDLE);
        FAIL();
    } catch (const EExceptionChiffrement& E) {
        EXPECT_EQ(E.Message(), u"Impossible d'accéder à la clé privée du certificat.");
    }
    try {
        // This certificate does have its private key, so the refusal concerns the algorithm. The
        // message shows the handle itself as eight hexadecimal digits.
        LCertificat->Signer(LDonnees, plateforme::BCRYPT_MD5_ALG_HANDLE);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(),
                  u"L'algorithme de hachage 0x00000021 n'est pas géré par l'ancienne API "
                  u"cryptographque.");
    }
    Octets LClair;
    // Enciphered with the public half and deciphered with the certificate that holds the private
    // key.
    const Octets LChiffre = LPublic->Chiffrer("secret", 6, BCRYPT_PAD_OAEP);
    EXPECT_TRUE(
        LCertificat->EssayerDechiffrer(LChiffre.data(), LChiffre.size(), BCRYPT_PAD_OAEP, LClair));
    EXPECT_EQ(std::string(LClair.begin(), LClair.end()), "secret");
    // The wrong padding is tried on PKCS #1 v1.5 data read as OAEP: the OAEP
    // label digest cannot match by chance. The other way round would be a
    // flaky check, since OAEP output passes the v1.5 padding test about once
    // in four hundred draws.
    const Octets LChiffreV15 = LPublic->Chiffrer("secret", 6, BCRYPT_PAD_PKCS1);
    EXPECT_TRUE(LCertificat->EssayerDechiffrer(LChiffreV15.data(), LChiffreV15.size(),
                                               BCRYPT_PAD_PKCS1, LClair));
    EXPECT_EQ(std::string(LClair.begin(), LClair.end()), "secret");
    EXPECT_FALSE(LCertificat->EssayerDechiffrer(LChiffreV15.data(), LChiffreV15.size(),
                                                BCRYPT_PAD_OAEP, LClair));
    // LClair still held "secret" from the call before, so this shows that a failure empties the
    // output.
    EXPECT_TRUE(LClair.empty());
}

TEST_F(CertificatTest, NumeroDeSerieEtEmetteur) {
    // Serial 0x00A1B2 is written A1 B2 in the certificate (sign byte 00 first):
    // least significant byte first, B2 A1 00.
    RefPtr<ICertificat> LCertificat = Serveur(false, 0xA1B2);
    const String LEmetteur = u"CN=Racine de test, O=Velmont, C=FR";
    // The serial goes in least significant byte first, with the sign byte last: 0x00A1B2 becomes
    // B2 A1 00.
    EXPECT_TRUE(LCertificat->CorrespondA(LEmetteur, {0xB2, 0xA1, 0x00}));
    EXPECT_TRUE(LCertificat->CorrespondA(LEmetteur, {0xB2, 0xA1}))
        << "without its leading zero byte";
    // Lengths are not treated alike. The certificate holds three bytes: two are accepted because
    // the one left out is zero, but four are refused even though the extra one is zero too.
    EXPECT_FALSE(LCertificat->CorrespondA(LEmetteur, {0xB2, 0xA1, 0x00, 0x00}))
        << "one byte longer";
    // The right serial under another issuer is no match: the pair identifies a certificate, not
    // the number alone.
    EXPECT_FALSE(LCertificat->CorrespondA(u"CN=Autre", {0xB2, 0xA1}));

    Stocker(LCertificat->Contexte(false));
    auto LMagasin = OuvrirMagasinSysteme(u"MY", true);
    EXPECT_TRUE(LMagasin->ParEmetteurEtNumeroSerie(LEmetteur, {0xB2, 0xA1}));
    EXPECT_TRUE(
        LMagasin->ParEmetteurEtNumeroSerie(u"C=FR, O=Velmont, CN=Racine de test", {0xB2, 0xA1}))
        << "the issuer written the other way round is found by the second walk";
    // Right issuer, but the lowest byte is B3 instead of B2. A miss gives a null reference, not an
    // exception.
    EXPECT_FALSE(LMagasin->ParEmetteurEtNumeroSerie(LEmetteur, {0xB3, 0xA1}));
}

TEST_F(CertificatTest, MagasinAjoutRechercheEtSuppression) {
    // Kept from the store's answer, because this is the reference handed to Supprimer further
    // down.
    RefPtr<ICertificat> LCertificat = Stocker(Serveur()->Contexte(false));
    ASSERT_TRUE(LCertificat);
    EXPECT_TRUE(LCertificat->AClePrivee()) << "the store keeps the private key";
    const String LEmpreinte = THlpCertificat::EmpreinteSha1DeCertificat(LCertificat);
    EXPECT_TRUE(THlpCertificat::CertificatParEmpreinteSha1(LEmpreinte));
    // An empty thumbprint matches nothing, even with a certificate in the store.
    EXPECT_FALSE(THlpCertificat::CertificatParEmpreinteSha1(u""));
    EXPECT_TRUE(
        CertificatParEmpreinteEtUsages(u"MY", LEmpreinte, UsageCleSignatureNumerique, true));
    EXPECT_FALSE(
        CertificatParEmpreinteEtUsages(u"MY", LEmpreinte, UsageCleSignatureCertificat, true))
        << "a required key usage is missing";
    // Zero asks for no key usage, so the store is the only thing that can make this lookup fail.
    EXPECT_FALSE(CertificatParEmpreinteEtUsages(u"MY", LEmpreinte, 0, false))
        << "not in the user's store";

    auto LMagasin = OuvrirMagasinSysteme(u"MY", true);
    // Neither the case nor the whole name has to match: the subject reads "serveur.test, Velmont,
    // FR".
    EXPECT_TRUE(LMagasin->ParSujet(u"SERVEUR.TEST"));
    EXPECT_FALSE(LMagasin->ParSujet(u"inconnu"));
    LMagasin->Supprimer(LCertificat);
    EXPECT_TRUE(LMagasin->Certificats().empty());
    try {
        // The store is empty by now, so this deletion finds nothing and must throw, with the code
        // for an object not found.
        LMagasin->Supprimer(Serveur());
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message().rfind(u"Échec de la suppression d'un certificat d'un magasin de "
                                    u"certificats [0x80092004] : ",
                                    0),
                  0u)
            << E.what();
    }
}

TEST_F(CertificatTest, ErreursDOuvertureEtDeChargement) {
    try {
        OuvrirMagasinSysteme(u"Inconnu", false);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(
            E.Message().rfind(
                u"Impossible d'ouvrir le magasin de certificats \"Inconnu\" [0x00000002] : ", 0),
            0u)
            << E.what();
    }
    try {
        // Three bytes that form no ASN.1 certificate, which the decoder reports as a bad tag.
        ChargerCertificat({1, 2, 3});
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message().rfind(u"Impossible de charger le certificat [0x8009310B] : ", 0), 0u)
            << E.what();
    }
    const Octets LNom = EncoderNomCertificat(X509_ASN_ENCODING, u"CN=A, O=B", CERT_X500_NAME_STR);
    EXPECT_EQ(NomCertificatEnTexte(X509_ASN_ENCODING, LNom, CERT_OID_NAME_STR),
              u"2.5.4.3=A, 2.5.4.10=B");
    // A text with no key and equals sign is refused by an exception, not turned into an empty
    // name.
    EXPECT_THROW(EncoderNomCertificat(X509_ASN_ENCODING, u"pas un nom", CERT_X500_NAME_STR),
                 Exception);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST_F(CertificatTest, DroitsDeLaClePrivee) {
    RefPtr<ICertificat> LCertificat = Stocker(Serveur()->Contexte(false));
    // The key of a stored certificate is a file named after its thumbprint, in the folder of its
    // store. The test reads the rights from that file and not through the certificate.
    const std::string LCle = (FDossier / "machine" / "MY").string() + "/" +
                             Utf16VersUtf8(THlpCertificat::EmpreinteSha1DeCertificat(LCertificat)) +
                             ".key";
    struct stat LInfos {};
    ASSERT_EQ(stat(LCle.c_str(), &LInfos), 0);
    // The mask drops the file type bits that st_mode also carries. A newly stored key is open to
    // its owner alone.
    EXPECT_EQ(LInfos.st_mode & 0777, 0600u);
    // Read for everyone, and the owner keeps full use.
    LCertificat->AffecterDroitsClePrivee(u"D:(A;;FA;;;OW)(A;;FR;;;WD)");
    ASSERT_EQ(stat(LCle.c_str(), &LInfos), 0);
    // FA for OW gives the owner read and write, 6. FR for WD gives read to everyone, 4 for the
    // group and 4 for the others, hence 0644.
    EXPECT_EQ(LInfos.st_mode & 0777, 0644u);
    try {
        LCertificat->AffecterDroitsClePrivee(u"D:(pas du SDDL");
        FAIL();
    } catch (const Exception& E) {
        // The comparison stops just after "0x", so any error code is accepted for a text that does
        // not parse.
        EXPECT_EQ(E.Message().rfind(u"Impossible de modifier les droits du conteneur de la clé "
                                    u"privée du certificat importé [0x",
                                    0),
                  0u);
    }
    RefPtr<ICertificat> LHorsMagasin = Serveur();
    // The SDDL is valid here. The call fails because the certificate, though it has a private key,
    // was not put in a store.
    EXPECT_THROW(LHorsMagasin->AffecterDroitsClePrivee(u"D:(A;;FR;;;WD)"), Exception);
}

}  // namespace
}  // namespace vx

#include "transport/certificats/DialoguesCertificats.h"

namespace vx {
namespace {

// Stands in for the window layer: it keeps the arguments of each call so that the test can read
// them, and shows nothing.
class TDialoguesEssai : public Implements<TObjetInterfacable, IDialoguesCertificats> {
public:
    void ImporterCertificatParAssistant(void*, const String& ATitre,
                                        const RefPtr<IMagasinCertificats>&,
                                        bool AOrdinateurLocal) override {
        Titre = ATitre;
        Local = AOrdinateurLocal;
    }
    void AfficherCertificat(void*, const RefPtr<ICertificat>& ACertificat) override {
        Affiche = ACertificat;
    }
    RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin,
                                          void*) override {
        auto LCertificats = AMagasin->Certificats();
        // An empty list has no front to read, so an empty store answers null, as if nothing had
        // been chosen.
        return LCertificats.empty() ? nullptr : LCertificats.front();
    }
    String Titre;
    // Starts at false so that finding it true proves the argument was passed on.
    bool Local = false;
    RefPtr<ICertificat> Affiche;
};

TEST_F(CertificatTest, LesDialoguesPassentParLaCoucheFenetres) {
    auto LMagasin = OuvrirMagasinSysteme(u"MY", true);
    try {
        // Must come before the recorder is registered: with no dialogs set, the call throws
        // instead of returning null.
        ChoisirCertificat(LMagasin, nullptr);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Les dialogues de certificats ne sont pas disponibles.");
    }
    RefPtr<TDialoguesEssai> LDialogues = Creer<TDialoguesEssai>();
    ReglerEchange(&DefinirDialoguesCertificats, LDialogues);
    ImporterCertificatParAssistant(nullptr, u"Importer", LMagasin, true);
    EXPECT_EQ(LDialogues->Titre, u"Importer");
    EXPECT_TRUE(LDialogues->Local);
    // Nothing has been stored yet, so the recorder answers null and that null must come through
    // unchanged.
    EXPECT_FALSE(ChoisirCertificat(LMagasin, nullptr));
    RefPtr<ICertificat> LCertificat = Stocker(Serveur()->Contexte(false));
    // LMagasin was opened before the certificate was added and must still list it. Thumbprints are
    // compared because the store may hand out another object for the same certificate.
    EXPECT_EQ(THlpCertificat::EmpreinteSha1DeCertificat(ChoisirCertificat(LMagasin, nullptr)),
              THlpCertificat::EmpreinteSha1DeCertificat(LCertificat));
    AfficherCertificat(nullptr, LCertificat);
    // Here the pointers themselves must be equal: the dialog receives the very object the caller
    // passed.
    EXPECT_EQ(LDialogues->Affiche.get(), LCertificat.get());
}

}  // namespace
}  // namespace vx
