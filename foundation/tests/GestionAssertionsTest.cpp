#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/assertions/GestionAssertions.h"
#include "foundation/core/Assertion.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "platform/processus/Processus.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

struct TBoite {
    String Titre, Texte;
    std::uint32_t Style;
    TypeNomsBoutons Noms;
};

// Boxes answered from a script; a box beyond the script is a test failure.
class TAfficheurScripte : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    // The box is recorded before the script is consulted, so an unexpected one can still be
    // inspected. IDNO is the fallback because it ends the exchange: it means continue in the
    // assertion box, and in the confirmation it leads back to that box.
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons& ANomsBoutons) override {
        Boites.push_back({ATitre, ATexte, AStyle, ANomsBoutons});
        if (Reponses.empty()) {
            ADD_FAILURE() << "unexpected box: " << Utf16VersUtf8(ATitre);
            return IDNO;
        }
        const std::int32_t r = Reponses.front();
        Reponses.pop_front();
        return r;
    }

    // Answers are used up from the front, one per box, so the order is the order in which the
    // boxes appear.
    std::deque<std::int32_t> Reponses;
    // Boxes pile up in display order until the test clears them; a test that counts a second time
    // has to clear first.
    std::vector<TBoite> Boites;
};

class GestionAssertions : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous displayer is kept for TearDown. The fixture holds its own reference of the
        // concrete type, through which tests write the script and read the boxes.
        FAfficheurAvant =
            DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(Boites.get()));
        // The callbacks capture this and read the members at call time, so a test can attach or
        // detach the debugger between two assertions. They must be replaced before the fixture is
        // destroyed.
        FDebogueurAvant = DefinirDebogueurAssertions(
            {[this] { return DebogueurAttache; }, [this] { ++PointsArret; },
             [this](const String& ATexte) { Sorties.push_back(Utf16VersUtf8(ATexte)); }});
    }
    void TearDown() override {
        RetirerGestionAssertions();
        // ModeStdCommeSansGestionnaire installs the handler without choosing a mode and expects
        // the standard one, so a mode left over from an earlier test would break it.
        DefinirOptionsAssertions(cAssertStd, cAssertStd);
        DefinirDebogueurAssertions(FDebogueurAvant);
        DefinirAfficheurBoitesMessages(FAfficheurAvant);
        // RetirerGestionAssertions leaves a foreign handler alone, so this catches a test that put
        // one in place and did not take it back.
        EXPECT_EQ(GestionnaireAssertion(), &GestionnaireAssertionParDefaut);
    }

    // Both kinds of thread get the dialog, so a box appears whichever thread fails.
    void Dialogue() {
        InstallerGestionAssertions();
        DefinirOptionsAssertions(cAssertDialogue, cAssertDialogue);
    }

    RefPtr<TAfficheurScripte> Boites = Creer<TAfficheurScripte>();
    bool DebogueurAttache = false;
    int PointsArret = 0;
    std::vector<std::string> Sorties;

private:
    RefPtr<IAfficheurBoitesMessages> FAfficheurAvant;
    TDebogueurAssertions FDebogueurAvant;
};

using tests::MessageDe;

const std::string kFichier = __FILE__;
// Written by EchecSansMessage just before it fails, so it holds the right line only once that
// function has run.
int GLigneEchec = 0;
void EchecSansMessage() {
    // The assertion must stay on the very next line, otherwise the recorded number no longer
    // matches the one in the message.
    GLigneEchec = __LINE__ + 1;
    VX_ASSERT(1 + 1 == 3);
}
void EchecAvecMessage() {
    VX_ASSERT_MSG(false, u"x vaut 3");
}
// One assertion, the same each time it fails.
int GLigneRepete = 0;
void EchecRepete() {
    // As above, nothing may come between this line and the assertion.
    GLigneRepete = __LINE__ + 1;
    VX_ASSERT_MSG(false, u"répétée");
}

TEST_F(GestionAssertions, LeGestionnaireParDefautLeveEAssertionFailed) {
    EXPECT_NO_THROW(VX_ASSERT(1 + 1 == 2));
    const std::string message = MessageDe<EAssertionFailed>(&EchecSansMessage);
    EXPECT_EQ(message,
              "Echec de l'assertion (" + kFichier + ", ligne " + std::to_string(GLigneEchec) + ")");
    // The line of this assertion is not recorded, so only the start of the text is compared: rfind
    // from position 0 can match nowhere else and gives 0 exactly when the prefix is there.
    EXPECT_EQ(MessageDe<EAssertionFailed>(&EchecAvecMessage)
                  .rfind("x vaut 3 (" + kFichier + ", ligne ", 0),
              0u);
}

// The same assertion fails before and after the installation, so the two texts must agree down to
// the line number.
TEST_F(GestionAssertions, ModeStdCommeSansGestionnaire) {
    const std::string avant = MessageDe<EAssertionFailed>(&EchecAvecMessage);
    InstallerGestionAssertions();
    EXPECT_EQ(GestionnaireAssertion(), &GererAssertion);
    EXPECT_EQ(MessageDe<EAssertionFailed>(&EchecAvecMessage), avant);
    EXPECT_TRUE(Boites->Boites.empty());
}

