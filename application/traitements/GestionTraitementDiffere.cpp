/*
 * Holds two queues of treatments and a registry of menu items, and feeds the queues to the UI
 * thread through two registered services. Work of whatever kind ends in Enfiler, which appends it
 * and turns the timer on. A service, once let in, calls ExecuterUnTraitement, which polls its
 * queue in order, takes out the first ready treatment, runs it and sets the timer from what is
 * left in both queues. The services share one entry counter, so a loop nested inside a running
 * treatment cannot start another through them.
 */
#include "application/traitements/GestionTraitementDiffere.h"

#include <algorithm>
#include <utility>

#include "foundation/services/ServicesApplication.h"

namespace vx {

namespace {

// A timer for a loop that has none to give (or no loop at all): it only
// remembers its state.
class TMinuterieInerte : public Implements<TObjetInterfacable, IMinuterie> {
public:
    explicit TMinuterieInerte(std::uint32_t AIntervalle) : FIntervalle(AIntervalle) {}
    void SetActive(bool AActive) override { FActive = AActive; }
    bool GetActive() override { return FActive; }
    void SetIntervalle(std::uint32_t AIntervalle) override { FIntervalle = AIntervalle; }
    std::uint32_t GetIntervalle() override { return FIntervalle; }

private:
    std::uint32_t FIntervalle;
    bool FActive = false;
};

}  // namespace

// The service of one queue. Both services share the manager's counter, so
// that neither queue is served while any treatment runs.
class TGestionTraitementDiffere::TServiceTraitementDiffere
    : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    TServiceTraitementDiffere(TGestionTraitementDiffere* AGestion, bool ABouclePrincipale)
        : FGestion(AGestion), FBouclePrincipale(ABouclePrincipale) {}
    bool EstActif() override { return true; }
    void SetActif(bool) override {}
    // The result goes back to the loop as it is: false asks for another pass at once.
    bool Executer() override { return FGestion->ExecuterUnTraitement(FBouclePrincipale); }
    bool Entrer() override {
        // The counter goes from 0 to 1 and no higher. Sortir decrements without a test, so it may
        // only follow an Entrer that returned true.
        if (FGestion->FCompteurEntrees != 0) return false;
        FGestion->FCompteurEntrees = 1;
        return true;
    }
    void Sortir() override { --FGestion->FCompteurEntrees; }

private:
    TGestionTraitementDiffere* FGestion;  // the manager unregisters its services before it goes
    bool FBouclePrincipale;
};

TGestionTraitementDiffere::TGestionTraitementDiffere(RefPtr<IBouclePrincipale> ABoucle)
    : FBoucle(ABoucle ? std::move(ABoucle) : BouclePrincipale()) {
    // The timer must exist before the services are registered below, because a pass ends by
    // setting it without a null test.
    RefPtr<IMinuteriesBoucle> minuteries;
    if (FBoucle && Supports(FBoucle.get(), minuteries))
        FMinuterie = minuteries->CreerMinuterie(kIntervalleMinuterie, nullptr);
    // The timer only wakes the loop: its messages end a sleep, and the next
    // idle moment serves the queues.
    if (!FMinuterie) FMinuterie = RefPtr<IMinuterie>(Creer<TMinuterieInerte>(kIntervalleMinuterie));
    FServiceIdle = RefPtr<IServiceVelmont>(Creer<TServiceTraitementDiffere>(this, false));
    TServicesApplication::Ajouter(FServiceIdle.get(), dsiIdle, psiEnPremier, true);
    FServiceBoucle = RefPtr<IServiceVelmont>(Creer<TServiceTraitementDiffere>(this, true));
    TServicesApplication::Ajouter(FServiceBoucle.get(), dsiBouclePrincApp, psiEnPremier, true);
}

TGestionTraitementDiffere::~TGestionTraitementDiffere() {
    // The services hold a plain pointer to this object, so both are unregistered here, before the
    // members they would reach are destroyed.
    FMinuterie = nullptr;
    TServicesApplication::Enlever(FServiceIdle.get());
    TServicesApplication::Enlever(FServiceBoucle.get());
    FServiceIdle = nullptr;
    FServiceBoucle = nullptr;
    // The queued treatments are released unrun.
}

bool TGestionTraitementDiffere::ApplicationTerminee() const {
    // Without a loop the application counts as still running, so treatments are not dropped on
    // that account.
    return FBoucle && FBoucle->EstTermine();
}

void TGestionTraitementDiffere::InscrireMenu(IMenu* AMenu) {
    if (AMenu) InscrireNiveau(AMenu->GetElements());
}

void TGestionTraitementDiffere::InscrireNiveau(const std::vector<RefPtr<IElementMenu>>& AElements) {
    for (const auto& element : AElements) {
        // An unnamed item cannot be found by name, and a duplicate would
        // hide the first one: each is left out alone, its level goes on.
        const String nom = element->GetNom();
        if (!nom.empty() && !FElementsMenu.contains(nom)) FElementsMenu.emplace(nom, element);
        // Runs for skipped items too, so a named child of an unnamed parent is still registered. A
        // parent comes before its children: if both are called "Fichier", the parent keeps the
        // name.
        InscrireNiveau(element->GetSousElements());
    }
}

void TGestionTraitementDiffere::InscrireItemMenu(IElementMenu* AElement) {
    const String nom = AElement->GetNom();
    if (FElementsMenu.contains(nom))
        throw Exception(GestionTraitementDiffere_RS_NomDejaInscrit_S, {nom});
    // The registry holds a reference to the item, and nothing in this class takes an entry out
    // again.
    FElementsMenu.emplace(nom, RefPtr<IElementMenu>(AElement));
}

