#pragma once
// The certificate dialogs (import, view, choice) belong to the window layer,
// which registers them here at start-up; the screens call the three
// functions below. Without a window layer (services, tools) they raise
// "Les dialogues de certificats ne sont pas disponibles.".

#include "foundation/core/ChaineRessource.h"
#include "transport/certificats/Certificat.h"

namespace vx {

VX_RESOURCESTRING(DialoguesCertificats_RS_NonDisponibles,
                  u"Les dialogues de certificats ne sont pas disponibles.");

class IDialoguesCertificats : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0B7C1A-3D2F-4A8B-9C61-7F4E2B1D8A05}");

    // Imports certificates only, into AMagasin (the destination cannot be
    // changed), for the local machine or the current user.
    virtual void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                                const RefPtr<IMagasinCertificats>& AMagasin,
                                                bool AOrdinateurLocal) = 0;
    // Shows the certificate; its properties cannot be edited nor the
    // certificate added to a store from there.
    virtual void AfficherCertificat(void* AParent, const RefPtr<ICertificat>& ACertificat) = 0;
    // The certificate the user chose in AMagasin; nil when cancelled.
    virtual RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin,
                                                  void* AParent) = 0;
};

// The registered dialogs (nil when none); returns the ones replaced.
RefPtr<IDialoguesCertificats> DialoguesCertificats();
RefPtr<IDialoguesCertificats> DefinirDialoguesCertificats(RefPtr<IDialoguesCertificats> ADialogues);

void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                    const RefPtr<IMagasinCertificats>& AMagasin,
                                    bool AOrdinateurLocal);
void AfficherCertificat(void* AParent, const RefPtr<ICertificat>& ACertificat);
RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin, void* AParent);

}  // namespace vx
