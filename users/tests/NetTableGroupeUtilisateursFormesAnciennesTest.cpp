// The groups table's older file forms byte by byte: a record of each form,
// written field by field in the order that version wrote it, read through
// the section reader of a base of that version, gives the group it held.

#include <gtest/gtest.h>

#include <functional>

#include "users/fichier/NetTableGroupeUtilisateurs.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsNetTablesUTI.h"

namespace vx::tests {
namespace {

constexpr std::uint32_t kIdent = 6;
// Only its low byte counts: GA_Consult.
constexpr std::uint32_t kAutorisations = 0x0103;
// Read and ignored; a first byte of 0 reads False in the place of a
// Boolean that is True.
constexpr std::uint32_t kIdentLiveEdu = 0x0A0B0C00;
constexpr std::uint32_t kIdentO365 = 0x1A2B3C00;

void Debut(TOctetsChamps& AOctets) {
    AOctets.Cardinal(kIdent).Chaine(u"Vie scolaire").Cardinal(kAutorisations);
}
// The form with one rights array.
void UnSeulTableau(TOctetsChamps& AOctets) {
    Debut(AOctets);
    AOctets.Tableau({1, 2, 3}).Booleen(true).Cardinal(7200);
}
// The forms with one connection and one rights array per kind of client,
// KLX first.
void ParGenreDeClient(TOctetsChamps& AOctets) {
    Debut(AOctets);
    AOctets.Booleen(true).Booleen(false).Tableau({4}).Tableau({5, 6});
    AOctets.Booleen(true).Cardinal(7200);
}

struct Cas {
    const char* Forme;
    TypeVersion Version;
    std::function<void(TOctetsChamps&)> Ecrire;
    TypeConnexionAutoriseeGenreClientMetier Connexion;
    TypeDroitsGenreClientMetier Droits;
    TypeOrigineCreationGroupeUtilisateur Origine;
};

// A base whose file names the school-management product: a single rights
// array was the other kind's, the second array of the 3.x forms KLX's.
TEST(NetTableGroupeUtilisateursFormesAnciennes, EachFormsBytesReadIntoItsGroup) {
    const Cas cas[] = {
        {"3.0.1",
         {3, 0, 0, 9},
         [](TOctetsChamps& o) { UnSeulTableau(o); },
         {false, true},
         {Octets{}, Octets{1, 2, 3}},
         OCGU_Utilisateur},
        {"3.0.2",
         {3, 0, 1, 0},
         [](TOctetsChamps& o) {
             UnSeulTableau(o);
             o.Cardinal(kIdentLiveEdu);
         },
         {false, true},
         {Octets{}, Octets{1, 2, 3}},
         OCGU_Utilisateur},
        {"4.0.0",
         {3, 9, 0, 0},
         [](TOctetsChamps& o) {
             UnSeulTableau(o);
             o.Cardinal(kIdentLiveEdu).Tableau({9});
         },
         {false, true},
         {Octets{9}, Octets{1, 2, 3}},
         OCGU_Utilisateur},
        {"4.0.2",
         {4, 0, 1},
         [](TOctetsChamps& o) {
             ParGenreDeClient(o);
             o.Cardinal(kIdentLiveEdu);
         },
         {true, false},
         {Octets{4}, Octets{5, 6}},
         OCGU_Utilisateur},
        {"8.0.4",
         {8, 0, 3},
         [](TOctetsChamps& o) {
             ParGenreDeClient(o);
             o.Cardinal(kIdentO365).Octet(OCGU_Medecin);
         },
         {true, false},
         {Octets{4}, Octets{5, 6}},
         OCGU_Medecin},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string("form before ") + c.Forme);
        TBaseFichierUTI b(c.Version);
        b.Moteur->SetProduitEcrivain(3);
        TOctetsChamps octets;
        c.Ecrire(octets);
        auto f = FormateurSurOctets(OctetsSection(kIdent, {octets.Valeur()}));
        TNetXiBaseUtilisateurs* table = b.Net(u"GroupeUtilisateurs");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->LireEntete(f.get(), {}), nullptr);
        EXPECT_EQ(Messages(table->LireDonnees(f.get(), {})), std::vector<std::string>{});
        EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize()) << "bytes left";
        ASSERT_EQ(b.Base->GroupeUtilisateurs->GetNombreArticles(), 1);
        TypeGroupeUtilisateurs g;
        b.Base->GroupeUtilisateurs->LireExistant(
            b.Base->GroupeUtilisateurs->GetNumerosArticles()[0], g);
        EXPECT_EQ(g.Ident, kIdent);
        EXPECT_EQ(g.Nom, u"Vie scolaire");
        EXPECT_EQ(g.Autorisations, GA_Consult);
        EXPECT_EQ(g.ConnexionAutorisee, c.Connexion);
        EXPECT_EQ(g.Droits, c.Droits);
        EXPECT_TRUE(g.DeconnexionAuto);
        EXPECT_EQ(g.DelaiDeconnexion, 7200u);
        EXPECT_EQ(g.OrigineCreation, c.Origine);
        EXPECT_TRUE(g.Synchronise);
    }
}

}  // namespace
}  // namespace vx::tests
