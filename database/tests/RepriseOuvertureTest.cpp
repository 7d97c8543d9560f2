// The opening's handling of the recovery image a save leaves beside a base
// file: a complete image newer than the file finishes the save, a torn one
// or one the file has overtaken is deleted, a file held elsewhere is left.

#include <gtest/gtest.h>

#include <functional>

#include "database/ouverture/FichierReprise.h"
#include "database/ouverture/RepriseOuverture.h"
#include "database/tests/OutilsOuverture.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// Plays the opening of a base file that has a recovery image beside it, and checks which of the
// two wins. A test writes the file and its sidecar in a temporary folder, calls
// ReprendreEnregistrementInterrompu, then looks at the outcome reported and at what is left on
// disk. The decision rests on whether the image is whole and on how the file compares with the
// origin, the time and size noted with the image. The last tests go down to the sidecar itself:
// its round trip, its exact bytes and its writing from the image's own array.
const Octets kImage = {'n', 'o', 'u', 'v', 'e', 'l', 'l', 'e', ' ', 'b', 'a', 's', 'e'};
// The same 13 bytes as a std::string, the type LireFichier returns, so that file contents can be
// compared directly.
const std::string kImageTexte(kImage.begin(), kImage.end());
// Origin times are in nanoseconds; this shifts them by whole seconds, well clear of the precision
// of the file system's clock.
constexpr std::int64_t kSeconde = 1'000'000'000;

// One row of the table: a starting state on disk and everything expected after the opening.
struct Cas {
    // Shown through SCOPED_TRACE, so a failed check names its row.
    const char* Nom;
    // Prepares the file (and its sidecar) in the folder; returns the file.
    std::function<void(const fs::path& AFichier, const String& ANom)> Preparer;
    TypeIssueReprise Issue;
    // The file's content afterwards ("" with Absent: the file is missing).
    std::string Contenu;
    // False in every row below; the case where the sidecar must stay needs a second holder of the
    // file and has its own test.
    bool RepriseRestante;
};

// An ASSERT inside a helper leaves only the helper: on failure the test is marked as failed but
// the calling row goes on.
void Reprise(const String& ANom, TypeOrigineReprise AOrigine) {
    ASSERT_TRUE(EcrireReprise(ANom, kImage, AOrigine));
}

// The sidecar's bytes changed by AModifier.
void Alterer(const String& ANom, const std::function<void(std::string&)>& AModifier) {
    // The sidecar is read whole, changed in memory and written back, so a modifier may change its
    // length as well as its bytes.
    const fs::path reprise = Utf16VersUtf8(NomFichierReprise(ANom));
    std::string octets = LireFichier(reprise);
    AModifier(octets);
    EcrireFichier(reprise, octets);
}

