// Two bases in one process: the second applies the commands the first
// emits (the same bytes its journal would hold), and both end with equal
// tables; a refused change reaches neither.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "database/tests/OutilsNetXi.h"

namespace vx::tests {
namespace {

// The table as identifiers and names, and its counter.
std::map<std::uint32_t, String> Contenu(TBaseParents& ABase) {
    std::map<std::uint32_t, String> contenu;
    for (std::uint32_t n : ABase.Table()->GetNumerosArticles()) {
        const TypeParentTest* p = ABase.Table()->Contenu(n);
        contenu[p->Ident] = p->Nom;
    }
    return contenu;
}

// Hands every command emitted by A since the last call to B.
void Propager(TBaseParents& A, TBaseParents& B) {
    for (const Octets& commande : A.Item()->Journal) {
        RefPtr<IResultat> r = B.Appliquer(commande);
        EXPECT_EQ(r, nullptr) << (r ? Utf16VersUtf8(r->GetMessage()) : "");
    }
    A.Item()->Journal.clear();
}

TEST(DeuxBases, LaCopieSuitUnParcoursScripte) {
    TBaseParents A, B;
    std::mt19937 alea(20261218);
    std::vector<std::uint32_t> vivants;
    for (int pas = 0; pas < 300; ++pas) {
        const int action = vivants.size() < 3 ? 0 : static_cast<int>(alea() % 3);
        if (action == 0) {
            vivants.push_back(A.Creer(u"p" + Utf8VersUtf16(std::to_string(pas))));
        } else if (action == 1) {
            const std::uint32_t n = vivants[alea() % vivants.size()];
            TypeParentTest p = *A.Table()->Contenu(n);
            p.Nom += u"'";
            A.Table()->ModifierArticleCS(n, p);
        } else {
            const std::size_t nombre = 1 + alea() % 2;
            std::vector<std::uint32_t> partants;
            for (std::size_t i = 0; i < nombre && !vivants.empty(); ++i) {
                const std::size_t k = alea() % vivants.size();
                partants.push_back(vivants[k]);
                vivants.erase(vivants.begin() + static_cast<std::ptrdiff_t>(k));
            }
            A.Table()->SupprimerArticlesCS(partants);
        }
        if (pas % 7 == 0) Propager(A, B);
    }
    Propager(A, B);
    EXPECT_EQ(Contenu(A), Contenu(B));
    EXPECT_EQ(A.Table()->GetDernierIdent(), B.Table()->GetDernierIdent());
    EXPECT_FALSE(Contenu(A).empty());
}

TEST(DeuxBases, UneSuppressionRefuseeNeChangeNiLUneNiLAutre) {
    TBaseParents A, B;
    const std::uint32_t n = A.Creer(u"reste");
    A.Creer(u"autre");
    Propager(A, B);
    const auto avant = Contenu(A);
    auto* hook = Creer<THookRefus>(A.Table());
    hook->RefuserSuppression = true;
    A.Table()->AjouterHook(Possede<THookXi>(hook));
    EXPECT_THROW(A.Table()->SupprimerArticlesCS({&n, 1}), Exception);
    A.Item()->EchouerAvantSuppression = true;
    hook->RefuserSuppression = false;
    EXPECT_THROW(A.Table()->SupprimerArticlesCS({&n, 1}), Exception);
    EXPECT_TRUE(A.Item()->Journal.empty());
    Propager(A, B);
    EXPECT_EQ(Contenu(A), avant);
    EXPECT_EQ(Contenu(B), avant);
}

TEST(DeuxBases, UneCreationQueLaCopieRefuseEstSignalee) {
    TBaseParents A, B;
    auto* hook = Creer<THookRefus>(B.Table());
    hook->NomRefuse = u"interdit";
    B.Table()->AjouterHook(Possede<THookXi>(hook));
    A.Creer(u"interdit");
    ASSERT_EQ(A.Item()->Journal.size(), 1u);
    RefPtr<IResultat> r = B.Appliquer(A.Item()->Journal[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), u"Impossible de créer un article (PARENTS) - Erreur = 2");
    // A copy's applied command is not journalled again.
    EXPECT_TRUE(B.Item()->Journal.empty());
}

}  // namespace
}  // namespace vx::tests
