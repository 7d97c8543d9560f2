#pragma once
// TModeleChoixColonnes: what the column chooser knows and decides, apart
// from its window: which columns are shown and in which order, how many of
// them are cumulated (grouped into levels) and which, and whether a
// passage from one side to the other or a move is allowed. The dialog
// shows it in a two-list transfer control ("Colonnes cachées" on the left,
// "Colonnes affichées" on the right) and reads the result from it.
//
//   TModeleChoixColonnes m;
//   m.Construire(descriptifs, 0, false, 1, 3);   // choices, no zero, N, max
//   if (m.PeutPasser(u"Ville", SelecVersOrig)) m.Passer({u"Ville"}, false);
//   m.GetResultat(liste);                          // (name, shown) in order
//
// Columns are known by name. Super-columns (columns shown under one title)
// are kept under one name in the order list and the descriptors alike.

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/values/TypesTransfertVelmont.h"
#include "ui/controls/colonnes/DescriptifColonne.h"

namespace vx {

VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_ColonnesAffichees, u"Colonnes affichées");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_ColonnesDisponibles, u"Colonnes cachées");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_ProblemeCumul,
                  u"Seules les colonnes marquées de (Σ) peuvent être cumulables");
VX_RESOURCESTRING(FicheCP_ChoixColonne_RS_ModificationImpossible, u"Modification impossible");

class TModeleChoixColonnes {
public:
    // Free cumul choice: the cumulated columns are those flagged Cumulee
    // rather than the first N shown. Set before Construire.
    void SetChoixLibreCumuls(bool AValeur) { FChoixLibre = AValeur; }
    bool GetChoixLibreCumuls() const { return FChoixLibre; }
    // Super-columns by index (given ones; the others are generated).
    void SetSurcolonnes(const std::map<std::int32_t, TypeDescriptifColonne>& ASurcolonnes,
                        bool AAvecSurcolonnes);

    // ANombreChoix: the combo's last number (0 or above 8: 8).
    void Construire(std::span<const TypeDescriptifColonne> AColonnes, std::int32_t ANombreChoix,
                    bool AAucunCumulPossible, std::int32_t ANombreCumuls,
                    std::int32_t ANombreCumulsMax);

    // The cumul group is shown (a maximum above 0).
    bool AvecDefinitionCumuls() const { return FNombreCumulsMax != 0; }
    // The numbers the combo offers, and the index of the current one.
    const std::vector<std::int32_t>& ChoixNombresCumuls() const { return FChoixCombo; }
    std::int32_t IndexChoixCumuls() const;
    // The combo's item AIndex chosen: False (N unchanged, the texts of the
    // refusal in AMessage and ATitre) when the shown columns cannot take it.
    bool ChoisirNombreCumuls(std::int32_t AIndex, String& AMessage, String& ATitre);
    bool SetNombreCumuls(std::int32_t ANombre);
    std::int32_t GetNombreCumuls() const { return FNombreCumuls; }
    std::int32_t GetNombreCumulsMax() const { return FNombreCumulsMax; }
    bool GetOrdreFige() const { return FOrdreFige; }
    // The help topic of the dialog.
    String RubriqueAide() const;

    const std::vector<String>& Ordre() const { return FOrdre; }
    // The shown columns, in the displayed order, and the hidden ones.
    const std::vector<String>& Affichees() const { return FAffichees; }
    std::vector<String> Cachees() const;
    const std::vector<String>& ColonnesCumulees() const { return FCumulees; }
    bool EstAffichee(const String& ANom) const;
    bool EstCumulee(const String& ANom) const;
    // Nil for a name it does not know.
    const TypeDescriptifColonne* Descriptif(const String& ANom) const;

    // May column ANom change side (ASelection: the names selected in the
    // shown list)?
    bool PeutPasser(const String& ANom, TypeRequete ARequete,
                    const std::vector<String>& ASelection = {}) const;
    // The columns now on the shown side (AVersAffichees) or hidden; a
    // column shown again takes its place in the order list.
    void Passer(const std::vector<String>& ANoms, bool AVersAffichees);
    // A column a count adds (the dynamic chooser's combos): appended to the
    // order list, shown when its descriptor is Visible; False (nothing
    // changed) for a name it knows already or an empty one.
    bool AjouterColonne(const TypeDescriptifColonne& ADescriptif);
    // A column a count takes away, from every list; False for a name it
    // does not know.
    bool RetirerColonne(const String& ANom);
    // A move of the shown rows ALignes (1-based) from A to B.
    bool PeutDeplacer(std::span<const std::int32_t> ALignes, std::int32_t A, std::int32_t B) const;
    // Moves shown column at 0-based position A to position B, and in the
    // order list likewise; False when refused.
    bool Deplacer(std::int32_t A, std::int32_t B);

    // Every column of the order list with whether it is shown; the number
    // shown.
    std::int32_t GetResultat(std::vector<std::pair<String, bool>>& AListe) const;
    // The descriptors with their new rank, visibility and cumul, the
    // super-columns replaced by their sub-columns.
    std::vector<TypeDescriptifColonne> GetDescriptifsResultat() const;

    // The dragged row's text: the title (escaped: titles may come from
    // data) after the column's picture tag, marked as HTML.
    String TexteGlisser(const String& ANom) const;

    // The cell: the level the row's column is cumulated at (0: none), for
    // data row ARow (1-based) of a side.
    std::int32_t NiveauCumul(bool AAffichees, std::int32_t ARow) const;
    // The name of the level image of L (1 to 10).
    static String ImageNiveau(std::int32_t ANiveau);
    // Text colours of the short (column "1") and long (column "2") titles.
    static TColor CouleurLibelleCourt(const TypeDescriptifColonne& D);
    static TColor CouleurLibelleLong(const TypeDescriptifColonne& D);

private:
    void ChargerDescriptifs(std::span<const TypeDescriptifColonne> AColonnes);
    void RecalculerCumulees();
    void CalculerOrdreFige();
    void RemplirCombo(std::int32_t ANombreChoix);
    std::int32_t PositionOrdre(const String& ANom) const;
    bool Cumulable(const String& ANom) const;

    std::map<String, TypeDescriptifColonne> FDescriptifs;
    std::vector<String> FOrdre;
    std::vector<String> FAffichees;
    std::vector<String> FCumulees;
    std::vector<std::int32_t> FChoixCombo;
    std::map<std::int32_t, TypeDescriptifColonne> FSurcolonnes;
    std::int32_t FNombreCumuls = 0;
    std::int32_t FNombreCumulsMax = 0;
    bool FAucunCumulPossible = true;
    bool FOrdreFige = false;
    bool FChoixLibre = false;
    bool FAvecSurcolonnes = false;
};

}  // namespace vx
