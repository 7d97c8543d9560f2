// The file forms of the servers, the assignments and the server profiles
// of old files: the conversions of each form, the profiles turned into data
// servers, the old assignments that follow them.

#include <gtest/gtest.h>

#include <set>

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "users/fichier/NetTableAffectationUtilisateur.h"
#include "users/fichier/NetTableServeurs.h"
#include "users/tests/OutilsNetTablesUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Feeds records in their file form through the tables that convert them, then checks the articles
// and the error lines that come out. In an old base, reading a profile creates or picks a data
// server, and the engine keeps a translator from profile idents to servers; the assignments are
// resolved through it, so the profiles have to be read first. The later tests convert the text
// ports of files before 8.0.3, and take the users of servers to the file form and back. Failures
// come back in an IResultat that stays null on success and that Messages turns into lines.
class NetTablesServeurs : public TestTablesUTI {};

// Makes the protected data server of a base of one data server.
class TServeurProtegeEssai : public TGestionnaireArticlesInitiaux {
public:
    // The table is held by a bare pointer: it belongs to the base and has to outlive this object.
    explicit TServeurProtegeEssai(TXiServeurDonnees* ATable) : FTable(ATable) {}
    // The defaults go in first, so that the GUID and the name set after them stay. The number
    // returned by the creation is then registered as the protected server's, which is how the
    // table can give it back later.
    void CreerArticlesInitiaux(bool) override {
        TypeServeurDonnees s;
        FTable->RemplirValeursParDefaut(s);
        s.GUID = u"{PROTEGE}";
        s.NomSysteme = u"Protégé";
        FTable->SetNumeroServeurDonneesProtege(FTable->CreerArticleCS(s));
    }

private:
    TXiServeurDonnees* FTable;
};

// The port is text in this form, so a caller can pass one that is no number. The host derives from
// the name: "B" gives "poste-B", which is found again as the local machine name of the server.
TypeNetProfilServeurAvant_4_0_0 Profil(std::uint32_t AIdent, const String& ANom,
                                       const String& APort = u"8080") {
    TypeNetProfilServeurAvant_4_0_0 p;
    p.Ident = AIdent;
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    p.PosteHote = u"poste-" + ANom;
    p.BaseAssociee = u"base.xbase";
    return p;
}

// An old file's base: its profiles, users and groups.
struct TBaseAncienne : TBaseFichierUTI {
    TBaseAncienne() : TBaseFichierUTI({3, 9, 0, 0}) {
        Profils = Net<TNetProfilServeurAvant_4_0_0>(u"ProfilServeur");
        Affectations = Net<TNetAffectationUtilisateurAvant_4_0_0>(u"AffectationUtilisateur");
        // A real group and a real user let those two references resolve, so an error on an
        // assignment can only come from its profile.
        Groupe = CreerGroupe(u"Professeurs");
        Utilisateur = CreerUtilisateur(u"martin");
    }
    // The converted profile is dropped on purpose: what counts is the effect on the base, a data
    // server made or reused, and the error returned.
    RefPtr<IResultat> LireProfil(const TypeNetProfilServeurAvant_4_0_0& AProfil) {
        RefPtr<IResultat> r;
        TypeProfilServeur p;
        Profils->ConvertirDepuisFichier(r, AProfil, p);
        return r;
    }
    // AErreur is not reset here: a caller passes a null one to see the failures of this call
    // alone. The file form holds idents where the article holds numbers, hence the two calls to
    // Ident.
    TypeAffectationUtilisateur LireAffectation(std::uint32_t AProfil, RefPtr<IResultat>& AErreur) {
        // The values follow the order of the fields: the profile, then the group, then the user.
        const TypeNetAffectationUtilisateurAvant_4_0_0 f{50, AProfil,
                                                         Ident(Base->GroupeUtilisateurs, Groupe),
                                                         Ident(Base->Utilisateur, Utilisateur)};
        TypeAffectationUtilisateur a{};
        Affectations->ConvertirDepuisFichier(AErreur, f, a);
        return a;
    }
    // Gives copies, in the order of the article numbers listed by the table, which the test below
    // expects to be the order of the reads.
    std::vector<TypeServeurDonnees> Serveurs() const {
        std::vector<TypeServeurDonnees> r;
        for (std::uint32_t n : Base->ServeurDonnees->GetNumerosArticles())
            r.push_back(*Base->ServeurDonnees->Contenu(n));
        return r;
    }

