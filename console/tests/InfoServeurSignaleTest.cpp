// A signalled server's GUID taken from the identity the test server gives,
// over the real remote-invocation layer: when the server signals itself,
// when it reaches state 2 or 3, never on the other states, and emptied
// when the server no longer offers its information.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "console/serveurs/GestionASInfoServeur.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

const char kGuidEssai[] = "{5E6F7081-92A3-4B4C-9D5E-6F708192A3B4}";
const char kGuidRedemarre[] = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
const String kAvant = u"{00000000-0000-0000-0000-0000000000AA}";

// A signalled server whose state the test may impose.
class TServeurSignaleEtatImpose : public TServeurSignaleEssai {
public:
    using TServeurSignaleEssai::TServeurSignaleEssai;

    std::uint8_t GetEtat() override {
        if (!EtatImpose) return TServeurSignaleEssai::GetEtat();
        AffecterEtat(*EtatImpose);
        return Etat();
    }
    // Tells the subscribers of the change, as the connection events do.
    void Imposer(std::uint8_t AEtat) {
        EtatImpose = AEtat;
        AffecterEtat(AEtat);
    }
    std::optional<std::uint8_t> EtatImpose;
};

class InfoServeurSignale : public TestServeurSignale,
                           public ::testing::WithParamInterface<TransportSignale> {
protected:
    // The server started with AGuid, the entity made with its extension
    // before the first connection, and the connection awaited.
    void Connecter(const char* AGuid) {
        DemarrerServeurEssai({"--guid", AGuid});
        if (HasFatalFailure()) return;
        RefPtr<TServeurSignaleEtatImpose> serveur = Creer<TServeurSignaleEtatImpose>(
            PointDAttache(GetParam()),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente,
            essai::TConnexionServeurEssai::CleEssai(), Horloge);
        Imposable = serveur.get();
        Serveur = serveur;
        Info = Creer<TGestionASInfoServeur>(Serveur.get());
        AttendreQue([&] { return ConnexionActive(); });
        ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    }
    void Signaler() {
        Serveur->AbonnesGestionServeurAdministre().GetDiffuseur()->SurSignalement(
            RefPtr<IGestionServeurAdministre>(Serveur.get()));
    }

    TServeurSignaleEtatImpose* Imposable = nullptr;
    TGestionASInfoServeur* Info = nullptr;
};

TEST_P(InfoServeurSignale, LaConnexionEnEtatArreteDonneLeGuidDuServeur) {
    Connecter(kGuidEssai);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Serveur->GetExtension<TGestionASInfoServeur>(), Info);
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurArrete);
    EXPECT_EQ(Serveur->GuidServeur(), Utf8VersUtf16(kGuidEssai));
}

TEST_P(InfoServeurSignale, SeulsLesEtatsArreteEtEnServiceRelisentLIdentite) {
    Connecter(kGuidEssai);
    if (HasFatalFailure()) return;
    struct Cas {
        std::uint8_t Etat;
        bool Relu;
    } const cas[] = {{0, false}, {1, false}, {4, false}, {7, false}, {3, true}, {2, true}};
    for (const Cas& c : cas) {
        // From a state no case takes, so that each is a change.
        Imposable->Imposer(5);
        Serveur->SetGuidServeur(kAvant);
        Imposable->Imposer(c.Etat);
        EXPECT_EQ(Serveur->GuidServeur(), c.Relu ? Utf8VersUtf16(kGuidEssai) : kAvant)
            << int(c.Etat);
    }
}

TEST_P(InfoServeurSignale, LeSignalementRelitLIdentiteEtLaVideSansLeService) {
    Connecter(kGuidEssai);
    if (HasFatalFailure()) return;
    Serveur->SetGuidServeur(kAvant);
    Signaler();
    EXPECT_EQ(Serveur->GuidServeur(), Utf8VersUtf16(kGuidEssai));

    // The server gone: its services with it.
    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    EXPECT_EQ(Serveur->GuidServeur(), Utf8VersUtf16(kGuidEssai)) << "states 0 and 1 read nothing";
    Signaler();
    EXPECT_EQ(Serveur->GuidServeur(), u"");
}

TEST_P(InfoServeurSignale, LeServeurRedemarreDonneSonNouveauGuid) {
    Connecter(kGuidEssai);
    if (HasFatalFailure()) return;
    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    DemarrerServeurEssai({"--guid", kGuidRedemarre});
    if (HasFatalFailure()) return;
    // The failed attempt over, the next tick finds it.
    AttendreQue([&] { return !Serveur->Connecteur()->EstActif(); });
    TickReconnexion([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive());
    EXPECT_EQ(Serveur->GuidServeur(), Utf8VersUtf16(kGuidRedemarre));
}

INSTANTIATE_TEST_SUITE_P(Transports, InfoServeurSignale,
                         ::testing::Values(TransportSignale::Tube, TransportSignale::Tcp),
                         [](const auto& AInfo) {
                             return AInfo.param == TransportSignale::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::tests
