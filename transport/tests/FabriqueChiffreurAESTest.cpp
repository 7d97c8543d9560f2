// The AES factory: implementation choice, derivation from secrets, channel
// ciphers, random bytes, the self-test, and the serialisable AES cipher.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "platform/hachage/Empreinte.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/chiffrement/ChiffreurAESSerialisable.h"
#include "transport/chiffrement/ChiffreurSymetriqueCapi.h"
#include "transport/chiffrement/ChiffreurSymetriqueCng.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
namespace P = plateforme;

// 41 bytes, so not a whole number of 16-byte blocks: padding brings the ciphertext to 48.
const Octets kMessage = Ascii("Un message de quelques dizaines d'octets.");

// The channel keys, the mask and the choice of implementation are settings that outlive a test.
// The destructor puts them back after each one, even when an ASSERT ended it early, so the tests
// can run in any order. A test that changes another such setting needs its reset added here.
class FabriqueChiffreurAES : public ::testing::Test {
protected:
    ~FabriqueChiffreurAES() override {
        DefinirUtiliserCapiPourAES(false);
        DefinirCleCanalParDefaut(Octets(kCleCanalParDefaut.begin(), kCleCanalParDefaut.end()));
        DefinirCleAuthentificationFixe(
            Octets(kCleAuthentificationFixe.begin(), kCleAuthentificationFixe.end()));
        DefinirMasqueChiffreurAESSerialisable(kMasqueChiffreurAESSerialisable);
        // Ends the test as a thread would end, by running the finalisers of per-thread class
        // resources.
        TClasseFinalisable::FinaliserTout(cfFinalisationThread);
    }
};

// Looks at the concrete type behind the pointer; a null cipher gives false.
template <class T>
bool EstDe(const PChiffreur& AChiffreur) {
    return dynamic_cast<T*>(AChiffreur.get()) != nullptr;
}

// The cipher of d = SHA-384(secret): key d[0..31], vector d[32..47],
// computed here without the factory.
PChiffreur AttenduDepuisSecret(const Octets& ASecret) {
    const auto d =
        P::CalculerEmpreinte(P::AlgorithmeEmpreinte::SHA384, ASecret.data(), ASecret.size());
    // SHA-384 gives 48 bytes, which splits exactly into a 32-byte key and a 16-byte vector with
    // nothing left over.
    return CreerChiffreurAES(Octets(d.begin(), d.begin() + 32), Octets(d.begin() + 32, d.end()));
}

// The older implementation needs two conditions together: the setting is on and no vector is
// given. With a vector, the CNG class is used even while the setting is on. The last check shows
// that the setting reaches 3DES as well as AES.
TEST_F(FabriqueChiffreurAES, LAncienneImplementationSeulementSansVecteurQuandDemandee) {
    const Octets cle(16, 1), vecteur(16, 2);
    EXPECT_TRUE(EstDe<TChiffreurSymetriqueCng>(CreerChiffreurAES(cle, {})));
    DefinirUtiliserCapiPourAES(true);
    EXPECT_TRUE(EstDe<TChiffreurSymetriqueCapi>(CreerChiffreurAES(cle, {})));
    EXPECT_TRUE(EstDe<TChiffreurSymetriqueCng>(CreerChiffreurAES(cle, vecteur)));
    EXPECT_TRUE(EstDe<TChiffreurSymetriqueCapi>(
        CreerChiffreurSymetrique(P::BCRYPT_3DES_CBC_ALG_HANDLE, Octets(24, 3), {})));
}

TEST_F(FabriqueChiffreurAES, LeSecretDonneCleEtVecteurParSha384) {
    // An ordinary secret, an empty one, and one of 200 bytes, longer than the 128-byte block
    // SHA-384 works on.
    for (const Octets& secret : {Ascii("secret de session"), Octets{}, Octets(200, 0xEE)}) {
        const Octets e = CreerChiffreurAESDepuisSecret(secret)->Chiffrer(kMessage);
        EXPECT_EQ(e, AttenduDepuisSecret(secret)->Chiffrer(kMessage));
        EXPECT_EQ(e.size(), 48u);
    }
    // A text is its UTF-8 bytes.
    EXPECT_EQ(CreerChiffreurAESDepuisTexte(u"clé")->Chiffrer(kMessage),
              AttenduDepuisSecret(Ascii("cl\xC3\xA9"))->Chiffrer(kMessage));
}

TEST_F(FabriqueChiffreurAES, UnCaractereDeDifferenceChangeLeChiffreur) {
    // Key and vector both come from the text and nothing random enters, so equal texts give equal
    // ciphertexts. The equality checks throughout these tests depend on that.
    const Octets a = CreerChiffreurAESDepuisTexte(u"Alpha-1")->Chiffrer(kMessage);
    EXPECT_EQ(CreerChiffreurAESDepuisTexte(u"Alpha-1")->Chiffrer(kMessage), a);
    EXPECT_NE(CreerChiffreurAESDepuisTexte(u"Alpha-2")->Chiffrer(kMessage), a);
}