    TNetProfilServeurAvant_4_0_0* Profils = nullptr;
    TNetAffectationUtilisateurAvant_4_0_0* Affectations = nullptr;
    std::uint32_t Groupe = 0, Utilisateur = 0;
};

TEST_F(NetTablesServeurs, LesProfilsDeviennentDesServeursDeDonnees) {
    TBaseAncienne b;
    ASSERT_NE(b.Profils, nullptr);
    ASSERT_NE(b.Affectations, nullptr);
    // With the single-server mode off, each of the two profiles gets a server of its own; the next
    // test covers the other case.
    ASSERT_FALSE(b.Base->ServeurDonnees->GetMonoServeur());
    EXPECT_EQ(b.LireProfil(Profil(11, u"A")), nullptr);
    // A port that is no number is not an error: "x" is read as 0 and the server is still made.
    EXPECT_EQ(b.LireProfil(Profil(12, u"B", u"x")), nullptr);

    const std::vector<TypeServeurDonnees> serveurs = b.Serveurs();
    ASSERT_EQ(serveurs.size(), 2u);
    EXPECT_EQ(Utf16VersUtf8(serveurs[0].NomSysteme), "A");
    EXPECT_EQ(Utf16VersUtf8(serveurs[0].NomPublie), "A");
    EXPECT_EQ(Utf16VersUtf8(serveurs[1].NomSysteme), "B");
    EXPECT_EQ(serveurs[0].ParametresPublication.PortTcpEcoute, 8080);
    EXPECT_EQ(serveurs[1].ParametresPublication.PortTcpEcoute, 0);
    EXPECT_EQ(Utf16VersUtf8(serveurs[1].ParametresPublication.NomMachineLocal), "poste-B");
    // A GUID in text with its braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38
    // characters.
    EXPECT_EQ(serveurs[0].GUID.size(), 38u);
    EXPECT_NE(serveurs[0].GUID, serveurs[1].GUID);

    // Every assignment of profile B goes to the second data server.
    RefPtr<IResultat> r;
    const TypeAffectationUtilisateur a = b.LireAffectation(12, r);
    EXPECT_EQ(r, nullptr);
    // The expected number is looked up by name, so the test does not depend on how articles are
    // numbered.
    EXPECT_EQ(a.NumeroServeurDonnees, b.Base->ServeurDonnees->GetNumeroDeNomSysteme(u"B"));
    EXPECT_EQ(a.NumeroGroupeUtilisateurs, b.Groupe);
    EXPECT_EQ(a.NumeroUtilisateur, b.Utilisateur);
    EXPECT_TRUE(a.Synchronise);
}

