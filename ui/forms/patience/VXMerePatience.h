#pragma once
// TVXMerePatience: the borderless wait window of long treatments. From top
// to bottom beside an 80 × 80 logo: the title, an optional secondary text,
// a progress bar or an animated indeterminate gauge, "Veuillez patienter."
// and an optional "&Interrompre" button.
//
// Treatments do not drive it directly: they hold an IProgression whose
// factory (TFabriqueMerePatience, VXFichePatience.h) maps its key to a
// window. A window is made hidden and shown by Afficher; while shown, every
// other window of the application is disabled (the disabler given, or one
// of its own), and the user can neither close it (Alt+F4, Escape) nor do
// anything but drag it and click "&Interrompre", which only sets a flag the
// treatment polls with EstInterrompu.
//
//   auto* f = CreerVXForm<TVXMerePatience>(proprietaire, nullptr, nullptr, cle,
//                                          u"Export", TVXPatienceOptions{VXPOAvecInterruption});
//   f->Afficher();
//   for (...) { f->Avancer(1); if (f->EstInterrompu()) break; }
//   delete f;
//
// The event queue is pumped only by EstInterrompu, Progresser and the
// progress updates of a window with VXPOAvecInterruption or
// VXPOForcerProcessMessage, so that a treatment running on the UI thread
// lets the window repaint and the button be clicked. UI thread only.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/progression/VXPatience.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/patience/I_FabriqueMerePatience.h"
#include "ui/forms/patience/I_Progressable.h"

namespace vx {

class ITaskbarNotifications;
class TImageLogo;
class TVXButton;
class TVXGaugeInfinie;
class TVXLabel;
class TVXProgressBar;
class TVXSkinPanel;

VX_RESOURCESTRING(VXMerePatience_RS_VXPatienceTraitementEnCours, u"Traitement en cours...");
VX_RESOURCESTRING(VXMerePatience_RS_VXPatienceVeuillezPatienter, u"Veuillez patienter.");

class TVXMerePatience : public TVXSkinForm,
                        public IProgressable,
                        public IRequeteFenetreDesactivable {
public:
    // ADesactivateur: the disabler that already disabled the windows (a
    // deferred creation); nullptr: the window makes its own and disables at
    // each show. AFabrique (may be nullptr) is told when the window goes.
    // An empty caption gives "Traitement en cours...". Hidden.
    TVXMerePatience(TComponent* AOwner, RefPtr<IDesactivateurFenetres> ADesactivateur,
                    RefPtr<IFabriqueMerePatience> AFabrique, const TGUID& ACle, StringView ACaption,
                    TVXPatienceOptions AOptions);
    ~TVXMerePatience() override;

    void Afficher();
    void Masquer();
    // Handles the pending events first unless already interrupted, so that
    // a click waiting in the queue counts; a window those events free
    // answers True (the caller must not touch it after).
    bool EstInterrompu();
    void NettoyerInterruption() { FInterrompu = false; }

    TVXPatienceOptions Options() const { return FOptions; }
    void SetOptions(TVXPatienceOptions AOptions);
    void SetTexteInfo(const String& ATexte);
    // The title; a title needing more lines makes the window taller.
    void SetTitreAttente(const String& ATitre);
    // Lays the controls out for the options.
    void Arranger();

    std::int32_t ValeurMin() const { return FMin; }
    std::int32_t ValeurMax() const { return FMax; }
    void SetValeurMin(std::int32_t AValeur);
    // With VXPODecroissant the value starts again from the maximum.
    void SetValeurMax(std::int32_t AValeur);
    // Counts down with VXPODecroissant (never below 0 by the step), then
    // held within the range.
    void Avancer(std::int32_t APas);

    // IProgressable.
    void Demarrer(std::int32_t AMax) override;
    void Progresser(std::int32_t APas, std::int32_t AAjoutMax) override;
    // SetTitreAttente, then painted.
    void ChangerTitre(const String& ATitre) override;
    std::int32_t GetValeur() override { return FValeur; }
    void SetValeur(std::int32_t AValeur) override;
    void SetOccupe(bool AOccupe) override;

    // The wait window stays enabled when the others are disabled.
    bool EstNonDesactivable() override { return true; }
    bool EstModale() override { return false; }

    const TGUID& Cle() const { return FCle; }
    TImageLogo* Image() const { return FImage; }
    TVXSkinPanel* PanelCtrls() const { return FPanelCtrls; }
    TVXLabel* LabelTitre() const { return FLabelTitre; }
    TVXLabel* LabelTexteSecondaire() const { return FLabelTexteSecondaire; }
    TVXGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
    TVXProgressBar* ProgressBar() const { return FProgressBar; }
    TVXLabel* LabelPatientez() const { return FLabelPatientez; }
    TVXButton* BoutonInterrompre() const { return FBoutonInterrompre; }

protected:
    void ApresInitialisationFiche() override;
    // Centred on the active form.
    void PositionnerSelonProprietaire() override;
    void DoShow() override;
    void DoHide() override;
    void PaintWindow(TCanvas& ACanvas) override;

private:
    void CreerControles();
    void PreparerJauge();
    // The bar's range, position and text from the values.
    void MettreAJourProgression();
    // The same, then the pending events with the pumping options.
    void ActualiserProgression();
    bool Option(TVXPatienceOption AOption) const { return FOptions.Contient(AOption); }
    // The main form's taskbar notifications, asked at each use: the main
    // form may be going (it often owns the window) and then has none.
    static ITaskbarNotifications* Taskbar();

    TImageLogo* FImage = nullptr;
    TVXSkinPanel* FPanelCtrls = nullptr;
    TVXLabel* FLabelTitre = nullptr;
    TVXLabel* FLabelTexteSecondaire = nullptr;
    TVXGaugeInfinie* FJaugeInfinie = nullptr;
    TVXProgressBar* FProgressBar = nullptr;
    TVXLabel* FLabelPatientez = nullptr;
    TVXButton* FBoutonInterrompre = nullptr;

    RefPtr<IDesactivateurFenetres> FDesactivateur;
    bool FDesactiverAuShow = false;
    RefPtr<IFabriqueMerePatience> FFabrique;
    TGUID FCle;
    String FTitre;
    TVXPatienceOptions FOptions;
    bool FInterrompu = false;
    bool FEnDestruction = false;
    // False once the destructor runs; read by a pump that may outlive it.
    std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);
    std::int32_t FMin = 0, FMax = 100, FValeur = 0;
};

}  // namespace vx
