#pragma once
// A stream over a file opened with the system's sharing between openers
// (platform/fichiers/PartageVerrous.h): the file must exist; an opener whose
// access or sharing clashes with an open one is refused with
// ERROR_SHARING_VIOLATION, which is how a file in use is told apart.

#include "foundation/streams/FileStream.h"
#include "platform/fichiers/PartageVerrous.h"

namespace vx {

class TFluxFichierPartage : public TStream {
public:
    // Raises EFOpenError naming the file, with the cause's platform code.
    TFluxFichierPartage(const String& ANomFichier, plateforme::AccesFichier AAcces,
                        const plateforme::PartageAcces& APartage);
    ~TFluxFichierPartage() override;
    TFluxFichierPartage(const TFluxFichierPartage&) = delete;
    TFluxFichierPartage& operator=(const TFluxFichierPartage&) = delete;

    std::int64_t Read(void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Write(const void* ABuffer, std::int64_t ACompte) override;
    std::int64_t Seek(std::int64_t ADeplacement, TSeekOrigin AOrigine) override;
    std::int64_t GetSize() override;
    void SetSize(std::int64_t ATaille) override;

    const String& NomFichier() const { return FNomFichier; }
    plateforme::DescripteurFichier Descripteur() const { return FFichier; }

private:
    [[noreturn]] void Echec(const ChaineRessource& ARes) const;

    String FNomFichier;
    plateforme::DescripteurFichier FFichier = plateforme::kDescripteurInvalide;
};

}  // namespace vx
