#include "transport/primitives/VXBCryptExcept.h"

#include "transport/primitives/ExceptionChiffrement.h"

namespace vx::VXBCryptExcept {

NTSTATUS VerifierStatut(NTSTATUS AStatut, const ChaineRessource& ARes, StringView AFonction,
                        bool AExceptionChiffrement) {
    if (AStatut >= 0) return AStatut;
    const auto code = static_cast<std::uint32_t>(AStatut);
    if (AExceptionChiffrement) throw CreerExceptionChiffrementRes(ARes, code, AFonction);
    throw CreerExceptionCryptographieRes(ARes, code, AFonction);
}

void RendreEntreeVideValide(const std::uint8_t*& AEntree, std::uint32_t ATailleEntree) {
    static const std::uint8_t kVide[1] = {0};
    if (ATailleEntree == 0) AEntree = kVide;
}

}  // namespace vx::VXBCryptExcept
