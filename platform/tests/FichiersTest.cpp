/*
 * Exercises the file layer on real files: opening with its access, creation and sharing modes,
 * then reading, writing, moving, resizing and synchronising. Calls report failure by their return
 * value, kDescripteurInvalide, -1 or false, and leave the reason in the last error, which has to
 * be read before another call changes it. The fixture supplies a temporary folder and reads or
 * writes bytes through standard streams, so that results are judged independently of the code
 * under test. Descriptors are closed by hand or by Fermeture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/Fichiers.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;

class Fichiers : public ::testing::Test {
protected:
    std::string Chemin(const char* nom) const { return (FDossier / nom).string(); }

    // The stream closes on return, so the bytes are in the file before the next opening.
    void EcrireOctets(const std::string& chemin, const std::string& octets) const {
        std::ofstream f(chemin, std::ios::binary);
        f << octets;
    }
    std::string LireOctets(const std::string& chemin) const {
        // Standard streams take no part in the sharing modes, so the content can be read even
        // while a test holds the file.
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    tests::TDossierTemporaire FDossier;
};

// Closes a descriptor at the end of a test, whatever happens.
struct Fermeture {
    // Owned by this object once given. The structure can be copied, and a copy would close the
    // same number twice, so it must stay where it is built.
    DescripteurFichier Fd;
    ~Fermeture() {
        // An invalid descriptor is accepted and ignored, which lets the sharing test guard an
        // opening that was refused.
        if (Fd != kDescripteurInvalide) FermerFichier(Fd);
    }
};

TEST_F(Fichiers, EcrireRelireEtPositionner) {
    const std::string chemin = Chemin("a.bin");
    // The steps below share one descriptor and its position, so each expected number depends on
    // the calls before it.
    DescripteurFichier fd = OuvrirFichier(chemin, AccesFichier::LectureEcriture,
                                          CreationFichier::CreerToujours, PartageFichier::Exclusif);
    ASSERT_NE(fd, kDescripteurInvalide);
    Fermeture garde{fd};

    EXPECT_EQ(EcrireFichier(fd, "abcdef", 6), 6);
    EXPECT_EQ(TailleFichier(fd), 6);
    // Moving by 0 from the current place is how the position is read; the write has left it at 6.
    EXPECT_EQ(PositionnerFichier(fd, 0, OrigineFichier::Courant), 6);
    // 2 bytes before the end of a 6-byte file is position 4.
    EXPECT_EQ(PositionnerFichier(fd, -2, OrigineFichier::Fin), 4);
    char lu[8] = {};
    // 8 bytes are asked for and 2 remain: a short read is a success, and it is 0 that marks the
    // end.
    EXPECT_EQ(LireFichier(fd, lu, sizeof lu), 2);
    EXPECT_EQ(std::string(lu, 2), "ef");
    EXPECT_EQ(LireFichier(fd, lu, sizeof lu), 0);  // end of file

    EXPECT_EQ(PositionnerFichier(fd, 1, OrigineFichier::Debut), 1);
    EXPECT_EQ(PositionnerFichier(fd, 2, OrigineFichier::Courant), 3);
    // The result would be negative, so the move is refused and the position stays at 3, as the
    // check after the resizing confirms.
    EXPECT_EQ(PositionnerFichier(fd, -4, OrigineFichier::Debut), -1);
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);

    // Cut, then extended with zeros; the position does not move.
    ASSERT_TRUE(DefinirTailleFichier(fd, 2));
    // The file goes from 6 bytes to 2 and back to 4. The cut bytes "cd" must not come back: zeros
    // take their place. Meanwhile the position, 3, is for a moment past the end.
    ASSERT_TRUE(DefinirTailleFichier(fd, 4));
    EXPECT_EQ(PositionnerFichier(fd, 0, OrigineFichier::Courant), 3);
    EXPECT_FALSE(DefinirTailleFichier(fd, -1));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_PARAMETER);
    // The length is given explicitly, because the literal would otherwise stop at its first zero
    // byte.
    EXPECT_EQ(LireOctets(chemin), std::string("ab\0\0", 4));
}

TEST_F(Fichiers, ModesDeCreation) {
    const std::string chemin = Chemin("c.txt");
    EcrireOctets(chemin, "ancien");

    // CreerNouveau refuses an existing file and leaves it alone.
    EXPECT_EQ(OuvrirFichier(chemin, AccesFichier::Ecriture, CreationFichier::CreerNouveau,
                            PartageFichier::Exclusif),
              kDescripteurInvalide);
    EXPECT_EQ(DerniereErreur(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(LireOctets(chemin), "ancien");

    // OuvrirExistant keeps the content; CreerToujours empties it.
    DescripteurFichier fd = OuvrirFichier(chemin, AccesFichier::Lecture,
                                          CreationFichier::OuvrirExistant, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    EXPECT_EQ(TailleFichier(fd), 6);
    FermerFichier(fd);
    fd = OuvrirFichier(chemin, AccesFichier::Ecriture, CreationFichier::CreerToujours,
                       PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    // The 6 bytes seen above are gone as soon as the file is opened, before anything is written.
    EXPECT_EQ(TailleFichier(fd), 0);
    FermerFichier(fd);

    fd = OuvrirFichier(Chemin("neuf.txt"), AccesFichier::Ecriture, CreationFichier::CreerNouveau,
                       PartageFichier::Exclusif);
    EXPECT_NE(fd, kDescripteurInvalide);
    FermerFichier(fd);
    EXPECT_TRUE(fs::exists(Chemin("neuf.txt")));
}

TEST_F(Fichiers, UnFichierPriveEstNeufEnMode0600EtNeSuitPasUnLien) {
    const std::string chemin = Chemin("prive.html");
    DescripteurFichier fd =
        OuvrirFichier(chemin, AccesFichier::Ecriture, CreationFichier::CreerNouveauPrive,
                      PartageFichier::Exclusif);
    ASSERT_NE(fd, kDescripteurInvalide);
    FermerFichier(fd);
    // The whole mode is compared, so a bit for the group or others would fail the test as surely
    // as a missing one.
    EXPECT_EQ(fs::status(chemin).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A name taken, as a file or as a link planted to redirect the write,
    // is refused and what it names left alone.
    EXPECT_EQ(OuvrirFichier(chemin, AccesFichier::Ecriture, CreationFichier::CreerNouveauPrive,
                            PartageFichier::Exclusif),
              kDescripteurInvalide);
    const std::string cible = Chemin("cible.txt");
    const std::string lien = Chemin("lien.html");
    // The link's target does not exist. An opening that followed the link would create it, which
    // the last check would reveal.
    fs::create_symlink(cible, lien);
    EXPECT_EQ(OuvrirFichier(lien, AccesFichier::Ecriture, CreationFichier::CreerNouveauPrive,
                            PartageFichier::Exclusif),
              kDescripteurInvalide);
    EXPECT_FALSE(fs::exists(cible));
}

TEST_F(Fichiers, EchecsDOuverture) {
    fs::create_directory(FDossier / "dossier");
    const std::string protege = Chemin("protege.txt");
    EcrireOctets(protege, "x");
    // Leaves reading to the owner and writing to nobody, for the refused writing at the end of the
    // test.
    fs::permissions(protege, fs::perms::owner_read);

    struct Cas {
        std::string Chemin;
        AccesFichier Acces;
        CreationFichier Creation;
        CodeErreur Attendu;
    };
    // A missing parent folder is reported like a missing file, while an empty path has its own
    // code. The name with a zero byte inside must be refused as a whole: handed to the system as a
    // C string, it would silently become "a".
    const Cas cas[] = {
        {Chemin("absent.txt"), AccesFichier::Lecture, CreationFichier::OuvrirExistant,
         ERROR_FILE_NOT_FOUND},
        {Chemin("absent/x.txt"), AccesFichier::Ecriture, CreationFichier::CreerToujours,
         ERROR_FILE_NOT_FOUND},
        {Chemin("dossier"), AccesFichier::Lecture, CreationFichier::OuvrirExistant,
         ERROR_ACCESS_DENIED},
        {Chemin("dossier"), AccesFichier::Ecriture, CreationFichier::CreerToujours,
         ERROR_ACCESS_DENIED},
        {"", AccesFichier::Lecture, CreationFichier::OuvrirExistant, ERROR_PATH_NOT_FOUND},
        {std::string("a\0b", 3), AccesFichier::Lecture, CreationFichier::OuvrirExistant,
         ERROR_INVALID_NAME},
    };
    for (const auto& c : cas) {
        // Cleared before each case, so that the code read afterwards comes from this opening and
        // not from the previous case.
        DefinirDerniereErreur(ERROR_SUCCESS);
        EXPECT_EQ(OuvrirFichier(c.Chemin, c.Acces, c.Creation, PartageFichier::Tous),
                  kDescripteurInvalide)
            << c.Chemin;
        EXPECT_EQ(DerniereErreur(), c.Attendu) << c.Chemin;
    }

    if (::geteuid() != 0) {  // root writes through file modes
        EXPECT_EQ(OuvrirFichier(protege, AccesFichier::Ecriture, CreationFichier::OuvrirExistant,
                                PartageFichier::Tous),
                  kDescripteurInvalide);
        EXPECT_EQ(DerniereErreur(), ERROR_ACCESS_DENIED);
    }
}

// Both openings are made by this same process, so the sharing rules have to hold between openings
// and not merely between processes. A lock owned by the process as a whole would let the second
// one through.
TEST_F(Fichiers, PartageEntreOuvertures) {
    const std::string chemin = Chemin("p.txt");
    EcrireOctets(chemin, "contenu");

    struct Cas {
        PartageFichier Premier;
        PartageFichier Second;
        bool SecondAdmis;
    };
    // Two RefuserEcriture openings live together, but either one excludes Exclusif. Tous asks for
    // nothing and is compatible with Exclusif in both orders, so it neither blocks an opening nor
    // is blocked by one.
    const Cas cas[] = {
        {PartageFichier::Exclusif, PartageFichier::Exclusif, false},
        {PartageFichier::Exclusif, PartageFichier::RefuserEcriture, false},
        {PartageFichier::RefuserEcriture, PartageFichier::RefuserEcriture, true},
        {PartageFichier::RefuserEcriture, PartageFichier::Exclusif, false},
        {PartageFichier::RefuserLecture, PartageFichier::RefuserEcriture, false},
        {PartageFichier::Exclusif, PartageFichier::Tous, true},
        {PartageFichier::Tous, PartageFichier::Exclusif, true},
    };
    for (const auto& c : cas) {
        DescripteurFichier premier = OuvrirFichier(chemin, AccesFichier::Lecture,
                                                   CreationFichier::OuvrirExistant, c.Premier);
        ASSERT_NE(premier, kDescripteurInvalide);
        // The guards close both descriptors at the end of each turn; a lock that outlived its turn
        // would falsify the next case.
        Fermeture garde1{premier};
        DescripteurFichier second =
            OuvrirFichier(chemin, AccesFichier::Lecture, CreationFichier::OuvrirExistant, c.Second);
        // Built before the outcome is known: a refused opening leaves it an invalid descriptor,
        // which it skips.
        Fermeture garde2{second};
        EXPECT_EQ(second != kDescripteurInvalide, c.SecondAdmis)
            << static_cast<int>(c.Premier) << " / " << static_cast<int>(c.Second);
        if (!c.SecondAdmis) {
            EXPECT_EQ(DerniereErreur(), ERROR_SHARING_VIOLATION);
        }
    }

    // Closing releases the lock.
    DescripteurFichier fd = OuvrirFichier(
        chemin, AccesFichier::Lecture, CreationFichier::OuvrirExistant, PartageFichier::Exclusif);
    ASSERT_NE(fd, kDescripteurInvalide);
    EXPECT_TRUE(FermerFichier(fd));
    // Asks for the same exclusive sharing again, which can succeed only if the close above gave up
    // the lock.
    fd = OuvrirFichier(chemin, AccesFichier::Lecture, CreationFichier::OuvrirExistant,
                       PartageFichier::Exclusif);
    EXPECT_NE(fd, kDescripteurInvalide);
    FermerFichier(fd);
}

TEST_F(Fichiers, UnFichierTenuNEstPasVideParUneCreationRefusee) {
    const std::string chemin = Chemin("tenu.txt");
    EcrireOctets(chemin, "garde");
    DescripteurFichier tenu = OuvrirFichier(
        chemin, AccesFichier::Lecture, CreationFichier::OuvrirExistant, PartageFichier::Exclusif);
    ASSERT_NE(tenu, kDescripteurInvalide);
    Fermeture garde{tenu};

    // CreerToujours empties the file, but it may do so only once the sharing has been granted.
    // Truncating as part of the opening itself would destroy the content before the refusal is
    // known.
    EXPECT_EQ(OuvrirFichier(chemin, AccesFichier::Ecriture, CreationFichier::CreerToujours,
                            PartageFichier::Exclusif),
              kDescripteurInvalide);
    EXPECT_EQ(DerniereErreur(), ERROR_SHARING_VIOLATION);
    // The return value alone would not show the harm: the opening could be refused and the file
    // still be emptied.
    EXPECT_EQ(LireOctets(chemin), "garde");
}

TEST_F(Fichiers, UneFileNommeeNeBloquePasLOuverture) {
    const std::string chemin = Chemin("file");
    // Opening a named pipe for reading normally waits until someone opens it for writing; if that
    // happened here, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    // No writer: the opening returns at once, and reading finds the end.
    DescripteurFichier fd = OuvrirFichier(chemin, AccesFichier::Lecture,
                                          CreationFichier::OuvrirExistant, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    Fermeture garde{fd};
    char c;
    // With no writer at the other end, 0 is the end of the data and not an error.
    EXPECT_EQ(LireFichier(fd, &c, 1), 0);
}

TEST_F(Fichiers, LectureSurUnFichierOuvertEnEcritureSeule) {
    DescripteurFichier fd = OuvrirFichier(Chemin("w.txt"), AccesFichier::Ecriture,
                                          CreationFichier::CreerToujours, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    Fermeture garde{fd};
    char c;
    // The descriptor is valid but lacks the reading right; -1 keeps this failure apart from the 0
    // of an end of file, which this empty file would otherwise give.
    EXPECT_EQ(LireFichier(fd, &c, 1), -1);
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);  // EBADF: not open for reading
}

TEST_F(Fichiers, LaSynchronisationDitSesEchecs) {
    DescripteurFichier fd = OuvrirFichier(Chemin("s.txt"), AccesFichier::LectureEcriture,
                                          CreationFichier::CreerToujours, PartageFichier::Tous);
    ASSERT_NE(fd, kDescripteurInvalide);
    EXPECT_EQ(EcrireFichier(fd, "abc", 3), 3);
    EXPECT_TRUE(SynchroniserFichier(fd));
    ASSERT_TRUE(FermerFichier(fd));
    // The number was just closed and nothing has been opened since, so it cannot have been given
    // to another file; the system answers EBADF.
    EXPECT_FALSE(SynchroniserFichier(fd));
    EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE);

    // A folder is named by its path, not by a descriptor, so the call can also fail because the
    // path is absent.
    EXPECT_TRUE(SynchroniserDossier(FDossier.Chemin().string()));
    EXPECT_FALSE(SynchroniserDossier(Chemin("absent")));
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
    // A plain file is no folder.
    EXPECT_FALSE(SynchroniserDossier(Chemin("s.txt")));
}

}  // namespace
}  // namespace vx::plateforme
