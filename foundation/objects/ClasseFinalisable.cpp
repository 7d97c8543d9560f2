#include "foundation/objects/ClasseFinalisable.h"

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

namespace {

// Each thread's list lives on the heap behind a plain pointer, so that it
// can still be reached at process end after the thread's own storage has
// been torn down.
thread_local TypeClassesFinalisables* tListeThread = nullptr;

struct EtatFinalisation;
EtatFinalisation& Etat();

struct GardeListeThread {
    ~GardeListeThread();
};
thread_local GardeListeThread tGarde;

struct EtatFinalisation {
    std::mutex Verrou;
    TypeClassesFinalisables Precoce;
    TypeClassesFinalisables Tardive;
    // The main thread's list, kept when its thread storage goes before the
    // process-end drain.
    TypeClassesFinalisables ThreadPrincipal;
    std::thread::id IdPrincipal = std::this_thread::get_id();
    bool Fini = false;

    // The finalisation at process end.
    ~EtatFinalisation() {
        TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
        Fini = true;
    }
};

EtatFinalisation& Etat() {
    static EtatFinalisation etat;
    return etat;
}
// Built during static initialisation, on the main thread, so that it is
// destroyed (and drains the late list) after the objects built later.
[[maybe_unused]] EtatFinalisation& gEtat = Etat();

GardeListeThread::~GardeListeThread() {
    std::unique_ptr<TypeClassesFinalisables> liste(std::exchange(tListeThread, nullptr));
    if (!liste || liste->empty()) return;
    EtatFinalisation& e = Etat();
    if (std::this_thread::get_id() == e.IdPrincipal && !e.Fini) {
        std::lock_guard verrou(e.Verrou);
        for (auto& c : *liste) e.ThreadPrincipal.push_back(std::move(c));
    }
    // Another thread that ends without draining its list never runs it.
}

TypeClassesFinalisables& ListeDuThread() {
    if (!tListeThread) {
        (void)&tGarde;  // make sure the guard exists for this thread
        tListeThread = new TypeClassesFinalisables();
    }
    return *tListeThread;
}

// Takes the last class out of a list, under the lock when the list is shared.
bool Retirer(TypeClassesFinalisables& liste, std::mutex* verrou, TypeClasseFinalisable& classe,
             std::size_t& tailleApres) {
    std::unique_lock<std::mutex> garde;
    if (verrou) garde = std::unique_lock(*verrou);
    if (liste.empty()) return false;
    classe = std::move(liste.back());
    liste.pop_back();
    tailleApres = liste.size();
    return true;
}

std::size_t Taille(TypeClassesFinalisables& liste, std::mutex* verrou) {
    std::unique_lock<std::mutex> garde;
    if (verrou) garde = std::unique_lock(*verrou);
    return liste.size();
}

void Drainer(TypeClassesFinalisables& liste, std::mutex* verrou) {
    int croissances = 0;
    TypeClasseFinalisable classe;
    std::size_t tailleApres = 0;
    while (Retirer(liste, verrou, classe, tailleApres)) {
        try {
            classe.Finaliser();
        } catch (...) {
            // A failing finaliser is dropped; the class has left the list.
            AbandonnerErreur(u"TClasseFinalisable.Drainer");
        }
        if (Taille(liste, verrou) > tailleApres &&
            ++croissances > TClasseFinalisable::kCroissancesMax)
            return;
    }
}

void DrainerThread() {
    EtatFinalisation& e = Etat();
    if (tListeThread) Drainer(*tListeThread, nullptr);
    if (std::this_thread::get_id() == e.IdPrincipal) Drainer(e.ThreadPrincipal, &e.Verrou);
}

}  // namespace

void TClasseFinalisable::InscrireFinalisation(const TypeClasseFinalisable& AClasse,
                                              TypeGenreClasseFinalisable AGenre) {
    EtatFinalisation& e = Etat();
    switch (AGenre) {
        case cfFinalisationPrecoce: {
            std::lock_guard verrou(e.Verrou);
            e.Precoce.push_back(AClasse);
            break;
        }
        case cfFinalisationTardive: {
            std::lock_guard verrou(e.Verrou);
            e.Tardive.push_back(AClasse);
            break;
        }
        case cfFinalisationThread:
            ListeDuThread().push_back(AClasse);
            break;
    }
}

void TClasseFinalisable::FinaliserTout(TypeGenreClasseFinalisable AGenre) {
    EtatFinalisation& e = Etat();
    switch (AGenre) {
        case cfFinalisationPrecoce:
            Drainer(e.Precoce, &e.Verrou);
            DrainerThread();
            break;
        case cfFinalisationTardive:
            Drainer(e.Precoce, &e.Verrou);
            DrainerThread();
            Drainer(e.Tardive, &e.Verrou);
            break;
        case cfFinalisationThread:
            DrainerThread();
            break;
        default:
            break;
    }
}

std::size_t TClasseFinalisable::NombreInscrites(TypeGenreClasseFinalisable AGenre) {
    EtatFinalisation& e = Etat();
    switch (AGenre) {
        case cfFinalisationPrecoce:
            return Taille(e.Precoce, &e.Verrou);
        case cfFinalisationTardive:
            return Taille(e.Tardive, &e.Verrou);
        case cfFinalisationThread:
            return tListeThread ? tListeThread->size() : 0;
    }
    return 0;
}

}  // namespace vx
