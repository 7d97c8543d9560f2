#pragma once
// What the generic content's tests drive a real list with:
// - TVueContenuEssai, the tests' display table (TVueEssai) whose column 0
//   shows the name, column 1 the computed value and column -1 the text
//   TexteColonneMoinsUn (none by default), and whose deployable
//   rows are grouping rows that pass their ticks down (the default
//   grouping of a deployable row);
// - TContenuAffEssai, a generic content over it: a row is proposed ticked
//   when its Drapeau is set, its in-place entry and its adding are
//   settable, and it notes the edits and drawings it is asked for;
// - ContenuAffEssai, a fixture with a form at 96 DPI (fonts registered, not
//   shown) and a recording container; CreerListe puts a list on it with
//   columns 0 and 1 and attaches the content with the options given.
//
//   Vue->AjouterLigne(u"Alpha", 1);
//   TListeSelec* liste = CreerListe({cSelecAvecCheck});
//   liste->SetLignesCochees({0});

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "ui/selection/tests/TableAffEssai.h"

namespace vx::tests {

using TLigne = TypeLigneEssai;

class TVueContenuEssai : public TVueEssai {
public:
    using TVueEssai::TVueEssai;

    // What the view would show in the check column, which the content must
    // never ask for.
    String TexteColonneMoinsUn;

    String GetTexteChampStd(std::uint32_t, const TLigne& AContenu, std::int32_t ACol) override {
        if (ACol == 0) return AContenu.Nom;
        if (ACol == 1) return IntToStr(AContenu.Calcule);
        if (ACol == -1) return TexteColonneMoinsUn;
        return {};
    }
};

class TContenuAffEssai : public TContenuSelecAff<TLigne> {
public:
    explicit TContenuAffEssai(TVueContenuEssai* AVue, TMethodeSaisieCustom<TLigne> ASaisie = {})
        : TContenuSelecAff(AVue, std::move(ASaisie)), Vue(AVue) {}

    using TContenuSelecAff::FMethodeComparaison;
    using TContenuSelecAff::FRefsAChoisir;

    TVueContenuEssai* Vue;
    // The in-place entry (unset: nothing accepted).
    std::function<bool(TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&, TLigne&)>
        SurEditerArticle;
    // A click on a cell (unset: nothing changed).
    std::function<bool(TLigne&, std::int32_t)> SurClic;
    // AjouterArticle raises this text when it is not empty.
    std::string EchecAjout;
    // What GererException was given, by context.
    std::vector<std::pair<std::int32_t, std::string>> Exceptions;
    // The records DessinerCellulePersonnaliseArticle drew: number and name.
    std::vector<std::pair<std::uint32_t, String>> Dessins;
    std::vector<std::uint32_t> Modifications;

    TypeEtatCoche GetEtatCocheInitialArticle(TListeSelec*, std::uint32_t,
                                             const TLigne& AContenu) override {
        return AContenu.Drapeau ? cEtatCoche : cEtatDecoche;
    }
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t ACol,
                       std::int32_t& ALigne, TLigne& AContenu) override {
        return SurEditerArticle && SurEditerArticle(AListe, AMode, ACol, ALigne, AContenu);
    }
    bool SurClicCelluleArticle(TListeSelec*, std::uint32_t, TLigne& AContenu, std::int32_t,
                               std::int32_t ACol, TShiftState, const TPoint&) override {
        return SurClic && SurClic(AContenu, ACol);
    }
    void AjouterArticle(const TLigne& AContenu, std::uint32_t& ANumero) override {
        if (!EchecAjout.empty()) throw std::runtime_error(EchecAjout);
        TContenuSelecAff::AjouterArticle(AContenu, ANumero);
    }
    bool GererException(std::int32_t AContexte, const std::exception& AException) override {
        Exceptions.emplace_back(AContexte, AException.what());
        return true;
    }
    void DessinerCellulePersonnaliseArticle(TListeSelec*, std::uint32_t ANumero,
                                            const TLigne& AContenu, std::int32_t, std::int32_t,
                                            const TypeOptionsAffichageCellule&, TCanvas*,
                                            const TRect&) override {
        Dessins.emplace_back(ANumero, AContenu.Nom);
    }
    void SurModificationArticle(std::uint32_t ANumero, const TLigne&) override {
        Modifications.push_back(ANumero);
    }
    TLigne GetContenuDeTexte(TListeSelec*, const String& ATexte, std::int32_t) override {
        TLigne t;
        t.Nom = ATexte;
        return t;
    }
};

class ContenuAffEssai : public ::testing::Test {
protected:
    ContenuAffEssai()
        : Forme(OuvrirFormeEssai(96, {0, 0, 400, 600})),
          Vue(new TVueContenuEssai()),
          Contenu(Creer<TContenuAffEssai>(Vue)) {}
    ~ContenuAffEssai() override {
        // The list goes before the content it shows.
        FermerFormeEssai(Forme);
    }

    // A list of columns 0 (name) and 1, 300 x 400, sorted on the name,
    // with the content attached.
    TListeSelec* CreerListe(const TypeOptionsListeSelec& AOptions) {
        TListeSelec* liste = TListeSelec::Create(Forme.get(), &Container);
        liste->SetParent(Forme.get());
        liste->SetBounds(0, 0, 300, 400);
        liste->DefinirColonnes({0, 1}, {100, 50});
        liste->DefinirColonnesTri(0);
        liste->SetContenu(Contenu.get(), AOptions);
        return liste;
    }

    // The names of the rows the list shows, in order.
    std::vector<String> NomsAffiches(TListeSelec* AListe) {
        std::vector<String> noms;
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            noms.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return noms;
    }
    // The names of the given rows.
    std::vector<String> NomsDe(TListeSelec* AListe, const TLignesSelec& ALignes) {
        std::vector<String> noms;
        for (const std::int32_t l : ALignes) noms.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return noms;
    }
    std::int32_t LigneDe(TListeSelec* AListe, const String& ANom) {
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            if (Contenu->GetTexteCellule(AListe, 0, l) == ANom) return l;
        return -1;
    }
    static std::vector<std::uint32_t> Numeros(const TypeEnsemble<std::uint32_t>& AEnsemble) {
        return AEnsemble.Items();
    }

    std::unique_ptr<TForm> Forme;
    TVueContenuEssai* Vue;
    RefPtr<TContenuAffEssai> Contenu;
    TContainerEssai Container;
};

}  // namespace vx::tests