// The second installation must not take GererAssertion itself for the previous handler, or removal
// would put it straight back.
TEST_F(GestionAssertions, InstallerDeuxFoisPuisRetirerRendLeGestionnaireGarde) {
    InstallerGestionAssertions();
    InstallerGestionAssertions();
    RetirerGestionAssertions();
    EXPECT_EQ(GestionnaireAssertion(), &GestionnaireAssertionParDefaut);
    // Another handler put in place meanwhile is left alone.
    auto autre = [](const String&, const String&, std::int32_t, std::uintptr_t) {};
    InstallerGestionAssertions();
    DefinirGestionnaireAssertion(autre);
    RetirerGestionAssertions();
    EXPECT_EQ(GestionnaireAssertion(), static_cast<TGestionnaireAssertion>(autre));
    // A null handler brings the default back; without this line the check in TearDown would fail.
    DefinirGestionnaireAssertion(nullptr);
}

TEST_F(GestionAssertions, TitreEtTexteDeLaBoite) {
    Dialogue();
    // An empty or blank message gives a title made from file and line, the default failure text
    // stands alone as title, and other text follows the prefix.
    struct Cas {
        const char16_t* Message;
        const char16_t* Titre;
        const char16_t* Montre;
    };
    const Cas cas[] = {
        {u"", u"Assertion non valide : unite.cpp (ligne 12)", u"(Aucun message)"},
        {u"  \t", u"Assertion non valide : unite.cpp (ligne 12)", u"(Aucun message)"},
        {u"Echec de l'assertion", u"Echec de l'assertion", u"Echec de l'assertion"},
        {u"x vaut 3", u"Assertion non valide : x vaut 3", u"x vaut 3"},
    };
    for (const auto& c : cas) {
        Boites->Boites.clear();
        Boites->Reponses = {IDNO};
        // Only the last part of the path reaches the box: /src/dossier/unite.cpp is shown as
        // unite.cpp.
        GererAssertion(c.Message, u"/src/dossier/unite.cpp", 12, 0x1234);
        ASSERT_EQ(Boites->Boites.size(), 1u);
        const TBoite& b = Boites->Boites[0];
        EXPECT_EQ(b.Titre, c.Titre);
        EXPECT_EQ(b.Texte, String(u"unite.cpp (ligne 12)\r\n\r\n") + c.Montre);
        EXPECT_EQ(b.Style, MB_YESNOCANCEL | MB_ICONSTOP | MB_TASKMODAL);
        // Names are stored at the button identifier minus one; an entry left empty, as for IDOK
        // here, gives that button no special name.
        EXPECT_EQ(b.Noms[IDYES - 1], u"Arrêter (INT3)");
        EXPECT_EQ(b.Noms[IDNO - 1], u"Continuer");
        EXPECT_EQ(b.Noms[IDCANCEL - 1], u"Tjs ignorer");
        EXPECT_EQ(b.Noms[IDOK - 1], u"");
    }
    EXPECT_EQ(PointsArret, 0);
}

