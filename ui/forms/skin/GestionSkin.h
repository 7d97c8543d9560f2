#pragma once
// The skin manager: the one service windows take their skin from. It owns
// the skin data of each skin index (0: the application's skin, in the
// colour set of the display settings; 1: the windows' skin, neutral greys,
// what a skinned form takes unless told otherwise), keeps the two
// name-sorted lists of colour sets that screens offer (fourteen ordinary,
// six contrasted), and at its construction puts the theme of the library
// options in force (PaletteTheme.h).
//
// The graphical application makes one and registers it in its extensions
// dictionary; windows look it up by interface. UI thread only.

#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"

namespace vx {

class TComponent;
class TGestionnaireInvocateursMultiples;

VX_RESOURCESTRING(GestionSkin_RS_IndexSansJeuCouleurs_D,
                  u"Aucun jeu de couleurs n'est enregistré pour l'index de skin %d.");

// The event announcing that the windows' colour set changed; the manager
// gives it to skin data 1.
using TJeuCouleursFenetreChangeEvent = void(const TJeuxCouleurs& AJeuxCouleurs);

inline constexpr int kIndexSkinApplication = 0;
inline constexpr int kIndexSkinFenetres = 1;

class IGestionSkin : public IInterface {
public:
    static constexpr TGUID IID = Guid("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");

    // The skin data of a skin index (EArgumentOutOfRangeException outside).
    virtual TVXSkinData* GetSkinData(int AIndex) = 0;
    // Gives the skin data of AIndex to a skinned component and its skinned
    // children (EIntfCastError when it is not skinned).
    virtual void AppliquerSkin(TComponent* AComposant, int AIndex) = 0;
    // The set the skin data of AIndex holds now.
    virtual TJeuxCouleurs GetJeuCouleursSkin(int AIndex) = 0;
    // The set recorded for AIndex (EListError when none is).
    virtual TJeuxCouleurs GetJeuCouleurs(int AIndex) = 0;
    // Records the set for AIndex and recolours that skin data.
    virtual void SetJeuCouleurs(int AIndex, const TJeuxCouleurs& AJeuCouleurs) = 0;

    virtual int NombreJeuxCouleurs() = 0;
    // '' at or past the end.
    virtual String NomJeuCouleurs(int AIndex) = 0;
    // The first set of that name, ignoring case; False with a cleared set.
    virtual bool ChercherJeuCouleurs(StringView ANom, TJeuxCouleurs& AJeuCouleurs) = 0;
    // "NEUTRE" at or past the end.
    virtual TJeuxCouleurs JeuCouleursParIndex(int AIndex) = 0;

    virtual int NombreJeuxCouleursContrastes() = 0;
    virtual String NomJeuCouleursContrastes(int AIndex) = 0;
    virtual bool ChercherJeuCouleursContrastes(StringView ANom, TJeuxCouleurs& AJeuCouleurs) = 0;
    // The contrasted "Bleu" at or past the end.
    virtual TJeuxCouleurs JeuCouleursContrastesParIndex(int AIndex) = 0;

    virtual TJeuxCouleurs GetJeuCouleursIdentite() = 0;
    virtual void SetJeuCouleursIdentite(const TJeuxCouleurs& AJeuCouleurs) = 0;

protected:
    ~IGestionSkin() = default;
};

// Orders colour sets by name in the user's locale, case-sensitive.
struct TComparerJeuxCouleurs {
    int Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const;
    bool operator()(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const {
        return Compare(A, B) < 0;
    }
};

class TGestionSkin : public Implements<TObjetInterfacable, IGestionSkin> {
    VX_CLASSE(TGestionSkin, TObjetInterfacable)

public:
    // AInvocateurs (not owned, may be nil) carries the windows' colour-set
    // event. Puts the options' theme in force first: an unreadable palette
    // raises from here.
    explicit TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs);
    ~TGestionSkin() override;

    TVXSkinData* GetSkinData(int AIndex) override;
    void AppliquerSkin(TComponent* AComposant, int AIndex) override;
    TJeuxCouleurs GetJeuCouleursSkin(int AIndex) override;
    TJeuxCouleurs GetJeuCouleurs(int AIndex) override;
    void SetJeuCouleurs(int AIndex, const TJeuxCouleurs& AJeuCouleurs) override;
    int NombreJeuxCouleurs() override;
    String NomJeuCouleurs(int AIndex) override;
    bool ChercherJeuCouleurs(StringView ANom, TJeuxCouleurs& AJeuCouleurs) override;
    TJeuxCouleurs JeuCouleursParIndex(int AIndex) override;
    int NombreJeuxCouleursContrastes() override;
    String NomJeuCouleursContrastes(int AIndex) override;
    bool ChercherJeuCouleursContrastes(StringView ANom, TJeuxCouleurs& AJeuCouleurs) override;
    TJeuxCouleurs JeuCouleursContrastesParIndex(int AIndex) override;
    TJeuxCouleurs GetJeuCouleursIdentite() override;
    void SetJeuCouleursIdentite(const TJeuxCouleurs& AJeuCouleurs) override;

    // The windows' colour-set event: gives the set to skin data 1 only
    // (what is recorded per index stays).
    void SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs);

private:
    TJeuxCouleurs FJeuCouleursIdentite{};
    std::vector<std::unique_ptr<TVXSkinData>> FSkinDatas;
    std::vector<TJeuxCouleurs> FJeuxCouleurs;
    std::vector<TJeuxCouleurs> FJeuxCouleursContrastes;
    std::map<int, TJeuxCouleurs> FJeuxCouleursParIndex;
    TGestionnaireInvocateursMultiples* FInvocateurs;

    TVXSkinData& SkinData(int AIndex);
    void SetSkinData(int AIndex, std::unique_ptr<TVXSkinData> ASkinData);
};

// The theme step of the manager's construction, by itself: the palette the
// library options name (a file, or the light or dark resource), put in
// force; nothing when the theme is off.
void AppliquerThemeOptions();

}  // namespace vx
