/*
 * Checks a tree of event names, one node for each word, in which a notification goes down to the
 * deepest node that exists and then calls subscribers from there up to the root. Each subscriber
 * receives the words below its own node. A node lasts only while it has a subscriber, an
 * inhibition count other than 0 or a node below it, and a positive count silences what passes
 * through it. The journal logs the calls in order, so a comparison checks who was called, with
 * what, and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/publication/PublishSubscribe.h"
#include "foundation/publication/PublishSubscribeStd.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

// Each call as "subscriber:word/word".
class TJournalAppels {
public:
    // The callback keeps the name by copy but the journal by address, so the journal must live as
    // long as notifications can reach it. A subscriber on the notified node itself gets no words
    // and is logged as "base:".
    TypeCallbackNotification Abonne(const std::string& ANom) {
        return [this, ANom](TPublisher&, TypeEvenement AEvenement, void*) {
            std::string ligne = ANom + ":";
            for (std::size_t i = 0; i < AEvenement.size(); ++i)
                ligne += (i ? "/" : "") + Utf16VersUtf8(AEvenement[i]);
            Appels.push_back(ligne);
        };
    }
    std::vector<std::string> Prendre() { return std::exchange(Appels, {}); }

    std::vector<std::string> Appels;
};

using Appels = std::vector<std::string>;

TEST(PublishSubscribe, HashDesMots) {
    struct Cas {
        const char16_t* Mot;
        std::uint32_t Hash;
    };
    // The top byte takes the length; the last character is added as it is, the one before shifted
    // by 8 and the third from the end by 16. For "AB" that is 2 * 16777216 + 66 + 65 * 256.
    // Characters are added without being cut to a byte, so the wide ones in the last case run into
    // each other and the sum wraps.
    const Cas cas[] = {
        {u"", 0},
        {u"A", 16777216u + 65},
        {u"AB", (2u << 24) + u'B' + (u'A' << 8)},
        {u"ABC", (3u << 24) + u'C' + (u'B' << 8) + (u'A' << 16)},
        // Only the last three characters count beside the length.
        {u"XABC", (4u << 24) + u'C' + (u'B' << 8) + (u'A' << 16)},
        {u"\uFFFF\uFFFF\uFFFF", (3u << 24) + 0xFFFFu + (0xFFFFu << 8) + (0xFFFFu << 16)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(static_cast<std::uint32_t>(HashMotEvenement(c.Mot)), c.Hash)
            << Utf16VersUtf8(c.Mot);
    // The length wraps in 32 bits: 256 characters add nothing for the length.
    EXPECT_EQ(HashMotEvenement(String(256, u'a')), static_cast<std::int32_t>(u'a' * 0x010101u));
}

// BASE/T1/Ajout has no node of its own, so T1 is the deepest: its two subscribers are called in
// order of subscription, then BASE with T1/Ajout, then the root with the full path.
TEST(PublishSubscribe, LeNoeudTrouvePuisSesAncetresDuPlusProfondALaRacine) {
    TPublisher p;
    TJournalAppels j;
    p.AbonnerATout(j.Abonne("racine"));
    p.Abonner({u"BASE"}, j.Abonne("base"));
    p.Abonner({u"BASE", u"T1"}, j.Abonne("t1"));
    p.Abonner({u"BASE", u"T1"}, j.Abonne("t1bis"));
    p.Abonner({u"BASE", u"T2"}, j.Abonne("t2"));

    int arg = 0;
    // The argument pointer reaches the subscriber unchanged. The count shows that this second
    // subscriber of BASE, called on the way up, ran once.
    p.Abonner({u"BASE"}, [&arg](TPublisher&, TypeEvenement, void* AArg) {
        EXPECT_EQ(AArg, &arg);
        ++arg;
    });
    p.Notifier({u"BASE", u"T1", u"Ajout"}, &arg);
    EXPECT_EQ(j.Prendre(),
              (Appels{"t1:Ajout", "t1bis:Ajout", "base:T1/Ajout", "racine:BASE/T1/Ajout"}));
    EXPECT_EQ(arg, 1);

    // A path that stops above the deepest nodes reaches its own node.
    p.Notifier({u"BASE"}, &arg);
    EXPECT_EQ(j.Prendre(), (Appels{"base:", "racine:BASE"}));
    // A path with no node of its own reaches the deepest existing prefix.
    p.Notifier({u"BASE", u"T3", u"Suppression"}, &arg);
    EXPECT_EQ(j.Prendre(), (Appels{"base:T3/Suppression", "racine:BASE/T3/Suppression"}));
    // Words match with case.
    p.Notifier({u"base", u"T1"}, &arg);
    EXPECT_EQ(j.Prendre(), (Appels{"racine:base/T1"}));
}

TEST(PublishSubscribe, InhiberApiFaitTaireToutLaBrancheJusquALaLevee) {
    TPublisherStd p;
    TJournalAppels j;
    p.AbonnerATout(j.Abonne("racine"));
    p.AbonnerApi({u"x"}, j.Abonne("x"));

    // This inhibits the API branch, the one NotifierApi puts its words under, and not BASE. It
    // silences the root subscriber too, both for paths below API and for API itself.
    p.InhiberEvenementsBase();
    p.NotifierApi({u"x"});
    p.NotifierApi({u"y", u"z"});
    p.Notifier({u"API"});
    EXPECT_TRUE(j.Prendre().empty());
    // Other branches, and a word that differs only by case, still pass.
    p.Notifier({u"BASE", u"x"});
    p.Notifier({u"api", u"x"});
    EXPECT_EQ(j.Prendre(), (Appels{"racine:BASE/x", "racine:api/x"}));

    p.DesinhiberEvenementsBase();
    p.NotifierApi({u"x"});
    EXPECT_EQ(j.Prendre(), (Appels{"x:", "racine:API/x"}));
}

// The inhibition creates the node it needs to carry its count. Lifting it brings the count back to
// 0, and a node with nothing else to carry is removed.
TEST(PublishSubscribe, LeNoeudDUneInhibitionDisparaitAvecElle) {
    TPublisherStd p;
    p.InhiberEvenementsBase();
    ASSERT_NE(p.Noeud({u"API"}), nullptr);
    EXPECT_EQ(p.Noeud({u"API"})->NbDesactivations(), 1);
    p.DesinhiberEvenementsBase();
    EXPECT_EQ(p.Noeud({u"API"}), nullptr);
    EXPECT_TRUE(p.Racine().Suffixes().empty());

    // Intermediate nodes made for a deep inhibition go with it.
    p.ActivationEvenement({u"BASE", u"T1", u"Ajout"}, false);
    ASSERT_NE(p.Noeud({u"BASE", u"T1"}), nullptr);
    // The level is the number of words from the root, so BASE/T1 is at 2. This node exists only to
    // lead to Ajout.
    EXPECT_EQ(p.Noeud({u"BASE", u"T1"})->Niveau(), 2);
    p.ActivationEvenement({u"BASE", u"T1", u"Ajout"}, true);
    EXPECT_TRUE(p.Racine().Suffixes().empty());
}

// Inhibitions are counted: after two of them and one lifting the count is 1 and the branch is
// still silent.
TEST(PublishSubscribe, DeuxInhibitionsDemandentDeuxLevees) {
    TPublisher p;
    TJournalAppels j;
    p.AbonnerATout(j.Abonne("racine"));
    p.ActivationEvenement({u"BASE"}, false);
    p.ActivationEvenement({u"BASE"}, false);
    p.ActivationEvenement({u"BASE"}, true);
    p.Notifier({u"BASE", u"T1"});
    EXPECT_TRUE(j.Prendre().empty());
    p.ActivationEvenement({u"BASE"}, true);
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"racine:BASE/T1"}));
    EXPECT_EQ(p.Noeud({u"BASE"}), nullptr);
}

// The count drops to -1, which silences nothing but keeps the node, as it is not 0. The
// notification passes through that node, which has no subscriber, and reaches BASE with the word
// T1.
TEST(PublishSubscribe, UneLeveeSansInhibitionLaisseUnCompteurNegatif) {
    TPublisher p;
    TJournalAppels j;
    p.Abonner({u"BASE"}, j.Abonne("base"));
    p.ActivationEvenement({u"BASE", u"T1"}, true);
    const TNoeudEvenement* t1 = p.Noeud({u"BASE", u"T1"});
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->NbDesactivations(), -1);
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"base:T1"}));
    // A following inhibition only brings it back to 0, which removes it.
    p.ActivationEvenement({u"BASE", u"T1"}, false);
    EXPECT_EQ(p.Noeud({u"BASE", u"T1"}), nullptr);
}

// The silence covers the node and what lies below it, up to the root subscriber. The sibling T2
// and the parent BASE are not affected.
TEST(PublishSubscribe, UneInhibitionProfondeNeFaitTaireQueSaBranche) {
    TPublisher p;
    TJournalAppels j;
    p.AbonnerATout(j.Abonne("racine"));
    p.Abonner({u"BASE", u"T1"}, j.Abonne("t1"));
    p.ActivationEvenement({u"BASE", u"T1"}, false);
    p.Notifier({u"BASE", u"T1", u"Ajout"});
    p.Notifier({u"BASE", u"T1"});
    EXPECT_TRUE(j.Prendre().empty());
    p.Notifier({u"BASE", u"T2"});
    p.Notifier({u"BASE"});
    EXPECT_EQ(j.Prendre(), (Appels{"racine:BASE/T2", "racine:BASE"}));
    // The node keeps its subscriber once the inhibition is lifted.
    p.ActivationEvenement({u"BASE", u"T1"}, true);
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"t1:", "racine:BASE/T1"}));
}

TEST(PublishSubscribe, DesMotsDeMemeHashRestentDistincts) {
    // Same length and same last three characters give the same hash. The test rests on this, so it
    // stops here if it no longer holds. The tree must compare the words themselves, or inhibiting
    // XABC would silence YABC.
    ASSERT_EQ(HashMotEvenement(u"XABC"), HashMotEvenement(u"YABC"));
    TPublisher p;
    TJournalAppels j;
    p.Abonner({u"YABC"}, j.Abonne("y"));
    p.ActivationEvenement({u"XABC"}, false);
    p.Notifier({u"YABC"});
    p.Notifier({u"XABC"});
    EXPECT_EQ(j.Prendre(), (Appels{"y:"}));
}

// On one node the permanent subscribers come first, even when subscribed later. Depth still goes
// before that: the one-time subscriber of T1 runs ahead of both on BASE.
TEST(PublishSubscribe, AbonnesUneFoisApresLesPermanentsPuisOublies) {
    TPublisher p;
    TJournalAppels j;
    p.AbonnerUneFois({u"BASE"}, j.Abonne("une"));
    p.Abonner({u"BASE"}, j.Abonne("perm"));
    p.AbonnerUneFois({u"BASE", u"T1"}, j.Abonne("t1"));
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"t1:", "perm:T1", "une:T1"}));
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"perm:T1"}));
    // The node that only carried a one-time subscriber is gone.
    EXPECT_EQ(p.Noeud({u"BASE", u"T1"}), nullptr);
}

TEST(PublishSubscribe, DesabonnerRetireLesNoeudsVides) {
    TPublisher p;
    TJournalAppels j;
    const TAbonnement a = p.Abonner({u"BASE", u"T1"}, j.Abonne("t1"));
    const TAbonnement b = p.Abonner({u"BASE"}, j.Abonne("base"));
    EXPECT_TRUE(p.Desabonner(a));
    // Cancelling twice is refused without harm, and so is 0, which stands for no subscription.
    // Removing T1 leaves BASE in place because it has a subscriber of its own.
    EXPECT_FALSE(p.Desabonner(a));
    EXPECT_FALSE(p.Desabonner(0));
    EXPECT_EQ(p.Noeud({u"BASE", u"T1"}), nullptr);
    ASSERT_NE(p.Noeud({u"BASE"}), nullptr);
    p.Notifier({u"BASE", u"T1"});
    EXPECT_EQ(j.Prendre(), (Appels{"base:T1"}));
    EXPECT_TRUE(p.Desabonner(b));
    EXPECT_TRUE(p.Racine().Suffixes().empty());
}

// Permanent, one-time and root subscribers all go, and the nodes that only carried them go too.
// The node of A/X stays with its count of 1, and A with it as the way there.
TEST(PublishSubscribe, ViderAbonnesGardeLesInhibitions) {
    TPublisher p;
    TJournalAppels j;
    p.AbonnerATout(j.Abonne("racine"));
    p.Abonner({u"A", u"B"}, j.Abonne("ab"));
    p.AbonnerUneFois({u"C"}, j.Abonne("c"));
    p.ActivationEvenement({u"A", u"X"}, false);
    p.ViderAbonnes();
    p.Notifier({u"C"});
    p.Notifier({u"A", u"B"});
    EXPECT_TRUE(j.Prendre().empty());
    EXPECT_EQ(p.Noeud({u"A", u"B"}), nullptr);
    EXPECT_EQ(p.Noeud({u"C"}), nullptr);
    ASSERT_NE(p.Noeud({u"A", u"X"}), nullptr);
    EXPECT_EQ(p.Noeud({u"A", u"X"})->NbDesactivations(), 1);
}

TEST(PublishSubscribe, LesAbonnesPeuventChangerLArbrePendantUneNotification) {
    TPublisher p;
    TJournalAppels j;
    // Declared ahead because the callback refers to both numbers, which are known only once
    // Abonner has returned. They are set before the first notification reads them.
    TAbonnement moiMeme = 0, base = 0;
    // The deepest subscriber cancels itself and the one above it: both
    // nodes go while the notification still walks up through them.
    moiMeme = p.Abonner({u"A", u"B", u"C"}, [&](TPublisher& AP, TypeEvenement, void*) {
        j.Appels.push_back("c");
        EXPECT_TRUE(AP.Desabonner(moiMeme));
        EXPECT_TRUE(AP.Desabonner(base));
        // Subscribes again on the path whose node the callback has just emptied. The running
        // notification must not call the newcomer, or the log would show "nouveau" the first time.
        AP.Abonner({u"A", u"B", u"C"}, j.Abonne("nouveau"));
        // A notification within a notification runs to its end at once, so "racine:Z" is logged
        // before the outer one reaches the root.
        AP.Notifier({u"Z"});
    });
    base = p.Abonner({u"A", u"B"}, j.Abonne("b"));
    p.AbonnerATout(j.Abonne("racine"));
    p.Notifier({u"A", u"B", u"C"});
    // "b" was taken out before the walk reached it; "nouveau" waits for the
    // next notification.
    EXPECT_EQ(j.Prendre(), (Appels{"c", "racine:Z", "racine:A/B/C"}));
    p.Notifier({u"A", u"B", u"C"});
    EXPECT_EQ(j.Prendre(), (Appels{"nouveau:", "racine:A/B/C"}));
}

TEST(PublishSubscribe, CompteursDuPublisherStd) {
    TPublisherStd p;
    EXPECT_FALSE(p.InhibitionAffichage());
    EXPECT_FALSE(p.BlocageApi());
    // Display inhibition is counted: two calls and one release leave it active, and the second
    // release ends it. The API block is a separate count.
    p.InhiberAffichage();
    p.InhiberAffichage();
    p.BloquerApi();
    p.DesinhiberAffichage();
    EXPECT_TRUE(p.InhibitionAffichage());
    EXPECT_TRUE(p.BlocageApi());
    p.DesinhiberAffichage();
    p.DebloquerApi();
    EXPECT_FALSE(p.InhibitionAffichage());
    EXPECT_FALSE(p.BlocageApi());
    // A stray release does not make the next block count for nothing.
    p.DebloquerApi();
    // The extra release left the count at 0, so this single block takes effect. The count of a
    // tree node behaves differently: there an extra lifting goes to -1.
    p.BloquerApi();
    EXPECT_TRUE(p.BlocageApi());
}

}  // namespace
}  // namespace vx
