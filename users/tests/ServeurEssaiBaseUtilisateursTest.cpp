// The test server's double of the users-database services called from
// another process, as a console calls a server: each call reaches the
// double, changes the server's users database, and the console's copy
// holds the change once the server's commands have come back.

#include <gtest/gtest.h>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/VerificationExceptions.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/tests/CopieBaseUtilisateursEssai.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::essai {
namespace {

struct AvecBouclePropre {
    RefPtr<IBouclePrincipale> Boucle = Creer<TBouclePrincipaleAutonome>();
    RefPtr<IBouclePrincipale> Ancienne = DefinirBouclePrincipale(Boucle);
    RefPtr<IAttente> Attente = Creer<TAttenteBouclePrincipale>(Boucle);
    ~AvecBouclePropre() { DefinirBouclePrincipale(Ancienne); }
};

class ServeurEssaiBaseUtilisateurs : public tests::TestTablesUTI,
                                     protected AvecBouclePropre,
                                     protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, TransportEssai::Tube);
        if (HasFatalFailure()) return;
        Copie = std::make_unique<TCopieBaseUtilisateursEssai>(
            Distant, [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); });
    }
    void TearDown() override {
        Copie.reset();
        Deconnecter();
    }
    std::unique_ptr<TCopieBaseUtilisateursEssai> Copie;
};

TEST_F(ServeurEssaiBaseUtilisateurs, Essai) {
    std::uint32_t n = 0;
    Copie->Service<IServicePaysBU>()->Creer(u"France", u"Française", u"FR", n);
    ASSERT_TRUE(Copie->Synchroniser());
    ASSERT_NE(Copie->Base().PaysBU->Contenu(n), nullptr);
    EXPECT_EQ(Copie->Base().PaysBU->Contenu(n)->Nom, u"France");
}

}  // namespace
}  // namespace vx::essai