TEST_F(NetTablesServeurs, UnSeulServeurDeDonneesPourUneBaseMonoServeur) {
    TBaseAncienne b;
    b.Base->ServeurDonnees->SetMonoServeur(true);
    // Has to be registered before the first profile is read, since that read needs the protected
    // server this object makes.
    b.Base->AjouterGestionnaireArticlesInitiaux(
        &typeid(TXiServeurDonnees), RefPtr<IGestionnaireArticlesInitiaux>(
                                        vx::Creer<TServeurProtegeEssai>(b.Base->ServeurDonnees)));

    // The first profile maps to the protected data server made for it.
    EXPECT_EQ(b.LireProfil(Profil(11, u"A")), nullptr);
    const std::uint32_t protege = b.Base->ServeurDonnees->GetNumeroServeurDonneesProtege();
    ASSERT_NE(protege, 0u);
    RefPtr<IResultat> r;
    EXPECT_EQ(b.LireAffectation(11, r).NumeroServeurDonnees, protege);
    EXPECT_EQ(r, nullptr);

    // The second cannot be: it is dropped with the translator.
    const RefPtr<IResultat> second = b.LireProfil(Profil(12, u"B"));
    // An abandon is a result of its own kind: it tells the reader to skip the article, where a
    // plain error lets it be kept.
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(second));
    EXPECT_EQ(b.Base->ServeurDonnees->GetNombreArticles(), 1);
    // Losing the translator also undoes profile 11, which resolved a few lines above. That is why
    // the loop below expects the same failure for 11 and for 12.
    EXPECT_FALSE(
        b.Moteur->GetConvertisseurs()->ContainsKey(kTranslateurProfilServeurEnServeurDonnees));

    // The assignments then have no data server: kept, and reported.
    for (std::uint32_t profil : {11u, 12u}) {
        // Cleared on each turn, or the lines of profile 11 would be mixed with those of profile
        // 12.
        r = nullptr;
        const TypeAffectationUtilisateur a = b.LireAffectation(profil, r);
        EXPECT_EQ(a.NumeroServeurDonnees, 0u);
        EXPECT_EQ(a.NumeroUtilisateur, b.Utilisateur);
        EXPECT_FALSE(Supports<IAbandonLectureArticle>(r));
        // The first line names the table whose conversion failed, the second gives the cause.
        EXPECT_EQ(Messages(r),
                  (std::vector<std::string>{
                      "Erreur conversion désérialisation TXiAffectationUtilisateur",
                      "Profil serveur " + std::to_string(profil) + " sans serveur de données"}));
    }
}

TEST_F(NetTablesServeurs, UneAffectationDUnProfilInconnuEstSignalee) {
    TBaseAncienne b;
    EXPECT_EQ(b.LireProfil(Profil(11, u"A")), nullptr);
    RefPtr<IResultat> r;
    // Profile 13 was never read, so the translator exists but has no entry for it. The two lines
    // are the heading and the cause.
    EXPECT_EQ(b.LireAffectation(13, r).NumeroServeurDonnees, 0u);
    EXPECT_EQ(Messages(r).size(), 2u);
    // Only old files have the translator: the profiles' table makes it.
    TBaseFichierUTI recente({4, 0, 0, 0});
    // The converters may be null in an engine that registered none, so the pointer is tested
    // before the lookup.
    EXPECT_FALSE(recente.Moteur->GetConvertisseurs() &&
                 recente.Moteur->GetConvertisseurs()->ContainsKey(
                     kTranslateurProfilServeurEnServeurDonnees));
    EXPECT_TRUE(
        b.Moteur->GetConvertisseurs()->ContainsKey(kTranslateurProfilServeurEnServeurDonnees));
}

