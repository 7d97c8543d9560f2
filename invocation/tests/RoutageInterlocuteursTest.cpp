// Routing tables: two peers of two processes joined by a channel, a peer
// declared again through another channel, removals, probes and the events
// the tables raise.

#include <gtest/gtest.h>

#include <set>

#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::Canal;
using essai::Deconnexions;
using essai::DeuxProcessus;
using essai::NouvelInterlocuteur;
using essai::Relier;
using essai::TAbonneInterlocuteurEssai;
using essai::TIntermediaireEnregistreur;

// RB stands for B in A's process and RA stands for A in B's. A row reads as key, peer reached,
// intermediary used. A reaches B under two keys, b and rb, and its table also holds ra, the
// identity it has on the other side, which leads back to A itself. B's table is the mirror image.
TEST(RoutageInterlocuteurs, DeuxPairsRelesParUnCanalOntLesTablesDeLExemple) {
    DeuxProcessus p;
    // Both representations are dereferenced below, so nothing can go on without them.
    ASSERT_TRUE(p.RA && p.RB);
    EXPECT_TRUE(p.RB->EstDistant());
    EXPECT_EQ(p.RB->GetIdInterlocuteurOrig(), p.B->GetIdentifiant());
    EXPECT_EQ(p.RA->GetIdInterlocuteurDeclarant(), p.A->GetIdentifiant());
    EXPECT_EQ(p.N.Table(*p.A), (std::set<std::string>{"a (own)", "b -> RB via IA",
                                                      "rb -> RB via RB", "ra -> A via IA"}));
    EXPECT_EQ(p.N.Table(*p.B), (std::set<std::string>{"b (own)", "a -> RA via IB",
                                                      "ra -> RA via RA", "rb -> B via IB"}));
    // The representations route through their local peer.
    const std::set<std::string> rb = p.N.Table(*static_cast<TInterlocuteur*>(p.RB.get()));
    // Checks that these rows are present without forbidding others, unlike the exact comparisons
    // above.
    for (const char* ligne : {"rb (own)", "a -> A via A", "b -> RB via A"})
        EXPECT_TRUE(rb.contains(ligne)) << ligne;
    EXPECT_EQ(p.A->GetIdentifiantsImage(), std::vector<TGUID>{p.RA->GetIdentifiant()});
    // RB appears once although the keys b and rb both lead to it: the list is one of peers, not of
    // table entries.
    EXPECT_EQ(p.A->GetInterlocuteursConnectes(), std::vector<RefPtr<IInterlocuteur>>{p.RB});
    // The image is announced before the connection, and the comparison of whole lists fixes that
    // order.
    EXPECT_EQ(p.AbonnesA->Evenements,
              (std::vector<std::string>{
                  "image+ " + Utf16VersUtf8(GuidEnTexte(p.RA->GetIdentifiant())),
                  "connexion " + Utf16VersUtf8(GuidEnTexte(p.RB->GetIdentifiant()))}));
}

// The route is listed from the destination back towards the caller: B, then IB at B's end of the
// channel, then IA at A's end. Steps that are intermediaries have no peer identifier, hence the
// "-" in the key's place.
TEST(RoutageInterlocuteurs, LesEtapesDUneRouteNommentLesPairsTraverses) {
    DeuxProcessus p;
    const TypeInfoItineraire route = p.A->GetInfoItineraire(p.B->GetIdentifiant());
    std::vector<std::string> etapes;
    for (const TypeInfoEtapeItineraire& e : route)
        etapes.push_back((e.EstInterlocuteur ? p.N.Cle(e.IDInterlocuteur) : std::string("-")) +
                         ":" + Utf16VersUtf8(e.Nom));
    EXPECT_EQ(etapes,
              (std::vector<std::string>{"b:" + Utf16VersUtf8(p.B->GetNom()), "-:IB", "-:IA"}));
    // B is not in A's process: no reference; the peer it names is completed
    // when that peer is a key of the table (here the representation RB).
    EXPECT_EQ(route[0].Interlocuteur, p.RB);
    // An unknown identifier gives an empty route, not an exception, so callers have to test for
    // emptiness before they read the first step.
    EXPECT_TRUE(p.A->GetInfoItineraire(NouveauGuid()).empty());
}

