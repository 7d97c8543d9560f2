// The users table view: the column set, grouping under the headings of a
// family (a user once per heading, "Sans rubrique" last, counts in the
// headings' texts), the orders of the columns with the login breaking ties,
// the display settings corrected against the base, expanded headings kept
// across rebuilds, and the rows of the changed users alone redone as a
// rebuild would make them.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "console/parametresaffichage/ParametresListeUtilisateurs.h"
#include "foundation/text/Utf.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::tests {
namespace {

TEST(ColonnesTableAffUtilisateurs, ClesTitresEtLargeurs) {
    const struct {
        const char16_t* Cle;
        const char16_t* TitreCourt;
        const char16_t* Titre;
        int Largeur;
    } cas[kNombreColonnesUtilisateurs] = {
        {u"ColUtilisateurDesactive", u"", u"", 25},
        {u"ColUtilisateurIdentifiantConnexion", u"Id. connexion", u"Identifiant de connexion", 102},
        {u"ColUtilisateurNom", u"Nom", u"Nom", 100},
        {u"ColUtilisateurPrenom", u"Prénom", u"Prénom", 80},
        {u"ColUtilisateurCivilite", u"Civ.", u"Civilité", 30},
        {u"ColUtilisateurStatut", u"Statut", u"Statut de l'utilisateur", 35},
        {u"ColUtilisateurMotDePasse", u"MdP", u"Mot de passe", 85},
        {u"ColUtilisateurEmail", u"Email", u"Email", 100},
        {u"ColUtilisateurIndicatifTelFixe", u"I. Fixe", u"Indicatif de téléphone fixe", 30},
        {u"ColUtilisateurTelFixe", u"Tél. Fixe", u"Téléphone fixe", 80},
        {u"ColUtilisateurIndicatifTelPortable", u"I. Port", u"Indicatif de téléphone portable", 30},
        {u"ColUtilisateurTelPortable", u"Tél. port.", u"Téléphone portable", 80},
        {u"ColUtilisateurIdentLDAP", u"Ident. LDAP", u"Identifiant LDAP", 90},
        {u"ColUtilisateurIdentCAS", u"Ident. CAS", u"Identifiant CAS", 90},
        {u"ColUtilisateurIdentWsFed", u"Ident. WsFed", u"Identifiant Ws-Federation", 90},
        {u"ColUtilisateurIdentSaml", u"Ident. SAML", u"Identifiant Saml", 90},
        {u"ColUtilisateurFamille", u"", u"Familles", 175},
        {u"ColUtilisateurAdresse1", u"Adr.1", u"Adresse1", 250},
        {u"ColUtilisateurAdresse2", u"Adr.2", u"Adresse2", 250},
        {u"ColUtilisateurAdresse3", u"Adr.3", u"Adresse3", 250},
        {u"ColUtilisateurAdresse4", u"Adr.4", u"Adresse4", 250},
        {u"ColUtilisateurCodePostal", u"CP", u"Code postal", 40},
        {u"ColUtilisateurVilleAdresse", u"Ville", u"Ville", 175},
        {u"ColUtilisateurRegion", u"Prov.", u"Etat/Province/Région", 175},
        {u"ColUtilisateurPays", u"Pays", u"Pays", 175},
    };
    for (int i = 0; i < kNombreColonnesUtilisateurs; ++i) {
        SCOPED_TRACE(i);
        const TypeColonneUtilisateurs c = EntierEnColonne(i);
        EXPECT_EQ(CleColonne(c), cas[i].Cle);
        EXPECT_EQ(TitreCourt(c), cas[i].TitreCourt);
        EXPECT_EQ(TitreLong(c), cas[i].Titre);
        EXPECT_EQ(LargeurParDefaut(c), cas[i].Largeur);
    }
    EXPECT_EQ(LargeurParDefaut(EntierEnColonne(25)), 50);
}

class TableAffUtilisateurs : public ::testing::Test {
protected:
    std::uint32_t Famille(const String& ANom, TypeGenresFamillesBU AGenres = {GFBU_Utilisateur}) {
        TypeFamilleBU f;
        f.GUID = NouveauGuid();
        f.Nom = ANom;
        f.GenresFamilles = AGenres;
        return B.Base->FamilleBU->CreerArticleCS(f);
    }
    std::uint32_t Rubrique(std::uint32_t AFamille, const String& ANom) {
        TypeSousFamilleBU s;
        s.GUID = NouveauGuid();
        s.Nom = ANom;
        s.NumeroFamille = AFamille;
        return B.Base->SousFamilleBU->CreerArticleCS(s);
    }
    void Placer(std::uint32_t AUtilisateur, std::uint32_t ARubrique) {
        TypeRelationFamilleBU r;
        r.GenreElement = GFBU_Utilisateur;
        r.NumeroElement = AUtilisateur;
        r.NumeroSousFamille = ARubrique;
        r.NumeroFamille = B.Base->SousFamilleBU->Contenu(ARubrique)->NumeroFamille;
        B.Base->RelationFamilleBU->CreerArticleCS(r);
    }
    std::unique_ptr<TTableAffUtilisateur> Table(
        TypeColonneUtilisateurs ATri = ColUtilisateurIdentifiantConnexion) {
        return std::make_unique<TTableAffUtilisateur>(
            RefPtr<IGestionBaseUtilisateurs>(B.Gestion),
            RefPtr<IGestionParamsAffListeUtilisateurs>(Parametres), ATri);
    }
    // The displayed rows: a heading's text, or "  " and the login.
    static std::vector<std::string> Lignes(TTableAffUtilisateur& ATable) {
        std::vector<std::string> lignes;
        for (std::int32_t i = 0;; ++i) {
            TypeAffUtilisateur ligne;
            if (!ATable.TryGetContenuDeLigne(i, {}, ligne)) break;
            lignes.push_back(ligne.FNiveauAff == NA_Rubrique
                                 ? Utf16VersUtf8(ligne.StrCumul)
                                 : "  " + Utf16VersUtf8(ligne.LoginUtilisateur));
        }
        return lignes;
    }
    // Every row, shown or not, as (user, heading).
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Rangees(
        TTableAffUtilisateur& ATable) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
        for (std::uint32_t n : ATable.XiAff()->GetNumerosArticles()) {
            const TypeAffUtilisateur* l = ATable.XiAff()->Contenu(n);
            r.emplace_back(l->NumeroUtilisateur, l->NumeroRubrique);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    static void ToutDeplier(TTableAffUtilisateur& ATable) {
        for (std::uint32_t n : ATable.XiAff()->GetNumerosArticles())
            if (ATable.XiAff()->Contenu(n)->FNiveauAff == NA_Rubrique)
                ATable.DeployerNumero(n, true);
        ATable.MajVisibilitesEtTri();
    }

    TBaseUTIEssai B;
    RefPtr<TParametresListeUtilisateurs> Parametres =
        Creer<TParametresListeUtilisateurs>(RefPtr<IGestionBaseUtilisateurs>(B.Gestion));
    ~TableAffUtilisateurs() override { Parametres->Liberer(); }
};

TEST_F(TableAffUtilisateurs, UnUtilisateurParRubriqueEtSansRubriqueALaFin) {
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t alpha = Rubrique(niveaux, u"Alpha");
    const std::uint32_t beta = Rubrique(niveaux, u"Beta");
    const std::uint32_t ana = B.CreerUtilisateur(u"Ana", u"ana");
    const std::uint32_t bob = B.CreerUtilisateur(u"Bob", u"bob");
    const std::uint32_t cyd = B.CreerUtilisateur(u"Cyd", u"cyd");
    Placer(ana, alpha);
    Placer(ana, beta);
    Placer(cyd, alpha);
    Parametres->SetAffichageParCumul(true);
    Parametres->SetNumeroFamilleCumul(niveaux);

    auto table = Table();
    table->Configurer(true, niveaux, niveaux);
    ToutDeplier(*table);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"Alpha (2)", "  ana", "  cyd", "Beta (1)",
                                                        "  ana", "Sans rubrique (1)", "  bob"}));
    EXPECT_EQ(table->NumerosArticlesDUtilisateurNumero(ana).size(), 2u);
    EXPECT_NE(table->NumeroArticleDeRubriqueNumero(0), 0u);
    EXPECT_EQ(table->NumeroArticleDeRubriqueNumero(9999), 0u);

    // Grouping off: one row per user, heading 0, no heading rows.
    Parametres->SetAffichageParCumul(false);
    table->Configurer(false, niveaux, niveaux);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"  ana", "  bob", "  cyd"}));
    EXPECT_EQ(Rangees(*table),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{ana, 0}, {bob, 0}, {cyd, 0}}));
}

