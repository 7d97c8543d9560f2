// A server's identity read through its entity from the test server, over
// the real remote-invocation layer.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/serveurs/GestionASInfoServeur.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"

namespace vx::tests {
namespace {

const char kGuidEssai[] = "{5E6F7081-92A3-4B4C-9D5E-6F708192A3B4}";

class InfoServeur : public TestDialogues, protected essai::TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, essai::TransportEssai::Tube,
                  {"--nom", "Lycée Sud", "--description", "Salle 4", "--guid", kGuidEssai,
                   "--version", "2024.1.0.5"});
        if (HasFatalFailure()) return;
        Console.Serveur->Distant = Distant;
        Info = Creer<TGestionASInfoServeur>(Console.Serveur.get());
    }
    void TearDown() override {
        Console.Serveur = nullptr;
        Deconnecter();
    }

    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    // The console's side: the server's entity.
    TServeurAdministreEssaiSeul Console;
    TGestionASInfoServeur* Info = nullptr;
};

TEST_F(InfoServeur, LIdentiteEstCelleQueLeServeurDonne) {
    EXPECT_EQ(Console.Serveur->GetExtension<TGestionASInfoServeur>(), Info);
    const TypeInfosServeur infos = Info->GetInformations();
    EXPECT_EQ(infos.Nom, u"Lycée Sud");
    EXPECT_EQ(infos.Descriptif, u"Salle 4");
    EXPECT_EQ(infos.GUID, Utf8VersUtf16(kGuidEssai));
    EXPECT_EQ(infos.Version, (std::vector<std::uint32_t>{2024, 1, 0, 5}));
}

TEST_F(InfoServeur, SansLeServiceLIdentiteEstVide) {
    Console.Serveur->Distant = nullptr;
    const TypeInfosServeur infos = Info->GetInformations();
    EXPECT_EQ(infos.Nom, u"");
    EXPECT_EQ(infos.Descriptif, u"");
    EXPECT_EQ(infos.GUID, u"");
    EXPECT_TRUE(infos.Version.empty());
}

}  // namespace
}  // namespace vx::tests
