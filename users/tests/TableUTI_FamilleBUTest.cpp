// Families, sub-families and the relations that place users and groups in
// them; the names query of the users' screens.

#include <gtest/gtest.h>

#include <functional>

#include "testing/VerificationExceptions.h"
#include "users/tables/RequetesVisu_FamilleBU.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

TGUID GuidNumero(std::uint32_t AValeur) {
    TGUID g;
    g.D1 = AValeur;
    return g;
}

class FamilleBUTest : public TestTablesUTI {
protected:
    std::uint32_t Famille(const String& ANom, TypeGenresFamillesBU AGenres) {
        TypeFamilleBU f;
        f.GUID = GuidNumero(++FGuids);
        f.Nom = ANom;
        f.GenresFamilles = AGenres;
        return T.Familles->CreerArticleCS(f);
    }
    std::uint32_t SousFamille(std::uint32_t AFamille, const String& ANom) {
        TypeSousFamilleBU s;
        s.GUID = GuidNumero(++FGuids);
        s.Nom = ANom;
        s.NumeroFamille = AFamille;
        return T.SousFamilles->CreerArticleCS(s);
    }
    TypeRelationFamilleBU Relation(TypeGenreFamilleBU AGenre, std::uint32_t AElement,
                                   std::uint32_t ASousFamille) {
        TypeRelationFamilleBU r;
        r.GenreElement = AGenre;
        r.NumeroElement = AElement;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = T.SousFamilles->Contenu(ASousFamille)->NumeroFamille;
        return r;
    }
    std::uint32_t Placer(TypeGenreFamilleBU AGenre, std::uint32_t AElement,
                         std::uint32_t ASousFamille) {
        TypeRelationFamilleBU r = Relation(AGenre, AElement, ASousFamille);
        return T.Relations->CreerArticleCS(r);
    }

    TTablesUTIEssai T;
    std::uint32_t FGuids = 0;
};

