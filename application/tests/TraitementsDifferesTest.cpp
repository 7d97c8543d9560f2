/*
 * Drives the deferred-treatment manager on a main loop that belongs to the test and is moved by
 * hand. Treatments with scripted answers go into one of two queues; a test then asks for one pass
 * directly, fires the application services, or runs a turn or a nested wait of the loop. What ran,
 * and in what order, is read from a journal the treatments share. The flag given when adding or
 * asking for a pass names the queue: true for the main loop's, false for the idle one. The typed
 * suite for whole loop runs is instantiated here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementsMenuEssai.h"
#include "SuiteTraitementsDifferesBoucle.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/services/ConditionAttenteBouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"
#include "testing/TickCountManuel.h"

namespace vx {
namespace suitetraitements {

// The loop of programs without windows serves the two queues as every loop
// owes.
INSTANTIATE_TYPED_TEST_SUITE_P(Autonome, SuiteTraitementsDifferesBoucle,
                               ::testing::Types<TBouclePrincipaleAutonome>);

}  // namespace suitetraitements

namespace {

using tests::Element;

// A treatment whose answers and behaviour the test gives; each step is
// noted in a shared journal.
class TTraitementEssai : public TTraitementDiffere {
public:
    TTraitementEssai(std::vector<std::string>& AJournal, std::string AId, String ANom = {})
        : TTraitementDiffere(std::move(ANom)), FJournal(AJournal), FId(std::move(AId)) {}
    // Answers are taken from the front of Etats, one per call; when none is left the base class
    // decides. With Etats = {etdAttendre} the first call waits and the second gets the base
    // answer, which lets the treatment run while the application is not ending.
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        // Comes before Etats, so no scripted answer is used up, and the flag stays set: another
        // call would raise as well.
        if (LeverDansGetEtat) throw Exception(u"etat");
        if (!Etats.empty()) {
            const auto etat = Etats.front();
            Etats.erase(Etats.begin());
            return etat;
        }
        return TTraitementDiffere::GetEtat(AApplicationTerminee);
    }
    // The name is noted before the action, so a treatment that raises still leaves its trace in
    // the journal.
    void Executer() override {
        FJournal.push_back(FId);
        if (PendantExecution) PendantExecution();
    }
    // After a raising GetEtat, the answer decides what the pass does: true lets it go on to the
    // next treatment, false lets the exception reach the caller.
    bool TraiterException(bool AEnExecution, const Exception& AException) override {
        FJournal.push_back(FId + (AEnExecution ? " exception execution " : " exception etat ") +
                           AException.what());
        return ExceptionTraitee;
    }
    std::vector<TypeEtatTraitementDiffere> Etats;
    std::function<void()> PendantExecution;
    bool LeverDansGetEtat = false;
    bool ExceptionTraitee = false;

private:
    std::vector<std::string>& FJournal;
    std::string FId;
};

class TraitementsDifferesTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Regler(&TServicesApplication::SetBouclePrincipaleApp,
               &TServicesApplication::GetBouclePrincipaleApp, true);
        // Made once the main loop runs the main-loop services, as in phase 1.
        FGestion = Creer<TGestionTraitementDiffere>(FBoucle);
    }
    // Queued treatments refer to FJournal, which is declared last and so destroyed first; the
    // fixture gives up its manager before that.
    void TearDown() override { FGestion = nullptr; }
    RefPtr<TTraitementEssai> Traitement(std::string AId, String ANom = {}) {
        return Creer<TTraitementEssai>(FJournal, std::move(AId), std::move(ANom));
    }

    // Declared before the loop and the manager, so the manual clock is in place before they are
    // made and outlasts them.
    tests::TTickCountManuel FTicks;
    RefPtr<TBouclePrincipaleAutonome> FBoucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<TGestionTraitementDiffere> FGestion;
    std::vector<std::string> FJournal;
};

// The answer of ExecuterUnTraitement is false while another treatment is ready behind the one just
// run, and true when none is: two queued give false then true, and an empty queue gives true.
TEST_F(TraitementsDifferesTest, DeuxTraitementsPretsPassentEnDeuxPassesLePlusAncienDAbord) {
    FGestion->AjouterTraitement(Traitement("premier").get(), false);
    FGestion->AjouterTraitement(Traitement("second").get(), false);
    EXPECT_FALSE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(FJournal, std::vector<std::string>{"premier"});
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(FJournal, (std::vector<std::string>{"premier", "second"}));
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false)) << "nothing left";
}

// True does not mean an empty queue: a treatment that waits also gives true, and stays queued. The
// timer is what brings the manager back to it, so it has to be active from the adding until the
// treatment has gone.
TEST_F(TraitementsDifferesTest, UnTraitementQuiAttendEstRedemandeLaMinuterieRestantActive) {
    auto traitement = Traitement("patient");
    // Passes 1 to 3 use up these answers; the fourth finds none left and the treatment runs.
    traitement->Etats = {etdAttendre, etdAttendre, etdAttendre};
    EXPECT_FALSE(FGestion->GetMinuterie().GetActive());
    FGestion->AjouterTraitement(traitement.get(), true);
    EXPECT_TRUE(FGestion->GetMinuterie().GetActive());
    EXPECT_EQ(FGestion->GetMinuterie().GetIntervalle(), 500u);
    for (int passe = 1; passe <= 3; ++passe) {
        EXPECT_TRUE(FGestion->ExecuterUnTraitement(true)) << passe;
        EXPECT_TRUE(FJournal.empty()) << passe;
        EXPECT_TRUE(FGestion->GetMinuterie().GetActive()) << passe;
    }
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(true));
    EXPECT_EQ(FJournal, std::vector<std::string>{"patient"});
    EXPECT_FALSE(FGestion->GetMinuterie().GetActive());
}

// An idle check that never lets the turn sleep.
class TSansSommeil : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    bool AttenteTerminee(bool, bool) override { return true; }
};

TEST_F(TraitementsDifferesTest, LaMinuterieDeLaBoucleReveilleLesTraitementsQuiAttendent) {
    auto traitement = Traitement("patient");
    traitement->Etats = {etdAttendre};
    FGestion->AjouterTraitement(traitement.get(), false);
    auto sansSommeil = RefPtr<IConditionFinDAttente>(Creer<TSansSommeil>());
    FBoucle->TraiterUnTour(sansSommeil.get(), 0);
    EXPECT_TRUE(FJournal.empty()) << "it waits";
    // Its 500 ms pass: the timer's message is a turn of its own, the next
    // idle moment asks the treatment again.
    FTicks.Avancer(500);
    FBoucle->TraiterUnTour(sansSommeil.get(), 0);
    EXPECT_TRUE(FJournal.empty());
    FBoucle->TraiterUnTour(sansSommeil.get(), 0);
    EXPECT_EQ(FJournal, std::vector<std::string>{"patient"});
    EXPECT_FALSE(FGestion->GetMinuterie().GetActive());
}

// A nested wait (a modal window) ends after three checks and never sleeps.
class TAttenteModale : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    // A moment at rest ends the wait at once, without counting. Otherwise the counter goes 1, 2, 3
    // with the answer false, and the check that brings it to 4 ends the wait.
    bool AttenteTerminee(bool, bool AAuRepos) override {
        if (AAuRepos) return true;
        return ++FVerifications > 3;
    }

private:
    int FVerifications = 0;
};

TEST_F(TraitementsDifferesTest, LaFileDeLaBouclePrincipaleNeTournePasSousUneFenetreModale) {
    FGestion->AjouterTraitement(Traitement("boucle").get(), true);
    FGestion->AjouterTraitement(Traitement("idle").get(), false);
    auto attente = RefPtr<IAttente>(Creer<TAttenteBouclePrincipale>(FBoucle));
    auto modale = RefPtr<IConditionFinDAttente>(Creer<TAttenteModale>());
    // The wait runs the same loop that serves both queues. The main-loop treatment was added first
    // and is ready, yet only the idle one may run in here.
    attente->Attendre(modale.get(), 0);
    EXPECT_EQ(FJournal, std::vector<std::string>{"idle"});
    EXPECT_TRUE(FGestion->ContientTraitement(u""));
    // The main loop's own idle check serves it.
    CreerConditionAttenteBouclePrincipale()->AttenteTerminee(false, true);
    EXPECT_EQ(FJournal, (std::vector<std::string>{"idle", "boucle"}));
}

TEST_F(TraitementsDifferesTest, PendantQuUnTraitementTourneAucuneFileNEstServie) {
    auto premier = Traitement("premier");
    premier->PendantExecution = [&] {
        // A modal window's loop fires the idle services again.
        TServicesApplication::Invoquer(dsiIdle);
        TServicesApplication::Invoquer(dsiBouclePrincApp);
    };
    FGestion->AjouterTraitement(premier.get(), false);
    FGestion->AjouterTraitement(Traitement("idle").get(), false);
    FGestion->AjouterTraitement(Traitement("boucle").get(), true);
    // Runs premier, whose action fires both services again from inside this very call. Both queues
    // hold a ready treatment at that moment, so a journal with "premier" alone shows that the
    // inner calls served neither; the two treatments stay queued for the next moments.
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(FJournal, std::vector<std::string>{"premier"});
    TServicesApplication::Invoquer(dsiIdle);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(FJournal, (std::vector<std::string>{"premier", "idle", "boucle"}));
}

TEST_F(TraitementsDifferesTest, ContientTraitementTrouveUnTraitementEnFileMaisPasCeluiQuiTourne) {
    const String nom = u"IdTraitementDiffActualisationBarre";
    auto barre = Traitement("barre", nom);
    // Starts at true so that the false expected at the end can only come from the call made while
    // the treatment runs.
    bool vuPendant = true;
    barre->PendantExecution = [&] { vuPendant = FGestion->ContientTraitement(nom); };
    EXPECT_FALSE(FGestion->ContientTraitement(nom));
    FGestion->AjouterTraitement(barre.get(), true);
    EXPECT_TRUE(FGestion->ContientTraitement(nom));
    // A mere prefix of the queued name does not match: names are compared whole.
    EXPECT_FALSE(FGestion->ContientTraitement(u"IdTraitementDiffActualisation"));
    FGestion->ExecuterUnTraitement(true);
    EXPECT_FALSE(vuPendant);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
}

TEST_F(TraitementsDifferesTest, ExceptionsDeGetEtatEtDExecuter) {
    // GetEtat raising, not handled: gone, the rest of the pass not looked at.
    auto fautif = Traitement("fautif");
    fautif->LeverDansGetEtat = true;
    FGestion->AjouterTraitement(fautif.get(), false);
    FGestion->AjouterTraitement(Traitement("suivant").get(), false);
    // TraiterException is asked first and answers false, so the exception leaves the pass;
    // "suivant" is not reached and stays queued.
    EXPECT_THROW(FGestion->ExecuterUnTraitement(false), Exception);
    // The first "etat" is the step that raised, the second is the exception's own message.
    EXPECT_EQ(FJournal, std::vector<std::string>{"fautif exception etat etat"});
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(FJournal.back(), "suivant");

    // Handled: the pass goes on to the next one.
    FJournal.clear();
    auto gere = Traitement("gere");
    gere->LeverDansGetEtat = true;
    gere->ExceptionTraitee = true;
    FGestion->AjouterTraitement(gere.get(), false);
    FGestion->AjouterTraitement(Traitement("apres").get(), false);
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(FJournal, (std::vector<std::string>{"gere exception etat etat", "apres"}));

    // Executer: EAbort is silent, another exception goes to TraiterException;
    // both treatments are gone.
    FJournal.clear();
    auto silencieux = Traitement("silencieux");
    silencieux->PendantExecution = [] { throw EAbort(u"chut"); };
    auto bruyant = Traitement("bruyant");
    bruyant->PendantExecution = [] { throw Exception(u"boum"); };
    FGestion->AjouterTraitement(silencieux.get(), false);
    FGestion->AjouterTraitement(bruyant.get(), false);
    // False because bruyant is still ready behind the treatment that has just raised.
    EXPECT_FALSE(FGestion->ExecuterUnTraitement(false));
    // Here TraiterException also answers false, yet nothing leaves the pass: unlike one from
    // GetEtat, an exception from Executer stops at the manager.
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(FJournal, (std::vector<std::string>{"silencieux", "bruyant",
                                                  "bruyant exception execution boum"}));
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
}

TEST_F(TraitementsDifferesTest, ALaFinDeLApplicationLesTraitementsSontAbandonnes) {
    FGestion->AjouterTraitement(Traitement("un").get(), false);
    FGestion->AjouterCallback([&] { FJournal.push_back("rappel"); }, true);
    FBoucle->Terminer();
    // One pass per queue. Both treatments leave without having run, and with nothing left to wait
    // for the timer is off.
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(true));
    EXPECT_TRUE(FJournal.empty());
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    EXPECT_FALSE(FGestion->GetMinuterie().GetActive());
}

// A sender that says when it goes.
class TEmetteurEssai : public TObject {
public:
    explicit TEmetteurEssai(bool& ALibere) : FLibere(ALibere) {}
    ~TEmetteurEssai() override { FLibere = true; }

private:
    // The flag must outlive the sender, whose destructor writes to it.
    bool& FLibere;
};

TEST_F(TraitementsDifferesTest, UnEvenementLibereSonEmetteurApresLAppelOuSansAppel) {
    bool libere = false;
    TObject* recu = nullptr;
    // The plain pointer is kept only to compare addresses: ownership goes to the manager with the
    // unique_ptr below, and the object is already destroyed when recu is checked.
    auto* emetteur = new TEmetteurEssai(libere);
    FGestion->AjouterNotifyEvent(
        [&](TObject* AEmetteur) {
            recu = AEmetteur;
            EXPECT_FALSE(libere);
            // The handler's exception does not come out of the pass, and the sender must be freed
            // all the same.
            throw Exception(u"avalée");
        },
        std::unique_ptr<TObject>(emetteur), false);
    EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
    EXPECT_EQ(recu, emetteur);
    EXPECT_TRUE(libere);

    // Emptied out before it ran: the handler is not called, the sender goes.
    bool libere2 = false;
    bool appele = false;
    FGestion->AjouterNotifyEvent([&](TObject*) { appele = true; },
                                 std::make_unique<TEmetteurEssai>(libere2), true);
    // Drops the queued treatments without running them; a sender the manager owns is destroyed
    // along with its treatment.
    FGestion->ViderTraitements();
    EXPECT_FALSE(appele);
    EXPECT_TRUE(libere2);
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
}

TEST_F(TraitementsDifferesTest, UnEmetteurPreteResteASonProprietaire) {
    bool libere = false;
    int appels = 0;
    {
        // A local object in a block of its own: its destructor runs at the closing brace, so
        // libere must stay false up to there. A manager that deleted it would be deleting an
        // object that was never allocated with new.
        TEmetteurEssai emetteur(libere);
        // A plain pointer lends the sender, where a unique_ptr hands it over.
        FGestion->AjouterNotifyEvent(
            [&](TObject* AEmetteur) {
                EXPECT_EQ(AEmetteur, &emetteur);
                ++appels;
            },
            &emetteur, false);
        EXPECT_TRUE(FGestion->ExecuterUnTraitement(false));
        EXPECT_EQ(appels, 1);
        EXPECT_FALSE(libere) << "a borrowed sender stays with its owner after the call";

        // Emptied out before it ran: neither called nor freed.
        FGestion->AjouterNotifyEvent([&](TObject*) { ++appels; }, &emetteur, true);
        FGestion->ViderTraitements();
        EXPECT_EQ(appels, 1);
        EXPECT_FALSE(libere);
    }
    EXPECT_TRUE(libere);
}

TEST_F(TraitementsDifferesTest, LesElementsDeMenuSontCliquesParLeurNom) {
    auto ouvrir = Element(u"Ouvrir");
    auto grise = Element(u"Grise");
    grise->Actif = false;
    auto sansClic = Element(u"SansClic");
    sansClic->SurClic = nullptr;
    auto fautif = Element(u"Fautif");
    fautif->SurClic = [] { throw Exception(u"non"); };
    for (const auto& e : {ouvrir, grise, sansClic, fautif}) FGestion->InscrireItemMenu(e.get());

    // After the name and the sender, the third argument asks for the click at once; when it is
    // false the click is queued, and the fourth picks the queue.
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"Inconnu", nullptr, true, false));
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"ouvrir", nullptr, true, false)) << "case counts";
    // A disabled item, or one without a handler, is refused when the call is made, even for a
    // later click, so nothing enters the queue.
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"Grise", nullptr, false, false));
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"SansClic", nullptr, false, false));
    EXPECT_FALSE(FGestion->ExisteTraitementEnAttente());
    // The handler's exception is kept from the caller and turned into the answer false.
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"Fautif", nullptr, true, false));

    // At once, without a sender: the item itself is the sender.
    EXPECT_TRUE(FGestion->ExecuterItemMenu(u"Ouvrir", nullptr, true, false));
    ASSERT_EQ(ouvrir->Emetteurs.size(), 1u);
    // The cast passes through IElementMenu to fix which IInterface address is compared, since the
    // class may reach that base by several ways.
    EXPECT_EQ(ouvrir->Emetteurs[0],
              static_cast<IInterface*>(static_cast<IElementMenu*>(ouvrir.get())));
    // Later, with a sender; the item disabled in between is still clicked
    // with its handler of that moment.
    auto emetteur = Element(u"Bouton");
    EXPECT_TRUE(FGestion->ExecuterItemMenu(u"Ouvrir", static_cast<IElementMenu*>(emetteur.get()),
                                           false, true));
    // Accepted but not clicked yet: the count goes from 1 to 2 only with the main-loop pass below.
    EXPECT_EQ(ouvrir->Emetteurs.size(), 1u);
    FGestion->ExecuterUnTraitement(true);
    ASSERT_EQ(ouvrir->Emetteurs.size(), 2u);
    EXPECT_EQ(ouvrir->Emetteurs[1],
              static_cast<IInterface*>(static_cast<IElementMenu*>(emetteur.get())));

    // A name can be registered singly only once; a second item with the same name raises instead
    // of replacing the first.
    EXPECT_THROW(FGestion->InscrireItemMenu(Element(u"Ouvrir").get()), Exception);
}

TEST_F(TraitementsDifferesTest, UnMenuInscritSauteSeulementLesSansNomEtLesDoublons) {
    auto premierA = Element(u"A");
    // Traced in order: the first A is taken, the second A and the two unnamed items are skipped,
    // then B and its children C and D are taken, the A between them being skipped, and last E. A
    // skipped item stops neither its own level nor the rest of the menu.
    RefPtr<tests::TMenuEssai> menu = Creer<tests::TMenuEssai>(std::vector<RefPtr<IElementMenu>>{
        premierA, Element(u"A"), Element(u""), Element(u""),
        Element(u"B", {Element(u"C"), Element(u"A"), Element(u"D")}), Element(u"E")});
    // Unlike the registration of a single item, a name already taken does not raise here.
    FGestion->InscrireMenu(menu.get());
    for (const Char* nom : {u"A", u"B", u"C", u"D", u"E"})
        EXPECT_TRUE(FGestion->ExecuterItemMenu(nom, nullptr, true, false)) << Utf16VersUtf8(nom);
    EXPECT_EQ(premierA->Emetteurs.size(), 1u) << "the first A is the one registered";
    EXPECT_FALSE(FGestion->ExecuterItemMenu(u"", nullptr, true, false));
}

}  // namespace
}  // namespace vx
