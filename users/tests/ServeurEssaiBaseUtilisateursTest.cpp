// The test server's double of the users-database services called from
// another process, as a console calls a server: a few operations of each
// interface reach the double as themselves (another operation, or the
// arguments in another order, would leave another change), the server's
// users database changes, and the console's copy holds the change once the
// server's commands have come back, under the server's article numbers.

#include <gtest/gtest.h>

#include "invocation/erreurs/IResultat.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/services/ServiceRegionBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/services/ServiceVilleBU.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {
namespace {

using Numeros = std::vector<std::uint32_t>;

// Fixed values, so the test can check that Recreer keeps the GUID it is given.
const TGUID kGuidFamille = Guid("{00000001-0000-0000-0000-0000000000F1}");
const TGUID kGuidLatin = Guid("{00000002-0000-0000-0000-0000000000F1}");

// The helpers create articles through the services and return the server's number. They do not
// synchronise, so a test must call Synchroniser before looking for these articles in the copy.
class ServeurEssaiBaseUtilisateurs : public TestServeurEssaiBaseUtilisateurs {
protected:
    // Name and login are separate so that a test can repeat one without the other. The login must
    // be new, as the server refuses one already taken, even in another case.
    std::uint32_t CreerUtilisateur(const String& ANom, const String& ALogin) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(u"M.", ANom, u"Jean",
                                        LoginEnEchange(TypeLoginChiffre::Create(ALogin)),
                                        {FU_UtilisateurBase}, n);
        return n;
    }
    // The kind is GA_Modif, so these groups do not fall under the rules on administration
    // profiles.
    std::uint32_t CreerGroupe(const String& ANom) {
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(GA_Modif, ANom, {true, false}, {}, n);
        return n;
    }
    std::uint32_t CreerServeur(const String& ANom) {
        std::uint32_t n = 0;
        S<IServiceServeurDonnees>()->Creer(ANom, false, n);
        return n;
    }
    // The groups each user has on the data server, in users' order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Affectations(std::uint32_t AServeur) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
        for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles()) {
            const TypeAffectationUtilisateur* p = B().AffectationUtilisateur->Contenu(a);
            // The table holds the assignments of every data server, so the others are filtered out
            // here.
            if (p->NumeroServeurDonnees == AServeur)
                r.emplace_back(p->NumeroUtilisateur, p->NumeroGroupeUtilisateurs);
        }
        // Sorts by user number, then by group. The expected lists name users in the order they
        // were created, so they count on numbers that rise with each creation.
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(ServeurEssaiBaseUtilisateurs, Utilisateurs) {
    RefPtr<IServiceUtilisateur> s = S<IServiceUtilisateur>();
    std::uint32_t dupont = 0;
    // Title, name, first name and login are all different, so two arguments exchanged on the way
    // would show in the fields read below.
    s->Creer(u"M.", u"Dupont", u"Jérôme", LoginEnEchange(TypeLoginChiffre::Create(u"jdupont")),
             {FU_UtilisateurBase, FU_Enseignant}, dupont);
    const std::uint32_t martin = CreerUtilisateur(u"Martin", u"amartin");
    std::uint32_t pays = 0;
    S<IServicePaysBU>()->Creer(u"France", u"Française", u"FR", pays);
    Synchroniser();
    // A zero number would mean that the creation gave nothing back, and the lookup that follows
    // would have no sense.
    ASSERT_NE(dupont, 0u);
    const TypeUtilisateur* u = B().Utilisateur->Contenu(dupont);
    // Stops the test before the article is dereferenced, as Contenu answers null for a number the
    // table does not hold.
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Civilite, u"M.");
    EXPECT_EQ(u->Nom, u"Dupont");
    EXPECT_EQ(u->Prenom, u"Jérôme");
    EXPECT_EQ(u->SecretAuthentification.Login.EnClair(), u"jdupont");
    EXPECT_EQ(u->FonctionsUtilisateur,
              (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_Enseignant}));
    EXPECT_TRUE(u->Synchronise);

    // The address is enciphered on the caller's side and its octets are sent as they are. The test
    // compares the octets and has no need to decipher them.
    const TypeChaineChiffree adresse = CreerChaineChiffree(
        u"3 rue des Lilas", FournisseurChiffreursBaseUtilisateursEssai().get(), false);
    s->ModifierPrenom(dupont, u"Jean");
    s->ModifierLogin(dupont, LoginEnEchange(TypeLoginChiffre::Create(u"jean.dupont")));
    // Adding and removing work on the set already there: {FU_UtilisateurBase, FU_Enseignant} gains
    // FU_Directeur and loses FU_Enseignant, while the basic function stays.
    s->AjouterFonctions(dupont, {FU_Directeur});
    s->RetirerFonctions(dupont, {FU_Enseignant});
    // The second address is the one changed, and the first must stay empty, which tells this
    // operation from its neighbour.
    s->ModifierAdresse2(dupont, {adresse.FValeurChiffree});
    s->ModifierNumeroTelephonePortable(dupont, u"06 12 34 56 78");
    // This does not end up in the user's own article: the identifier becomes a separate article
    // for the source SI_Cas, found below by user and source.
    s->ModifierIdentifiantCAS(dupont, u"jdupont-cas");
    s->GererDesactivation(dupont, true);
    s->AffecterMotDePasseInitial(
        dupont, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"Secret-1")), 0);
    // No result means no failure. Two users are passed, and both are checked for the country.
    EXPECT_FALSE(s->ModifierTableauPays({dupont, martin}, pays, OOT_AnnulerSiErreur));
    Synchroniser();
    // Fetched again after the synchronisation instead of relying on the pointer taken before it.
    u = B().Utilisateur->Contenu(dupont);
    EXPECT_EQ(u->Prenom, u"Jean");
    EXPECT_EQ(u->Nom, u"Dupont");
    EXPECT_EQ(u->SecretAuthentification.Login.EnClair(), u"jean.dupont");
    EXPECT_EQ(u->FonctionsUtilisateur,
              (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_Directeur}));
    EXPECT_EQ(u->Adresse2.FValeurChiffree, adresse.FValeurChiffree);
    EXPECT_TRUE(u->Adresse1.FValeurChiffree.empty());
    // Enciphered by the server under the base's secret, which the copy shares.
    EXPECT_EQ(u->TelephonePortable.GetNumero(B().Utilisateur->GetFournisseurChiffreurs().get()),
              u"0612345678");
    EXPECT_TRUE(TXiUtilisateur::ConnexionInterdite(*u));
    EXPECT_TRUE(u->SecretAuthentification.EstUnMotDePasseInitial());
    // The password is verified against the digest in the copy, so the salt and the digest have
    // both come back from the server.
    EXPECT_TRUE(
        u->SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(u"Secret-1")));
    EXPECT_EQ(u->NumeroPays, pays);
    EXPECT_EQ(B().Utilisateur->Contenu(martin)->NumeroPays, pays);
    // Returns the number of the identifier's article, or zero when the user has none for that
    // source, hence the check before it is read.
    const std::uint32_t cas =
        B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(dupont, SI_Cas);
    ASSERT_NE(cas, 0u);
    EXPECT_EQ(B().IdSourceIdentifiant->Contenu(cas)->Identifiant.EnClair(), u"jdupont-cas");

    // Deleting takes the user's identifiers with him.
    EXPECT_FALSE(s->SupprimerTableau({dupont}));
    Synchroniser();
    EXPECT_EQ(B().Utilisateur->Contenu(dupont), nullptr);
    EXPECT_NE(B().Utilisateur->Contenu(martin), nullptr);
    // The CAS identifier was the sole article of this table, so it must be empty once its user is
    // gone.
    EXPECT_EQ(B().IdSourceIdentifiant->GetNombreArticles(), 0);
}

