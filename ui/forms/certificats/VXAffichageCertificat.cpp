#include "ui/forms/certificats/VXAffichageCertificat.h"

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/certificats/GrilleProprietes.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

TVXAffichageCertificat::TVXAffichageCertificat(TComponent* AOwner,
                                               const RefPtr<ICertificat>& ACertificat)
    : TVXBoiteDeDialogueGenerale(AOwner, {VXBFermer},
                                 ChargerChaineRessource(VXAffichageCertificat_RS_Titre),
                                 new TPanel(nullptr)) {
    auto* page = static_cast<TPanel*>(Controle());
    page->SetParentColor(true);
    if (ACertificat) FLignes = DecrireCertificat(ACertificat);
    std::vector<TPropriete> proprietes;
    for (const auto& ligne : FLignes) proprietes.push_back({ligne.Libelle, ligne.Valeur});
    const int bas = PlacerProprietes(*page, proprietes, 0, &FValeurs);
    SetTailleContenu(kLargeurLibellesProprietes + 8 + kLargeurValeursProprietes, bas);
    SetActiveControl(Bouton(VXBFermer));
}

String TVXAffichageCertificat::ValeurAffichee(TChampCertificat AChamp) const {
    for (std::size_t i = 0; i < FLignes.size() && i < FValeurs.size(); ++i)
        if (FLignes[i].Champ == AChamp) return FValeurs[i]->Caption();
    return String();
}

}  // namespace vx
