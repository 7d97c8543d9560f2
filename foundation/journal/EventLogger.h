#pragma once
// Entries of the system's event log under a source named after the
// program: its file name without folder and extension, a blank and the
// product year ("Console 2025"). The source is registered with the log at
// the first entry, not before; a failed registration is tried again at the
// next entry. Failures are silent: the entry is lost.

#include <cstdint>
#include <memory>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "platform/journal/JournalSysteme.h"

namespace vx {

using TTypeEvenement = plateforme::TypeEvenementSysteme;

class TEventLogger : public TObject {
public:
    TEventLogger(StringView ANomExecutable, StringView AMillesime);
    ~TEventLogger() override;

    const String& NomSource() const { return FNomSource; }
    // The source is registered with the log.
    bool EstEnregistree() const { return FHandleMessage && FHandleMessage->EstOuverte(); }

    void LogMessage(StringView AMessage, TTypeEvenement AEventType, std::uint32_t AMessageID,
                    std::uint16_t ACategorie);
    void EcrireMessageErreur(StringView AMessage, std::uint32_t AMessageID,
                             std::uint16_t ACategorie);
    void EcrireMessageAvertissement(StringView AMessage, std::uint32_t AMessageID,
                                    std::uint16_t ACategorie);
    void EcrireMessageInformation(StringView AMessage, std::uint32_t AMessageID,
                                  std::uint16_t ACategorie);
    void EcrireMessageSuccesSecurite(StringView AMessage, std::uint32_t AMessageID,
                                     std::uint16_t ACategorie);
    void EcrireMessageEchecSecurite(StringView AMessage, std::uint32_t AMessageID,
                                    std::uint16_t ACategorie);

private:
    std::unique_ptr<plateforme::SourceJournalSysteme> FHandleMessage;
    String FNomSource;
};

}  // namespace vx
