/*
 * Checks dialog boxes that close by themselves when a delay runs out, leaving no answer. The
 * fixture moves a clock by hand and then runs the box's own check, so delays of many seconds pass
 * at once; one test leaves that check to the box's timer. Most tests set a delay, open the box
 * through Pendant and act on it while it is open, then compare the result returned with the button
 * recorded. The last one queues an information box behind a question and follows both through a
 * single handler.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/controls/boutons/VXButton.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/tests/BoitesEssai.h"
#include "ui/window/messages/Timer.h"

namespace vx {
namespace {

using Confirmation = std::unique_ptr<TVXConfirmationNCheckBoxAvecDelai>;

// The caller owns the box. No delay is set, so it stays open until a test calls SetDelai or
// Expirer, or clicks a button.
Confirmation CreerConfirmation() {
    Confirmation boite(
        CreerVXForm<TVXConfirmationNCheckBoxAvecDelai>(nullptr, TVXBDBoutons{VXBYes, VXBNo}));
    boite->SetTexteMessage(u"Reprendre la synchronisation ?");
    return boite;
}

// The time goes by hand: each step moves the tick count, then the check
// the timer makes runs at once.
class AvecDelai : public tests::BoitesEssai {
protected:
    // The clock moves first: a check made before it would still judge by the old time.
    void Attendre(TVXCustomDelai& ADelai, int AMs) {
        Horloge.Avancer(AMs);
        ADelai.Verifier();
    }
    // An expired box also carries a result other than mrNone while it closes, even though the
    // caller finally receives mrNone. This tells closing from open, not answered from expired.
    static bool SeFerme(const TVXCustomBoiteDeDialogue& ABoite) {
        return ABoite.ModalResult() != mrNone;
    }
};

TEST_F(AvecDelai, LesTroisBoitesRepondentIDelai) {
    std::unique_ptr<TCustomForm> generale(CreerVXForm<TVXSkinBoiteDeDialogueNCheckBoxAvecDelai>(
        nullptr, TVXBDBoutons{VXBOK}, u"Export"));
    std::unique_ptr<TCustomForm> info(
        CreerVXForm<TVXInformationNCheckBoxAvecDelai>(nullptr, TVXBDBoutons{}));
    Confirmation question = CreerConfirmation();
    // The boxes are held as plain forms, and question is cast so that the list has a single
    // element type. The interfaces are then reached by dynamic_cast from the form.
    for (TCustomForm* boite :
         {generale.get(), info.get(), static_cast<TCustomForm*>(question.get())}) {
        auto* delai = dynamic_cast<IDelai*>(boite);
        ASSERT_NE(delai, nullptr);
        EXPECT_EQ(delai->GetDelai(), 0u);
        delai->SetDelai(10000);
        EXPECT_EQ(delai->GetDelai(), 10000u);
        EXPECT_NE(dynamic_cast<INCheckBoxable*>(boite), nullptr);
    }
}

TEST_F(AvecDelai, LaisseeSeuleElseFermeAuBoutDuDelaiSansReponse) {
    Confirmation boite = CreerConfirmation();
    boite->SetDelai(10000);
    bool ouverteAvant = false;
    const TModalResult r = Pendant(*boite, [&](TVXCustomBoiteDeDialogue& B) {
        // 9999 ms is one short of the delay and leaves the box open; one more makes 10000 and
        // closes it, so the limit itself counts as expired.
        Attendre(boite->GestionDelai(), 9999);
        ouverteAvant = !SeFerme(B);
        Attendre(boite->GestionDelai(), 1);
    });
    EXPECT_TRUE(ouverteAvant);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(r, mrNone);
    // Together with mrNone, this lets a caller tell an expired box from one answered by Yes or No.
    EXPECT_EQ(boite->BoutonClique(), VXBAucun);
}

// The box's own timer makes the check: nothing to call by hand.
TEST_F(AvecDelai, LeTimerDeLaBoiteLaFerme) {
    Confirmation boite = CreerConfirmation();
    boite->SetDelai(10000);
    ASSERT_NE(boite->GestionDelai().Timer(), nullptr);
    EXPECT_TRUE(boite->GestionDelai().Timer()->Enabled());
    // Only the clock moves here. Without a running timer to notice it, the box would stay open.
    const TModalResult r = Pendant(
        *boite, [&](TVXCustomBoiteDeDialogue&) { Horloge.Avancer(10000); }, 3000);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(r, mrNone);
}

TEST_F(AvecDelai, UneReponseAvantLaFinEstGardeeEtLaBoiteNeSeRefermePas) {
    Confirmation boite = CreerConfirmation();
    boite->SetDelai(10000);
    const TModalResult r = Pendant(*boite, [&](TVXCustomBoiteDeDialogue& B) {
        Attendre(boite->GestionDelai(), 2000);
        B.Bouton(VXBYes)->Click();
    });
    EXPECT_EQ(r, mrYes);
    EXPECT_FALSE(boite->Visible());
    // Later ends only mark the closed box.
    Attendre(boite->GestionDelai(), 10000);
    // Gives a close queued by the late expiry the chance to run before the box is looked at again.
    tests::Pomper();
    EXPECT_FALSE(boite->Visible());
    EXPECT_EQ(boite->BoutonClique(), VXBYes);
}

TEST_F(AvecDelai, SetDelaiZeroArreteLeDecompte) {
    Confirmation boite = CreerConfirmation();
    boite->SetDelai(5000);
    // Zero means no delay: it also removes the timer, and 60000 ms, twelve times the old delay,
    // then pass without closing the box.
    boite->SetDelai(0);
    EXPECT_EQ(boite->GetDelai(), 0u);
    EXPECT_EQ(boite->GestionDelai().Timer(), nullptr);
    bool ouverte = false;
    const TModalResult r = Pendant(*boite, [&](TVXCustomBoiteDeDialogue& B) {
        Attendre(boite->GestionDelai(), 60000);
        ouverte = !SeFerme(B);
        B.Bouton(VXBNo)->Click();
    });
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(r, mrNo);
}

TEST_F(AvecDelai, UnSecondSetDelaiRepartDeZero) {
    Confirmation boite = CreerConfirmation();
    boite->SetDelai(5000);
    bool ouverteA7999 = false;
    const TModalResult r = Pendant(*boite, [&](TVXCustomBoiteDeDialogue& B) {
        Attendre(boite->GestionDelai(), 3000);
        // Set again at 3000, the end moves from 5000 to 3000 + 5000 = 8000. The box is therefore
        // still open at 7999 and closes 1 ms later.
        boite->SetDelai(5000);
        Attendre(boite->GestionDelai(), 4999);
        ouverteA7999 = !SeFerme(B);
        Attendre(boite->GestionDelai(), 1);
    });
    EXPECT_TRUE(ouverteA7999);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(r, mrNone);
}

TEST_F(AvecDelai, ExpirerFermeAussitot) {
    Confirmation boite = CreerConfirmation();
    // No delay was set on this box: Expirer closes it without any countdown.
    const TModalResult r =
        Pendant(*boite, [](TVXCustomBoiteDeDialogue& B) { dynamic_cast<IDelai&>(B).Expirer(); });
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(r, mrNone);
}

// An information box queued 12 s behind a question, with a delay of 5 s,
// is read for the whole 5 s once the question is answered.
TEST_F(AvecDelai, UneInformationEnAttenteResteLeDelaiEntierUneFoisAffichee) {
    Confirmation question = CreerConfirmation();
    TVXInformationNCheckBoxAvecDelai* info = nullptr;
    // The handler can meet the same box more than once; this keeps the countdown from being played
    // twice. It also records the closing, since info must not be read once the box has freed
    // itself.
    enum { kAttente, kAffichee, kFermee } etape = kAttente;
    bool ouverteA4999 = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        if (&B == question.get()) {
            // The question may come round again before it has closed, and must not create a second
            // information box.
            if (info) return;
            info = CreerVXForm<TVXInformationNCheckBoxAvecDelai>(nullptr, TVXBDBoutons{});
            info->SetTexteMessage(u"La synchronisation a repris.");
            info->SetDelai(5000);
            info->Afficher(false);
            // Ends of the countdown while it waits, hidden.
            Attendre(info->GestionDelai(), 12000);
            // 12000 ms is well past the delay of 5000, yet the waiting box must survive it: the
            // full delay counts from the moment it shows.
            EXPECT_FALSE(info->Visible());
            B.Bouton(VXBYes)->Click();
        } else if (&B == info && etape == kAttente) {
            etape = kAffichee;
            Attendre(info->GestionDelai(), 4999);
            ouverteA4999 = !SeFerme(B);
            Attendre(info->GestionDelai(), 1);
            if (SeFerme(B)) etape = kFermee;
        }
    });
    question->Afficher(true);
    // The queued box frees itself once closed.
    ASSERT_TRUE(tests::PomperJusqua([&] { return etape == kFermee; }));
    EXPECT_EQ(question->BoutonClique(), VXBYes);
    EXPECT_TRUE(ouverteA4999);
}

}  // namespace
}  // namespace vx
