#include "console/users/UtilitaireMotDePasseFrame.h"

#include <memory>

#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

TLignesAAfficher TUtilitaireMotDePasseFrame::LignesApplicables(
    std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, bool AChainesInterdites,
    bool AInterdireMDPIdentique) {
    const auto& o = AOptionsGenerationMotDePasse;
    TLignesAAfficher lignes;
    if (ATailleMinMotDePasse > 0) lignes[TLigneAAfficher::Taille] = false;
    if (o.Contient(OGMDP_AvecAuMoinsUnChiffre)) lignes[TLigneAAfficher::Chiffre] = false;
    if (o.Contient(OGMDP_AvecAuMoinsUneLettre)) lignes[TLigneAAfficher::Lettre] = false;
    if (o.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) lignes[TLigneAAfficher::Special] = false;
    if (o.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) lignes[TLigneAAfficher::MajMin] = false;
    if (AChainesInterdites) lignes[TLigneAAfficher::Login] = false;
    if (AInterdireMDPIdentique) lignes[TLigneAAfficher::NouveauMDP] = false;
    return lignes;
}

bool TUtilitaireMotDePasseFrame::VerifierLignes(
    std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
    const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
    bool AMotDePasseIdentique, TLignesAAfficher& ALignes) {
    TypesPwdChar manquants;
    bool tropCourt = false, repetitions = false, chaines = false;
    const bool ok = VerifContrainte(
        ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse, AChainesInterdites,
        AInterdireMDPIdentique, AMotDePasseIdentique, manquants, tropCourt, repetitions, chaines);
    ALignes = LignesApplicables(ATailleMinMotDePasse, AOptionsGenerationMotDePasse,
                                !AChainesInterdites.empty(), AInterdireMDPIdentique);
    for (auto& [ligne, respectee] : ALignes) {
        switch (ligne) {
            case TLigneAAfficher::Taille:
                respectee = !tropCourt;
                break;
            case TLigneAAfficher::Chiffre:
                respectee = !manquants.Contient(tcNum);
                break;
            case TLigneAAfficher::Lettre:
                respectee = !manquants.Contient(tcLet);
                break;
            case TLigneAAfficher::Special:
                respectee = !manquants.Contient(tcSpe);
                break;
            case TLigneAAfficher::MajMin:
                respectee = !manquants.Contient(tcMin) && !manquants.Contient(tcMaj);
                break;
            case TLigneAAfficher::Login:
                respectee = !chaines;
                break;
            case TLigneAAfficher::NouveauMDP:
                respectee = !AMotDePasseIdentique;
                break;
        }
    }
    return ok;
}

TViewerContraintesMDP* TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
    TWinControl* AParent, std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
    bool AChaineInterditesPresente, bool AInterdireMDPIdentique) {
    auto* vue = new TViewerContraintesMDP(AParent);
    vue->SetParent(AParent);
    // The width the caller's alignment will give it, so that the first
    // layout is already the right one.
    if (AParent) vue->SetWidth(AParent->ClientWidth());
    vue->Afficher(ATailleMinMotDePasse,
                  LignesApplicables(ATailleMinMotDePasse, AOptionsGenerationMotDePasse,
                                    AChaineInterditesPresente, AInterdireMDPIdentique),
                  false);
    return vue;
}

bool TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
    std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
    const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
    bool AMotDePasseIdentique, TViewerContraintesMDP* AFrame) {
    TLignesAAfficher lignes;
    const bool ok =
        VerifierLignes(ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse,
                       AChainesInterdites, AInterdireMDPIdentique, AMotDePasseIdentique, lignes);
    if (AFrame) AFrame->Afficher(ATailleMinMotDePasse, lignes, true);
    return ok;
}

bool TUtilitaireMotDePasseFrame::VerifContraintesMessageVX(
    std::int32_t ATailleMinMotDePasse,
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse, StringView AMotDePasse,
    const std::vector<String>& AChainesInterdites, bool AInterdireMDPIdentique,
    bool AMotDePasseIdentique) {
    // An unchanged password is not checked: its text is only the mask.
    if (AMotDePasse == kMotDePasseMasque) return false;
    TLignesAAfficher lignes;
    if (VerifierLignes(ATailleMinMotDePasse, AOptionsGenerationMotDePasse, AMotDePasse,
                       AChainesInterdites, AInterdireMDPIdentique, AMotDePasseIdentique, lignes))
        return true;

    // The view is the box's child from the box's making on and goes with it.
    // Until then the guard owns it, so that a box failing to be made does not
    // leak it; a view freed with the box leaves the guard, never freed twice.
    // The guard is declared first, so that it goes last.
    TComponent gardien(nullptr);
    auto* vue = new TViewerContraintesMDP(&gardien);
    vue->SetName(u"LViewerMdp");
    std::unique_ptr<TVXBoiteDeDialogueGenerale> boite(CreerVXForm<TVXBoiteDeDialogueGenerale>(
        VXControlsUtils::GetFormePremierPlan(), TVXBDBoutons{VXBFermer},
        ChargerChaineRessource(ViewerContraintesMotDePasse_RS_TitreTop), vue));
    const auto afficher = [&] {
        vue->SetWidth(boite->TailleContenu().X);
        vue->Afficher(ATailleMinMotDePasse, lignes, true);
    };
    // The fit may widen the box (to its caption, to the boxes' minimum):
    // the rules are laid out again at the final width, and the box takes
    // the height that layout gives.
    afficher();
    boite->AjusterTaille(true);
    afficher();
    boite->AjusterTaille(true);
    boite->Afficher(true);
    return false;
}

}  // namespace vx
