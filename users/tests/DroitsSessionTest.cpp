// Identities and rights of sessions: which factory builds a session's
// identity, which rights the fillers give it, and what each right answers
// from the users database.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/VerificationExceptions.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {
namespace {

const TGUID kIdSession = Guid("{3C9A1E57-2B84-4F06-9D1E-7A5B2C8F4E13}");
// The value -2 held in an unsigned 32-bit number: the ident with which the anonymous administrator
// of the server presents himself. The base gives no user for it.
constexpr std::uint32_t kMoinsDeux = 0xFFFFFFFE;

// Pairs a right's interface with a readable name, so that a failed comparison prints names rather
// than identifiers.
struct DroitNomme {
    const char* Nom;
    TGUID Guid;
};
// The order matters: DroitsTenus() walks this table, and its result is compared as a vector, so
// expected lists must name the rights in the same order.
const DroitNomme kDroits[] = {
    {"IDroitGestionServeur", IDroitGestionServeur::IID},
    {"IDroitAdministrationServeur", IDroitAdministrationServeur::IID},
    {"IDroitGestionSecuriteUTI", IDroitGestionSecuriteUTI::IID},
    {"IDroitAdministrationUtilisateurs", IDroitAdministrationUtilisateurs::IID},
    {"IDroitsAdministrationMetier", IDroitsAdministrationMetier::IID},
    {"IDroitHebergement", IDroitHebergement::IID},
};

// Builds sessions the way a server does: the factories are asked for an identity, then the fillers
// add the rights suited to it. Tests change the kind of session, the ident, the context or the
// base, and look at the rights that result.
class DroitsSession : public ::testing::Test {
protected:
    // Declared first because the factories and fillers below are built from T.Gestion. Being first
    // also makes it the last member destroyed, after the sessions kept in Sessions.
    TBaseUTIEssai T;
    // As a server entity registers them: the administrative pair, then the
    // anonymous administrator's.
    std::vector<RefPtr<IInstanciateurQui>> Instanciateurs{
        RefPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdministratifASUTI>(T.Gestion)),
        RefPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdminServeurAnonyme>())};
    std::vector<RefPtr<IRemplisseurSessionUtilisateur>> Remplisseurs{
        RefPtr<IRemplisseurSessionUtilisateur>(
            Creer<TRemplisseurSessionAdministratifASUTIOV>(T.Gestion)),
        RefPtr<IRemplisseurSessionUtilisateur>(Creer<TRemplisseurSessionAdminServeurAnonyme>())};
    RefPtr<IContexteCreationSession> TubeLocal = CreerContexteCreationSession(true);

    // Chooses the identity first: CreerQuiSession raises an error when no factory accepts the
    // request, so no session is then built. The identity is moved into the session, which becomes
    // its owner; a pointer taken from GetQui() is valid as long as the session lives.
    RefPtr<TSessionUtilisateur> Session(std::uint32_t AIdent,
                                        TypeGenreSession AGenre = gsClientHttp,
                                        std::uint8_t AGenreUtilisateur = 0,
                                        IInterface* AContexte = nullptr) {
        Possede<TQui> qui = CreerQuiSession(Instanciateurs, AGenre, kIdSession, AContexte,
                                            AGenreUtilisateur, AIdent);
        return RefPtr<TSessionUtilisateur>(Creer<TSessionUtilisateur>(
            AGenre, kIdSession, std::vector<RefPtr<IInterface>>{}, TGUID{}, std::move(qui),
            TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif, AGenreUtilisateur,
                                              AIdent, PL_ViaServeurHttp),
            Remplisseurs));
    }
    // Kept to the end of the test: a right points to its session's identity.
    RefPtr<TSessionUtilisateur> SessionDe(std::uint32_t AUtilisateur) {
        return Sessions.emplace_back(Session(T.IdentDe(AUtilisateur)));
    }
    std::vector<RefPtr<TSessionUtilisateur>> Sessions;
    // Asks the session about each known right without obtaining it, so a right can be absent here
    // without failing the test.
    static std::vector<std::string> DroitsTenus(TSessionUtilisateur* ASession) {
        std::vector<std::string> r;
        for (const DroitNomme& d : kDroits)
            if (ASession->ConnaitExtension(d.Guid)) r.push_back(d.Nom);
        return r;
    }
    // Obtains a right that the session is expected to hold. If it is absent the failure is
    // recorded but the test continues with a null pointer, so a right that may be missing must be
    // looked for with ConnaitExtension first.
    template <class I>
    static RefPtr<I> Droit(TSessionUtilisateur* ASession) {
        RefPtr<I> d;
        EXPECT_TRUE(ASession->TryGetExtension(d)) << typeid(I).name();
        return d;
    }
    // The five answers in a fixed order; index 3 is the permission to stop the server. Expected
    // masks in the tests are read by these positions.
    static std::vector<bool> Masque(IDroitAdministrationServeur* ADroit) {
        return {ADroit->Autorise0(), ADroit->Autorise1(), ADroit->Autorise2(),
                ADroit->AutoriseArretServeur(), ADroit->Autorise4()};
    }
};

// Ident -2, coming over a checked local pipe, gives an identity outside the users database: no
// user number, one label in every mode, no super administrator. Of the listed rights it holds a
// single one, and in that right just the permission to stop the server.
TEST_F(DroitsSession, LAdministrateurAnonymeNePeutQuArreterLeServeur) {
    RefPtr<TSessionUtilisateur> s = Session(kMoinsDeux, gsClientHttp, 0, TubeLocal.get());
    auto* qui = dynamic_cast<TQuiAdminServeur*>(s->GetQui());
    ASSERT_NE(qui, nullptr);
    EXPECT_EQ(qui->GetIdentUtilisateur(), kMoinsDeux);
    EXPECT_EQ(qui->GetNumeroUtilisateur(), 0u);
    EXPECT_EQ(qui->GetGenreIndividuGUC(), 255);
    EXPECT_EQ(qui->GetLibelle(0), u"Admin");
    EXPECT_EQ(qui->GetLibelle(3), u"Admin");
    EXPECT_EQ(qui->GetLogin().EnClair(), u"");
    EXPECT_FALSE(qui->EstSuperAdministrateur());
    EXPECT_EQ(DroitsTenus(s.get()), (std::vector<std::string>{"IDroitAdministrationServeur"}));
    EXPECT_EQ(Masque(Droit<IDroitAdministrationServeur>(s.get()).get()),
              (std::vector<bool>{false, false, false, true, false}));
    // A client executable over the same channel is the same administrator.
    EXPECT_NE(dynamic_cast<TQuiAdminServeur*>(
                  Session(kMoinsDeux, gsClientExecutable, 0, TubeLocal.get())->GetQui()),
              nullptr);
}

