#pragma once
// What the selection list's tests drive a real list with:
// - TContenuEssai, a table content: the texts of each column's rows, the
//   row count Remplir gives, the initial check states, and every answer a
//   test varies as a settable function (unset: the base's default). It
//   notes the name of each question it was asked, in order (Journal), and
//   the arguments of Remplir and SetColonnesTri.
// - TContainerEssai, a container noting every call with its arguments.
// - ListeSelecEssai, a fixture with the fonts registered and a borderless
//   form of 400 x 600 at 96 DPI, not shown; CreerListe puts a list on it at
//   (0, 0), 300 x 400.
//
//   auto* liste = CreerListe();
//   Contenu->NbLignes = 3;
//   Contenu->Textes[0] = {u"Alpha", u"Beta", u"Gamma"};
//   ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSelecAvecCheck}));
//   EXPECT_EQ(Container.Noms(), (std::vector<std::string>{"SurRedimensionnement"}));

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "testing/PompeQt.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

class TContenuEssai : public TContenuSelec {
public:
    TContenuEssai() : TContenuSelec(true) {}

    // The rows Remplir gives (unless SurRemplir answers).
    std::int32_t NbLignes = 0;
    // Texts by column number, one per row; titles by column number.
    std::unordered_map<std::int32_t, std::vector<String>> Textes;
    std::unordered_map<std::int32_t, String> Titres;
    // Initial state by row (missing rows: cEtatDecoche).
    std::vector<TypeEtatCoche> EtatsInitiaux;
    // Remplir answers True (nothing filled) when set.
    bool RemplirRien = false;

    // The answers a test varies (unset: the base's).
    std::function<bool(TListeSelec*, const TLignesSelec&, const TLignesSelec&)> SurValider;
    // Called by Remplir before it answers; its answer replaces Remplir's.
    std::function<bool(TListeSelec*, TLignesSelec&, TLignesSelec&, std::int32_t&, bool)> SurRemplir;
    std::function<bool(std::int32_t)> SurAvecCoche;
    std::function<bool(std::int32_t)> SurEstCocheBloquee;
    std::function<bool(TListeSelec*, std::int32_t, std::int32_t)> SurEstEditable;
    std::function<void(TListeSelec*, std::int32_t, std::int32_t, bool&)> SurAutoriserEdition;
    std::function<bool(TListeSelec*, std::int32_t, std::int32_t)> SurSontCompatibles;
    std::function<TLignesSelec(std::int32_t)> SurGetLignesLiees;
    std::function<bool(TListeSelec*, bool, bool, TLignesSelec&, TLignesSelec&)> SurAjusterChoix;
    std::function<bool(TListeSelec*, TLignesSelec&, TLignesSelec&)> SurCorrigerChoix;
    std::function<bool(TListeSelec*, const TLignesSelec&, const TLignesSelec&)> SurEstModifie;
    std::function<bool(TListeSelec*, std::int32_t, std::int32_t)> SurEstEnLectureSeule;
    RefPtr<IInterfaceurListe> Interfaceur;

    // What the content was asked, in order.
    std::vector<std::string> Journal;
    struct AppelRemplir {
        TLignesSelec Coches, Decoches;
        bool GarderSelection = false;
    };
    std::vector<AppelRemplir> Remplissages;
    struct AppelTri {
        TListeSelec* Liste = nullptr;
        std::int32_t Colonne1 = -1, Colonne2 = -1;
    };
    std::vector<AppelTri> Tris;

    std::int32_t Appels(const std::string& ANom) const {
        return static_cast<std::int32_t>(std::count(Journal.begin(), Journal.end(), ANom));
    }

