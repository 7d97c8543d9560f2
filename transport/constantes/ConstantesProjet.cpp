#include "transport/constantes/ConstantesProjet.h"

#include <atomic>

namespace vx {

namespace {

std::atomic<std::uint32_t> GMasqueReponseUDP{kMasqueReponseUDPParDefaut};

}  // namespace

std::uint32_t MasqueReponseUDP() {
    return GMasqueReponseUDP.load(std::memory_order_relaxed);
}

void DefinirMasqueReponseUDP(std::uint32_t AMasque) {
    GMasqueReponseUDP.store(AMasque, std::memory_order_relaxed);
}

}  // namespace vx
