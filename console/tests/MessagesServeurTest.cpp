// The queue of a server's messages and their display: order and fields,
// the purge of messages older than 20 seconds on a clock the test moves,
// messages delivered on another thread queued on the UI thread, and the
// self-closing boxes the display asks the message handler for (when the
// entity is shown, not during a wait, unseen while minimised, never
// nested).

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/messages/AfficheurMessagesServeurAS.h"
#include "console/messages/GestionASMessages.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

constexpr TDateTime kUneSeconde = 1.0 / 86400;

// Builds the queue and its display directly on an entity, with no server process behind it. Tests
// feed the queue through SurAjoutMessage, move Date to age messages, and read the requested boxes
// from Messages.
class MessagesServeur : public TestDialogues, protected TServeurAdministreEssaiSeul {
protected:
    MessagesServeur() {
        // The lambda reads Date at each call, so changing the member is enough to move the queue's
        // time.
        File = Creer<TGestionASMessages>(Serveur.get(), [this] { return Date; });
        Afficheur = Creer<TAfficheurMessagesServeurAS>(Serveur.get());
        Forme.SetBounds(0, 0, 640, 80);
        Onglets = new TVXControleCollectionAffichage(&Forme);
    }
    ~MessagesServeur() override {
        // A test may have dropped the entity already, hence the check. Detaching here, in the
        // destructor's body, comes before Forme is destroyed with the other members.
        if (Serveur) Serveur->SetControleOnglets(nullptr);
    }

    // Giving the entity its tabs is what makes it count as on screen. The constructor does not do
    // it, so every test starts with the entity hidden.
    void Afficher() { Serveur->SetControleOnglets(Onglets); }
    // Turns of the main loop (posted tasks, deferred treatments) until
    // APredicat holds, a bounded number of them.
    bool TournerJusqua(const std::function<bool()>& APredicat) {
        // The predicate is tested before each turn, so one that already holds costs none. After
        // 200 turns the loop gives up and the result is false, which fails the caller's ASSERT
        // instead of hanging the run.
        for (int i = 0; i < 200 && !APredicat(); ++i) Boucle->TraiterUnTour(nullptr, 10);
        return APredicat();
    }
    // The titles, in order, of the boxes asked for.
    std::vector<std::string> Titres() const {
        std::vector<std::string> titres;
        for (const auto& m : Messages->AvecDelai) titres.push_back(m.Titre);
        return titres;
    }
    std::vector<std::string> EnFile() const {
        std::vector<std::string> titres;
        for (const TypeMessagesServeur& m : File->Messages())
            titres.push_back(Utf16VersUtf8(m.Titre));
        return titres;
    }

    // 2026-12-21 08:00.
    TDateTime Date = 46377 + 8.0 / 24;
    TGestionASMessages* File = nullptr;
    TAfficheurMessagesServeurAS* Afficheur = nullptr;
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;
};

TEST_F(MessagesServeur, LaFileRendLesMessagesDansLOrdreDArriveeAvecLeurHeure) {
    EXPECT_EQ(Serveur->GetExtension<TGestionASMessages>(), File);
    EXPECT_EQ(Serveur->GetExtension<TAfficheurMessagesServeurAS>(), Afficheur);

    // The text comes first and the title second here, the reverse of the control object's
    // PousserMessage.
    File->SurAjoutMessage(u"Sauvegarde terminée", u"Sauvegarde", false);
    const TDateTime premier = Date;
    Date += 3 * kUneSeconde;
    File->SurAjoutMessage(u"<b>Mise à jour</b> prévue", u"Mise à jour", true);

    TypeMessagesServeur m;
    ASSERT_TRUE(File->ExtraireMessage(m));
    EXPECT_EQ(m.Message, u"Sauvegarde terminée");
    EXPECT_EQ(m.Titre, u"Sauvegarde");
    EXPECT_EQ(m.Date, premier);
    EXPECT_FALSE(m.FormatHTML);
    ASSERT_TRUE(File->ExtraireMessage(m));
    EXPECT_EQ(m.Message, u"<b>Mise à jour</b> prévue");
    // The second message carries the time of its own arrival, 3 s after the first, and not the
    // time of extraction.
    EXPECT_EQ(m.Date, premier + 3 * kUneSeconde);
    EXPECT_TRUE(m.FormatHTML);

    // m still holds the second message at this point, so the empty fields checked below show that
    // a failed extraction clears the record.
    EXPECT_FALSE(File->ExtraireMessage(m));
    EXPECT_EQ(m.Message, u"");
    EXPECT_EQ(m.Titre, u"");
    EXPECT_EQ(m.Date, 0);
}

