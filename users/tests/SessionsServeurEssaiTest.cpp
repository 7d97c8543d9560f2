// The login token end to end: the test server with user sessions runs each
// call as the session its token names, refuses a call without one, and
// opens an anonymous administrator's session only for a client of its
// pipe.

#include <gtest/gtest.h>

#include "invocation/tests/ConnexionServeurEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/utilisateurs/ServiceSessionsEssai.vxd.h"
#include "users/droits/Droits.h"
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// A client that sends a null token, which its own handler would refuse to.
class TJetonNulEssai : public TGestionDonneesAnnexes {
public:
    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override {
        if ((AAutorisations & kSansJetonLogin) == 0) AFormateur->WriteGUID(TGUID{});
    }
};

struct Courante {
    TGUID IdSession;
    std::uint32_t Ident = 0;
    std::int32_t Droits = 0;
};

class SessionsServeurEssai : public ::testing::TestWithParam<TransportEssai>,
                             protected AvecBouclePropre,
                             protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        DeclarerGestionDonneesAnnexesJetonsLogin();
        // The server's handler, read by the client, remembers the token here.
        TSingletonDictionnaireExtensions::AjouterExtensions({IMemorisationJetonLogin::IID},
                                                            Memorisation.get());
        Connecter(Attente, GetParam(), {"--sessions-utilisateurs", "1"});
        if (HasFatalFailure()) return;
        Sessions = Service<IServiceSessionsEssai>();
        ASSERT_TRUE(Sessions);
    }
    void TearDown() override {
        Sessions = nullptr;
        Deconnecter();
        TSingletonDictionnaireExtensions::SupprimerExtension(IMemorisationJetonLogin::IID);
    }
    Courante LireCourante() {
        Courante c;
        Sessions->SessionCourante(c.IdSession, c.Ident, c.Droits);
        return c;
    }

    RefPtr<IMemorisationJetonLogin> Memorisation = Creer<TMemorisationJetonLogin>(0);
    RefPtr<IServiceSessionsEssai> Sessions;
};

TEST_P(SessionsServeurEssai, UnAppelSExecuteDansLaSessionDeSonJeton) {
    const TGUID jeton = Sessions->OuvrirSession(513);
    ASSERT_FALSE(jeton.EstNul());
    Memorisation->Memoriser(jeton);
    const Courante c = LireCourante();
    EXPECT_EQ(c.IdSession, jeton);
    EXPECT_EQ(c.Ident, 513u);
    EXPECT_EQ(c.Droits, static_cast<std::int32_t>(kMasqueSuperAdministrateur));
    // Another session, another user, on the same channel.
    Memorisation->Memoriser(Sessions->OuvrirSession(514));
    EXPECT_EQ(LireCourante().Ident, 514u);
}

TEST_P(SessionsServeurEssai, SansJetonLAppelEstRefuse) {
    // Not even sent by a client without token.
    tests::AttendreErreur([&] { LireCourante(); },
                          u"L'accès est interdit aux utilisateurs non authentifiés.");
    // Refused by the server when sent with a null one.
    RefPtr<IGestionDonneesAnnexes> gestion = Distant->GetGestionDonneesAnnexes();
    Distant->SetGestionDonneesAnnexes(RefPtr<IGestionDonneesAnnexes>(Creer<TJetonNulEssai>()));
    tests::AttendreErreur([&] { LireCourante(); },
                          u"L'accès est interdit aux utilisateurs non authentifiés.");
    Distant->SetGestionDonneesAnnexes(gestion);
    // A token no session has.
    Memorisation->Memoriser(NouveauGuid());
    tests::AttendreErreur([&] { LireCourante(); }, u"Erreur. Session utilisateur invalide");
}

TEST_P(SessionsServeurEssai, LAdministrateurAnonymeSeulementParLeTube) {
    if (GetParam() == TransportEssai::Tcp) {
        tests::AttendreErreur([&] { Sessions->OuvrirSession(IdentAdminServeurAnonyme); },
                              u"Aucun Qui trouvé pour cette session !");
        return;
    }
    Memorisation->Memoriser(Sessions->OuvrirSession(IdentAdminServeurAnonyme));
    const Courante c = LireCourante();
    EXPECT_EQ(c.Ident, IdentAdminServeurAnonyme);
    EXPECT_EQ(c.Droits, static_cast<std::int32_t>(kMasqueAdminServeurAnonyme));
}

INSTANTIATE_TEST_SUITE_P(Transports, SessionsServeurEssai,
                         ::testing::Values(TransportEssai::Tube, TransportEssai::Tcp),
                         [](const auto& AInfo) {
                             return AInfo.param == TransportEssai::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::essai
