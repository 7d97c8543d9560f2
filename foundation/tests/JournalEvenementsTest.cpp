/*
 * Puts a Unix datagram socket in the place of the system log's and reads the frames that the
 * journal sends to it. A test calls Ecouter before it expects a message; until then nothing is
 * bound to the path and messages are lost. The logger names its source after the program, counts
 * it as registered once a message gets through, and gives each kind of message a syslog facility
 * and level. TJournalEvenementsWindows stands above it and picks the kind from a priority text.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/journal/JournalEvenements.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/Utf.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/journal/JournalSysteme.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

// The system's log replaced by a socket of the test, which it reads.
class JournalEvenements : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        // The path lies in the test's own folder, and nothing is bound there yet. The getter is
        // passed too, so that the former path can be put back.
        Regler(&plateforme::DefinirSocketJournalSysteme, &plateforme::SocketJournalSysteme,
               (FDossier / "log").string());
    }
    void TearDown() override { FEcoute.Reinitialiser(); }
    void Ecouter() {
        // Datagrams keep their borders, so one recv returns exactly one entry.
        FEcoute = tests::SocketUnix(tests::GenreSocket::Datagrammes);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(FEcoute.Valeur(), 0);
        ASSERT_EQ(tests::LierUnix(FEcoute.Valeur(), (FDossier / "log").string()), 0);
    }
    // The next entry: its priority and what follows the source's tag.
    std::pair<int, std::string> Recevoir() {
        char tampon[4096];
        // MSG_DONTWAIT makes a missing entry show at once as -1 instead of blocking the test. A
        // frame of an unexpected form gives -2 with its whole text, which then appears in the
        // failure message.
        const ssize_t n = ::recv(FEcoute.Valeur(), tampon, sizeof tampon, MSG_DONTWAIT);
        if (n <= 0) return {-1, {}};
        const std::string trame(tampon, static_cast<std::size_t>(n));
        const std::size_t fin = trame.find('>');
        const std::size_t corps = trame.find("]: ");
        if (trame[0] != '<' || fin == std::string::npos || corps == std::string::npos)
            return {-2, trame};
        // With "<11>" at the head, the end mark is at index 3 and two characters are read: 11,
        // which is LOG_USER (8) with LOG_ERR (3). The body starts after the three characters "]:
        // ".
        return {std::stoi(trame.substr(1, fin - 1)), trame.substr(corps + 3)};
    }
    // The whole frame, for checks on the tag that Recevoir cuts away; empty when nothing waits.
    std::string Trame() {
        char tampon[4096];
        const ssize_t n = ::recv(FEcoute.Valeur(), tampon, sizeof tampon, MSG_DONTWAIT);
        return n <= 0 ? std::string() : std::string(tampon, static_cast<std::size_t>(n));
    }

    // Declared before the socket and so destroyed after it: the folder outlives the listener bound
    // inside it.
    tests::TDossierTemporaire FDossier;
    plateforme::DescripteurPossede FEcoute;
};

TEST_F(JournalEvenements, LaSourceEstNommeeDApresLeProgrammeEtEnregistreeAuPremierMessage) {
    Ecouter();
    TEventLogger logger(u"/opt/Apps/Console.exe", u"2025");
    // The name is the program's file name without folder or extension, a blank, then the second
    // argument. Building the logger registers nothing.
    EXPECT_EQ(logger.NomSource(), u"Console 2025");
    EXPECT_FALSE(logger.EstEnregistree());
    logger.EcrireMessageInformation(u"bonjour", 1, 0);
    EXPECT_TRUE(logger.EstEnregistree());
    const std::string trame = Trame();
    EXPECT_NE(trame.find(" Console 2025[" + std::to_string(::getpid()) + "]: bonjour"),
              std::string::npos)
        << trame;
    // A dot in a folder's name is not taken for an extension, and the blank stays even when
    // nothing follows it.
    EXPECT_EQ(TEventLogger(u"/opt/a.b/Serveur", u"").NomSource(), u"Serveur ");
}

TEST_F(JournalEvenements, UnEnregistrementManqueEstRetente) {
    TEventLogger logger(u"/opt/Console", u"2025");
    logger.EcrireMessageErreur(u"perdu", 1, 0);  // nothing listens: silently lost
    // The flag stays false after a failed send, which lets the next message try again. The lost
    // message is not sent later: the first entry received is "recu".
    EXPECT_FALSE(logger.EstEnregistree());
    Ecouter();
    logger.EcrireMessageErreur(u"recu", 1, 0);
    EXPECT_TRUE(logger.EstEnregistree());
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_USER | LOG_ERR, std::string("recu")));
}

TEST_F(JournalEvenements, LesTypesDesMessagesDuLogger) {
    Ecouter();
    TEventLogger logger(u"/opt/Console", u"2025");
    logger.EcrireMessageErreur(u"e", 1, 0);
    logger.EcrireMessageAvertissement(u"a", 1, 0);
    logger.EcrireMessageInformation(u"i", 1, 0);
    // The two security kinds go to LOG_AUTHPRIV instead of LOG_USER, a success at the information
    // level and a failure at the warning level. The entries wait in the socket and are read in the
    // order sent.
    logger.EcrireMessageSuccesSecurite(u"s", 1, 0);
    logger.EcrireMessageEchecSecurite(u"f", 1, 0);
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_USER | LOG_ERR, std::string("e")));
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_USER | LOG_WARNING, std::string("a")));
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_USER | LOG_INFO, std::string("i")));
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_AUTHPRIV | LOG_INFO, std::string("s")));
    EXPECT_EQ(Recevoir(), std::make_pair(LOG_AUTHPRIV | LOG_WARNING, std::string("f")));
}

TEST_F(JournalEvenements, EcrireChoisitLeTypeSelonLaPriorite) {
    Ecouter();
    // In place before the journal is created, as its source takes "Console" from the first word.
    ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                    {u"/opt/velmont/Console", u"-a"});
    const RefPtr<TJournalEvenementsWindows> journal = Creer<TJournalEvenementsWindows>(u"2024");
    EXPECT_EQ(journal->Logger().NomSource(), u"Console 2024");
    // The priority is compared exactly: "avertissement" without its capital, like an empty text,
    // falls back to an error.
    const std::pair<const char16_t*, int> cas[] = {
        {u"Anomalie", LOG_USER | LOG_ERR},
        {u"Avertissement", LOG_USER | LOG_WARNING},
        {u"Informations", LOG_USER | LOG_INFO},
        {u"SuccesSecurite", LOG_AUTHPRIV | LOG_INFO},
        {u"EchecSecurite", LOG_AUTHPRIV | LOG_WARNING},
        {u"avertissement", LOG_USER | LOG_ERR},
        {u"", LOG_USER | LOG_ERR},
    };
    for (const auto& [priorite, attendu] : cas) {
        journal->Ecrire(u"Application", priorite, u"Texte A", u"Texte B");
        EXPECT_EQ(Recevoir(), std::make_pair(attendu, std::string("Application\nTexte A\nTexte B")))
            << Utf16VersUtf8(priorite);
    }
}

TEST_F(JournalEvenements, LesPrioritesSontComparesTraduites) {
    // The translator cannot be read back; none is the default.
    ReglerVers<TraducteurRessources>(
        &DefinirTraducteurRessources, nullptr, [](const char* AId, String& ATexte) {
            // Only one identifier is translated; false leaves the text of the others as it is.
            if (std::strcmp(AId, "I_JournalEvenements_RS_PrioriteWarning") != 0) return false;
            ATexte = u"Warning";
            return true;
        });
    EXPECT_EQ(TJournalEvenementsWindows::TypeDePriorite(u"Warning"), TTypeEvenement::Avertissement);
    // The translation replaces the French word, which is now unknown and so counts as an error.
    // "Informations" has no translation here and still matches.
    EXPECT_EQ(TJournalEvenementsWindows::TypeDePriorite(u"Avertissement"), TTypeEvenement::Erreur);
    EXPECT_EQ(TJournalEvenementsWindows::TypeDePriorite(u"Informations"),
              TTypeEvenement::Information);
}

TEST(IdentifiantEvenement, DixPourLApplicationUnSinon) {
    EXPECT_EQ(TJournalEvenementsWindows::IdentifiantEvenement(u"Application"), 10u);
    // The match is exact: another case or a trailing blank is enough to give 1.
    for (const char16_t* s : {u"application", u"Base", u"", u"Application "})
        EXPECT_EQ(TJournalEvenementsWindows::IdentifiantEvenement(s), 1u) << Utf16VersUtf8(s);
}

TEST_F(JournalEvenements, LObservateurAbsentLeveLErreurDeLancement) {
    Regler(&TJournalEvenementsWindows::DefinirObservateurJournal,
           &TJournalEvenementsWindows::ObservateurJournal, u"vx-observateur-absent");
    const RefPtr<IJournalEvenements> journal = Creer<TJournalEvenementsWindows>(u"2024");
    try {
        journal->OuvrirObservateur();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Only the start is compared, since the system's own wording follows. 2 is ENOENT, the
        // error for a program that is not found.
        EXPECT_EQ(e.Message().rfind(u"Impossible de lancer vx-observateur-absent (2 - ", 0), 0u)
            << Utf16VersUtf8(e.Message());
    }
}

}  // namespace
}  // namespace vx
