#pragma once
// What the tests of the selection list's grid events (hints, requests,
// drags, expand, HTML cells, sort and search) drive a real list with:
// - TContenuEvenements, the table content of ListeSelecEssai.h with the
//   answers of those events settable (unset: the base's default) and the
//   cells each question received noted;
// - EvenementsListeSelec, a fixture that shows a list of three columns
//   (0, 1, 2; 100 pixels each) over the content's rows, with the grid's
//   coordinates of content cells and the grid's hint at a point.
//
//   Preparer({cSelecAvecCheck}, 4);
//   Contenu->SurAutoriserDeplacement = [](auto, auto, bool) { return false; };
//   Liste->ListeChoix->OnDropInfos(Liste->ListeChoix, &drag, dtiExchangePos, o, d);

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"

namespace vx::tests {

using Cellule = TypeCoordListeSelec;
using Cellules = std::vector<std::pair<Cellule, Cellule>>;

class TContenuEvenements : public TContenuEssai {
public:
    // Hints: the text and whether it is forced, by (column, row); the cell
    // display (unset: the base's, a plain drawn text).
    std::function<String(std::int32_t, std::int32_t, bool&)> SurHint;
    std::function<bool(std::int32_t, std::int32_t, TypeOptionsAffichageCellule&)> SurOptions;
    std::vector<std::pair<std::int32_t, std::int32_t>> Hints, HintsTitres;

    // Requests.
    bool CreationAutorisee = true;
    bool SuppressionAutorisee = true;
    String MessageSuppression;
    std::vector<TLignesSelec> Suppressions;

    // Drags and moves: AutoriserDeplacement's answer (unset: allowed), the
    // row DeplacerLigne answers (or its own action), the caption.
    std::function<bool(const Cellule&, const Cellule&, bool)> SurAutoriserDeplacement;
    std::function<std::int32_t(const Cellule&, const Cellule&)> SurDeplacerLigne;
    std::function<bool(const Cellule&)> SurAutoriserGlisser;
    String TitreGlisser;
    Cellules Deplacements, Autorisations, Depots, InfosGlisser;
    std::vector<Cellule> Glissers, TitresGlisser;

    // Expand and HTML cells.
    std::function<void(bool)> SurDeployer;
    std::function<std::int32_t()> SurNbLignes;
    std::function<void(std::int32_t, std::int32_t, THtmlInLine*, bool&)> SurAvantNavigation;
    std::vector<bool> Navigations;  // what AExecuter arrived as
    // The HTML document of the cell of column 0, row 1 (not owned).
    THtmlDocument* Document = nullptr;

    // Grouping rows: record number n is row n - 10 (no row below 10); the
    // buttons' clicks and hints by (row, button).
    std::vector<std::pair<std::int32_t, TypeBoutonCumul>> ClicsCumul, HintsCumul;
    // HTML elements clicked, by (column, row).
    std::vector<std::pair<std::int32_t, std::int32_t>> NoeudsCliques;

    // Search and sort.
    std::int32_t LigneDeTexte = -2;
    std::vector<std::int32_t> LignesTrouvees;
    std::function<bool(std::int32_t)> SurAutoriserTri;

