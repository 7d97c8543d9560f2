/*
 * Lets a starting server tell a listening console that it has started. Each attempt opens the
 * "Declaration" pipe as a client, waits for the console to declare itself, obtains its service
 * proxy, makes one call and closes the connection. SignalerDemarrageServeur repeats such attempts,
 * spaced in time, until one succeeds or the allowed number is used up. The pipe names and the
 * service descriptions are also built here.
 */
#include "application/serveurslocaux/SignalementServeurAdministrable.h"

#include <functional>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/trames/Autorisations.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx {

namespace {

// The kind of client a starting server is: the one the console's proxy on
// "Declaration" is offered to.
constexpr std::int32_t kTypeClientDeclaration = 2048;

RefPtr<IInfoServiceInvocable> DescriptionSignalement(PTypeInfo AType) {
    RefPtr<TInfoServiceInvocableAuto> description = Creer<TInfoServiceInvocableAuto>(AType);
    // Both interfaces described through this function must have a method of this name, as it is
    // looked up by text and not by the compiler.
    description->GetMethodeParNom(u"SignalerDemarrageServeur")->AutorisationsSpeciales =
        AUT_SANS_CONTROLE_ACCES;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

class TConditionTest : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionTest(std::function<bool()> ATest) : FTest(std::move(ATest)) {}
    // A stop in progress ends the wait just as the test does, so a caller must check afterwards
    // what it was waiting for.
    bool AttenteTerminee(bool AArretEnCours, bool) override { return AArretEnCours || FTest(); }

private:
    std::function<bool()> FTest;
};

// The console's peer once it has declared itself on the channel (its
// peer is isolated: no other client is declared here).
RefPtr<IInterlocuteur> PeerConsole(TInterlocuteurServiceCommunication& APeer) {
    // A distant peer whose declaring identifier is its own declared itself, rather than being
    // announced by another.
    for (const RefPtr<IInterlocuteur>& i : APeer.GetInterlocuteursConnectes())
        if (i->EstDistant() && i->GetIdInterlocuteurDeclarant() == i->GetIdInterlocuteurOrig())
            return i;
    return nullptr;
}

}  // namespace

String NomTubeDeclaration(StringView APrefixe) {
    return String(APrefixe) + u"\\Declaration";
}

String NomTubeDiffusion(StringView APrefixe) {
    return String(APrefixe) + u"\\Diffusion";
}

RefPtr<IInfoServiceInvocable> DescriptionServiceSignalerServeurAdministrable() {
    return DescriptionSignalement(TypeInfo_IServiceSignalerServeurAdministrable());
}

RefPtr<IInfoServiceInvocable> DescriptionNotifieurSignalementServeurAdministrable() {
    return DescriptionSignalement(TypeInfo_INotifieurSignalementServeurAdministrable());
}

namespace {

// One connection, one call.
bool EssayerSignalerDemarrage(StringView APrefixe, const RefPtr<IAttente>& AAttente,
                              std::uint32_t ADelaiMs, const std::string& ADossier) {
    // The same delay serves twice: for this guard, handed to the invokers, and for the wait for
    // the console below.
    RefPtr<TTimeoutInterlocuteur> garde =
        Creer<TTimeoutInterlocuteur>(static_cast<std::int32_t>(ADelaiMs));
    RefPtr<TConnecteurServiceCommunication> connecteur = Creer<TConnecteurServiceCommunication>(
        RefPtr<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(
            NomTubeDeclaration(APrefixe), GENERIC_READ_WRITE, 0u, ADossier)),
        AAttente,
        RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
            kTypeClientDeclaration, AAttente, RefPtr<IGestionAttenteMaxInterlocuteur>(garde))),
        kVersionTrameCanal);
    RefPtr<TInterlocuteurServiceCommunication> peer = Creer<TInterlocuteurServiceCommunication>(
        0, RefPtr<IConnecteurServiceCommunication>(connecteur.get()), nullptr, false, nullptr,
        nullptr);
    bool signale = false;
    try {
        connecteur->Activer(true);
        const std::int64_t fin = VXTickCount::TickCount64() + ADelaiMs;
        // Filled by the condition through a reference, so it must be declared before it and stay
        // alive during the wait.
        RefPtr<IInterlocuteur> console;
        // A refused channel closes the connector's only channel: the wait
        // ends with the thread, not at the deadline.
        RefPtr<TConditionTest> condition(Creer<TConditionTest>([&] {
            console = PeerConsole(*peer);
            return console || !connecteur->EstActif() || VXTickCount::TickCount64() >= fin;
        }));
        AAttente->Attendre(condition.get(), 100);
        // Still null when the channel was refused, the deadline passed or a stop began; the
        // attempt then goes straight to closing and returns false.
        if (console) {
            console->ActiverProxies(nullptr);
            RefPtr<IServiceSignalerServeurAdministrable> service;
            // The proxies are activated first, then the service is looked for in the list before
            // being requested, so a console that does not offer it makes the attempt fail without
            // a call.
            if (console->GetListeProxies().ProxyRecense(IServiceSignalerServeurAdministrable::IID))
                service = Supports<IServiceSignalerServeurAdministrable>(
                    console->GetListeProxies().GetProxy(IServiceSignalerServeurAdministrable::IID));
            if (service) {
                service->SignalerDemarrageServeur();
                // Reached only if the call returned without an exception.
                signale = true;
            }
        }
    } catch (const Exception&) {
        AbandonnerErreur(u"SignalerDemarrageServeur");
    }
    // Closing happens after a failure too, and has its own handler so that an error here does not
    // turn a start already signalled into a failed attempt, which would be signalled again.
    try {
        connecteur->Activer(false);
        peer->SetConnecte(false);
    } catch (const Exception&) {
        AbandonnerErreur(u"SignalerDemarrageServeur.Fermeture");
    }
    return signale;
}

}  // namespace

bool SignalerDemarrageServeur(StringView APrefixe, const RefPtr<IAttente>& AAttente,
                              std::uint32_t ADelaiMs, const std::string& ADossier, int AEssais,
                              int* AEssaisFaits) {
    std::int64_t prochain = VXTickCount::TickCount64();
    for (int essai = 0; essai < AEssais; ++essai) {
        if (essai > 0) {
            // While the owner is gone nobody serves the pipes until a
            // listening console's next attempt: the tries are spread over
            // more than the consoles' retry period, so that one falls after
            // it.
            RefPtr<TConditionTest> ecart(Creer<TConditionTest>(
                [prochain] { return VXTickCount::TickCount64() >= prochain; }));
            AAttente->Attendre(ecart.get(), 100);
        }
        // Taken before the attempt, so the gap runs from start to start. If the gap were 5
        // seconds, an attempt lasting 3 would be followed by a wait of 2, and one lasting 7 by
        // none.
        prochain = VXTickCount::TickCount64() + kEcartEssaisSignalementMs;
        // Counted before the attempt, so the number includes the one that succeeds. The pointer
        // may be null, and its target is left untouched when AEssais is zero or less.
        if (AEssaisFaits) *AEssaisFaits = essai + 1;
        if (EssayerSignalerDemarrage(APrefixe, AAttente, ADelaiMs, ADossier)) return true;
    }
    return false;
}

}  // namespace vx
