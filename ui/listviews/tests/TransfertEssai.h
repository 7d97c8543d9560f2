/*
 * Builds a transfer control on a test form and gives tests short ways to fill it, select lines and
 * read both sides back. The constructor leaves the form ready but unshown; a test fills the lists
 * with Remplir and calls Montrer when it needs painted grids. Forme owns the form, while the other
 * pointers only refer to objects living on it and are not deleted here.
 */
#pragma once
// A transfer list on a borderless form at 96 DPI, one column on each side
// showing "Élément <n>", for the tests of its transfers, moves and
// gestures. The form is shown by the tests that need windows (Montrer).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "testing/PompeQt.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/transfert/ColonneTransfert.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

inline String TexteElement(std::uint32_t AElement) {
    // The 64-bit cast keeps elements above 2147483647 from turning negative.
    return String(u"Élément ") + IntToStr(static_cast<std::int64_t>(AElement));
}

class TransfertEssai : public ::testing::Test {
protected:
    TransfertEssai() : Forme(OuvrirFormeEssai(96, {0, 0, 640, 300})) {
        Transfert = new TVXSkinTransfert(Forme.get());
        Transfert->SetParent(Forme.get());
        Transfert->SetBounds(10, 10, 600, 260);
        for (const bool destination : {false, true})
            Transfert->AjouterColonne(
                destination, std::make_unique<TColonneTransfert>(u"Nom", 100, *Transfert,
                                                                 destination, TexteElement));
        // The handler captures this; the form is closed in the destructor's body, while
        // ListeChanges still exists.
        Transfert->OnListeChange = [this](TControl*) { ++ListeChanges; };
        Origine = Transfert->SkinListeOrigine();
        Destination = Transfert->SkinListeDestination();
    }
    ~TransfertEssai() override { FermerFormeEssai(Forme); }

    // The order matters: the window is shown and its messages handled before the layout, then both
    // grids are repainted at their final size.
    void Montrer() {
        Forme->Show();
        Pomper();
        Transfert->Disposer();
        for (TVXSkinListe* l : {Origine, Destination}) {
            l->Grille()->Invalidate();
            l->Grille()->Update();
        }
        Pomper();
    }
    // Adds to whatever the lists already hold, without emptying them, and refreshes once after the
    // last element.
    void Remplir(std::initializer_list<std::uint32_t> AOrigine,
                 std::initializer_list<std::uint32_t> ADestination) {
        for (const std::uint32_t e : AOrigine) Transfert->Ajouter(e, false, false);
        for (const std::uint32_t e : ADestination) Transfert->Ajouter(e, true, false);
        Transfert->Actualiser();
    }
    static void Selectionner(TVXSkinListe* AListe, std::initializer_list<std::uint32_t> ALignes) {
        AListe->Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>(ALignes));
    }
    static std::vector<std::uint32_t> Selection(const TVXSkinListe* AListe) {
        return AListe->GetEnsembleSelection().Items();
    }
    std::vector<std::uint32_t> ElementsOrigine() const { return Transfert->GetOrigine().Items(); }
    std::vector<std::uint32_t> ElementsDestination() const {
        return Transfert->GetDestination().Items();
    }
    // Data lines only: 4 rows of which 1 is fixed give 3.
    static std::int32_t Lignes(const TVXSkinListe* AListe) {
        return AListe->RowCount() - AListe->FixedRows();
    }

    std::unique_ptr<TForm> Forme;
    TVXSkinTransfert* Transfert = nullptr;
    TVXSkinListe* Origine = nullptr;
    TVXSkinListe* Destination = nullptr;
    int ListeChanges = 0;
};

}  // namespace vx::tests
