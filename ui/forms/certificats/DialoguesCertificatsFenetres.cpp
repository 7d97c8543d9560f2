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
    String LChemin;
    if (!CreerChoixFichierDialogue()->ChoisirFichierAOuvrir(ATitre, AFiltre, LChemin)) return {};
    return LChemin;
}

// The form of the control the box opens over, else the one in front.
TComponent* Proprietaire(void* AParent) {
    for (auto* LControle = static_cast<TControl*>(AParent); LControle;
         LControle = LControle->Parent())
        if (auto* LForme = dynamic_cast<TCustomForm*>(LControle)) return LForme;
    return VXControlsUtils::ProprietairePremierPlan();
}

template <typename B>
void Montrer(B& ABoite) {
    if (const auto LObservateur = GObservateur) LObservateur(ABoite);
    ABoite.ShowModal();
}

class TDialoguesCertificatsFenetres : public Implements<TObjetInterfacable, IDialoguesCertificats> {
public:
    void ImporterCertificatParAssistant(void* AParent, const String& ATitre,
                                        const RefPtr<IMagasinCertificats>& AMagasin,
                                        bool AOrdinateurLocal) override {
        const ChoixFichierCertificat LChoix = GChoixFichier ? GChoixFichier : ChoisirParDialogue;
        const String LChemin = LChoix(
            ATitre.empty() ? ChargerChaineRessource(DialoguesCertificats_RS_ChoixFichier) : ATitre,
            ChargerChaineRessource(DialoguesCertificats_RS_FiltreFichiers));
        if (LChemin.empty()) return;
        std::unique_ptr<TVXImportCertificat> LPage(CreerVXForm<TVXImportCertificat>(
            Proprietaire(AParent), ATitre, LChemin, AMagasin, AOrdinateurLocal));
        Montrer(*LPage);
    }

    void AfficherCertificat(void* AParent, const RefPtr<ICertificat>& ACertificat) override {
        std::unique_ptr<TVXAffichageCertificat> LVue(
            CreerVXForm<TVXAffichageCertificat>(Proprietaire(AParent), ACertificat));
        Montrer(*LVue);
    }

    RefPtr<ICertificat> ChoisirCertificat(const RefPtr<IMagasinCertificats>& AMagasin,
                                          void* AParent) override {
        std::unique_ptr<TVXChoixCertificat> LChoix(
            CreerVXForm<TVXChoixCertificat>(Proprietaire(AParent), AMagasin));
        Montrer(*LChoix);
        return LChoix->CertificatChoisi();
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
