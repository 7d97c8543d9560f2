#pragma once
// The families and headings editor: the families of the users database on
// the left, the headings of the one family chosen there on the right.
// Both lists create on their creation line, rename in place and delete a
// selection through the server; once a family is created the entry goes
// on in the headings list's creation line.
//
//   EditerFamilles(gestion);  // modal; the copy shows the changes afterwards
//
// With no family or several chosen, the headings list is hidden and the
// panel asks for a single family.

#include <cstdint>
#include <memory>

#include "console/users/EditionFamillesBU.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/selection/I_ListeSelec.h"

namespace vx {

class TListeSelec;
class TVXButton;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheCP_EditionFamilles_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(FicheCP_EditionFamilles_RS_TitreEditionFamilles, u"Familles");
VX_RESOURCESTRING(FicheCP_EditionFamilles_RS_SelectionnerUneFamille,
                  u"Sélectionnez une seule famille pour voir ses rubriques.");
VX_RESOURCESTRING(Chaines_CP_RS_ToutSelectionner, u"Tout sélectionner");
VX_RESOURCESTRING(Chaines_CP_RS_SupprimerLaSelection, u"Supprimer la sélection");

class TFicheEditionFamillesBU : public TVXSkinForm, public IContainerListeSelec {
public:
    TFicheEditionFamillesBU(TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion);
    ~TFicheEditionFamillesBU() override;

    // Both lists made and the families filled; the headings list hidden.
    void InitialiserListes();
    // The entry of a new heading, on the headings list's creation line.
    void EntrerEnEditionSousFamilles();

    TVXSkinPanel* PanelBoutons = nullptr;
    TVXButton* BtnFermer = nullptr;
    TVXSkinPanel* PanelListeFamilles = nullptr;
    TVXSkinPanel* PanelListeSousFamilles = nullptr;
    TListeSelec* ListeFamilles = nullptr;
    TListeSelec* ListeSousFamilles = nullptr;
    TContenuFamillesBU* ContenuFamilles() const { return FContenuFamilles.get(); }
    TContenuSousFamillesBU* ContenuSousFamilles() const { return FContenuSousFamilles.get(); }

    // --- The families list's container ----------------------------------------------
    void SurChangementSelection(IListeSelec* AListe) override;
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    // A family created: the headings' entry follows once this event is over.
    void SurModificationLigne(IListeSelec* AListe, std::int32_t AGenre,
                              std::int32_t ALigne) override;
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

private:
    void RemplirMenu(TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes);

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<TContenuFamillesBU> FContenuFamilles;
    RefPtr<TContenuSousFamillesBU> FContenuSousFamilles;
    // What a deferred entry checks that the form is still there.
    std::shared_ptr<int> FVivante = std::make_shared<int>(0);
};

// The editor, modal, on AGestion's users database.
void EditerFamilles(RefPtr<IGestionBaseUtilisateurs> AGestion);
// Makes it the editor the headings chooser's creation line opens.
void InscrireEditeurFamillesBU();

}  // namespace vx
