// The countries table, and through it what every table of the users
// database does: unique keys compared ignoring case, the identity of
// articles, reads of missing articles, and references from another table.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/TableUTI_PaysBU.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Exercises the countries table by itself, then the reference that a user holds to a country. Pays
// only fills a record and leaves Ident alone; Creer in the fixture inserts that record and returns
// its article number, which the tests reuse for reads and changes. The last test works on the full
// set of linked tables instead, because a deletion is refused there only through a user that
// points to the country.
TypePaysBU Pays(String ACode, String ANom, String ANationalite) {
    TypePaysBU p;
    p.Code = std::move(ACode);
    p.Nom = std::move(ANom);
    p.Nationalite = std::move(ANationalite);
    return p;
}

class PaysBUTest : public TestTablesUTI {
protected:
    // The record is taken by value, so both temporaries and the const records of a case table can
    // be passed.
    std::uint32_t Creer(TypePaysBU APays) { return FPays->CreerArticleCS(APays); }
    TObjetTenu<TXiPaysBU> FPays;
};

TEST_F(PaysBUTest, NomEtNationaliteSontDesClesUniquesSansCasse) {
    const std::uint32_t france = Creer(Pays(u"FR", u"France", u"Française"));
    struct Cas {
        const char* Quoi;
        TypePaysBU Doublon;
    };
    // Each record clashes on one key only: the first has a new nationality, the second a new name.
    // A refusal therefore points to a single index.
    const Cas cas[] = {
        {"same name in capitals", Pays(u"XX", u"FRANCE", u"Autre")},
        {"same nationality in small letters", Pays(u"XX", u"Autre", u"française")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionCreationImpossible>([&] { Creer(c.Doublon); },
                                                     kCreationImpossible);
    }
    EXPECT_EQ(FPays->GetNombreArticles(), 1);
    // The refused creations gave their idents back.
    EXPECT_EQ(Creer(Pays(u"BE", u"Belgique", u"Belge")), france + 1);
    // France took ident 1, so Belgium gets 2 despite the two refused attempts in between.
    EXPECT_EQ(FPays->GetIdentDeNumero(france + 1), 2u);
}

TEST_F(PaysBUTest, DeuxPaysSansNationaliteSontDesDoublons) {
    // An empty nationality is a key value like another, so the second country is refused although
    // its name is new.
    Creer(Pays(u"AQ", u"Antarctique", u""));
    AttendreErreur<EExceptionCreationImpossible>([&] { Creer(Pays(u"BV", u"Île Bouvet", u"")); },
                                                 kCreationImpossible);
}

TEST_F(PaysBUTest, LeCodeNEstPasUneCle) {
    const std::uint32_t a = Creer(Pays(u"CG", u"Congo", u"Congolaise"));
    // Name and nationality both differ here; the code is the only thing the two countries share.
    const std::uint32_t b = Creer(Pays(u"CG", u"Congo-Brazzaville", u"Congolaise (RC)"));
    EXPECT_NE(a, b);
    EXPECT_EQ(FPays->GetNombreArticles(), 2);
}

TEST_F(PaysBUTest, LesRecherchesParCle) {
    const std::uint32_t suisse = Creer(Pays(u"CH", u"Suisse", u"Suisse"));
    const std::uint32_t italie = Creer(Pays(u"IT", u"Italie", u"Italienne"));
    EXPECT_EQ(FPays->GetNumeroDeNom(u"SUISSE"), suisse);
    EXPECT_EQ(FPays->GetNumeroDeNom(u"italie"), italie);
    EXPECT_EQ(FPays->GetNumeroDeNationalite(u"ITALIENNE"), italie);
    EXPECT_EQ(FPays->GetNumeroDeNom(u"Autriche"), 0u);
    // Zero is the answer for no match. No country stored here has an empty nationality.
    EXPECT_EQ(FPays->GetNumeroDeNationalite(u""), 0u);
    // Case is ignored, accents are not.
    EXPECT_EQ(FPays->GetNumeroDeNom(u"Suissé"), 0u);
}

TEST_F(PaysBUTest, UneModificationVersUneCleUtiliseeEstRefusee) {
    Creer(Pays(u"ES", u"Espagne", u"Espagnole"));
    const std::uint32_t portugal = Creer(Pays(u"PT", u"Portugal", u"Portugaise"));
    TypePaysBU p;
    FPays->LireExistant(portugal, p);
    // This differs from the stored Espagne only by its capital, so the change runs into the other
    // country's name key.
    p.Nom = u"espagne";
    AttendreErreur<EExceptionModificationImpossible>([&] { FPays->ModifierArticleCS(portugal, p); },
                                                     kModificationImpossible);
    // Reading again overwrites the edited record, which shows that the refused change left the
    // stored name as it was.
    FPays->LireExistant(portugal, p);
    EXPECT_EQ(p.Nom, u"Portugal");
}

TEST_F(PaysBUTest, LectureDUnArticleManquant) {
    const std::uint32_t n = Creer(Pays(u"LU", u"Luxembourg", u"Luxembourgeoise"));
    // The record starts with leftovers to prove that a failed read empties it and does not leave
    // old values for the caller to mistake for an article.
    TypePaysBU p = Pays(u"??", u"reste", u"reste");
    EXPECT_FALSE(FPays->Lire(n + 1, p));
    EXPECT_EQ(p.Ident, 0u);
    EXPECT_TRUE(p.Nom.empty());
    EXPECT_TRUE(p.Code.empty());
    AttendreErreur<EExceptionArticleInexistant>([&] { FPays->LireExistant(n + 1, p); },
                                                u"Article inexistant");
    ASSERT_TRUE(FPays->Lire(n, p));
    EXPECT_EQ(p.Nom, u"Luxembourg");
    EXPECT_EQ(p.Ident, 1u);
}

TEST_F(PaysBUTest, LIdentNeSeModifiePas) {
    const std::uint32_t n = Creer(Pays(u"MC", u"Monaco", u"Monégasque"));
    TypePaysBU p;
    FPays->LireExistant(n, p);
    // Nothing but the ident differs from what was read, so the refusal can only come from it.
    p.Ident = 9;
    AttendreErreur<EExceptionModificationIdent>(
        [&] { FPays->ModifierArticleCS(n, p); },
        u"Tentative de modification d'un champ protégé (ident)");
    EXPECT_EQ(FPays->GetIdentDeNumero(n), 1u);
}

// A country that a user points to stays until no user points to it.
TEST_F(TestTablesUTI, UnPaysReferenceParUnUtilisateurNeSeSupprimePas) {
    // This test runs on the base fixture, which is why it builds its linked tables locally.
    TTablesUTIEssai t;
    TypePaysBU france = Pays(u"FR", u"France", u"Française");
    const std::uint32_t numeroFrance = t.Pays->CreerArticleCS(france);
    const std::uint32_t dupont = t.CreerUtilisateur(u"Dupont", u"Jean", u"jdupont");
    TypeUtilisateur u;
    t.Utilisateurs->LireExistant(dupont, u);
    u.NumeroPays = numeroFrance;
    t.Utilisateurs->ModifierArticleCS(dupont, u);

    AttendreSuppressionRefusee(t.Pays, numeroFrance);
    EXPECT_TRUE(t.Pays->ArticleExiste(numeroFrance));

    // Zero stands for no country. Writing it releases the reference, and the deletion refused
    // above then goes through.
    u.NumeroPays = 0;
    t.Utilisateurs->ModifierArticleCS(dupont, u);
    t.Pays->SupprimerArticlesCS({&numeroFrance, 1});
    EXPECT_FALSE(t.Pays->ArticleExiste(numeroFrance));
}

}  // namespace
}  // namespace vx::tests