// The same request as the anonymous administrator's is refused with no context, with a context
// whose pipe was not checked, and with an object that is no session context at all.
TEST_F(DroitsSession, LIdentMoinsDeuxSeulNOuvreRien) {
    // Without a checked local pipe behind it, the ident is only a number.
    RefPtr<IContexteCreationSession> distant = CreerContexteCreationSession(false);
    RefPtr<IInterface> autreChose(
        static_cast<IGestionBaseUtilisateurs*>(Creer<TGestionBaseEssai>(nullptr)));
    for (IInterface* contexte : {static_cast<IInterface*>(nullptr),
                                 static_cast<IInterface*>(distant.get()), autreChose.get()})
        AttendreErreur([&] { Session(kMoinsDeux, gsClientHttp, 0, contexte); },
                       u"Aucun Qui trouvé pour cette session !");
}

// The context is built from a textual description of the channel. Both the type and the role
// count: the client end of a pipe is refused, and so is a tcp channel that merely bears the name
// of the accepted type.
TEST_F(DroitsSession, SeulLeCoteServeurDUnTubeNommeSePortGarant) {
    struct Cas {
        const char16_t* Canal;
        bool Accepte;
    };
    const Cas cas[] = {
        {u"{\"type\":\"namedpipe\",\"role\":\"server\",\"name\":\"Velmont\\\\Admin\","
         u"\"handle\":\"0x1C\"}",
         true},
        {u"{\"type\":\"namedpipe\",\"role\":\"client\",\"name\":\"Admin\",\"handle\":\"0x1C\"}",
         false},
        {u"{\"type\":\"tcp\",\"role\":\"server\",\"name\":\"namedpipe\"}", false},
        {u"", false},
    };
    for (const Cas& c : cas) {
        RefPtr<IContexteCreationSession> contexte =
            CreerContexteCreationSessionDepuisCanal(c.Canal);
        EXPECT_EQ(contexte->EstTubeLocalVerifie(), c.Accepte) << Utf16VersUtf8(c.Canal);
        // Index 1 is the anonymous administrator's factory, in the order of the fixture's list. It
        // must follow the verdict of the context exactly, everything else in the request being
        // right.
        EXPECT_EQ(
            Instanciateurs[1]->Accepte(gsClientHttp, kIdSession, contexte.get(), 0, kMoinsDeux),
            c.Accepte);
    }
}

