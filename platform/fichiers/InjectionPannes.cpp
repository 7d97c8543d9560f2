#include "platform/fichiers/InjectionPannes.h"

#include <unistd.h>

#include <cerrno>

namespace vx::plateforme {

namespace detail {
std::atomic<bool> GInjectionActive{false};
}  // namespace detail

namespace {

std::atomic<std::uint64_t> GComptees{0};
std::atomic<std::uint64_t> GPermises{0};
std::atomic<bool> GCompterSeulement{false};
std::atomic<FormePanne> GForme{FormePanne::Exception};

// The rank of this operation, and whether it is the one that crashes.
bool EstLaPanne(std::uint64_t& ARang) {
    ARang = GComptees.fetch_add(1, std::memory_order_relaxed) + 1;
    return !GCompterSeulement.load(std::memory_order_relaxed) &&
           ARang > GPermises.load(std::memory_order_relaxed);
}

// The crash, or the failure the caller reports (false).
bool Planter(OperationFichier AOperation, std::uint64_t ARang) {
    const FormePanne forme = GForme.load(std::memory_order_relaxed);
    if (forme == FormePanne::FinProcessus) ::_exit(kStatutFinParPanne);
    // Disarmed first: the unwinding (or the caller's error path) closes
    // descriptors and may write again.
    detail::GInjectionActive.store(false, std::memory_order_relaxed);
    if (forme == FormePanne::Echec) {
        errno = EIO;
        return false;
    }
    throw PanneSimulee{AOperation, ARang};
}

}  // namespace

void ArmerPanne(std::uint64_t ANombreOperations, FormePanne AForme) {
    GComptees.store(0, std::memory_order_relaxed);
    GPermises.store(ANombreOperations, std::memory_order_relaxed);
    GForme.store(AForme, std::memory_order_relaxed);
    GCompterSeulement.store(false, std::memory_order_relaxed);
    detail::GInjectionActive.store(true, std::memory_order_seq_cst);
}

void CompterOperationsFichier() {
    GComptees.store(0, std::memory_order_relaxed);
    GCompterSeulement.store(true, std::memory_order_relaxed);
    detail::GInjectionActive.store(true, std::memory_order_seq_cst);
}

std::uint64_t OperationsFichierComptees() {
    return GComptees.load(std::memory_order_relaxed);
}

void DesarmerPanne() {
    detail::GInjectionActive.store(false, std::memory_order_seq_cst);
    GCompterSeulement.store(false, std::memory_order_relaxed);
    // Nothing counted: a later reader must not see the last test's count.
    GComptees.store(0, std::memory_order_relaxed);
}

namespace detail {

bool PasserOperation(OperationFichier AOperation) {
    std::uint64_t rang = 0;
    return !EstLaPanne(rang) || Planter(AOperation, rang);
}

bool PasserEcriture(int ADescripteur, const void* AOctets, std::size_t ATaille) {
    std::uint64_t rang = 0;
    if (!EstLaPanne(rang)) return true;
    // A torn write: the first half reaches the file, the rest never does.
    if (ATaille > 1 && ADescripteur >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(ADescripteur, AOctets, ATaille / 2);
    }
    return Planter(OperationFichier::Ecriture, rang);
}

}  // namespace detail

}  // namespace vx::plateforme
