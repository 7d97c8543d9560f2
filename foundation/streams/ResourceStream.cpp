#include "foundation/streams/ResourceStream.h"

#include <algorithm>
#include <cstring>

namespace vx {

TResourceStream::TResourceStream(StringView ANom, StringView AType) {
    if (!RegistreRessources::Trouver(AType, ANom, FDonnees))
        throw EResNotFound(ResourceStream_RS_RessourceIntrouvable_SS, {ANom, AType});
}

std::int64_t TResourceStream::Read(void* ABuffer, std::int64_t ACompte) {
    const auto taille = static_cast<std::int64_t>(FDonnees.Vue.size());
    if (ACompte <= 0 || FPosition >= taille) return 0;
    const std::int64_t n = std::min(ACompte, taille - FPosition);
    std::memcpy(ABuffer, FDonnees.Vue.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TResourceStream::Write(const void*, std::int64_t) {
    throw EStreamError(ResourceStream_RS_EcritureInterdite);
}

std::int64_t TResourceStream::Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) {
    FPosition = CalculerPosition(FPosition, static_cast<std::int64_t>(FDonnees.Vue.size()),
                                 ADeplacement, AOrigine);
    return FPosition;
}

void TResourceStream::SetSize(std::int64_t) {
    throw EStreamError(ResourceStream_RS_EcritureInterdite);
}

}  // namespace vx
