#pragma once
// TVXAffichageCertificat: the read-only view of one certificate: who it is
// issued to and by, its validity in local French dates, serial number,
// SHA-1 thumbprint, key usages and whether its private key is at hand.
// Nothing in it changes the certificate or any store: its one button,
// "&Fermer", closes it.
//
//   auto* vue = CreerVXForm<TVXAffichageCertificat>(proprietaire, certificat);
//   vue->ShowModal();
//   delete vue;

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "transport/certificats/Certificat.h"
#include "ui/forms/certificats/PresentationCertificat.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"

namespace vx {

class TVXLabel;

VX_RESOURCESTRING(VXAffichageCertificat_RS_Titre, u"Certificat");

class TVXAffichageCertificat : public TVXBoiteDeDialogueGenerale {
public:
    TVXAffichageCertificat(TComponent* AOwner, const RefPtr<ICertificat>& ACertificat);

    const std::vector<TLigneCertificat>& Lignes() const { return FLignes; }
    // The text shown for the field; empty when the view has no such row.
    String ValeurAffichee(TChampCertificat AChamp) const;

private:
    std::vector<TLigneCertificat> FLignes;
    std::vector<TVXLabel*> FValeurs;
};

}  // namespace vx
