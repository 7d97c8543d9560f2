// The guard the console installs asks the user once, in a confirmation
// box listing the recipients outside the domains, and lets the batch go
// only on "Oui".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "mail/ecrans/ImplProtectionEnvoiCasParCas.h"
#include "mail/html/CourrierHtml.h"
#include "mail/tests/CourriersEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"

namespace vx::tests {
namespace {

// Notes each box asked, whole, and answers as told.
class TQuestionsNotees : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    // The texts are kept as UTF-8, which lets the tests compare them with plain string literals.
    struct Question {
        std::string Texte, Titre;
        TypeMessageSimple Type;
        TypeBoutonsMessageSimple Boutons;
        std::uint8_t Options;
    };
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple ABoutons, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t AOptions) override {
        Questions.push_back(
            {Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType, ABoutons, AOptions});
        // The answer is read at the moment the box is asked, so a test can change Reponse between
        // two questions.
        return Reponse;
    }
    int AfficherMessageAvecDelai(const String&, const String&, int, TypeMessageSimple,
                                 TypeBoutonsMessageSimple, bool, std::uint8_t,
                                 std::uint8_t) override {
        // The guard is expected to wait for the user. A box that could close by itself fails the
        // test, and the value returned merely lets the run go on.
        ADD_FAILURE() << "a delayed box was asked";
        return Reponse;
    }
    int GetIdentifiant() override { return 1; }

    std::vector<Question> Questions;
    int Reponse = kResultatOui;
};

TypeParametresSmtp Expediteur(const char16_t* AAdresse) {
    TypeParametresSmtp p;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Assistance", AAdresse};
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    return p;
}

class ProtectionEnvoiCasParCas : public ::testing::Test {
protected:
    // The guard is given no message handler by its caller; it finds this stack through the shared
    // dictionary of extensions. The registration must therefore exist before a guard asks
    // anything.
    ProtectionEnvoiCasParCas() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(Pile.get()));
    }
    ~ProtectionEnvoiCasParCas() override {
        // Runs before the members are released, so the dictionary loses its entry while the stack
        // still exists, and the next test can register its own.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }

    // The factory answers through its first argument. It leaves the reference empty when the
    // sender needs no guard, so callers test the result before using it.
    RefPtr<IProtectionEnvoi> Gardien(const char16_t* AExpediteur) {
        RefPtr<IInstanciateurProtectionEnvoi> fabrique(
            Creer<TInstanciateurProtectionEnvoiCasParCas>());
        RefPtr<IProtectionEnvoi> gardien;
        fabrique->CreerProtectionEnvoi(gardien, Expediteur(AExpediteur));
        return gardien;
    }

    TCourrierHtml* Destinataires(const TypeNomsEtAdressesEMail& ADirects,
                                 const TypeNomsEtAdressesEMail& ACopies = {},
                                 const TypeNomsEtAdressesEMail& ACachees = {}) {
        return FCourriers.Destinataires(ADirects, ACopies, ACachees);
    }

    TCourriersEssai FCourriers;
    RefPtr<TQuestionsNotees> Notes = Creer<TQuestionsNotees>();
    // Members are initialised in the order they are declared: Notes must stay above Pile, whose
    // initialiser uses it.
    RefPtr<TPileGestionMessageSimple> Pile = Creer<TPileGestionMessageSimple>(Notes.get());
};

TEST_F(ProtectionEnvoiCasParCas, LUtilisateurEstInterrogeUneFoisSurLesSeulsExterieurs) {
    RefPtr<IProtectionEnvoi> gardien = Gardien(u"support@velmont.example");
    ASSERT_TRUE(gardien);
    gardien->SetCourriers({
        Destinataires({{u"", u"b@dehors.fr"}, {u"", u"moi@velmont.example"}},
                      {{u"Al", u"a@ailleurs.fr"}}),
        Destinataires({{u"", u"b@dehors.fr"}}, {}, {{u"", u"c@dehors.fr"}}),
        Destinataires({{u"", u"chef@VELMONT.example"}}),
    });
    EXPECT_TRUE(gardien->AutoriserEnvoi());
    ASSERT_EQ(Notes->Questions.size(), 1u);
    const TQuestionsNotees::Question& q = Notes->Questions[0];
    EXPECT_EQ(q.Texte,
              "Veuillez confirmer ou annuler l'envoi de courriers électroniques à ces adresses : "
              "\"Al\" <a@ailleurs.fr>, b@dehors.fr, c@dehors.fr");
    EXPECT_EQ(q.Titre,
              "Message interne : confirmation d'envoi de courriers électroniques à des adresses "
              "hors Velmont");
    EXPECT_EQ(q.Type, tmsConfirmation);
    // Exactly these two buttons: an OK button would give an answer that the guard does not take as
    // consent.
    EXPECT_EQ(q.Boutons, (TypeBoutonsMessageSimple{bmsOui, bmsNon}));
    // The names come from the mails: never read as mark-up.
    EXPECT_EQ(q.Options & 1, 0);
}

// Consent is the single value kResultatOui. Closing the box, or even an OK, counts as a refusal,
// so an unforeseen answer cannot let mail out.
TEST_F(ProtectionEnvoiCasParCas, SeulOuiLaisseLeLotPartir) {
    struct Cas {
        int Reponse;
        bool Autorise;
    } const cas[] = {
        {kResultatOui, true},
        {kResultatNon, false},
        {kResultatAnnuler, false},
        {kResultatOk, false},
    };
    for (const Cas& c : cas) {
        Notes->Reponse = c.Reponse;
        // A new guard for each case, so no earlier answer can be carried over.
        RefPtr<IProtectionEnvoi> gardien = Gardien(u"support@velmont.example");
        ASSERT_TRUE(gardien);
        gardien->SetCourriers({Destinataires({{u"", u"x@dehors.fr"}})});
        EXPECT_EQ(gardien->AutoriserEnvoi(), c.Autorise) << c.Reponse;
    }
}

TEST_F(ProtectionEnvoiCasParCas, SansQuestionQuandRienNEstAConfirmer) {
    // Every recipient of the domains: nobody is asked.
    RefPtr<IProtectionEnvoi> gardien = Gardien(u"support@velmont.example");
    ASSERT_TRUE(gardien);
    // The copy has an outside domain in its display name but an inside address: only the address
    // decides. It also shows that more than one domain counts as inside.
    gardien->SetCourriers({Destinataires({{u"", u"a@velmont.example"}},
                                         {{u"@dehors.fr", u"b@velmont-services.example"}})});
    EXPECT_TRUE(gardien->AutoriserEnvoi());
    // A sender outside the domains has no guard at all.
    EXPECT_FALSE(Gardien(u"anne@ecole.fr"));
    // The domain must match up to the end of the address. Here it is merely the beginning of a
    // longer, foreign domain.
    EXPECT_FALSE(Gardien(u"anne@velmont.example.ecole.fr"));
    // Covers the whole test: neither the authorised batch nor the senders without a guard caused a
    // question.
    EXPECT_TRUE(Notes->Questions.empty());
}

TEST_F(ProtectionEnvoiCasParCas, UneQuestionQuePersonneNeVoitRefuseLEnvoi) {
    // Removes the only handler from the stack, so nobody can answer. The guard must then refuse
    // instead of taking silence for a yes.
    Pile->Depiler();
    RefPtr<IProtectionEnvoi> gardien = Gardien(u"support@velmont.example");
    ASSERT_TRUE(gardien);
    gardien->SetCourriers({Destinataires({{u"", u"x@dehors.fr"}})});
    EXPECT_FALSE(gardien->AutoriserEnvoi());
}

}  // namespace
}  // namespace vx::tests