TEST(RoutageInterlocuteurs, LaFermetureDuCanalRetireLesPairsEtLeurRepresentation) {
    DeuxProcessus p;
    // Drops the events recorded while the channel was set up, so that the comparison below sees
    // those of the closing alone.
    p.AbonnesA->Evenements.clear();
    // What the channel end does when its channel closes.
    p.A->RetirerInterlocuteursConnectes(p.A->GetInfoInterlocuteursConnectes(nullptr, false),
                                        p.C.CoteA.get());
    // The list handed over also describes A itself, yet the own entry stays. The row "rb -> RB via
    // RB" does not go through the channel end, but it disappears together with the representation
    // it names.
    EXPECT_EQ(p.N.Table(*p.A), (std::set<std::string>{"a (own)"}));
    EXPECT_FALSE(p.RB->EstConnecte());
    // The peer's disconnection is reported before the loss of the image, in the same call.
    EXPECT_EQ(
        p.AbonnesA->Evenements,
        (std::vector<std::string>{"deconnexion RB",
                                  "image- " + Utf16VersUtf8(GuidEnTexte(p.RA->GetIdentifiant()))}));
}

// A peer with a final route for key K through I1.
struct RouteEtablie {
    RefPtr<TInterlocuteur> P = NouvelInterlocuteur();
    RefPtr<TInterlocuteur> Distant = NouvelInterlocuteur();
    RefPtr<TIntermediaireEnregistreur> I1 = Creer<TIntermediaireEnregistreur>(u"I1");
    RefPtr<TIntermediaireEnregistreur> I2 = Creer<TIntermediaireEnregistreur>(u"I2");
    // Holds plain pointers, so it has to be declared after both peers: members are destroyed in
    // reverse order, and this one then goes while the peers still exist.
    Deconnexions Fin{P.get(), Distant.get()};
    // Read from Distant, and used by the constructor, so it must stay below Distant in the
    // declaration order.
    const TGUID K = Distant->GetIdentifiant();

    // The last argument says that the intermediary is a new channel. The tests below repeat this
    // declaration while changing the intermediary or this flag.
    RouteEtablie() { P->AjouterInterlocuteursConnectes(Infos(K), I1.get(), true); }
    // Describes Distant under the given key with a single route step, which names I1 even in calls
    // that pass I2. What those tests vary is thus the intermediary argument, not the content of
    // the entry.
    TypeInfoInterlocuteursConnectes Infos(const TGUID& ACle) {
        return {{ACle,
                 Distant,
                 TGUID{},
                 {TypeInfoEtapeItineraire::CreerPourIntermediaire(I1.get())},
                 false}};
    }
};

// K is already reached through I1 when I2 declares it as a new channel. P then does two things: it
// sends a probe along the old route and it refuses the new one with an exception, leaving a later
// attempt to the caller.
TEST(RoutageInterlocuteurs, UnPairRedeclareParUnNouveauCanalEstSondeEtRefuse) {
    RouteEtablie r;
    tests::AttendreErreur<ERoutageImpossibleSilencieux>(
        [&] { r.P->AjouterInterlocuteursConnectes(r.Infos(r.K), r.I2.get(), true); },
        u"Le canal de communication utilisé précédemment n'est pas encore fermé. Veuillez "
        u"retenter de vous connecter ultérieurement.");
    // The probe must have gone out before the exception was thrown; the size is asserted because
    // the next line takes the first message.
    ASSERT_EQ(r.I1->Messages.size(), 1u);
    const essai::MessageRecu& sonde = r.I1->Messages[0];
    EXPECT_EQ(sonde.Autorisations, 0x4100);
    EXPECT_EQ(sonde.Source, r.P->GetIdentifiant());
    EXPECT_EQ(sonde.Destination, r.K);
    EXPECT_EQ(sonde.Numero, 0u);
    EXPECT_TRUE(sonde.Donnees.empty());
    // The refusal leaves the table as it was: messages from K are still expected through I1.
    EXPECT_EQ(r.P->ProvenanceAttendue(r.K).Intermediaire, static_cast<IIntermediaire*>(r.I1.get()));
}

TEST(RoutageInterlocuteurs, UneRedeclarationSansNouveauCanalNeChangeRien) {
    RouteEtablie r;
    // Through the same intermediary, or an intermediary already in use.
    r.P->AjouterInterlocuteursConnectes(r.Infos(r.K), r.I1.get(), true);
    r.P->AjouterInterlocuteursConnectes(r.Infos(r.K), r.I2.get(), false);
    // Neither call is a conflict: the first repeats the known intermediary and the second does not
    // announce a new channel. So no probe is sent and nothing is thrown, and the second call does
    // not move the route to I2.
    EXPECT_TRUE(r.I1->Messages.empty());
    EXPECT_EQ(r.P->ProvenanceAttendue(r.K).Intermediaire, static_cast<IIntermediaire*>(r.I1.get()));
}

