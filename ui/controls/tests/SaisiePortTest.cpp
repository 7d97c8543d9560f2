// The port entry: the check of a port and its messages, the reading of a
// typed text (blanks, service names, no port), and the entry itself in
// integer and text mode, driven with keys inside its loop.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/controls/saisies/SaisiePort.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"

namespace vx {
namespace {

// The box texts that several cases share, in UTF-8 because TBoiteNotee keeps what the handler
// received after Utf16VersUtf8. This one warns about a port that is accepted all the same; the two
// below come with a refusal, so the verdict beside them in the tables is false.
constexpr const char* kReserve80 =
    "80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
    "compatibilité avec d'autres applications.";
constexpr const char* kInvalide0 = "0 n'est pas un numéro de port valide.";
constexpr const char* kInterdit8080 = "Le port 8080 n'est pas autorisé dans ce contexte";

// Notes how each box asked to be queued, and passes it on to the handler
// under it.
class TEmpilagesNotes : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String&, const String&, TypeMessageSimple,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t AEmpilage,
                        std::uint8_t) override {
        // Keeps the queuing mode and answers OK itself, so a box that reaches this handler ends
        // here and adds nothing to Empilages but its mode.
        Empilages.push_back(AEmpilage);
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String&, const String&, int, TypeMessageSimple,
                                 TypeBoutonsMessageSimple, bool, std::uint8_t AEmpilage,
                                 std::uint8_t) override {
        Empilages.push_back(AEmpilage);
        return kResultatOk;
    }
    int GetIdentifiant() override { return 2; }
    std::vector<std::uint8_t> Empilages;
};

class SaisiePort : public tests::SaisieEnPlaceEssai {
protected:
    // As large as the host, which the fixture makes 200 wide and 20 high, so the field covers the
    // whole panel.
    static constexpr TRect kZone{0, 0, 200, 20};

    // Opens the port entry on the host and returns once it has ended, so the steps that type and
    // validate must be queued with Puis before the call. The key that ended the entry lands in
    // Fin; APort keeps the caller's number when the result is false.
    bool Saisir(std::uint16_t& APort, bool AModeTexte, bool AAccepterReserve = false,
                bool ARefuserVide = false, const TypePortsInterdits& AInterdits = {}) {
        return VclSaisiePort::SaisirPortSurZone(APort, Hote, kZone, Fin, AModeTexte,
                                                AAccepterReserve, true, ARefuserVide, AInterdits);
    }
    // The field's whole text replaced by ATexte, as typed.
    void Remplacer(const QString& ATexte) {
        TEdit* champ = Champ();
        ASSERT_NE(champ, nullptr);
        // Selecting first makes the outcome independent of where the entry left the caret or the
        // selection: what is typed next replaces the former text instead of joining it.
        champ->SelectAll();
        // Typing an empty text would send no key and leave the selected text in place, so emptying
        // the field takes a real Delete.
        if (ATexte.isEmpty())
            Touche(Qt::Key_Delete);
        else
            TaperTexte(ATexte);
    }
    // The only box shown, as information without title with a single close
    // button; nothing when none was.
    std::optional<std::string> SeuleBoite() const {
        // No box is a result of its own, so that a table can hold std::nullopt for the silent
        // cases and compare it directly.
        if (Boites->Boites.empty()) return std::nullopt;
        // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. With two boxes the test fails here but still goes on with the first
        // one.
        EXPECT_EQ(Boites->Boites.size(), 1u);
        const tests::TBoiteNotee& boite = Boites->Boites.front();
        EXPECT_EQ(boite.Type, tmsInformation);
        EXPECT_EQ(boite.Titre, "");
        EXPECT_EQ(boite.Boutons, TypeBoutonsMessageSimple{bmsOK});
        return boite.Texte;
    }

    TypeToucheDeValidation Fin = tvAucune;
};