TEST_F(FabriqueChiffreurAES, SecretAbsentOuVide) {
    // An absent secret and an empty one are different cases: nullopt gives a null pointer, which
    // callers have to test for, while zero bytes give a working cipher derived from the hash of
    // nothing.
    EXPECT_EQ(CreerChiffreurAESSecretOptionnel(std::nullopt), nullptr);
    PChiffreur vide = CreerChiffreurAESSecretOptionnel(Octets{});
    ASSERT_NE(vide, nullptr);
    EXPECT_EQ(vide->Chiffrer(kMessage), AttenduDepuisSecret({})->Chiffrer(kMessage));
}

TEST_F(FabriqueChiffreurAES, LeChiffreurParDefautSuitLaCleReglee) {
    const Octets cle(kCleCanalParDefaut.begin(), kCleCanalParDefaut.end());
    const Octets e = CreerChiffreurAESParDefaut()->Chiffrer(kMessage);
    // Built directly, without the factory, to fix what the default cipher is: AES-CBC under the
    // 16-byte channel key with a vector of 16 zero bytes.
    const PChiffreur zero =
        Creer<TChiffreurSymetriqueCng>(P::BCRYPT_AES_CBC_ALG_HANDLE, cle, Octets(16, 0));
    EXPECT_EQ(e, zero->Chiffrer(kMessage));
    // The setting is read when a cipher is created, so one made after this call uses the new key.
    DefinirCleCanalParDefaut(Octets(16, 0x77));
    EXPECT_NE(CreerChiffreurAESParDefaut()->Chiffrer(kMessage), e);
    EXPECT_EQ(CreerChiffreurAESParDefaut()->Dechiffrer(
                  CreerChiffreurAES(Octets(16, 0x77), {})->Chiffrer(kMessage)),
              kMessage);
    // A key of another size is refused and the one in force stays.
    AttendreErreur<EArgumentException>([] { DefinirCleCanalParDefaut(Octets(15, 1)); },
                                       U8("La valeur de CleCanalParDefaut doit avoir 16 éléments"));
    EXPECT_EQ(CleCanalParDefaut(), Octets(16, 0x77));
}

TEST_F(FabriqueChiffreurAES, LeChiffreurDAuthentificationFixeSuitSonReglage) {
    const Octets cle(kCleAuthentificationFixe.begin(), kCleAuthentificationFixe.end());
    const Octets e = CreerChiffreurAESAuthentificationFixe()->Chiffrer(kMessage);
    EXPECT_EQ(e, CreerChiffreurAES(cle, {})->Chiffrer(kMessage));
    // A key of its own: the default channel key reads nothing of it.
    EXPECT_NE(cle, CleCanalParDefaut());
    Octets clair;
    // Deciphering under the wrong key can by chance end in valid padding and report success. The
    // check therefore fails only if the call succeeds and also gives back the message.
    EXPECT_FALSE(CreerChiffreurAESParDefaut()->EssayerDechiffrer(e, clair) && clair == kMessage);
    DefinirCleAuthentificationFixe(Octets(16, 0x5A));
    EXPECT_EQ(CreerChiffreurAESAuthentificationFixe()->Dechiffrer(
                  CreerChiffreurAES(Octets(16, 0x5A), {})->Chiffrer(kMessage)),
              kMessage);
    // 17 bytes is one too many, where the channel key test tries one too few; the key set just
    // before has to survive the refusal.
    AttendreErreur<EArgumentException>(
        [] { DefinirCleAuthentificationFixe(Octets(17, 1)); },
        U8("La valeur de CleAuthentificationFixe doit avoir 16 éléments"));
    EXPECT_EQ(CleAuthentificationFixe(), Octets(16, 0x5A));
}

TEST_F(FabriqueChiffreurAES, TextesDesCanaux) {
    // The login text is folded to lower case without accents and enclosed in "$", so different
    // spellings of one login lead to the same cipher.
    EXPECT_EQ(TexteCanalLogin(U8("ÉLÈVE.Durand")), u"$eleve.durand$");
    // Turkish i's are folded whatever the options.
    EXPECT_EQ(TexteCanalLogin(U8("Yıldız")), u"$yildiz$");
    // The login-and-password text keeps what the options do not ignore.
    EXPECT_EQ(TexteCanalLoginMotDePasse(U8("Élève"), {}, u"Secret-1"), U8("$Élève-Secret-1$"));
    // Ignoring case alone lowers the letters but keeps the accents, "Élève" to "élève". Ignoring
    // non-spacing marks alone does the reverse, "Élève" to "Eleve". The password after the dash is
    // untouched in both.
    EXPECT_EQ(
        TexteCanalLoginMotDePasse(U8("Élève"), {TOptionComparaison::ocIgnorerCasse}, u"Secret-1"),
        U8("$élève-Secret-1$"));
    EXPECT_EQ(TexteCanalLoginMotDePasse(U8("Élève"), {TOptionComparaison::ocIgnorerNonEspacants},
                                        u"Secret-1"),
              U8("$Eleve-Secret-1$"));
}