TEST_F(MessagesServeur, UnMessageDePlusDeVingtSecondesEstPurge) {
    // Whole seconds count: 20.999 s is still 20 s old.
    struct Cas {
        // Ages in seconds on either side of the limit: 20.999 truncates to 20 and is kept, while
        // 21 is the first whole second past it.
        double Age;
        bool Garde;
    } const cas[] = {{0, true}, {20, true}, {20.999, true}, {21, false}, {25, false}};
    for (const Cas& c : cas) {
        File->SurAjoutMessage(u"texte", u"titre", false);
        // Date is never set back between cases. Each message is stamped with the current Date when
        // added, so its age is c.Age alone, whatever the earlier cases added.
        Date += c.Age * kUneSeconde;
        TypeMessagesServeur m;
        EXPECT_EQ(File->ExtraireMessage(m), c.Garde) << c.Age;
        // The queue is empty in both outcomes: a message that was kept has just been extracted,
        // and one that was too old has been purged.
        EXPECT_TRUE(File->Messages().empty()) << c.Age;
    }
}

// The messages are stamped at 0, 10 and 25 s. No extraction takes place, so it is the third add
// itself that removes the first message.
TEST_F(MessagesServeur, DeDeuxMessagesAVingtCinqSecondesLeSecondAjoutPurgeLePremier) {
    File->SurAjoutMessage(u"un", u"Premier", false);
    Date += 10 * kUneSeconde;
    File->SurAjoutMessage(u"deux", u"Deuxième", false);
    Date += 15 * kUneSeconde;
    File->SurAjoutMessage(u"trois", u"Troisième", false);
    // Only the first is 25 s old at the third add; the second, 15 s old,
    // stays, and with it everything after it.
    EXPECT_EQ(EnFile(), (std::vector<std::string>{"Deuxième", "Troisième"}));
}

TEST_F(MessagesServeur, UnMessageVenuDUnAutreThreadEstMisEnFileSurLeThreadUI) {
    std::thread::id threadAjout;
    std::thread autre([&] {
        threadAjout = std::this_thread::get_id();
        File->SurAjoutMessage(u"du réseau", u"Réseau", true);
    });
    // The main loop does not run during the join, so an add that waited for the UI thread would
    // hang here. The join also makes threadAjout readable without a race.
    autre.join();
    ASSERT_NE(threadAjout, std::this_thread::get_id());
    // Not touched by the other thread: queued once the main loop runs.
    EXPECT_TRUE(File->Messages().empty());
    ASSERT_TRUE(TournerJusqua([&] { return !File->Messages().empty(); }));
    EXPECT_EQ(EnFile(), (std::vector<std::string>{"Réseau"}));
    EXPECT_TRUE(File->Messages().front().FormatHTML);
}

TEST_F(MessagesServeur, UnMessageAjouteSAfficheAuRafraichissementDiffere) {
    Afficher();
    File->SurAjoutMessage(u"Arrêt dans 5 minutes", u"Maintenance", false);
    // The add only schedules the display: nothing is shown from inside SurAjoutMessage, even with
    // the entity on screen.
    EXPECT_TRUE(Messages->Textes.empty()) << "shown before the deferred refresh";
    ASSERT_TRUE(TournerJusqua([&] { return !Messages->Textes.empty(); }));
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Arrêt dans 5 minutes"}));
    EXPECT_TRUE(File->Messages().empty());
}

TEST_F(MessagesServeur, ChaqueMessageEstUneBoiteQuiSeFermeSeuleApresDixSecondes) {
    File->SurAjoutMessage(u"<p>Base <b>sauvegardée</b></p>", u"Sauvegarde", true);
    File->SurAjoutMessage(u"Texte simple", u"Information", false);
    // Afficher() is not called in this test: the on-screen condition is applied by the refresh,
    // and a direct call to AfficherMessages shows the queue regardless.
    Afficheur->AfficherMessages();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"<p>Base <b>sauvegardée</b></p>", "Texte simple"}));
    ASSERT_EQ(Messages->AvecDelai.size(), 2u);
    // The box offers the OK button alone, and the comparison is on the whole set, so one extra
    // button would fail.
    const TypeBoutonsMessageSimple fermer{bmsOK};
    for (const auto& m : Messages->AvecDelai) {
        EXPECT_EQ(m.Delai, 10000) << m.Titre;
        EXPECT_EQ(m.Type, 3) << m.Titre;
        EXPECT_EQ(m.Boutons, fermer) << m.Titre;
        EXPECT_TRUE(m.Liberer) << m.Titre;
        EXPECT_EQ(m.Empilage, 0) << m.Titre;
    }
    EXPECT_EQ(Titres(), (std::vector<std::string>{"Sauvegarde", "Information"}));
    // Options follows FormatHTML message by message: 1 for the first, which is HTML, and 0 for the
    // plain one.
    EXPECT_EQ(Messages->AvecDelai[0].Options, 1);
    EXPECT_EQ(Messages->AvecDelai[1].Options, 0);
    EXPECT_TRUE(File->Messages().empty());
}

