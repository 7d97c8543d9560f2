#include "foundation/core/ExceptionSysteme.h"

#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {

String TexteErreurSysteme(std::uint32_t ACode) {
    String texte = plateforme::TexteErreur(ACode);
    while (!texte.empty() && (texte.back() < 33 || texte.back() == u'.')) texte.pop_back();
    return texte;
}

String FormaterErreurSysteme(StringView AFormat, std::uint32_t ACode, StringView ADetail) {
    return Format(AFormat, {ACode, TexteErreurSysteme(ACode), ADetail});
}

String FormaterErreurSystemeRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                StringView ADetail) {
    return FormaterErreurSysteme(ChargerChaineRessource(ARes), ACode, ADetail);
}

Exception CreerExceptionSysteme(StringView AFormat, std::uint32_t ACode, StringView ADetail) {
    return Exception(FormaterErreurSysteme(AFormat, ACode, ADetail));
}

Exception CreerExceptionSystemeRes(const ChaineRessource& ARes, std::uint32_t ACode,
                                   StringView ADetail) {
    return Exception(FormaterErreurSystemeRes(ARes, ACode, ADetail));
}

std::uint32_t DerniereErreurSysteme() {
    return plateforme::DerniereErreur();
}

std::uint32_t ErreurSystemeSiEchec(bool ASucces) {
    return ASucces ? 0 : DerniereErreurSysteme();
}

String FormaterDerniereErreur(StringView AFormat, StringView ADetail) {
    const std::uint32_t code = DerniereErreurSysteme();
    return FormaterErreurSysteme(AFormat, code, ADetail);
}

String FormaterDerniereErreurRes(const ChaineRessource& ARes, StringView ADetail) {
    // The last error is read before anything else can change it.
    const std::uint32_t code = DerniereErreurSysteme();
    return FormaterErreurSystemeRes(ARes, code, ADetail);
}

Exception CreerExceptionDerniereErreurChaine(StringView AFormat, StringView ADetail) {
    return Exception(FormaterDerniereErreur(AFormat, ADetail));
}

Exception CreerExceptionDerniereErreur(const ChaineRessource& ARes, StringView ADetail) {
    return Exception(FormaterDerniereErreurRes(ARes, ADetail));
}

}  // namespace vx
