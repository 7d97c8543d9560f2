#include "foundation/services/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

using ListeServices = std::vector<RefPtr<IServiceVelmont>>;
constexpr int kNombrePriorites = 3;

struct Listes {
    // [kind][priority]
    std::array<std::array<ListeServices, kNombrePriorites>, 2> Services;
};

// A plain pointer: the lists must outlive every static, since the
// finalisers may drain only at process end.
Listes* gListes = nullptr;
bool gBouclePrincipaleApp = false;

Listes& ListesCreees() {
    if (!gListes) {
        gListes = new Listes();
        TServicesApplication::InscrireFinalisation(cfFinalisationPrecoce);
    }
    return *gListes;
}

TypeDeclenchementServiceVelmont Genre(TypeDeclenchementServiceVelmont ADeclenchement) {
    return ADeclenchement == dsiBouclePrincApp && !gBouclePrincipaleApp ? dsiIdle : ADeclenchement;
}

// One object may be reached through several IServiceVelmont paths (a
// service whose interface extends IServiceVelmont): the registry keeps the
// one that QueryInterface gives, so that every path finds the same entry.
RefPtr<IServiceVelmont> Identite(IServiceVelmont* AService) {
    RefPtr<IServiceVelmont> service = Supports<IServiceVelmont>(AService);
    return service ? service : RefPtr<IServiceVelmont>(AService);
}

// Takes the service out of the list; the list's reference is handed to
// ARetires, so that a service freed by its removal is freed once the lists
// are consistent again.
bool Retirer(ListeServices& AListe, IServiceVelmont* AService, ListeServices& ARetires) {
    const auto it = std::find(AListe.begin(), AListe.end(), RefPtr<IServiceVelmont>(AService));
    if (it == AListe.end()) return false;
    ARetires.push_back(std::move(*it));
    AListe.erase(it);
    return true;
}

// Calls Sortir when it goes, whatever ended the run.
struct Sortie {
    explicit Sortie(IServiceVelmont* AService) : Service(AService) {}
    ~Sortie() { Service->Sortir(); }
    Sortie(const Sortie&) = delete;
    Sortie& operator=(const Sortie&) = delete;
    IServiceVelmont* Service;
};

}  // namespace

bool TServicesApplication::Ajouter(IServiceVelmont* AService,
                                   TypeDeclenchementServiceVelmont ADeclenchement,
                                   TypePrioriteServiceVelmont APriorite, bool AActiverService) {
    const RefPtr<IServiceVelmont> service = Identite(AService);
    Listes& listes = ListesCreees();
    const bool dejaInscrit = Enlever(service.get());
    listes.Services[Genre(ADeclenchement)][APriorite].push_back(service);
    if (AActiverService) service->SetActif(true);
    return !dejaInscrit;
}

bool TServicesApplication::Enlever(IServiceVelmont* AService) {
    if (!gListes) return false;
    const RefPtr<IServiceVelmont> service = Identite(AService);
    ListeServices retires;
    for (auto& priorites : gListes->Services) {
        for (ListeServices& liste : priorites) {
            if (Retirer(liste, service.get(), retires)) break;
        }
    }
    return !retires.empty();
}

namespace {

int gProfondeurInvocation = 0;

}  // namespace

int TServicesApplication::ProfondeurInvocation() {
    return gProfondeurInvocation;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceVelmont ADeclenchement) {
    const TypeDeclenchementServiceVelmont genre = Genre(ADeclenchement);
    ++gProfondeurInvocation;
    struct Fin {
        ~Fin() { --gProfondeurInvocation; }
    } fin;
    bool resultat = true;
    for (int priorite = 0; priorite < kNombrePriorites; ++priorite) {
        // A copy: the services may change the lists while they run.
        const ListeServices services = ListesCreees().Services[genre][priorite];
        for (const RefPtr<IServiceVelmont>& service : services) {
            if (!service->EstActif() || !service->Entrer()) continue;
            const Sortie sortie(service.get());
            try {
                resultat = service->Executer() && resultat;
            } catch (const Exception&) {
                // The other services still run; this run counts for nothing.
            }
        }
    }
    return resultat;
}

void TServicesApplication::Arreter() {
    if (!gListes) return;
    for (auto& priorites : gListes->Services) {
        for (ListeServices& liste : priorites) {
            // A copy: switching a service off may change the lists.
            const ListeServices services = liste;
            for (const RefPtr<IServiceVelmont>& service : services) service->SetActif(false);
            ListeServices retires;
            retires.swap(liste);
        }
    }
}

void TServicesApplication::SetBouclePrincipaleApp(bool AActive) {
    gBouclePrincipaleApp = AActive;
}

bool TServicesApplication::GetBouclePrincipaleApp() {
    return gBouclePrincipaleApp;
}

void TServicesApplication::Finaliser() {
    // Cleared first: a service freed with the lists finds no lists.
    std::unique_ptr<Listes> listes(std::exchange(gListes, nullptr));
}

}  // namespace vx
