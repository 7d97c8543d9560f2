/*
 * Runs the file stream against real files in a temporary folder: content, size and position first,
 * then failed openings, sharing between handles and failed reads or seeks. Streams sit in inner
 * blocks so that their destructors close the file before it is read back or opened again. Errors
 * are checked by exception class, system code and full French message.
 */
#include <gtest/gtest.h>

#include <string>

#include "DossierTemporaire.h"
#include "foundation/streams/FileStream.h"
#include "platform/erreurs/CodesErreur.h"

namespace vx {
namespace {

namespace pf = plateforme;

class FileStream : public test::DossierTemporaire {};

Octets Texte(const std::string& s) {
    return Octets(s.begin(), s.end());
}

TEST_F(FileStream, CreerEcrireRelire) {
    const String chemin = Chemin("données é.bin");  // a UTF-8 name
    {
        TFileStream flux(chemin, fmCreate);
        flux.WriteBuffer("abcdef", 6);
        EXPECT_EQ(flux.GetSize(), 6);
        EXPECT_EQ(flux.GetPosition(), 6);
        // Moving to 2 before GetContenu shows that it returns the whole file, not the rest from
        // the position, and puts the position back afterwards.
        flux.SetPosition(2);
        EXPECT_EQ(flux.GetContenu(), Texte("abcdef"));
        EXPECT_EQ(flux.GetPosition(), 2);
        flux.SetSize(4);
        flux.AjusterCapacite(1000);  // nothing for a file
        EXPECT_EQ(flux.GetSize(), 4);
    }
    EXPECT_EQ(LireFichier(chemin), Texte("abcd"));

    TFileStream lecture(chemin, fmOpenRead | fmShareDenyWrite);
    char lu[8] = {};
    lecture.SetPosition(1);
    // The file was cut to 4 bytes, so from position 1 a request for 8 returns 3. The next read
    // returns 0: the end of the file is a short count, not an exception.
    EXPECT_EQ(lecture.Read(lu, 8), 3);
    EXPECT_EQ(std::string(lu, 3), "bcd");
    EXPECT_EQ(lecture.Read(lu, 8), 0);
    EXPECT_EQ(lecture.NomFichier(), chemin);
}

TEST_F(FileStream, ContenuRemplaceLeFichier) {
    const String chemin = Chemin("c.bin");
    EcrireFichier(chemin, Texte("ancien contenu"));
    {
        TFileStream flux(chemin, fmOpenReadWrite);
        // The new content is 4 bytes against 14 before, so a write without truncation would leave
        // "en contenu" behind it.
        flux.SetContenu(Texte("neuf"));
        EXPECT_EQ(flux.GetPosition(), 0);
    }
    EXPECT_EQ(LireFichier(chemin), Texte("neuf"));
    {
        TFileStream flux(chemin, fmCreate);  // empties an existing file
        EXPECT_EQ(flux.GetSize(), 0);
    }
    EXPECT_TRUE(LireFichier(chemin).empty());
}

TEST_F(FileStream, EchecsDOuvertureNommentLeFichier) {
    const String existant = Chemin("existe.txt");
    EcrireFichier(existant, Texte("x"));
    struct Cas {
        String Chemin;
        std::uint16_t Mode;
        bool Creation;
        pf::CodeErreur Code;
        String Message;
    };
    // A missing parent folder gives the same code as a missing file. The last two rows use a file
    // that exists, so their refusal comes from the mode value alone.
    const Cas cas[] = {
        {Chemin("absent.txt"), fmOpenRead, false, pf::ERROR_FILE_NOT_FOUND,
         u"Impossible d'ouvrir le fichier \"" + Chemin("absent.txt") +
             u"\". Le fichier spécifié est introuvable."},
        {Chemin("absent/n.txt"), fmCreate, true, pf::ERROR_FILE_NOT_FOUND,
         u"Impossible de créer le fichier \"" + Chemin("absent/n.txt") +
             u"\". Le fichier spécifié est introuvable."},
        {existant, fmCreate | fmExclusive, true, pf::ERROR_ALREADY_EXISTS,
         u"Impossible de créer le fichier \"" + existant +
             u"\". Impossible de créer un fichier déjà existant."},
        {existant, 0x0003, false, pf::ERROR_INVALID_PARAMETER,
         u"Impossible d'ouvrir le fichier \"" + existant + u"\". Paramètre incorrect."},
        {existant, fmOpenRead | 0x0050, false, pf::ERROR_INVALID_PARAMETER,
         u"Impossible d'ouvrir le fichier \"" + existant + u"\". Paramètre incorrect."},
    };
    for (const auto& c : cas) {
        try {
            TFileStream flux(c.Chemin, c.Mode);
            ADD_FAILURE() << "opened " << Utf16VersUtf8(c.Chemin);
        } catch (const EFileStreamError& e) {
            // Both casts are checked so that a creation failure cannot pass for an opening
            // failure, or the reverse; catching the common base lets one handler serve every row.
            EXPECT_EQ(dynamic_cast<const EFCreateError*>(&e) != nullptr, c.Creation);
            EXPECT_EQ(dynamic_cast<const EFOpenError*>(&e) != nullptr, !c.Creation);
            EXPECT_EQ(e.Code(), c.Code);
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST_F(FileStream, ModesDePartage) {
    const String chemin = Chemin("partage.txt");
    EcrireFichier(chemin, Texte("x"));
    {
        TFileStream lecteur1(chemin, fmOpenRead | fmShareDenyWrite);
        TFileStream lecteur2(chemin, fmOpenRead | fmShareDenyWrite);
        try {
            TFileStream ecrivain(chemin, fmOpenWrite);  // exclusive by default
            ADD_FAILURE() << "opened";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Code(), pf::ERROR_SHARING_VIOLATION);
        }
        // Creation empties an existing file, so the sharing check has to come before the
        // truncation. The size of 1 read below through a third compatible handle proves that
        // order.
        EXPECT_THROW(TFileStream(chemin, fmCreate), EFCreateError);
        TFileStream libre(chemin, fmOpenRead | fmShareDenyNone);
        EXPECT_EQ(libre.GetSize(), 1);  // the refused creation emptied nothing
    }
    // An exclusive opening succeeds once the block above has closed its three readers; a handle
    // left open would make this constructor throw.
    TFileStream ecrivain(chemin, fmOpenWrite | fmShareExclusive);
}

TEST_F(FileStream, ErreurDeLectureSurUnFichierOuvertEnEcriture) {
    const String chemin = Chemin("w.txt");
    EcrireFichier(chemin, Texte("a"));
    TFileStream seulEcriture(chemin, fmOpenWrite | fmShareDenyNone);
    char c;
    try {
        seulEcriture.Read(&c, 1);
        FAIL() << "no exception";
    } catch (const EFileStreamError& e) {
        EXPECT_EQ(e.Code(), pf::ERROR_INVALID_HANDLE);
        EXPECT_EQ(e.Message(),
                  u"Erreur de lecture du fichier \"" + chemin + u"\". Descripteur non valide.");
    }
    // A target before the start of the file raises an error instead of being clamped to 0.
    EXPECT_THROW(seulEcriture.Seek(-1, soBeginning), EFileStreamError);
}

}  // namespace
}  // namespace vx