// The rows go from no sidecar, through images that must be applied, to images the file has
// overtaken and images that are damaged. For a damaged one the old content must survive, since
// applying it would destroy a readable base.
TEST(RepriseOuverture, LesIssuesSelonLImageEtLeFichier) {
    const Cas cas[] = {
        {"rien", [](const fs::path& f, const String&) { EcrireFichier(f, "ancienne"); },
         TypeIssueReprise::Aucune, "ancienne", false},
        {"fichier inchangé depuis le début de l'enregistrement",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             // The origin is that of the file as it stands, so the save stopped before touching
             // it; the image is whole and is applied. The file has to be written first, since its
             // time and size are read here.
             Reprise(n, OrigineDuFichier(n));
         },
         TypeIssueReprise::Appliquee, kImageTexte, false},
        {"fichier coupé pendant la réécriture",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             TypeOrigineReprise origine = OrigineDuFichier(n);
             // Moves the origin one second back, so that the rewrite below is surely later than
             // it. Without this, two writes in quick succession could bear the same time.
             origine.ModificationNs -= kSeconde;
             Reprise(n, origine);
             // Leaves "nouv", the first 4 of the image's 13 bytes, as a rewrite cut short would.
             // The file is newer than the origin but is only the start of the image, so the image
             // still wins.
             EcrireFichier(f, kImageTexte.substr(0, 4));
         },
         TypeIssueReprise::Appliquee, kImageTexte, false},
        {"fichier vidé",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             TypeOrigineReprise origine = OrigineDuFichier(n);
             origine.ModificationNs -= kSeconde;
             Reprise(n, origine);
             // An empty file is the extreme of the same case: emptied for the rewrite, with
             // nothing written yet.
             EcrireFichier(f, "");
         },
         TypeIssueReprise::Appliquee, kImageTexte, false},
        {"fichier disparu", [](const fs::path&, const String& n) { Reprise(n, {}); },
         TypeIssueReprise::Appliquee, kImageTexte, false},
        {"enregistrement terminé puis journal ajouté",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // The file holds the whole image and 6 more bytes: the save had finished and later
             // data followed. Applying the image now would lose that data, so the sidecar is
             // dropped instead.
             EcrireFichier(f, kImageTexte + "CMD...");
         },
         TypeIssueReprise::DepasseeSupprimee, kImageTexte + "CMD...", false},
        {"fichier remis depuis une copie plus ancienne",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "copie");
             TypeOrigineReprise origine = OrigineDuFichier(n);
             // Puts the origin 10 seconds after the file's own time. A file older than the one the
             // save started from was put back by someone, and its content is kept.
             origine.ModificationNs += 10 * kSeconde;
             Reprise(n, origine);
         },
         TypeIssueReprise::DepasseeSupprimee, "copie", false},
        {"image coupée",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // One byte short: the header announces 13 bytes of image and only 12 follow.
             Alterer(n, [](std::string& o) { o.pop_back(); });
         },
         TypeIssueReprise::IncompleteSupprimee, "ancienne", false},
        {"image trop longue",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // One byte too many is refused just as one too few is: the length must match exactly.
             Alterer(n, [](std::string& o) { o.push_back('x'); });
         },
         TypeIssueReprise::IncompleteSupprimee, "ancienne", false},
        {"octet de l'image altéré",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // The length stays right and only the last byte changes, from 'e' to 'd', so it is
             // left to the image's CRC to notice.
             Alterer(n, [](std::string& o) { o.back() ^= 1; });
         },
         TypeIssueReprise::IncompleteSupprimee, "ancienne", false},
        {"en-tête altéré",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // Byte 30 lies in the header's time field, bytes 24 to 31. The image itself is
             // intact; the header's own CRC is what reveals the change.
             Alterer(n, [](std::string& o) { o[30] ^= 1; });
         },
         TypeIssueReprise::IncompleteSupprimee, "ancienne", false},
        {"en-tête seul",
         [](const fs::path& f, const String& n) {
             EcrireFichier(f, "ancienne");
             Reprise(n, OrigineDuFichier(n));
             // 20 bytes is less than the 48-byte header, so reading must stop on the size before
             // it reaches the later fields.
             Alterer(n, [](std::string& o) { o.resize(20); });
         },
         TypeIssueReprise::IncompleteSupprimee, "ancienne", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new folder for each row, so that no sidecar or file from the row before can influence
        // the result.
        TDossierTemporaire dossier;
        const fs::path fichier = dossier / "base.xbase";
        const String nom = Utf8VersUtf16(fichier.string());
        c.Preparer(fichier, nom);
        const TypeCompteRenduReprise compteRendu = ReprendreEnregistrementInterrompu(nom);
        EXPECT_EQ(compteRendu.Issue, c.Issue);
        // An opening with nothing to recover stays silent; any other outcome in the table leaves
        // exactly one trace.
        EXPECT_EQ(compteRendu.Traces.size(), c.Issue == TypeIssueReprise::Aucune ? 0u : 1u);
        EXPECT_EQ(LireFichier(fichier), c.Contenu);
        EXPECT_EQ(fs::exists(fichier.string() + ".reprise"), c.RepriseRestante);
    }
}

// While another holder has the file, the opening must neither write it nor delete the image, which
// may still be needed. The outcome is Differee and the decision is left to a later opening.
TEST(RepriseOuverture, UnFichierTenuAilleursNEstPasTouche) {
    TDossierTemporaire dossier;
    const fs::path fichier = dossier / "base.xbase";
    const String nom = Utf8VersUtf16(fichier.string());
    EcrireFichier(fichier, "ancienne");
    Reprise(nom, OrigineDuFichier(nom));
    {
        // Holds the file for exclusive reading and writing until the end of the block; leaving the
        // block is what frees it for the second attempt.
        TFichierReseau detenteur(nom, GOF_LectureEcritureExclusive, false, false, false);
        const TypeCompteRenduReprise compteRendu = ReprendreEnregistrementInterrompu(nom);
        EXPECT_EQ(compteRendu.Issue, TypeIssueReprise::Differee);
        EXPECT_EQ(LireFichier(fichier), "ancienne");
        EXPECT_TRUE(fs::exists(fichier.string() + ".reprise"));
    }
    // Once the holder is gone, the next opening finishes the save.
    EXPECT_EQ(ReprendreEnregistrementInterrompu(nom).Issue, TypeIssueReprise::Appliquee);
    EXPECT_EQ(LireFichier(fichier), kImageTexte);
}

// The origin values are arbitrary and no base file exists here: writing and reading the sidecar
// does not depend on the file it belongs to.
TEST(RepriseOuverture, UneImageCompleteSeRelitAvecSonOrigine) {
    TDossierTemporaire dossier;
    const String nom = Utf8VersUtf16((dossier / "base.xbase").string());
    ASSERT_TRUE(EcrireReprise(nom, kImage, {1234, 56}));
    Octets image;
    TypeOrigineReprise origine;
    ASSERT_EQ(LireReprise(NomFichierReprise(nom), image, origine), TypeEtatReprise::Complete);
    EXPECT_EQ(image, kImage);
    EXPECT_EQ(origine.ModificationNs, 1234);
    EXPECT_EQ(origine.Taille, 56);
    // The sidecar is the header followed by the raw image, with nothing after it.
    EXPECT_EQ(fs::file_size(Utf16VersUtf8(NomFichierReprise(nom))),
              kTailleEnteteImageReprise + kImage.size());
    EXPECT_TRUE(SupprimerReprise(nom));
    EXPECT_EQ(LireReprise(NomFichierReprise(nom), image, origine), TypeEtatReprise::Absente);
    // The array still held the image read before; a read that finds nothing empties it, so a
    // caller cannot mistake old bytes for a result.
    EXPECT_TRUE(image.empty());
}