// Each request is given the checked pipe, so a refusal comes from the kind of session, the kind of
// user or the ident, not from the channel.
TEST_F(DroitsSession, LesSessionsQuAucunInstanciateurNAccepte) {
    const std::uint32_t u = T.CreerUtilisateur(u"Martin", u"martin");
    struct Cas {
        const char* Nom;
        TypeGenreSession Genre;
        std::uint8_t GenreUtilisateur;
        std::uint32_t Ident;
    };
    const Cas cas[] = {
        {"genre d'utilisateur 1, ident -2", gsClientHttp, 1, kMoinsDeux},
        {"genre d'utilisateur 1, utilisateur", gsClientHttp, 1, T.IdentDe(u)},
        {"utilisateur indéfini", gsClientHttp, 0, 0xFFFFFFFF},
        {"session applicative", gsApplicative, 0, T.IdentDe(u)},
        {"session applicative, ident -2", gsApplicative, 0, kMoinsDeux},
        {"session d'API", gsApi, 0, T.IdentDe(u)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Asks each factory separately before opening the session, so that a failure shows whether
        // a factory accepted wrongly or the search itself went wrong.
        for (const auto& i : Instanciateurs)
            EXPECT_FALSE(
                i->Accepte(c.Genre, kIdSession, TubeLocal.get(), c.GenreUtilisateur, c.Ident));
        AttendreErreur([&] { Session(c.Ident, c.Genre, c.GenreUtilisateur, TubeLocal.get()); },
                       u"Aucun Qui trouvé pour cette session !");
    }
}

// The set of rights depends on the functions in the user's record. A plain user already holds
// four; a super administrator adds server administration, and one who is also a potential
// administrator adds the administration of users. Holding a right says nothing yet about its
// answers.
TEST_F(DroitsSession, LesDroitsDUneSessionAdministrativeSelonLesFonctions) {
    struct Cas {
        const char* Nom;
        TypeFonctionsUtilisateur Fonctions;
        std::vector<std::string> Droits;
    };
    const Cas cas[] = {
        {"super administrateur et administrateur potentiel",
         {FU_UtilisateurBase, FU_SuperAdministrateur, FU_AdminBasePotentiel},
         {"IDroitGestionServeur", "IDroitAdministrationServeur", "IDroitGestionSecuriteUTI",
          "IDroitAdministrationUtilisateurs", "IDroitsAdministrationMetier", "IDroitHebergement"}},
        {"super administrateur",
         {FU_UtilisateurBase, FU_SuperAdministrateur},
         {"IDroitGestionServeur", "IDroitAdministrationServeur", "IDroitGestionSecuriteUTI",
          "IDroitsAdministrationMetier", "IDroitHebergement"}},
        {"utilisateur",
         {FU_UtilisateurBase},
         {"IDroitGestionServeur", "IDroitGestionSecuriteUTI", "IDroitsAdministrationMetier",
          "IDroitHebergement"}},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The suffix gives NomA, NomB and NomC, so the users created in this one base have
        // different names and logins.
        const String nom = u"Nom" + String(1, static_cast<Char>(u'A' + n++));
        RefPtr<TSessionUtilisateur> s = SessionDe(T.CreerUtilisateur(nom, nom, c.Fonctions));
        EXPECT_NE(dynamic_cast<TQuiAdminServeurUTI*>(s->GetQui()), nullptr);
        EXPECT_EQ(DroitsTenus(s.get()), c.Droits);
        // The plain user lacks this right, and asking Droit() for it would record a failure. A
        // super administrator may do the first four operations, where the anonymous administrator
        // may do the fourth alone.
        if (s->ConnaitExtension(IDroitAdministrationServeur::IID)) {
            EXPECT_EQ(Masque(Droit<IDroitAdministrationServeur>(s.get()).get()),
                      (std::vector<bool>{true, true, true, true, false}));
        }
    }
}

// The rights that depend on the user's functions are not given when there is no base to read them
// from. The four others are still given, and answer no even for someone who was super
// administrator.
TEST_F(DroitsSession, SansBaseLesDroitsSontDonnesMaisNeDonnentRien) {
    const std::uint32_t super = T.CreerUtilisateur(
        u"Chef", u"chef", {FU_UtilisateurBase, FU_SuperAdministrateur, FU_AdminBasePotentiel});
    // The ident and the data server are obtained while the base is present; the session is opened
    // after its removal, so its identity has no chance to find the user beforehand.
    const std::uint32_t ident = T.IdentDe(super);
    const std::uint32_t serveur = T.CreerServeurDonnees(u"S1");
    T.Gestion->SansBase();
    RefPtr<TSessionUtilisateur> s = Session(ident);
    EXPECT_EQ(DroitsTenus(s.get()),
              (std::vector<std::string>{"IDroitGestionServeur", "IDroitGestionSecuriteUTI",
                                        "IDroitsAdministrationMetier", "IDroitHebergement"}));
    EXPECT_FALSE(Droit<IDroitGestionServeur>(s.get())->PeutAdministrerServeurDonnees(serveur));
    EXPECT_FALSE(Droit<IDroitGestionSecuriteUTI>(s.get())->EstSuperAdministrateur());
    EXPECT_FALSE(Droit<IDroitsAdministrationMetier>(s.get())->AutoriseDroitMetier(0x02000006));
    EXPECT_FALSE(Droit<IDroitHebergement>(s.get())->AccesConsoleHebergementAutorise());
    EXPECT_EQ(s->GetQui()->GetLibelle(0), u"");
}

// Sets up two data servers and three users. Admin is in an administration group on Serveur and a
// modification group on AutreServeur; Super has the function but no assignment; Simple is in a
// modification group on Serveur.
class DroitsServeur : public DroitsSession {
protected:
    void SetUp() override {
        Serveur = T.CreerServeurDonnees(u"S1");
        AutreServeur = T.CreerServeurDonnees(u"S2");
        Administration = T.CreerGroupe(u"Administration", GA_Admin);
        AutreAdministration = T.CreerGroupe(u"Direction", GA_Admin);
        Modification = T.CreerGroupe(u"Modification", GA_Modif);
        Admin =
            T.CreerUtilisateur(u"Martin", u"martin", {FU_UtilisateurBase, FU_AdminBasePotentiel});
        Super = T.CreerUtilisateur(u"Chef", u"chef", {FU_UtilisateurBase, FU_SuperAdministrateur});
        Simple = T.CreerUtilisateur(u"Durand", u"durand");
        T.Affecter(Admin, Serveur, Administration);
        T.Affecter(Admin, AutreServeur, Modification);
        T.Affecter(Simple, Serveur, Modification);
    }
    std::uint32_t Serveur = 0, AutreServeur = 0, Administration = 0, AutreAdministration = 0,
                  Modification = 0, Admin = 0, Super = 0, Simple = 0;
};

// Assigning to a group takes an administrator of that data server. For an administration group he
// must also be a member of it there, which is why Administration is accepted and
// AutreAdministration refused. The super administrator is bound by neither condition.
TEST_F(DroitsServeur, AffecterDansUnGroupeDAdministration) {
    RefPtr<IDroitGestionServeur> admin = Droit<IDroitGestionServeur>(SessionDe(Admin).get());
    EXPECT_TRUE(admin->PeutAffecterDansGroupe(Serveur, Modification));
    EXPECT_TRUE(admin->PeutAffecterDansGroupe(Serveur, Administration));
    EXPECT_FALSE(admin->PeutAffecterDansGroupe(Serveur, AutreAdministration));
    // Not an administrator of the other data server.
    EXPECT_FALSE(admin->PeutAffecterDansGroupe(AutreServeur, Modification));
    // An unknown group raises an error instead of answering no, even though the user does
    // administer this data server.
    AttendreErreur<EExceptionArticleInexistant>(
        [&] { admin->PeutAffecterDansGroupe(Serveur, Modification + 100); }, u"Article inexistant");

    RefPtr<IDroitGestionServeur> super = Droit<IDroitGestionServeur>(SessionDe(Super).get());
    EXPECT_TRUE(super->PeutAffecterDansGroupe(AutreServeur, AutreAdministration));
    RefPtr<IDroitGestionServeur> simple = Droit<IDroitGestionServeur>(SessionDe(Simple).get());
    EXPECT_FALSE(simple->PeutAffecterDansGroupe(Serveur, Modification));
}

// Administration is decided per data server, from the user's group there. A secondary server has
// no assignments of its own here: the answer comes from the data server its record names.
TEST_F(DroitsServeur, AdministrerLesServeurs) {
    TypeServeurSecondaire secondaire;
    T.Base->ServeurSecondaire->RemplirValeursParDefaut(secondaire);
    secondaire.GUID = u"{Web}";
    // Ties the secondary server to Serveur. This is what lets Admin administer it and keeps Simple
    // from doing so.
    secondaire.NumeroServeurDonnees = Serveur;
    const std::uint32_t web = T.Base->ServeurSecondaire->CreerArticleCS(secondaire);

    RefPtr<IDroitGestionServeur> admin = Droit<IDroitGestionServeur>(SessionDe(Admin).get());
    EXPECT_TRUE(admin->PeutAdministrerServeurDonnees(Serveur));
    EXPECT_TRUE(admin->PeutGererServeurDonnees(Serveur));
    EXPECT_FALSE(admin->PeutAdministrerServeurDonnees(AutreServeur));
    EXPECT_TRUE(admin->PeutAdministrerServeurSecondaire(web));
    // An unknown secondary server simply answers no, where an unknown group raises an error in the
    // assignment test.
    EXPECT_FALSE(admin->PeutAdministrerServeurSecondaire(web + 1));
    EXPECT_TRUE(admin->EstAdministrateurPotentiel());

    RefPtr<IDroitGestionServeur> simple = Droit<IDroitGestionServeur>(SessionDe(Simple).get());
    EXPECT_FALSE(simple->EstAdministrateurPotentiel());
    EXPECT_FALSE(simple->PeutAdministrerServeurDonnees(Serveur));
    EXPECT_FALSE(simple->PeutAdministrerServeurSecondaire(web));
    // The super administrator has no group on either data server, so this answer rests on his
    // function alone.
    EXPECT_TRUE(Droit<IDroitGestionServeur>(SessionDe(Super).get())
                    ->PeutAdministrerServeurDonnees(AutreServeur));
}

TEST_F(DroitsServeur, UneBaseLueSansUtilisateurInitialNeFaitPasDAdministrateurInconnu) {
    // A base read without its initial user records 0 as the initial user; an
    // identity whose user is gone must not pass for him.
    T.Base->Utilisateur->DefinirUtilisateurInitial(0);
    // An ident that no user of this small base holds. The identity is still created and the
    // session opens: the lookup fails later, when the number is asked for, and gives 0.
    const std::uint32_t inconnu = 0x7FFF;
    auto qui = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, inconnu);
    EXPECT_EQ(qui->GetNumeroUtilisateur(), 0u);
    EXPECT_FALSE(qui->EstAdministrateurServeurDonnees(Serveur));
    EXPECT_FALSE(qui->AffectationAutorisee(Serveur));
    RefPtr<TSessionUtilisateur> s = Session(inconnu);
    EXPECT_FALSE(Droit<IDroitGestionServeur>(s.get())->PeutAdministrerServeurDonnees(Serveur));
    // Comparing numbers alone would say yes, as the identity's number is 0 and so is the argument.
    // A session without a user must not be taken for user 0.
    EXPECT_FALSE(Droit<IDroitGestionSecuriteUTI>(s.get())->EstUtilisateurConnecte(0));
    EXPECT_TRUE(DroitsTenus(s.get()) ==
                (std::vector<std::string>{"IDroitGestionServeur", "IDroitGestionSecuriteUTI",
                                          "IDroitsAdministrationMetier", "IDroitHebergement"}));
}