TEST_F(TableAffUtilisateurs, LesRangeesSuiventLaBase) {
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t alpha = Rubrique(niveaux, u"Alpha");
    const std::uint32_t ana = B.CreerUtilisateur(u"Ana", u"ana");
    const std::uint32_t bob = B.CreerUtilisateur(u"Bob", u"bob");
    Placer(bob, alpha);
    Parametres->SetAffichageParCumul(true);
    Parametres->SetNumeroFamilleCumul(niveaux);
    auto table = Table();
    table->Configurer(true, niveaux, niveaux);
    ToutDeplier(*table);
    EXPECT_EQ(Lignes(*table),
              (std::vector<std::string>{"Alpha (1)", "  bob", "Sans rubrique (1)", "  ana"}));

    // Bob gone: his row and his heading left empty go; Ana joins Alpha.
    B.Base->Utilisateur->SupprimerArticle(bob);
    Placer(ana, alpha);
    table->Configurer(true, niveaux, niveaux);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"Alpha (1)", "  ana"}));
    EXPECT_EQ(Rangees(*table),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, alpha}, {ana, alpha}}));
}

TEST_F(TableAffUtilisateurs, OrdreDesColonnesEtLoginEnDernier) {
    // Same name for two users: the login decides; the password column
    // sorts by login whatever the passwords.
    for (const auto& [nom, prenom, login] :
         {std::tuple{u"Martin", u"Zoé", u"zoe"}, std::tuple{u"Martin", u"Adam", u"adam"},
          std::tuple{u"Bernard", u"Yves", u"yves"}}) {
        TypeUtilisateur u;
        B.Base->Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = nom;
        u.Prenom = prenom;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(login);
        u.FonctionsUtilisateur = {FU_UtilisateurBase};
        B.Base->Utilisateur->CreerArticleCS(u);
    }
    const struct {
        TypeColonneUtilisateurs Colonne;
        std::vector<std::string> Attendu;
    } cas[] = {
        {ColUtilisateurNom, {"  yves", "  adam", "  zoe"}},
        {ColUtilisateurMotDePasse, {"  adam", "  yves", "  zoe"}},
        {ColUtilisateurIdentifiantConnexion, {"  adam", "  yves", "  zoe"}},
        // No e-mail at all: every row ties, the login orders them.
        {ColUtilisateurEmail, {"  adam", "  yves", "  zoe"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Colonne));
        auto table = Table(c.Colonne);
        table->Configurer(false, 0, 0);
        EXPECT_EQ(Lignes(*table), c.Attendu);
    }
}

