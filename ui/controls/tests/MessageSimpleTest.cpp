/*
 * Tests the functions that show a simple message and the stack of handlers they go through. A
 * function looks up the stack registered in the process-wide dictionary, the stack passes the call
 * to its top handler, and that handler's answer comes back to the caller. With no stack, an empty
 * one, or a call from another thread, nothing is shown and a default answer depending on the
 * buttons offered is returned. The fixture registers a stack before each of its tests and removes
 * it afterwards, which the tests without a fixture depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"

namespace vx {
namespace {

using namespace I_MessageSimple;

// A handler that shows nothing: it notes each message and answers Reponse.
class TGestionnaireEnregistreur : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    explicit TGestionnaireEnregistreur(int AReponse) : Reponse(AReponse) {}

    // One record serves both entry points, and Delai tells which was called. The records are
    // filled by position, so the order of the fields must match the two braced lists below.
    struct Appel {
        bool Delai;
        bool Afficher;
        String Message, Titre;
        TypeMessageSimple Type;
        std::uint64_t Boutons;
        int DelaiMs;
        bool Liberer;
        std::uint8_t Options;
    };

    int AfficherMessage(bool AAfficher, const String& AMessage, const String& ATitre,
                        TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons, TControl*, bool,
                        bool ALiberer, std::uint8_t, std::uint8_t AOptions) override {
        // This entry point has no delay, so 0 is noted. The unnamed parameters are not recorded
        // and no test can check them.
        Appels.push_back(
            {false, AAfficher, AMessage, ATitre, AType, ABoutons.Bits(), 0, ALiberer, AOptions});
        return Reponse;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                 bool ALiberer, std::uint8_t, std::uint8_t AOptions) override {
        // There is no show flag in this signature; true is noted so that the table test can expect
        // the same value for every function.
        Appels.push_back(
            {true, true, AMessage, ATitre, AType, ABoutons.Bits(), ADelai, ALiberer, AOptions});
        return Reponse;
    }
    int GetIdentifiant() override { return 1; }

    // Each handler gets its own number, so the result alone tells a test who answered.
    int Reponse;
    std::vector<Appel> Appels;
};

// Registers a stack in the process's dictionary for one test.
class PileEnregistree : public ::testing::Test {
protected:
    void SetUp() override {
        H1 = Creer<TGestionnaireEnregistreur>(1);
        H2 = Creer<TGestionnaireEnregistreur>(2);
        // H1 starts on top of the stack, so it receives the calls until a test pushes or pops.
        Pile = Creer<TPileGestionMessageSimple>(H1.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(Pile.get()));
    }
    void TearDown() override {
        // The dictionary outlives the test. An entry left behind would break the tests that expect
        // no stack, and removing it here happens while Pile still exists.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }

    RefPtr<TGestionnaireEnregistreur> H1, H2;
    RefPtr<TPileGestionMessageSimple> Pile;
};

TEST_F(PileEnregistree, LesFonctionsTransmettentLeursArgumentsAuSommet) {
    // Each case pairs a call with the record it must leave in H1, including the values the short
    // functions fill in themselves, such as the empty title of AfficherErreur or the Yes and No
    // buttons of a confirmation.
    struct Cas {
        const char* Nom;
        std::function<int()> Appeler;
        bool Delai;
        String Titre;
        TypeMessageSimple Type;
        TypeBoutonsMessageSimple Boutons;
        std::uint8_t Options;
    };
    const Cas cas[] = {
        {"DemanderConfirmation",
         [] { return DemanderConfirmation(u"m", u"t", 1); },
         false,
         u"t",
         tmsConfirmation,
         {bmsOui, bmsNon},
         1},
        {"AfficherInformation",
         [] { return AfficherInformation(u"m", u"t"); },
         false,
         u"t",
         tmsInformation,
         {bmsOK},
         0},
        {"AfficherErreur", [] { return AfficherErreur(u"m"); }, false, u"", tmsErreur, {bmsOK}, 0},
        {"AfficherErreurAvecTitre",
         [] { return AfficherErreurAvecTitre(u"m", u"t", 1); },
         false,
         u"t",
         tmsErreur,
         {bmsOK},
         1},
        {"AfficherMessageAvecDelai",
         [] {
             return AfficherMessageAvecDelai(u"m", u"t", 10000, tmsGenerale, {bmsOK}, true, 0, 0);
         },
         true,
         u"t",
         tmsGenerale,
         {bmsOK},
         0},
    };
    for (const auto& c : cas) {
        // The same handler serves all the cases, so the previous record must go for the count of 1
        // to hold.
        H1->Appels.clear();
        EXPECT_EQ(c.Appeler(), 1) << c.Nom;
        ASSERT_EQ(H1->Appels.size(), 1u) << c.Nom;
        const auto& a = H1->Appels[0];
        EXPECT_EQ(a.Delai, c.Delai) << c.Nom;
        EXPECT_TRUE(a.Afficher) << c.Nom;
        EXPECT_EQ(a.Message, u"m") << c.Nom;
        EXPECT_EQ(a.Titre, c.Titre) << c.Nom;
        EXPECT_EQ(a.Type, c.Type) << c.Nom;
        EXPECT_EQ(a.Boutons, c.Boutons.Bits()) << c.Nom;
        EXPECT_TRUE(a.Liberer) << c.Nom;
        EXPECT_EQ(a.Options, c.Options) << c.Nom;
        if (c.Delai) {
            EXPECT_EQ(a.DelaiMs, 10000);
        }
    }
    // Each button is one bit and a set is their sum: Oui and Non take the two lowest, 1 + 2 = 3,
    // Annuler and OK the next two, 4 + 8 = 12.
    EXPECT_EQ(TypeBoutonsMessageSimple({bmsAnnuler, bmsOK}).Bits(), 12u);
    EXPECT_EQ(TypeBoutonsMessageSimple({bmsOui, bmsNon}).Bits(), 3u);
}

TEST_F(PileEnregistree, EmpilerRedirigeEtDepilerRevientAuPrecedent) {
    // H2 hides H1 without removing it: the answer becomes 2 and H1 notes nothing until the pop
    // below.
    Pile->Empiler(H2.get());
    EXPECT_EQ(AfficherErreur(u"a"), 2);
    EXPECT_TRUE(H1->Appels.empty());
    ASSERT_EQ(H2->Appels.size(), 1u);

    Pile->Depiler();
    EXPECT_EQ(AfficherErreur(u"b"), 1);
    ASSERT_EQ(H1->Appels.size(), 1u);
    EXPECT_EQ(H1->Appels[0].Message, u"b");

    // Empty: nothing is shown; the stack answers for itself.
    Pile->Depiler();
    Pile->Depiler();  // popping an empty stack changes nothing
    EXPECT_EQ(AfficherInformation(u"c", u""), kResultatOui);
    // The delayed call gives 0 when a registered stack is empty. With no stack registered at all,
    // the same buttons give kResultatOui.
    EXPECT_EQ(AfficherMessageAvecDelai(u"d", u"", 10000, tmsInformation, {bmsOK}, true, 0, 0), 0);
    EXPECT_EQ(Pile->GetIdentifiant(), 0);
    EXPECT_EQ(H1->Appels.size(), 1u);
    EXPECT_EQ(H2->Appels.size(), 1u);
}

TEST_F(PileEnregistree, UneConfirmationQuePersonneNAVueRepondNon) {
    // The fixture put one handler on the stack, so a single pop empties it.
    Pile->Depiler();
    EXPECT_EQ(DemanderConfirmation(u"Supprimer ?", u""), kResultatNon);
    // Offering Cancel but no No: Cancel.
    EXPECT_EQ(AfficherMessage(true, u"q", u"", tmsGenerale, {bmsOui, bmsAnnuler}, nullptr, false,
                              true, 0, 0),
              kResultatAnnuler);
    // When both No and Cancel are offered, No is the answer.
    EXPECT_EQ(AfficherMessage(true, u"q", u"", tmsGenerale, {bmsOui, bmsNon, bmsAnnuler}, nullptr,
                              false, true, 0, 0),
              kResultatNon);
}

TEST_F(PileEnregistree, DepuisUnAutreThreadRienNEstAffiche) {
    int erreur = 0, confirmation = 0;
    // H1 is still on top of the stack here; the calling thread alone keeps it from being asked.
    // The results are written by reference, so they may be read only after the join.
    std::thread t([&] {
        erreur = AfficherErreur(u"depuis un thread");
        confirmation = DemanderConfirmation(u"depuis un thread", u"");
    });
    t.join();
    EXPECT_EQ(erreur, kResultatOui);
    EXPECT_EQ(confirmation, kResultatNon);
    EXPECT_TRUE(H1->Appels.empty());
}

TEST(MessageSimple, SansPileEnregistreeRienNEstAffiche) {
    // Checks the starting condition: a stack still registered by an earlier test would make the
    // answers below meaningless.
    ASSERT_FALSE(GetGestionnaireMessageSimple());
    EXPECT_EQ(DemanderConfirmation(u"Continuer ?", u""), kResultatNon);
    EXPECT_EQ(AfficherErreur(u"e"), kResultatOui);
    EXPECT_EQ(AfficherMessageAvecDelai(u"m", u"", 10000, tmsInformation, {bmsOK}, true, 0, 0),
              kResultatOui);
    // Same function, other buttons: OK alone gave kResultatOui, whereas a choice that includes No
    // falls back to kResultatNon.
    EXPECT_EQ(
        AfficherMessageAvecDelai(u"m", u"", 10000, tmsConfirmation, {bmsOui, bmsNon}, true, 0, 0),
        kResultatNon);
}

TEST(MessageSimple, LaPileCreeeAvecUnGestionnaireLeMetAuSommet) {
    const RefPtr<TGestionnaireEnregistreur> h = Creer<TGestionnaireEnregistreur>(7);
    const RefPtr<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(h.get());
    EXPECT_EQ(
        pile->AfficherMessage(true, u"m", u"", tmsInformation, {bmsOK}, nullptr, false, true, 0, 0),
        7);
    // A null handler is not pushed: the stack starts empty and gives the default answer.
    const RefPtr<TPileGestionMessageSimple> vide = Creer<TPileGestionMessageSimple>(nullptr);
    EXPECT_EQ(
        vide->AfficherMessage(true, u"m", u"", tmsInformation, {bmsOK}, nullptr, false, true, 0, 0),
        kResultatOui);
    // The stack is found by the interface it extends as well.
    RefPtr<IGestionMessageSimple> i;
    EXPECT_TRUE(
        Supports<IGestionMessageSimple>(static_cast<IPileGestionMessageSimple*>(pile.get()), i));
}

}  // namespace
}  // namespace vx
