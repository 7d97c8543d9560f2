#include "transport/primitives/ExceptionChiffrement.h"

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Format.h"
#include "platform/chiffrement/TextesStatuts.h"

namespace vx {

String TexteErreurChiffrement(std::uint32_t ACode) {
    String texte = plateforme::TexteStatutChiffrement(ACode);
    if (texte.empty()) return TexteErreurSysteme(ACode);
    while (!texte.empty() && (texte.back() < 33 || texte.back() == u'.')) texte.pop_back();
    return texte;
}

String FormaterErreurChiffrement(const ChaineRessource& ARes, std::uint32_t ACode,
                                 StringView ADetail) {
    return Format(ChargerChaineRessource(ARes), {ACode, TexteErreurChiffrement(ACode), ADetail});
}

EExceptionChiffrement CreerExceptionChiffrementRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                                   StringView ADetail) {
    return EExceptionChiffrement(FormaterErreurChiffrement(ARes, ACode, ADetail));
}

Exception CreerExceptionCryptographieRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                         StringView ADetail) {
    return Exception(FormaterErreurChiffrement(ARes, ACode, ADetail));
}

EExceptionChiffrement CreerExceptionEchecChiffrement() {
    return EExceptionChiffrement(ExceptionChiffrement_RS_EchecChiffrement);
}

}  // namespace vx