TEST(RoutageInterlocuteurs, LesDeconnexionsPrecedentLesConnexions) {
    RouteEtablie r;
    RefPtr<TAbonneInterlocuteurEssai> abonnes = Creer<TAbonneInterlocuteurEssai>();
    // Subscribing after the route is set up keeps the connection of D out of the recorded events.
    r.P->GetInvocateurAbonnes()->Abonner(abonnes->CommeInterface(), false);
    RefPtr<TInterlocuteur> autre = NouvelInterlocuteur();
    Deconnexions fin{autre.get()};
    abonnes->Noms = {{r.Distant.get(), "D"}, {autre.get(), "X"}};
    // The refused declaration leaves X's entry, added before the refusal,
    // without events; the next change reports both differences.
    TypeInfoInterlocuteursConnectes infos = {{autre->GetIdentifiant(), autre, TGUID{}, {}, false}};
    // K comes second on purpose: X is already in the table when the conflict on K stops the call.
    infos.push_back(r.Infos(r.K)[0]);
    EXPECT_THROW(r.P->AjouterInterlocuteursConnectes(infos, r.I2.get(), true),
                 ERoutageImpossibleSilencieux);
    // This removal takes D away and finds X still unreported. X was added first, yet "deconnexion
    // D" must come before "connexion X".
    r.P->RetirerInterlocuteursConnectes(r.Infos(r.K), r.I1.get());
    EXPECT_EQ(abonnes->Evenements, (std::vector<std::string>{"deconnexion D", "connexion X"}));
}

// An entry belongs to the intermediary that declared it: the removal through I2 is ignored without
// an error, and the same list through I1 empties the entry, after which the expected intermediary
// is nil.
TEST(RoutageInterlocuteurs, UnRetraitParUnAutreIntermediaireLaisseLEntree) {
    RouteEtablie r;
    r.P->RetirerInterlocuteursConnectes(r.Infos(r.K), r.I2.get());
    EXPECT_EQ(r.P->ProvenanceAttendue(r.K).Intermediaire, static_cast<IIntermediaire*>(r.I1.get()));
    r.P->RetirerInterlocuteursConnectes(r.Infos(r.K), r.I1.get());
    EXPECT_EQ(r.P->ProvenanceAttendue(r.K).Intermediaire, nullptr);
}

// A probe has three outcomes, depending on its destination: a known route passes it on, P itself
// absorbs it in silence, and an unknown key sends a removal back through the intermediary it came
// from, so that the sender can drop its stale route.
TEST(RoutageInterlocuteurs, UneSondeEstTransmiseOuRenvoieUnRetrait) {
    RouteEtablie r;
    const TGUID inconnu = NouveauGuid();
    const TGUID source = NouveauGuid();
    // Routed through I1: handed on unchanged.
    r.P->TraiterMessageRecu(r.I2.get(), source, r.K, 0, 0x4100, {});
    ASSERT_EQ(r.I1->Messages.size(), 1u);
    // The source stays the original sender; P does not put its own identifier there when it
    // relays.
    EXPECT_EQ(r.I1->Messages[0].Source, source);
    EXPECT_EQ(r.I1->Messages[0].Autorisations, 0x4100);
    // Served here: no answer.
    r.P->TraiterMessageRecu(r.I2.get(), source, r.P->GetIdentifiant(), 0, 0x4100, {});
    EXPECT_TRUE(r.I2->Messages.empty());
    // Unknown: a removal naming it goes back.
    r.P->TraiterMessageRecu(r.I2.get(), source, inconnu, 0, 0x4100, {});
    ASSERT_EQ(r.I2->Messages.size(), 1u);
    EXPECT_EQ(r.I2->Messages[0].Autorisations, 0x102);
    // The answer is addressed to the neighbour on that channel, not to the peer that sent the
    // probe.
    EXPECT_EQ(r.I2->Messages[0].Destination, GUID_INTERLOCUTEUR_ADJACENT);
    const auto retrait =
        TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(r.I2->Messages[0].Donnees);
    // P signs the removal as declarer, while the single entry carries the unknown key both as
    // identifier and as target.
    EXPECT_EQ(retrait.IdInterlocuteurDeclarant, r.P->GetIdentifiant());
    ASSERT_EQ(retrait.InfoConnectes.size(), 1u);
    EXPECT_EQ(retrait.InfoConnectes[0].Identifiant, inconnu);
    EXPECT_EQ(retrait.InfoConnectes[0].IdCible, inconnu);
}

