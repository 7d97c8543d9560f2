// The zip writer: its archives read back by Python's zipfile (names,
// bytes, methods, dates, Unix modes, the UTF-8 flag, every check value),
// and its refusals.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "foundation/archive/ArchiveZip.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/LecteurZip.h"

namespace vx::tests {
namespace {

TBytesStream Source(const std::string& AOctets) {
    return TBytesStream(Octets(AOctets.begin(), AOctets.end()));
}

// Bytes travel as hexadecimal because JSON strings cannot carry arbitrary binary content.
std::string Hexa(const std::string& AOctets) {
    static const char* chiffres = "0123456789abcdef";
    std::string r;
    // The unsigned type matters: a negative char shifted right would index before the digits.
    for (const unsigned char c : AOctets) {
        r += chiffres[c >> 4];
        r += chiffres[c & 15];
    }
    return r;
}

// Writes the archive to the test's folder, has the external reader open it and parses the JSON it
// answers.
nlohmann::json Relire(TBytesStream& AArchive, const TDossierTemporaire& ADossier) {
    const std::string chemin = (ADossier.Chemin() / "archive.zip").string();
    const Octets& octets = AArchive.GetContenu();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it.
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
    return nlohmann::json::parse(LireZip(VX_LECTEUR_ZIP, chemin));
}

TEST(ArchiveZip, RelueParUnLecteurStandard) {
    TDossierTemporaire dossier;
    std::string texte;
    // Only seven different lines, repeated: the text compresses well, so the entry is expected
    // with method 8 (deflate).
    for (int i = 0; i < 2000; ++i) texte += "ligne " + std::to_string(i % 7) + "\n";
    std::string aleatoire(300, '\0');
    // A fixed seed gives the same bytes on each run. They do not compress, so the entry is
    // expected with method 0 (stored).
    std::mt19937 hasard(7);
    for (char& c : aleatoire) c = static_cast<char>(hasard());

    TBytesStream archive;
    TArchiveZip zip(archive);
    TypeInformationsArchiveStream infos;
    infos.SetBaseDirectory(u"/srv/bases");
    infos.AvecDerniereModification = true;
    // 2024-03-05 14:30:24, local time.
    infos.DerniereModification = static_cast<std::int32_t>(((2024 - 1980) << 9 | 3 << 5 | 5) << 16 |
                                                           (14 << 11 | 30 << 5 | 12));
    infos.AvecAttributsExternes = true;
    // The Unix mode sits in the upper 16 bits: 0100640 is a regular file with rights rw-r-----.
    infos.AttributsExternes = 0100640u << 16;
    TBytesStream s1 = Source(texte);
    zip.Ajouter(s1, u"/srv/bases/sous/ma base.txt", infos);
    TBytesStream s2 = Source(aleatoire);
    zip.Ajouter(s2, u"/ailleurs/Élève.bin", {});
    TBytesStream s3 = Source("");
    zip.Ajouter(s3, u"vide", {});
    // Writes the end of the archive, without which a reader could not open it.
    zip.Terminer();

    const nlohmann::json lu = Relire(archive, dossier);
    EXPECT_TRUE(lu["erreur"].is_null()) << lu;
    const auto& e = lu["entrees"];
    ASSERT_EQ(e.size(), 3u) << lu;
    EXPECT_EQ(e[0]["nom"], "sous/ma base.txt");
    EXPECT_EQ(e[0]["hexa"], Hexa(texte));
    EXPECT_EQ(e[0]["methode"], 8);
    EXPECT_EQ(e[0]["date"], nlohmann::json::array({2024, 3, 5, 14, 30, 24}));
    // 3 marks the entry as made on Unix, which tells the reader that the attributes hold a mode;
    // the entry without attributes has 0.
    EXPECT_EQ(e[0]["systeme"], 3);
    EXPECT_EQ(e[0]["mode"], 0100640);
    EXPECT_FALSE(e[0]["utf8"]);
    // Not under the base folder: its last part; beyond ASCII: flagged
    // UTF-8; incompressible: stored.
    EXPECT_EQ(e[1]["nom"], "Élève.bin");
    EXPECT_TRUE(e[1]["utf8"]);
    EXPECT_EQ(e[1]["methode"], 0);
    EXPECT_EQ(e[1]["hexa"], Hexa(aleatoire));
    EXPECT_EQ(e[1]["systeme"], 0);
    EXPECT_EQ(e[2]["nom"], "vide");
    EXPECT_EQ(e[2]["taille"], 0);
    // No date given: the time of writing.
    EXPECT_GE(e[2]["date"][0].get<int>(), 2024);
}

TEST(ArchiveZip, LaSourceEstLueDepuisSaPosition) {
    TDossierTemporaire dossier;
    TBytesStream archive;
    TArchiveZip zip(archive);
    TBytesStream source = Source("0123456789");
    // Four bytes are skipped, so the entry must hold the last six alone.
    source.SetPosition(4);
    // Backslashes separate folders as well: with no base folder only the last part, x.dat, is
    // kept.
    zip.Ajouter(source, u"C:\\base\\x.dat", {});
    zip.Terminer();
    const nlohmann::json lu = Relire(archive, dossier);
    ASSERT_EQ(lu["entrees"].size(), 1u);
    EXPECT_EQ(lu["entrees"][0]["nom"], "x.dat");
    EXPECT_EQ(lu["entrees"][0]["hexa"], Hexa("456789"));
}

TEST(ArchiveZip, LesRefus) {
    TBytesStream archive;
    TArchiveZip zip(archive);
    TBytesStream source = Source("abc");
    // An empty name and a name ending in a slash are refused before a single byte is written, so
    // the archive is still empty and usable.
    EXPECT_THROW(zip.Ajouter(source, u"", {}), Exception);
    EXPECT_THROW(zip.Ajouter(source, u"dossier/", {}), Exception);
    EXPECT_EQ(archive.GetSize(), 0);
    zip.Terminer();
    const std::int64_t taille = archive.GetSize();
    EXPECT_EQ(taille, 22);  // the end record of an empty archive alone
    // Once ended, the archive accepts no entry, and ending it a second time must not write a
    // second end record.
    EXPECT_THROW(zip.Ajouter(source, u"a", {}), Exception);
    zip.Terminer();
    EXPECT_EQ(archive.GetSize(), taille);
}

}  // namespace
}  // namespace vx::tests