TEST_F(ServeurEssaiBaseUtilisateurs, UnUtilisateurCreeDansUnGroupe) {
    const std::uint32_t serveur = CreerServeur(u"Lycée");
    const std::uint32_t groupe = CreerGroupe(u"Professeurs");
    std::uint32_t n = 0;
    // One call does the work of a creation and an assignment. The functions come before the login
    // here, unlike in Creer, and the data server comes before the group.
    S<IServiceUtilisateur>()->CreerEtAffecterAuGroupe(
        u"Mme", u"Durand", u"Anne", {FU_UtilisateurBase},
        LoginEnEchange(TypeLoginChiffre::Create(u"adurand")), serveur, groupe, n);
    Synchroniser();
    ASSERT_NE(B().Utilisateur->Contenu(n), nullptr);
    EXPECT_EQ(B().Utilisateur->Contenu(n)->Civilite, u"Mme");
    EXPECT_EQ(Affectations(serveur),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{n, groupe}}));
    // The same assignment read through the table's own lookup, after the scan of all its articles.
    EXPECT_EQ(B().AffectationUtilisateur->GetGroupeDeUtilisateur(n, serveur), groupe);
}

TEST_F(ServeurEssaiBaseUtilisateurs, Groupes) {
    RefPtr<IServiceGroupeUtilisateurs> s = S<IServiceGroupeUtilisateurs>();
    std::uint32_t profs = 0, vie = 0;
    // The first place of each pair is for GCM_KLX and the second for GCM_ROREVAREDAZ. This group
    // starts with connection allowed for the second alone.
    s->Creer(GA_Consult, u"Professeurs", {false, true}, {Octets{1, 2}, Octets{3}}, profs);
    s->CreerAvecOrigineCreation(GA_ModifRestreinte, OCGU_CPE, u"Vie scolaire", {true, true}, {},
                                vie);
    // Replaces the octets of one kind of client: {3} becomes {9, 8, 7} and the {1, 2} of the other
    // kind stays.
    s->ModifierDroits(profs, GCM_ROREVAREDAZ, {9, 8, 7});
    // Turns {false, true} into {true, true}; the place that was already allowed must not change.
    s->ModifierConnexionAutorisee(profs, GCM_KLX, true);
    s->ModifierOptionsDeconnexionAutomatique(vie, true, 30);
    TypeTableauNumeros copies;
    // Runs after the changes to profs, so the copy takes the new rights. The numbers of the copies
    // come back in copies, one for each group given.
    EXPECT_FALSE(s->DupliquerTableau({profs}, copies, OOT_AnnulerSiErreur));
    Synchroniser();
    const TypeGroupeUtilisateurs* g = B().GroupeUtilisateurs->Contenu(profs);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Nom, u"Professeurs");
    EXPECT_EQ(g->Autorisations, GA_Consult);
    EXPECT_EQ(g->ConnexionAutorisee, (TypeConnexionAutoriseeGenreClientMetier{true, true}));
    EXPECT_EQ(g->Droits, (TypeDroitsGenreClientMetier{Octets{1, 2}, Octets{9, 8, 7}}));
    const TypeGroupeUtilisateurs* v = B().GroupeUtilisateurs->Contenu(vie);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->OrigineCreation, OCGU_CPE);
    EXPECT_EQ(v->Autorisations, GA_ModifRestreinte);
    EXPECT_TRUE(v->DeconnexionAuto);
    EXPECT_EQ(v->DelaiDeconnexion, 30u);
    // Fatal, since copies[0] is read on the lines that follow.
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(B().GroupeUtilisateurs->Contenu(copies[0]), nullptr);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(copies[0])->Nom, u"Copie de Professeurs");
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(copies[0])->Droits, g->Droits);

    // Three groups exist at this point; with both originals deleted, the duplicate must live on by
    // itself.
    EXPECT_FALSE(s->SupprimerTableau({profs, vie}, OOT_AnnulerSiErreur));
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->GetNumerosArticles().size(), 1u);
    EXPECT_NE(B().GroupeUtilisateurs->Contenu(copies[0]), nullptr);
}