// The same unreadable bytes are sent once as a declaration and once as a removal: both must end in
// the routing format exception, not in a lower-level reading error.
TEST(RoutageInterlocuteurs, DesInformationsDeRoutageIllisiblesSontRefusees) {
    RouteEtablie r;
    for (std::int32_t autorisations : {0x101, 0x102}) {
        tests::AttendreErreur<EExceptionMauvaisFormatInfoRoutage>(
            [&] {
                r.P->TraiterMessageRecu(r.I1.get(), r.K, GUID_INTERLOCUTEUR_ADJACENT, 0,
                                        autorisations, Octets{1, 0, 0, 0});
            },
            u"Les informations de routage ont un format incorrect");
    }
}

TEST(RoutageInterlocuteurs, SeulLIntermediaireDuDeclarantPeutRetirerCeQuIlADeclare) {
    DeuxProcessus p;
    RefPtr<TInterlocuteur> c = NouvelInterlocuteur();
    Deconnexions fin{c.get()};
    // C gets a channel of its own to A, so its notices reach A through another end than those of
    // B.
    Canal ac = Relier(p.A.get(), c.get(), u"IAC", u"ICA");
    // C claims to be B and withdraws B from A.
    TypeInfoInterlocuteurConnectePortable b;
    b.Identifiant = b.IdCible = p.B->GetIdentifiant();
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant retrait{p.B->GetIdentifiant(), {b}};
    // The source and the declarer written in the notice both name B; only the channel it arrives
    // through differs from the notice sent further down. A must judge by the channel, not by what
    // the message says of itself.
    ac.CoteB->Injecter(p.B->GetIdentifiant(), GUID_INTERLOCUTEUR_ADJACENT, 0, 0x102,
                       retrait.Serialiser());
    EXPECT_TRUE(p.N.Table(*p.A).contains("b -> RB via IA"));
    // The same notice through B's channel is obeyed.
    p.C.CoteB->Injecter(p.B->GetIdentifiant(), GUID_INTERLOCUTEUR_ADJACENT, 0, 0x102,
                        retrait.Serialiser());
    // This success shows that the notice was well formed, so the first one was ignored because of
    // its channel and not because of its content.
    EXPECT_FALSE(p.N.Table(*p.A).contains("b -> RB via IA"));
}

TEST(RoutageInterlocuteurs, AvecIsolationUneEntreeSansGroupePrendCeluiDuDeclarant) {
    RefPtr<TInterlocuteur> p =
        Creer<TInterlocuteur>(0, nullptr, nullptr, true, nullptr, nullptr, false);
    RefPtr<TIntermediaireEnregistreur> i = Creer<TIntermediaireEnregistreur>(u"I");
    Deconnexions fin{p.get()};
    const TGUID declarant = NouveauGuid();
    TypeInfoInterlocuteurConnectePortable e;
    // No isolation group is set in this entry, which is the case under test: the receiver has to
    // fill in the declarer's identifier.
    e.Identifiant = e.IdCible = e.IdInterlocuteurOrig = NouveauGuid();
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant message{declarant, {e}};
    p->TraiterMessageRecu(i.get(), declarant, GUID_INTERLOCUTEUR_ADJACENT, 0, 0x101,
                          message.Serialiser());
    const auto infos = p->GetInfoInterlocuteursConnectes(nullptr, false);
    ASSERT_EQ(infos.size(), 3u);  // p, the entry, and the representation made for it
    for (const TypeInfoInterlocuteurConnecte& info : infos)
        if (info.Identifiant == e.Identifiant) {
            EXPECT_EQ(info.IdIsolation, declarant);
        }
    // I hears only of its own group (and of peers without one).
    EXPECT_EQ(p->GetInfoInterlocuteursConnectes(i.get(), false).size(), 3u);
    RefPtr<TIntermediaireEnregistreur> autre = Creer<TIntermediaireEnregistreur>(u"J");
    // J has declared nothing and so belongs to no group: it is told of p alone, while I, bound to
    // the declarer's group, sees the three entries.
    EXPECT_EQ(p->GetInfoInterlocuteursConnectes(autre.get(), false).size(), 1u);
}

