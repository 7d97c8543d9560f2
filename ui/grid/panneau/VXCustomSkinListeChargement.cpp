// Loading a user's stored column layout back into the list panel, by column
// name: a stored name the list no longer has is ignored, a column the store
// does not know keeps its defaults.

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// Where a column goes: its wanted rank (ties by column number) and whether
// it shows.
struct TVXCustomSkinListe::TypeRangVisibilite {
    std::int32_t FNumero = 0;
    std::int32_t FRang = 0;
    bool FVisibilite = false;
};

namespace {

bool Avec(std::int32_t AOptions, std::uint8_t ABit) {
    return (AOptions & ABit) != 0;
}

}  // namespace

bool TVXCustomSkinListe::ChargerColonnes(IPersistanceColonnes& APersistance,
                                         std::int32_t AOptions) {
    TVelmontListe& g = *FGrille;
    std::vector<TypeRangVisibilite> rangs;
    bool trouvee = false;
    {
        // The keys' new columns are the stored layout, not the user's
        // choice: the screen hears nothing of them and refuses none, up to
        // the columns' own revalidation when the bracket closes.
        const bool avecTris = Avec(AOptions, kDispositionTri);
        TTrisChangesEvent surTrier;
        TTriAutoriseEvent surAutoriser;
        if (avecTris) {
            surTrier = std::move(SurTrierColonnes);
            surAutoriser = std::move(SurAutoriserTri);
            SurTrierColonnes = nullptr;
            SurAutoriserTri = nullptr;
        }
        TGardeSortie rattacher([&] {
            if (!avecTris) return;
            SurTrierColonnes = std::move(surTrier);
            SurAutoriserTri = std::move(surAutoriser);
        });
        const bool ouvert = DebutMaj();
        // Whatever fails, the grid shows its first cells again and the
        // bracket closes before the failure reaches the caller.
        TGardeSortie fin([&] {
            TGardeSortie fermer([&] {
                if (ouvert) FinMaj();
            });
            g.MoveTopLeft(g.FixedCols(), g.FixedRows());
        });
        LireColonnesStockees(APersistance, AOptions, rangs, trouvee);
        if (Avec(AOptions, kDispositionTri)) ChargerTris(APersistance, rangs);
        if (Avec(AOptions, kDispositionRang) && trouvee) {
            std::sort(rangs.begin(), rangs.end(),
                      [](const TypeRangVisibilite& A, const TypeRangVisibilite& B) {
                          return std::tie(A.FRang, A.FNumero) < std::tie(B.FRang, B.FNumero);
                      });
            std::vector<std::int32_t> numeros;
            std::vector<bool> visibles;
            for (const TypeRangVisibilite& r : rangs) {
                numeros.push_back(r.FNumero);
                visibles.push_back(r.FVisibilite);
            }
            g.AppliquerOrdreColonnes(numeros, visibles);
        }
        AppliquerColonnes();
    }
    // A store that knows none of the columns is not this list's: its
    // grouping and levels would be another list's.
    if (!trouvee) return false;
    std::int32_t cumul = 0;
    if (Avec(AOptions, kDispositionCumul) && APersistance.GetCumul(cumul)) FCumul = cumul;
    std::int32_t niveaux = 0;
    std::int32_t courant = 0;
    if (!Avec(AOptions, kDispositionNiveaux) || !APersistance.GetNiveaux(niveaux, courant)) {
        niveaux = 0;
        courant = 0;
    }
    // The level setters' own rules apply: a current level of 0 is refused
    // while the level without cumul is not offered.
    SetNombreNiveaux(niveaux);
    SetNiveauCourant(courant);
    return true;
}

