// Digests of buffers, texts and streams, and their hexadecimal forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/FileStream.h"
#include "platform/hachage/Empreinte.h"
#include "testing/DossierTemporaire.h"
#include "transport/hachage/Hachage.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
namespace P = plateforme;

// Longueur counts bytes, and Abc holds two hexadecimal digits for each of them: 16 bytes of MD5
// make 32 digits.
struct VecteurPublie {
    P::BCRYPT_ALG_HANDLE Algo;
    std::uint32_t Longueur;
    const char* Abc;  // digest of "abc"
};

const VecteurPublie kVecteurs[] = {
    {P::BCRYPT_MD5_ALG_HANDLE, 16, "900150983CD24FB0D6963F7D28E17F72"},
    {P::BCRYPT_SHA1_ALG_HANDLE, 20, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {P::BCRYPT_SHA256_ALG_HANDLE, 32,
     "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {P::BCRYPT_SHA384_ALG_HANDLE, 48,
     "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C82"
     "5A7"},
};

// Both ways of computing a digest: one call, or a hash object (and real
// handles in place of the pseudo-handles).
const TypeRestrictionsCng kRestrictions[] = {
    {}, {.SansSupportPseudoHandlesBCrypt = true, .SansBCryptHash = true}};

class Hachage_ : public ::testing::Test {
protected:
    // gtest builds one fixture per test, so the thread-level finalisation runs after every test
    // and not once for the whole suite.
    ~Hachage_() override { TClasseFinalisable::FinaliserTout(cfFinalisationThread); }
};

TEST_F(Hachage_, VecteursPubliesParLesDeuxChemins) {
    for (const TypeRestrictionsCng& r : kRestrictions) {
        // Lives for one pass of the loop, so the former restrictions are back before the next pass
        // sets its own.
        TRestrictionsTemporaires restrictions(r);
        for (const VecteurPublie& v : kVecteurs) {
            SCOPED_TRACE(v.Abc);
            EXPECT_EQ(Hachage::LongueurEmpreinte(v.Algo), v.Longueur);
            Octets empreinte(v.Longueur);
            Hachage::Hacher(v.Algo, "abc", 3, empreinte.data(), empreinte.size());
            // Only the buffer form is compared with the published value; the text and stream forms
            // are then compared with that result, so all three must agree.
            EXPECT_EQ(empreinte, Hexa(v.Abc));
            Octets deChaine(v.Longueur);
            Hachage::HacherChaine(v.Algo, u"abc", deChaine.data(), deChaine.size());
            EXPECT_EQ(deChaine, empreinte);
            TBytesStream flux(Ascii("abc"));
            Octets deFlux(v.Longueur);
            Hachage::HacherFlux(v.Algo, flux, deFlux.data(), deFlux.size());
            EXPECT_EQ(deFlux, empreinte);
        }
    }
}

TEST_F(Hachage_, UneSortieDeMauvaiseTailleEstRefusee) {
    for (const TypeRestrictionsCng& r : kRestrictions) {
        TRestrictionsTemporaires restrictions(r);
        // Larger than any size passed below, so the refusals come from the announced size and not
        // from a real lack of room.
        std::uint8_t sortie[64];
        const String message = U8("La valeur de hachage n'a pas la taille attendue");
        // The size must match the digest exactly. Too small is refused (20 for the 32 bytes of
        // SHA-256, 32 for the 48 of SHA-384) and so is too large (64 for the 16 of MD5), so a
        // digest is neither cut nor padded.
        AttendreErreur([&] { Hachage::Hacher(P::BCRYPT_SHA256_ALG_HANDLE, "abc", 3, sortie, 20); },
                       message);
        AttendreErreur(
            [&] { Hachage::HacherOctets(P::BCRYPT_MD5_ALG_HANDLE, Octets{}, sortie, 64); },
            message);
        TBytesStream flux(Ascii("abc"));
        AttendreErreur([&] { Hachage::HacherFlux(P::BCRYPT_SHA384_ALG_HANDLE, flux, sortie, 32); },
                       message);
    }
}

TEST_F(Hachage_, ChaineEnUtf8EtFormesCourtes) {
    EXPECT_EQ(Hachage::MD5EnHexa(Hachage::MD5DeChaine(u"abc")),
              u"900150983CD24FB0D6963F7D28E17F72");
    // U+00E9 is C3 A9 in UTF-8. Equal digests show that a text is hashed as its UTF-8 bytes, not
    // as its UTF-16 units.
    EXPECT_EQ(Hachage::SHA256DeChaine(U8("é")), Hachage::SHA256DeOctets({0xC3, 0xA9}));
    EXPECT_EQ(Hachage::MD5DeOctets(Ascii("abc")), Hachage::MD5DeChaine(u"abc"));
    // The empty input has its digest too.
    EXPECT_EQ(Hachage::SHA256EnHexa(Hachage::SHA256DeOctets({})),
              u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST_F(Hachage_, EmpreinteSha1EnHexaEtRetour) {
    // Lower-case digits are accepted on reading, while writing gives upper case.
    const auto e = Hachage::SHA1DepuisHexa(u"a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hachage::SHA1EnHexa(e), u"A9993E364706816ABA3E25717850C26C9CD0D89D");
    TypeEmpreinteSha1 a{e}, b{e};
    EXPECT_TRUE(a == b);
    // Flips one bit of the last byte, so a comparison that stopped before index 19 would be
    // caught.
    b.Valeur[19] ^= 1;
    EXPECT_TRUE(a != b);
    // In order: 39 digits, 41 digits, 40 characters with a G that isn't hexadecimal, and the empty
    // text.
    for (const char16_t* faux :
         {u"A9993E364706816ABA3E25717850C26C9CD0D89", u"A9993E364706816ABA3E25717850C26C9CD0D89DD",
          u"G9993E364706816ABA3E25717850C26C9CD0D89D", u""}) {
        AttendreErreur<EConvertError>([&] { Hachage::SHA1DepuisHexa(faux); },
                                      U8("Valeur héxadécimale incorrecte"));
    }
}

TEST_F(Hachage_, UnFluxEstHacheEnEntierEtGardeSaPosition) {
    // More than two chunks of 16384 bytes, and not a multiple of them.
    std::string contenu(40000, '\0');
    // i * 31 alone repeats every 256 bytes once cut to a byte; adding i / 256 shifts each block.
    // Byte 0 is 0 while byte 16384 is 64, so chunks that were swapped or read twice would change
    // the digest.
    for (std::size_t i = 0; i < contenu.size(); ++i)
        contenu[i] = static_cast<char>(i * 31 + i / 256);
    // The reference comes from the platform's own digest function, so the streams aren't checked
    // against the code under test.
    const auto attendue =
        P::CalculerEmpreinte(P::AlgorithmeEmpreinte::SHA256, contenu.data(), contenu.size());
    tests::TDossierTemporaire dossier;
    const auto chemin = dossier.Ecrire("donnees.bin", contenu);
    for (const TypeRestrictionsCng& r : kRestrictions) {
        TRestrictionsTemporaires restrictions(r);
        TFileStream fichier(Utf8VersUtf16(chemin.string()), fmOpenRead);
        // Starts in the middle of the content. The digest must still cover it from byte 0, and the
        // position must come back to 20000 afterwards.
        fichier.SetPosition(20000);
        const auto e = Hachage::SHA256DeFlux(fichier);
        EXPECT_EQ(Octets(e.begin(), e.end()), attendue);
        EXPECT_EQ(fichier.GetPosition(), 20000);

        // A memory stream is hashed straight from its memory, a different path from the file's, so
        // the same two promises are checked again.
        TBytesStream memoire(Octets(contenu.begin(), contenu.end()));
        memoire.SetPosition(123);
        const auto m = Hachage::SHA256DeFlux(memoire);
        EXPECT_EQ(Octets(m.begin(), m.end()), attendue);
        EXPECT_EQ(memoire.GetPosition(), 123);
    }
}

// A stream that fails after its first chunk.
class TFluxDefaillant : public TBytesStream {
public:
    using TBytesStream::TBytesStream;
    // Reads normally at position 0 and returns 0 bytes anywhere else. The failure is therefore a
    // read that falls short, not an exception raised by the stream.
    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override {
        if (GetPosition() > 0) return 0;
        return TBytesStream::Read(ABuffer, ACompte);
    }
};

TEST_F(Hachage_, UnFluxQuiEchoueRetrouveSaPosition) {
    // A memory stream is hashed from its memory: hide it behind a plain stream.
    class TFluxOpaque : public TStream {
    public:
        // Forwards each operation and keeps no position of its own, so moving one stream moves the
        // other. The inner stream is held by reference and must outlive it.
        explicit TFluxOpaque(TStream& AInterne) : FInterne(AInterne) {}
        std::int64_t Read(void* B, std::int64_t N) override { return FInterne.Read(B, N); }
        std::int64_t Write(const void* B, std::int64_t N) override { return FInterne.Write(B, N); }
        std::int64_t Seek(std::int64_t D, TSeekOrigin O) override { return FInterne.Seek(D, O); }
        void SetSize(std::int64_t T) override { FInterne.SetSize(T); }

    private:
        TStream& FInterne;
    };
    // 40000 bytes need more than one chunk of 16384, so the second read is the one that comes back
    // empty.
    TFluxDefaillant interne(Octets(40000, 1));
    TFluxOpaque flux(interne);
    flux.SetPosition(777);
    std::uint8_t sortie[32];
    EXPECT_THROW(Hachage::HacherFlux(P::BCRYPT_SHA256_ALG_HANDLE, flux, sortie, 32), EReadError);
    // The position has to be put back on the error path too, not only after a complete digest.
    EXPECT_EQ(flux.GetPosition(), 777);
}

}  // namespace
}  // namespace vx
