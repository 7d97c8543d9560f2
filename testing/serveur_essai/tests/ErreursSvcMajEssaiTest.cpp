// The update service's errors as a console meets them: raised by the test
// server's double in another process, they arrive inside an EResultat with
// their class, their fields and the console's own text.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"
#include "updates/evenements/EvenementsSvcMaj.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

class ErreursSvcMajEssai : public ::testing::Test,
                           protected AvecBouclePropre,
                           protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        DeclarerErreursSvcMaj();
        DeclarerEvenementsSvcMaj();
        Connecter(Attente, TransportEssai::Tube, {});
        if (HasFatalFailure()) return;
        Service = TConnexionServeurEssai::Service<IServiceErreursSvcMajEssai>();
        ASSERT_TRUE(Service) << "the update service errors' double was not handed out";
    }
    void TearDown() override {
        Service = nullptr;
        Deconnecter();
    }

    RefPtr<IServiceErreursSvcMajEssai> Service;
};

TEST_F(ErreursSvcMajEssai, ChaqueErreurArriveEntiereDansUnEResultat) {
    for (std::int32_t numero = 0; numero < 8; ++numero) {
        RefPtr<TSvcMajErreur> attendue = ErreurSvcMajEssai(numero);
        ASSERT_TRUE(attendue);
        SCOPED_TRACE(Utf16VersUtf8(attendue->ClassType().Nom));
        try {
            Service->LeverErreurSvcMaj(numero);
            ADD_FAILURE() << "nothing raised";
        } catch (const EResultat& e) {
            auto* recue = dynamic_cast<TSvcMajErreur*>(e.Resultat().get());
            ASSERT_TRUE(recue);
            EXPECT_EQ(recue->ClassType().Nom, attendue->ClassType().Nom);
            EXPECT_EQ(recue->Valeurs(), attendue->Valeurs());
            EXPECT_EQ(e.Message(), attendue->GetMessage());
            EXPECT_EQ(recue->GetMessage(), attendue->GetMessage());
        }
    }
}

TEST_F(ErreursSvcMajEssai, LeContenuDeLaReponseSeLitParSonInterface) {
    try {
        Service->LeverErreurSvcMaj(4);
        ADD_FAILURE() << "nothing raised";
    } catch (const EResultat& e) {
        RefPtr<IErreurTypeMimeNonValide> i = Supports<IErreurTypeMimeNonValide>(e.Resultat());
        ASSERT_TRUE(i);
        EXPECT_EQ(i->GetContenuReponse(), u"FContenuReponse-é");
        EXPECT_EQ(e.Message(), u"Le Type Mime n'est pas valide : FTypeMime-é");
    }
}

}  // namespace
}  // namespace vx::essai
