// The two calls through which the console hands the test server more than
// one value at a time: a whole users database as the bytes of its file
// (IServiceImportBaseUtilisateurs), and a user's password definition. The
// double applies them to the server's users database, and the console's
// copy holds the change once the server's commands have come back.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "invocation/erreurs/IResultat.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/DefinitionMotDePasseEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceImportBaseUtilisateurs.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/OutilsNetTablesUTI.h"

namespace vx::essai {
namespace {

struct Bilan {
    std::uint32_t GroupesCrees = 0, GroupesModifies = 0;
    std::uint32_t UtilisateursCrees = 0, UtilisateursModifies = 0;
    bool operator==(const Bilan&) const = default;
};
std::ostream& operator<<(std::ostream& AFlux, const Bilan& ABilan) {
    return AFlux << "groupes " << ABilan.GroupesCrees << "+" << ABilan.GroupesModifies
                 << ", utilisateurs " << ABilan.UtilisateursCrees << "+"
                 << ABilan.UtilisateursModifies;
}

TypeMotDePasseChiffre MotDePasse(const String& AClair) {
    return TypeMotDePasseChiffre::Create(AClair);
}

// The file a console imports: two groups; Anne and Bruno Martin, in the
// group Professeurs on the data server; Seul, in no group.
Octets FichierAImporter(const tests::TDossierTemporaire& ADossier) {
    const std::filesystem::path chemin = ADossier / "import.profils";
    {
        tests::TBaseFichierUTI f;
        f.Nouvelle(chemin);
        const std::uint32_t serveur = f.CreerServeurDonnees(u"Principal");
        const std::uint32_t profs = f.CreerGroupe(u"Professeurs");
        TypeGroupeUtilisateurs g;
        f.Base->GroupeUtilisateurs->LireExistant(profs, g);
        g.Autorisations = GA_Modif;
        g.ConnexionAutorisee = {true, true};
        g.Droits = {Octets{1, 2}, Octets{9}};
        g.DeconnexionAuto = true;
        g.DelaiDeconnexion = 600;
        f.Base->GroupeUtilisateurs->ModifierArticleCS(profs, g);
        f.CreerGroupe(u"Vie scolaire");
        const auto utilisateur = [&](const String& ALogin, const String& ANom,
                                     const String& APrenom, bool AAffecte) {
            TypeUtilisateur u;
            const std::uint32_t n = f.CreerUtilisateur(ALogin);
            f.Base->Utilisateur->LireExistant(n, u);
            u.Nom = ANom;
            u.Prenom = APrenom;
            u.FonctionsUtilisateur = {FU_UtilisateurBase, FU_Enseignant};
            u.SecretAuthentification.AffecterMotDePassePersonnalise(MotDePasse(ALogin + u"-2024"));
            f.Base->Utilisateur->ModifierArticleCS(n, u);
            if (!AAffecte) return;
            TypeAffectationUtilisateur a;
            f.Base->AffectationUtilisateur->RemplirValeursParDefaut(a);
            a.NumeroServeurDonnees = serveur;
            a.NumeroUtilisateur = n;
            a.NumeroGroupeUtilisateurs = profs;
            f.Base->AffectationUtilisateur->CreerArticleCS(a);
        };
        utilisateur(u"anne", u"Martin", u"Anne", true);
        utilisateur(u"bruno", u"Martin", u"Bruno", true);
        utilisateur(u"seul", u"Seul", u"", false);
        EXPECT_EQ(f.Enregistrer(), nullptr);
    }
    std::ifstream fichier(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(fichier), {});
}

class ServeurEssaiImportBaseUtilisateurs : public TestServeurEssaiBaseUtilisateurs {
protected:
    void SetUp() override {
        TestServeurEssaiBaseUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        Fichier = FichierAImporter(Dossier);
    }

