#include "transport/certificats/DialoguesCertificats.h"

#include <mutex>

namespace vx {

namespace {

std::mutex GVerrou;
RefPtr<IDialoguesCertificats> GDialogues;

RefPtr<IDialoguesCertificats> Requis() {
    RefPtr<IDialoguesCertificats> LDialogues = DialoguesCertificats();
    if (!LDialogues) throw Exception(DialoguesCertificats_RS_NonDisponibles);
    return LDialogues;
}

}  // namespace

RefPtr<IDialoguesCertificats> DialoguesCertificats() {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    return GDialogues;
}

RefPtr<IDialoguesCertificats> DefinirDialoguesCertificats(
    RefPtr<IDialoguesCertificats> ADialogues) {
    std::lock_guard<std::mutex> LGarde(GVerrou);
    return std::exchange(GDialogues, std::move(ADialogues));
}

void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                    const RefPtr<IMagasinCertificats>& AMagasin,
                                    bool AOrdinateurLocal) {
    Requis()->ImporterCertificatParAssistant(AParent, ATitre, AMagasin, AOrdinateurLocal);
}

void AfficherCertificat(void* AParent, const RefPtr<ICertificat>& ACertificat) {
    Requis()->AfficherCertificat(AParent, ACertificat);
}

RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin, void* AParent) {
    return Requis()->ChoisirCertificat(AMagasin, AParent);
}

}  // namespace vx
