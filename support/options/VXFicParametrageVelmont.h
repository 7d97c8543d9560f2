#pragma once
// The debug-options editor: the options of one or more registries in one
// list, a group row per registry, each option's identifier, description,
// type, value and whether it holds its default. A developer edits an
// option through its registry's dialog, puts options back to their
// defaults, and saves or deletes the registries' files.
//
// Three uses, through the entry points below:
// - OuvrirOptionsDynamiques: modeless, the window owns the registries and
//   every confirmed change reaches the bound variables at once;
// - EditerOptionsServeur: modal, over an administered server's registries,
//   which stay the caller's; "Sauvegarder" and "Supprimer sauvegarde" only
//   note which registries to save or delete there, no local file is used;
// - EditerOptionsTest: modal over one registry read from its file (the
//   "Exemple" button's "Jeux de tests").
//
// While it shows a registry the window is that registry's value entry
// (IOptionSaisiesDiverses): the registry's dialog asks it for values.

#include <cstdint>
#include <memory>
#include <vector>

#include "serialisation/options/OptionsWrapper.h"
#include "support/options/TableAffOptions.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class TInterfaceurListe;
class TMenuItem;
class TOptionsWrapper;
class TVXButton;
class TVXPopupMenu;
class TVXSkinListe;
class IOptionSaisiesDiverses;

class TVXFicheParametrageVelmont : public TVXSkinForm {
public:
    TVXFicheParametrageVelmont(TComponent* AOwner, const String& ATitre, bool AAvecExemple,
                               bool AModeServeur);
    ~TVXFicheParametrageVelmont() override;

    // Registers the window as the registry's value entry and shows it
    // (after those added before); owned by the window when AProprietaire.
    void AjouterWrapper(TOptionsWrapper* AWrapper, bool AProprietaire = false);
    // Modeless use: edits reach the variables, the window frees itself and
    // its registries when closed.
    void SetImmediat(bool AValeur) { FImmediat = AValeur; }
    bool Immediat() const { return FImmediat; }
    bool ModeServeur() const { return FModeServeur; }

    // The rows built again from the registries (the window does it when it
    // shows).
    void Construire();
    TTableAffOptions& TableAff() { return FTable; }

    // --- What the controls do ----------------------------------------------------
    // The option row's cell edited: its default back on colDefault, else
    // its registry's dialog; never goes on to another cell.
    void EditerOption(std::uint32_t ANumero, TypeColonneListe AColonne);
    // "Valeur par défaut": the selected option rows.
    void ValeurParDefautSelection();
    // "Réinitialiser les valeurs par defaut [DEPLOYES]": the rows shown.
    void ReinitialiserDeployes();
    void Sauvegarder();
    void SupprimerSauvegarde();
    // Tree mode and back (the list's level button).
    void BasculerModeArbre();
    // The list's expand/collapse-all button.
    void DeployerTous(bool ADeployer);
    void Exemple();
    // The texts of the list's two labels.
    void AfficherInfos();

    const std::vector<String>& NomsASauver() const { return FNomsASauver; }
    const std::vector<String>& NomsASupprimer() const { return FNomsASupprimer; }

    // The value entry the registries call.
    bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption,
                      const TypeListe<String>& AListeEnum, std::int32_t AMinEnum);

    TVXSkinListe* ListeParam = nullptr;
    TVXButton* BtnFermer = nullptr;
    TVXButton* BtnAnnuler = nullptr;
    TVXButton* BtnDemo = nullptr;
    TVXButton* BtnValeursParDefaut = nullptr;
    TVXButton* BtnSave = nullptr;
    TVXButton* BtnDelete = nullptr;
    RefPtr<TVXPopupMenu> PopUpListe;
    RefPtr<TMenuItem> CmdValeurParDefaut;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& AAction) override;

private:
    void Actualiser();
    void SurTrierColonnes();
    void Valider();

    TTableAffOptions FTable;
    RefPtr<TInterfaceurListe> FSource;
    RefPtr<IOptionSaisiesDiverses> FSaisies;
    std::vector<TOptionsWrapper*> FWrappers;
    std::vector<std::unique_ptr<TOptionsWrapper>> FPossedes;
    std::vector<String> FNomsASauver, FNomsASupprimer;
    bool FImmediat = false;
    bool FModeServeur;
};

// The window, owned by the application's main form, titled ATitre.
TVXFicheParametrageVelmont* CreerFicheParametrage(const String& ATitre, bool AAvecExemple,
                                                  bool AModeServeur);
// The console's "Options dynamiques": modeless over the registries it gives
// up; "Annuler" hidden, "Fermer" closes. Answers the window shown.
TVXFicheParametrageVelmont* OuvrirOptionsDynamiques(
    std::vector<std::unique_ptr<TOptionsWrapper>> AWrappers, const String& ATitre,
    bool AAvecExemple);
// Modal over a server's registries; on OK True with the names to save and
// to delete there, else False with both empty.
bool EditerOptionsServeur(const std::vector<TOptionsWrapper*>& AWrappers, const String& ATitre,
                          std::vector<String>& ANomsASauver, std::vector<String>& ANomsASupprimer);
// Modal over one registry, read from its file first; the modal result.
TModalResult EditerOptionsTest(TOptionsWrapper& AWrapper, const String& ATitre, bool AAvecExemple);

}  // namespace vx