TEST_F(TableAffUtilisateurs, StatutEtColonneDesFamilles) {
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t alpha = Rubrique(niveaux, u"Alpha");
    const std::uint32_t beta = Rubrique(niveaux, u"Beta");
    const std::uint32_t ana =
        B.CreerUtilisateur(u"Ana", u"ana", {FU_UtilisateurBase, FU_SuperAdministrateur});
    const std::uint32_t bob =
        B.CreerUtilisateur(u"Bob", u"bob", {FU_UtilisateurBase, FU_AdminBasePotentiel});
    const std::uint32_t cyd = B.CreerUtilisateur(u"Cyd", u"cyd");
    Placer(cyd, beta);
    Placer(cyd, alpha);
    Placer(bob, alpha);

    auto table = Table(ColUtilisateurFamille);
    table->Configurer(false, 0, niveaux);
    // Empty headings first, then by the joined names.
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"  ana", "  bob", "  cyd"}));
    EXPECT_EQ(table->RubriquesDe(cyd, niveaux), u"Alpha, Beta");
    EXPECT_EQ(table->RubriquesDe(ana, niveaux), u"");
    TypeAffUtilisateur ligne = table->GetContenuDeLigne(2, {});
    EXPECT_EQ(table->GetTexteChampStd(0, ligne, ColUtilisateurFamille), u"Alpha, Beta");

    const std::int32_t statut[] = {ColUtilisateurStatut};
    table->SetColonnesTri(statut, true);
    std::vector<int> ordres;
    for (std::int32_t i = 0; i < 3; ++i)
        ordres.push_back(table->GetContenuDeLigne(i, {}).OrdreFctUtilisateur);
    EXPECT_EQ(ordres, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table->GetContenuDeLigne(0, {}).NumeroUtilisateur, ana);
}

