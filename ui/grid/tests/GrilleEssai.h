#pragma once
// A list panel in a form, with its engine, for the grid's tests; and a
// panel that records what its engine tells it.

#include <string>
#include <vector>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

// A panel that notes each call of its engine, in order.
class TListeEnregistreuse : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;

    std::vector<std::string> Appels;

    void DoRowCountChanging() override {
        Appels.push_back("RowCountChanging");
        TVXCustomSkinListe::DoRowCountChanging();
    }
    void DoRowCountChanged() override {
        Appels.push_back("RowCountChanged");
        TVXCustomSkinListe::DoRowCountChanged();
    }
    void ContenuChange(bool AAvecInterfaceur, bool ANombreLignesInchange) override {
        Appels.push_back(std::string("ContenuChange ") + (AAvecInterfaceur ? "source" : "-") +
                         (ANombreLignesInchange ? " memes-lignes" : " lignes-changent"));
        TVXCustomSkinListe::ContenuChange(AAvecInterfaceur, ANombreLignesInchange);
    }
    void RedimensionnerZonesFixes() override { Appels.push_back("ZonesFixes"); }
    void ColonneMasquee(std::int32_t ANumero) override {
        Appels.push_back("ColonneMasquee " + std::to_string(ANumero));
    }
    void DoTailleColonneChangee(std::int32_t ANumero) override {
        Appels.push_back("TailleColonneChangee " + std::to_string(ANumero));
        TVXCustomSkinListe::DoTailleColonneChangee(ANumero);
    }
    void DoColWidthsChanged() override {
        Appels.push_back("ColWidthsChanged");
        TVXCustomSkinListe::DoColWidthsChanged();
    }
    void DoRowHeightsChanged() override {
        Appels.push_back("RowHeightsChanged");
        TVXCustomSkinListe::DoRowHeightsChanged();
    }
};

// A form holding a recording panel of 400 × 200.
struct ListeEssai {
    TForm Forme{nullptr};
    TListeEnregistreuse* Liste;
    TVelmontListe* Grille;

    ListeEssai() : Liste(new TListeEnregistreuse(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille->SetBounds(0, 0, 400, 200);
    }

    // Adds plain columns of 96-DPI width ALargeur, by name.
    void AjouterColonnes(std::initializer_list<const char16_t*> ANoms, std::int32_t ALargeur = 50) {
        for (const char16_t* nom : ANoms)
            Grille->AjouterColonne(std::make_unique<TInfoColonne>(nom, ALargeur, u""));
    }
    // The names of the grid columns, left to right.
    std::vector<String> NomsGrille() const {
        std::vector<String> noms;
        for (std::int32_t c = 0; c < Grille->ColCount(); ++c) {
            TAbstractInfoColonne* colonne = Grille->GetColonneGrille(c);
            noms.push_back(colonne ? colonne->Nom : String(u"?"));
        }
        return noms;
    }
};

}  // namespace vx::tests