// Rights are shared objects and can be held longer than the session that gave them. Each is shown
// to answer yes first, so the later no is due to the end of the session.
TEST_F(DroitsServeur, UnDroitGardeApresSaSessionNeDonnePlusRien) {
    RefPtr<IDroitGestionServeur> gestion;
    RefPtr<IDroitsAdministrationMetier> metier;
    {
        // Session() and not SessionDe(), which would keep the session in the fixture until the end
        // of the test: here it has to be freed at the closing brace.
        RefPtr<TSessionUtilisateur> s = Session(T.IdentDe(Super));
        gestion = Droit<IDroitGestionServeur>(s.get());
        metier = Droit<IDroitsAdministrationMetier>(s.get());
        EXPECT_TRUE(gestion->PeutAdministrerServeurDonnees(Serveur));
        EXPECT_TRUE(metier->AutoriseDroitMetier(0x02000006));
    }
    // The session freed its identity: the rights answer no, never read it.
    EXPECT_FALSE(gestion->PeutAdministrerServeurDonnees(Serveur));
    EXPECT_FALSE(metier->AutoriseDroitMetier(0x02000006));
}

// What an open session answers once its user's article changed under it.
// The session's user is the ident it was opened with: a deleted user's
// session answers no user, whoever takes his article number afterwards.
TEST_F(DroitsServeur, LaSessionSuitSonUtilisateurDansLaBase) {
    auto supprimer = [&](std::uint32_t AUtilisateur) {
        T.Base->Utilisateur->SupprimerArticlesCS({&AUtilisateur, 1});
    };
    // A user who holds everything a session could wrongly take over.
    auto creerSuperAdministrateur = [&](const String& ANom, const String& ALogin) {
        // Each thing given here answers a question asked at the end of the loop: functions,
        // console, e-mail, group, CAS identifier. If the old session took over this user, at least
        // one of those answers would change.
        const std::uint32_t u = T.CreerUtilisateur(
            ANom, ALogin, {FU_UtilisateurBase, FU_SuperAdministrateur, FU_AdminBasePotentiel});
        TypeUtilisateur article;
        // The record is read, altered and written back whole, so that the fields not touched here
        // keep their values.
        T.Base->Utilisateur->LireExistant(u, article);
        article.AutorisationAccesConsoleHebergement = true;
        article.Email = T.Base->Utilisateur->ChiffrerChaineSensible(ALogin + u"@exemple.org");
        T.Base->Utilisateur->ModifierArticleCS(u, article);
        T.Affecter(u, Serveur, Administration);
        TypeIdSourceIdentifiant cas;
        T.Base->IdSourceIdentifiant->RemplirValeursParDefaut(cas);
        cas.NumeroUtilisateur = u;
        cas.SourceIdentifiant = SI_Cas;
        cas.Identifiant = TypeLoginChiffre::Create(u"cas-" + ALogin);
        T.Base->IdSourceIdentifiant->CreerArticleCS(cas);
        return u;
    };
    auto changerFonctions = [&](std::uint32_t AUtilisateur, TypeFonctionsUtilisateur AFonctions) {
        TypeUtilisateur article;
        T.Base->Utilisateur->LireExistant(AUtilisateur, article);
        article.FonctionsUtilisateur = AFonctions;
        T.Base->Utilisateur->ModifierArticleCS(AUtilisateur, article);
    };
    struct Cas {
        const char* Nom;
        TypeFonctionsUtilisateur Fonctions;  // of the session's user when it opens
        // Changes the base once the session has found its user (number,
        // name, login).
        std::function<void(std::uint32_t, const String&, const String&)> Changer;
        // Whether the session still has its user after the change. If not, the number must become
        // 0 and the label and login empty; if so, they must stay as they were.
        bool ResteSonUtilisateur;
        bool SuperAdministrateur;
    };
    const Cas cas[] = {
        {"supprimé",
         {FU_UtilisateurBase},
         [&](std::uint32_t u, const String&, const String&) { supprimer(u); },
         false,
         false},
        {"supprimé, son numéro repris par un super administrateur",
         {FU_UtilisateurBase},
         [&](std::uint32_t u, const String& ANom, const String& ALogin) {
             // Deleting first frees the article number, which the next creation takes. The
             // assertion makes sure of it: without the same number the case would prove nothing.
             // Inside a lambda, a failed ASSERT leaves the lambda alone, not the test.
             supprimer(u);
             ASSERT_EQ(creerSuperAdministrateur(u"Chef" + ANom, u"chef-" + ALogin), u);
         },
         false,
         false},
        // A creation always draws a new ident, and the ident is the
        // session's user: the login names an account, not the person who
        // opened the session. The re-created account is another user, so the
        // session opened before the deletion stays without one.
        {"supprimé puis recréé sous le même login",
         {FU_UtilisateurBase},
         [&](std::uint32_t u, const String& ANom, const String& ALogin) {
             supprimer(u);
             ASSERT_EQ(creerSuperAdministrateur(ANom, ALogin), u);
         },
         false,
         false},
        // The rights read the base at every question: they follow it.
        {"super administrateur rétrogradé",
         {FU_UtilisateurBase, FU_SuperAdministrateur},
         [&](std::uint32_t u, const String&, const String&) {
             changerFonctions(u, {FU_UtilisateurBase});
         },
         true,
         false},
        {"utilisateur promu super administrateur",
         {FU_UtilisateurBase},
         [&](std::uint32_t u, const String&, const String&) {
             changerFonctions(u, {FU_UtilisateurBase, FU_SuperAdministrateur});
         },
         true,
         true},
    };
    int rang = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String suffixe(1, static_cast<Char>(u'A' + rang++));
        const String nom = u"Ancien" + suffixe, login = u"ancien" + suffixe;
        const std::uint32_t u = T.CreerUtilisateur(nom, login, c.Fonctions);
        RefPtr<TSessionUtilisateur> s = SessionDe(u);
        TQui* qui = s->GetQui();
        // Asking now makes the identity find its user before the change. The case is about an
        // identity that already knows a number, not one that looks it up for the first time
        // afterwards.
        ASSERT_EQ(qui->GetNumeroUtilisateur(), u);
        const String libelle = qui->GetLibelle(0);
        ASSERT_NE(libelle, u"");
        // The rights are taken before the change and questioned after it, so the answers show what
        // rights already handed out do.
        RefPtr<IDroitGestionServeur> gestion = Droit<IDroitGestionServeur>(s.get());
        RefPtr<IDroitGestionSecuriteUTI> securite = Droit<IDroitGestionSecuriteUTI>(s.get());
        RefPtr<IDroitsAdministrationMetier> metier = Droit<IDroitsAdministrationMetier>(s.get());
        RefPtr<IDroitHebergement> hebergement = Droit<IDroitHebergement>(s.get());

        c.Changer(u, nom, login);

        const bool sien = c.ResteSonUtilisateur, super = c.SuperAdministrateur;
        // Number 0 means no user. The comparison with u matters when the number was taken over:
        // the record u exists again, but its ident is another.
        EXPECT_EQ(qui->GetNumeroUtilisateur(), sien ? u : 0u);
        EXPECT_EQ(qui->GetLibelle(0), sien ? libelle : String());
        EXPECT_EQ(qui->GetLogin().EnClair(), sien ? login : String());
        // The session's user has neither e-mail nor CAS identifier in any of the cases, while the
        // user who takes his number has both. An answer with text would therefore be the other
        // person's.
        EXPECT_EQ(qui->GetEmail(), u"");
        EXPECT_EQ(dynamic_cast<TQuiUTI*>(qui)->GetIdentifiantCAS(), u"");
        EXPECT_EQ(qui->EstSuperAdministrateur(), super);
        EXPECT_EQ(securite->EstSuperAdministrateur(), super);
        EXPECT_EQ(securite->EstUtilisateurConnecte(u), sien);
        // No password-rights manager is registered in this test, so the answer rests on the super
        // administrator function alone.
        EXPECT_EQ(securite->PeutModifierMotDePasse(Simple, 0), super);
        EXPECT_EQ(metier->AutoriseDroitMetier(0x02000006), super);
        EXPECT_EQ(gestion->PeutAdministrerServeurDonnees(Serveur), super);
        // Neither the opening functions nor the changes make the session's own user a potential
        // administrator or give him the console. Those belong to the replacement user, so the
        // answer is no in all five cases.
        EXPECT_FALSE(gestion->EstAdministrateurPotentiel());
        EXPECT_FALSE(hebergement->AccesConsoleHebergementAutorise());
    }
}

