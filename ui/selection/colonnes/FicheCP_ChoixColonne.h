#pragma once
// TFicheCPChoixColonne: the dialog "Personnalisation des listes" in which
// the user decides which columns of a list are shown, in which order, and
// how many of the first shown ones are cumulated (grouped into levels).
// The columns sit in a transfer list: "Colonnes cachées" on the left,
// "Colonnes affichées" on the right in the list's order; the cumul group
// at the top offers the number of cumulated columns. What is allowed is
// TModeleChoixColonnes's to decide; the dialog only shows it and passes
// the user's gestures on.
//
//   RefPtr<IFicheCPColonne> fiche = InstanciateurFicheCPColonneGlobal()->CreerFiche(
//       ficheDeLaListe, parametres);
//   if (fiche->Executer()) Appliquer(fiche->Choix(), fiche->Nombre());
//
// Lists reach it through IFicheCPColonne, made by TInstanciateurFicheCPColonne;
// the form is freed with the last reference to that interface.

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/values/TypesTransfertVelmont.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/lists/I_UtilitaireAffichageColonne.h"
#include "ui/selection/colonnes/I_DecorateurChoixColonne.h"
#include "ui/selection/colonnes/ModeleChoixColonnes.h"

namespace vx {

class TVXButton;
class TVXFlatBoutonImage;
class TVXComboBox;
class TVXGridPanel;
class TVXGroupBox;
class TVXHTMLViewer;
class TVXLabel;
class TVXSkinPanel;
class TVXSkinListe;
class TVXSkinTransfert;

VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_Titre, u"Personnalisation des listes");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_Toutes, u"Toutes");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_Aucune, u"Aucune");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_TitreGBDefinition, u"Définition des cumuls");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_DefinitionCumuls,
                  u": seules les colonnes marquées de ce symbole sont cumulables, leur ordre "
                  u"détermine leur niveau de cumul.");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_NombreCumuls, u"Nombre de rubriques à cumuler :");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_Valider, u"Valider");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_LargeursParDefaut, u"Largeur par défaut des colonnes");

class TFicheCPChoixColonne : public TVXSkinForm {
public:
    // Skin index 1, client 467 × 424, resizeable; empty until
    // ConstruireAffichage.
    explicit TFicheCPChoixColonne(TComponent* AOwner);
    ~TFicheCPChoixColonne() override;

    // Set before ConstruireAffichage.
    void SetChoixLibreCumuls(bool AValeur) { FModele.SetChoixLibreCumuls(AValeur); }
    bool GetChoixLibreCumuls() const { return FModele.GetChoixLibreCumuls(); }
    void SetSurcolonnes(const std::map<std::int32_t, TypeDescriptifColonne>& ASurcolonnes,
                        bool AAvecSurcolonnes) {
        FModele.SetSurcolonnes(ASurcolonnes, AAvecSurcolonnes);
    }
    // The decorator's control joins the dialog, stacked with the footer
    // when it is aligned to the bottom, with the cumul group when aligned
    // to the top; when it asks for notifications it is told of every
    // change. Nil is ignored. Retirer... takes the control out and lets the
    // decorator go (the form does so too when it goes).
    void SetDecorateur(RefPtr<IDecorateurChoixColonne> ADecorateur);
    void RetirerDecorateur();
    // Told of every change of the shown columns or of the number of
    // cumuls (a decorator that wants notifications replaces it).
    std::function<void()> OnChangement;

    // Shows "Largeur par défaut des colonnes", running AAction on a click.
    TVXButton* DefinirActionLargeursParDefaut(std::function<void()> AAction);

    // Fills the dialog. ANombreChoix: the combo's last number (0 or above
    // 8: 8); ANombreCumulsMax 0 hides the cumul group.
    void ConstruireAffichage(std::span<const TypeDescriptifColonne> AColonnes,
                             std::int32_t ANombreChoix, const String& ATitre,
                             bool AAucunCumulPossible, std::int32_t ANombreCumuls,
                             std::int32_t ANombreCumulsMax, bool AAvecTitresCourts);

    // Every column in the chosen order with whether it is shown; the number
    // shown.
    std::int32_t GetResultat(std::vector<std::pair<String, bool>>& AListe) const {
        return FModele.GetResultat(AListe);
    }
    std::vector<String> GetNomsColonnesAffichees() const { return FModele.Affichees(); }
    std::vector<TypeDescriptifColonne> GetDescriptifsResultat() const {
        return FModele.GetDescriptifsResultat();
    }
    std::int32_t GetNombreCumuls() const { return FModele.GetNombreCumuls(); }
    std::int32_t GetNombreCumulsMax() const { return FModele.GetNombreCumulsMax(); }
    bool GetOrdreFige() const { return FModele.GetOrdreFige(); }
    // The column at data row ARow (from 1) of that side; empty past it.
    String GetNomColonne(TypeListeSelection AZone, std::int32_t ARow) const;
    const std::vector<String>& GetColonnesCumulees() const { return FModele.ColonnesCumulees(); }
    const TModeleChoixColonnes& Modele() const { return FModele; }
    // The help topic of the help button.
    const String& RubriqueAide() const { return ClefAide(); }

