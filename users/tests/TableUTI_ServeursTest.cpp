// The servers tables: keys of the data servers (an empty published name is
// no key), the protected data server, the secondary servers by data server
// and kind, the users of data servers, and the display query.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/RequetesVisuServeurs.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"
#include "users/tables/TableUTI_UtilisateurServeurDonnees.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Checks the data servers table, the two tables that refer to it (secondary servers and users of
// data servers), and the query object that displays a server's system name. The fixture hands the
// same data servers table to both dependents, so their creations are checked against it and a data
// server still referred to refuses its deletion. The two creation helpers start from default
// values, set the key fields and return the article number. A test has to create the data server
// first, as number 0 or an unknown number is refused.
class ServeursTest : public TestTablesUTI {
protected:
    ServeursTest() : FSecondaires(FDonnees.get()), FUtilisateurs(FDonnees.get()) {
        FSecondaires->FinDeclarationReferences(1);
        FUtilisateurs->FinDeclarationReferences(2);
    }

    std::uint32_t CreerDonnees(const String& AGUID, const String& ANomSysteme,
                               const String& ANomPublie = {}) {
        TypeServeurDonnees s;
        // The defaults come first because this call also empties fields already set, such as the
        // system name; called later it would wipe the keys.
        FDonnees->RemplirValeursParDefaut(s);
        s.GUID = AGUID;
        s.NomSysteme = ANomSysteme;
        s.NomPublie = ANomPublie;
        return FDonnees->CreerArticleCS(s);
    }
    std::uint32_t CreerSecondaire(std::uint32_t AServeurDonnees, TypeGenreServeurSecondaire AGenre,
                                  const String& ANomPublie, const String& AGUID) {
        TypeServeurSecondaire s;
        FSecondaires->RemplirValeursParDefaut(s);
        s.NumeroServeurDonnees = AServeurDonnees;
        s.Genre = AGenre;
        s.NomPublie = ANomPublie;
        s.GUID = AGUID;
        return FSecondaires->CreerArticleCS(s);
    }

    // Declared before the two tables that receive its pointer: members are built in this order and
    // destroyed in reverse, so the data servers exist for as long as their dependents do.
    TObjetTenu<TXiServeurDonnees> FDonnees;
    TObjetTenu<TXiServeurSecondaire> FSecondaires;
    TObjetTenu<TXiUtilisateurServeurDonnees> FUtilisateurs;
};