TEST_F(NetTablesServeurs, LesPortsTextesDesFichiersAvant803) {
    TBaseFichierUTI b({8, 0, 2});
    const std::uint32_t donnees = b.CreerServeurDonnees(u"A");
    auto* secondaires = b.Net<TNetServeurSecondaireAvant_8_0_3>(u"ServeurSecondaire");
    auto* serveurs = b.Net<TNetServeurDonneesAvant_8_0_3>(u"ServeurDonnees");
    ASSERT_NE(secondaires, nullptr);
    ASSERT_NE(serveurs, nullptr);
    TypeNetServeurSecondaireAvant_8_0_3 f;
    f.Ident = 4;
    f.GUID = u"{S}";
    f.NomPublie = u"Web";
    f.Genre = GSS_Relais;
    f.IdentServeurDonnees = b.Ident(b.Base->ServeurDonnees, donnees);
    // Three cases of text port: "8080" gives 8080, while an empty text and "x" both give 0,
    // without an error.
    f.ParametresPublicationV1.PortTcpEcoute = u"8080";
    f.ParametresPublicationV1.PortTcpAdmin = u"";
    f.ParametresPublicationV1.PortTcpPublic = u"x";
    f.ParametresPublicationV1.Racine = u"/edt";
    f.ParametresPublicationV1.AdressesIPLocale = {u"10.0.0.1", u"10.0.0.2"};
    TypeServeurSecondaire s{};
    RefPtr<IResultat> r;
    secondaires->ConvertirDepuisFichier(r, f, s);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(s.ParametresPublication.PortTcpEcoute, 8080);
    EXPECT_EQ(s.ParametresPublication.PortTcpAdmin, 0);
    EXPECT_EQ(s.ParametresPublication.PortTcpPublic, 0);
    EXPECT_EQ(Utf16VersUtf8(s.ParametresPublication.Racine), "/edt");
    EXPECT_EQ(s.ParametresPublication.AdressesIPLocale.size(), 2u);
    EXPECT_EQ(s.NumeroServeurDonnees, donnees);
    EXPECT_EQ(s.Genre, GSS_Relais);
    // Differs from the old assignments, which come out of the conversion with this flag set.
    EXPECT_FALSE(s.Synchronise);

    TypeNetServeurDonneesAvant_8_0_3 d;
    d.Ident = 8;
    d.NomSysteme = u"B";
    d.ParametresPublicationV1.PortTcpAdmin = u"9443";
    TypeServeurDonnees sd{};
    serveurs->ConvertirDepuisFichier(r, d, sd);
    EXPECT_EQ(sd.ParametresPublication.PortTcpAdmin, 9443);
    EXPECT_EQ(Utf16VersUtf8(sd.NomSysteme), "B");

    // An old form is never written.
    TypeNetServeurDonneesAvant_8_0_3 ecrit;
    // The old forms convert in one direction: asking for the other throws instead of filling an
    // IResultat.
    EXPECT_THROW(serveurs->ConvertirVersFichier(r, sd, ecrit), Exception);
}

TEST_F(NetTablesServeurs, LesUtilisateursDeServeursPointentLeurServeur) {
    TBaseFichierUTI b;
    const std::uint32_t donnees = b.CreerServeurDonnees(u"A");
    auto* table = b.Net<TNetUtilisateurServeurDonnees>(u"UTILISATEURSERVEURDONNEES");
    ASSERT_NE(table, nullptr);
    TypeUtilisateurServeurDonnees u{};
    u.Ident = 3;
    u.Nom = u"Compte de service";
    // One non-zero byte is enough to show that the identifier is carried across, as the article
    // read back starts from zeros.
    reinterpret_cast<std::uint8_t*>(&u.Identifiant)[0] = 0x42;
    u.NumeroServeurDonnees = donnees;
    TypeNetUtilisateurServeurDonnees f;
    RefPtr<IResultat> r;
    // Writing turns the article number of the server into its ident; the read below does the
    // reverse and must return to the same number.
    table->ConvertirVersFichier(r, u, f);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(f.IdentServeurDonnees, b.Ident(b.Base->ServeurDonnees, donnees));
    TypeUtilisateurServeurDonnees relu{};
    table->ConvertirDepuisFichier(r, f, relu);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(relu.NumeroServeurDonnees, donnees);
    EXPECT_EQ(relu.Identifiant, u.Identifiant);
    EXPECT_EQ(relu.Nom, u.Nom);

    // The data server is required.
    u.NumeroServeurDonnees = 0;
    table->ConvertirVersFichier(r, u, f);
    EXPECT_EQ(f.IdentServeurDonnees, 0u);
    // The reference becomes 0 and the failure is reported by number, as this is a write. The cause
    // is the last line, after the heading.
    EXPECT_EQ(Messages(r).back(), "Article inexistant TXiServeurDonnees - Numero = 0");
}

}  // namespace
}  // namespace vx::tests
