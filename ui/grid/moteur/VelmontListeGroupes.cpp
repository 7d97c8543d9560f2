// Column groups: adjacent columns that share one title cell on a title row,
// the rectangle such a title spans, and the display order and visibility
// loaded from a stored layout.
//
// A group is known by its (ID, Row) pair; a column may belong to one group
// per title row. The list holds the groups by value: a group is read by
// copy and written back at its Index (MajGroupe).

#include <algorithm>
#include <unordered_set>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

std::int32_t TVelmontListe::DefinirGroupeColonnes(const String& ANomColonne, std::int32_t AID,
                                                  std::int32_t ARow, const String& ATitre) {
    TGroupeColonne groupe;
    if (TrouverGroupeParId(AID, groupe, ARow)) {
        // The caption of a group already declared stays as it was.
        if (groupe.NomsColonnes.insert(ANomColonne).second) {
            MajGroupe(groupe);
            AppliquerColonnes();
        }
        return groupe.Index;
    }
    groupe = TGroupeColonne{};
    groupe.Row = ARow;
    groupe.ID = AID;
    groupe.NomsColonnes.insert(ANomColonne);
    groupe.Index = static_cast<std::int32_t>(FGroupesColonnes.size());
    groupe.Titre = ATitre;
    FGroupesColonnes.push_back(groupe);
    AppliquerColonnes();
    return groupe.Index;
}

void TVelmontListe::DefinirTitreGroupe(std::int32_t AID, const String& ATitre, std::int32_t ARow) {
    TGroupeColonne groupe;
    if (TrouverGroupeParId(AID, groupe, ARow)) {
        groupe.Titre = ATitre;
        MajGroupe(groupe);
        return;
    }
    groupe = TGroupeColonne{};
    groupe.Row = ARow;
    groupe.ID = AID;
    groupe.Index = static_cast<std::int32_t>(FGroupesColonnes.size());
    groupe.Titre = ATitre;
    FGroupesColonnes.push_back(groupe);
}

bool TVelmontListe::TrouverGroupeParNom(StringView ANomColonne, TGroupeColonne& AGroupe,
                                        std::int32_t ARow) {
    for (const TGroupeColonne& groupe : FGroupesColonnes) {
        if (groupe.Row == ARow && groupe.NomsColonnes.count(String(ANomColonne)) != 0) {
            AGroupe = groupe;
            return true;
        }
    }
    return false;
}

bool TVelmontListe::TrouverGroupeParId(std::int32_t AID, TGroupeColonne& AGroupe,
                                       std::int32_t ARow) {
    for (const TGroupeColonne& groupe : FGroupesColonnes) {
        if (groupe.ID == AID && groupe.Row == ARow) {
            AGroupe = groupe;
            return true;
        }
    }
    return false;
}

void TVelmontListe::MajGroupe(const TGroupeColonne& AGroupe) {
    if (AGroupe.Index >= 0 && AGroupe.Index < static_cast<std::int32_t>(FGroupesColonnes.size())) {
        FGroupesColonnes[static_cast<std::size_t>(AGroupe.Index)] = AGroupe;
    }
}

namespace {

// Whether grid column ACol shows a column of the group.
bool EstMembre(TTableInfoColonneOrdonnee& AVisibles, const TGroupeColonne& AGroupe,
               std::int32_t ACol) {
    const TAbstractInfoColonne* colonne = AVisibles.Items(ACol);
    return colonne != nullptr && AGroupe.NomsColonnes.count(colonne->Nom) != 0;
}

}  // namespace