// One message goes through all three situations, so the final display also proves that the first
// two refreshes left it intact.
TEST_F(MessagesServeur, LeRafraichissementNAfficheQueLEntiteALEcranHorsAttente) {
    RefPtr<TAttenteBouclePrincipale> attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    // The display can only know of a wait through the registered IAttente extension, so this one,
    // built on the fixture's own loop, is registered for the test. The guard takes it out again,
    // or later tests would find a wait that no longer exists.
    TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID},
                                                        static_cast<IAttente*>(attente.get()));
    TGardeSortie retrait(
        [] { TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID); });

    // Not shown: the message waits in the queue.
    File->SurAjoutMessage(u"attend", u"Attente", false);
    // Called directly, the refresh runs at once, with no need to turn the main loop.
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(EnFile(), (std::vector<std::string>{"Attente"}));

    // Shown, during a wait: still waiting.
    Afficher();
    // The predicate is evaluated inside the wait, so the refresh it starts sees a wait in
    // progress. Returning true then ends the wait.
    essai::AttendreQue(attente.get(), [&] {
        Serveur->Actualisation()->Actualiser(false);
        return true;
    });
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(EnFile(), (std::vector<std::string>{"Attente"}));

    // Shown, no wait: on screen, by every refresh pass.
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"attend"}));
}

TEST_F(MessagesServeur, UnMessageArriveConsoleReduiteEstRetireSansEtreVu) {
    TForm principale(nullptr);
    DefinirFormePrincipale(&principale);
    // The guard is declared after principale and therefore runs first, so the application's main
    // form is cleared before the form it points to is destroyed.
    TGardeSortie retrait([&] {
        principale.Hide();
        DefinirFormePrincipale(nullptr);
    });
    principale.Show();
    principale.Widget()->showMinimized();
    // The rest of the test means nothing unless the window really reports itself minimised.
    ASSERT_EQ(principale.WindowState(), wsMinimized);
    Afficher();
    File->SurAjoutMessage(u"jamais vu", u"Réduite", false);
    Serveur->Actualisation()->Actualiser(false);
    EXPECT_TRUE(Messages->Textes.empty());
    // This differs from a hidden entity, whose message stays queued: with the console minimised,
    // the message is consumed without a box.
    EXPECT_TRUE(File->Messages().empty());

    principale.SetWindowState(wsNormal);
    File->SurAjoutMessage(u"vu", u"Normale", false);
    Serveur->Actualisation()->Actualiser(false);
    // Only the second text appears, so restoring the window does not bring back the message
    // dropped while minimised.
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"vu"}));
}

// Each box is opened after its message has left the queue. During the first box one message
// remains, and the nested call must not take it; during the second none remains. A nested call
// that did display would open the second box inside the first and change both the sizes and their
// order.
TEST_F(MessagesServeur, UnAffichageImbriqueRevientAussitot) {
    File->SurAjoutMessage(u"un", u"Un", false);
    File->SurAjoutMessage(u"deux", u"Deux", false);
    std::vector<std::size_t> resteSousLaBoite;
    Messages->PendantMessageAvecDelai = [&] {
        // The refresh fired inside the box's loop.
        Afficheur->AfficherMessages();
        resteSousLaBoite.push_back(File->Messages().size());
    };
    Afficheur->AfficherMessages();
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"un", "deux"}));
    EXPECT_EQ(resteSousLaBoite, (std::vector<std::size_t>{1, 0}));
}

TEST_F(MessagesServeur, UnAffichageInterrompuParUneErreurNeBloquePasLeSuivant) {
    File->SurAjoutMessage(u"un", u"Un", false);
    File->SurAjoutMessage(u"deux", u"Deux", false);
    Messages->PendantMessageAvecDelai = [] { throw std::runtime_error("boîte en échec"); };
    // The error reaches the caller, and on its way out it must lift the bar on nested displays;
    // otherwise the second call would return at once and the second message would stay queued.
    EXPECT_THROW(Afficheur->AfficherMessages(), std::runtime_error);
    Messages->PendantMessageAvecDelai = nullptr;
    Afficheur->AfficherMessages();
    // The first text appears once: its message had already left the queue when its box failed, so
    // it is not retried.
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"un", "deux"}));
}

TEST_F(MessagesServeur, LEntiteRetireePendantUneBoiteArreteLAffichage) {
    File->SurAjoutMessage(u"un", u"Un", false);
    File->SurAjoutMessage(u"deux", u"Deux", false);
    // Runs while AfficherMessages is still on the stack, dropping the fixture's reference to the
    // entity in the middle of the display.
    Messages->PendantMessageAvecDelai = [&] {
        Serveur = nullptr;
        File = nullptr;
    };
    // The member is cleared beforehand because the display may not outlive the entity. The local
    // pointer serves for this one call and is not used after it.
    TAfficheurMessagesServeurAS* afficheur = std::exchange(Afficheur, nullptr);
    afficheur->AfficherMessages();
    // The second message was still queued when the entity went, and no box is asked for it.
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"un"}));
}

}  // namespace
}  // namespace vx::tests