TEST_F(ServeurEssaiBaseUtilisateurs, Affectations) {
    RefPtr<IServiceAffectationUtilisateur> s = S<IServiceAffectationUtilisateur>();
    const std::uint32_t serveur = CreerServeur(u"Lycée");
    const std::uint32_t autre = CreerServeur(u"Collège");
    const std::uint32_t profs = CreerGroupe(u"Professeurs");
    const std::uint32_t admins = CreerGroupe(u"Administrateurs");
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"a");
    const std::uint32_t b = CreerUtilisateur(u"Martin", u"b");
    const std::uint32_t c = CreerUtilisateur(u"Durand", u"c");
    std::uint32_t premiere = 0, seconde = 0;
    // The last argument receives the number of the assignment's article, which is compared with
    // the second one further down.
    s->AffecterUtilisateurAuGroupe(serveur, a, profs, premiere);
    // One group per data server: a second assignment changes the group.
    s->AffecterUtilisateurAuGroupe(serveur, a, admins, seconde);
    s->AffecterTableauUtilisateursAuGroupe(serveur, {b, c}, profs);
    // The same users are put in groups on another data server, which must leave their groups on
    // the first one alone.
    s->AffecterTableauUtilisateursAuGroupe(autre, {a, b}, profs);
    // c was put in the group two calls earlier; after this he has no assignment left on this
    // server.
    s->RetirerUtilisateurDuGroupe(serveur, c, profs);
    Synchroniser();
    // The article is kept and its group changed, so a number held by a caller stays good after a
    // move to another group.
    EXPECT_EQ(seconde, premiere);
    using Paires = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(Affectations(serveur), (Paires{{a, admins}, {b, profs}}));
    // a is in admins on one server and in profs on the other: the limit of one group applies to
    // each server separately.
    EXPECT_EQ(Affectations(autre), (Paires{{a, profs}, {b, profs}}));

    // Withdrawing from a group the user is not in is refused.
    tests::AttendreErreur<Exception>([&] { s->RetirerUtilisateurDuGroupe(serveur, a, profs); },
                                     ServicesBaseUtilisateursEssai_RS_AucuneAffectation.Texte);
    s->RetirerTableauUtilisateursDuGroupe(autre, {a, b}, profs);
    // Deletes by article number, whatever the group has become: created for profs, this assignment
    // now stands for admins.
    s->Supprimer(premiere);
    Synchroniser();
    EXPECT_EQ(Affectations(serveur), (Paires{{b, profs}}));
    EXPECT_TRUE(Affectations(autre).empty());
}