    // The user's gestures, as the controls pass them on.
    // The combo's item AIndex: refused with an information message when
    // the shown columns cannot take that number.
    void CBNombresCumulsChange();

    TVXSkinPanel* PanelPiedDePage = nullptr;
    TVXFlatBoutonImage* BtnFicheAide = nullptr;
    TVXButton* BtnLargeursParDefaut = nullptr;
    TVXButton* BtnAnnuler = nullptr;
    TVXButton* BtnFermer = nullptr;
    TVXGroupBox* GB_DefinitionCumul = nullptr;
    // Two columns and two rows: the explanation over both, then the label
    // and the combo.
    TVXGridPanel* PanelDefinitionCumuls = nullptr;
    TVXHTMLViewer* HTMLViewerDefinitionCumuls = nullptr;
    TVXLabel* LabelNombreCumuls = nullptr;
    TVXComboBox* CBNombresCumuls = nullptr;
    TVXSkinTransfert* Transfert() const { return FTransfert; }

protected:
    // The footer buttons stacked from the right.
    void AvantAjustement() override;
    // The cumul group fitted to its explanation at the new width, and at
    // the new resolution: the grid panel's absolute rows and columns were
    // measured at the old one.
    void DoPostResize() override;
    void ChangeScale(int AM, int AD) override;
    // Closed, the lists lose their columns; the result stays readable.
    void DoClose(TCloseAction& AAction) override;

protected:
    // A column a count adds (appended to the items, shown or hidden as its
    // descriptor says) or takes away; the lists are refreshed after.
    void AjouterColonneDynamique(const TypeDescriptifColonne& ADescriptif);
    void RetirerColonneDynamique(const String& ANom);
    void Synchroniser();

private:
    void ConstruireTransfert(bool AAvecTitresCourts);
    void NotifierChangement();
    std::uint32_t Element(const String& ANom) const;
    String NomElement(std::uint32_t AElement) const;
    std::vector<String> NomsSelectionAffichees() const;
    bool PeutDeplacerLignes(std::int32_t A, std::int32_t B) const;
    // A side's cell width: the short titles' column "1" keeps its own
    // width (half the list at most), the long titles' column "2" takes the
    // rest, so that a long title is cut only when the dialog is too narrow.
    // The explanation as high as its text at the viewer's width, the grid
    // panel sized to its controls, the group box to the panel.
    void AjusterDefinitionCumuls();
    static void RepartirColonnes(TVXSkinListe& AListe, std::int32_t ALargeurCellules);

    TModeleChoixColonnes FModele;
    // Every column name by its title; element n is name n - 1.
    std::vector<String> FItems;
    TVXSkinTransfert* FTransfert = nullptr;
    std::function<void()> FActionLargeursParDefaut;
    RefPtr<IDecorateurChoixColonne> FDecorateur;
    bool FLargeursParDefautDemandees = false;
    bool FMajCombo = false;
    bool FAjustementCumuls = false;
    int FLargeurExplication = -1;
};

// The chooser with, at its top, one combo per utility that has a label: the
// count of columns that utility generates (0 to its maximum). A higher
// count adds the columns the utility names, a lower one takes them away;
// "Annuler" puts every utility back as it was when the dialog was made.
class TFicheCPChoixColonneDynamique : public TFicheCPChoixColonne {
public:
    TFicheCPChoixColonneDynamique(
        TComponent* AOwner,
        std::span<const RefPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires);

    TVXSkinPanel* PanelDynamique = nullptr;
    // One per utility with a label, in their order.
    const std::vector<TVXComboBox*>& CombosDynamiques() const { return FCombos; }
    // The count the user chose in combo AIndex.
    void ComboDynamiqueChange(std::size_t AIndex);

private:
    std::vector<RefPtr<IUtilitaireAffichageColonneDynamique>> FUtilitaires;
    // The utility of each combo.
    std::vector<IUtilitaireAffichageColonneDynamique*> FUtilitairesCombos;
    std::vector<TVXComboBox*> FCombos;
    std::vector<std::int32_t> FValeursInitiales;
};

}  // namespace vx