    RefPtr<IInterfaceurListe> GetInterfaceurListe() override {
        Journal.push_back("GetInterfaceurListe");
        return Interfaceur;
    }
    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override {
        Journal.push_back("Valider");
        return SurValider ? SurValider(AListe, ACoches, ADecoches) : true;
    }
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override {
        Journal.push_back("Remplir");
        Remplissages.push_back({ACoches, ADecoches, AGarderSelection});
        if (SurRemplir) return SurRemplir(AListe, ACoches, ADecoches, ANbLignes, AGarderSelection);
        if (RemplirRien) return true;
        ANbLignes = NbLignes;
        return false;
    }
    void Initialiser(TListeSelec*) override { Journal.push_back("Initialiser"); }
    void ApresInitialisationListe(TListeSelec*) override {
        Journal.push_back("ApresInitialisationListe");
    }
    void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                        std::int32_t AColonne2) override {
        Journal.push_back("SetColonnesTri");
        Tris.push_back({AListe, AColonne1, AColonne2});
    }
    TypeEtatCoche GetEtatCocheInitial(TListeSelec*, std::int32_t ALigne) override {
        Journal.push_back("GetEtatCocheInitial");
        return ALigne >= 0 && ALigne < static_cast<std::int32_t>(EtatsInitiaux.size())
                   ? EtatsInitiaux[ALigne]
                   : cEtatDecoche;
    }
    bool AvecCoche(std::int32_t ALigne) override {
        Journal.push_back("AvecCoche");
        return SurAvecCoche ? SurAvecCoche(ALigne) : TContenuSelec::AvecCoche(ALigne);
    }
    bool EstCocheBloquee(std::int32_t ALigne) override {
        Journal.push_back("EstCocheBloquee");
        return SurEstCocheBloquee ? SurEstCocheBloquee(ALigne)
                                  : TContenuSelec::EstCocheBloquee(ALigne);
    }
    bool EstEditable(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne) override {
        Journal.push_back("EstEditable");
        return SurEstEditable ? SurEstEditable(AListe, ALigne, AColonne)
                              : TContenuSelec::EstEditable(AListe, ALigne, AColonne);
    }
    void AutoriserEdition(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                          bool& AAutorise) override {
        Journal.push_back("AutoriserEdition");
        if (SurAutoriserEdition) SurAutoriserEdition(AListe, ALigne, AColonne, AAutorise);
    }
    bool SontCompatibles(TListeSelec* AListe, std::int32_t ALigneCochee,
                         std::int32_t ALigneNouvelle) override {
        Journal.push_back("SontCompatibles");
        return SurSontCompatibles ? SurSontCompatibles(AListe, ALigneCochee, ALigneNouvelle) : true;
    }
    void SurDecocherLigneIncompatible(TListeSelec*, std::int32_t ALigne) override {
        Journal.push_back("SurDecocherLigneIncompatible");
        Incompatibles.push_back(ALigne);
    }
    std::vector<std::int32_t> Incompatibles;
    TLignesSelec GetLignesLiees(std::int32_t ALigne) override {
        Journal.push_back("GetLignesLiees");
        return SurGetLignesLiees ? SurGetLignesLiees(ALigne)
                                 : TContenuSelec::GetLignesLiees(ALigne);
    }
    bool AjusterChoix(TListeSelec* AListe, bool ACoche, bool AAvecLiees, TLignesSelec& ACoches,
                      TLignesSelec& ADecoches) override {
        Journal.push_back("AjusterChoix");
        return SurAjusterChoix ? SurAjusterChoix(AListe, ACoche, AAvecLiees, ACoches, ADecoches)
                               : false;
    }
    bool CorrigerChoix(TListeSelec* AListe, TLignesSelec& ACoches,
                       TLignesSelec& ADecoches) override {
        Journal.push_back("CorrigerChoix");
        return SurCorrigerChoix ? SurCorrigerChoix(AListe, ACoches, ADecoches) : false;
    }
    bool EstModifie(TListeSelec* AListe, const TLignesSelec& ACoches,
                    const TLignesSelec& ADecoches) override {
        Journal.push_back("EstModifie");
        return SurEstModifie ? SurEstModifie(AListe, ACoches, ADecoches)
                             : TContenuSelec::EstModifie(AListe, ACoches, ADecoches);
    }
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override {
        Journal.push_back("EstEnLectureSeule");
        return SurEstEnLectureSeule ? SurEstEnLectureSeule(AListe, AColonne, ALigne)
                                    : TContenuSelec::EstEnLectureSeule(AListe, AColonne, ALigne);
    }
    String GetTexteCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne) override {
        Journal.push_back("GetTexteCellule");
        const auto it = Textes.find(AColonne);
        if (it == Textes.end() || ALigne < 0 ||
            ALigne >= static_cast<std::int32_t>(it->second.size()))
            return {};
        return it->second[ALigne];
    }
    String GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        Journal.push_back("GetTitreColonne");
        const auto it = Titres.find(AColonne);
        return it == Titres.end() ? String() : it->second;
    }
    void ApresPurgeControlesParesseux(TListeSelec*) override {
        Journal.push_back("ApresPurgeControlesParesseux");
    }
};