// Calls VerifierPort directly, without an entry. The table fixes the order of the checks: 0 is
// invalid even when the list holds it, then the forbidden list refuses, then a low port brings a
// warning that leaves the verdict true. Port 80 thus gives a warning, silence when reserved ports
// are accepted, or the refusal alone when 80 is forbidden; 1024 is already silent.
TEST_F(SaisiePort, LeVerdictEtLeTexteSuiventLaClasseDuPortEtLesInterdits) {
    struct Cas {
        std::uint16_t Port;
        bool AccepterReserve;
        TypePortsInterdits Interdits;
        bool Verdict;
        std::optional<std::string> Texte;
    };
    const Cas cas[] = {
        {0, false, {}, false, kInvalide0},
        {0, true, {0}, false, kInvalide0},
        {80, false, {}, true, kReserve80},
        {1,
         false,
         {},
         true,
         "1 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
         "compatibilité avec d'autres applications."},
        {80, true, {}, true, std::nullopt},
        {1023, true, {}, true, std::nullopt},
        {1024, false, {}, true, std::nullopt},
        {65535, false, {8080}, true, std::nullopt},
        {8080, false, {443, 8080}, false, kInterdit8080},
        // A reserved port that is also forbidden: only the refusal is told.
        {80, false, {80}, false, "Le port 80 n'est pas autorisé dans ce contexte"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Port);
        // SeuleBoite looks at the whole list, so a box left from the preceding case would be
        // counted with this one.
        Boites->Boites.clear();
        EXPECT_EQ(VclSaisiePort::VerifierPort(c.Port, c.AccepterReserve, true, c.Interdits),
                  c.Verdict);
        EXPECT_EQ(SeuleBoite(), c.Texte);
    }
}

