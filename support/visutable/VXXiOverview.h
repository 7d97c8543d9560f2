#pragma once
// TXiOverview: the developer's window "Contenu de la table xi", opened
// from a list's debug button over the in-memory table behind the list: one
// row per article of a snapshot (TTableAffDebug), sortable on any column
// by a click on its title, searched by typing in the sort column.
//
// Modeless, it follows the calling list: the article selected there is
// selected here (SelectionnerArticle), and its context menu's "Rechercher
// et trouver dans liste appelante" selects the current article back in
// the list. The list finds rows from articles through its display index
// and keys: without them the label at the bottom says so and the menu
// only explains.
//
// Every viewer of the process opens where the last one was when it went
// (the first where the caller asks).

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/Rect.h"
#include "support/visutable/TableAffDebug.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/grid/panneau/I_FabriqueVisuTableAff.h"
#include "ui/lists/InfoCumul.h"

namespace vx {

class TCustomXi;
class TInterfaceurListe;
class TMenuItem;
class TVXLabel;
class TVXSkinListe;

class TXiOverview : public TVXSkinForm {
public:
    // AXi is copied at once; AInterfaceur is the calling list's source,
    // AHandler its callback (kept only when modeless).
    TXiOverview(TComponent* AOwner, TPoint APosition, TCustomXi* AXi,
                RefPtr<IInterfaceurListe> AInterfaceur,
                RefPtr<IHandlerEventFicheVisuTableAff> AHandler, bool AModeless);
    ~TXiOverview() override;

    // The shared place of the viewers; (-65535, -65535) while unset.
    static TPoint PositionPartagee();
    static void SetPositionPartagee(TPoint APosition);

    TTableAffDebug& TableAff() { return FTable; }
    bool Modeless() const { return FModeless; }

    // The row of article ANumero becomes the only selected row, scrolled
    // into view; nothing selected when no row shows it.
    void SelectionnerArticle(std::uint32_t ANumero);
    // What the menu item does: asks the calling list to select the
    // targeted article, or tells why it cannot.
    void RechercherDansListeAppelante();
    // The menu before it opens: the item shown, and its target set, when
    // a row is selected.
    void PreparerMenu();
    TMenuItem* ItemRechercher() const { return FItemRechercher.get(); }
    // The calling list's key of article ANumero (through its display
    // index), 0 when it does not show it; and its group information when
    // it shows it as a group row.
    std::uint32_t CleAppelante(std::uint32_t ANumero) const;
    bool InfosCumulAppelant(std::uint32_t ANumero, TypeInfoCumul& AInfos) const;
    std::uint32_t Cible() const { return FCible; }

    // Called once when the window is closed by its user.
    std::function<void()> SurFermeture;

    TVXSkinListe* ListeValeurs = nullptr;
    TVXLabel* LBlPasDIndex = nullptr;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& AAction) override;

private:
    void AjusterTaille();
    void SurTrierColonnes();
    std::int32_t SurParseur(const String& ATexte);

    TTableAffDebug FTable;
    RefPtr<TInterfaceurListe> FSource;
    RefPtr<IInterfaceurListe> FInterfaceurAppelant;
    RefPtr<IHandlerEventFicheVisuTableAff> FHandler;
    RefPtr<TMenuItem> FItemRechercher;
    std::uint32_t FCible = 0;
    bool FModeless;
};

}  // namespace vx