    std::uint32_t CreerUtilisateur(const String& ANom, const String& APrenom,
                                   const String& ALogin) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(u"", ANom, APrenom,
                                        LoginEnEchange(TypeLoginChiffre::Create(ALogin)),
                                        {FU_UtilisateurBase}, n);
        return n;
    }
    RefPtr<IResultat> Fusionner(const TypeGenresClientMetier& AGenres,
                                const TypeOptionsRecuperation& AOptions, Bilan& ABilan) {
        return S<IServiceImportBaseUtilisateurs>()->FusionnerDonnees(
            Fichier, AGenres, AOptions, ABilan.GroupesCrees, ABilan.GroupesModifies,
            ABilan.UtilisateursCrees, ABilan.UtilisateursModifies);
    }
    const TypeUtilisateur* Utilisateur(const String& ALogin) {
        return B().Utilisateur->Contenu(B().Utilisateur->GetNumeroDeLoginEnClair(ALogin));
    }

    tests::TDossierTemporaire Dossier;
    Octets Fichier;
};

// What already exists is matched by name (groups) and login (users),
// ignoring case; each option does its half; the business-client kinds not
// supported keep the server's values; an update that changes nothing is
// not counted.
TEST_F(ServeurEssaiImportBaseUtilisateurs, UneFusionCreeEtMetAJourSelonSesOptions) {
    std::uint32_t profs = 0;
    S<IServiceGroupeUtilisateurs>()->Creer(GA_Consult, u"PROFESSEURS", {false, false},
                                           {Octets{}, Octets{7}}, profs);
    const std::uint32_t anne = CreerUtilisateur(u"Ancien", u"A", u"ANNE");
    Synchroniser();

    Bilan bilan;
    EXPECT_EQ(Fusionner({GCM_KLX}, {OR_Creer}, bilan), nullptr);
    EXPECT_EQ(bilan, (Bilan{1, 0, 1, 0}));
    Synchroniser();
    EXPECT_NE(B().GroupeUtilisateurs->GetNumeroDeNom(u"Vie scolaire"), 0u);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(profs)->Autorisations, GA_Consult);
    ASSERT_NE(Utilisateur(u"bruno"), nullptr);
    EXPECT_EQ(Utilisateur(u"bruno")->Prenom, u"Bruno");
    EXPECT_TRUE(Utilisateur(u"bruno")->SecretAuthentification.VerifierMotDePasse(
        MotDePasse(u"bruno-2024")));
    EXPECT_EQ(B().Utilisateur->Contenu(anne)->Nom, u"Ancien");
    EXPECT_EQ(Utilisateur(u"seul"), nullptr);  // an orphan, not asked for

    EXPECT_EQ(Fusionner({GCM_KLX}, {OR_MettreAJour}, bilan), nullptr);
    EXPECT_EQ(bilan, (Bilan{0, 1, 0, 1}));
    Synchroniser();
    const TypeGroupeUtilisateurs* g = B().GroupeUtilisateurs->Contenu(profs);
    EXPECT_EQ(g->Nom, u"PROFESSEURS");
    EXPECT_EQ(g->Autorisations, GA_Modif);
    EXPECT_TRUE(g->DeconnexionAuto);
    EXPECT_EQ(g->DelaiDeconnexion, 600u);
    EXPECT_EQ(g->ConnexionAutorisee, (TypeConnexionAutoriseeGenreClientMetier{true, false}));
    EXPECT_EQ(g->Droits, (TypeDroitsGenreClientMetier{Octets{1, 2}, Octets{7}}));
    const TypeUtilisateur* u = B().Utilisateur->Contenu(anne);
    EXPECT_EQ(u->Nom, u"Martin");
    EXPECT_EQ(u->Prenom, u"Anne");
    EXPECT_EQ(u->SecretAuthentification.Login.EnClair(), u"ANNE");
    EXPECT_EQ(u->FonctionsUtilisateur,
              (TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_Enseignant}));
    EXPECT_TRUE(u->SecretAuthentification.VerifierMotDePasse(MotDePasse(u"anne-2024")));

    const std::uint32_t recus = Copie->FluxRecus();
    EXPECT_EQ(Fusionner({GCM_KLX}, {OR_Creer, OR_MettreAJour}, bilan), nullptr);
    EXPECT_EQ(bilan, (Bilan{0, 0, 0, 0}));
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), recus);
}