TEST_F(FabriqueChiffreurAES, ChiffreursDeLogin) {
    // Follows the chain from login to folded text to secret to cipher: "ÉLÈVE" and "eleve" both
    // become "$eleve$", so all three ciphertexts match.
    const Octets e = CreerChiffreurAESLogin(U8("ÉLÈVE"))->Chiffrer(kMessage);
    EXPECT_EQ(CreerChiffreurAESLogin(u"eleve")->Chiffrer(kMessage), e);
    EXPECT_EQ(CreerChiffreurAESDepuisTexte(u"$eleve$")->Chiffrer(kMessage), e);
    const TOptionsComparaison casse{TOptionComparaison::ocIgnorerCasse};
    // With case ignored the login becomes "dupont" while the password keeps its capitals, giving
    // the text "$dupont-MotDePasse$".
    const Octets lmp =
        CreerChiffreurAESLoginMotDePasse(u"Dupont", casse, u"MotDePasse")->Chiffrer(kMessage);
    EXPECT_EQ(CreerChiffreurAESDepuisTexte(u"$dupont-MotDePasse$")->Chiffrer(kMessage), lmp);
    // The password is used exactly.
    EXPECT_NE(CreerChiffreurAESLoginMotDePasse(u"Dupont", casse, u"motdepasse")->Chiffrer(kMessage),
              lmp);
    // From the enciphered values the sign-in holds: the same ciphers.
    EXPECT_EQ(CreerChiffreurAESLogin(TypeLoginChiffre::Create(U8("ÉLÈVE")))->Chiffrer(kMessage), e);
    EXPECT_EQ(CreerChiffreurAESLoginMotDePasse(TypeLoginChiffre::Create(u"Dupont"), casse,
                                               TypeMotDePasseChiffre::Create(u"MotDePasse"))
                  ->Chiffrer(kMessage),
              lmp);
}

TEST_F(FabriqueChiffreurAES, OctetsAleatoires) {
    EXPECT_TRUE(OctetsAleatoires(0).empty());
    const Octets a = OctetsAleatoires(32), b = OctetsAleatoires(32);
    EXPECT_EQ(a.size(), 32u);
    // Two draws of 32 bytes coincide with a probability of 1 in 2^256, so equality would mean the
    // generator repeats itself.
    EXPECT_NE(a, b);
    Octets tampon(64, 0);
    // Fills only positions 16 to 47 of the 64. The 16 zero bytes on each side serve as guards that
    // reveal a write before or past the requested range.
    GenererOctetsAleatoires(tampon.data() + 16, 32);
    EXPECT_EQ(Octets(tampon.begin(), tampon.begin() + 16), Octets(16, 0));
    EXPECT_EQ(Octets(tampon.begin() + 48, tampon.end()), Octets(16, 0));
    EXPECT_NE(Octets(tampon.begin() + 16, tampon.begin() + 48), Octets(32, 0));
}

TEST_F(FabriqueChiffreurAES, AutoTestReussiGardeLaPremiereImplementation) {
    // Turned on first so that the final check shows the self-test switching it off, and not merely
    // a setting that was off from the start.
    DefinirUtiliserCapiPourAES(true);
    EXPECT_FALSE(AutoTesterChiffreurAES());
    EXPECT_FALSE(UtiliserCapiPourAES());
}

// --- Serialisable AES cipher

using PFormateur = Possede<TBinaryFormatter>;

// Serialises into the formatter's own stream. The bytes are returned by value, so they outlive the
// formatter, which is released on return; the object stays with the caller.
Octets Ecrire(TObject* AObjet) {
    PFormateur f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), nullptr));
    f->WriteObjet(AObjet, nullptr);
    return f->GetFlux()->GetContenu();
}

// The object read back outlives the formatter and belongs to the caller, who ends it with
// Detruire.
TObject* Lire(const Octets& AOctets) {
    PFormateur f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
    return f->ReadObjet(nullptr);
}

// XOR with one byte repeated over the data: applying the same mask twice restores the input, and a
// mask of 0 changes nothing.
Octets Masque(const Octets& AOctets, Octet AMasque) {
    Octets r(AOctets);
    for (Octet& o : r) o ^= AMasque;
    return r;
}

