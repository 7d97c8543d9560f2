#pragma once
// The test server's double of a server's messaging profiles: the profiles
// in memory, in the order they were added, and a failure on demand per
// profile (IServiceProfilsMessagerieEssai::DefinirEchec). A profile added
// without identifier gets "profil-<n>"; one added with an identifier keeps
// it (the tests' fixtures). An identifier the double does not hold, or a
// name another profile has (case ignored), is refused.

#include <map>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "mail/parametres/ServiceProfilsMessagerie.h"
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceProfilsMessagerieEssai_RS_ProfilInconnu_S,
                  u"Le profil d'envoi d'e-mails %s n'existe pas.");
VX_RESOURCESTRING(ServiceProfilsMessagerieEssai_RS_NomPris_S,
                  u"Un profil d'envoi d'e-mails porte déjà le nom %s.");

class TServiceProfilsMessagerieEssai
    : public Implements<TObjetInterfacable, IServiceProfilsMessagerie,
                        IServiceProfilsMessagerieEssai> {
public:
    TArrayProfilMessagerie RecupererListe() override;
    void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
    void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
    void SupprimerProfil(const String& AIdentifiant) override;

    void DefinirEchec(const String& AIdentifiant, const String& AMessage) override;
    TTableauAppelsProfilsEssai Appels() override;
    void OublierAppels() override;

    // Adds the proxies of both services.
    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    // Notes the call, then raises the failure set for that profile.
    void Noter(const char16_t* AOperation, const String& AProfil);
    std::vector<TypeProfilMessagerie>::iterator Trouver(const String& AIdentifiant);
    void VerifierNomLibre(const String& ANom, const String& AIdentifiantExclu);

    std::vector<TypeProfilMessagerie> FProfils;
    std::map<String, String> FEchecs;
    std::vector<String> FAppels;
    int FDernierNumero = 0;
};

}  // namespace vx::essai
