#include "foundation/services/ServiceVelmontGestionThreadSecondaire.h"

#include "foundation/services/ServicesApplication.h"

namespace vx {

namespace {

// Frees the thread object when it goes, whatever ended TraitementTermine.
struct LiberationThread {
    explicit LiberationThread(std::unique_ptr<TThread>& AThread) : Thread(AThread) {}
    ~LiberationThread() { Thread.reset(); }
    LiberationThread(const LiberationThread&) = delete;
    LiberationThread& operator=(const LiberationThread&) = delete;
    std::unique_ptr<TThread>& Thread;
};

}  // namespace

void TServiceTraitementLongBloquantThreadSecondaire::Inscrire() {
    TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

void TServiceTraitementLongBloquantThreadSecondaire::SetActif(bool AActif) {
    if (AActif || !FThread) return;
    FThread->WaitFor();
    FThread.reset();
}

bool TServiceTraitementLongBloquantThreadSecondaire::Executer() {
    if (!FThread || !FThread->Finished()) return true;
    TServicesApplication::Enlever(this);
    FThread->WaitFor();
    {
        const LiberationThread liberation(FThread);
        TraitementTermine();
    }
    ApresTraitement();
    return true;
}

bool TServiceTraitementLongBloquantThreadSecondaire::Entrer() {
    if (FCompteurEntrees != 0) return false;
    FCompteurEntrees = 1;
    return true;
}

}  // namespace vx