TEST_F(SaisiePort, AttendreMontreLaBoiteToutDeSuiteSinonElleAttendSonTour) {
    RefPtr<IPileGestionMessageSimple> pile;
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(pile));
    RefPtr<TEmpilagesNotes> empilages = Creer<TEmpilagesNotes>();
    // Put on top of the fixture's handler, it receives the boxes until Depiler. The local
    // reference outlives that call, so the handler is still alive when it leaves the pile.
    pile->Empiler(empilages.get());
    VclSaisiePort::VerifierPort(80, false, true, {});
    VclSaisiePort::VerifierPort(80, false, false, {});
    VclSaisiePort::VerifierPort(5000, false, false, {});  // nothing to say
    pile->Depiler();
    // Two boxes for three calls: waiting gives mode 1, not waiting gives mode 2, and port 5000 is
    // neither reserved nor forbidden and so shows none.
    EXPECT_EQ(empilages->Empilages, (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(SaisiePort, UnTexteSaisiSeLitSansSesBlancsCommeNumeroOuService) {
    struct Cas {
        const char16_t* Texte;
        bool AccepterReserve;
        bool RefuserVide;
        TypePortsInterdits Interdits;
        bool Verdict;
        std::uint16_t Port;  // the caller's port was 1234
        std::optional<std::string> Message;
    };
    // Blanks go wherever they stand, so " 8 0 " reads as 80 and " ht tp" as http. A name is turned
    // into its port before the checks: http-alt becomes 8080 and meets the forbidden list as the
    // number does. 70000 is quoted as typed and not cut to 16 bits, which would give 4464.
    const Cas cas[] = {
        {u" 8 0 ", true, false, {}, true, 80, std::nullopt},
        {u"\t80 ", false, false, {}, true, 80, kReserve80},
        {u"http", false, false, {}, true, 80, kReserve80},
        {u" ht tp", true, false, {}, true, 80, std::nullopt},
        {u"8080", false, false, {8080}, false, 1234, kInterdit8080},
        {u"http-alt", false, false, {8080}, false, 1234, kInterdit8080},
        {u"70000", false, false, {}, false, 1234, "70000 n'est pas un numéro de port valide."},
        {u"pasunservice",
         false,
         false,
         {},
         false,
         1234,
         "Impossible de trouver le service pasunservice. Vérifier l'orthographe ou définir le "
         "service."},
        // No port is an answer unless the caller refuses it.
        {u"", false, false, {}, true, 0, std::nullopt},
        {u" 0 ", false, false, {}, true, 0, std::nullopt},
        {u"0", false, true, {}, false, 1234, kInvalide0},
        {u"  ", false, true, {}, false, 1234, kInvalide0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        Boites->Boites.clear();
        // A start value that no case yields, so a refusal that wrote to the caller's port would
        // show.
        std::uint16_t port = 1234;
        EXPECT_EQ(VclSaisiePort::ConclureTextePort(c.Texte, c.AccepterReserve, true, c.RefuserVide,
                                                   c.Interdits, port),
                  c.Verdict);
        EXPECT_EQ(port, c.Port);
        EXPECT_EQ(SeuleBoite(), c.Message);
    }
}

// --- Integer mode ---------------------------------------------------------------

TEST_F(SaisiePort, UnPortReserveTapeEstAccepteAvecSonAvertissement) {
    std::uint16_t port = 1234;
    Puis([&] { Remplacer("80"); });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(port, false));
    EXPECT_EQ(port, 80);
    EXPECT_EQ(Fin, tvRetour);
    // The warning does not hold the entry back: Enter ended it with true and 80, and the box is
    // there besides.
    EXPECT_EQ(SeuleBoite(), kReserve80);
}

TEST_F(SaisiePort, TabulationValideAussiEtUnPortReserveAccepteNeDitRien) {
    std::uint16_t port = 1234;
    Puis([&] { Remplacer("80"); });
    Puis([&] { Touche(Qt::Key_Tab); });
    // Same port as in the test above, but reserved ports are accepted here, which silences the
    // warning.
    EXPECT_TRUE(Saisir(port, false, true));
    EXPECT_EQ(port, 80);
    EXPECT_EQ(Fin, tvTabulationAvant);
    EXPECT_EQ(SeuleBoite(), std::nullopt);
}

TEST_F(SaisiePort, UnPortInterditEstRefuseEtLaisseLeNombreDeLAppelant) {
    std::uint16_t port = 1234;
    Puis([&] { Remplacer("8080"); });
    Puis([&] { Touche(Qt::Key_Return); });
    // 8080 lies between 1 and 65535, so the field lets Enter end the entry and the forbidden list
    // refuses afterwards. No Escape step is needed, unlike for a value out of bounds.
    EXPECT_FALSE(Saisir(port, false, false, false, {8080}));
    EXPECT_EQ(port, 1234);
    EXPECT_EQ(SeuleBoite(), kInterdit8080);
}

TEST_F(SaisiePort, ZeroHorsBornesRetientLaSaisiePuisEchapLAnnule) {
    std::uint16_t port = 0;
    // In integer mode port 0 shows as the text 0, where text mode opens empty.
    Puis([&] { EXPECT_EQ(Champ()->Text(), u"0"); });
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] {
        EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit) << "the entry goes on";
        ASSERT_EQ(Boites->Boites.size(), 1u);
        EXPECT_EQ(Boites->Boites[0].Titre, "Saisie incorrecte");
        EXPECT_EQ(Boites->Boites[0].Texte, "Le nombre saisi doit être compris entre 1 et 65535.");
    });
    // Shows that the Escape step did run. Had Enter already closed the entry on 0, the call could
    // give the same false and the same port.
    bool fini = false;
    Puis([&] {
        Touche(Qt::Key_Escape);
        fini = true;
    });
    EXPECT_FALSE(Saisir(port, false));
    EXPECT_TRUE(fini);
    EXPECT_EQ(port, 0);
    EXPECT_EQ(Fin, tvAucune);
}

// --- Text mode --------------------------------------------------------------------

TEST_F(SaisiePort, LeTexteOuvreSurLePortEtDonneLeNumeroSansSesBlancs) {
    std::uint16_t port = 8080;
    Puis([&] {
        ASSERT_NE(Champ(), nullptr);
        EXPECT_EQ(Champ()->Text(), u"8080");
        EXPECT_EQ(Champ()->MaxLength(), VclSaisiePort::kLongueurMaxTextePort);
        // Blanks at both ends and in the middle: the field takes them as typed, and they go when
        // the text is read at the end, giving 80.
        Remplacer(" 8 0 ");
    });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(port, true, true));
    EXPECT_EQ(port, 80);
    EXPECT_EQ(Fin, tvRetour);
    EXPECT_EQ(SeuleBoite(), std::nullopt);
}

