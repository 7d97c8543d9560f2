#include "invocation/invocateurs/InvocateurServiceInterlocuteur.h"

#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/invocateurs/ProvenanceAttendue.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

namespace {

// The longest sleep between two checks of a guarded wait: the guard's idle
// service runs at least that often.
constexpr std::uint64_t kPeriodeAttenteSurveillee = 500;

// The pending subscription of one synchronous call. A wait that ends
// without the manager ending the subscription (the application stops, the
// request could not leave) takes it out at once: nothing will answer it any
// more, and a late response finds no one.
class TAbonnementAppel {
public:
    TAbonnementAppel(IInterlocuteur* APeer, const TGUID& ACible, bool AInterruptible)
        : FReponses(APeer->GetGestionnaireReponses()),
          FAbonne(Creer<TAbonneReponseServiceInvocableSynchrone>(AInterruptible)),
          FNumero(FReponses->Abonner(FAbonne, ProvenanceAttendue(APeer, ACible))) {}
    ~TAbonnementAppel() {
        if (FAbonne->EstToujoursAbonne()) FReponses->Terminer(FNumero, true, String());
    }
    TAbonnementAppel(const TAbonnementAppel&) = delete;
    TAbonnementAppel& operator=(const TAbonnementAppel&) = delete;

    std::uint32_t Numero() const { return static_cast<std::uint32_t>(FNumero); }
    TAbonneReponseServiceInvocableSynchrone& Abonne() const { return *FAbonne; }

private:
    RefPtr<IGestionnaireReponsesServicesInvocables> FReponses;
    RefPtr<TAbonneReponseServiceInvocableSynchrone> FAbonne;
    std::int32_t FNumero;
};

// An exchange watched by a guard for as long as the call waits.
class TEchangeSurveille {
public:
    TEchangeSurveille(IGestionAttenteMaxInterlocuteur* AGestion, IInterlocuteur* APeer,
                      const TGUID& AIdSource, const TGUID& ACible, std::uint32_t ANumero,
                      std::int32_t AAutorisations)
        : FGestion(AGestion), FInterlocuteur(APeer), FNumero(ANumero) {
        if (FGestion) FGestion->DebutEchange(APeer, AIdSource, ACible, ANumero, AAutorisations);
    }
    ~TEchangeSurveille() {
        if (FGestion) FGestion->FinEchange(FInterlocuteur, FNumero);
    }
    TEchangeSurveille(const TEchangeSurveille&) = delete;
    TEchangeSurveille& operator=(const TEchangeSurveille&) = delete;

private:
    IGestionAttenteMaxInterlocuteur* FGestion;
    IInterlocuteur* FInterlocuteur;
    std::uint32_t FNumero;
};

}  // namespace

void TInvocateurServiceInterlocuteur::Invoquer(Octets& AResultat, const TGUID& AGuidService,
                                               std::int32_t AIndiceMethode, Octets& AParametres,
                                               std::int32_t AAutorisations, bool AAsynchrone) {
    AResultat.clear();
    if (!AAsynchrone) {
        InvoquerSynchrone(AResultat, AGuidService, AIndiceMethode, AParametres, AAutorisations);
        return;
    }
    IInterlocuteur* peer = Interlocuteur().get();
    const Octets annexes = peer->GetDonneesAnnexes(AAutorisations);
    peer->TransmettreRequete(peer->GetIdentifiant(), FCible, 0, AAutorisations, AGuidService,
                             AIndiceMethode, AParametres, annexes);
}

void TInvocateurServiceInterlocuteur::InvoquerSynchrone(Octets& AResultat,
                                                        const TGUID& AGuidService,
                                                        std::int32_t AIndiceMethode,
                                                        Octets& AParametres,
                                                        std::int32_t AAutorisations) {
    IInterlocuteur* peer = Interlocuteur().get();
    const TGUID source = peer->GetIdentifiant();
    // Registered before the annex data are collected: the collection then
    // counts this call as its own (a failure ends it), and a nested call
    // whose collection fails while this one waits does not end it.
    TAbonnementAppel abonnement(peer, FCible, (AAutorisations & AUT_NON_INTERRUPTIBLE) == 0);
    const Octets annexes = peer->GetDonneesAnnexes(AAutorisations);
    // Watched before the request leaves: a call the guard refuses must not
    // run on the server while its caller is told it failed.
    TEchangeSurveille echange(FGestionAttenteMax.get(), peer, source, FCible, abonnement.Numero(),
                              AAutorisations);
    peer->TransmettreRequete(source, FCible, abonnement.Numero(), AAutorisations, AGuidService,
                             AIndiceMethode, AParametres, annexes);
    AParametres.clear();
    if (!FAttente) FAttente = Creer<TAttenteBouclePrincipale>(BouclePrincipale());
    abonnement.Abonne().Attendre(AResultat, FAttente.get(),
                                 FGestionAttenteMax ? kPeriodeAttenteSurveillee : 0);
}

}  // namespace vx
