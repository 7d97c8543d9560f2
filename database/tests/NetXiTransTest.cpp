// The transactional persistent table: each article operation is told to
// the table base's publisher before and after, and a deletion of nothing
// emits nothing.

#include <gtest/gtest.h>

#include "database/tests/OutilsNetBaseTrans.h"

namespace vx::tests {
namespace {

using Noms = std::vector<std::string>;

// Each operation gives a pair of notifications, the odd kind before and the even kind after: 1 and
// 2 for creation, 3 and 4 for modification, 5 and 6 for deletion. The first has no number, as the
// article has none yet.
TEST(NetXiTrans, ChaqueOperationEstAnnonceeAvantEtApres) {
    TMoteurTransEssai b;
    Noms journal;
    TAbonneNote abonne(journal, "p");
    b.BaseXi->Publisher().Abonner(abonne.Callback(), b.Table());
    const std::uint32_t n = b.Creer(u"a");
    b.Renommer(n, u"b");
    b.Table()->SupprimerArticlesCS({&n, 1});
    const std::string s = std::to_string(n);
    EXPECT_EQ(journal, (Noms{"p 1", "p 2 " + s, "p 3 " + s, "p 4 " + s, "p 5 " + s, "p 6 " + s}));
    // The subscriber is destroyed before b, being declared after it, so it must leave the
    // publisher while both exist.
    b.BaseXi->Publisher().Desabonner(abonne.Callback(), b.Table());
}

TEST(NetXiTrans, LArticleEstDonneAvantLAjoutEtLaModification) {
    TMoteurTransEssai b;
    std::vector<String> vus;
    struct Lecteur {
        std::vector<String>* Vus;
        void Sur(const TypeOperationXi& AOperation) {
            // Copies the names at once, as the records are seen through untyped pointers lent by
            // the notification.
            for (const void* a : AOperation.Articles)
                Vus->push_back(static_cast<const TypeParentTest*>(a)->Nom);
        }
    } lecteur{&vus};
    auto callback = TypeCallbackNotificationXi::De<&Lecteur::Sur>(&lecteur);
    b.BaseXi->Publisher().Abonner(callback, nullptr);
    const std::uint32_t n = b.Creer(u"avant");
    b.Renommer(n, u"après");
    // Two names for two operations: one notification of each pair carries the record, and for the
    // modification it holds the new name.
    EXPECT_EQ(vus, (std::vector<String>{u"avant", u"après"}));
    b.BaseXi->Publisher().Desabonner(callback, nullptr);
}

TEST(NetXiTrans, SupprimerDesArticlesSupprimesEmetUneCommande) {
    TMoteurTransEssai b;
    const std::uint32_t n = b.Creer(u"a");
    b.Table()->SupprimerArticlesCS({&n, 1});
    ASSERT_EQ(b.Destinataires->Locaux.size(), 2u);
    TMoteurTransEssai copie;
    // Replays the first command alone, then the second, on a separate base: the article appears,
    // then goes, so the two entries are the creation and the deletion in that order.
    copie.Recevoir(b.Destinataires->Locaux[0]);
    EXPECT_EQ(copie.Noms(), (Noms{"a"}));
    copie.Recevoir(b.Destinataires->Locaux[1]);
    EXPECT_TRUE(copie.Noms().empty());
    // Nothing to delete: nothing to send.
    EXPECT_FALSE(b.Base->Parents()->JournaliserSuppression({}));
}

}  // namespace
}  // namespace vx::tests