void TGestionTraitementDiffere::Enfiler(ITraitementDiffere* ATraitement, bool ABouclePrincipale) {
    File(ABouclePrincipale).emplace_back(ATraitement);
    FMinuterie->SetActive(true);
}

bool TGestionTraitementDiffere::AjouterNotifyEvent(TNotifyEventObjet AEvenement, TObject* AEmetteur,
                                                   bool ABouclePrincipale) {
    Enfiler(Creer<TTraitementDiffereNotifyEvent>(std::move(AEvenement), AEmetteur),
            ABouclePrincipale);
    return true;
}

bool TGestionTraitementDiffere::AjouterNotifyEvent(TNotifyEventObjet AEvenement,
                                                   std::unique_ptr<TObject> AEmetteur,
                                                   bool ABouclePrincipale) {
    Enfiler(Creer<TTraitementDiffereNotifyEvent>(std::move(AEvenement), std::move(AEmetteur)),
            ABouclePrincipale);
    return true;
}

bool TGestionTraitementDiffere::ExecuterItemMenu(const String& ANom, IInterface* AEmetteur,
                                                 bool AImmediat, bool ABouclePrincipale) {
    // Handler and enabled state are tested now, even for a deferred click, so a refusal is known
    // to the caller at once.
    auto it = FElementsMenu.find(ANom);
    if (it == FElementsMenu.end()) return false;
    // A reference of its own rather than the map's, so the item lasts through the click whatever
    // the handler does to the registry.
    const RefPtr<IElementMenu> element = it->second;
    if (!element->AGestionnaireClic() || !element->GetActif()) return false;
    IInterface* emetteur = AEmetteur ? AEmetteur : static_cast<IInterface*>(element.get());
    if (!AImmediat) {
        Enfiler(Creer<TTraitementDiffereMenu>(element, RefPtr<IInterface>(emetteur)),
                ABouclePrincipale);
        return true;
    }
    try {
        element->Cliquer(emetteur);
        return true;
    } catch (...) {
        // Any exception becomes false here, EAbort included; ABouclePrincipale plays no part in an
        // immediate click.
        return false;
    }
}

bool TGestionTraitementDiffere::AjouterTraitement(ITraitementDiffere* ATraitement,
                                                  bool ABouclePrincipale) {
    Enfiler(ATraitement, ABouclePrincipale);
    return true;
}

bool TGestionTraitementDiffere::AjouterCallback(std::function<void()> AMethode,
                                                bool ABouclePrincipale) {
    Enfiler(Creer<TTraitementDiffereCallback>(std::move(AMethode)), ABouclePrincipale);
    return true;
}

bool TGestionTraitementDiffere::ExisteTraitementEnAttente() {
    return !FFileIdle.empty() || !FFileBoucle.empty();
}

bool TGestionTraitementDiffere::ContientTraitement(const String& ANom) {
    for (const TFile* file : {&FFileBoucle, &FFileIdle})
        for (const auto& traitement : *file)
            if (traitement->GetNom() == ANom) return true;
    return false;
}

void TGestionTraitementDiffere::ViderTraitements() {
    // Moved out first: a treatment released here may queue another one.
    TFile idle = std::move(FFileIdle);
    TFile boucle = std::move(FFileBoucle);
    // The locals release the treatments at the closing brace, after both queues are emptied, so
    // one queued by a destructor stays in its queue. The timer is not touched: the next pass sets
    // it.
    FFileIdle.clear();
    FFileBoucle.clear();
}

void TGestionTraitementDiffere::Retirer(TFile& AFile, ITraitementDiffere* ATraitement) {
    // Compares by identity and takes out one entry at most; finding none is normal, since a
    // treatment may have emptied the queue itself. Callers keep their own reference, so the erase
    // does not destroy the object they are using.
    auto it = std::find_if(AFile.begin(), AFile.end(), [&](const RefPtr<ITraitementDiffere>& AT) {
        return AT.get() == ATraitement;
    });
    if (it != AFile.end()) AFile.erase(it);
}

bool TGestionTraitementDiffere::ExecuterUnTraitement(bool ABouclePrincipale) {
    TFile& file = File(ABouclePrincipale);
    RefPtr<ITraitementDiffere> choisi;
    // The timer follows the queues however the pass ends, but a GetEtat
    // whose exception goes up leaves it as it was.
    bool resultat = true;
    // GetEtat may queue or remove treatments, which would invalidate iterators into the live
    // queue. The copy also keeps each treatment alive; newcomers are polled from the next pass on.
    const TFile instantane = file;
    for (const auto& traitement : instantane) {
        TypeEtatTraitementDiffere etat;
        try {
            etat = traitement->GetEtat(ApplicationTerminee());
        } catch (const Exception& e) {
            // Taken out before the exception is offered to it, so a treatment whose GetEtat raises
            // is not polled again, handled or not.
            Retirer(file, traitement.get());
            if (!traitement->TraiterException(false, e)) throw;
            continue;
        }
        if (etat == etdExecuter) {
            choisi = traitement;
            break;
        }
        if (etat == etdAbandonner) Retirer(file, traitement.get());
    }
    if (choisi) {
        // Out of the queue before it runs, so it can queue itself again and ContientTraitement no
        // longer reports it.
        Retirer(file, choisi.get());
        try {
            choisi->Executer();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            choisi->TraiterException(true, e);
        }
        // With states wait, drop, ready, ready, the second is removed, the third runs and two
        // remain: false. When nothing is ready resultat stays true even if some wait, so the loop
        // can sleep until the timer instead of spinning.
        resultat = file.empty();
    }
    FMinuterie->SetActive(ExisteTraitementEnAttente());
    return resultat;
}

}  // namespace vx