// The manager may give another base before the identities' caches are
// reset: the number the identity found in its base is then checked in the
// base of the question, where it may be another user's.
TEST_F(DroitsSession, LesDroitsNeLisentQueLUtilisateurDeLaSessionDansLaBaseDuMoment) {
    const std::uint32_t u = T.CreerUtilisateur(u"Martin", u"martin");
    RefPtr<TSessionUtilisateur> s = SessionDe(u);
    ASSERT_EQ(s->GetQui()->GetNumeroUtilisateur(), u);
    TBaseUTIEssai autre;
    // This user is created and deleted to use up one ident. The next user takes the freed article
    // number but a new ident: the same number as in the first base, with a different ident, as the
    // two assertions below confirm.
    const std::uint32_t passe = autre.CreerUtilisateur(u"Passe", u"passe");
    autre.Base->Utilisateur->SupprimerArticlesCS({&passe, 1});
    const std::uint32_t chef = autre.CreerUtilisateur(
        u"Chef", u"chef", {FU_UtilisateurBase, FU_SuperAdministrateur, FU_AdminBasePotentiel});
    ASSERT_EQ(chef, u);
    ASSERT_NE(autre.IdentDe(chef), T.IdentDe(u));
    const std::uint32_t serveur = autre.CreerServeurDonnees(u"S1");

    // The identity has not been told of the change and still holds the number found in the first
    // base. In the new base that number is a super administrator's, so a check by number alone
    // would answer yes.
    T.Gestion->Remplacer(autre.Base.get());
    RefPtr<IDroitGestionSecuriteUTI> securite = Droit<IDroitGestionSecuriteUTI>(s.get());
    RefPtr<IDroitGestionServeur> gestion = Droit<IDroitGestionServeur>(s.get());
    EXPECT_FALSE(securite->EstSuperAdministrateur());
    EXPECT_FALSE(securite->EstUtilisateurConnecte(chef));
    EXPECT_FALSE(securite->EstAdministrateurPotentiel());
    EXPECT_FALSE(gestion->PeutAdministrerServeurDonnees(serveur));
    // Once reset, the identity looks its ident up in the new base: no one.
    s->GetQui()->ReinitialiserCache();
    // The number is 0 because the ident from the first base belongs to nobody in the second. The
    // rights answer no both before and after the reset, for different reasons.
    EXPECT_EQ(s->GetQui()->GetNumeroUtilisateur(), 0u);
    EXPECT_FALSE(securite->EstSuperAdministrateur());
}

