#pragma once
// Keys, characters and wheel notches sent to a grid as its window gets
// them; a flat list whose cells show texts the test gives; the library
// options of the type-ahead search, put back when the test ends.

#include <map>
#include <string>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Messages.h"
#include "ui/window/Touches.h"

namespace vx::tests {

// The key after the grid handled it (0 when the grid used it).
inline WORD Touche(TVelmontListe& AGrille, WORD AKey, TShiftState AShift = 0) {
    AGrille.DoKeyDown(AKey, AShift);
    return AKey;
}

// A shortcut as typed: its key goes down, then up (the panel's Ctrl
// shortcuts act when the key is let go).
inline void Raccourci(TVelmontListe& AGrille, WORD AKey, TShiftState AShift) {
    WORD bas = AKey, haut = AKey;
    AGrille.DoKeyDown(bas, AShift);
    AGrille.DoKeyUp(haut, AShift);
}

// Each character as typed: its key goes down with no shift key held, then
// the character follows.
inline void Taper(TVelmontListe& AGrille, const String& ATexte) {
    for (Char c : ATexte) {
        WORD key = 0;
        if (c >= u'a' && c <= u'z') key = static_cast<WORD>(u'A' + (c - u'a'));
        AGrille.DoKeyDown(key, 0);
        AGrille.DoKeyPress(c);
    }
}

// One character; what the grid left of it.
inline Char Caractere(TVelmontListe& AGrille, Char AChar, TShiftState AShift = 0) {
    WORD aucune = 0;
    AGrille.DoKeyDown(aucune, AShift);
    AGrille.DoKeyPress(AChar);
    return AChar;
}

// ANotches notches of the wheel (positive: up); whether the grid took them.
inline bool Molette(TVelmontListe& AGrille, int ANotches, TShiftState AShift = 0) {
    return AGrille.Perform(WM_MOUSEWHEEL, MakeWParam(AShift, ANotches * 120), MakeLParam(10, 10)) !=
           0;
}

// The search options as the test sets them, restored afterwards.
class TOptionsRechercheEssai {
public:
    TOptionsRechercheEssai(bool AAutoriser, bool AForcer)
        : FAutoriser(OptionsLibrairies().AutoriserParseurListeAutomatique),
          FForcer(OptionsLibrairies().ForcerParseurListeAutomatique) {
        OptionsLibrairies().AutoriserParseurListeAutomatique = AAutoriser;
        OptionsLibrairies().ForcerParseurListeAutomatique = AForcer;
    }
    ~TOptionsRechercheEssai() {
        OptionsLibrairies().AutoriserParseurListeAutomatique = FAutoriser;
        OptionsLibrairies().ForcerParseurListeAutomatique = FForcer;
    }
    TOptionsRechercheEssai(const TOptionsRechercheEssai&) = delete;
    TOptionsRechercheEssai& operator=(const TOptionsRechercheEssai&) = delete;

private:
    bool FAutoriser, FForcer;
};

// A recording panel over a flat source of ALignes rows (row n is key n)
// and AColonnes columns "A", "B", "C"... of 60 pixels, "A" the fixed one;
// column "A" shows Textes (a key without a text shows "A-<key>").
struct ListePlateEssai : ListeEssai {
    RefPtr<TSourceLignesEssai> Source{Creer<TSourceLignesEssai>()};
    std::vector<TColonneEssai*> Colonnes;
    std::map<std::uint32_t, String> Textes;

    explicit ListePlateEssai(std::int32_t ALignes, std::int32_t AColonnes = 3) {
        for (std::int32_t i = 0; i < AColonnes; ++i) {
            auto colonne =
                std::make_unique<TColonneEssai>(String(1, static_cast<char16_t>(u'A' + i)), 60);
            Colonnes.push_back(colonne.get());
            Grille->AjouterColonne(std::move(colonne));
        }
        Colonnes[0]->SurInfosCell = [this](std::uint32_t ACle, TListKlxDrawState&,
                                           TypeInfosCell& AInfos) {
            const auto texte = Textes.find(ACle);
            AInfos = TypeInfosCell::CreateStd(
                texte != Textes.end() ? texte->second : u"A-" + IntToStr(ACle), taLeftJustify, u"");
            return true;
        };
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Grille->ChangeSize(Grille->ColCount(), ALignes + Grille->FixedRows());
    }
    ~ListePlateEssai() { Grille->SetInterfaceur(nullptr); }

    // Grid row of data row n.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() + ADonnee - 1; }
    std::vector<std::uint32_t> Selection() const { return Grille->LignesSelectionnees().Items(); }
};

}  // namespace vx::tests