TEST_F(ServeursTest, UnNomPublieVideNEstPasUneCle) {
    // Neither of these two servers has a published name, and both are accepted.
    const std::uint32_t a = CreerDonnees(u"{A}", u"MonoServeur");
    const std::uint32_t b = CreerDonnees(u"{B}", u"Second");
    EXPECT_NE(a, b);
    const std::uint32_t web = CreerDonnees(u"{C}", u"Troisieme", u"Lycée Web");

    struct Cas {
        const char* Quoi;
        String GUID, NomSysteme, NomPublie;
    };
    // Each case repeats one key of an existing server while its other values are new or empty, so
    // each refusal tests one key. The second shows that GUIDs ignore case too: {a} clashes with
    // {A}.
    const Cas cas[] = {
        {"published name in other letter case", u"{D}", u"Quatrieme", u"LYCÉE WEB"},
        {"same GUID", u"{a}", u"Quatrieme", u""},
        {"same system name", u"{D}", u"monoserveur", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionCreationImpossible>(
            [&] { CreerDonnees(c.GUID, c.NomSysteme, c.NomPublie); }, kCreationImpossible);
    }
    EXPECT_EQ(FDonnees->GetNombreArticles(), 3);
    EXPECT_EQ(FDonnees->GetNumeroDeNomSysteme(u"troisieme"), web);
    EXPECT_EQ(FDonnees->GetNumeroDeNomSysteme(u"Absent"), 0u);

    // Giving up the published name frees it.
    TypeServeurDonnees s;
    FDonnees->LireExistant(web, s);
    s.NomPublie.clear();
    FDonnees->ModifierArticleCS(web, s);
    // The GUID and system name are still free, since the creations that used them above were
    // refused. The published name is free only because the third server gave it up.
    EXPECT_NE(CreerDonnees(u"{D}", u"Quatrieme", u"lycée web"), 0u);
}

TEST_F(ServeursTest, ValeursParDefaut) {
    TypeServeurDonnees d;
    // Leftovers that the defaults must replace: the name becomes empty and the state goes back to
    // stopped.
    d.NomSysteme = u"reste";
    d.Etat = ES_EnService;
    FDonnees->RemplirValeursParDefaut(d);
    EXPECT_TRUE(d.Synchronise);
    EXPECT_TRUE(d.NomSysteme.empty());
    EXPECT_EQ(d.Etat, ES_Arrete);
    EXPECT_TRUE(d.UtilisePar.EstNul());

    TypeServeurSecondaire s;
    FSecondaires->InitialiserContenu(&s);
    EXPECT_TRUE(s.Synchronise);
    EXPECT_EQ(s.Genre, GSS_ServeurHttp);
}

TEST_F(ServeursTest, LeServeurDeDonneesProtege) {
    const std::uint32_t mono = CreerDonnees(u"{A}", u"MonoServeur");
    const std::uint32_t autre = CreerDonnees(u"{B}", u"Autre");
    // Zero means that no server is protected, and deletion is then allowed.
    EXPECT_EQ(FDonnees->GetNumeroServeurDonneesProtege(), 0u);
    EXPECT_TRUE(FDonnees->AutoriserSuppression(mono));

    FDonnees->SetNumeroServeurDonneesProtege(mono);
    EXPECT_EQ(FDonnees->GetNumeroServeurDonneesProtege(), mono);
    EXPECT_FALSE(FDonnees->AutoriserSuppression(mono));
    // Protection covers the one recorded number and leaves the other servers deletable.
    EXPECT_TRUE(FDonnees->AutoriserSuppression(autre));

    // Emptying forgets it: the server made next, under the same number, is
    // not protected.
    FDonnees->Vider();
    EXPECT_EQ(FDonnees->GetNumeroServeurDonneesProtege(), 0u);
    EXPECT_EQ(CreerDonnees(u"{A}", u"MonoServeur"), mono);
    EXPECT_TRUE(FDonnees->AutoriserSuppression(mono));
}

TEST_F(ServeursTest, UneAnnulationRendLeServeurProtegeSeulementEnMonoServeur) {
    const std::uint32_t mono = CreerDonnees(u"{A}", u"MonoServeur");
    FDonnees->SetNumeroServeurDonneesProtege(mono);
    // The number is set to 0 inside the transaction, then the transaction is cancelled. With the
    // flag off the 0 stays; with it on the former number comes back.
    for (const bool monoServeur : {false, true}) {
        SCOPED_TRACE(monoServeur);
        FDonnees->SetMonoServeur(monoServeur);
        // The first pass ends with 0, so the number must be set again before the next transaction
        // starts.
        FDonnees->SetNumeroServeurDonneesProtege(mono);
        FDonnees->DebuterTransaction();
        FDonnees->SetNumeroServeurDonneesProtege(0);
        FDonnees->AnnulerTransaction();
        EXPECT_EQ(FDonnees->GetNumeroServeurDonneesProtege(), monoServeur ? mono : 0u);
    }
}

TEST_F(ServeursTest, UnServeurSecondaireAppartientAUnServeurDeDonnees) {
    // The table is still empty, so 999 is as unknown as 0.
    for (const std::uint32_t numero : {0u, 999u}) {
        SCOPED_TRACE(numero);
        AttendreErreur<EExceptionReferencementInvalide>(
            [&] { CreerSecondaire(numero, GSS_Relais, u"R", u"{S}"); }, kErreurReferencement);
    }
    const std::uint32_t donnees = CreerDonnees(u"{A}", u"MonoServeur");
    const std::uint32_t relais = CreerSecondaire(donnees, GSS_Relais, u"R", u"{S}");
    AttendreSuppressionRefusee(FDonnees, donnees);
    // The order matters: the secondary server goes first, because the data server cannot be
    // deleted while it is referred to.
    FSecondaires->SupprimerArticlesCS({&relais, 1});
    FDonnees->SupprimerArticlesCS({&donnees, 1});
    EXPECT_EQ(FDonnees->GetNombreArticles(), 0);
}

TEST_F(ServeursTest, LesServeursSecondairesParServeurEtGenre) {
    const std::uint32_t d1 = CreerDonnees(u"{A}", u"Un");
    const std::uint32_t d2 = CreerDonnees(u"{B}", u"Deux");
    const std::uint32_t zulu = CreerSecondaire(d1, GSS_Relais, u"Zulu", u"{1}");
    const std::uint32_t http = CreerSecondaire(d1, GSS_ServeurHttp, u"Alpha", u"{2}");
    const std::uint32_t alpha = CreerSecondaire(d1, GSS_Relais, u"alpha", u"{3}");
    const std::uint32_t ailleurs = CreerSecondaire(d2, GSS_Relais, u"Alpha", u"{4}");
    const std::uint32_t mike = CreerSecondaire(d1, GSS_Relais, u"Mike", u"{5}");

    // The numbers come sorted by published name ignoring case, not by creation: alpha, Mike, Zulu,
    // although Zulu was created first. The HTTP server named Alpha and the relay of the other data
    // server are left out.
    EXPECT_EQ(FSecondaires->GetNumerosDeServeurEtGenre(d1, GSS_Relais),
              (std::vector<std::uint32_t>{alpha, mike, zulu}));
    EXPECT_EQ(FSecondaires->GetNumerosDeServeurEtGenre(d1, GSS_ServeurHttp),
              (std::vector<std::uint32_t>{http}));
    EXPECT_TRUE(FSecondaires->GetNumerosDeServeurEtGenre(d2, GSS_ClientEchangeData).empty());

    // The three parts must match together. The first data server also has an Alpha relay, yet the
    // one of d2 is found; asking d2 for the HTTP kind finds nothing.
    EXPECT_EQ(FSecondaires->RechercherParServeurGenreNom(d2, GSS_Relais, u"ALPHA"), ailleurs);
    EXPECT_EQ(FSecondaires->RechercherParServeurGenreNom(d2, GSS_ServeurHttp, u"Alpha"), 0u);
    EXPECT_EQ(FSecondaires->RechercherParGUID(u"{5}"), mike);
    EXPECT_EQ(FSecondaires->RechercherParGUID(u"{6}"), 0u);

    // The same name for the same data server and kind is refused.
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { CreerSecondaire(d1, GSS_Relais, u"MIKE", u"{6}"); }, kCreationImpossible);
}

