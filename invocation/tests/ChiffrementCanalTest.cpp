// Key material handed to the channel that leads to a remote peer: which
// channel of the itinerary is this process's, and what reaches it.

#include <gtest/gtest.h>

#include <algorithm>

#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::Canal;
using essai::Deconnexions;

constexpr char16_t kIntrouvable[] =
    u"Le canal de communication à chiffrer n'a pas pu être identifié.";

const TGUID kSource = Guid("{5D0C1E2F-0000-4000-8000-000000000001}");
const TGUID kL = Guid("{5D0C1E2F-0000-4000-8000-000000000002}");
const TGUID kRelais = Guid("{5D0C1E2F-0000-4000-8000-000000000003}");
const TGUID kDistant = Guid("{5D0C1E2F-0000-4000-8000-000000000004}");

TypeInfoEtapeItineraire Pair(const TGUID& AId) {
    return {u"pair", true, AId, nullptr};
}
TypeInfoEtapeItineraire Bout() {
    return {u"bout", false, TGUID{}, nullptr};
}

TEST(ChiffrementCanal, LEtapeDuCanalEstLePairQuiSuitLeDernierCanal) {
    struct Cas {
        const char* Nom;
        TypeInfoItineraire Itineraire;
        std::optional<TGUID> Attendu;
    };
    const Cas cas[] = {
        // Each channel leaves its two ends; the peer after them owns the
        // near one.
        {"un canal puis le pair", {Pair(kDistant), Bout(), Bout(), Pair(kL)}, kL},
        // The holder of the itinerary owns the near end itself.
        {"un canal en dernier", {Pair(kDistant), Bout(), Bout()}, kSource},
        // Through a relay: only the last channel is this process's.
        {"deux canaux",
         {Pair(kDistant), Bout(), Bout(), Pair(kRelais), Bout(), Bout(), Pair(kL)},
         kL},
        // One end alone tells no channel.
        {"un seul bout", {Pair(kDistant), Bout(), Pair(kL)}, std::nullopt},
        {"que des pairs", {Pair(kDistant), Pair(kRelais), Pair(kL)}, std::nullopt},
        {"un seul pair", {Pair(kDistant)}, std::nullopt},
        {"rien", {}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TrouverEtapeCanal(c.Itineraire, kSource), c.Attendu);
    }
}

// A, B and C in three processes: A—B and B—C are channels.
struct TroisProcessus {
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    RefPtr<TInterlocuteur> C = essai::NouvelInterlocuteur();
    Deconnexions Fin{A.get(), B.get(), C.get()};
    Canal AB = essai::Relier(A.get(), B.get(), u"IA", u"IB");
    Canal BC = essai::Relier(B.get(), C.get(), u"IB2", u"IC");

    RefPtr<IInterlocuteur> Representation(const TGUID& AId) {
        for (const TypeInfoInterlocuteurConnecte& info :
             A->GetInfoInterlocuteursConnectes(nullptr, false))
            if (info.Identifiant == AId) return info.Cible;
        return nullptr;
    }
};

TEST(ChiffrementCanal, LaCleVaAuBoutDeCeProcessusSurLaRouteDuPairDistant) {
    TroisProcessus p;
    const Octets cle{1, 2, 3};
    for (const TGUID& id : {p.B->GetIdentifiant(), p.C->GetIdentifiant()}) {
        RefPtr<IInterlocuteur> representation = p.Representation(id);
        ASSERT_TRUE(representation);
        ChiffrerCanal(representation.get(), cle);
    }
    // Both routes leave A through its end towards B: nothing goes on the
    // wire, and B's channel to C is not A's to key.
    EXPECT_EQ(p.AB.CoteA->DonneesCanal, (std::vector<Octets>{cle, cle}));
    EXPECT_TRUE(std::none_of(
        p.AB.CoteA->Envoyes.begin(), p.AB.CoteA->Envoyes.end(),
        [](const essai::MessageRecu& m) { return (m.Autorisations & AUT_DONNEES_CANAL) != 0; }));
    EXPECT_TRUE(p.AB.CoteB->DonneesCanal.empty());
    EXPECT_TRUE(p.BC.CoteA->DonneesCanal.empty());
    EXPECT_TRUE(p.BC.CoteB->DonneesCanal.empty());

    ChiffrerCanalParDefaut(p.Representation(p.B->GetIdentifiant()).get());
    EXPECT_EQ(p.AB.CoteA->DonneesCanal.back(), Octets{});
}

TEST(ChiffrementCanal, UnPairSansCanalVersLuiNePeutEtreChiffre) {
    RefPtr<TInterlocuteur> seul = essai::NouvelInterlocuteur();
    Deconnexions fin{seul.get()};
    tests::AttendreErreur<Exception>([&] { ChiffrerCanal(seul.get(), Octets{1}); }, kIntrouvable);
    tests::AttendreErreur<Exception>([&] { ChiffrerCanalParDefaut(seul.get()); }, kIntrouvable);
}

}  // namespace
}  // namespace vx
