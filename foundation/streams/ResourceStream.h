#pragma once
// TResourceStream: a read-only stream over one of the program's resources
// (see RegistreRessources.h). The bytes are read where they were
// registered, without a copy.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/streams/Stream.h"

namespace vx {

VX_RESOURCESTRING(ResourceStream_RS_RessourceIntrouvable_SS,
                  u"La ressource \"%s\" de type %s est introuvable.");
VX_RESOURCESTRING(ResourceStream_RS_EcritureInterdite,
                  u"Impossible d'écrire dans un flux de ressource en lecture seule.");

// A resource that the program does not hold.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

class TResourceStream : public TStream {
public:
    // The resource of that name and type; EResNotFound when there is none.
    explicit TResourceStream(StringView ANom, StringView AType = RT_RCDATA);

    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override;
    // Writing and changing the size raise EStreamError.
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override;
    // A position before the start raises EStreamError.
    std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) override;
    std::int64_t GetSize() override { return static_cast<std::int64_t>(FDonnees.Vue.size()); }
    void SetSize(std::int64_t ATaille) override;

    const Octet* Memoire() const { return FDonnees.Vue.data(); }

private:
    TDonneesRessource FDonnees;  // keeps the bytes alive
    std::int64_t FPosition = 0;
};

}  // namespace vx
