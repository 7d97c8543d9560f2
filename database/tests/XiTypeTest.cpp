// The typed face of a client/server table: the walk of its articles in
// creation order, the typed access to one article, and the interface
// IXiType<T> that answers only for the table's own record type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tests/OutilsBase.h"
#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// "number:name" of each article the walk yields.
template <class E>
std::vector<std::string> Parcourir(E AEnumerateur) {
    std::vector<std::string> r;
    for (TArticle<TypeParentTest>* article : AEnumerateur)
        r.push_back(std::to_string(article->FNumero) + ":" + Utf16VersUtf8(article->FContenu.Nom));
    return r;
}

class XiType : public ::testing::Test {
protected:
    XiType() : Parents(vx::Creer<TXiParents>()), Enfants(vx::Creer<TXiEnfants>()) {}
    ~XiType() override {
        Enfants->Detruire();
        Parents->Detruire();
    }
    std::uint32_t Ajouter(const String& ANom) {
        auto p = Parent(ANom);
        return Parents->CreerArticleCS(p);
    }

    TXiParents* Parents;
    TXiEnfants* Enfants;
};

// A freed number is reused smallest first: the walk follows the numbers,
// not the order in which the records came.
TEST_F(XiType, LeParcoursSuitLIndexDeCreation) {
    EXPECT_TRUE(Parcourir(Parents->GetEnumerator()).empty());
    for (const char16_t* nom : {u"a", u"b", u"c", u"d"}) Ajouter(nom);
    ASSERT_TRUE(Parents->SupprimerArticle(2));
    EXPECT_EQ(Ajouter(u"e"), 2u);
    EXPECT_EQ(Parcourir(Parents->GetEnumerator()),
              (std::vector<std::string>{"1:a", "2:e", "3:c", "4:d"}));
}

// The table may change between two steps: the walk goes on by rank, so an
// article deleted ahead is not yielded and one added ahead is.
TEST_F(XiType, LeParcoursVoitLesChangementsFaitsEnRoute) {
    for (const char16_t* nom : {u"a", u"b", u"c", u"d"}) Ajouter(nom);
    TEnumerateurArticlesXi<TypeParentTest> e = Parents->GetEnumerator();
    std::vector<std::string> vus;
    const auto suivant = [&] {
        if (!e.MoveNext()) return false;
        vus.push_back(Utf16VersUtf8(e.Current()->FContenu.Nom));
        return true;
    };
    ASSERT_TRUE(suivant());
    ASSERT_TRUE(Parents->SupprimerArticle(3));
    ASSERT_TRUE(suivant());
    EXPECT_EQ(Ajouter(u"e"), 3u);
    while (suivant()) {
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"a", "b", "e", "d"}));
    EXPECT_FALSE(e.MoveNext());
}

TEST_F(XiType, TryGetArticleTrouveOuDonneNil) {
    Ajouter(u"a");
    Ajouter(u"b");
    ASSERT_TRUE(Parents->SupprimerArticle(1));
    TArticle<TypeParentTest>* article = nullptr;
    ASSERT_TRUE(Parents->TryGetArticle(2, article));
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->FNumero, 2u);
    EXPECT_EQ(Utf16VersUtf8(article->FContenu.Nom), "b");
    EXPECT_EQ(article->FContenu.Ident, 2u);
    TArticle<TypeParentTest> autre;
    for (std::uint32_t absent : {0u, 1u, 3u}) {
        SCOPED_TRACE(absent);
        article = &autre;
        EXPECT_FALSE(Parents->TryGetArticle(absent, article));
        EXPECT_EQ(article, nullptr);
    }
}

TEST_F(XiType, GetArticleTypeSelonLeMode) {
    Ajouter(u"a");
    EXPECT_EQ(Utf16VersUtf8(Parents->GetArticle(1, cAbsentException)->FContenu.Nom), "a");
    EXPECT_EQ(Parents->GetArticle(5, cAbsentNil), nullptr);
    AttendreErreur<EExceptionArticleInexistant>([&] { Parents->GetArticle(5, cAbsentException); },
                                                u"Article inexistant");
    const TArticle<TypeParentTest>* vide = Parents->GetArticle(5, cAbsentArticleVide);
    ASSERT_NE(vide, nullptr);
    EXPECT_EQ(vide->FNumero, 0u);
    EXPECT_TRUE(vide->FContenu.Nom.empty());
}

// Code that holds the table only as an interface walks it the same way;
// asked for the face of another record type, the table answers nil.
TEST_F(XiType, LInterfaceNeRepondQuePourSonType) {
    Ajouter(u"a");
    Ajouter(u"b");
    RefPtr<IXiType<TypeParentTest>> xi = Supports<IXiType<TypeParentTest>>(Parents);
    ASSERT_TRUE(xi);
    EXPECT_EQ(Parcourir(xi->GetEnumerator()), (std::vector<std::string>{"1:a", "2:b"}));
    EXPECT_EQ(xi->GetArticle(2, cAbsentNil), Parents->GetArticle(2, cAbsentNil));
    EXPECT_FALSE(Supports<IXiType<TypeEnfantTest>>(Parents));
    EXPECT_TRUE(Supports<IXiType<TypeEnfantTest>>(Enfants));
    EXPECT_NE(IXiType<TypeParentTest>::IID, IXiType<TypeEnfantTest>::IID);
    // The interface of the client/server tables is still there.
    EXPECT_TRUE(Supports<IXiClientServeur>(Parents));
    xi = nullptr;
    EXPECT_EQ(Parents->CompteurReferences(), 0);
}

}  // namespace
}  // namespace vx::tests
