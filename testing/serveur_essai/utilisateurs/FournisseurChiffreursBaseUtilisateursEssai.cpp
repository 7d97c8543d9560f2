/*
 * Provides one normal and one sensitive cipher, both built from constant bytes, so what one
 * provider enciphers another can decipher.
 */
#include "testing/serveur_essai/utilisateurs/FournisseurChiffreursBaseUtilisateursEssai.h"

#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {

namespace {

class TFournisseurChiffreursEssai : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    // The flag is ignored: both values get the same cipher, the one built with the provider.
    PChiffreur ChiffreurNormal(bool) override { return FNormal; }
    PChiffreur ChiffreurSensible(bool) override { return FSensible; }

private:
    PChiffreur FNormal = CreerChiffreurAES(Octets(32, 0x51), Octets(16, 0x52));
    PChiffreur FSensible = CreerChiffreurAES(Octets(32, 0x53), Octets(16, 0x54));
};

}  // namespace

PFournisseurChiffreurs FournisseurChiffreursBaseUtilisateursEssai() {
    return PFournisseurChiffreurs(Creer<TFournisseurChiffreursEssai>());
}

}  // namespace vx::essai
