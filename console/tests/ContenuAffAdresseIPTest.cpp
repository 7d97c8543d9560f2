// The list of a web server's local addresses against the test server's
// web server, its users base loaded by the console's login: what each edit
// writes into the secondary-server article, and what is said when an edit
// is refused or the address is wrong. The entries are typed into the list's
// real in-place field.

#include <gtest/gtest.h>

#include "console/tests/AdressesPublicationEssai.h"

namespace vx::tests {
namespace {

TEST(AdresseIpSaisie, SeulesLesAdressesSontAccepteesSansLeursEspaces) {
    struct Cas {
        const char16_t* Texte;
        bool Valide;
        const char16_t* Adresse;
    };
    const Cas cas[] = {
        {u" 10. 0.0.1", true, u"10.0.0.1"},
        {u"192.168.1.20", true, u"192.168.1.20"},
        {u"2001:db8::1", true, u"2001:db8::1"},
        {u"fe80 :: 1", true, u"fe80::1"},
        {u"abc", false, u""},
        {u"10.0.0", false, u""},
        {u"10.0.0.256", false, u""},
        {u"", false, u""},
    };
    for (const Cas& c : cas) {
        String adresse;
        EXPECT_EQ(AdresseIpSaisieValide(c.Texte, adresse), c.Valide) << Utf16VersUtf8(c.Texte);
        if (c.Valide) {
            EXPECT_EQ(adresse, c.Adresse);
        }
    }
}

using ContenuAdressesIp = TestAdressesPublication;

TEST_F(ContenuAdressesIp, UnAjoutEnvoieToutesLesAdressesDansLOrdre) {
    Stocker({u"192.168.0.1", u"10.0.0.9", u"10.0.0.2"});
    ASSERT_EQ(Liste->GetNbLignes(), 3);
    EXPECT_EQ(Contenu->GetTexteCellule(Liste, 0, 1), u"10.0.0.9");
    Taper({QStringLiteral(" 10. 0.0.1")});
    Liste->SaisirCelluleCreation(0, true);
    Attendre({u"10.0.0.1", u"10.0.0.2", u"10.0.0.9", u"192.168.0.1"});
    Liste->Actualiser(true);
    EXPECT_EQ(Contenu->Adresses(), Stockees());
    EXPECT_TRUE(Boites().empty());
}

TEST_F(ContenuAdressesIp, UneSaisieQuiNEstPasUneAdresseResteOuverte) {
    Stocker({u"10.0.0.2"});
    Taper({QStringLiteral("abc"), QStringLiteral("10.0.0.7")});
    Liste->SaisirCelluleCreation(0, true);
    Attendre({u"10.0.0.2", u"10.0.0.7"});
    EXPECT_EQ(
        Boites(),
        (std::vector<MessageVu>{{"Cette adresse IP n'est pas valide !", "", tmsInformation}}));
}

TEST_F(ContenuAdressesIp, UneAdresseDejaListeeNEnvoieRien) {
    struct Cas {
        std::int32_t Ligne;
        const char* Texte;
    };
    // The address already listed before the row, and after it.
    const Cas cas[] = {{1, "10.0.0.1"}, {0, "10.0.0.3"}};
    for (const Cas& c : cas) {
        Stocker({u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"});
        Vus.Oublier();
        Taper({QString::fromUtf8(c.Texte)});
        std::int32_t ligne = c.Ligne;
        Liste->ModifierCellule(ligne, 0, true);
        Marquer(u"apres-doublon");
        EXPECT_EQ(Stockees(), (Adresses{u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"})) << c.Texte;
        EXPECT_EQ(Boites(), (std::vector<MessageVu>{{"L'adresse IP est déjà dans la liste",
                                                     "Modification impossible !", tmsErreur}}))
            << c.Texte;
    }
    // A creation of a listed address is refused too, under its own title.
    Vus.Oublier();
    Taper({QStringLiteral("10.0.0.2")});
    Liste->SaisirCelluleCreation(0, true);
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{{"L'adresse IP est déjà dans la liste",
                                                 "Création impossible !", tmsErreur}}));
}

TEST_F(ContenuAdressesIp, UneModificationRemplaceLaLigneEtTrie) {
    Stocker({u"10.0.0.5", u"10.0.0.8"});
    Taper({QStringLiteral("10.0.0.9")});
    std::int32_t ligne = 0;
    Liste->ModifierCellule(ligne, 0, true);
    Attendre({u"10.0.0.8", u"10.0.0.9"});
    EXPECT_TRUE(Boites().empty());
}

// A refusal of the server is shown as the server worded it, never as a
// duplicate, and the stored list stays as it was.
TEST_F(ContenuAdressesIp, UnRefusDuServeurMontreSonMessage) {
    Stocker({u"10.0.0.1", u"10.0.0.2"});
    const std::string refus = "Le poste n'accepte pas cette adresse.";
    ASSERT_TRUE(Refuser("ModifierAdressesIpLocalesDonnees", refus));
    Taper({QStringLiteral("10.0.0.3")});
    Liste->SaisirCelluleCreation(0, true);
    Marquer(u"apres-creation");
    EXPECT_EQ(Stockees(), (Adresses{u"10.0.0.1", u"10.0.0.2"}));
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{{refus, "Création impossible !", tmsErreur}}));

    Vus.Oublier();
    ASSERT_TRUE(Refuser("ModifierAdressesIpLocalesDonnees", refus));
    Taper({QStringLiteral("10.0.0.4")});
    std::int32_t ligne = 1;
    Liste->ModifierCellule(ligne, 0, true);
    Marquer(u"apres-modification");
    EXPECT_EQ(Stockees(), (Adresses{u"10.0.0.1", u"10.0.0.2"}));
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{{refus, "Modification impossible !", tmsErreur}}));
}

TEST_F(ContenuAdressesIp, LaSuppressionGardeLesAutresLignes) {
    Stocker({u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"});
    EXPECT_TRUE(Contenu->Supprimer(Liste, {0, 2}));
    Attendre({u"10.0.0.2"});

    ASSERT_TRUE(Refuser("ModifierAdressesIpLocalesDonnees", "Refus"));
    Liste->Actualiser(false);
    EXPECT_FALSE(Contenu->Supprimer(Liste, {0}));
    EXPECT_EQ(Boites(), (std::vector<MessageVu>{{"Impossible de supprimer cette adresse IP",
                                                 "Suppression impossible !", tmsErreur}}));
    Marquer(u"apres-suppression");
    EXPECT_EQ(Stockees(), (Adresses{u"10.0.0.2"}));
}

TEST_F(ContenuAdressesIp, UneListeDesactiveeResteVide) {
    Stocker({u"10.0.0.1", u"10.0.0.2"});
    EXPECT_EQ(Liste->GetNbLignes(), 2);
    Liste->SetEnabled(false);
    Liste->Actualiser(false);
    EXPECT_EQ(Liste->GetNbLignes(), 0);
    EXPECT_TRUE(Contenu->Adresses().empty());
    EXPECT_EQ(Contenu->GetTitreColonne(Liste, 0, -1), u"Adresse IP");
}

}  // namespace
}  // namespace vx::tests
