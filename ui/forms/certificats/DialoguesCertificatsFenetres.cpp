#include "ui/forms/certificats/DialoguesCertificatsFenetres.h"

#include <memory>
#include <utility>

#include "application/fenetres/ChoixFichier.h"
#include "ui/forms/certificats/VXAffichageCertificat.h"
#include "ui/forms/certificats/VXChoixCertificat.h"
#include "ui/forms/certificats/VXImportCertificat.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

ChoixFichierCertificat GChoixFichier;
ObservateurBoiteCertificat GObservateur;

String ChoisirParDialogue(const String& ATitre, const String& AFiltre) {
    String chemin;
    if (!CreerChoixFichierDialogue()->ChoisirFichierAOuvrir(ATitre, AFiltre, chemin)) return {};
    return chemin;
}

// The form of the control the box opens over, else the one in front.
TComponent* Proprietaire(void* AParent) {
    for (auto* controle = static_cast<TControl*>(AParent); controle; controle = controle->Parent())
        if (auto* forme = dynamic_cast<TCustomForm*>(controle)) return forme;
    return VXControlsUtils::ProprietairePremierPlan();
}

template <typename B>
void Montrer(B& ABoite) {
    if (const auto observateur = GObservateur) observateur(ABoite);
    ABoite.ShowModal();
}

class TDialoguesCertificatsFenetres : public Implements<TObjetInterfacable, IDialoguesCertificats> {
public:
    void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                        const RefPtr<IMagasinCertificats>& AMagasin,
                                        bool AOrdinateurLocal) override {
        const ChoixFichierCertificat choix = GChoixFichier ? GChoixFichier : ChoisirParDialogue;
        const String chemin = choix(
            ATitre.empty() ? ChargerChaineRessource(DialoguesCertificats_RS_ChoixFichier) : ATitre,
            ChargerChaineRessource(DialoguesCertificats_RS_FiltreFichiers));
        if (chemin.empty()) return;
        std::unique_ptr<TVXImportCertificat> page(CreerVXForm<TVXImportCertificat>(
            Proprietaire(AParent), ATitre, chemin, AMagasin, AOrdinateurLocal));
        Montrer(*page);
    }

    void AfficherCertificat(void* AParent, const RefPtr<ICertificat>& ACertificat) override {
        std::unique_ptr<TVXAffichageCertificat> vue(
            CreerVXForm<TVXAffichageCertificat>(Proprietaire(AParent), ACertificat));
        Montrer(*vue);
    }

    RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin,
                                          void* AParent) override {
        std::unique_ptr<TVXChoixCertificat> choix(
            CreerVXForm<TVXChoixCertificat>(Proprietaire(AParent), AMagasin));
        Montrer(*choix);
        return choix->CertificatChoisi();
    }
};

}  // namespace

ChoixFichierCertificat DefinirChoixFichierCertificat(ChoixFichierCertificat AChoix) {
    return std::exchange(GChoixFichier, std::move(AChoix));
}

ObservateurBoiteCertificat DefinirObservateurBoitesCertificats(ObservateurBoiteCertificat A) {
    return std::exchange(GObservateur, std::move(A));
}

RefPtr<IDialoguesCertificats> CreerDialoguesCertificats() {
    return RefPtr<IDialoguesCertificats>(Creer<TDialoguesCertificatsFenetres>());
}

RefPtr<IDialoguesCertificats> InscrireDialoguesCertificats() {
    return DefinirDialoguesCertificats(CreerDialoguesCertificats());
}

}  // namespace vx
