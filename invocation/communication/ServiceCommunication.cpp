#include "invocation/communication/ServiceCommunication.h"

#include <vector>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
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
        AbandonnerErreur(u"TServiceCommunication.~TServiceCommunication");
    }
    RendreEmprunts();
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
    TGardeSortie desabonnement([&] { FAbonnes->Desabonner(abonne); });
    if (AActif) {
        Demarrer();
        FAttente->Attendre(condition.get(), 0);
        condition->VerifierEchec();
    } else {
        Fermer(*condition);
    }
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
    RendreEmprunts(false);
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
        FThread->EnvoyerDonnees(ACanal, std::move(ADonnees), AIdEchange, ResultatsPrisSansReveil());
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

void TServiceCommunication::AttendreReponseSur(TCanal ACanal) {
    Emprunter(ACanal);
}

void TServiceCommunication::Emprunter(TCanal ACanal) {
    if (!FThread || FEmprunts.contains(ACanal)) return;
    RefPtr<ISurveillanceDescripteurs> surveillance =
        Supports<ISurveillanceDescripteurs>(BouclePrincipale());
    plateforme::THandle handle;
    if (!surveillance || !FThread->EmprunterCanal(ACanal, handle)) return;
    FEmprunts[ACanal] = {handle, surveillance};
    // The loop holds the service while it watches for it.
    RefPtr<TServiceCommunication> garde(this);
    surveillance->Surveiller(handle, [garde, ACanal] { garde->LireEmprunt(ACanal); });
}

void TServiceCommunication::LireEmprunt(TCanal ACanal) {
    // Its results wake nobody: the loop runs its idle services, and so
    // this service's delivery, before it sleeps again.
    if (!FThread || !FThread->LireCanalEmprunte(ACanal, true)) Rendre(ACanal);
}

void TServiceCommunication::Rendre(TCanal ACanal, bool AAuThread) {
    const auto it = FEmprunts.find(ACanal);
    if (it == FEmprunts.end()) return;
    const TEmprunt emprunt = std::move(it->second);
    FEmprunts.erase(it);
    emprunt.Surveillance->RetirerSurveillance(emprunt.Handle);
    if (FThread && AAuThread) FThread->RendreCanal(ACanal);
}

void TServiceCommunication::RendreEmprunts(bool AAuThread) {
    while (!FEmprunts.empty()) Rendre(FEmprunts.begin()->first, AAuThread);
}

std::int32_t TServiceCommunication::NouvelIdEchange() {
    FDernierIdEchange = IdEchangeSuivant(FDernierIdEchange);
    return FDernierIdEchange;
}

bool TServiceCommunication::Executer() {
    FPileLivraisons.Traiter();
    // Work over: the wait for the thread's end in the stop handling is short.
    const bool fini = FThread && FThread->TravailTermine();
    RefPtr<IAbonneServiceCommunication> diffuseur = Diffuseur();
    Livrer(diffuseur.get());
    RevoirEmprunts();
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

void TServiceCommunication::RevoirEmprunts() {
    if (!FThread) return;
    TCanal seul = kAucunCanal;
    const int unique = FThread->CanalOuvertSeul(seul);
    // Unknown while the thread is in a turn: next time.
    if (unique < 0) return;
    // A call that lent a channel has its answer: the thread reads it again,
    // unless it is the one channel open. A channel closed meanwhile (its
    // descriptor gone from under the loop's watch) goes at once.
    const bool attente = FAttente->AttenteEnCours();
    std::vector<TCanal> rendus;
    for (const auto& [canal, emprunt] : FEmprunts)
        if ((!attente && (unique == 0 || canal != seul)) || FThread->EstCanalOuvert(canal) == 0)
            rendus.push_back(canal);
    for (const TCanal canal : rendus) Rendre(canal);
    if (unique == 1) Emprunter(seul);
}

bool TServiceCommunication::ResultatsPrisSansReveil() const {
    const int profondeur = TServicesApplication::ProfondeurInvocation();
    return profondeur == 0 || (FLivraisons > 0 && profondeur == FProfondeurLivraison);
}

void TServiceCommunication::Livrer(IAbonneServiceCommunication* ADiffuseur) {
    ++FLivraisons;
    struct Fin {
        std::int32_t& Livraisons;
        int& Profondeur;
        int Precedente;
        ~Fin() {
            --Livraisons;
            Profondeur = Precedente;
        }
    } fin{FLivraisons, FProfondeurLivraison, FProfondeurLivraison};
    FProfondeurLivraison = TServicesApplication::ProfondeurInvocation();
    do {
        if (FThread) FThread->RecupererParamPourService(FNotices);
        TObjetEmpilable* objet = nullptr;
        while (FNotices.TryDepiler(objet)) {
            std::unique_ptr<TParamPourServiceCommunication> notice(
                static_cast<TParamPourServiceCommunication*>(objet));
            notice->InvoquerAbonne(ADiffuseur);
        }
    } while (FThread && FThread->ResultatsSansReveil());
}

void TServiceCommunication::TraiterFinThread(IAbonneServiceCommunication* ADiffuseur) {
    // The thread's own exception needs no notice here: the thread sent it
    // as an error with no channel before it ended.
    RendreEmprunts();
    FThread->WaitFor();
    FThread->AnnulerParamDeService(ADiffuseur);
    FThread.reset();
    ADiffuseur->TraiterArret(FCompteurReentrance);
}

}  // namespace vx