// A code is first put in a class, and the class decides which question is asked. Class 0, as for
// 0x02000006 or 0x01000002, asks for a super administrator; the administrator of a data server is
// not enough.
TEST_F(DroitsServeur, DroitsMetier) {
    RefPtr<IDroitsAdministrationMetier> super =
        Droit<IDroitsAdministrationMetier>(SessionDe(Super).get());
    RefPtr<IDroitsAdministrationMetier> admin =
        Droit<IDroitsAdministrationMetier>(SessionDe(Admin).get());
    EXPECT_TRUE(super->AutoriseDroitMetier(0x02000006));
    EXPECT_FALSE(admin->AutoriseDroitMetier(0x02000006));
    EXPECT_TRUE(super->AutoriseDroitMetier(0x01000002));
    // Classes 1 and 2 need an identity bound to a product's base.
    for (std::uint32_t code : {0x02000001u, 0x02000009u, 0x01000001u, 0x01FFFFFEu})
        EXPECT_FALSE(super->AutoriseDroitMetier(code)) << std::hex << code;
    // A code outside the known ones raises an error instead of answering no, even for a super
    // administrator. The message gives it in hexadecimal without leading zeros, so 0x0200000A
    // becomes 200000A.
    AttendreErreur([&] { super->AutoriseDroitMetier(0x03000000); }, u"Droit non géré (3000000)");
    AttendreErreur([&] { super->AutoriseDroitMetier(0x0200000A); }, u"Droit non géré (200000A)");
}

// The data server a product's base is bound to.
class TServeurDeBaseEssai : public Implements<TObjetInterfacable, IServeurDonneesBaseProduit> {
public:
    explicit TServeurDeBaseEssai(std::uint32_t AServeur) : Serveur(AServeur) {}
    std::uint32_t GetNumeroServeurDonnees() override {
        // Counts the calls, to show when the identity uses the number it has kept and when it asks
        // again.
        ++Questions;
        return Serveur;
    }
    // Left open to the test, which changes it after the first question: an identity that keeps its
    // answer does not see the change until its cache is reset.
    std::uint32_t Serveur;
    int Questions = 0;
};

// An identity tied to a product's base can answer classes 1 and 2, which a plain administrative
// identity cannot. The right is built directly on it here, without a session or a filler.
TEST_F(DroitsServeur, DroitsMetierDUneIdentiteLieeALaBaseDUnProduit) {
    RefPtr<TServeurDeBaseEssai> serveurDeBase(Creer<TServeurDeBaseEssai>(Serveur));
    auto qui = CreerPossede<TQuiUTIBaseProduit>(T.Gestion, T.IdentDe(Admin),
                                                RefPtr<IServeurDonneesBaseProduit>(serveurDeBase));
    // Filled by the test function when the identity is of this type, which spares the caller a
    // cast. The next checks show that it is the same object and that it is not taken for the other
    // kind of identity.
    TQuiUTIBaseProduit* lu = nullptr;
    EXPECT_TRUE(EstQuiUTIBaseProduit(qui.get(), lu));
    EXPECT_EQ(lu, qui.get());
    EXPECT_FALSE(EstQuiAdminServeurUTI(qui.get()));
    RefPtr<IDroitsAdministrationMetier> metier(
        Creer<TDroitsAdministrationMetierAdministratifOV>(T.Gestion, qui.get()));

    // Class 1: he administers his base's data server.
    EXPECT_TRUE(metier->AutoriseDroitMetier(0x02000001));
    EXPECT_TRUE(metier->AutoriseDroitMetier(0x01000001));
    // Class 0: he is no super administrator.
    EXPECT_FALSE(metier->AutoriseDroitMetier(0x02000006));
    // Class 2: the protected data server, in single-server mode only.
    AttendreErreur([&] { metier->AutoriseDroitMetier(0x01FFFFFE); }, u"Test non pertinent");
    // The question about the protected data server has a meaning in single-server mode alone, and
    // raises an error outside it. Both settings are needed before the same code can answer yes.
    T.Base->ServeurDonnees->SetMonoServeur(true);
    T.Base->ServeurDonnees->SetNumeroServeurDonneesProtege(Serveur);
    EXPECT_TRUE(metier->AutoriseDroitMetier(0x01FFFFFE));

    // The data server is asked once, and again after the cache is reset.
    EXPECT_EQ(serveurDeBase->Questions, 1);
    // On AutreServeur this user is in a modification group. The yes that follows is thus the kept
    // number still at work, and the no after the reset comes from the new one.
    serveurDeBase->Serveur = AutreServeur;
    EXPECT_TRUE(metier->AutoriseDroitMetier(0x02000001));
    qui->ReinitialiserCache();
    EXPECT_FALSE(metier->AutoriseDroitMetier(0x02000001));
    EXPECT_EQ(serveurDeBase->Questions, 2);
}

// Compares the two versions of the classification. Both treat the 0x01 codes alike; the base
// version raises an error for each 0x02 code listed, while the OV version knows some of them.
// Codes whose low part is zero raise an error in both.
TEST(DroitsMetier, ClassesDesCodes) {
    struct Cas {
        std::uint32_t Code;
        int Base;  // -1: raises
        int OV;
    };
    const Cas cas[] = {
        {0x01000001, 1, 1},  {0x01000002, 0, 0},  {0x01000003, 0, 0},   {0x01FFFFFE, 2, 2},
        {0x01FFFFFF, 1, 1},  {0x02000001, -1, 1}, {0x02000005, -1, 1},  {0x02000006, -1, 0},
        {0x02000007, -1, 1}, {0x02000009, -1, 1}, {0x02000000, -1, -1}, {0x01000000, -1, -1},
    };
    // Null arguments are enough because classifying a code uses neither the base nor an identity,
    // only the number.
    auto base = Creer<TDroitsAdministrationMetierAdministratif>(nullptr, nullptr);
    auto ov = Creer<TDroitsAdministrationMetierAdministratifOV>(nullptr, nullptr);
    // These references keep the two objects alive during the loop and free them at the end; the
    // raw pointers above are there to reach ClasseDroitMetier, which is called on the concrete
    // type.
    RefPtr<IDroitsAdministrationMetier> tenirBase(base), tenirOV(ov);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        // Both objects are called through a pointer to the base version, so the OV results are
        // obtained by virtual dispatch. For 0x02000006 the first must raise an error and the
        // second give class 0.
        for (auto [droit, attendu] :
             {std::pair<TDroitsAdministrationMetierAdministratif*, int>{base, c.Base},
              {ov, c.OV}}) {
            if (attendu < 0)
                EXPECT_THROW(droit->ClasseDroitMetier(c.Code), Exception);
            else
                EXPECT_EQ(droit->ClasseDroitMetier(c.Code), attendu);
        }
    }
}