TEST_F(FamilleBUTest, ClesUniques) {
    const std::uint32_t niveaux = Famille(u"Niveaux", {GFBU_Utilisateur});
    const std::uint32_t services = Famille(u"Services", {GFBU_Utilisateur});
    SousFamille(niveaux, u"Sixième");
    // The same name in another family is another sub-family.
    EXPECT_NE(SousFamille(services, u"Sixième"), 0u);

    struct Cas {
        const char* Quoi;
        std::function<void()> Creation;
    };
    const Cas cas[] = {
        {"family name in capitals", [&] { Famille(u"NIVEAUX", {}); }},
        {"family GUID",
         [&] {
             TypeFamilleBU f;
             f.GUID = GuidNumero(1);
             f.Nom = u"Autre";
             T.Familles->CreerArticleCS(f);
         }},
        {"sub-family name within its family", [&] { SousFamille(niveaux, u"sixième"); }},
        {"sub-family GUID in another family",
         [&] {
             TypeSousFamilleBU s;
             s.GUID = GuidNumero(3);
             s.Nom = u"Cinquième";
             s.NumeroFamille = services;
             T.SousFamilles->CreerArticleCS(s);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionCreationImpossible>(c.Creation, kCreationImpossible);
    }
    EXPECT_EQ(T.Familles->GetNombreArticles(), 2);
    EXPECT_EQ(T.SousFamilles->GetNombreArticles(), 2);
}

TEST_F(FamilleBUTest, UneSousFamilleAppartientAUneFamilleExistante) {
    const std::uint32_t niveaux = Famille(u"Niveaux", {GFBU_Utilisateur});
    for (std::uint32_t famille : {0u, niveaux + 1}) {
        SCOPED_TRACE(famille);
        AttendreErreur<EExceptionReferencementInvalide>([&] { SousFamille(famille, u"Sixième"); },
                                                        kErreurReferencement);
    }
    SousFamille(niveaux, u"Sixième");
    AttendreSuppressionRefusee(T.Familles, niveaux);
}

TEST_F(FamilleBUTest, FamillesDUnGenre) {
    const std::uint32_t zeta = Famille(u"Zeta", {GFBU_Utilisateur});
    const std::uint32_t alpha = Famille(u"alpha", {GFBU_Utilisateur, GFBU_GroupeUtilisateurs});
    const std::uint32_t beta = Famille(u"Beta", {GFBU_GroupeUtilisateurs});
    Famille(u"Aucun genre", {});
    EXPECT_EQ(T.Familles->GetNumerosDuGenre(GFBU_Utilisateur),
              (std::vector<std::uint32_t>{alpha, zeta}));
    EXPECT_EQ(T.Familles->GetNumerosDuGenre(GFBU_GroupeUtilisateurs),
              (std::vector<std::uint32_t>{alpha, beta}));
}

TEST_F(FamilleBUTest, SousFamillesDUneFamilleParNom) {
    const std::uint32_t niveaux = Famille(u"Niveaux", {GFBU_Utilisateur});
    const std::uint32_t autre = Famille(u"Autre", {GFBU_Utilisateur});
    const std::uint32_t sixieme = SousFamille(niveaux, u"Sixième");
    SousFamille(autre, u"Bac");
    const std::uint32_t cinquieme = SousFamille(niveaux, u"cinquième");
    EXPECT_EQ(T.SousFamilles->GetNumerosDeFamille(niveaux),
              (std::vector<std::uint32_t>{cinquieme, sixieme}));
    EXPECT_TRUE(T.SousFamilles->GetNumerosDeFamille(niveaux + autre).empty());
}

TEST_F(FamilleBUTest, LesElementsSontDesUtilisateursOuDesGroupesSelonLeGenre) {
    const std::uint32_t niveaux = Famille(u"Niveaux", {GFBU_Utilisateur, GFBU_GroupeUtilisateurs});
    const std::uint32_t sixieme = SousFamille(niveaux, u"Sixième");
    const std::uint32_t paul = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    const std::uint32_t profs = T.CreerGroupe(u"Professeurs", GA_Modif);
    Placer(GFBU_Utilisateur, paul, sixieme);
    Placer(GFBU_GroupeUtilisateurs, profs, sixieme);

    struct Cas {
        const char* Quoi;
        TypeRelationFamilleBU Relation;
    };
    const Cas refusees[] = {
        {"missing user", Relation(GFBU_Utilisateur, paul + 1, sixieme)},
        {"missing group", Relation(GFBU_GroupeUtilisateurs, profs + 1, sixieme)},
        {"no element", Relation(GFBU_Utilisateur, 0, sixieme)},
    };
    for (const Cas& c : refusees) {
        SCOPED_TRACE(c.Quoi);
        TypeRelationFamilleBU r = c.Relation;
        AttendreErreur<EExceptionReferencementInvalide>([&] { T.Relations->CreerArticleCS(r); },
                                                        kErreurReferencement);
    }
    TypeRelationFamilleBU deuxieme = Relation(GFBU_Utilisateur, paul, sixieme);
    AttendreErreur<EExceptionCreationImpossible>([&] { T.Relations->CreerArticleCS(deuxieme); },
                                                 kCreationImpossible);

    AttendreSuppressionRefusee(T.Utilisateurs, paul);
    AttendreSuppressionRefusee(T.Groupes, profs);
    AttendreSuppressionRefusee(T.SousFamilles, sixieme);
}

TEST_F(FamilleBUTest, RecherchesDesRelations) {
    const std::uint32_t niveaux = Famille(u"Niveaux", {GFBU_Utilisateur, GFBU_GroupeUtilisateurs});
    const std::uint32_t autre = Famille(u"Autre", {GFBU_Utilisateur});
    const std::uint32_t s1 = SousFamille(niveaux, u"Un");
    const std::uint32_t s2 = SousFamille(niveaux, u"Deux");
    const std::uint32_t s3 = SousFamille(niveaux, u"Trois");
    const std::uint32_t ailleurs = SousFamille(autre, u"Ailleurs");
    const std::uint32_t paul = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
    const std::uint32_t profs = T.CreerGroupe(u"Professeurs", GA_Modif);

    const std::uint32_t groupeS1 = Placer(GFBU_GroupeUtilisateurs, profs, s1);
    const std::uint32_t paulS3 = Placer(GFBU_Utilisateur, paul, s3);
    const std::uint32_t paulS1 = Placer(GFBU_Utilisateur, paul, s1);
    Placer(GFBU_Utilisateur, paul, ailleurs);
    const std::uint32_t paulS2 = Placer(GFBU_Utilisateur, paul, s2);

    EXPECT_EQ(T.Relations->GetSousFamillesDElement(niveaux, paul, GFBU_Utilisateur),
              (std::vector<std::uint32_t>{s1, s2, s3}));
    EXPECT_EQ(T.Relations->GetNumerosDElement(niveaux, paul, GFBU_Utilisateur),
              (std::vector<std::uint32_t>{paulS1, paulS2, paulS3}));
    // The group's relations only, whatever the users' numbers.
    EXPECT_EQ(T.Relations->GetSousFamillesDElement(niveaux, profs, GFBU_GroupeUtilisateurs),
              (std::vector<std::uint32_t>{s1}));
    EXPECT_TRUE(
        T.Relations->GetSousFamillesDElement(autre, profs, GFBU_GroupeUtilisateurs).empty());
    // Users before groups, then by number.
    EXPECT_EQ(T.Relations->GetNumerosDeFamille(niveaux),
              (std::vector<std::uint32_t>{paulS3, paulS1, paulS2, groupeS1}));
    EXPECT_EQ(T.Relations->GetNumerosDeSousFamille(s1),
              (std::vector<std::uint32_t>{groupeS1, paulS1}));
    EXPECT_EQ(T.Relations->GetNumeroRelation(GFBU_Utilisateur, paul, niveaux, s2), paulS2);
    EXPECT_EQ(T.Relations->GetNumeroRelation(GFBU_GroupeUtilisateurs, profs, niveaux, s2), 0u);
}

TEST_F(FamilleBUTest, NomsDesSousFamilles) {
    const std::uint32_t premiere = Famille(u"Première", {GFBU_Utilisateur});
    const std::uint32_t seconde = Famille(u"Seconde", {GFBU_Utilisateur});
    const std::uint32_t milieu = SousFamille(seconde, u"Milieu");
    const std::uint32_t zoe = SousFamille(premiere, u"Zoé");
    const std::uint32_t alpha = SousFamille(premiere, u"alpha");
    TObjetTenu<TRequetesVisuFamilleBU> requetes(T.Familles.get(), T.SousFamilles.get(),
                                                T.Relations.get());
    struct Cas {
        const char* Quoi;
        std::vector<std::uint32_t> Numeros;
        String Attendu;
    };
    const Cas cas[] = {
        {"by family number, then name", {milieu, zoe, alpha}, u"alpha, Zoé, Milieu"},
        {"an unknown number is skipped", {milieu + zoe + alpha, zoe, 0}, u"Zoé"},
        {"a number twice comes twice", {zoe, milieu, zoe}, u"Zoé, Zoé, Milieu"},
        {"none", {}, u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(requetes->GetNomsSousFamilles(c.Numeros), c.Attendu);
    }
    EXPECT_EQ(requetes->GetNomFamille(premiere), u"Première");
    EXPECT_EQ(requetes->GetNomFamille(0), u"");
    EXPECT_EQ(requetes->GetNomSousFamille(milieu), u"Milieu");
    EXPECT_EQ(requetes->GetNomSousFamille(0), u"");
}

}  // namespace
}  // namespace vx::tests