std::int32_t TVelmontListe::CalculerRectTitre(const String& ANomColonne, std::int32_t ACol1,
                                              TRect& ARect, std::int32_t ARow,
                                              bool AEtendreVerticalement, bool AClientSeul) {
    if (FGroupesColonnes.empty()) {
        return 0;
    }
    TypeInfosDessin info;
    CalcLargeursLignes(info);
    const std::int32_t col = ACol1 - 1;

    TGroupeColonne groupe;
    if (TrouverGroupeParNom(ANomColonne, groupe, ARow)) {
        groupe.PeintureOk = false;
        // The title spans the members next to the column, within the part
        // of the grid the column lies in (fixed or scrolling).
        std::int32_t debut = 0;
        std::int32_t fin = FFixedCols - 1;
        if (col >= FFixedCols) {
            debut = FTopLeft.X;
            fin = AClientSeul ? FTopLeft.X + GetNombreColonnesVisibles() - 1
                              : FColonnesVisibles->Count() - 1;
        }
        for (std::int32_t c = col - 1; c >= debut && EstMembre(*FColonnesVisibles, groupe, c);
             --c) {
            if (FColonnesVisibles->Items(c)->IsListBreaker()) {
                break;
            }
            ARect.Left -= GetColWidths(c) + info.LargeurLigneCol;
        }
        for (std::int32_t c = col + 1; c <= fin && EstMembre(*FColonnesVisibles, groupe, c); ++c) {
            if (FColonnesVisibles->Items(c)->IsListBreaker()) {
                // The title stops short of the breaker's inset on both sides.
                ARect.Right -= 2 * FMargeBrisure;
                break;
            }
            ARect.Right += GetColWidths(c) + info.LargeurLigneCol;
        }
        groupe.Rect = ARect;
        MajGroupe(groupe);
        return groupe.ID;
    }

    // No group over the column on this row: its title also covers the
    // title rows above and below that no group of the column takes.
    const std::int32_t derniereTitre =
        FFixedRows - 1 - (FKlxOptions.Contient(AvecCreation) ? 1 : 0);
    std::int32_t derniereGroupee = -1;
    bool groupeeEnDessous = false;
    for (std::int32_t r = 0; r <= derniereTitre; ++r) {
        TGroupeColonne autre;
        if (TrouverGroupeParNom(ANomColonne, autre, r)) {
            derniereGroupee = r;
            groupeeEnDessous = groupeeEnDessous || r >= ARow;
        }
    }
    if ((AEtendreVerticalement || derniereGroupee < 0) && !groupeeEnDessous) {
        for (std::int32_t r = derniereGroupee + 1; r < ARow; ++r) {
            const std::int32_t h = GetRowHeights(r);
            if (h > 0) {
                ARect.Top -= h + info.LargeurLigneLig;
            }
        }
        for (std::int32_t r = ARow + 1; r <= derniereTitre; ++r) {
            const std::int32_t h = GetRowHeights(r);
            if (h > 0) {
                ARect.Bottom += h + info.LargeurLigneLig;
            }
        }
    }
    return 0;
}

void TVelmontListe::AppliquerOrdreColonnes(const std::vector<std::int32_t>& ANumeros,
                                           const std::vector<bool>& AVisibles) {
    if (ANumeros.size() != AVisibles.size()) {
        return;
    }
    FColonnesOrdonnees->Clear();
    FColonnesVisibles->Clear();
    std::unordered_set<const TAbstractInfoColonne*> placees;
    for (std::size_t i = 0; i < ANumeros.size(); ++i) {
        TAbstractInfoColonne* colonne = FColonnesOrdreCreation->GetByNumero(ANumeros[i]);
        if (colonne == nullptr || !placees.insert(colonne).second) {
            continue;
        }
        FColonnesOrdonnees->Add(colonne);
        if (colonne->Autorisee && (AVisibles[i] || colonne->ToujoursVisible)) {
            FColonnesVisibles->Add(colonne);
        }
    }
    // A layout stored before a column existed does not name it: the column
    // stays in the display order, after the others and hidden, so that the
    // user can still show it.
    for (TAbstractInfoColonne* colonne : *FColonnesOrdreCreation) {
        if (placees.insert(colonne).second) {
            FColonnesOrdonnees->Add(colonne);
            if (colonne->Autorisee && colonne->ToujoursVisible) {
                FColonnesVisibles->Add(colonne);
            }
        }
    }
    AppliquerColonnes();
}

std::vector<String> TVelmontListe::NomsColonnesVisibles() {
    std::vector<String> noms;
    noms.reserve(static_cast<std::size_t>(FColonnesVisibles->Count()));
    for (const TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        noms.push_back(colonne->Nom);
    }
    return noms;
}

}  // namespace vx