    String GetHintCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                          bool& AForcer) override {
        Journal.push_back("GetHintCellule");
        Hints.emplace_back(AColonne, ALigne);
        AForcer = false;
        return SurHint ? SurHint(AColonne, ALigne, AForcer)
                       : TContenuEssai::GetHintCellule(AListe, AColonne, ALigne, AForcer);
    }
    bool GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageCellule& AOptions) override {
        return SurOptions
                   ? SurOptions(AColonne, ALigne, AOptions)
                   : TContenuEssai::GetOptionsAffichageCellule(AListe, AColonne, ALigne, AOptions);
    }
    String GetHintTitre(TListeSelec*, std::int32_t AColonne, std::int32_t ATitre) override {
        HintsTitres.emplace_back(AColonne, ATitre);
        return u"titre " + IntToStr(AColonne) + u" " + IntToStr(ATitre);
    }
    bool AutoriserCreation(TListeSelec*) override {
        Journal.push_back("AutoriserCreation");
        return CreationAutorisee;
    }
    bool AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                              String& AMessage) override {
        Journal.push_back("AutoriserSuppression");
        Suppressions.push_back(ALignes);
        AMessage = MessageSuppression;
        return SuppressionAutorisee;
    }
    bool Supprimer(TListeSelec*, const TLignesSelec&) override {
        Journal.push_back("Supprimer");
        return true;
    }
    bool AutoriserGlisser(TListeSelec*, TDragControlVelmont*, const Cellule& ADebut) override {
        Journal.push_back("AutoriserGlisser");
        Glissers.push_back(ADebut);
        return SurAutoriserGlisser ? SurAutoriserGlisser(ADebut) : true;
    }
    bool AutoriserDeplacement(TListeSelec*, const Cellule& AOrigine, const Cellule& ADestination,
                              bool AParGlisser) override {
        Journal.push_back("AutoriserDeplacement");
        Autorisations.emplace_back(AOrigine, ADestination);
        return SurAutoriserDeplacement
                   ? SurAutoriserDeplacement(AOrigine, ADestination, AParGlisser)
                   : true;
    }
    std::int32_t DeplacerLigne(TListeSelec*, const Cellule& AOrigine,
                               const Cellule& ADestination) override {
        Journal.push_back("DeplacerLigne");
        Deplacements.emplace_back(AOrigine, ADestination);
        return SurDeplacerLigne ? SurDeplacerLigne(AOrigine, ADestination) : -1;
    }
    void SurInfosGlisser(TListeSelec*, TDragControlVelmont*, TDragState, const Cellule& AOrigine,
                         const Cellule& ADestination) override {
        Journal.push_back("SurInfosGlisser");
        InfosGlisser.emplace_back(AOrigine, ADestination);
    }
    void SurDepot(TListeSelec*, TDragControlVelmont*, TDropTargetInfo, const Cellule& AOrigine,
                  const Cellule& ADestination) override {
        Journal.push_back("SurDepot");
        Depots.emplace_back(AOrigine, ADestination);
    }
    String GetTitreGlisser(TListeSelec*, const Cellule& ACellule) override {
        TitresGlisser.push_back(ACellule);
        return TitreGlisser;
    }
    void SurDeploiement(TListeSelec*, bool ADeployer) override {
        Journal.push_back(ADeployer ? "SurDeploiement(1)" : "SurDeploiement(0)");
        if (SurDeployer) SurDeployer(ADeployer);
    }
    std::int32_t GetNbLignes(TListeSelec* AListe) override {
        return SurNbLignes ? SurNbLignes() : TContenuEssai::GetNbLignes(AListe);
    }
    void SurClicBoutonDeploiement(TListeSelec*, bool ADown) override {
        Journal.push_back(ADown ? "SurClicBoutonDeploiement(1)" : "SurClicBoutonDeploiement(0)");
    }
    THtmlDocument* GetDocumentHtmlCellule(TListeSelec*, std::int32_t AColonne,
                                          std::int32_t ALigne) override {
        return AColonne == 0 && ALigne == 1 ? Document : nullptr;
    }
    void AvantNavigationHtml(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                             THtmlInLine* ALien, bool& AExecuter) override {
        Journal.push_back("AvantNavigationHtml");
        Navigations.push_back(AExecuter);
        if (SurAvantNavigation) SurAvantNavigation(AColonne, ALigne, ALien, AExecuter);
    }
    bool NumeroEnLigne(std::uint32_t ANumero, std::int32_t& ALigne) override {
        ALigne = static_cast<std::int32_t>(ANumero) - 10;
        return ANumero >= 10;
    }
    void SurClicBoutonCumul(TListeSelec*, std::int32_t ALigne, TypeBoutonCumul ABouton,
                            const TRect&) override {
        Journal.push_back("SurClicBoutonCumul");
        ClicsCumul.emplace_back(ALigne, ABouton);
    }
    String GetHintBoutonCumul(TListeSelec*, std::int32_t ALigne, TypeBoutonCumul ABouton) override {
        HintsCumul.emplace_back(ALigne, ABouton);
        return u"bouton de la ligne " + IntToStr(ALigne);
    }
    void SurClicNoeudHtml(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne,
                          const TNoeudsHtmlSouris&) override {
        NoeudsCliques.emplace_back(AColonne, ALigne);
    }
    std::int32_t GetLigneDeTexte(TListeSelec*, const String&) override {
        Journal.push_back("GetLigneDeTexte");
        return LigneDeTexte;
    }
    void SurLigneTrouvee(TListeSelec*, std::int32_t ALigne) override {
        LignesTrouvees.push_back(ALigne);
    }
    bool AutoriserTri(TListeSelec*, std::int32_t AColonne, TPoint) override {
        Journal.push_back("AutoriserTri " + std::to_string(AColonne));
        return SurAutoriserTri ? SurAutoriserTri(AColonne) : true;
    }
};

class EvenementsListeSelec : public ListeSelecEssai {
protected:
    EvenementsListeSelec() : Evenements(Creer<TContenuEvenements>()) {}

    // A shown list of columns 0, 1 and 2 (100 pixels each, fixed) over
    // ALignes rows whose texts are "A<row>", "B<row>", "C<row>", the
    // records emptied after the set-up.
    TListeSelec* Preparer(const TypeOptionsListeSelec& AOptions, std::int32_t ALignes = 4,
                          const std::vector<double>& ATitres = {1.0}) {
        Liste = CreerListe();
        Liste->SetHauteursLignesTitre(ATitres);
        Liste->DefinirColonnes({0, 1, 2}, {-100, -100, -100});
        Evenements->NbLignes = ALignes;
        for (std::int32_t r = 0; r < ALignes; ++r)
            for (std::int32_t c = 0; c < 3; ++c)
                Evenements->Textes[c].push_back(String(1, static_cast<Char>(u'A' + c)) +
                                                IntToStr(r));
        EXPECT_TRUE(Liste->SetContenu(Evenements.get(), AOptions));
        Forme->Show();
        Pomper();
        Container.Appels.clear();
        Evenements->Journal.clear();
        return Liste;
    }
    TVelmontListe* Grille() const { return Liste->GetMoteurListe(); }
    TVXSkinListe* Panneau() const { return Liste->ListeChoix; }
    std::int32_t Col(std::int32_t AColonne) const { return Liste->GetColonneGrille(AColonne); }
    std::int32_t Row(std::int32_t ALigne) const { return Liste->GetLigneGrille(ALigne); }
    TListCoord Grid(std::int32_t AColonne, std::int32_t ALigne) const {
        return {Col(AColonne), Row(ALigne)};
    }
    TPoint Centre(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille()->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The grid's hint at a point of its client area, as the hint window
    // asks for it.
    String Bulle(TPoint APoint) {
        THintInfo info;
        info.CursorPos = APoint;
        Grille()->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.HintStr;
    }
    // The container's edit brackets, in order ("1" opened, "0" closed).
    std::string Crochets() const {
        std::string crochets;
        for (const TContainerEssai::Appel& a : Container.Appels)
            if (a.Nom == "SurEdition") crochets += a.EnCours ? '1' : '0';
        return crochets;
    }

    RefPtr<TContenuEvenements> Evenements;
    TListeSelec* Liste = nullptr;
};

}  // namespace vx::tests
