/*
 * Writes entries to the system's event log under a source name built once, at construction. The
 * five typed methods only choose the event type and hand over to LogMessage, which opens the
 * source when it is not open yet and then writes. Text is held in UTF-16 and converted to UTF-8
 * where it enters the platform layer.
 */
#include "foundation/journal/EventLogger.h"

#include "foundation/text/Utf.h"

namespace vx {

namespace {

// The file name without folder and extension.
String NomSansExtension(StringView AChemin) {
    // The folder is cut off first, so that a dot in a folder name is not taken for an extension:
    // "/opt/v1.2/console" gives "console". Only the last extension goes: "a.b.exe" gives "a.b".
    const std::size_t barre = AChemin.rfind(u'/');
    StringView nom = barre == StringView::npos ? AChemin : AChemin.substr(barre + 1);
    const std::size_t point = nom.rfind(u'.');
    if (point != StringView::npos) nom = nom.substr(0, point);
    return String(nom);
}

}  // namespace

TEventLogger::TEventLogger(StringView ANomExecutable, StringView AMillesime)
    : FNomSource(NomSansExtension(ANomExecutable) + u" " + String(AMillesime)) {}

TEventLogger::~TEventLogger() = default;  // the source's connection closes with it

void TEventLogger::LogMessage(StringView AMessage, TTypeEvenement AEventType,
                              std::uint32_t AMessageID, std::uint16_t ACategorie) {
    if (!EstEnregistree()) {
        // The object is made once and kept when Ouvrir fails. EstEnregistree then stays false, so
        // the next message calls Ouvrir again on the same object.
        if (!FHandleMessage) FHandleMessage = std::make_unique<plateforme::SourceJournalSysteme>();
        if (!FHandleMessage->Ouvrir(Utf16VersUtf8(FNomSource))) return;
    }
    // Reached only with an open source, so FHandleMessage is never null here.
    FHandleMessage->Ecrire(AEventType, ACategorie, AMessageID, Utf16VersUtf8(AMessage));
}

void TEventLogger::EcrireMessageErreur(StringView AMessage, std::uint32_t AMessageID,
                                       std::uint16_t ACategorie) {
    LogMessage(AMessage, TTypeEvenement::Erreur, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageAvertissement(StringView AMessage, std::uint32_t AMessageID,
                                              std::uint16_t ACategorie) {
    LogMessage(AMessage, TTypeEvenement::Avertissement, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageInformation(StringView AMessage, std::uint32_t AMessageID,
                                            std::uint16_t ACategorie) {
    LogMessage(AMessage, TTypeEvenement::Information, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageSuccesSecurite(StringView AMessage, std::uint32_t AMessageID,
                                               std::uint16_t ACategorie) {
    LogMessage(AMessage, TTypeEvenement::SuccesAudit, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageEchecSecurite(StringView AMessage, std::uint32_t AMessageID,
                                              std::uint16_t ACategorie) {
    LogMessage(AMessage, TTypeEvenement::EchecAudit, AMessageID, ACategorie);
}

}  // namespace vx
