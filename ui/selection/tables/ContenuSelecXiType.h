#pragma once
// The selection over a table of records T, typed:
//
// - TContenuSelecXiType<T> reads an article's record for each cell hook of
//   TContenuSelecXi and hands the record to a typed hook; without a sorted
//   index its rows are ordered by ComparerContenus, then by article
//   number (the default comparison ranks all alike: ascending numbers).
// - TContenuSelecXiEditable<T> adds in-place editing and a creation line
//   through its row editor (TEditeurSelecXi<T>), whose owner it is. A
//   screen derives from it, gives the texts (GetTexteContenu), the entry
//   (EditerArticle) and the storing of rows (AjouterArticle,
//   ModifierArticle):
//
//   class TContenuVilles : public TContenuSelecXiEditable<TypeVilleBU> {
//       using TContenuSelecXiEditable::TContenuSelecXiEditable;
//       String GetTexteContenu(std::uint32_t, const TypeVilleBU& V, std::int32_t) override {
//           return V.Nom;
//       }
//       ...
//   };
//
// Every hook reads the record afresh; none is kept between calls. An
// article deleted while its row is shown draws empty.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/edition/EditableSelecXi.h"
#include "ui/selection/edition/EditeurSelecXi.h"
#include "ui/selection/tables/ContenuSelecXi.h"

namespace vx {

template <class T>
class TContenuSelecXiType : public TContenuSelecXi {
public:
    using TContenuSelecXi::TContenuSelecXi;

protected:
    // Negative: A1 first; positive: A2 first; 0: alike.
    virtual int ComparerContenus(const T& /*A1*/, const T& /*A2*/) { return 0; }
    virtual String GetTexteContenu(std::uint32_t N, const T& AContenu, std::int32_t AColonne) = 0;
    virtual bool GetOptionsAffichageContenu(TListeSelec*, std::uint32_t, const T&, std::int32_t,
                                            TypeOptionsAffichageCellule&) {
        return true;
    }
    virtual TGraphic* GetImageContenu(TListeSelec*, std::uint32_t, const T&, std::int32_t,
                                      TypeOptionsAffichageImageCellule&) {
        return nullptr;
    }
    virtual TypeInfoChar GetInfoCharContenu(TListeSelec*, std::uint32_t, const T&, std::int32_t,
                                            TypeOptionsAffichageImageCellule&) {
        return TypeInfoChar{};
    }
    virtual void DessinerCellulePersonnaliseContenu(TListeSelec*, std::uint32_t, const T&,
                                                    std::int32_t, std::int32_t,
                                                    const TypeOptionsAffichageCellule&, TCanvas*,
                                                    const TRect&) {}

    // The record of article N; False (and the empty record) when gone.
    bool Lire(std::uint32_t N, T& AContenu) const {
        AContenu = T{};
        return N != 0 && GetXi() && GetXi()->ArticleExiste(N) && GetXi()->LireArticle(N, &AContenu);
    }

    TNumerosXi GetNumerosAffiches() override {
        if (GetOrdre()) return TContenuSelecXi::GetNumerosAffiches();
        // Gone articles drop out; a number listed twice stays twice.
        std::vector<std::pair<std::uint32_t, T>> articles;
        for (const std::uint32_t n : GetNumeros()) {
            T contenu{};
            if (Lire(n, contenu)) articles.emplace_back(n, std::move(contenu));
        }
        std::stable_sort(articles.begin(), articles.end(), [this](const auto& A, const auto& B) {
            if (A.first == B.first) return false;
            const int c = ComparerContenus(A.second, B.second);
            if (c != 0) return c < 0;
            return A.first < B.first;
        });
        TNumerosXi numeros;
        numeros.reserve(articles.size());
        for (const auto& a : articles) numeros.push_back(a.first);
        return numeros;
    }