TEST_F(TableAffUtilisateurs, ReglagesCorrigesSelonLaBase) {
    const std::uint32_t profils = Famille(u"Profils", {GFBU_GroupeUtilisateurs});
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t services = Famille(u"Services");
    (void)profils;
    B.CreerUtilisateur(u"Ana", u"ana");
    Parametres->SetNumeroFamilleCourante(services);
    auto table = Table();
    table->Configurer(false, 0, 0);
    EXPECT_EQ(table->FNumFamilleCourante, services);
    // Without a cumul family the first users family (by name) stands in.
    EXPECT_EQ(table->FNumFamilleCumul, niveaux);

    // The current family deleted: the first users family replaces it, in
    // the settings too.
    B.Base->FamilleBU->SupprimerArticle(services);
    table->Configurer(false, 0, services);
    EXPECT_EQ(table->FNumFamilleCourante, niveaux);
    EXPECT_EQ(Parametres->GetNumeroFamilleCourante(), niveaux);

    // No users family left: grouping off, in the settings too.
    B.Base->FamilleBU->SupprimerArticle(niveaux);
    Parametres->SetAffichageParCumul(true);
    table->Configurer(true, niveaux, 0);
    EXPECT_FALSE(table->FAffichageParCumul);
    EXPECT_EQ(table->FNumFamilleCumul, 0u);
    EXPECT_FALSE(Parametres->GetAffichageParCumul());
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"  ana"}));
}

TEST_F(TableAffUtilisateurs, RubriquesDeplieesGardeesAuxReconstructions) {
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t alpha = Rubrique(niveaux, u"Alpha");
    const std::uint32_t beta = Rubrique(niveaux, u"Beta");
    Placer(B.CreerUtilisateur(u"Ana", u"ana"), alpha);
    Placer(B.CreerUtilisateur(u"Bob", u"bob"), beta);
    Parametres->SetAffichageParCumul(true);
    Parametres->SetNumeroFamilleCumul(niveaux);
    auto table = Table();
    table->Configurer(true, niveaux, niveaux);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"Alpha (1)", "Beta (1)"}));
    table->DeployerNumero(table->NumeroArticleDeRubriqueNumero(beta), true);
    table->MajVisibilitesEtTri();
    EXPECT_TRUE(table->FRubriquesDeployees.contains(beta));

    table->Configurer(true, niveaux, niveaux);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"Alpha (1)", "Beta (1)", "  bob"}));
    // Rebuilt from nothing (grouping off, then on): still expanded.
    Parametres->SetAffichageParCumul(false);
    table->Configurer(false, niveaux, niveaux);
    Parametres->SetAffichageParCumul(true);
    table->Configurer(true, niveaux, niveaux);
    EXPECT_EQ(Lignes(*table), (std::vector<std::string>{"Alpha (1)", "Beta (1)", "  bob"}));
    // Collapsed: forgotten.
    table->DeployerNumero(table->NumeroArticleDeRubriqueNumero(beta), false);
    EXPECT_FALSE(table->FRubriquesDeployees.contains(beta));
}

TEST_F(TableAffUtilisateurs, UneRangeeSuitSonUtilisateurEtSaReference) {
    const std::uint32_t niveaux = Famille(u"Niveaux");
    const std::uint32_t alpha = Rubrique(niveaux, u"Alpha");
    const std::uint32_t beta = Rubrique(niveaux, u"Beta");
    const std::uint32_t ana = B.CreerUtilisateur(u"Ana", u"ana");
    Placer(ana, alpha);
    Placer(ana, beta);
    Parametres->SetAffichageParCumul(true);
    Parametres->SetNumeroFamilleCumul(niveaux);
    auto table = Table();
    table->Configurer(true, niveaux, niveaux);

    // Nothing shown (headings folded): the first row among all of them.
    TypeAffUtilisateur cle;
    table->RemplirContenuRef(cle, ana);
    EXPECT_EQ(cle.NumeroUtilisateur, ana);
    EXPECT_EQ(cle.NumeroRubrique, alpha);
    // Only Beta shown: Ana's row there.
    table->DeployerNumero(table->NumeroArticleDeRubriqueNumero(beta), true);
    table->MajVisibilitesEtTri();
    table->RemplirContenuRef(cle, ana);
    EXPECT_EQ(cle.NumeroRubrique, beta);
    EXPECT_EQ(table->GetNumeroArticleRef(cle), ana);

    // Renamed in the base: both rows show the new name after a rebuild.
    TypeUtilisateur u;
    B.Base->Utilisateur->LireExistant(ana, u);
    u.Nom = u"Anaïs";
    B.Base->Utilisateur->ModifierArticleCS(ana, u);
    table->Configurer(true, niveaux, niveaux);
    for (std::uint32_t n : table->NumerosArticlesDUtilisateurNumero(ana))
        EXPECT_EQ(table->GetTexteChampStd(n, table->XiAff()->LireExistant(n), ColUtilisateurNom),
                  u"Anaïs");
    EXPECT_EQ(table->NumerosArticlesDUtilisateurNumero(ana).size(), 2u);

    // Grouping off: the key names no heading.
    Parametres->SetAffichageParCumul(false);
    table->Configurer(false, niveaux, niveaux);
    table->RemplirContenuRef(cle, ana);
    EXPECT_EQ(cle.NumeroRubrique, 0u);
}