TEST_F(ServeurEssaiBaseUtilisateurs, FamillesSousFamillesEtRelations) {
    RefPtr<IServiceFamilleBU> familles = S<IServiceFamilleBU>();
    RefPtr<IServiceSousFamilleBU> sousFamilles = S<IServiceSousFamilleBU>();
    RefPtr<IServiceRelationFamilleBU> relations = S<IServiceRelationFamilleBU>();
    std::uint32_t options = 0, matieres = 0;
    // Recreer takes the GUIDs from the caller and creates the family and its sub-family Latin in
    // one call.
    familles->Recreer({u"Options", kGuidFamille}, {{u"Latin", kGuidLatin}}, {GFBU_Utilisateur},
                      options);
    familles->Creer(u"Matières", {GFBU_GroupeUtilisateurs}, matieres);
    familles->ModifierNom(matieres, u"Disciplines");
    std::uint32_t grec = 0, maths = 0;
    sousFamilles->Creer(u"Grec", options, grec);
    // Placed in the other family, so the count for options below shows whether sub-families are
    // kept apart.
    sousFamilles->Recreer(u"Maths", Guid("{00000003-0000-0000-0000-0000000000F1}"), matieres,
                          maths);
    sousFamilles->ModifierNom(grec, u"Grec ancien");
    const std::uint32_t eleve = CreerUtilisateur(u"Dupont", u"jd");
    std::uint32_t relation = 0;
    // Links an element to a sub-family. The kind says which table the element's number belongs to,
    // and must be one the family accepts: options was created for users.
    relations->Creer(GFBU_Utilisateur, eleve, grec, relation);
    Synchroniser();
    const TypeFamilleBU* f = B().FamilleBU->Contenu(options);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Nom, u"Options");
    EXPECT_EQ(f->GUID, kGuidFamille);
    EXPECT_EQ(B().FamilleBU->Contenu(matieres)->Nom, u"Disciplines");
    // Latin, created with the family, and Grec; Maths belongs to the other family.
    EXPECT_EQ(B().SousFamilleBU->GetNumerosDeFamille(options).size(), 2u);
    EXPECT_EQ(B().SousFamilleBU->Contenu(grec)->Nom, u"Grec ancien");
    EXPECT_EQ(B().SousFamilleBU->Contenu(maths)->NumeroFamille, matieres);
    const TypeRelationFamilleBU* r = B().RelationFamilleBU->Contenu(relation);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GenreElement, GFBU_Utilisateur);
    EXPECT_EQ(r->NumeroElement, eleve);
    EXPECT_EQ(r->NumeroSousFamille, grec);
    // The family was not passed to Creer: it follows from the sub-family.
    EXPECT_EQ(r->NumeroFamille, options);

    // The whole set of kinds is replaced in both families at once; each had a single kind until
    // here.
    EXPECT_FALSE(familles->ModifierGenresTableau(
        {options, matieres}, {GFBU_Utilisateur, GFBU_GroupeUtilisateurs}, OOT_AnnulerSiErreur));
    relations->Supprimer(relation);
    sousFamilles->Supprimer(maths);
    // A family goes with its sub-families.
    familles->Supprimer(options);
    Synchroniser();
    EXPECT_EQ(B().FamilleBU->Contenu(matieres)->GenresFamilles,
              (TypeGenresFamillesBU{GFBU_Utilisateur, GFBU_GroupeUtilisateurs}));
    EXPECT_EQ(B().RelationFamilleBU->GetNombreArticles(), 0);
    // Maths was deleted on its own, while Latin and Grec went with their family, which leaves
    // none.
    EXPECT_EQ(B().SousFamilleBU->GetNombreArticles(), 0);
    EXPECT_EQ(B().FamilleBU->GetNumerosArticles().size(), 1u);
}

