// The second factor kept in each user, and the hints of a user's choice.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/securite/Type_GestionDoubleAuthentification.h"

namespace vx {
namespace {

// Checks that a reset empties a filled second-factor record, and that a mode maps to its French
// hint. The provider below hands out one shared cipher for both the normal and the sensitive
// request, so a string encrypted through it can be decrypted through it again within the test. The
// hint test needs no cipher.
class TFournisseurEssai : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    PChiffreur Chiffreur = CreerChiffreurAES(Octets(16, 5), Octets(16, 6));
    PChiffreur ChiffreurNormal(bool) override { return Chiffreur; }
    PChiffreur ChiffreurSensible(bool) override { return Chiffreur; }
};

TEST(GestionDoubleAuthentification, InitialiserEffaceLeCodePIN) {
    RefPtr<TFournisseurEssai> f = Creer<TFournisseurEssai>();
    TypeGestionDoubleAuthentification g;
    g.Mode = MGDA_SaisieCodePIN;
    g.Alea_ = CreerChaineChiffreeSensible(u"{ALEA}", f.get(), true);
    g.EmpreinteCodePIN = CreerChaineChiffreeSensible(u"0A1B2C", f.get(), true);
    g.DateModif_ = 46000.25;
    g.Temporaire_ = true;
    // Proves the encryption round trip before the reset, so the empty text read afterwards comes
    // from Initialiser and not from a failed setup.
    ASSERT_EQ(DechiffrerChaineChiffreeSensible(g.EmpreinteCodePIN, f.get(), true), u"0A1B2C");

    g.Initialiser();
    EXPECT_EQ(g.Mode, MGDA_PasEncoreChoisi);
    // Looks at the stored bytes as well as the deciphered text: the field must hold nothing at
    // all, not an encrypted empty string.
    EXPECT_TRUE(g.EmpreinteCodePIN.FValeurChiffree.empty());
    EXPECT_EQ(DechiffrerChaineChiffreeSensible(g.EmpreinteCodePIN, f.get(), true), u"");
    EXPECT_EQ(DechiffrerChaineChiffreeSensible(g.Alea_, f.get(), true), u"");
    EXPECT_EQ(g.DateModif_, 0);
    EXPECT_FALSE(g.Temporaire_);
}

TEST(GestionDoubleAuthentification, LIndicationDuChoixDeLUtilisateur) {
    struct Cas {
        TypeModeGestionDoubleAuthentification Mode;
        const char* Texte;
    };
    // The last two rows cast 4 and 255, values outside the four named modes, and expect an empty
    // hint.
    const Cas cas[] = {
        {MGDA_PasEncoreChoisi,
         "L'utilisateur n'a pas encore choisi sa stratégie de sécurisation de compte."},
        {MGDA_Inactive, "L'utilisateur a choisi de n'appliquer aucune sécurité supplémentaire."},
        {MGDA_NotificationSeulement,
         "L'utilisateur a choisi de sécuriser son compte via l'envoi de notifications."},
        {MGDA_SaisieCodePIN,
         "L'utilisateur a choisi de sécuriser son compte via la saisie d'un code PIN."},
        {static_cast<TypeModeGestionDoubleAuthentification>(4), ""},
        {static_cast<TypeModeGestionDoubleAuthentification>(255), ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(StrHintModeGestionDoubleAuthentification(c.Mode)), c.Texte)
            << static_cast<int>(c.Mode);
}

}  // namespace
}  // namespace vx