// One change at a time: the rows redone for the changed users alone must be
// those a table built afresh over the same base shows, in the same order,
// with the same texts and the same headings' counts.
class TableAffUtilisateursChangements;
struct TCasChangement {
    const char* Nom;
    void (*Changer)(TableAffUtilisateursChangements&);
    bool Reconstruit;  // the change cannot be placed row by row
};
void PrintTo(const TCasChangement& ACas, std::ostream* AFlux) {
    *AFlux << ACas.Nom;
}

class TableAffUtilisateursChangements : public TableAffUtilisateurs,
                                        public ::testing::WithParamInterface<TCasChangement> {
public:
    using TableAffUtilisateurs::B;
    using TableAffUtilisateurs::Famille;
    using TableAffUtilisateurs::Rubrique;

    void SetUp() override {
        Niveaux = Famille(u"Niveaux");
        Alpha = Rubrique(Niveaux, u"Alpha");
        Beta = Rubrique(Niveaux, u"Beta");
        Ana = B.CreerUtilisateur(u"Ana", u"ana");
        Bob = B.CreerUtilisateur(u"Bob", u"bob");
        Cyd = B.CreerUtilisateur(u"Cyd", u"cyd");
        Dan = B.CreerUtilisateur(u"Dan", u"dan");
        Relation(Ana, Alpha);
        Relation(Ana, Beta);
        RelationBob = Relation(Bob, Alpha);
        RelationCyd = Relation(Cyd, Beta);
        Parametres->SetAffichageParCumul(true);
        Parametres->SetNumeroFamilleCumul(Niveaux);
        Parametres->SetNumeroFamilleCourante(Niveaux);
    }
    std::uint32_t Relation(std::uint32_t AUtilisateur, std::uint32_t ARubrique) {
        TypeRelationFamilleBU r;
        r.GenreElement = GFBU_Utilisateur;
        r.NumeroElement = AUtilisateur;
        r.NumeroSousFamille = ARubrique;
        r.NumeroFamille = B.Base->SousFamilleBU->Contenu(ARubrique)->NumeroFamille;
        return B.Base->RelationFamilleBU->CreerArticleCS(r);
    }
    void Renommer(std::uint32_t AUtilisateur, const String& ANom) {
        TypeUtilisateur u;
        B.Base->Utilisateur->LireExistant(AUtilisateur, u);
        u.Nom = ANom;
        B.Base->Utilisateur->ModifierArticleCS(AUtilisateur, u);
    }
    void Deplacer(std::uint32_t ARelation, std::uint32_t ARubrique) {
        TypeRelationFamilleBU r;
        B.Base->RelationFamilleBU->LireExistant(ARelation, r);
        r.NumeroSousFamille = ARubrique;
        B.Base->RelationFamilleBU->ModifierArticleCS(ARelation, r);
    }
    // A table sorted by name whose every heading is expanded, so that all
    // rows show.
    std::unique_ptr<TTableAffUtilisateur> TableDepliee() {
        auto table = Table(ColUtilisateurNom);
        table->FRubriquesDeployees = {0, Alpha, Beta};
        table->FRubriquesDeployees.insert(NouvellesRubriques.begin(), NouvellesRubriques.end());
        table->Configurer(true, Niveaux, Niveaux);
        return table;
    }
    // Each shown row: a heading's text, or the user's texts in the columns
    // the changes move.
    static std::vector<std::string> Vue(TTableAffUtilisateur& ATable) {
        const std::int32_t colonnes[] = {ColUtilisateurNom, ColUtilisateurPrenom,
                                         ColUtilisateurIdentifiantConnexion, ColUtilisateurFamille};
        std::vector<std::string> vue;
        for (std::int32_t i = 0;; ++i) {
            TypeAffUtilisateur ligne;
            if (!ATable.TryGetContenuDeLigne(i, colonnes, ligne)) break;
            if (ligne.FNiveauAff == NA_Rubrique) {
                vue.push_back(Utf16VersUtf8(ligne.StrCumul));
                continue;
            }
            std::string texte = " ";
            for (std::int32_t c : colonnes)
                texte += " " + Utf16VersUtf8(ATable.GetTexteChampStd(0, ligne, c));
            vue.push_back(texte);
        }
        return vue;
    }

    std::uint32_t Niveaux = 0, Alpha = 0, Beta = 0;
    std::uint32_t Ana = 0, Bob = 0, Cyd = 0, Dan = 0;
    std::uint32_t RelationBob = 0, RelationCyd = 0;
    std::vector<std::uint32_t> NouvellesRubriques;
};

