/*
 * Opens a selection dialog next to a button, over a content whose rows are written in the code.
 * The constructor dresses the window and places the button; a click and the capture both go
 * through MontrerFocus, which creates the dialog, sets its columns and runs it. The content gives
 * the rows in RemplirLignes, as kinds and numbers only, and GetTexteChamp turns these back into
 * text.
 */
#include "app/demo/VitrineSelec.h"

#include <array>

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"
#include "ui/selection/dialogue/VXSelec.h"

namespace vx {
namespace {

struct Planning {
    const char16_t* Nom;
    const char16_t* Periode;
    TypeEtatCoche Coche;
};

// Two sites, their plannings below them.
class TContenuPlannings : public TContenuSelecBalaise {
protected:
    // Adds each site (kind 1, numbered 1 and 2) followed by its three plannings (kind 0). Only the
    // numbers and the check states are given to the table; the texts are looked up later by
    // GetTexteChamp.
    void RemplirLignes() override {
        static constexpr std::array kSites{u"Site principal", u"Annexe des Tilleuls"};
        static constexpr std::array<std::array<Planning, 3>, 2> kPlannings{{
            {{{u"Emploi du temps annuel", u"Année entière", cEtatCoche},
              {u"Semestre 1", u"Sept. – janv.", cEtatDecoche},
              {u"Semestre 2", u"Févr. – juin", cEtatCoche}}},
            {{{u"Examens blancs", u"Décembre", cEtatDecoche},
              {u"Stages", u"Mars – avril", cEtatDecoche},
              {u"Rattrapages", u"Juillet", cEtatDecoche}}},
        }};
        TTableAffBalaise* vue = GetTableAffBalaise();
        // Runs on from one site to the next, so the plannings are numbered 1 to 6: "Examens
        // blancs", first of the second site, gets 4.
        std::uint32_t ref = 1;
        for (std::size_t s = 0; s < kSites.size(); ++s) {
            vue->AjouterLigne(1, static_cast<std::uint32_t>(s + 1), 0, 0,
                              {cCategorie, cDeployee, cEchoSelectionVersFils}, cEtatDecoche,
                              cSelectionInitiale);
            for (const Planning& p : kPlannings[s])
                vue->AjouterLigne(0, ref++, 0, 1, {}, p.Coche, cSelectionInitiale);
        }
    }
    // The kind is tested first because both kinds count from 1: number 2 is the second site or
    // "Semestre 2"'s predecessor "Semestre 1", depending on it. For planning 5, index 4 gives
    // "Stages" in column 0 and "Mars – avril" in column 1. The two planning tables must keep the
    // order in which RemplirLignes numbers the rows.
    String GetTexteChamp(std::uint32_t, const TypeContenuLigne& L, std::int32_t ACol) override {
        static constexpr std::array kSites{u"Site principal", u"Annexe des Tilleuls"};
        static constexpr std::array kNoms{u"Emploi du temps annuel", u"Semestre 1", u"Semestre 2",
                                          u"Examens blancs",         u"Stages",     u"Rattrapages"};
        static constexpr std::array kPeriodes{u"Année entière", u"Sept. – janv.", u"Févr. – juin",
                                              u"Décembre",      u"Mars – avril",  u"Juillet"};
        if (L.GenreLigne == 1) return ACol == 0 ? String(kSites[L.NumeroRef - 1]) : String();
        // Number 0 is refused too: unsigned, 0 - 1 would wrap to a huge index.
        if (L.NumeroRef == 0 || L.NumeroRef > kNoms.size()) return {};
        return ACol == 0 ? String(kNoms[L.NumeroRef - 1]) : String(kPeriodes[L.NumeroRef - 1]);
    }
};

}  // namespace

TVitrineSelec::TVitrineSelec(TComponent* AOwner) : TForm(AOwner) {
    // The check boxes are pictures of the cache.
    AssurerCacheImagesVitrine();
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine du dialogue de sélection",
                        u"Sélection : le dialogue s'ouvre à côté du bouton, sans le couvrir",
                        TVitrineSelec::kLargeur, TVitrineSelec::kHauteur);

    FBouton = new TVXButton(this);
    FBouton->SetParent(fiche);
    FBouton->SetBounds(24, 44, 140, 24);
    FBouton->SetCaption(u"Plannings…");
    FBouton->OnClick = [this](TControl*) { MontrerFocus(); };
}

// The dialog belongs to this window and takes its content with it.
TVitrineSelec::~TVitrineSelec() = default;

void TVitrineSelec::MontrerFocus() {
    if (FDialogue) return;
    TContenuSelecBalaise* contenu = Creer<TContenuPlannings>();
    FDialogue = TVXSelec::CreateDepuisRect(u"Plannings à publier",
                                           VXUtilitairesAffichage::GetRectEcran(FBouton));
    // The column numbers are those GetTexteChamp receives: 0, the name, 190 wide, and 1, the
    // period, 110 wide. They are set before the dialog is run.
    FDialogue->FListe->DefinirColonnes({0, 1}, {190, 110});
    FDialogue->FListe->DefinirColonnesTri(0);
    FDialogue->Executer(contenu,
                        {cSelecResterSurPerteFocus, cSelecAutodetruire, cSelecDetruireContenu},
                        {cSelecAvecCheck});
}

}  // namespace vx