// The bytes of docs/formats/base-fichier-reprise.md, written out: the
// image "abc" (CRC-32 0x352441C2), its origin, the header's CRC-32. Every
// change of one byte, and every cut, makes it incomplete.
TEST(RepriseOuverture, LesOctetsDeLImageSontCeuxDuFormat) {
    // Numbers are stored with the low byte first: the CRC 0x352441C2 appears as c2 41 24 35. The
    // header takes 48 bytes, so the image starts at offset 48.
    const Octets octets = {'R',  'E',  'P',  'R',  'I',  'S',  'E',  0,     // magic
                           0x01, 0x00, 0x00, 0x00,                          // format
                           0xc2, 0x41, 0x24, 0x35,                          // CRC
                           0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // L
                           0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // time
                           0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // size
                           0x80, 0x06, 0xcc, 0x67,                          // CRC
                           0x00, 0x00, 0x00, 0x00,                          // reserved
                           'a',  'b',  'c'};
    // The eight bytes of the time are all different, so a swapped or shifted byte would show in
    // the comparison.
    const TypeOrigineReprise origine{0x0102030405060708, 3};
    // Encoding and decoding are both held against the written bytes; a round trip alone would not
    // notice the same mistake made on both sides.
    EXPECT_EQ(EncoderReprise({'a', 'b', 'c'}, origine), octets);
    Octets image;
    TypeOrigineReprise lue;
    ASSERT_EQ(DecoderReprise(octets.data(), octets.size(), image, lue), TypeEtatReprise::Complete);
    EXPECT_EQ(image, (Octets{'a', 'b', 'c'}));
    EXPECT_EQ(lue.ModificationNs, origine.ModificationNs);
    EXPECT_EQ(lue.Taille, origine.Taille);
    for (std::size_t i = 0; i < octets.size(); ++i) {
        SCOPED_TRACE(i);
        Octets altere = octets;
        // Flips one bit of byte i in a fresh copy, so exactly one byte is wrong at a time.
        altere[i] ^= 0x20;
        // The reserved word is covered by no check.
        const bool reserve = i >= 44 && i < 48;
        EXPECT_EQ(DecoderReprise(altere.data(), altere.size(), image, lue),
                  reserve ? TypeEtatReprise::Complete : TypeEtatReprise::Incomplete);
        // Cuts the sidecar to its first i bytes, from nothing at all up to one byte short. Even
        // zero bytes count as Incomplete: Absente is for a sidecar that does not exist.
        EXPECT_EQ(DecoderReprise(octets.data(), i, image, lue), TypeEtatReprise::Incomplete);
        // For bytes 44 to 47 the decoding just above succeeded and filled the array, so this also
        // shows that a failed decoding empties it.
        EXPECT_TRUE(image.empty());
    }
}

// The sidecar written from the image itself holds the bytes of the one
// written from a copy, whether the image's array has room for the header or
// not; the image comes back as it was, also when the sidecar cannot be made.
TEST(RepriseOuverture, LaRepriseSurPlaceEcritLesMemesOctetsEtRendLImage) {
    TDossierTemporaire dossier;
    const String nom = Utf8VersUtf16((dossier / "base.xbase").string());
    const TypeOrigineReprise origine{0x0102030405060708, 3};
    // The reference bytes come from EncoderReprise, which the previous test ties to the format.
    const std::string attendus = [&] {
        const Octets o = EncoderReprise(kImage, origine);
        return std::string(o.begin(), o.end());
    }();
    // Spare room of nothing, of exactly one header, and of much more than needed, so both sides of
    // the "does the header fit" question are taken, along with its limit.
    for (const std::size_t place : {std::size_t{0}, kTailleEnteteImageReprise, std::size_t{4096}}) {
        SCOPED_TRACE(place);
        Octets image;
        // Room is reserved before the content is assigned; assign then reuses that storage, so the
        // capacity asked for is still there when the sidecar is written.
        image.reserve(kImage.size() + place);
        image.assign(kImage.begin(), kImage.end());
        ASSERT_TRUE(EcrireRepriseSurPlace(nom, image, origine));
        EXPECT_EQ(LireFichier(Utf16VersUtf8(NomFichierReprise(nom))), attendus);
        EXPECT_EQ(image, kImage);
        // Removed after each round, so the next one compares bytes it has written itself.
        ASSERT_TRUE(SupprimerReprise(nom));
    }
    Octets image = kImage;
    // The folder "absent" is not created, so the sidecar cannot be written there and the call must
    // report false.
    const String ailleurs = Utf8VersUtf16((dossier / "absent" / "base.xbase").string());
    EXPECT_FALSE(EcrireRepriseSurPlace(ailleurs, image, origine));
    // A failed write must restore the image as well, since the caller still has to save it.
    EXPECT_EQ(image, kImage);
}

}  // namespace
}  // namespace vx::tests
