/*
 * Exercises a file object opened with sharing modes, on real files in a temporary folder: which
 * openers may coexist, creation, replacement through a temporary backup, retries, and copying from
 * another instance. Contents are prepared and checked with standard streams, independently of the
 * class. Each opened file belongs to a smart pointer, and resetting it closes the file, which some
 * tests do before reading the bytes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "foundation/objects/Possede.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

using PFichier = Possede<TFichierReseau>;

// The defaults ask for a plain opening: no creation, no replacement and no retry.
PFichier Ouvrir(const fs::path& AChemin, TypeModeOuvertureFichier AMode, bool ACreer = false,
                bool ARemplacer = false, bool AReessayer = false,
                const TypeReessaiOuverture& AReessai = {}) {
    return PFichier(Creer<TFichierReseau>(Utf8VersUtf16(AChemin.string()), AMode, ACreer,
                                          ARemplacer, AReessayer, AReessai));
}

void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
    // The unnamed stream closes at the end of the statement, so the content is on disk and no
    // handle is left when the caller goes on. An existing file is truncated.
    std::ofstream(AChemin, std::ios::binary) << AContenu;
}

// Gives an empty string for a missing file as well as for an empty one.
std::string Lire(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::vector<std::string> Noms(const fs::path& ADossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(ADossier))
        noms.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so the names are sorted before tests compare
    // them with a list.
    std::sort(noms.begin(), noms.end());
    return noms;
}

TEST(FichierReseau, SharingFollowsTheModesOfBothOpeners) {
    struct Cas {
        TypeModeOuvertureFichier Premier, Second;
        bool Admis;
    };
    // A GOF_LectureEcriture opener may coexist with a GOF_LectureSeule one in either order, but
    // not with another of its own kind. GOF_Aucun accepts readers and conflicts with a writer
    // whichever comes first. GOF_LectureEcritureExclusive conflicts even with a plain reader.
    const Cas cas[] = {
        {GOF_LectureSeule, GOF_LectureSeule, true},
        {GOF_LectureSeule, GOF_LectureEcriture, true},
        {GOF_LectureEcriture, GOF_LectureSeule, true},
        {GOF_LectureEcriture, GOF_LectureEcriture, false},
        {GOF_LectureEcriture, GOF_Aucun, false},
        {GOF_Aucun, GOF_LectureEcriture, false},
        {GOF_Aucun, GOF_LectureSeuleExclusive, true},
        {GOF_Aucun, GOF_LectureSeule, true},
        {GOF_LectureEcritureExclusive, GOF_LectureSeule, false},
        {GOF_LectureSeule, GOF_LectureEcritureExclusive, false},
    };
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "base.dat";
    Ecrire(chemin, "abc");
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Premier) + " then " + std::to_string(c.Second));
        // Stays open during the second opening, since the conflict depends on both being alive.
        auto premier = Ouvrir(chemin, c.Premier);
        try {
            auto second = Ouvrir(chemin, c.Second);
            EXPECT_TRUE(c.Admis);
        } catch (const EFOpenError& e) {
            EXPECT_FALSE(c.Admis);
            EXPECT_EQ(e.Code(), plateforme::ERROR_SHARING_VIOLATION);
        }
        // With the first opener gone, the second mode must succeed on its own, which shows that a
        // refusal came from sharing and not from the mode or the file.
        premier.reset();
        EXPECT_NO_THROW(Ouvrir(chemin, c.Second)) << "locks outlive the closing";
    }
}

TEST(FichierReseau, CreatesTheMissingFoldersAndAnEmptyFile) {
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "a" / "b" / "base.dat";
    // Replacement is requested too, although there is nothing to replace; that must not be an
    // error.
    auto f = Ouvrir(chemin, GOF_LectureEcriture, true, true);
    EXPECT_EQ(f->GetFlux()->GetSize(), 0);
    f->WriteInteger(0x01020304);
    // Closing comes before the check, so the bytes are read from a finished file. The integer is
    // stored least significant byte first.
    f.reset();
    EXPECT_EQ(Lire(chemin), std::string("\x04\x03\x02\x01", 4));
}

TEST(FichierReseau, MissingFileWithoutCreationNamesTheFullPath) {
    tests::TDossierTemporaire dossier;
    // The current folder is shared by the whole process. It is saved and put back so that later
    // tests do not run inside a folder that is about to be removed.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier.Chemin());
    try {
        Ouvrir("absent.dat", GOF_LectureSeule);
        ADD_FAILURE() << "opened a missing file";
    } catch (const EFCreateError& e) {
        // The name was given relative, yet the message holds the full path. The expected text uses
        // current_path() because that can differ from the dossier path, for instance through a
        // symbolic link.
        EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " +
                                   Utf8VersUtf16(fs::current_path().string()) + u"/absent.dat");
    }
    fs::current_path(avant);
    EXPECT_TRUE(Noms(dossier.Chemin()).empty());
}

TEST(FichierReseau, ReplacementKeepsAGuidBackupOnlyWhileItRuns) {
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "base.dat";
    Ecrire(chemin, "ancien");
    std::vector<std::string> vus;
    TypeReessaiOuverture reessai;
    // Called with the backup's path once the old content has been moved there and before the file
    // is opened. The backup sits in the same folder as the original.
    reessai.AvantOuverture = [&](const String& ASauvegarde) {
        const fs::path sauvegarde(Utf16VersUtf8(ASauvegarde));
        EXPECT_EQ(sauvegarde.parent_path(), dossier.Chemin());
        EXPECT_EQ(Lire(sauvegarde), "ancien");
        EXPECT_EQ(Lire(chemin), "");
        vus.push_back(sauvegarde.filename().string());
    };
    auto f = Ouvrir(chemin, GOF_LectureEcriture, false, true, false, reessai);
    // Must stop the test on failure, since vus[0] is read just below.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        vus[0], std::regex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}\.dat)")))
        << vus[0];
    EXPECT_EQ(f->GetFlux()->GetSize(), 0);
    // The new file is still open here: the backup disappears once the opening has succeeded, not
    // when the file is closed.
    EXPECT_EQ(Noms(dossier.Chemin()), std::vector<std::string>{"base.dat"});
}

TEST(FichierReseau, FailedOpeningPutsTheOldFileBack) {
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "base.dat";
    Ecrire(chemin, "ancien");
    TypeReessaiOuverture reessai;
    // Throwing from the hook makes the opening fail after the old file has been moved aside, the
    // moment when it has to be restored.
    reessai.AvantOuverture = [](const String&) {
        throw EStreamError(String(u"ouverture refusée"));
    };
    EXPECT_THROW(Ouvrir(chemin, GOF_LectureEcriture, false, true, false, reessai), EStreamError);
    EXPECT_EQ(Lire(chemin), "ancien");
    EXPECT_EQ(Noms(dossier.Chemin()), std::vector<std::string>{"base.dat"});
}

TEST(FichierReseau, AFileInUseIsNeitherMovedNorReplaced) {
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "base.dat";
    Ecrire(chemin, "ancien");
    // A GOF_LectureSeule holder would let a second opener write beside it, but it still blocks a
    // replacement, which has to move the file. The refusal is an EFCreateError, not the
    // EFOpenError of a sharing conflict.
    auto detenteur = Ouvrir(chemin, GOF_LectureSeule);
    try {
        Ouvrir(chemin, GOF_LectureEcriture, false, true);
        ADD_FAILURE() << "replaced a file in use";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + Utf8VersUtf16(chemin.string()));
    }
    EXPECT_EQ(Lire(chemin), "ancien");
    EXPECT_EQ(Noms(dossier.Chemin()), std::vector<std::string>{"base.dat"});
}

TEST(FichierReseau, RetriesArePacedAndBounded) {
    tests::TDossierTemporaire dossier;
    const fs::path chemin = dossier.Chemin() / "base.dat";
    Ecrire(chemin, "ancien");
    int appels = 0;
    TypeReessaiOuverture reessai;
    // Three attempts have two pauses between them, so a call that gives up lasts at least 2 x 30 =
    // 60 ms.
    reessai.Pause = std::chrono::milliseconds(30);
    reessai.TentativesMax = 3;
    reessai.AvantOuverture = [&](const String&) {
        // Calls one and two throw and the third passes, as the count is incremented before the
        // comparison.
        if (++appels < 3) throw EStreamError(String(u"occupé"));
    };
    // Succeeds on the last attempt allowed.
    EXPECT_NO_THROW(Ouvrir(chemin, GOF_LectureEcriture, false, false, true, reessai));
    EXPECT_EQ(appels, 3);

    // Never succeeds: gives up after the limit, paused between attempts,
    // with the old file back under its name.
    appels = -100;
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_THROW(Ouvrir(chemin, GOF_LectureEcriture, false, true, true, reessai), EStreamError);
    // Three calls lead from -100 to -97; the count stays below 3, so each of them threw.
    EXPECT_EQ(appels, -97);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(60));
    EXPECT_EQ(Lire(chemin), "ancien");
    EXPECT_EQ(Noms(dossier.Chemin()), std::vector<std::string>{"base.dat"});

    // A file held exclusively elsewhere: the sharing error once the limit is reached.
    auto detenteur = Ouvrir(chemin, GOF_LectureEcritureExclusive);
    // With no hook left to throw, the failure comes from the sharing conflict itself.
    reessai.AvantOuverture = nullptr;
    try {
        Ouvrir(chemin, GOF_LectureSeule, false, false, true, reessai);
        ADD_FAILURE() << "opened a file held exclusively";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Code(), plateforme::ERROR_SHARING_VIOLATION);
    }
}

TEST(FichierReseau, CopyTakesTheWholeSourceWhateverItsPosition) {
    tests::TDossierTemporaire dossier;
    auto source = Ouvrir(dossier.Chemin() / "source.dat", GOF_LectureEcriture, true, true);
    // Copying an empty source is valid and creates an empty file.
    auto videe = PFichier(
        Creer<TFichierReseau>(*source, Utf8VersUtf16((dossier.Chemin() / "vide.dat").string()),
                              GOF_LectureEcriture, true, true, false));
    EXPECT_EQ(videe->GetFlux()->GetSize(), 0);

    // Slightly more than 1 MiB, with a distinct byte at offset 1048576, so a copy that stopped or
    // began again at that point would not match.
    std::string contenu(1048576 + 10, 'x');
    contenu[1048576] = 'y';
    // Writing leaves the source at its end; a copy that started from the current position would be
    // empty.
    source->GetFlux()->WriteBuffer(contenu.data(), static_cast<std::int64_t>(contenu.size()));
    const fs::path copie = dossier.Chemin() / "copie.dat";
    Ecrire(copie, "a remplacer");
    auto f = PFichier(Creer<TFichierReseau>(*source, Utf8VersUtf16(copie.string()),
                                            GOF_LectureEcriture, false, true, false));
    // The new file is left positioned after the last byte copied, not rewound.
    EXPECT_EQ(f->GetFlux()->GetPosition(), static_cast<std::int64_t>(contenu.size()));
    f.reset();
    EXPECT_EQ(Lire(copie), contenu);
}

TEST(FichierReseau, AccessibleOnlyOverAnOpenFile) {
    tests::TDossierTemporaire dossier;
    EXPECT_TRUE(
        Ouvrir(dossier.Chemin() / "base.dat", GOF_LectureEcriture, true)->FichierAccessible());
    // The object can also own a stream that is not a file; it then reports that no file is
    // accessible.
    auto memoire = CreerPossede<TFichierReseau>(std::make_unique<TMemoryStream>());
    EXPECT_FALSE(memoire->FichierAccessible());
}

}  // namespace
}  // namespace vx