TEST(RoutageInterlocuteurs, UnPairQueLeDeclarantADeclareLuiMemeEstRenvoyeSansRoute) {
    RefPtr<TInterlocuteur> p = NouvelInterlocuteur();
    RefPtr<TIntermediaireEnregistreur> i = Creer<TIntermediaireEnregistreur>(u"I");
    Deconnexions fin{p.get()};
    TypeInfoInterlocuteurConnectePortable e;
    e.Identifiant = e.IdCible = NouveauGuid();
    // Differs from Identifiant so that the checks at the end can tell which of the two the removal
    // names.
    e.IdInterlocuteurOrig = NouveauGuid();
    // Says that the declarer learned of this peer from p itself. Accepting the entry would make p
    // route through someone who routes back to p.
    e.IdInterlocuteurDeclarant = p->GetIdentifiant();
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant message{NouveauGuid(), {e}};
    p->TraiterMessageRecu(i.get(), message.IdInterlocuteurDeclarant, GUID_INTERLOCUTEUR_ADJACENT, 0,
                          0x101, message.Serialiser());
    // The one entry left is p's own: nothing was added for the declared peer.
    EXPECT_EQ(p->GetInfoInterlocuteursConnectes(nullptr, false).size(), 1u);
    ASSERT_EQ(i->Messages.size(), 1u);
    EXPECT_EQ(i->Messages[0].Autorisations, 0x102);
    const auto retrait =
        TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(i->Messages[0].Donnees);
    ASSERT_EQ(retrait.InfoConnectes.size(), 1u);
    // The removal names the origin of the peer, not the identifier under which it was declared.
    EXPECT_EQ(retrait.InfoConnectes[0].Identifiant, e.IdInterlocuteurOrig);
    EXPECT_EQ(retrait.InfoConnectes[0].IdCible, e.IdInterlocuteurOrig);
}

// Representations are made per origin, not per key: the second entry has another identifier but
// the same origin, so both keys must lead to the one object made for the first.
TEST(RoutageInterlocuteurs, DeuxEntreesDeMemeOriginePartagentUneRepresentation) {
    RefPtr<TInterlocuteur> p = NouvelInterlocuteur();
    RefPtr<TIntermediaireEnregistreur> i = Creer<TIntermediaireEnregistreur>(u"I");
    Deconnexions fin{p.get()};
    const TGUID origine = NouveauGuid();
    TypeInfoInterlocuteurConnectePortable e1, e2;
    e1.Identifiant = e1.IdCible = e1.IdInterlocuteurOrig = origine;
    e2.Identifiant = NouveauGuid();
    e2.IdCible = e2.IdInterlocuteurOrig = origine;
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant message{origine, {e1, e2}};
    p->TraiterMessageRecu(i.get(), origine, GUID_INTERLOCUTEUR_ADJACENT, 0, 0x101,
                          message.Serialiser());
    // Asserted because the next line takes the first element.
    ASSERT_EQ(p->GetInterlocuteursConnectes().size(), 1u);
    const RefPtr<IInterlocuteur> r = p->GetInterlocuteursConnectes()[0];
    EXPECT_EQ(r->GetIdInterlocuteurOrig(), origine);
    EXPECT_EQ(DeuxProcessus::Representation(*p, e2.Identifiant), r);
    EXPECT_EQ(DeuxProcessus::Representation(*p, origine), r);
}

// Inside one process no channel is needed: each peer serves as the intermediary of the other,
// which is why b is compared as an IIntermediaire below.
TEST(RoutageInterlocuteurs, DeuxPairsDUnProcessusSeRelientEtSeDelient) {
    RefPtr<TInterlocuteur> a = NouvelInterlocuteur();
    RefPtr<TInterlocuteur> b = NouvelInterlocuteur();
    Deconnexions fin{a.get(), b.get()};
    ConnecterInterlocuteurs(a.get(), b.get());
    EXPECT_EQ(a->GetInterlocuteursConnectes(), std::vector<RefPtr<IInterlocuteur>>{b});
    EXPECT_EQ(b->GetInterlocuteursConnectes(), std::vector<RefPtr<IInterlocuteur>>{a});
    EXPECT_EQ(a->ProvenanceAttendue(b->GetIdentifiant()).Intermediaire,
              static_cast<IIntermediaire*>(b.get()));
    DeconnecterInterlocuteurs(a.get(), b.get());
    EXPECT_TRUE(a->GetInterlocuteursConnectes().empty());
    EXPECT_TRUE(b->GetInterlocuteursConnectes().empty());
    // Undoing the link affects the pair only; a itself remains connected.
    EXPECT_TRUE(a->EstConnecte());
}

}  // namespace
}  // namespace vx