void TVXCustomSkinListe::LireColonnesStockees(IPersistanceColonnes& APersistance,
                                              std::int32_t AOptions,
                                              std::vector<TypeRangVisibilite>& ARangs,
                                              bool& ATrouvee) {
    TVelmontListe& g = *FGrille;
    const bool avecLargeurs =
        Avec(AOptions, kDispositionLargeurs) && g.Options().Contient(goColSizing);
    std::int32_t position = 0;
    for (TAbstractInfoColonne* colonne : g.ColonnesOrdonnees()) {
        if (!colonne) break;
        ++position;
        const String& nom = colonne->Nom;
        if (avecLargeurs) {
            std::int32_t largeur = 0;
            if (APersistance.GetTailleEnPX(nom, largeur, g.ResolutionGrille())) {
                colonne->Largeur = largeur;
                // Default widths at a new resolution leave it alone.
                colonne->SetLargeurLuePersistance();
            }
            std::int32_t millimetres = 0;
            if (APersistance.GetTailleEnMM(nom, millimetres)) colonne->LargeurMM = millimetres;
        }
        bool valeur = false;
        if (Avec(AOptions, kDispositionDisponible) && APersistance.GetDisponible(nom, valeur))
            colonne->Autorisee = valeur;
        if (Avec(AOptions, kDispositionEditable) && APersistance.GetEditable(nom, valeur))
            colonne->SetEditable(valeur);
        TypeRangVisibilite r{colonne->Numero, position, g.ColonnesVisibles().IndexOf(colonne) >= 0};
        if (Avec(AOptions, kDispositionRang)) APersistance.GetRang(nom, r.FRang);
        if (Avec(AOptions, kDispositionVisible)) APersistance.GetVisible(nom, r.FVisibilite);
        ARangs.push_back(r);
        if (APersistance.ColonneExiste(nom)) ATrouvee = true;
    }
}

void TVXCustomSkinListe::ChargerTris(IPersistanceColonnes& APersistance,
                                     std::vector<TypeRangVisibilite>& ARangs) {
    TVelmontListe& g = *FGrille;
    // What the keys hold now stays where the store says nothing.
    std::array<String, 2> noms;
    std::array<std::int8_t, 2> sens{1, 1};
    for (std::int32_t j = 1; j <= 2; ++j) {
        TCurseurTri* cle = GetCurseurTri(j);
        if (!cle) continue;
        const auto i = static_cast<std::size_t>(j - 1);
        if (cle->NumeroColonne() > 0) {
            noms[i] = cle->LireNomColonne();
            sens[i] = cle->SensTri() < 0 ? std::int8_t{-1} : std::int8_t{1};
        }
        // Cleared, so that neither key stands in the way of the other's
        // choice below.
        cle->SetNumeroColonne(0);
        cle->SetSensTri(1);
    }
    const std::int32_t precedent = NombreTris();
    SetNombreTris(0);
    std::int32_t nombre = 0;
    bool sensLus = false;
    for (TAbstractInfoColonne* colonne : g.ColonnesOrdonnees()) {
        if (!colonne) break;
        std::int32_t position = -1;
        bool avecSens = false;
        std::int8_t sensStocke = 1;
        if (colonne->Nom.empty() ||
            !APersistance.GetTri(colonne->Nom, position, avecSens, sensStocke))
            continue;
        if (position < 1 || position > 2) continue;
        // A key sorts on a shown column: a stored sort shows its column,
        // whatever the stored visibility says.
        g.SetColonneVisible(colonne->Numero, true);
        for (TypeRangVisibilite& r : ARangs)
            if (r.FNumero == colonne->Numero) r.FVisibilite = true;
        const auto i = static_cast<std::size_t>(position - 1);
        noms[i] = colonne->Nom;
        ++nombre;
        if (avecSens) {
            sens[i] = sensStocke < 0 ? std::int8_t{-1} : std::int8_t{1};
            sensLus = true;
        }
    }
    // Loading never takes a key away from the list.
    SetNombreTris(std::max(nombre, precedent));
    if (NombreTris() <= 0) return;
    // The caller keeps the screen's handlers away meanwhile.
    ChoisirColonnesTris(noms, sens);
    if (sensLus && GetInterfaceur()) GetInterfaceur()->SetSensTri(TSensTri{sens[0], sens[1]});
}

void TVXCustomSkinListe::ChoisirColonnesTris(const std::array<String, 2>& ANoms,
                                             const std::array<std::int8_t, 2>& ASens) {
    for (std::int32_t j = 1; j <= NombreTris(); ++j) {
        TCurseurTri* cle = GetCurseurTri(j);
        if (!cle) continue;
        const auto i = static_cast<std::size_t>(j - 1);
        if (!ANoms[i].empty()) {
            cle->ChoisirColonneParNom(ANoms[i]);
        } else {
            const std::int32_t numero = GetNumeroColonneAffichee(j);
            if (numero > 0) cle->ChoisirColonne(numero);
        }
        cle->SetSensTri(ASens[i]);
    }
}

}  // namespace vx