TEST_F(GestionAssertions, ToujoursIgnorerJusquALaProchaineInstallation) {
    Dialogue();
    // Cancel, refuse the confirmation, cancel again and confirm.
    Boites->Reponses = {IDCANCEL, IDNO, IDCANCEL, IDYES};
    EchecRepete();
    // Box 0 is the assertion, 1 the refused confirmation, 2 the assertion again and 3 the accepted
    // confirmation.
    ASSERT_EQ(Boites->Boites.size(), 4u);
    const TBoite& confirmation = Boites->Boites[1];
    EXPECT_EQ(confirmation.Titre, u"Confirmation");
    // Unlike the assertion box, the confirmation gives the full path.
    EXPECT_EQ(confirmation.Texte,
              U8("Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n" + kFichier +
                 "\r\nLigne : ") +
                  Utf8VersUtf16(std::to_string(GLigneRepete)) +
                  u"\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
    EXPECT_EQ(confirmation.Style, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_EQ(confirmation.Noms, TypeNomsBoutons{});
    EXPECT_EQ(Boites->Boites[2].Titre, Boites->Boites[0].Titre);

    Boites->Boites.clear();
    // The script is empty by now, so a box here would also be reported by the displayer.
    EchecRepete();
    EchecRepete();
    EXPECT_TRUE(Boites->Boites.empty());
    // Another assertion still asks.
    Boites->Reponses = {IDNO};
    EchecAvecMessage();
    EXPECT_EQ(Boites->Boites.size(), 1u);

    Boites->Boites.clear();
    // Installing again, even without a removal first, forgets the ignored assertions.
    InstallerGestionAssertions();
    Boites->Reponses = {IDNO};
    EchecRepete();
    EXPECT_EQ(Boites->Boites.size(), 1u);
    EXPECT_EQ(PointsArret, 0);
}

// With no debugger, the stop answer leads to an explanation, and its OK leads back to the
// assertion box, which takes the third answer.
TEST_F(GestionAssertions, ArreterSansDebogueurLeDitPuisRedemande) {
    Dialogue();
    Boites->Reponses = {IDYES, IDOK, IDNO};
    GererAssertion(u"m", u"/src/a.cpp", 7, 1);
    ASSERT_EQ(Boites->Boites.size(), 3u);
    const TBoite& info = Boites->Boites[1];
    EXPECT_EQ(info.Titre, u"Opération impossible");
    // The expected text is built from the running program's path and process number; /proc ties
    // this test to Linux.
    const std::string attendu =
        "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
        "actuel.\r\n\r\n" +
        std::filesystem::read_symlink("/proc/self/exe").string() + " (" +
        std::to_string(plateforme::IdentifiantProcessus()) + ")";
    EXPECT_EQ(Utf16VersUtf8(info.Texte), attendu);
    EXPECT_EQ(info.Style, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    EXPECT_EQ(Boites->Boites[2].Titre, u"Assertion non valide : m");
    EXPECT_EQ(PointsArret, 0);
    EXPECT_TRUE(Sorties.empty());
}

TEST_F(GestionAssertions, ArreterAvecDebogueurStoppeDansLeDebogueur) {
    Dialogue();
    DebogueurAttache = true;
    Boites->Reponses = {IDYES};
    GererAssertion(u"m", u"/src/a.cpp", 7, 1);
    EXPECT_EQ(PointsArret, 1);
    // The debugger gets one line with the full path, sent once for the stop.
    EXPECT_EQ(Sorties, (std::vector<std::string>{"Assertion non valide /src/a.cpp(7) :m"}));
    // Going on does not stop.
    Boites->Reponses = {IDNO};
    GererAssertion(u"m", u"/src/a.cpp", 7, 1);
    EXPECT_EQ(PointsArret, 1);
}

// In this mode a failure without a debugger goes by silently: no exception, no box, no stop. With
// one attached it stops, but unlike the dialog it sends no text.
TEST_F(GestionAssertions, ModePointArretSansBoite) {
    InstallerGestionAssertions();
    // cAssertAsmInt3, and any value above the dialog.
    for (std::uint8_t mode : {std::uint8_t{cAssertAsmInt3}, std::uint8_t{7}}) {
        DefinirOptionsAssertions(mode, mode);
        PointsArret = 0;
        DebogueurAttache = false;
        EXPECT_NO_THROW(EchecAvecMessage());
        EXPECT_EQ(PointsArret, 0);
        DebogueurAttache = true;
        EchecAvecMessage();
        EXPECT_EQ(PointsArret, 1);
    }
    EXPECT_TRUE(Boites->Boites.empty());
    EXPECT_TRUE(Sorties.empty());
}

TEST_F(GestionAssertions, UnModeParGenreDeThread) {
    InstallerGestionAssertions();
    // The first option is for the main thread, the second for the others.
    DefinirOptionsAssertions(cAssertStd, cAssertDialogue);
    EXPECT_THROW(EchecAvecMessage(), EAssertionFailed);
    EXPECT_TRUE(Boites->Boites.empty());
    Boites->Reponses = {IDNO};
    bool leve = false;
    // The exception is caught inside the thread, since one leaving it would end the process. The
    // script is filled before the start and the boxes are read after join, so no lock is needed.
    std::thread t([&leve] {
        try {
            EchecAvecMessage();
        } catch (const EAssertionFailed&) {
            leve = true;
        }
    });
    t.join();
    EXPECT_FALSE(leve);
    EXPECT_EQ(Boites->Boites.size(), 1u);
}

TEST(AfficheurBoitesMessages, SansFenetresLaBoiteEstEcriteEtRepondueAussitot) {
    struct Cas {
        std::uint32_t Style;
        std::int32_t Reponse;
    };
    const Cas cas[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_ICONSTOP, IDIGNORE},
        {MB_YESNOCANCEL | MB_ICONSTOP, IDNO},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_CANCELTRYCONTINUE, IDCONTINUE},
    };
    // The answer follows the buttons and not the icon. For yes/no/cancel it is IDNO, which lets
    // the assertion dialog carry on, where IDCANCEL would open the confirmation.
    for (const auto& c : cas) EXPECT_EQ(ReponseSansInteraction(c.Style), c.Reponse) << c.Style;

    ::testing::internal::CaptureStderr();
    // Only the presence of both texts is checked, in UTF-8, which leaves the layout of the written
    // box free.
    const std::int32_t r = MessageBoutonsPersonnalises(u"Titre", u"Texte é", MB_YESNOCANCEL, {});
    const std::string ecrit = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, IDNO);
    EXPECT_NE(ecrit.find("Titre"), std::string::npos);
    EXPECT_NE(ecrit.find("Texte é"), std::string::npos);
}

}  // namespace
}  // namespace vx