TEST_F(ServeursTest, LesUtilisateursDesServeursDeDonnees) {
    const std::uint32_t d = CreerDonnees(u"{A}", u"Un");
    TypeUtilisateurServeurDonnees u;
    u.Identifiant = Guid("{11111111-2222-3333-4444-555555555555}");
    u.Nom = u"Expéditeur";
    // Zero is refused here as well: such a user must belong to an existing data server.
    u.NumeroServeurDonnees = 0;
    AttendreErreur<EExceptionReferencementInvalide>([&] { FUtilisateurs->CreerArticleCS(u); },
                                                    kErreurReferencement);
    u.NumeroServeurDonnees = d;
    FUtilisateurs->CreerArticleCS(u);
    // Only the name changes, so a new name is not enough to make a second user.
    u.Nom = u"Autre";
    AttendreErreur<EExceptionCreationImpossible>([&] { FUtilisateurs->CreerArticleCS(u); },
                                                 kCreationImpossible);
    // The last byte goes from 0x55 to 0x56, and this one byte makes the identifier a new key, with
    // name and server unchanged.
    u.Identifiant.D4[7] = 0x56;
    EXPECT_NE(FUtilisateurs->CreerArticleCS(u), 0u);
}

TEST_F(ServeursTest, LeNomSystemeAffiche) {
    const std::uint32_t d = CreerDonnees(u"{A}", u"MonoServeur");
    TObjetTenu<TRequetesVisuServeurDonnees> requetes(FDonnees.get());
    EXPECT_EQ(requetes->GetNomSysteme(d), u"MonoServeur");
    EXPECT_EQ(requetes->GetNomSysteme(d + 1), u"");
    // Without a table the query object answers with an empty name, the same as for an unknown
    // number.
    TObjetTenu<TRequetesVisuServeurDonnees> sansTable(nullptr);
    EXPECT_EQ(sansTable->GetNomSysteme(d), u"");
}

}  // namespace
}  // namespace vx::tests
