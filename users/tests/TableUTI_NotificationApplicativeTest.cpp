// The application notifications, their targets and their contexts.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Drives the notifications, targets and contexts tables through their creation and deletion calls,
// and checks which keys and references they enforce. The three helpers fill a record, create it
// and return its article number, and the tests pass that number on to the next helper, so a
// notification must exist before a target or a context can name it. T holds the set of linked
// tables; gtest builds a new fixture object for each test, so nothing carries over from one to the
// next.
class NotificationApplicativeTest : public TestTablesUTI {
protected:
    std::uint32_t Notification(TypeGenreNotificationApplicative AGenre, StringView ATitre) {
        TypeNotificationApplicativeCP n;
        n.GenreNotifApp = AGenre;
        // Both texts go in encrypted by the notifications table, and the search key built further
        // down is encrypted by the same call.
        n.Titre = T.Notifications->ChiffrerChaine(ATitre);
        n.Message = T.Notifications->ChiffrerChaine(u"Message");
        return T.Notifications->CreerArticleCS(n);
    }
    std::uint32_t Cible(std::uint32_t ANotification, std::uint32_t AUtilisateur) {
        TypeCibleNotificationApplicative c;
        c.NumeroNotificationApplicative = ANotification;
        c.NumeroUtilisateur = AUtilisateur;
        return T.Cibles->CreerArticleCS(c);
    }
    std::uint32_t Contexte(std::uint32_t ANotification, std::uint32_t AUtilisateur,
                           Octets AInfo = {}) {
        TypeContexteNotificationApplicative c;
        c.NumeroNotificationApplicative = ANotification;
        // The kind tells what NumeroContexte points to. With the user kind it is a user number,
        // checked as a reference on creation.
        c.GenreContexte = GContexteNotif_Utilisateur;
        c.NumeroContexte = AUtilisateur;
        c.Info = std::move(AInfo);
        return T.Contextes->CreerArticleCS(c);
    }

    TTablesUTIEssai T;
};

TEST_F(NotificationApplicativeTest, DescriptionDuRecordEtGenres) {
    EXPECT_EQ(NomsChamps(TypeInfoDe<TypeNotificationApplicativeCP>()),
              (std::vector<String>{u"Ident", u"GenreNotifApp", u"Titre", u"Message",
                                   u"DateExpiration", u"DateCreation"}));
    // The kinds travel as their ordinals.
    const PTypeInfo genres = TypeInfoDe<TypeGenreNotificationApplicative>();
    // A kind added at the end moves this maximum; one inserted earlier shifts the two ordinals
    // pinned below. Either way the change shows up here.
    EXPECT_EQ(genres->MaxValue, 28);
    EXPECT_EQ(NomValeurEnumeration(genres, 18), u"GNotifApp_SynchroCloudVelmont");
    EXPECT_EQ(NomValeurEnumeration(genres, 28), u"GNotifApp_DeclarationDAbsence");
}

TEST_F(NotificationApplicativeTest, GenreEtTitreNeSontPasUniques) {
    const std::uint32_t a = Notification(GNotifApp_Securite, u"Mise à jour");
    const std::uint32_t b = Notification(GNotifApp_Securite, u"mise à jour");
    const std::uint32_t c = Notification(GNotifApp_Securite, u"Mise à jour");
    // Same title but another kind: it counts among the four articles and must stay out of the
    // search result.
    Notification(GNotifApp_Sondage, u"Mise à jour");
    EXPECT_EQ(T.Notifications->GetNombreArticles(), 4);
    // The titles compare by their clear texts ignoring case (the bytes all
    // differ): equal keys come by number.
    TypeNotificationApplicativeCP cle;
    cle.GenreNotifApp = GNotifApp_Securite;
    cle.Titre = T.Notifications->ChiffrerChaine(u"MISE À JOUR");
    const TInfosChamps& champs = T.Notifications->GetInfosChamps();
    // The index is looked up by its fields, kind first and title second. The pointer is tested
    // before use because a null one would crash the search.
    TIndexComparaison_* index = T.Notifications->TrouverIndexSurChamps(
        {champs.GetInfoChamp(u"GenreNotifApp"), champs.GetInfoChamp(u"Titre")});
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->RechercherTous(&cle), (std::vector<std::uint32_t>{a, b, c}));
}

TEST_F(NotificationApplicativeTest, UnUtilisateurCibleNeSeSupprimePas) {
    const std::uint32_t paul = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    const std::uint32_t notification = Notification(GNotifApp_Devoir, u"Devoir");
    const std::uint32_t cible = Cible(notification, paul);
    // The same user cannot be targeted twice by one notification.
    AttendreErreur<EExceptionCreationImpossible>([&] { Cible(notification, paul); },
                                                 kCreationImpossible);
    AttendreSuppressionRefusee(T.Utilisateurs, paul);
    AttendreSuppressionRefusee(T.Notifications, notification);

    // The target is the only article that refers to the user, so the user can go once it is
    // deleted. The braces make a list of one number from its address and a count.
    T.Cibles->SupprimerArticlesCS({&cible, 1});
    T.Utilisateurs->SupprimerArticlesCS({&paul, 1});
    EXPECT_FALSE(T.Utilisateurs->ArticleExiste(paul));
}

TEST_F(NotificationApplicativeTest, UnContexteDesigneUnUtilisateur) {
    const std::uint32_t paul = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    const std::uint32_t notification = Notification(GNotifApp_Rencontre, u"Rencontre");
    // Any number of contexts, with or without data.
    EXPECT_NE(Contexte(notification, paul), 0u);
    const std::uint32_t contexte = Contexte(notification, paul, {1, 2, 3});
    TypeContexteNotificationApplicative lu;
    T.Contextes->LireExistant(contexte, lu);
    EXPECT_EQ(lu.Info, (Octets{1, 2, 3}));
    AttendreSuppressionRefusee(T.Utilisateurs, paul);

    struct Cas {
        const char* Quoi;
        std::uint32_t Notification, Utilisateur;
    };
    // Only one user and one notification exist, so paul + 1 and notification + 1 are numbers that
    // no article has. Zero is refused just like a missing number.
    const Cas cas[] = {
        {"no user", notification, 0},
        {"missing user", notification, paul + 1},
        {"no notification", 0, paul},
        {"missing notification", notification + 1, paul},
    };
    // Contexts and targets follow the same rule, so each bad pair goes through both helpers.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionReferencementInvalide>(
            [&] { Contexte(c.Notification, c.Utilisateur); }, kErreurReferencement);
        AttendreErreur<EExceptionReferencementInvalide>(
            [&] { Cible(c.Notification, c.Utilisateur); }, kErreurReferencement);
    }
}

}  // namespace
}  // namespace vx::tests
