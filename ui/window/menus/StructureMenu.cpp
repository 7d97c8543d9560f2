/*
 * Keeps named sectors and the actions filed in them, and brings a menu into line with them on
 * request. Sectors and elements are known by their index in their vectors, while two separate
 * lists of indices give the display order. Sectors must be declared before actions are added to
 * them. Adding an action leaves the menu alone until the next rendering, whereas emptying a sector
 * takes its items out at once. Each rendering also attaches an action to the filled item, which
 * recomputes the separator lines on every update.
 */
#include "ui/window/menus/StructureMenu.h"

#include <algorithm>

#include "foundation/text/Normalisation.h"

namespace vx {

namespace {

// The form used both to store and to look up a name; the sector's libelle keeps the case it was
// given.
String Cle(const String& ANom) {
    return MinusculesInvariantes(ANom);
}

// Accepts null because Remplir passes Items(i) even when i is one past the last item.
bool EstLigne(const TMenuItem* AItem) {
    return AItem && AItem->Caption == u"-";
}

}  // namespace

// Unnamed sectors are not entered in FLibelles, so no name can reach them.
std::int32_t TStructureMenu::Secteur(const String& ANom) const {
    if (ANom.empty()) return -1;
    auto it = FLibelles.find(Cle(ANom));
    return it == FLibelles.end() ? -1 : it->second;
}

bool TStructureMenu::Contient(std::int32_t A, std::int32_t B) const {
    if (A < 0) return true;
    // Climbs from B through its parents until it meets A or passes a root, whose parent is -1.
    for (std::int32_t s = B; s >= 0; s = FSecteurs[static_cast<std::size_t>(s)].pere)
        if (s == A) return true;
    return false;
}

// A sector that is not in the list ranks after all the others.
int TStructureMenu::RangSecteur(std::int32_t ASecteur) const {
    auto it = std::find(FRangSects.begin(), FRangSects.end(), ASecteur);
    return static_cast<int>(it - FRangSects.begin());
}

std::int32_t TStructureMenu::NouveauSecteur(const String& ANom, std::int32_t APere) {
    const auto numero = static_cast<std::int32_t>(FSecteurs.size());
    FSecteurs.push_back({ANom, APere, !ANom.empty()});
    if (!ANom.empty()) FLibelles.emplace(Cle(ANom), numero);
    // After the parent and everything already under it: the sectors' order
    // stays "each one directly followed by its descendants".
    auto position = FRangSects.end();
    if (APere >= 0) {
        // With roots 0 and 1 in the order 0, 1, a new sector 2 under 0 starts just after 0 and
        // stops at 1, which 0 does not contain: the order becomes 0, 2, 1.
        position = std::find(FRangSects.begin(), FRangSects.end(), APere) + 1;
        while (position != FRangSects.end() && Contient(APere, *position)) ++position;
    }
    FRangSects.insert(position, numero);
    return numero;
}

void TStructureMenu::AjouterSecteurs(const String& AConteneur,
                                     const std::vector<String>& ASecteurs) {
    for (const String& nom : ASecteurs) {
        std::int32_t conteneur = -1;
        if (!FSecteurs.empty() && Cle(FSecteurs.back().libelle) == Cle(AConteneur))
            conteneur = static_cast<std::int32_t>(FSecteurs.size()) - 1;
        else if ((conteneur = Secteur(AConteneur)) < 0)
            conteneur = NouveauSecteur(AConteneur, -1);
        const std::int32_t existant = Secteur(nom);
        if (existant >= 0) {
            auto& secteur = FSecteurs[static_cast<std::size_t>(existant)];
            if (secteur.pere == -1 && existant != conteneur) secteur.pere = conteneur;
            continue;
        }
        NouveauSecteur(nom, conteneur);
    }
}

std::int32_t TStructureMenu::AjouterActionMenu(const String& AConteneur, RefPtr<TAction> AAction,
                                               TypePositionDansSecteur APosition) {
    const std::int32_t s = Secteur(AConteneur);
    if (s < 0) return -1;
    const int rang = RangSecteur(s);
    std::size_t p = FRangElems.size();
    // Takes the count of entries before the insertion point, so element(p) is the one just before
    // it and p must be above 0.
    auto element = [&](std::size_t AIndice) -> const TypeElement& {
        return FElements[static_cast<std::size_t>(FRangElems[AIndice - 1])];
    };
    // Before the entries of every sector shown after S, its own sub-sectors
    // included: S's entries come before those of its sub-sectors.
    while (p > 0 && RangSecteur(element(p).secteur) > rang) --p;
    // From the end of the sector's entries, auDebut goes back over all of them, aLaSuite over the
    // aLaFin ones, and aLaFin stays put. With one entry of each kind, a new aLaSuite entry lands
    // third, just before the aLaFin one.
    if (APosition == auDebut)
        while (p > 0 && element(p).secteur == s) --p;
    else if (APosition == aLaSuite)
        while (p > 0 && element(p).secteur == s && element(p).position == aLaFin) --p;
    const auto indice = static_cast<std::int32_t>(FElements.size());
    FElements.push_back({String(), nullptr, std::move(AAction), s, APosition});
    FRangElems.insert(FRangElems.begin() + static_cast<std::ptrdiff_t>(p), indice);
    // An index into FElements, not a display position. It holds only until ViderSecteur erases an
    // element with a lower index.
    return indice;
}

void TStructureMenu::ViderSecteur(std::int32_t ASecteur) {
    // Backwards, so that an erase does not shift the elements still to be visited. The sector
    // itself stays and can be filled again.
    for (auto e = static_cast<std::int32_t>(FElements.size()) - 1; e >= 0; --e) {
        TypeElement& element = FElements[static_cast<std::size_t>(e)];
        if (element.secteur != ASecteur) continue;
        if (element.item) {
            // An item still held elsewhere must stop following the action.
            element.item->SetAction(nullptr);
            if (TMenuItem* pere = element.item->Parent()) pere->Remove(element.item.get());
        }
        FElements.erase(FElements.begin() + e);
        // Display order holds indices into FElements, so those above the erased one move down:
        // erasing 0 turns 2, 0, 1 into 2, 1 and then 1, 0.
        std::erase(FRangElems, e);
        for (auto& rang : FRangElems)
            if (rang > e) --rang;
    }
    for (auto k = ASecteur + 1; k < static_cast<std::int32_t>(FSecteurs.size()); ++k)
        if (FSecteurs[static_cast<std::size_t>(k)].pere == ASecteur) ViderSecteur(k);
}

void TStructureMenu::ViderContenu(const String& AConteneur) {
    const std::int32_t s = Secteur(AConteneur);
    if (s >= 0) ViderSecteur(s);
}

void TStructureMenu::SetSeparateur(const String& ASecteur, bool AAvecSeparateur) {
    const std::int32_t s = Secteur(ASecteur);
    if (s >= 0) FSecteurs[static_cast<std::size_t>(s)].separat = AAvecSeparateur;
}

void TStructureMenu::MettreAJourMenu(TMenuItem* ATopMenu, const String& ASecteur) {
    if (!ATopMenu) return;
    const std::int32_t cible = Secteur(ASecteur);
    std::size_t position = 0;
    while (position < FRangElems.size() &&
           FElements[static_cast<std::size_t>(FRangElems[position])].secteur < cible)
        ++position;
    Remplir(ATopMenu, cible, position);
}

void TStructureMenu::Remplir(TMenuItem* AMenu, std::int32_t ASecteur, std::size_t& APosition) {
    // Everything before i is already in its final place; what stands from i on is left from the
    // previous rendering. Starting courant at the first entry's own sector keeps a separator from
    // opening the menu.
    int i = 0;
    std::int32_t courant = APosition < FRangElems.size()
                               ? FElements[static_cast<std::size_t>(FRangElems[APosition])].secteur
                               : -1;
    while (APosition < FRangElems.size()) {
        TypeElement& element = FElements[static_cast<std::size_t>(FRangElems[APosition])];
        const std::int32_t c = element.secteur;
        if (!Contient(ASecteur, c)) break;
        // No line when c is the current sector or one of its ancestors. Going down into a
        // sub-sector does count as another branch.
        if (Contient(c, courant)) {
            courant = c;
        } else {
            // Another branch starts: its separator line, when it has one.
            courant = c;
            const bool avec = FSecteurs[static_cast<std::size_t>(c)].separat;
            // A line already standing here is reused when one is wanted and removed when not.
            if (!EstLigne(AMenu->Items(i))) {
                if (avec) AMenu->Insert(i, NouvelElementMenu(u"-"));
            } else if (!avec) {
                AMenu->Remove(AMenu->Items(i));
            }
            if (EstLigne(AMenu->Items(i))) ++i;
        }
        const int deja =
            element.item && element.item->Parent() == AMenu ? element.item->MenuIndex() : -1;
        // In a menu A, B, C that should now be A, C, i is 1 when C is found at 2, so B is removed
        // and C keeps its item. Removing from the top down keeps the lower indices valid. An
        // entry's item dropped this way is still held by its element and can be inserted again.
        if (deja >= i) {
            // Whatever stands between no longer belongs here.
            for (int k = deja - 1; k >= i; --k) AMenu->Remove(AMenu->Items(k));
        } else {
            if (!element.item) element.item = Creer<TMenuItem>();
            AMenu->Insert(i, element.item);
        }
        ++APosition;
        if (!element.libelle.empty()) {
            element.item->Caption = element.libelle;
            Remplir(element.item.get(), c, APosition);
        } else {
            element.item->SetAction(element.action);
        }
        ++i;
    }
    while (AMenu->Count() > i) AMenu->Remove(AMenu->Items(AMenu->Count() - 1));
    // Replaces the action AMenu had, if any.
    AMenu->SetAction(RefPtr<TAction>(Creer<TAction_RethinkLines>(AMenu)));
}

// Built with the item's own caption because SetAction copies the action's caption back onto the
// item, which would otherwise lose its text.
TAction_RethinkLines::TAction_RethinkLines(TMenuItem* AItem) : TAction(AItem->Caption) {
    // The item holds its action: a plain pointer back to it.
    OnUpdate = [AItem](TAction*) {
        for (int k = 0; k < AItem->Count(); ++k)
            if (TAction* action = AItem->Items(k)->GetAction()) action->Update();
        // Last, since the updates above may have changed which entries are visible.
        RecalculerSeparateurs(*AItem);
    };
}

// One pass that hides each line, then shows it again once a visible entry follows. For -, A, -, -,
// B, - the first line has no entry before it, the second waits and is shown by B, the third is
// hidden because one already waits, and the last is never shown.
void RecalculerSeparateurs(TMenuItem& AItem) {
    // A line shows only between two visible entries.
    TMenuItem* ligneEnAttente = nullptr;
    bool entreeAvant = false;
    for (int k = 0; k < AItem.Count(); ++k) {
        TMenuItem* item = AItem.Items(k);
        if (EstLigne(item)) {
            item->Visible = false;
            if (entreeAvant && !ligneEnAttente) ligneEnAttente = item;
            continue;
        }
        // A hidden entry counts for nothing, so lines on both sides of it are treated as adjacent.
        if (!item->Visible) continue;
        if (ligneEnAttente) ligneEnAttente->Visible = true;
        ligneEnAttente = nullptr;
        entreeAvant = true;
    }
}

}  // namespace vx
