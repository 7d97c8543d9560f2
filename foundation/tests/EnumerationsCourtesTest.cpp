/*
 * Checks small enumerations and the functions that turn their values into codes, labels, paths or
 * yes-no answers. Many ordinals and names are pinned because they are stored or transmitted:
 * renumbering or renaming a value would change the meaning of existing data, even if the program
 * still compiled. Several tests read the names back through the type descriptions given by
 * TypeInfoDe, which must match the declarations. The rest use tables of cases, with the limits of
 * each rule among them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "foundation/text/Utf.h"
#include "foundation/values/CodeLangueCourante.h"
#include "foundation/values/EchecIcu.h"
#include "foundation/values/Type_AffranchissementMailevaVelmont.h"
#include "foundation/values/Type_HttpEspace.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "foundation/values/Type_ProduitVelmont.h"
#include "foundation/values/TypesTransfertVelmont.h"
#include "foundation/values/Types_ClientServeur.h"

namespace vx {
namespace {

TEST(TypePaysDistribution, DrapeauxEtPays) {
    struct Cas {
        TypePaysDistribution Pays;
        const char16_t* Drapeau;
        bool HorsFrance;
    };
    // FRANCE is the only one of these cases that does not count as abroad.
    const Cas cas[] = {
        {FRANCE, u"flagFR", false},    {ITALIE, u"flagIT", true},  {BELGIQUE, u"flagBE", true},
        {SUISSE, u"flagCH", true},     {PAYSBAS, u"flagNL", true}, {ALLEMAGNE, u"flagDE", true},
        {ANGLETERRE, u"flagGB", true}, {MAROC, u"flagMA", true},   {CANADA, u"flagCA", true},
        {USA, u"flagUS", true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Type_PaysDistribution::NomRessourceDrapeau(c.Pays), c.Drapeau) << c.Pays;
        EXPECT_EQ(Type_PaysDistribution::EstHorsFrance(c.Pays), c.HorsFrance) << c.Pays;
    }
}

TEST(TypeProduitVelmont, OrdinauxFixesParLesDonneesStockees) {
    // Some ordinals are pinned one by one, so a value inserted before or among them shifts at
    // least one and is noticed. New values can only go after the last, and then MaxValue below has
    // to follow.
    EXPECT_EQ(PZX_NONASSIGNE, 0);
    EXPECT_EQ(PZX_KLX, 2);
    EXPECT_EQ(PZX_CARNELIS, 3);
    EXPECT_EQ(PZX_OV, 4);
    EXPECT_EQ(PZX_BASEUTILISATEUR, 5);
    EXPECT_EQ(PZX_CSTEST, 6);
    EXPECT_EQ(PZX_CARNELISPRIMAIRE, 11);
    PTypeInfo t = TypeInfoDe<TypeProduitVelmont>();
    EXPECT_EQ(t->MaxValue, 16);
    // The stored size is one byte, whatever the number of values.
    EXPECT_EQ(t->Taille, 1u);
    EXPECT_EQ(NomValeurEnumeration(t, 4), u"PZX_OV");
}

TEST(TypeProduitVelmont, CodesEtLibelles) {
    // The value for no product gives an empty code and an empty label, not an error, so a caller
    // has to expect empty text.
    EXPECT_EQ(Type_ProduitVelmont::CodeProduit(PZX_NONASSIGNE), u"");
    EXPECT_EQ(Type_ProduitVelmont::CodeProduit(PZX_KLX), u"KLX");
    EXPECT_EQ(Type_ProduitVelmont::CodeProduit(PZX_CARNELIS), u"CARNELIS");
    EXPECT_EQ(Type_ProduitVelmont::CodeProduit(PZX_OV), u"ORVANNE");
    // The label may hold lower case and spaces, which the code may not.
    EXPECT_EQ(Type_ProduitVelmont::LibelleProduit(PZX_CARNELISPRIMAIRE), u"CARNELIS Primaire");
    EXPECT_EQ(Type_ProduitVelmont::LibelleProduit(PZX_OV), u"ORVANNE");
    EXPECT_EQ(Type_ProduitVelmont::LibelleProduit(PZX_NONASSIGNE), u"");

    // Every product has its own upper-case code.
    std::vector<String> vus;
    // The loop needs the ordinals from PZX_AGENDA to PZX_INSTALLATEUR to follow one another
    // without a gap, as an unused one would be cast to a value with no code. A product added after
    // PZX_INSTALLATEUR is not covered until the bound is moved.
    for (int p = PZX_AGENDA; p <= PZX_INSTALLATEUR; ++p) {
        const String code(Type_ProduitVelmont::CodeProduit(static_cast<TypeProduitVelmont>(p)));
        EXPECT_FALSE(code.empty()) << p;
        // Only A to Z and digits pass: an accent, a space or a hyphen in a code fails here.
        for (Char c : code) EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << p;
        EXPECT_EQ(std::find(vus.begin(), vus.end(), code), vus.end()) << Utf16VersUtf8(code);
        vus.push_back(code);
    }
}

TEST(TypeModeDeconnexionApplicatif, OrdinauxEtNomsTransmis) {
    struct Cas {
        TypeModeDeconnexionApplicatif Mode;
        int Ordinal;
        const char16_t* Nom;
    };
    // The ordinals are not checked in sequence: 3, 8 and 9 have no case here.
    const Cas cas[] = {
        {MDA_Aucun, 0, u"MDA_Aucun"},
        {MDA_Silencieux, 1, u"MDA_Silencieux"},
        {MDA_DeconnexionParAdministrateur, 2, u"MDA_DeconnexionParAdministrateur"},
        {MDA_ArretFonctionServeur, 4, u"MDA_ArretFonctionServeur"},
        {MDA_AdresseIpInterditeACeTypeDeClient, 5, u"MDA_AdresseIpInterditeACeTypeDeClient"},
        {MDA_AdresseIpBlacklistee, 6, u"MDA_AdresseIpBlacklistee"},
        {MDA_DeconnexionParAdministrateurAvantRedemarrage, 7,
         u"MDA_DeconnexionParAdministrateurAvantRedemarrage"},
        {MDA_ServeurNonConnecteAuControleur, 10, u"MDA_ServeurNonConnecteAuControleur"},
    };
    PTypeInfo t = TypeInfoDe<TypeModeDeconnexionApplicatif>();
    for (const Cas& c : cas) {
        EXPECT_EQ(static_cast<int>(c.Mode), c.Ordinal);
        // The lookup goes from the number to the name, so an entry added or dropped in the type
        // description shifts the names and fails, even when the enum itself is right.
        EXPECT_EQ(NomValeurEnumeration(t, c.Ordinal), c.Nom);
    }
    EXPECT_EQ(sizeof(TypeModeDeconnexionApplicatif), 1u);
}

TEST(TypeContexteDesactivation, DecritAvecSesChamps) {
    const TypeContexteDesactivation c{MDA_ArretFonctionServeur, true};
    EXPECT_EQ(c.Motif, MDA_ArretFonctionServeur);
    EXPECT_TRUE(c.VerifierClients);
    PTypeInfo t = TypeInfoDe<TypeContexteDesactivation>();
    // The count has to hold before the fields are indexed below.
    ASSERT_EQ(t->Champs.size(), 2u);
    EXPECT_EQ(t->Champs[0].Nom, u"Motif");
    // The descriptions are compared by address, which works because TypeInfoDe gives the same
    // object for the same type.
    EXPECT_EQ(t->Champs[0].Type, TypeInfoDe<TypeModeDeconnexionApplicatif>());
    EXPECT_EQ(t->Champs[1].Nom, u"VerifierClients");
    EXPECT_EQ(t->Champs[1].Type, TypeInfoDe<bool>());
}

TEST(TypesTransfertVelmont, EstRequeteSelection) {
    // Only the selection matters, not the direction: both Selec values answer true and both Tout
    // values false.
    EXPECT_TRUE(TypesTransfertVelmont::EstRequeteSelection(SelecVersOrig));
    EXPECT_TRUE(TypesTransfertVelmont::EstRequeteSelection(SelecVersDest));
    EXPECT_FALSE(TypesTransfertVelmont::EstRequeteSelection(ToutVersOrig));
    EXPECT_FALSE(TypesTransfertVelmont::EstRequeteSelection(ToutVersDest));
}

TEST(CodeLangueCourante, TextesTraduisibles) {
    // The identifiers are what translation dictionaries look up.
    EXPECT_STREQ(CodeLangueCourante_RS_SP_IdLangue.Identifiant,
                 "CodeLangueCourante_RS_SP_IdLangue");
    // The language identifier is text to be translated like the others, so it is compared as a
    // string and not as the number 1036.
    EXPECT_EQ(ChargerChaineRessource(CodeLangueCourante_RS_SP_IdLangue), u"1036");
    EXPECT_EQ(ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIso639_1), u"fr");
    EXPECT_EQ(ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIso639_2), u"fra");
    EXPECT_EQ(ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIetf), u"fr-FR");
}

TEST(TypeAffranchissementMailevaVelmont, Libelles) {
    // The labels are not unique: AMVX_LETTRE_VERTE and AMVX_STD_LETTRE_PRIORITAIRE share one, so a
    // value cannot be found again from its label.
    const std::pair<TypeAffranchissementMailevaVelmont, const char16_t*> cas[] = {
        {AMVX_LETTRE_GRAND_COMPTE, u"Envoi Courant J+3"},
        {AMVX_ECOPLI_GRAND_COMPTE, u"Envoi Economique J+4"},
        {AMVX_LETTRE_VERTE, u"Lettre Verte J+3"},
        {AMVX_ECOPLI_ECONOMIQUE, u"Ecopli Economique J+4"},
        {AMVX_STD_LETTRE_PRIORITAIRE, u"Lettre Verte J+3"},
    };
    for (const auto& [a, libelle] : cas)
        EXPECT_EQ(Type_AffranchissementMailevaVelmont::LibelleAffranchissement(a), libelle) << a;
    EXPECT_EQ(NomValeurEnumeration(TypeInfoDe<TypeAffranchissementMailevaVelmont>(), 4),
              u"AMVX_STD_LETTRE_PRIORITAIRE");
}

TEST(MailevaDepasseCinqFeuilles, CompteLesFeuilles) {
    struct Cas {
        int Pages;
        bool RectoVerso;
        bool FeuilleEnPlus;
        bool Attendu;
    };
    // Two-sided printing halves the pages, rounding up, and the extra sheet is added after: 11
    // pages give 6 sheets, too many, while 10 give 5 and pass until the extra sheet makes 6.
    // One-sided, 4 pages and the extra make 5, still allowed. INT_MAX checks that the rounding and
    // the addition do not overflow into a negative count: an int cannot hold INT_MAX + 1.
    const Cas cas[] = {
        {10, true, false, false},                           // 5 sheets
        {10, true, true, true},   {11, true, false, true},  // 6 sheets
        {9, true, false, false},                            // 5 sheets
        {5, false, false, false}, {6, false, false, true},  {5, false, true, true},
        {4, false, true, false},  {0, false, false, false}, {INT_MAX, true, true, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MailevaDepasseCinqFeuilles(c.Pages, c.RectoVerso, c.FeuilleEnPlus), c.Attendu)
            << c.Pages << " " << c.RectoVerso << " " << c.FeuilleEnPlus;
}

TEST(THttpEspace, URLDefautEspace) {
    // A mobile space has the same path as its full counterpart, so the path alone does not tell
    // the two apart. The spaces with no path of their own give an empty string.
    const std::pair<TypeHttpEspace, const char16_t*> cas[] = {
        {HttpEspace_Enseignants, u"enseignant"},
        {HttpEspace_Etudiants, u"etudiant"},
        {HttpEspace_Invites, u"invite"},
        {HttpEspace_Accueil, u""},
        {HttpEspace_KLX, u""},
        {HttpMobile_Enseignants, u"enseignant"},
        {HttpMobile_Etudiants, u"etudiant"},
        {HttpEspace_Secretariat, u"secretariat"},
        {HttpEspace_Appariteur, u"appariteur"},
        {HttpMobile_Appariteur, u"appariteur"},
        {HttpMobile_KLX, u""},
        {HttpEspace_PanneauInformations, u""},
        {HttpMobile_Accueil, u""},
        {HttpEspace_Parents, u"parent"},
        {HttpEspace_Entreprise, u"entreprise"},
        {HttpMobile_Parents, u"parent"},
        {HttpMobile_Entreprise, u"entreprise"},
    };
    for (const auto& [espace, chemin] : cas)
        EXPECT_EQ(THttpEspace::URLDefautEspace(espace), chemin) << espace;
    // The order is stored: the ordinals of a few values pin it.
    EXPECT_EQ(HttpEspace_PanneauInformations, 11);
    // Two ordinals far apart are enough to notice a value inserted anywhere before them; the name
    // read back for 15 checks the type description as well.
    EXPECT_EQ(HttpMobile_Parents, 15);
    EXPECT_EQ(NomValeurEnumeration(TypeInfoDe<TypeHttpEspace>(), 15), u"HttpMobile_Parents");
}

TEST(EchecIcu, SeulsLesCodesPositifsSontDesEchecs) {
    // ICU uses negative codes for warnings and 0 for success, so a test for non-zero would wrongly
    // reject a call that only warned. The cases sit on both sides of the limit, at -1, 0 and 1.
    const std::pair<int, bool> cas[] = {
        {0, false}, {-128, false}, {-1, false}, {1, true}, {66560, true}};
    for (const auto& [code, echec] : cas) EXPECT_EQ(EchecIcu(code), echec) << code;
}

}  // namespace
}  // namespace vx
