// Display names by naming mode, the labels of family kinds and enciphered
// phone numbers.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/affichage/Type_GenreFamilleBU.h"
#include "users/affichage/Type_ModeNomEtPrenom.h"
#include "users/affichage/Type_TelephoneChiffre.h"

namespace vx {
namespace {

struct CasNom {
    int Mode;
    const char16_t* Attendu;
};

TEST(NomEtPrenom, ChaqueModeAvecTousLesElements) {
    const std::vector<String> prenoms{u"jean", u"Paul", u"Marie"};
    const CasNom cas[] = {
        {0, u"Durand"},
        {1, u"M. Durand"},
        {2, u"Durand jean"},
        {3, u"Durand Jo"},
        {4, u"M. Durand jean"},
        {5, u"M. Durand Jo"},
        {6, u"Durand J."},
        {7, u"Durand J."},
        {8, u"M. Durand J."},
        {9, u"M. Durand J."},
        {10, u"J."},
        {11, u"J."},
        {12, u"J. Durand"},
        {13, u"J. Durand"},
        {14, u"M. J. Durand"},
        {15, u"M. J. Durand"},
        {16, u"jean Durand"},
        {17, u"Jo Durand"},
        {18, u"M. jean Durand"},
        {19, u"M. Jo Durand"},
        {20, u"jean"},
        {21, u"Paul"},
        {22, u"Marie"},
        {23, u"Jo"},
        {24, u"jean Paul Marie"},
        {25, u"Durand jean Paul Marie"},
        {26, u"M. Durand jean Paul Marie"},
        {27, u""},
        {255, u""},
    };
    for (const CasNom& c : cas) {
        SCOPED_TRACE(c.Mode);
        EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", prenoms, u"Jo", u"M.",
                                        static_cast<TypeModeNomEtPrenom>(c.Mode)),
                  c.Attendu);
    }
}

TEST(NomEtPrenom, LesPartiesManquantesNeLaissentPasDEspace) {
    const std::vector<String> aucun;
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"Léa"}, u"", u"", 5), u"Durand Léa");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"Léa"}, u"", u"Mme", 5), u"Mme Durand Léa");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", aucun, u"", u"", 3), u"Durand");
    EXPECT_EQ(ConstruireNomEtPrenom(u"", {u"Léa"}, u"", u"", 16), u"Léa");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"A", u"", u"C"}, u"", u"", 24), u"A C");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"A"}, u"", u"", 21), u"");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"A", u"B"}, u"", u"", 22), u"");
    EXPECT_EQ(ConstruireNomEtPrenom(u" Durand\t", aucun, u"", u"", 0), u"Durand");
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", aucun, u"", u"", 12), u"Durand");
}

TEST(NomEtPrenom, LInitialeEstMiseEnMajusculeSelonLaLangue) {
    EXPECT_EQ(ConstruireNomEtPrenom(u"Durand", {u"élodie"}, u"", u"", 12), u"É. Durand");
    EXPECT_EQ(InitialePrenom(u""), u"");
    EXPECT_EQ(InitialePrenom(u"ñ"), u"Ñ.");
    // A character outside the basic plane is kept whole.
    EXPECT_EQ(InitialePrenom(u"\U0001D49Cbc"), u"\U0001D49C.");
    EXPECT_EQ(InitialePrenom(u"\U00010428x"), u"\U00010400.");
}

TEST(GenreFamilleBU, Libelles) {
    EXPECT_EQ(LibelleGenreFamilleBU(GFBU_Utilisateur), u"Utilisateurs");
    EXPECT_EQ(LibelleGenreFamilleBU(GFBU_GroupeUtilisateurs), u"Profils d'utilisation");
    EXPECT_EQ(LibelleGenreFamilleBU(2), u"");
    EXPECT_EQ(LibelleGenresFamillesBU({GFBU_Utilisateur, GFBU_GroupeUtilisateurs}),
              u"Profils d'utilisation, Utilisateurs");
    EXPECT_EQ(LibelleGenresFamillesBU({GFBU_Utilisateur}), u"Utilisateurs");
    EXPECT_EQ(LibelleGenresFamillesBU({}), u"");
}

// One AES cipher for both kinds of data.
class TFournisseurEssai : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    PChiffreur Chiffreur = CreerChiffreurAES(Octets(16, 3), Octets(16, 4));
    PChiffreur ChiffreurNormal(bool) override { return Chiffreur; }
    PChiffreur ChiffreurSensible(bool) override { return Chiffreur; }
};

TEST(TelephoneChiffre, SeulsLesChiffresSontGardesEtChiffres) {
    RefPtr<TFournisseurEssai> f = Creer<TFournisseurEssai>();
    TypeTelephoneChiffre t;
    t.SetNumero(u"(+33) 6-12 34.56 78", f.get());
    t.SetIndicatif(u"+ 33", f.get());
    EXPECT_EQ(t.GetNumero(f.get()), u"33612345678");
    EXPECT_EQ(t.GetIndicatif(f.get()), u"33");
    // Kept enciphered: the digits are nowhere in clear.
    const std::string octets(t.FNumero.FValeurChiffree.begin(), t.FNumero.FValeurChiffree.end());
    EXPECT_EQ(octets.find("612345678"), std::string::npos);
    const TypeTelephone clair = t.EnTypeTelephone(f.get());
    EXPECT_EQ(clair.Indicatif(), u"33");
    EXPECT_EQ(clair.Numero(), u"33612345678");
    const TypeTelephoneChiffre copie = TypeTelephoneChiffre::CreateDepuisTypeTelephone(
        TypeTelephone::Create(u"262", u"0692"), f.get());
    EXPECT_EQ(copie.GetIndicatif(f.get()), u"262");
    EXPECT_EQ(copie.GetNumero(f.get()), u"0692");
}

TEST(TelephoneChiffre, UnIndicatifVideDonneLeTexteVide) {
    RefPtr<TFournisseurEssai> f = Creer<TFournisseurEssai>();
    TypeTelephoneChiffre t;
    EXPECT_EQ(t.GetIndicatif(f.get()), u"");
    EXPECT_EQ(t.GetNumero(f.get()), u"");
}

}  // namespace
}  // namespace vx