TEST_F(SaisiePort, UnNomDeServiceDonneSonPortAvecLAvertissementDuReserve) {
    std::uint16_t port = 0;
    Puis([&] {
        ASSERT_NE(Champ(), nullptr);
        EXPECT_EQ(Champ()->Text(), u"") << "no port, no text";
        TaperTexte("http");
    });
    Puis([&] { Touche(Qt::Key_Tab); });
    EXPECT_TRUE(Saisir(port, true));
    EXPECT_EQ(port, 80);
    EXPECT_EQ(Fin, tvTabulationAvant);
    EXPECT_EQ(SeuleBoite(), kReserve80);
}

TEST_F(SaisiePort, UnServiceInconnuOuUnPortRefuseLaisseLePortDeLAppelant) {
    struct Cas {
        const char* Tape;
        bool RefuserVide;
        std::string Message;
    };
    // In these cases the entry itself ends on Enter and the reading of its text refuses. The typed
    // 0 is not an empty text, so refusing the empty one does not hold the field open; it is read
    // as no port and turned down with the box.
    const Cas cas[] = {
        {"inconnu", false,
         "Impossible de trouver le service inconnu. Vérifier l'orthographe ou définir le "
         "service."},
        {"8080", false, kInterdit8080},
        {"0", true, kInvalide0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Tape);
        Boites->Boites.clear();
        std::uint16_t port = 1234;
        // A guard turn of the preceding case may still be pending. It finds the steps queued here
        // and runs them, and as the loop only turns inside Saisir, they cannot run before the new
        // entry opens.
        Puis([&] { Remplacer(c.Tape); });
        Puis([&] { Touche(Qt::Key_Return); });
        EXPECT_FALSE(Saisir(port, true, false, c.RefuserVide, {8080}));
        EXPECT_EQ(port, 1234);
        EXPECT_EQ(SeuleBoite(), c.Message);
    }
}

TEST_F(SaisiePort, UnTexteVideEstAucunPortSaufSiLeVideEstRefuse) {
    std::uint16_t port = 1234;
    Puis([&] { Remplacer(""); });
    Puis([&] { Touche(Qt::Key_Return); });
    EXPECT_TRUE(Saisir(port, true));
    EXPECT_EQ(port, 0);
    EXPECT_EQ(SeuleBoite(), std::nullopt);

    // The first entry left 0 here, so the number is set again to show that the cancelled entry
    // does not touch it.
    port = 1234;
    Puis([&] { Remplacer(""); });
    Puis([&] { Touche(Qt::Key_Return); });
    Puis([&] {
        EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), esInit) << "an empty text never ends";
        // Enter on an empty text that is refused does nothing and shows no box, so the test has to
        // end the entry itself before the guard reports it.
        Touche(Qt::Key_Escape);
    });
    EXPECT_FALSE(Saisir(port, true, false, true));
    EXPECT_EQ(port, 1234);
    // The list was not cleared between the two entries, so this covers both of them.
    EXPECT_EQ(SeuleBoite(), std::nullopt);
}

// --- One entry at a time --------------------------------------------------------------

TEST_F(SaisiePort, UneSaisieDejaOuverteEstFermeeEtLePortNeSOuvrePas) {
    String texte = u"avant";
    TypeToucheDeValidation touche = tvAucune;
    std::uint16_t port = 1234;
    // Starts true so that the false checked below can only come from the inner call.
    bool resultatPort = true;
    // The outer entry is opened with cancel-if-unchanged as its last argument, so the text must
    // differ from the initial one for the closing to count as valid.
    Puis([&] { Remplacer("apres"); });
    Puis([&] {
        // Called from inside the outer entry's loop: it asks that entry to close and returns false
        // at once, without opening a field. The outer call returns only after this step has
        // unwound, so its state is checked here and its text after the call.
        resultatPort = Saisir(port, false);
        EXPECT_NE(TSingletonGestionSaisies::EtatSaisie(), esInit);
    });
    EXPECT_TRUE(Saisies::SaisirTexteSurZone(Hote, kZone, 20, true, false, nullptr, touche, texte,
                                            nullptr, true));
    EXPECT_EQ(texte, u"apres") << "the open entry was closed keeping its text";
    EXPECT_FALSE(resultatPort);
    EXPECT_EQ(port, 1234);
    EXPECT_EQ(Fin, tvAucune);
    EXPECT_TRUE(Boites->Boites.empty());
}

}  // namespace
}  // namespace vx