// Four bytes, lowest first: 25 gives 19 00 00 00 in hex.
Octets Longueur(std::uint32_t N) {
    return {Octet(N), Octet(N >> 8), Octet(N >> 16), Octet(N >> 24)};
}

TEST_F(FabriqueChiffreurAES, LeChiffreurSerialisableVoyageMasque) {
    const Octets cle = Hexa("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    const Octets vecteur = Hexa("F0E0D0C0B0A090807060504030201000");
    auto* envoye = Creer<TChiffreurAESSerialisable>(false);
    envoye->Initialiser(cle, vecteur);
    const Octets octets = Ecrire(envoye);

    // The expected stream is assembled by hand, which pins the format for both ends: name length
    // 25, the class name in upper case, then key and vector, each preceded by its length. That
    // makes 4 + 25 + 4 + 32 + 4 + 16 = 85 bytes.
    Octets attendu = Longueur(25);
    for (char c : std::string_view("TCHIFFREURAESSERIALISABLE"))
        attendu.push_back(static_cast<Octet>(c));
    for (const Octets* partie : {&cle, &vecteur}) {
        const Octets l = Longueur(static_cast<std::uint32_t>(partie->size()));
        attendu.insert(attendu.end(), l.begin(), l.end());
        // Only the contents are masked; the length in front goes in clear, since the reader needs
        // it first.
        const Octets m = Masque(*partie, kMasqueChiffreurAESSerialisable);
        attendu.insert(attendu.end(), m.begin(), m.end());
    }
    EXPECT_EQ(octets, attendu);

    auto* recu = dynamic_cast<TChiffreurAESSerialisable*>(Lire(octets));
    ASSERT_NE(recu, nullptr);
    const Octets e = recu->Chiffrer(kMessage);
    EXPECT_EQ(e, CreerChiffreurAES(cle, vecteur)->Chiffrer(kMessage));
    // Checks the other direction too: the sending object can read what the received one
    // enciphered.
    EXPECT_EQ(envoye->Dechiffrer(e), kMessage);
    EXPECT_TRUE(recu->EstOperationnel());
    recu->Detruire();
    envoye->Detruire();
}

TEST_F(FabriqueChiffreurAES, UnMasqueReglePartage) {
    DefinirMasqueChiffreurAESSerialisable(0x00);
    const Octets cle(16, 0x11);
    auto* envoye = Creer<TChiffreurAESSerialisable>(false);
    envoye->Initialiser(cle, {});
    // The stream ends with the vector, which is empty here and so reduced to its 4-byte length.
    // The 20 bytes before that are the key's length and its 16 bytes, hence the range from end -
    // 24 to end - 4 below.
    const Octets octets = Ecrire(envoye);
    envoye->Detruire();
    // With a mask of 0 the key travels as it is.
    EXPECT_EQ(Octets(octets.end() - 24, octets.end() - 4), [&] {
        Octets r = Longueur(16);
        r.insert(r.end(), cle.begin(), cle.end());
        return r;
    }());
}

TEST_F(FabriqueChiffreurAES, UnChiffreurSerialisableVideNeChiffreRien) {
    auto* vide = Creer<TChiffreurAESSerialisable>(false);
    EXPECT_FALSE(vide->EstOperationnel());
    // Starts with one byte to show that a refused deciphering empties its output. The Essayer form
    // reports the missing key by returning false, while Chiffrer throws for it.
    Octets clair = {1};
    EXPECT_FALSE(vide->EssayerDechiffrer(Octets(16, 0), clair));
    EXPECT_TRUE(clair.empty());
    AttendreErreur<EExceptionChiffrement>([&] { vide->Chiffrer(kMessage); },
                                          U8("Échec de l'opération de chiffrement"));
    vide->Detruire();
}

TEST_F(FabriqueChiffreurAES, UnChiffreurSerialisableAvecUneMauvaiseCleEstRefuseALaLecture) {
    auto* envoye = Creer<TChiffreurAESSerialisable>(false);
    envoye->Initialiser(Octets(16, 1), {});
    Octets octets = Ecrire(envoye);
    envoye->Detruire();
    // The empty vector (its length, the last 4 bytes, is 0) becomes 8 bytes,
    // half a block.
    octets.back() = 0;
    // The length is stored lowest byte first, so its first byte alone turns 0 into 8.
    octets[octets.size() - 4] = 8;
    // Supplies the 8 bytes now announced. Without them the stream would stop short, and the test
    // would no longer reach the vector's size.
    octets.insert(octets.end(), 8, 0);
    // The error comes from the reading itself, before anyone uses the cipher.
    AttendreErreur<EExceptionChiffrement>([&] { Lire(octets); },
                                          U8("Échec de l'opération de chiffrement"));
}

}  // namespace
}  // namespace vx
