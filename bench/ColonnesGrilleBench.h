#pragma once
// What the grid's benchmarks share (vx_bench_grille): the full-HD size,
// the row count, and the 12 columns whose cells come from TypeInfosCell
// records (text, number, date, glyph, check box, total) described from the
// row's key alone, so that any source mapping rows to keys serves them.
// The list panel's runs (BenchPanneauListe.cpp) end with a summary of
// their own, which the program's summary calls.

#include <cstdint>

#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/lists/InfosCell.h"

namespace vx::bench {

class TRapportAvecResume;

constexpr int kLargeur = 1920;
constexpr int kHauteur = 1080;
constexpr std::int32_t kLignesParDefaut = 100'000;

enum class TGenre { Texte, Nombre, Date, Glyphe, Coche, Total };

// A column whose cells are described from the row's key.
class TColonneBench : public TInfoColonne {
public:
    TColonneBench(const String& ANom, std::int32_t ALargeur, TGenre AGenre)
        : TInfoColonne(ANom, ALargeur, u""), FGenre(AGenre) {
        TitreCourt = ANom;
        TitreLong = ANom;
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = Decrire(FGenre, ANumero);
        return true;
    }
    // Texts of the same length at any row, so that the row count alone
    // changes between the runs.
    static TypeInfosCell Decrire(TGenre AGenre, std::uint32_t ANumero) {
        const std::uint32_t n = 100'000 + ANumero % 900'000;
        switch (AGenre) {
            case TGenre::Texte:
                return TypeInfosCell::CreateStd(u"Élève n° " + IntToStr(n), taLeftJustify, u"");
            case TGenre::Nombre:
                return TypeInfosCell::CreateNombre(n * 1.25, 2);
            case TGenre::Date:
                return TypeInfosCell::CreateDate(40000.0 + ANumero % 3000, 0);
            case TGenre::Glyphe:
                return TypeInfosCell::CreateOrnafontInfos(
                    TypeInfoChar::CreateBasic(u'\xF00C', TColor{0x2257D0}, efsNormal, rNormal),
                    taCenter, vaCenter, u"", taLeftJustify);
            case TGenre::Coche:
                return TypeInfosCell::CreateCoche(
                    ANumero % 2 ? csCocheVerteAvecCadre : csCocheVideAvecCadre, false);
            case TGenre::Total:
                return TypeInfosCell::CreateTotal(IntToStr(n * 7), tsLightTotal);
        }
        return {};
    }

private:
    TGenre FGenre;
};

struct TColonneModele {
    const char16_t* Nom;
    std::int32_t Largeur;
    TGenre Genre;
};
inline constexpr TColonneModele kColonnes[] = {
    {u"N°", 70, TGenre::Nombre},       {u"Nom", 220, TGenre::Texte},
    {u"Prénom", 180, TGenre::Texte},   {u"Naissance", 110, TGenre::Date},
    {u"Présent", 70, TGenre::Coche},   {u"Statut", 60, TGenre::Glyphe},
    {u"Moyenne", 100, TGenre::Nombre}, {u"Classe", 160, TGenre::Texte},
    {u"Inscrit", 70, TGenre::Coche},   {u"Entrée", 110, TGenre::Date},
    {u"Alerte", 60, TGenre::Glyphe},   {u"Total", 130, TGenre::Total},
};

// The list panel's repaint and page scroll against the bare grid's.
void ResumerPanneau(const TRapportAvecResume& ARapport);
// The search bar's keystrokes and a title-click sort over a 100,000-row
// tree, against a plain filter and std::stable_sort (BenchRechercheListe.cpp).
void ResumerRecherche(const TRapportAvecResume& ARapport);
// The transfer list's move of many rows (BenchTransfert.cpp).
void ResumerTransfert(const TRapportAvecResume& ARapport);

}  // namespace vx::bench