TEST_F(ServeurEssaiBaseUtilisateurs, PaysRegionsEtVilles) {
    RefPtr<IServicePaysBU> pays = S<IServicePaysBU>();
    RefPtr<IServiceRegionBU> regions = S<IServiceRegionBU>();
    RefPtr<IServiceVilleBU> villes = S<IServiceVilleBU>();
    std::uint32_t france = 0, italie = 0;
    pays->Creer(u"France", u"Française", u"FR", france);
    pays->Creer(u"Italie", u"Italienne", u"IT", italie);
    // Changes one country while the next two calls change the other, so a call that reached the
    // wrong article would show in the fields checked below.
    pays->ModifierNom(italie, u"Italia");
    pays->ModifierNationalite(france, u"française");
    pays->ModifierCode(france, u"FRA");
    std::uint32_t bretagne = 0, normandie = 0, alsace = 0;
    regions->Creer(u"Bretagne", bretagne);
    regions->Creer(u"Normandie", normandie);
    regions->Creer(u"Alsace", alsace);
    std::uint32_t rennes = 0;
    // Created with a misspelt name so that the change of name has something to correct.
    villes->Creer(u"Renne", rennes);
    villes->ModifierNom(rennes, u"Rennes");
    Synchroniser();
    const TypePaysBU* p = B().PaysBU->Contenu(france);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom, u"France");
    EXPECT_EQ(p->Nationalite, u"française");
    EXPECT_EQ(p->Code, u"FRA");
    EXPECT_EQ(B().PaysBU->Contenu(italie)->Nom, u"Italia");
    EXPECT_EQ(B().PaysBU->Contenu(italie)->Code, u"IT");
    EXPECT_EQ(B().VilleBU->Contenu(rennes)->Nom, u"Rennes");

    // After a deletion the next creation takes the number the server gave:
    // the copy numbers alike.
    regions->Supprimer(normandie);
    std::uint32_t corse = 0;
    regions->Creer(u"Corse", corse);
    regions->ModifierNom(bretagne, u"Breizh");
    Synchroniser();
    // The server may give a freed number again. If it did, the number now names Corse; if not, the
    // old number must be empty. Both outcomes are accepted.
    if (corse != normandie) {
        EXPECT_EQ(B().RegionBU->Contenu(normandie), nullptr);
    }
    ASSERT_NE(B().RegionBU->Contenu(corse), nullptr);
    // Holds whether or not the number was reused, so the copy must have applied the deletion
    // before the creation.
    EXPECT_EQ(B().RegionBU->Contenu(corse)->Nom, u"Corse");
    EXPECT_EQ(B().RegionBU->Contenu(bretagne)->Nom, u"Breizh");
    EXPECT_EQ(B().RegionBU->Contenu(alsace)->Nom, u"Alsace");

    EXPECT_FALSE(regions->SupprimerTableau({alsace, corse}, OOT_AnnulerSiErreur));
    EXPECT_FALSE(villes->SupprimerTableau({rennes}, OOT_AnnulerSiErreur));
    EXPECT_FALSE(pays->SupprimerTableau({italie}, OOT_AnnulerSiErreur));
    Synchroniser();
    // Bretagne, renamed, is the region left; likewise France is the one country left.
    EXPECT_EQ(B().RegionBU->GetNumerosArticles().size(), 1u);
    EXPECT_EQ(B().VilleBU->GetNombreArticles(), 0);
    EXPECT_EQ(B().PaysBU->GetNumerosArticles().size(), 1u);
}

