#pragma once
// Fault injection for the file routines: every write, truncation, sync,
// rename and deletion of platform/fichiers and platform/systemefichiers
// passes through AvantOperationFichier (writes through
// AvantEcritureFichier) before it touches the disk.
//
// Off by default, and then one relaxed atomic load per operation. Armed by
// a test, the hook counts the operations and lets the first N run; the
// next one "crashes" in place of running: a write first puts down the
// first half of its bytes (what a power cut in the middle of a write
// leaves), then the crash. The crash is either PanneSimulee thrown (it
// derives from nothing a handler of the system catches, so it unwinds to
// the test without any error path running; destructors still close
// descriptors, as the end of a process would) or the end of the process
// on the spot (_exit, for a child process), with no clean-up at all.
//
// A third form makes that one operation fail, as a failing disk does,
// instead of crashing: a write puts down its first half, then the
// operation returns the system's I/O error (errno EIO) and the caller's
// error path runs. The hook disarms itself after that failure, so the
// caller's next attempt runs.
//
// Counting mode runs every operation and only counts, so that a test
// learns how many operations a sequence makes before crashing it at each.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vx::plateforme {

enum class OperationFichier : std::uint8_t {
    Ecriture,
    Troncature,
    Synchronisation,
    Renommage,
    Suppression,
};

// The simulated crash. Deliberately outside every exception hierarchy.
struct PanneSimulee {
    OperationFichier Operation;
    std::uint64_t Rang;  // 1 for the first operation counted
};

enum class FormePanne : std::uint8_t { Exception, FinProcessus, Echec };

// The exit status of a process ended by FormePanne::FinProcessus.
inline constexpr int kStatutFinParPanne = 86;

// Lets ANombreOperations operations run, then crashes at (or fails) the next one.
void ArmerPanne(std::uint64_t ANombreOperations, FormePanne AForme);
// Counts every operation from zero, crashing at none.
void CompterOperationsFichier();
// The operations counted since the hook was armed or set to count.
std::uint64_t OperationsFichierComptees();
// Back to the default: nothing counted, nothing crashes.
void DesarmerPanne();

namespace detail {
extern std::atomic<bool> GInjectionActive;
bool PasserOperation(OperationFichier AOperation);
bool PasserEcriture(int ADescripteur, const void* AOctets, std::size_t ATaille);
}  // namespace detail

// False when the operation must fail (errno is then EIO): the caller
// returns its error as if the system call had failed.
[[nodiscard]] inline bool AvantOperationFichier(OperationFichier AOperation) {
    if (detail::GInjectionActive.load(std::memory_order_relaxed)) [[unlikely]]
        return detail::PasserOperation(AOperation);
    return true;
}

// ADescripteur is where a torn write puts its first half.
[[nodiscard]] inline bool AvantEcritureFichier(int ADescripteur, const void* AOctets,
                                               std::size_t ATaille) {
    if (detail::GInjectionActive.load(std::memory_order_relaxed)) [[unlikely]]
        return detail::PasserEcriture(ADescripteur, AOctets, ATaille);
    return true;
}

// Arms the hook for a scope and disarms it at the end, whatever happens.
class TPanneArmee {
public:
    TPanneArmee(std::uint64_t ANombreOperations, FormePanne AForme) {
        ArmerPanne(ANombreOperations, AForme);
    }
    ~TPanneArmee() { DesarmerPanne(); }
    TPanneArmee(const TPanneArmee&) = delete;
    TPanneArmee& operator=(const TPanneArmee&) = delete;
};

}  // namespace vx::plateforme