// Allows every administrator to change passwords.
class TGestionnaireMdPEssai
    : public Implements<TObjetInterfacable, IGestionnaireDroitModifMdPUtilisateur> {
public:
    // Accepts everything and notes its arguments. A refusal seen while it is registered therefore
    // comes from the right itself, not from this manager.
    bool Autorise(std::uint32_t AAdministrateur, std::uint32_t AArgument) override {
        Appels.push_back({AAdministrateur, AArgument});
        return true;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Appels;
};

// Three levels are compared: the user himself, a potential administrator, and the super
// administrator. The password questions are asked twice, before and after a manager is registered
// in the base.
TEST_F(DroitsServeur, SecuriteDesUtilisateurs) {
    RefPtr<IDroitGestionSecuriteUTI> admin =
        Droit<IDroitGestionSecuriteUTI>(SessionDe(Admin).get());
    RefPtr<IDroitGestionSecuriteUTI> super =
        Droit<IDroitGestionSecuriteUTI>(SessionDe(Super).get());
    EXPECT_TRUE(admin->EstUtilisateurConnecte(Admin));
    EXPECT_FALSE(admin->EstUtilisateurConnecte(Simple));
    EXPECT_TRUE(admin->EstUtilisateurConnecteOuAdministrateurPotentiel(Simple));
    RefPtr<IDroitGestionSecuriteUTI> simple =
        Droit<IDroitGestionSecuriteUTI>(SessionDe(Simple).get());
    EXPECT_TRUE(simple->EstUtilisateurConnecteOuAdministrateurPotentiel(Simple));
    // Being the connected user is enough for oneself, but acting on another user takes the
    // potential administrator function, which Simple does not have.
    EXPECT_FALSE(simple->EstUtilisateurConnecteOuAdministrateurPotentiel(Admin));
    EXPECT_FALSE(admin->EstSuperAdministrateur());
    EXPECT_TRUE(super->EstSuperAdministrateur());

    // Without a password-rights manager, only the super administrator.
    EXPECT_TRUE(super->PeutModifierMotDePasse(Simple, 0));
    EXPECT_FALSE(admin->PeutModifierMotDePasse(Simple, 0));
    EXPECT_FALSE(admin->PeutModifierSecurite(Simple, 0));

    auto gestionnaire = Creer<TGestionnaireMdPEssai>();
    // The manager is added to the base's extensions after the rights were obtained. They take it
    // into account all the same, so it is looked up when the question is asked.
    T.Base->Extensions().AjouterExtension(
        IGestionnaireDroitModifMdPUtilisateur::IID,
        static_cast<IGestionnaireDroitModifMdPUtilisateur*>(gestionnaire));
    EXPECT_TRUE(admin->PeutModifierMotDePasse(Simple, 77));
    EXPECT_TRUE(admin->PeutModifierSecurite(Simple, 5));
    // The manager would say yes, but an ordinary administrator may not change a super
    // administrator's password, nor that of a user who does not exist, as the next line shows.
    EXPECT_FALSE(admin->PeutModifierMotDePasse(Super, 0));
    EXPECT_FALSE(admin->PeutModifierMotDePasse(Simple + Super + 100, 0));
    ASSERT_FALSE(gestionnaire->Appels.empty());
    // The manager receives the administrator's article number, not his ident, and the second
    // argument passes through unchanged.
    EXPECT_EQ(gestionnaire->Appels[0], (std::pair<std::uint32_t, std::uint32_t>{Admin, 77}));
}

// The mode chooses what opens the console: with 0 the authorisation in the user's record, with 1
// the administration of the protected data server. Simple has the first and Admin the second, so
// each mode accepts one and refuses the other. Mode 2 refuses Admin.
TEST_F(DroitsServeur, ConsoleDHebergement) {
    TypeUtilisateur u;
    T.Base->Utilisateur->LireExistant(Simple, u);
    u.AutorisationAccesConsoleHebergement = true;
    T.Base->Utilisateur->ModifierArticleCS(Simple, u);
    T.Base->ServeurDonnees->SetNumeroServeurDonneesProtege(Serveur);

    auto qui = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(Simple));
    auto quiAdmin = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(Admin));
    // Builds the right directly instead of taking it from a session, because the mode is given at
    // construction and has to vary here.
    auto droit = [&](TQuiUTI* AQui, std::uint8_t AMode) {
        RefPtr<IDroitHebergement> d(Creer<TDroitHebergementAdministratif>(T.Gestion, AQui, AMode));
        return d->AccesConsoleHebergementAutorise();
    };
    EXPECT_TRUE(droit(qui.get(), 0));
    EXPECT_FALSE(droit(quiAdmin.get(), 0));
    EXPECT_FALSE(droit(qui.get(), 1));
    EXPECT_TRUE(droit(quiAdmin.get(), 1));
    EXPECT_FALSE(droit(quiAdmin.get(), 2));
}

TEST_F(DroitsServeur, ServeurProtegeEtAffectationAutorisee) {
    auto admin = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(Admin));
    // Outside single-server mode the question raises an error rather than answering no, so callers
    // must check the mode first.
    AttendreErreur([&] { admin->EstAdministrateurServeurProtege(); }, u"Test non pertinent");
    T.Base->ServeurDonnees->SetMonoServeur(true);
    T.Base->ServeurDonnees->SetNumeroServeurDonneesProtege(Serveur);
    EXPECT_TRUE(admin->EstAdministrateurServeurProtege());
    // Admin belongs to a modification group on this server, which does not make him its
    // administrator. The answer changes without resetting the identity, so the protected server is
    // read at each question.
    T.Base->ServeurDonnees->SetNumeroServeurDonneesProtege(AutreServeur);
    EXPECT_FALSE(admin->EstAdministrateurServeurProtege());

    // Assignments to synchronised groups (the default) are not the user's
    // to act on; a group that is not synchronised is.
    EXPECT_FALSE(admin->AffectationAutorisee(Serveur));
    TypeGroupeUtilisateurs g;
    T.Base->GroupeUtilisateurs->LireExistant(Administration, g);
    g.Synchronise = false;
    T.Base->GroupeUtilisateurs->ModifierArticleCS(Administration, g);
    EXPECT_TRUE(admin->AffectationAutorisee(Serveur));
    // Only the Administration group was changed. His assignment on AutreServeur goes through
    // Modification, which is still synchronised.
    EXPECT_FALSE(admin->AffectationAutorisee(AutreServeur));
    const std::uint32_t sansAffectation = T.CreerUtilisateur(u"Petit", u"petit");
    auto libre = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(sansAffectation));
    EXPECT_FALSE(libre->AffectationAutorisee(Serveur));
    // Becoming the initial user is enough: no assignment is needed, and the identity created
    // before this line sees the change.
    T.Base->Utilisateur->DefinirUtilisateurInitial(sansAffectation);
    EXPECT_TRUE(libre->AffectationAutorisee(AutreServeur));
}