TEST_F(ServeurEssaiBaseUtilisateurs, IdentifiantsDesSources) {
    RefPtr<IServiceIdSourceIdentifiant> s = S<IServiceIdSourceIdentifiant>();
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"a");
    const std::uint32_t b = CreerUtilisateur(u"Martin", u"b");
    std::uint32_t saml = 0, ldap = 0;
    s->Creer(a, SI_Saml, LoginEnEchange(TypeLoginChiffre::Create(u"dupont@exemple.fr")), saml);
    s->Creer(b, SI_LDap, LoginEnEchange(TypeLoginChiffre::Create(u"cn=martin")), ldap);
    // Names the entry by user and source, without its article number. The article must stay the
    // same, since the check below reads it under the number from the creation.
    s->Modifier(a, SI_Saml, LoginEnEchange(TypeLoginChiffre::Create(u"j.dupont@exemple.fr")));
    Synchroniser();
    const TypeIdSourceIdentifiant* i = B().IdSourceIdentifiant->Contenu(saml);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->NumeroUtilisateur, a);
    EXPECT_EQ(i->SourceIdentifiant, SI_Saml);
    EXPECT_EQ(i->Identifiant.EnClair(), u"j.dupont@exemple.fr");
    // The other user's entry, of another source, must not be affected by the change.
    EXPECT_EQ(B().IdSourceIdentifiant->Contenu(ldap)->SourceIdentifiant, SI_LDap);

    // A user without an entry of that source has nothing to lose.
    EXPECT_FALSE(
        s->SupprimerIDSourceIdentifiantDesUtilisateurs({a, b}, SI_Saml, OOT_AnnulerSiErreur));
    Synchroniser();
    // a loses his entry, while b keeps his because it belongs to SI_LDap and not to the source
    // named.
    EXPECT_EQ(B().IdSourceIdentifiant->Contenu(saml), nullptr);
    EXPECT_NE(B().IdSourceIdentifiant->Contenu(ldap), nullptr);
    s->Supprimer(ldap);
    Synchroniser();
    EXPECT_EQ(B().IdSourceIdentifiant->GetNombreArticles(), 0);
}

