// The CSV button's menu: the copies of the whole list and of the
// selection, the developer's entry to the spreadsheet mode, and the copies
// by level built from the grouping levels the list shows.
#include <algorithm>

#include "foundation/text/Format.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ChainesBoutonsListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/menus/Raccourcis.h"

namespace vx {

namespace {

bool EspionActif() {
    return OptionsLibrairies().EspionStructureVelmont;
}

}  // namespace

void TVXAscenseurVListe::CreerMenuCSV(TVXSkinListeBoutonImage* ABouton) {
    ABouton->OnClick = [this](TControl*) { PreparerMenuCSV(); };
    if (!FMenuCSV) FMenuCSV = RefPtr<TVXPopupMenu>(Creer<TVXPopupMenu>());
    // Set after the glyphs: a button without glyph would take the menu's
    // arrow.
    ABouton->SetMenuDeroulant(FMenuCSV.get());
    TMenuItem& items = FMenuCSV->Items();
    items.Clear();
    TVXCustomSkinListe* liste = Liste();

    FItemCopierCSV = NouvelElementMenu(ChargerChaineRessource(VXSkinListe_RS_ExportCSV),
                                       [liste](TMenuItem* AItem) {
                                           if (liste->OnBoutonCSVClick)
                                               Declencher(liste->OnBoutonCSVClick, liste);
                                           else if (AItem->Count() == 0)
                                               liste->CopierListe(-1);
                                       });
    FItemCopierCSV->ShortCut = ShortCut('C', ssCtrl | ssShift);
    items.Add(FItemCopierCSV);

    FItemCopierSelectionCSV =
        NouvelElementMenu(ChargerChaineRessource(VXSkinListe_RS_ExportSelCSV),
                          [liste](TMenuItem*) { liste->CopierSelection(true); });
    FItemCopierSelectionCSV->ShortCut = ShortCut('C', ssCtrl);
    items.Add(FItemCopierSelectionCSV);

    FItemModeTableur = nullptr;
    if (EspionActif()) {
        FItemModeTableur =
            NouvelElementMenu(ChargerChaineRessource(VXSkinListe_RS_Debug) +
                                  ChargerChaineRessource(VXSkinListe_RS_ActiverMode) + u"\"" +
                                  ChargerChaineRessource(VXSkinListe_RS_ModeTableur) + u"\"",
                              [liste](TMenuItem*) {
                                  if (liste->ModeTableurStatistiques())
                                      liste->FermerStatistiques();
                                  else
                                      liste->OuvrirStatistiques();
                              });
        FItemModeTableur->Visible = liste->StatistiquesDisponibles();
        items.Add(FItemModeTableur);
    }
}

void TVXAscenseurVListe::ConstruireMenuCSV() {
    if (ExisteBouton(bExport)) CreerMenuCSV(BoutonInterne(bExport));
}

void TVXAscenseurVListe::PreparerMenuCSV() {
    TVXCustomSkinListe* liste = Liste();
    if (liste->OnBoutonCSVClick || !FItemCopierCSV) return;
    FItemCopierCSV->Clear();
    TVelmontListe* grille = Grille();
    if (grille->ColonnesVisibles().Count() == 0) return;
    FItemCopierSelectionCSV->Enabled =
        grille->GetNombreLignesSelectionnees() > 0 || !grille->CellulesSelectionnees().empty();
    if (EspionActif()) AjouterCopiesParNiveau();
}

void TVXAscenseurVListe::AjouterCopiesParNiveau() {
    TVXCustomSkinListe* liste = Liste();
    // The copies filter the rows by these levels.
    const std::vector<TypeInfosCell>* niveaux = liste->PreparerNiveauxExport();
    if (!niveaux || niveaux->empty()) return;
    const std::vector<TypeInfosCell>& cellules = *niveaux;
    const auto [pMin, pMax] = std::minmax_element(
        cellules.begin(), cellules.end(),
        [](const TypeInfosCell& A, const TypeInfosCell& B) { return A.Level < B.Level; });
    const std::int32_t niveauMin = pMin->Level;
    const std::int32_t niveauMax = pMax->Level;
    if (niveauMin < 0) return;

    if (niveauMax > 1) {
        const auto creer = [liste](String ACaption, std::intptr_t ANiveau) {
            RefPtr<TMenuItem> item =
                NouvelElementMenu(std::move(ACaption), [liste](TMenuItem* AItem) {
                    liste->CopierListe(static_cast<std::int32_t>(AItem->Tag));
                });
            item->Tag = ANiveau;
            return item;
        };
        const auto ajouter = [this, &creer](String ACaption, std::intptr_t ANiveau) {
            FItemCopierCSV->Add(creer(std::move(ACaption), ANiveau));
        };
        const std::int32_t nombre = liste->NombreNiveaux();
        bool parBoutons = false;
        for (const TVXSkinListeBoutonImage* bouton : FBoutonsNiveaux) {
            if (!bouton || nombre - bouton->Tag > niveauMax) continue;
            ajouter(
                Format(ChargerChaineRessource(VXSkinListe_RS_CopierNiveauBouton_S), {bouton->Hint}),
                nombre - bouton->Tag);
            parBoutons = true;
        }
        ajouter(ChargerChaineRessource(VXSkinListe_RS_CopierSansGroupements),
                niveauMin <= 0 ? 0 : niveauMax);
        const std::int32_t dernier = niveauMin <= 0 ? niveauMax : niveauMax - 1;
        const String toutes = ChargerChaineRessource(VXSkinListe_RS_CopierAvecGroupements);
        if (parBoutons) {
            FItemCopierCSV->Insert(0, creer(toutes, -1));
            FItemCopierCSV->Insert(1, NouvelElementMenu(u"-"));
        } else {
            ajouter(toutes, -1);
            FItemCopierCSV->Add(NouvelElementMenu(u"-"));
            for (std::int32_t i = 1; i <= dernier; ++i)
                ajouter(Format(ChargerChaineRessource(VXSkinListe_RS_CopierNiveau_D), {i}), i);
        }
    }
}

}  // namespace vx