TEST_F(DroitsSession, LIdentiteDUnUtilisateurDeLaBase) {
    const std::uint32_t martin = T.CreerUtilisateur(u"Martin", u"martin");
    // With no name recorded, the label falls back on the login, so a session's user can still be
    // shown.
    const std::uint32_t sansNom = T.CreerUtilisateur(u"", u"ZorroLogin");
    TypeUtilisateur u;
    T.Base->Utilisateur->LireExistant(martin, u);
    // The address is stored encrypted, so a test must encrypt it as well before writing the
    // record; GetEmail() gives it back in clear.
    u.Email = T.Base->Utilisateur->ChiffrerChaineSensible(u"martin@exemple.org");
    T.Base->Utilisateur->ModifierArticleCS(martin, u);

    auto qui = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(martin));
    EXPECT_EQ(qui->GetNumeroUtilisateur(), martin);
    EXPECT_EQ(qui->GetGenreIndividuGUC(), 0);
    EXPECT_EQ(qui->GetLibelle(0),
              T.Base->Utilisateur->GetNomAffiche(martin, TypeModeNomEtPrenom(0)));
    EXPECT_NE(qui->GetLibelle(0), u"");
    EXPECT_EQ(qui->GetLogin().EnClair(), u"martin");
    EXPECT_EQ(qui->GetEmail(), u"martin@exemple.org");
    EXPECT_EQ(CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(sansNom))->GetLibelle(0),
              u"ZorroLogin");

    // An ident no user holds yet: nothing, and asked again at each call.
    const std::uint32_t prochain = T.IdentDe(sansNom) + 1;
    auto futur = CreerPossede<TQuiAdminServeurUTI>(T.Gestion, prochain);
    EXPECT_EQ(futur->GetNumeroUtilisateur(), 0u);
    EXPECT_EQ(futur->GetLibelle(0), u"");
    EXPECT_EQ(futur->GetEmail(), u"");
    EXPECT_FALSE(futur->EstSuperAdministrateur());
    const std::uint32_t nouveau = T.CreerUtilisateur(u"Nouveau", u"nouveau");
    ASSERT_EQ(T.IdentDe(nouveau), prochain);
    // The same identity finds the user as soon as he exists, with no reset in between: a failed
    // lookup is not kept, whereas a successful one is.
    EXPECT_EQ(futur->GetNumeroUtilisateur(), nouveau);

    // The base is kept until the cache is reset.
    T.Gestion->SansBase();
    // The manager no longer has a base, but the identity keeps the one in which it found its user.
    // Whoever changes the base must therefore reset the identities' caches, or they go on
    // answering from the old one.
    EXPECT_EQ(qui->GetLogin().EnClair(), u"martin");
    qui->ReinitialiserCache();
    EXPECT_EQ(qui->GetNumeroUtilisateur(), 0u);
    EXPECT_EQ(qui->GetLogin().EnClair(), u"");
    EXPECT_EQ(qui->GetIdentifiantCAS(), u"");
}

TEST_F(DroitsSession, LIdentifiantCASDeLUtilisateur) {
    const std::uint32_t martin = T.CreerUtilisateur(u"Martin", u"martin");
    const std::uint32_t durand = T.CreerUtilisateur(u"Durand", u"durand");
    // One user receives two identifiers from different sources, the LDAP one first. Taking his
    // first entry without looking at the source would return ldap-martin instead of jmartin.
    for (auto [source, identifiant] : {std::pair{SI_LDap, u"ldap-martin"}, {SI_Cas, u"jmartin"}}) {
        TypeIdSourceIdentifiant e;
        T.Base->IdSourceIdentifiant->RemplirValeursParDefaut(e);
        e.NumeroUtilisateur = martin;
        e.SourceIdentifiant = source;
        e.Identifiant = TypeLoginChiffre::Create(identifiant);
        T.Base->IdSourceIdentifiant->CreerArticleCS(e);
    }
    EXPECT_EQ(CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(martin))->GetIdentifiantCAS(),
              u"jmartin");
    EXPECT_EQ(CreerPossede<TQuiAdminServeurUTI>(T.Gestion, T.IdentDe(durand))->GetIdentifiantCAS(),
              u"");
}

// The filler needs an identity taken from the users database, and the anonymous administrator's is
// not one. Concerne() must be asked before Remplir(), which throws std::bad_cast on the wrong kind
// of identity.
TEST_F(DroitsSession, LeRemplisseurAdministratifVeutUnUtilisateurDeLaBase) {
    RefPtr<TSessionUtilisateur> anonyme = Session(kMoinsDeux, gsClientHttp, 0, TubeLocal.get());
    auto remplisseur = Creer<TRemplisseurSessionAdministratifASUTIOV>(T.Gestion);
    RefPtr<IRemplisseurSessionUtilisateur> tenir(remplisseur);
    EXPECT_FALSE(remplisseur->Concerne(anonyme.get()));
    EXPECT_THROW(remplisseur->Remplir(anonyme.get()), std::bad_cast);
}

// The set is altered after the rights object was created. One entry read back means that the
// object holds its own copy, so the caller's later changes cannot widen a session's rights.
TEST(DroitsApi, LaSessionApiGardeUneCopieDesDroits) {
    TypeEnsemble<String> droits;
    droits.Add({String(u"lecture")});
    RefPtr<IDroitsApi> api = CreerDroitsApi(droits);
    droits.Add({String(u"ecriture")});
    const TypeEnsemble<String> lus = api->GetDroits();
    EXPECT_EQ(lus.Count(), 1);
    EXPECT_TRUE(lus.Contains(u"lecture"));
}

}  // namespace
}  // namespace vx::tests