TEST_F(ServeurEssaiBaseUtilisateurs, ServeursDeDonneesEtModeles) {
    RefPtr<IServiceServeurDonnees> s = S<IServiceServeurDonnees>();
    const std::uint32_t lycee = CreerServeur(u"Lycée");
    std::uint32_t college = 0;
    // Takes the GUID but no name; the name is set by the next call.
    s->CreerAvecGUID(u"{C0C0C0C0-0000-0000-0000-000000000001}", college);
    s->ModifierNomSysteme(college, u"Collège");
    s->ModifierNomPublie(lycee, u"Lycée Victor Hugo");
    // Concerns the administration port alone: the ordinary listening port must still read zero
    // below.
    s->ModifierPortTcpEcouteAdmin(lycee, 49443);
    s->ModifierAdressesIpLocales(lycee, {u"10.0.0.1", u"::1"});
    s->ModifierNomMachineLocale(college, u"poste-1");
    s->ModifierAdressesIpLocales(college, {u"10.0.0.2"});
    // Comes after the machine name and an address have been set, so finding both empty afterwards
    // proves that this call cleared them.
    s->SupprimerAssociationPosteHote(college);
    const std::uint32_t profs = CreerGroupe(u"Professeurs");
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"a");
    std::uint32_t affectation = 0;
    // Must come before the duplication, which is to carry this assignment over to the copy.
    S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(lycee, a, profs, affectation);
    std::uint32_t copie = 0;
    // The copy gets a name of its own, "Copie de Lycée", and a new GUID, but the same user in the
    // same group.
    s->Dupliquer(lycee, true, copie);
    Synchroniser();
    const TypeServeurDonnees* l = B().ServeurDonnees->Contenu(lycee);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->NomSysteme, u"Lycée");
    EXPECT_EQ(l->NomPublie, u"Lycée Victor Hugo");
    EXPECT_EQ(l->ParametresPublication.PortTcpAdmin, 49443);
    EXPECT_EQ(l->ParametresPublication.PortTcpEcoute, 0);
    EXPECT_EQ(l->ParametresPublication.AdressesIPLocale,
              (std::vector<String>{u"10.0.0.1", u"::1"}));
    const TypeServeurDonnees* c = B().ServeurDonnees->Contenu(college);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GUID, u"{C0C0C0C0-0000-0000-0000-000000000001}");
    EXPECT_EQ(c->NomSysteme, u"Collège");
    EXPECT_TRUE(c->ParametresPublication.NomMachineLocal.empty());
    EXPECT_TRUE(c->ParametresPublication.AdressesIPLocale.empty());
    ASSERT_NE(B().ServeurDonnees->Contenu(copie), nullptr);
    EXPECT_EQ(B().ServeurDonnees->Contenu(copie)->NomSysteme, u"Copie de Lycée");
    // The GUID identifies a server, so a duplicate must not share it with the original.
    EXPECT_NE(B().ServeurDonnees->Contenu(copie)->GUID, l->GUID);
    EXPECT_EQ(B().AffectationUtilisateur->GetGroupeDeUtilisateur(a, copie), profs);

    // A model takes the server's assignments, and gives them to another.
    RefPtr<IServiceModeleServeurDonnees> modeles = S<IServiceModeleServeurDonnees>();
    std::uint32_t modele = 0, vide = 0;
    // Reads the assignments of lycee as they are now; the model then holds the group profs.
    modeles->CreerDepuisServeurDonneesEtNom(lycee, u"Modèle lycée", modele);
    modeles->Creer(u"Vide", vide);
    // college had no assignment until here, so finding the user in profs there can come from the
    // model alone.
    s->AppliquerUnModele(college, modele);
    Synchroniser();
    ASSERT_NE(B().ModeleServeurDonnees->Contenu(modele), nullptr);
    EXPECT_EQ(B().ModeleServeurDonnees->Contenu(modele)->NomModeleServeurDonnees, u"Modèle lycée");
    EXPECT_EQ(B().ModeleAffectationUtilisateur->GetGroupesDeModele(modele), (Numeros{profs}));
    EXPECT_EQ(B().AffectationUtilisateur->GetGroupeDeUtilisateur(a, college), profs);

    // Takes the model's own assignments with it. The empty model stays, which is why one article
    // is left in the models' table.
    modeles->Supprimer(modele);
    // A data server goes with its assignments.
    s->SupprimerTableau({copie, college});
    Synchroniser();
    EXPECT_EQ(B().ModeleServeurDonnees->GetNumerosArticles().size(), 1u);
    EXPECT_EQ(B().ModeleAffectationUtilisateur->GetNombreArticles(), 0);
    EXPECT_EQ(B().ServeurDonnees->GetNumerosArticles().size(), 1u);
    // Three assignments existed, on lycee, copie and college; the one on lycee remains.
    EXPECT_EQ(B().AffectationUtilisateur->GetNumerosArticles().size(), 1u);
}

TEST_F(ServeurEssaiBaseUtilisateurs, ServeursSecondaires) {
    RefPtr<IServiceServeurSecondaire> s = S<IServiceServeurSecondaire>();
    const std::uint32_t lycee = CreerServeur(u"Lycée");
    std::uint32_t relais = 0, web = 0;
    // The published name and the root are two strings side by side. They differ, so exchanging
    // them would show.
    s->CreerAvecGUID(lycee, u"{G}", GSS_Relais, u"Relais", u"/racine", relais);
    s->Creer(lycee, GSS_ServeurHttp, u"Web", u"/", web);
    // Set on one of the two servers; the other is checked further down to be still without it.
    s->ModifierChiffre(relais, true);
    s->ModifierUrlPubliqueDonnees(relais, u"https://relais.exemple.fr");
    s->ModifierPortTcpPublicDonnees(relais, 443);
    s->ModifierRacine(web, u"/web");
    Synchroniser();
    const TypeServeurSecondaire* r = B().ServeurSecondaire->Contenu(relais);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GUID, u"{G}");
    EXPECT_EQ(r->Genre, GSS_Relais);
    EXPECT_EQ(r->NomPublie, u"Relais");
    EXPECT_EQ(r->NumeroServeurDonnees, lycee);
    EXPECT_EQ(r->ParametresPublication.Racine, u"/racine");
    EXPECT_TRUE(r->ParametresPublication.Chiffre);
    EXPECT_EQ(r->ParametresPublication.AdressePublique, u"https://relais.exemple.fr");
    EXPECT_EQ(r->ParametresPublication.PortTcpPublic, 443);
    // The root is changed on web, while relais must keep the "/racine" it was created with.
    EXPECT_EQ(B().ServeurSecondaire->Contenu(web)->ParametresPublication.Racine, u"/web");
    EXPECT_FALSE(B().ServeurSecondaire->Contenu(web)->ParametresPublication.Chiffre);

    s->SupprimerTableau({relais});
    Synchroniser();
    // web belongs to the same data server as relais and must survive its deletion.
    EXPECT_EQ(B().ServeurSecondaire->Contenu(relais), nullptr);
    EXPECT_NE(B().ServeurSecondaire->Contenu(web), nullptr);
}