// A container that notes what the list tells it. Not counted: the test
// owns it.
class TContainerEssai : public IContainerListeSelec {
public:
    struct Appel {
        std::string Nom;
        IListeSelec* Liste = nullptr;
        // SurValidation: Etat; SurModificationLigne: Genre, Ligne;
        // SurEdition: EnCours; SurRedimensionnement: Largeur, Hauteur.
        TypeEtatValidation Etat = cValidationDebut;
        std::int32_t Genre = 0, Ligne = 0;
        bool EnCours = false;
        std::int32_t Largeur = 0, Hauteur = 0;
    };
    std::vector<Appel> Appels;

    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const Appel& a : Appels) noms.push_back(a.Nom);
        return noms;
    }
    std::int32_t Compte(const std::string& ANom) const {
        return static_cast<std::int32_t>(std::count_if(
            Appels.begin(), Appels.end(), [&](const Appel& a) { return a.Nom == ANom; }));
    }
    // The last call of that name (a test asserts there is one first).
    const Appel* Dernier(const std::string& ANom) const {
        for (auto it = Appels.rbegin(); it != Appels.rend(); ++it)
            if (it->Nom == ANom) return &*it;
        return nullptr;
    }

    void SurChangementSelection(IListeSelec* AListe) override {
        Noter("SurChangementSelection", AListe);
    }
    void SurValidation(IListeSelec* AListe, TypeEtatValidation AEtat) override {
        Noter("SurValidation", AListe).Etat = AEtat;
    }
    void SurModificationLigne(IListeSelec* AListe, std::int32_t AGenre,
                              std::int32_t ALigne) override {
        Appel& a = Noter("SurModificationLigne", AListe);
        a.Genre = AGenre;
        a.Ligne = ALigne;
    }
    void SurEdition(IListeSelec* AListe, bool AEnCours) override {
        Noter("SurEdition", AListe).EnCours = AEnCours;
    }
    void SurRedimensionnement(IListeSelec* AListe, std::int32_t ALargeur,
                              std::int32_t AHauteur) override {
        Appel& a = Noter("SurRedimensionnement", AListe);
        a.Largeur = ALargeur;
        a.Hauteur = AHauteur;
    }

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
            *AObjet = static_cast<IContainerListeSelec*>(this);
            return S_OK;
        }
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

private:
    Appel& Noter(const char* ANom, IListeSelec* AListe) {
        Appels.push_back({ANom, AListe});
        return Appels.back();
    }
};

class ListeSelecEssai : public ::testing::Test {
protected:
    ListeSelecEssai()
        : Forme(OuvrirFormeEssai(96, {0, 0, 400, 600})), Contenu(Creer<TContenuEssai>()) {}
    ~ListeSelecEssai() override { FermerFormeEssai(Forme); }

    // The test's form opened again at ADpi, its window made so that it is
    // at that resolution as a shown window is: setting the DPI alone
    // leaves the form, and the lists placed on it, at 96 DPI.
    void RouvrirFormeA(int ADpi) {
        FermerFormeEssai(Forme);
        Forme = OuvrirFormeEssai(ADpi, {0, 0, 400, 600});
        Forme->HandleNeeded();
    }

    // A list on the form at (0, 0), 300 x 400, telling Container (or no
    // container).
    TListeSelec* CreerListe(bool AAvecContainer = true) {
        return Poser(TListeSelec::Create(Forme.get(), AAvecContainer ? &Container : nullptr));
    }
    TListeSelec* CreerListeExportCSV(bool AAvecContainer = true) {
        return Poser(
            TListeSelec::CreateAvecExportCSV(Forme.get(), AAvecContainer ? &Container : nullptr));
    }
    TListeSelec* Poser(TListeSelec* AListe) {
        AListe->SetParent(Forme.get());
        AListe->SetBounds(0, 0, 300, 400);
        return AListe;
    }
    // The grid's data rows (RowCount less the fixed rows).
    static std::int32_t LignesGrille(TListeSelec* AListe) {
        return AListe->ListeChoix->RowCount() - AListe->ListeChoix->FixedRows();
    }

    std::unique_ptr<TForm> Forme;
    RefPtr<TContenuEssai> Contenu;
    TContainerEssai Container;
};

}  // namespace vx::tests
