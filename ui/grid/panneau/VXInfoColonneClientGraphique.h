#pragma once
// TVXInfoColonneClientGraphique: the base of the column descriptors the
// console's screens define for their list panels. It binds a column to a
// panel's grid and to the screen's shared objects, or describes it entirely
// through a column-display utility.
//
// A column made for a panel (the Nom, Titre and NbChr forms) is registered
// with the panel's grid by Recenser, which hands it over: the grid owns it
// from then on. A column made by the Util form is bound to a grid but left
// to its caller, who adds it when it wants; the IO form makes a free
// column (titles and width from the utility found among the interfaces).
//
//   auto* nom = TVXInfoColonneClientGraphique::Recenser(
//       std::make_unique<TColonneNomUtilisateur>(TVXInfoColonneClientGraphique::ParNom,
//                                                liste, objets, u"Nom", 120, u"Nom"));
//
// A descendant that overrides RecupererObjets or RecupererInterfaces runs
// its own from its constructor: the base constructor runs only the base's
// (C++ does not reach a derived override from a base constructor).

#include <map>
#include <memory>

#include "foundation/core/Interface.h"
#include "foundation/objects/Classe.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/lists/I_UtilitaireAffichageColonne.h"

namespace vx {

class TGraphic;
class TVelmontListe;
class TVXSkinListe;

// The screen's shared interfaces, by interface identity.
using TInterfacesParGuid = std::map<TGUID, RefPtr<IInterface>>;

// The panel among a screen's shared objects. Panels are components, not
// objects of the class tree, so a screen shares its panel through this
// holder: AjouterListePartagee(objets, partage) with a holder that outlives
// the columns' construction.
class TListePartagee : public TObject {
    VX_CLASSE(TListePartagee, TObject)
public:
    explicit TListePartagee(TVXSkinListe* AListe) : Liste(AListe) {}
    TVXSkinListe* Liste;
};
void AjouterListePartagee(TObjetsParClasse& AObjets, TListePartagee& APartage);

class TVXInfoColonneClientGraphique : public TAbstractInfoColonne {
public:
    // Which form of construction (one tag per form).
    struct TParNom {};
    struct TParTitre {};
    struct TParNbChr {};
    struct TParUtil {};
    struct TParIO {};
    static constexpr TParNom ParNom{};
    static constexpr TParTitre ParTitre{};
    static constexpr TParNbChr ParNbChr{};
    static constexpr TParUtil ParUtil{};
    static constexpr TParIO ParIO{};

    // Width in pixels at 96 DPI, no titles.
    TVXInfoColonneClientGraphique(TParNom, TVXSkinListe* AListe, const TObjetsParClasse& AObjets,
                                  const String& ANom, std::int32_t ALargeur,
                                  const String& ADefaultHintCelluleTitre);
    TVXInfoColonneClientGraphique(TParTitre, TVXSkinListe* AListe, const TObjetsParClasse& AObjets,
                                  const String& ANom, const String& ATitreCourt,
                                  const String& ATitreLong, std::int32_t ALargeur,
                                  const String& ADefaultHintCelluleTitre, bool AToujoursVisible,
                                  TGraphic* AImage);
    // Width in characters.
    TVXInfoColonneClientGraphique(TParNbChr, TVXSkinListe* AListe, const TObjetsParClasse& AObjets,
                                  const String& ANom, const String& ATitreCourt,
                                  const String& ATitreLong, const String& ADefaultHintCelluleTitre,
                                  std::int32_t ANombreDefaultChar, bool AToujoursVisible,
                                  TGraphic* AImage);
    // Everything from AUtilitaireColonne (required) for ANom; bound to
    // AListe (the grid itself) but not registered with it.
    TVXInfoColonneClientGraphique(TParUtil, TVelmontListe* AListe, const String& ANom,
                                  const RefPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
                                  const TObjetsParClasse& AObjets);
    // A free column: the base defaults, then, when AInterfaces holds a
    // column-display utility, the titles, width, hint and flags it gives.
    TVXInfoColonneClientGraphique(TParIO, const String& ANom, const TObjetsParClasse& AObjets,
                                  const TInterfacesParGuid& AInterfaces);

    // Hands AColonne over to the grid it is bound to and answers it (owned
    // by the grid). Raises EInvalidListOperation when it is bound to none.
    template <class T>
    static T* Recenser(std::unique_ptr<T> AColonne) {
        T* colonne = AColonne.get();
        RecenserAupresDeGrille(std::unique_ptr<TVXInfoColonneClientGraphique>(AColonne.release()));
        return colonne;
    }

    // Plain columns of the three panel forms, registered.
    static TVXInfoColonneClientGraphique* CreateNom(TVXSkinListe* AListe,
                                                    const TObjetsParClasse& AObjets,
                                                    const String& ANom, std::int32_t ALargeur,
                                                    const String& ADefaultHintCelluleTitre);
    static TVXInfoColonneClientGraphique* CreateTitre(
        TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
        const String& ATitreCourt, const String& ATitreLong, std::int32_t ALargeur,
        const String& ADefaultHintCelluleTitre, bool AToujoursVisible, TGraphic* AImage);
    static TVXInfoColonneClientGraphique* CreateNbChr(
        TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
        const String& ATitreCourt, const String& ATitreLong, const String& ADefaultHintCelluleTitre,
        std::int32_t ANombreDefaultChar, bool AToujoursVisible, TGraphic* AImage);
    // Not registered: the caller adds it (TVelmontListe::AjouterColonne).
    static std::unique_ptr<TVXInfoColonneClientGraphique> CreateUtil(
        TVelmontListe* AListe, const String& ANom,
        const RefPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
        const TObjetsParClasse& AObjets);
    static std::unique_ptr<TVXInfoColonneClientGraphique> CreateIO(
        const String& ANom, const TObjetsParClasse& AObjets, const TInterfacesParGuid& AInterfaces);

    // Takes the column-display utility out of AInterfaces when it is there.
    virtual void RecupererInterfaces(const TInterfacesParGuid& AInterfaces);
    // Binds a column that has no grid yet to the grid of the panel among
    // AObjets.
    void RecupererObjets(const TObjetsParClasse& AObjets) override;

    // The grid the column is bound to (nil: none yet).
    TVelmontListe* Grille() const { return FGrille; }
    const RefPtr<IUtilitaireAffichageColonneStr>& UtilColStr() const { return FUtilColStr; }

protected:
    RefPtr<IUtilitaireAffichageColonneStr> FUtilColStr;

private:
    static void RecenserAupresDeGrille(std::unique_ptr<TVXInfoColonneClientGraphique> AColonne);
    void RecupererObjetsClientGraphique(const TObjetsParClasse& AObjets);
    void RecupererInterfacesClientGraphique(const TInterfacesParGuid& AInterfaces);

    TVelmontListe* FGrille = nullptr;
};

}  // namespace vx
