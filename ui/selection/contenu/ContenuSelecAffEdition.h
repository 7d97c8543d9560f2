#pragma once
// TContenuSelecAff<T>: edits of cells and rows, creations, and the
// editor's questions (IEditableSelecXi<T>).

#include <cstdint>

#include "foundation/objects/GardeSortie.h"
#include "ui/selection/contenu/ContenuSelecAff.h"

namespace vx {

template <class T>
bool TContenuSelecAff<T>::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode,
                                 std::int32_t AColonne, std::int32_t& ALigne) {
    FTableAff->SetEnEdition(true);
    const std::int32_t ligneDonnee = ALigne;
    const std::int32_t articlesAvant = FTableAff->XiAff()->GetNombreArticles();
    T contenu{};
    std::uint32_t n = 0;
    {
        // An editor that fails ends the edit, so that the rows sort again.
        TGardeSortie finEdition([this] { FTableAff->SetEnEdition(false); });
        n = FEditeur->OnEdit(AListe, AMode, AColonne, ALigne, contenu);
        // The user goes on at the next row: the edited one stays put until
        // the edits end.
        if (n != 0 && n != TEditeurSelecXi<T>::kNumeroCreation && ALigne != ligneDonnee &&
            ALigne >= 0 && ALigne < FTableAff->IndexTri().Nombre())
            finEdition.Desarmer();
    }
    // A cell of a row being created was accepted into the working copy:
    // nothing is stored before the creation's Ok (SurCreation), which may
    // yet be aborted, so the choices and the notices wait for it.
    if (n == TEditeurSelecXi<T>::kNumeroCreation) return true;
    if (n == 0) {
        FTableAff->MajVisibilitesEtTri();
        // Rows a custom entry added were shown by a refresh made while the
        // edit held the order and visibility: shown again now that both
        // are up to date.
        if (FTableAff->XiAff()->GetNombreArticles() != articlesAvant) AListe->Actualiser(true);
        return false;
    }
    if (AMode == cEditSelecCellule) CompleterTriEtStocker(AListe, n, contenu);
    SurModificationArticle(n, contenu);
    FTableAff->NumerosSouhaitesVisibles().Add(n);
    if (!AListe->AOption(cSelecAvecCheck)) {
        FNumerosCoches.Clear();
        if (Contenu(n) && EstEditable(AListe, ALigne, AColonne)) FNumerosCoches.Add(n);
    }
    return true;
}

template <class T>
void TContenuSelecAff<T>::SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) {
    const std::uint32_t n = FEditeur->OnNouveau(AListe, APhase);
    if (APhase != cValidationDebut) FTableAff->SetContenuLigneEnCreation(T{});
    const T* stocke = Contenu(n);
    if (!stocke) return;
    T contenu = *stocke;
    CompleterTriEtStocker(AListe, n, contenu);
    FTableAff->NumerosSouhaitesVisibles().Add(n);
    if (!AListe->AOption(cSelecAvecCheck)) {
        FNumerosCoches.Clear();
        if (!AListe->AOption(cSelecItererCreation)) FNumerosCoches.Add(n);
    }
    SurModificationArticle(n, contenu);
}

template <class T>
bool TContenuSelecAff<T>::EditerPlusieurs(TListeSelec* AListe, TypeEtatValidation APhase,
                                          std::int32_t& ALigne) {
    const std::uint32_t n = FEditeur->OnMultiEdit(AListe, APhase, ALigne);
    if (n == 0) return false;
    if (APhase == cValidationOk) {
        T contenu = FTableAff->XiAff()->LireExistant(n);
        CompleterTriEtStocker(AListe, n, contenu);
        FTableAff->NumerosSouhaitesVisibles().Add(n);
        SurModificationArticle(n, contenu);
    }
    return true;
}

// --- The editor's questions ----------------------------------------------------------------

template <class T>
void TContenuSelecAff<T>::InitialiserNouvelArticle(T&) {}

template <class T>
void TContenuSelecAff<T>::AjouterArticle(const T& AContenu, std::uint32_t& ANumero) {
    ANumero = FTableAff->XiAff()->Ajouter(AContenu);
}

template <class T>
void TContenuSelecAff<T>::ModifierArticle(const T& AContenu, std::uint32_t ANumero) {
    FTableAff->XiAff()->Modifier(ANumero, AContenu);
}

template <class T>
void TContenuSelecAff<T>::ApresEditionArticle(std::uint32_t, const T&, std::int32_t) {}

template <class T>
String TContenuSelecAff<T>::GetTexteStd(std::uint32_t ANumero, const T& AContenu,
                                        std::int32_t AColonne) {
    return FTableAff->GetTexteChampStd(ANumero, AContenu, AColonne);
}

template <class T>
bool TContenuSelecAff<T>::EditerArticle(TListeSelec*, TypeModeEditionSelec, std::int32_t,
                                        std::int32_t&, T&) {
    return false;
}

}  // namespace vx