// Orphans come in when asked; a user the server's tables refuse is left
// out and answered, the others go in; the recovery says whether first
// names are needed to tell the file's users apart (two Martins).
TEST_F(ServeurEssaiImportBaseUtilisateurs, UneRecuperationPrendLesOrphelinsEtRapporteSesRefus) {
    CreerUtilisateur(u"Seul", u"", u"autre");  // Seul has his names already
    Bilan bilan;
    bool prenoms = false;
    const RefPtr<IResultat> r = S<IServiceImportBaseUtilisateurs>()->RecupererDonnees(
        Fichier, {GCM_KLX, GCM_ROREVAREDAZ}, {OR_Creer, OR_UtilisateurOrphelin}, bilan.GroupesCrees,
        bilan.GroupesModifies, bilan.UtilisateursCrees, bilan.UtilisateursModifies, prenoms);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur.Texte);
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(), u"Cet article existe déjà");
    EXPECT_EQ(bilan, (Bilan{2, 0, 2, 0}));
    EXPECT_TRUE(prenoms);
    Synchroniser();
    EXPECT_NE(Utilisateur(u"anne"), nullptr);
    EXPECT_NE(Utilisateur(u"bruno"), nullptr);
    EXPECT_EQ(Utilisateur(u"seul"), nullptr);
    const TypeGroupeUtilisateurs* g =
        B().GroupeUtilisateurs->Contenu(B().GroupeUtilisateurs->GetNumeroDeNom(u"Professeurs"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Droits, (TypeDroitsGenreClientMetier{Octets{1, 2}, Octets{9}}));
}

// Bytes that are no users-database file are refused; nothing changes.
TEST_F(ServeurEssaiImportBaseUtilisateurs, UnFichierIllisibleNeChangeRien) {
    CreerUtilisateur(u"Dupont", u"Jean", u"jdupont");
    Synchroniser();
    const std::uint32_t recus = Copie->FluxRecus();
    Fichier = {0x55, 0x01, 0x02};
    Bilan bilan;
    EXPECT_THROW(Fusionner({GCM_KLX}, {OR_Creer}, bilan), Exception);
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), recus);
    EXPECT_EQ(B().Utilisateur->GetNombreArticles(), 1);
}

// A password definition replaces the password, status and salt included,
// and keeps the login; one with bytes left over is refused.
TEST_F(ServeurEssaiImportBaseUtilisateurs, UneDefinitionDeMotDePasseRemplaceLeMotDePasse) {
    const std::uint32_t a = CreerUtilisateur(u"Dupont", u"Jean", u"jdupont");
    TypeSecretAuthentification secret;
    secret.Initialiser();
    secret.Login = TypeLoginChiffre::Create(u"ignore");
    secret.AffecterMotDePassePersonnalise(MotDePasse(u"Cle-2024"));
    Octets definition = DefinitionMotDePasseEssai(secret);
    S<IServiceUtilisateur>()->AffecterDefinitionMotDePasse(a, definition);
    Synchroniser();
    const TypeSecretAuthentification& s = B().Utilisateur->Contenu(a)->SecretAuthentification;
    EXPECT_EQ(s.StatutMDP_, SMDP_Personnalise);
    EXPECT_TRUE(s.VerifierMotDePasse(MotDePasse(u"Cle-2024")));
    EXPECT_TRUE(s.Alea_.MemeValeurQue(secret.Alea_));
    EXPECT_EQ(s.Login.EnClair(), u"jdupont");

    definition.push_back(0);
    tests::AttendreErreur<Exception>(
        [&] { S<IServiceUtilisateur>()->AffecterDefinitionMotDePasse(a, definition); },
        u"Définition de mot de passe illisible (1 octets en trop)");
}

}  // namespace
}  // namespace vx::essai
