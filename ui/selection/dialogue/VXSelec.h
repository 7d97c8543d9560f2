#pragma once
// TVXSelec: the console's general selection dialog. A small skinned window
// around one selection list fed by a content, with "Annuler" and
// "Valider", an optional button of the caller's and an optional control
// beside the list. It sizes itself around the list, stays inside the work
// area of its monitor and keeps clear of a protected rectangle (the control
// it was opened from), standing 5 pixels right of and below it when there
// is room.
//
//   std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisControle(u"Choix", bouton));
//   d->FListe->DefinirColonnes({0}, {120});
//   if (d->Executer(contenu, {cSelecModale}, {cSelecAvecCheck}) == mrOk) ...
//
// Results: 1 validated, 2 cancelled or closed, 3 the content refused or
// the validation failed, 0 a self-destroying modeless run.

#include <cstdint>
#include <functional>

#include "foundation/core/Rect.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/listviews/selection/I_ListeSelec.h"

namespace vx {

class TPanel;
class TVXButton;
class TVXSkinPanel;

// The options of a run (kept apart from the list's own options).
enum TypeOptionSelec : std::uint8_t {
    cSelecModale,
    cSelecResterSurPerteFocus,
    cSelecAutodetruire,
    cSelecDetruireContenu,
    cSelecResizeable,
    cSelecAvecBoutonFermer,
    cSelecSansAdapterHauteurListe
};
using TypeOptionsSelec = EnsembleEnum<TypeOptionSelec>;

// What the custom button's action asks for afterwards.
enum TypeResultatActionCustom : std::uint8_t {
    cActionNeutre,
    cActionMajGarderSelection,
    cActionMajOublierSelection
};
// Given the list grid's client rectangle.
using TypeActionCustom = std::function<TypeResultatActionCustom(const TRect& ARectListe)>;

// Where a dialog of AWidth x AHeight goes beside the protected rectangle R
// within the work area: right of and below R by 5 pixels; pushed back
// inside when it would overflow on one side; above R (taller than wide) or
// left of it (wider) when it would overflow on both; a top above the work
// area is clamped to it, the height shortened but kept at 20 or more.
TRect PlacerHorsRect(const TRect& R, const TRect& AZoneTravail, int AWidth, int AHeight);

class TVXSelec : public TVXSkinForm, public IContainerListeSelec {
public:
    // Owned by AOwner (nil: by the caller), skin 1; ARectProtege empty:
    // placed as a plain form.
    TVXSelec(TComponent* AOwner, StringView ACaption, const TRect& ARectProtege);
    ~TVXSelec() override;

    // Owned by the top-most form of the application.
    static TVXSelec* CreateDepuisRect(StringView ACaption, const TRect& ARectProtege);
    // Beside AControl's screen bounds (none for nil).
    static TVXSelec* CreateDepuisControle(StringView ACaption, TControl* AControl);

    TModalResult Executer(TContenuSelec* AContenu, TypeOptionsSelec AOptions,
                          const TypeOptionsListeSelec& AOptionsListe);
    // A single choice among ANbLignes rows, ADefaut chosen first: the row
    // chosen, or AAnnulation when cancelled or none was chosen.
    std::int32_t ExecuterChoixUnique(TContenuSelec* AContenu, std::int32_t ANbLignes,
                                     std::int32_t ADefaut, std::int32_t AAnnulation,
                                     TypeOptionsSelec AOptions,
                                     const TypeOptionsListeSelec& AOptionsListe,
                                     std::int32_t ALargeurMin);
    // An empty caption hides the button.
    void DefinirBoutonCustom(const String& ACaption, TypeActionCustom AAction);
    // AControle (not owned) beside the list: alTop, alBottom, alLeft or
    // alRight.
    void DefinirControleParallele(TControl* AControle, TAlign AAlign, bool AAppliquer);
    void Terminer(TModalResult AResultat);

    // Never on: the dialog previews no keystroke.
    void SetKeyPreview(bool) { KeyPreview = false; }

    TListeSelec* FListe = nullptr;
    TPanel* PanelBoutons = nullptr;
    TVXButton* BoutonFermer = nullptr;
    TVXButton* BoutonValider = nullptr;
    TVXButton* BoutonCustom = nullptr;
    TVXSkinPanel* PanelPrincipal = nullptr;

    // --- IContainerListeSelec ------------------------------------------------------
    void SurChangementSelection(IListeSelec* AListe) override;
    void SurValidation(IListeSelec* AListe, TypeEtatValidation AEtat) override;
    void SurModificationLigne(IListeSelec* AListe, std::int32_t AGenre,
                              std::int32_t ALigne) override;
    void SurEdition(IListeSelec* AListe, bool AEnCours) override;
    void SurRedimensionnement(IListeSelec* AListe, std::int32_t ALargeur,
                              std::int32_t AHauteur) override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // --- Sizes (for the tests and the showcase) --------------------------------------
    int LargeurBoutons() const;
    int EspaceHorizontal() const;
    int EspaceVertical() const;
    int CadreHorizontal() const;
    int CadreVertical() const;
    const TRect& RectProtege() const { return FRectProtege; }
    bool EnExecution() const { return FEnExecution; }
    // The monitor's work area the dialog keeps to.
    TRect ZoneDeTravail() const;

protected:
    void PositionnerSelonProprietaire() override;
    void AutoriserBarresDefilement(bool& AAutoriser) override;

private:
    TModalResult Afficher();
    void BoutonValiderClick();
    void BoutonFermerClick();
    void BoutonCustomClick();
    void SurAffichage();
    void SurFermeture(TCloseAction& AAction);
    void SurPerteActivation();
    void DimensionnerAutourListe(int AHauteurAvant, int ALargeur, int AHauteur);
    void AdapterTaille(bool AInstallerControle, bool AGarderHauteurListe);
    void InstallerControleParallele();
    bool AjusterAuPlanDeTravail(int AHauteurMin);
    void PlacerHorsRectProtege();

    TypeOptionsSelec FOptions;
    TRect FRectProtege{};
    int FEspaceLateral = 0;
    int FEspaceVertical = 0;
    int FLargeurListe = 0;
    TControl* FControleParallele = nullptr;
    int FHauteurControle = 0;
    int FLargeurControle = 0;
    TAlign FAlignControle = alNone;
    bool FEnExecution = false;
    TypeActionCustom FActionCustom;
    bool FDejaAjuste = false;
    // Placed beside the protected rectangle: the form base leaves it there.
    bool FPlaceHorsRect = false;
    bool FEnFermeture = false;
    bool FDimensionnement = false;
};

}  // namespace vx
