// The columns of the users list: keys in both directions, family columns,
// titles, widths and the columns hidden by default.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "users/affichage/Type_ColonneUtilisateurs.h"

namespace vx {
namespace {

TEST(ColonnesUtilisateurs, ChaqueCleRedonneSaColonne) {
    for (int i = 0; i < kNombreColonnesUtilisateurs; ++i) {
        const TypeColonneUtilisateurs colonne = EntierEnColonne(i);
        SCOPED_TRACE(Utf16VersUtf8(CleColonne(colonne)));
        TypeColonneUtilisateurs lue = ColUtilisateurIdentifiantConnexion;
        std::uint32_t famille = 99;
        ColonneDepuisCle(CleColonne(colonne), lue, famille);
        EXPECT_EQ(lue, colonne);
        EXPECT_EQ(famille, 0u);
    }
    EXPECT_EQ(CleColonne(ColUtilisateurVille), u"ColUtilisateurVilleAdresse");
    EXPECT_EQ(CleColonne(EntierEnColonne(25)), u"");
}

TEST(ColonnesUtilisateurs, ColonnesDeFamilles) {
    const struct {
        const char16_t* Cle;
        TypeColonneUtilisateurs Colonne;
        std::uint32_t Famille;
    } cas[] = {
        {u"ColUtilisateurFamille", ColUtilisateurFamille, 0},
        {u"ColUtilisateurFamille12", ColUtilisateurFamille, 12},
        {u"ColUtilisateurFamille/12", ColUtilisateurFamille, 12},
        {u"ColUtilisateurFamilleXY", ColUtilisateurFamille, 0},
        {u"ColUtilisateurVilleAdresse", ColUtilisateurVille, 0},
        // The town's older key, which saved sort columns may still name.
        {u"ColUtilisateurVille", ColUtilisateurVille, 0},
        // Unknown keys, case included, leave the caller's column.
        {u"ColUtilisateurVilleX", ColUtilisateurIdentifiantConnexion, 0},
        {u"colutilisateurnom", ColUtilisateurIdentifiantConnexion, 0},
        {u"", ColUtilisateurIdentifiantConnexion, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Cle));
        TypeColonneUtilisateurs colonne = ColUtilisateurIdentifiantConnexion;
        std::uint32_t famille = 99;
        ColonneDepuisCle(c.Cle, colonne, famille);
        EXPECT_EQ(colonne, c.Colonne);
        EXPECT_EQ(famille, c.Famille);
    }
}

TEST(ColonnesUtilisateurs, TitresEtLargeurs) {
    EXPECT_EQ(TitreCourt(ColUtilisateurIdentifiantConnexion), u"Id. connexion");
    EXPECT_EQ(TitreLong(ColUtilisateurIdentifiantConnexion), u"Identifiant de connexion");
    EXPECT_EQ(TitreCourt(ColUtilisateurDesactive), u"");
    EXPECT_EQ(Indication(ColUtilisateurDesactive),
              u"Permet de désactiver un utilisateur et ainsi lui interdire de se connecter");
    EXPECT_EQ(TitreLong(ColUtilisateurRegion), u"Etat/Province/Région");
    EXPECT_EQ(TitreLong(ColUtilisateurFamille), u"Familles");
    EXPECT_EQ(Indication(ColUtilisateurNom), u"");
    EXPECT_EQ(TitreLong(EntierEnColonne(30)), u"");
    EXPECT_EQ(LargeurParDefaut(ColUtilisateurPrenom), 80);
    EXPECT_EQ(LargeurParDefaut(ColUtilisateurIdentifiantConnexion), 102);
    EXPECT_EQ(LargeurParDefaut(ColUtilisateurPays), 175);
    EXPECT_EQ(LargeurParDefaut(EntierEnColonne(200)), 50);
    EXPECT_EQ(EntierEnColonne(0x103), ColUtilisateurPrenom);
    EXPECT_EQ(ColonneEnEntier(ColUtilisateurPays), 24);
}

TEST(ColonnesUtilisateurs, TelephonesEtAdressesSontMasquesParDefaut) {
    for (int i = 0; i < kNombreColonnesUtilisateurs; ++i) {
        SCOPED_TRACE(i);
        const bool masquee = (i >= 8 && i <= 11) || (i >= 17 && i <= 24);
        EXPECT_EQ(EstColonneMasqueeParDefaut(EntierEnColonne(i)), masquee);
    }
}

}  // namespace
}  // namespace vx