    String GetTexteCelluleArticle(std::uint32_t N, std::int32_t AColonne) override {
        T contenu{};
        if (!Lire(N, contenu)) return {};
        return GetTexteContenu(N, contenu, AColonne);
    }
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t N,
                                           std::int32_t AColonne,
                                           TypeOptionsAffichageCellule& AOptions) override {
        // Asked for every row, special rows and gone articles with the
        // empty record.
        T contenu{};
        Lire(N, contenu);
        return GetOptionsAffichageContenu(AListe, N, contenu, AColonne, AOptions);
    }
    TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t N, std::int32_t AColonne,
                                     TypeOptionsAffichageImageCellule& AOptions) override {
        T contenu{};
        if (!Lire(N, contenu)) return nullptr;
        return GetImageContenu(AListe, N, contenu, AColonne, AOptions);
    }
    TypeInfoChar GetInfoCharCelluleArticle(TListeSelec* AListe, std::uint32_t N,
                                           std::int32_t AColonne,
                                           TypeOptionsAffichageImageCellule& AOptions) override {
        T contenu{};
        if (!Lire(N, contenu)) return TypeInfoChar{};
        return GetInfoCharContenu(AListe, N, contenu, AColonne, AOptions);
    }
    void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t N,
                                            std::int32_t AColonne, std::int32_t ALigne,
                                            const TypeOptionsAffichageCellule& AOptions,
                                            TCanvas* ACanvas, const TRect& ARect) override {
        TContenuSelecXi::DessinerCellulePersonnaliseArticle(AListe, N, AColonne, ALigne, AOptions,
                                                            ACanvas, ARect);
        T contenu{};
        if (Lire(N, contenu))
            DessinerCellulePersonnaliseContenu(AListe, N, contenu, AColonne, ALigne, AOptions,
                                               ACanvas, ARect);
    }
};

template <class T>
class TContenuSelecXiEditable : public TContenuSelecXiType<T>, public IEditableSelecXi<T> {
    using TBase = TContenuSelecXiType<T>;

public:
    template <class... A>
    explicit TContenuSelecXiEditable(A&&... AArguments)
        : TBase(std::forward<A>(AArguments)...),
          FEditeur(std::make_unique<TEditeurSelecXi<T>>(this, nullptr)) {}
    ~TContenuSelecXiEditable() override { FEditeur.reset(); }

    TEditeurSelecXi<T>& Editeur() { return *FEditeur; }

    // --- IEditableSelecXi<T> ------------------------------------------------------------
    using TBase::DessinerCellulePersonnaliseArticle;
    TCustomXi* GetTableXi() override { return this->GetXi(); }
    bool LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) override {
        return TBase::LigneEnNumero(ALigne, ANumero);
    }
    void InitialiserNouvelArticle(T&) override {}
    // Stores nothing by default: a creation then changes nothing.
    void AjouterArticle(const T&, std::uint32_t& ANumero) override { ANumero = 0; }
    void ModifierArticle(const T&, std::uint32_t) override {}
    void ApresEditionArticle(std::uint32_t, const T&, std::int32_t) override {}
    String GetTexteStd(std::uint32_t ANumero, const T& AContenu, std::int32_t AColonne) override {
        return this->GetTexteContenu(ANumero, AContenu, AColonne);
    }
    void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                            const T& AContenu, std::int32_t AColonne,
                                            std::int32_t ALigne,
                                            const TypeOptionsAffichageCellule& AOptions,
                                            TCanvas* ACanvas, const TRect& ARect) override {
        this->DessinerCellulePersonnaliseContenu(AListe, ANumero, AContenu, AColonne, ALigne,
                                                 AOptions, ACanvas, ARect);
    }
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, T& AContenu) override = 0;

    // --- TContenuSelec ------------------------------------------------------------------
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override {
        T travail{};
        return FEditeur->OnEdit(AListe, AMode, AColonne, ALigne, travail) != 0;
    }
    bool EditerPlusieurs(TListeSelec* AListe, TypeEtatValidation AEtat,
                         std::int32_t& ALigne) override {
        return FEditeur->OnMultiEdit(AListe, AEtat, ALigne) != 0;
    }
    void SurCreation(TListeSelec* AListe, TypeEtatValidation AEtat) override {
        const std::uint32_t n = FEditeur->OnNouveau(AListe, AEtat);
        if (n == 0) return;
        // Shown also when the content lists its articles itself.
        this->AjouterNumero(n);
        if (!AListe->AOption(cSelecAvecCheck)) {
            const std::uint32_t choix[] = {n};
            this->SetChoix(AListe, choix, {});
            return;
        }
        AListe->Actualiser(true);
        const auto& affiches = this->NumerosAffiches();
        const auto position = std::find(affiches.begin(), affiches.end(), n);
        if (position == affiches.end()) return;
        const std::int32_t ligne = static_cast<std::int32_t>(position - affiches.begin()) +
                                   this->GetNombreLignesSpeciales();
        AListe->ActualiserEnGardant({ligne}, {});
    }
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override {
        String texte;
        if (FEditeur->GetTexteStd(AListe, AColonne, ALigne, texte)) return texte;
        return TBase::GetTexteCellule(AListe, AColonne, ALigne);
    }
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override {
        return !FEditeur->EstEditable(AListe, AColonne, ALigne);
    }

private:
    std::unique_ptr<TEditeurSelecXi<T>> FEditeur;
};

}  // namespace vx