// A refused call keeps nothing and sends nothing; the copy is untouched.
TEST_F(ServeurEssaiBaseUtilisateurs, UnAppelRefuseNeChangeRien) {
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"jdupont");
    Synchroniser();
    // The count is read once the creation has reached the copy, so anything received later comes
    // from the refused calls.
    const std::uint32_t recus = Copie->FluxRecus();
    std::uint32_t n = 0;
    // The same login, differing only in case, is a duplicate.
    EXPECT_THROW(S<IServiceUtilisateur>()->Creer(
                     u"", u"Autre", u"", LoginEnEchange(TypeLoginChiffre::Create(u"JDupont")),
                     {FU_UtilisateurBase}, n),
                 Exception);
    // A missing article is refused by its table on the server.
    tests::AttendreErreur<Exception>([&] { S<IServiceUtilisateur>()->ModifierNom(a + 100, u"X"); },
                                     u"Article inexistant");
    // Gives a command sent by mistake the time to arrive; without this, an unchanged count would
    // prove little.
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), recus);
    // The first user is still the only one, so the refused creation left no article in the copy.
    EXPECT_EQ(B().Utilisateur->GetNumerosArticles().size(), 1u);
}

// What an operation on several articles does with the one that fails: its
// option decides whether the others are kept and what is answered.
TEST_F(ServeurEssaiBaseUtilisateurs, LOptionDUneOperationSurPlusieursArticles) {
    // Three countries, one of them referenced: each option below is tried on an array that mixes
    // an article that can be deleted with one that cannot.
    RefPtr<IServicePaysBU> pays = S<IServicePaysBU>();
    std::uint32_t france = 0, italie = 0, espagne = 0;
    pays->Creer(u"France", u"Française", u"FR", france);
    pays->Creer(u"Italie", u"Italienne", u"IT", italie);
    pays->Creer(u"Espagne", u"Espagnole", u"ES", espagne);
    // A user's country cannot go.
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"a");
    // Makes france a referenced article, which its table refuses to delete. That is the failure
    // used in the rest of the test.
    S<IServiceUtilisateur>()->ModifierTableauPays({a}, france, OOT_AnnulerSiErreur);
    Synchroniser();

    // Cancelled: the failure comes back as the exception, nothing is kept.
    EXPECT_THROW(pays->SupprimerTableau({italie, france}, OOT_AnnulerSiErreur), Exception);
    Synchroniser();
    EXPECT_NE(B().PaysBU->Contenu(italie), nullptr);

    // Going on: the others are deleted, the failure is answered.
    RefPtr<IResultat> r = pays->SupprimerTableau({italie, france}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    // The outer message is a general one about articles in error. The cause of each failure is in
    // the inner results, which a caller must read to know what was refused.
    EXPECT_EQ(r->GetMessage(), ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur.Texte);
    // Two articles were passed and one failed, so the result lists failures and not every article.
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(),
              u"Tentative de suppression d'un article référencé");
    // Going on and answering success.
    EXPECT_FALSE(pays->SupprimerTableau({france, espagne}, OOT_ContinuerSiErreurRetourSucces));
    Synchroniser();
    EXPECT_EQ(B().PaysBU->Contenu(italie), nullptr);
    EXPECT_EQ(B().PaysBU->Contenu(espagne), nullptr);
    ASSERT_NE(B().PaysBU->Contenu(france), nullptr);
    // The refused deletions have not detached the user from his country.
    EXPECT_EQ(B().Utilisateur->Contenu(a)->NumeroPays, france);
}

}  // namespace
}  // namespace vx::essai
