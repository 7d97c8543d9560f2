#include "invocation/communication/ServiceCommunication.h"

#include <vector>

#include "invocation/communication/ConditionAttenteActivation.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"

namespace vx {

namespace {

// Never destroyed: a thread given up may never end, and its destructor
// would wait for it at the process's exit.
std::vector<std::unique_ptr<TThreadCommunication>>& ThreadsAbandonnes() {
    static auto* threads = new std::vector<std::unique_ptr<TThreadCommunication>>;
    return *threads;
}

}  // namespace

TServiceCommunication::TServiceCommunication(
    RefPtr<IPointDAttacheCanauxCommunication> APointDAttache, RefPtr<IAttente> AAttente,
    bool AEncapsulerMessagesEnModeFlux)
    : FPointDAttache(std::move(APointDAttache)),
      FAttente(std::move(AAttente)),
      FEncapsulerMessagesEnModeFlux(AEncapsulerMessagesEnModeFlux),
      FAbonnes(Creer<TAbonnesServiceCommunication>(&FPileLivraisons)) {}

TServiceCommunication::~TServiceCommunication() {
    try {
        Activer(false);
    } catch (...) {
        // A closing reports through the subscribers only.
    }
    FAbonnes->Vider();
    FNotices.Vider(true);
}

RefPtr<IServiceCommunication> CreerServiceCommunication(
    RefPtr<IPointDAttacheCanauxCommunication> APointDAttache, RefPtr<IAttente> AAttente,
    bool AEncapsulerMessagesEnModeFlux) {
    return RefPtr<IServiceCommunication>(Creer<TServiceCommunication>(
        std::move(APointDAttache), std::move(AAttente), AEncapsulerMessagesEnModeFlux));
}

bool TServiceCommunication::Entrer() {
    ++FCompteurReentrance;
    return true;
}

RefPtr<IInvocateurMultiple> TServiceCommunication::GetAbonnes() {
    return RefPtr<IInvocateurMultiple>(FAbonnes.get());
}

RefPtr<IAbonneServiceCommunication> TServiceCommunication::Diffuseur() {
    return Supports<IAbonneServiceCommunication>(FAbonnes->GetDiffuseur());
}

void TServiceCommunication::Demarrer() {
    if (FThread) return;
    FThread = std::make_unique<TThreadCommunication>(RefPtr<IReveilThread>(FAttente.get()),
                                                     FPointDAttache, FEncapsulerMessagesEnModeFlux);
    FThread->Start();
}

void TServiceCommunication::Activer(bool AActif) {
    if (AActif == EstActif()) return;
    RefPtr<TConditionAttenteActivationServiceCommunication> condition(
        Creer<TConditionAttenteActivationServiceCommunication>(AActif));
    IAbonneServiceCommunication* abonne = condition.get();
    FAbonnes->Abonner(abonne, false);
    try {
        if (AActif) {
            Demarrer();
            FAttente->Attendre(condition.get(), 0);
            condition->VerifierEchec();
        } else {
            Fermer(*condition);
        }
    } catch (...) {
        FAbonnes->Desabonner(abonne);
        throw;
    }
    FAbonnes->Desabonner(abonne);
}

void TServiceCommunication::Fermer(TConditionAttenteActivationServiceCommunication& ACondition) {
    DemanderArret(false);
    ACondition.DefinirDelai(kDelaiArretMs);
    FAttente->Attendre(&ACondition, kDelaiArretMs);
    if (!FThread) return;
    DemanderArret(true);
    ACondition.DefinirDelai(kDelaiArretMs);
    FAttente->Attendre(&ACondition, kDelaiArretMs);
    if (FThread) AbandonnerThread();
}

void TServiceCommunication::AbandonnerThread() {
    // Its untaken requests and its undelivered notices stay with it.
    ThreadsAbandonnes().push_back(std::move(FThread));
    RefPtr<IAbonneServiceCommunication> diffuseur = Diffuseur();
    diffuseur->TraiterErreur(kAucunCanal,
                             ChargerChaineRessource(ServiceCommunication_RS_ThreadAbandonne));
    diffuseur->TraiterArret(FCompteurReentrance);
}

std::size_t TServiceCommunication::LibererThreadsAbandonnesTermines() {
    auto& threads = ThreadsAbandonnes();
    std::erase_if(threads, [](const std::unique_ptr<TThreadCommunication>& AThread) {
        if (!AThread->Finished()) return false;
        AThread->WaitFor();
        return true;
    });
    return threads.size();
}

void TServiceCommunication::DemanderArret(bool AForcerFermeture) {
    if (FThread) FThread->DemanderArret(AForcerFermeture);
}

void TServiceCommunication::DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees,
                                                 std::int32_t AIdEchange) {
    if (FThread) {
        FThread->DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
        ADonnees.clear();
        return;
    }
    ADonnees.clear();
    // An exchange that cannot leave fails now: its caller would otherwise
    // wait for a response that no thread will ever bring.
    if (AIdEchange != 0) throw Exception(ChargerChaineRessource(I_Interlocuteur_RS_CanalFerme));
}

void TServiceCommunication::DemanderDiffusionParametre(TCanal ACanal,
                                                       const RefPtr<IInterface>& AParametre) {
    if (FThread)
        FThread->DemanderDiffusionParametre(ACanal, AParametre);
    else
        Diffuseur()->TraiterDiffusionParametre(ACanal, AParametre);
}

void TServiceCommunication::DemanderFermetureCanal(TCanal ACanal, const String& ARaison) {
    if (FThread) FThread->DemanderFermetureCanal(ACanal, ARaison);
}

std::int32_t TServiceCommunication::NouvelIdEchange() {
    FDernierIdEchange = IdEchangeSuivant(FDernierIdEchange);
    return FDernierIdEchange;
}

bool TServiceCommunication::Executer() {
    FPileLivraisons.Traiter();
    // Work over: the wait for the thread's end in the stop handling is short.
    const bool fini = FThread && FThread->TravailTermine();
    if (FThread) FThread->RecupererParamPourService(FNotices);
    RefPtr<IAbonneServiceCommunication> diffuseur = Diffuseur();
    TObjetEmpilable* objet = nullptr;
    while (FNotices.TryDepiler(objet)) {
        std::unique_ptr<TParamPourServiceCommunication> notice(
            static_cast<TParamPourServiceCommunication*>(objet));
        notice->InvoquerAbonne(diffuseur.get());
    }
    if (!FThread) {
        // A nested turn has done the stop handling while a subscriber waited.
        diffuseur->TraiterArret(FCompteurReentrance);
        return true;
    }
    if (fini) {
        TraiterFinThread(diffuseur.get());
        return true;
    }
    return !FThread->TravailTermine();
}

void TServiceCommunication::TraiterFinThread(IAbonneServiceCommunication* ADiffuseur) {
    // The thread's own exception needs no notice here: the thread sent it
    // as an error with no channel before it ended.
    FThread->WaitFor();
    FThread->AnnulerParamDeService(ADiffuseur);
    FThread.reset();
    ADiffuseur->TraiterArret(FCompteurReentrance);
}

}  // namespace vx