using TChg = TableAffUtilisateursChangements;

const TCasChangement kCasChangements[] = {
    {"a name change moves the rows", [](TChg& T) { T.Renommer(T.Ana, u"Zoé"); }, false},
    {"a user added under a heading",
     [](TChg& T) { T.Relation(T.B.CreerUtilisateur(u"Eve", u"eve"), T.Beta); }, false},
    {"a user added under none", [](TChg& T) { T.B.CreerUtilisateur(u"Abe", u"abe"); }, false},
    {"a user removed", [](TChg& T) { T.B.Base->Utilisateur->SupprimerArticle(T.Bob); }, false},
    {"a user moved between headings, one emptied",
     [](TChg& T) { T.Deplacer(T.RelationCyd, T.Alpha); }, false},
    {"a user out of every heading",
     [](TChg& T) {
         const std::uint32_t r[] = {T.RelationBob};
         T.B.Base->RelationFamilleBU->SupprimerArticlesCS(r);
     },
     false},
    {"a user into a first heading", [](TChg& T) { T.Relation(T.Dan, T.Alpha); }, false},
    {"two changes at once",
     [](TChg& T) {
         T.Renommer(T.Dan, u"Aaron");
         T.Deplacer(T.RelationBob, T.Beta);
     },
     false},
    {"a heading added",
     [](TChg& T) {
         const std::uint32_t gamma = T.Rubrique(T.Niveaux, u"Gamma");
         T.NouvellesRubriques.push_back(gamma);
         T.Relation(T.Dan, gamma);
     },
     true},
    {"a family added then a name changed",
     [](TChg& T) {
         T.Famille(u"Services");
         T.Renommer(T.Bob, u"Zeb");
     },
     true},
    {"more users changed than are placed one by one",
     [](TChg& T) {
         for (std::size_t i = 0; i <= TTableAffUtilisateur::kUtilisateursChangesAuPlus; ++i) {
             const std::string n = std::to_string(i);
             T.B.CreerUtilisateur(Utf8VersUtf16("Masse " + n), Utf8VersUtf16("m" + n));
         }
     },
     true},
};

TEST_P(TableAffUtilisateursChangements, LesRangeesRefaitesSontCellesDUneReconstruction) {
    const TCasChangement& c = GetParam();
    auto table = TableDepliee();
    const std::vector<std::string> avant = Vue(*table);
    const std::uint32_t reconstructions = table->NombreReconstructions();
    c.Changer(*this);
    table->FRubriquesDeployees.insert(NouvellesRubriques.begin(), NouvellesRubriques.end());
    table->Configurer(true, Niveaux, Niveaux);
    EXPECT_EQ(table->NombreReconstructions(), reconstructions + (c.Reconstruit ? 1 : 0));
    const std::vector<std::string> apres = Vue(*table);
    EXPECT_NE(apres, avant);
    EXPECT_EQ(apres, Vue(*TableDepliee()));
}

INSTANTIATE_TEST_SUITE_P(UnChangement, TableAffUtilisateursChangements,
                         ::testing::ValuesIn(kCasChangements),
                         [](const ::testing::TestParamInfo<TCasChangement>& AInfo) {
                             std::string nom;
                             for (const char* p = AInfo.param.Nom; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) nom += *p;
                             return nom;
                         });

TEST_F(TableAffUtilisateurs, SansBaseAucuneRangee) {
    B.CreerUtilisateur(u"Ana", u"ana");
    auto table = Table();
    table->Configurer(false, 0, 0);
    EXPECT_EQ(Lignes(*table).size(), 1u);
    B.Gestion->SansBase();
    table->Configurer(false, 0, 0);
    EXPECT_TRUE(Lignes(*table).empty());
}

}  // namespace
}  // namespace vx::tests
