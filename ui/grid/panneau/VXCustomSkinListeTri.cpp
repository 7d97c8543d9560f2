// The list panel's sort keys: how many, their columns, the title clicks
// that set them, the swap marks of the keys' menu, and the re-sort that
// keeps each row's height, selection and search state with the row.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// The data source's row keys in display order, one per data row while the
// source keys every row; none without a source giving keys.
std::vector<std::uint32_t> ClesDesLignes(IInterfaceurListe* ASource, std::int32_t ALignes) {
    std::vector<std::uint32_t> cles;
    if (!ASource || !ASource->AvecCles()) return cles;
    cles.reserve(static_cast<std::size_t>(std::max(0, ALignes)));
    for (std::int32_t ligne = 1; ligne <= ALignes; ++ligne) {
        const std::uint32_t cle = ASource->GetCleDeLigne(ligne);
        if (cle == 0) break;
        cles.push_back(cle);
    }
    return cles;
}

}  // namespace

// --- The keys -----------------------------------------------------------------

void TVXCustomSkinListe::SetOriginesZonesFixes(TPoint ABas, TPoint ADroite) {
    FOrigineZoneFixeBas = ABas;
    FOrigineZoneFixeDroite = ADroite;
}

TCurseurTri* TVXCustomSkinListe::GetCurseurTri(std::int32_t ACle) {
    if (ACle < 1 || ACle > 2) return nullptr;
    std::unique_ptr<TCurseurTri>& cle = FCurseursTri[static_cast<std::size_t>(ACle - 1)];
    if (!cle) {
        cle = std::make_unique<TCurseurTri>();
        cle->Init(ACle, this);
    }
    return cle.get();
}

void TVXCustomSkinListe::SetNombreTris(std::int32_t AValue) {
    const std::int32_t nombre = std::clamp(AValue, 0, 2);
    if (nombre != FNombreTris) {
        FNombreTris = nombre;
        for (std::int32_t cle = 1; cle <= nombre; ++cle) GetCurseurTri(cle);
        // The titles' sort marks follow.
        FZonesFixesARepeindre = true;
        FGrille->Invalidate();
    }
    ConstruirePopupTri();
}

void TVXCustomSkinListe::AssurerCurseurTri(std::int32_t ACle) {
    if (ACle < 1 || ACle > 2) return;
    GetCurseurTri(ACle);
    ConstruirePopupTri();
}

String TVXCustomSkinListe::GetNomColonneTri(std::int32_t ACle) const {
    if (ACle < 1 || ACle > 2) return {};
    const std::unique_ptr<TCurseurTri>& cle = FCurseursTri[static_cast<std::size_t>(ACle - 1)];
    return cle ? cle->LireNomColonne() : String();
}

void TVXCustomSkinListe::SetNomColonneTri(std::int32_t ACle, const String& ANom) {
    if (ACle < 1 || ACle > 2) return;
    GetCurseurTri(ACle)->ChoisirColonneParNom(ANom);
}

String TVXCustomSkinListe::NomColonneTri(std::int32_t ACle) const {
    if (ACle < 1 || ACle > FNombreTris) return {};
    return GetNomColonneTri(ACle);
}

void TVXCustomSkinListe::SetColonnesTri(const String& ACle1, const String& ACle2) {
    TCurseurTri& cle1 = *GetCurseurTri(1);
    TCurseurTri& cle2 = *GetCurseurTri(2);
    // Key 2 gives up the column key 1 is to take, as the two keys may swap.
    if (!ACle1.empty() && cle2.NumeroColonne() == GetNumeroColonne(ACle1)) cle2.SetNumeroColonne(0);
    if (ACle1.empty())
        cle1.SetNumeroColonne(0);
    else
        cle1.ChoisirColonneParNom(ACle1);
    if (ACle2.empty())
        cle2.SetNumeroColonne(0);
    else
        cle2.ChoisirColonneParNom(ACle2);
    FGrille->Invalidate();
}

void TVXCustomSkinListe::RevaliderTris() {
    if (EtatContient(csDestroying) || !FGrille) return;
    for (const std::unique_ptr<TCurseurTri>& cle : FCurseursTri)
        if (cle) cle->ChoisirColonne(cle->NumeroColonne());
}

std::int32_t TVXCustomSkinListe::SensTriSource(std::int32_t ACle, std::int32_t ADefaut) const {
    IInterfaceurListe* source = GetInterfaceur();
    if (!source || ACle < 1 || ACle > 2) return ADefaut;
    const std::int8_t sens = source->GetSensTri()[static_cast<std::size_t>(ACle - 1)];
    return sens != 0 ? sens : ADefaut;
}

bool TVXCustomSkinListe::AutoriserTri(const String& ANomColonne, int AX, int AY) {
    bool accepte = true;
    if (SurAutoriserTri) SurAutoriserTri(this, AX, AY, ANomColonne, accepte);
    return accepte;
}

// --- Swap marks ---------------------------------------------------------------

bool TVXCustomSkinListe::InversionMenuTri(std::int32_t ACle) const {
    if (ACle < 1 || ACle > 2) return false;
    const std::unique_ptr<TCurseurTri>& cle = FCurseursTri[static_cast<std::size_t>(ACle - 1)];
    return cle && cle->InversionPopup();
}

void TVXCustomSkinListe::SetInversionMenuTri(std::int32_t ACle, bool AValue) {
    if (TCurseurTri* cle = GetCurseurTri(ACle)) cle->SetInversionPopup(AValue);
}

void TVXCustomSkinListe::EffacerInversionsMenuTri() {
    for (const std::unique_ptr<TCurseurTri>& cle : FCurseursTri)
        if (cle) cle->SetInversionPopup(false);
}

// --- Title clicks -------------------------------------------------------------

bool TVXCustomSkinListe::DoClicTitre(const String& ANomColonne, int X, int Y) {
    bool accepte = true;
    if (SurClicTitre) SurClicTitre(this, ANomColonne, X, Y, accepte);
    return accepte && AutoriserTri(ANomColonne, X, Y);
}

void TVXCustomSkinListe::TrierSelonTitre(std::int32_t ACle, const String& ANomColonne) {
    if (ACle < 1 || ACle > NombreTris()) return;
    const std::int32_t numero = GetNumeroColonne(ANomColonne);
    if (numero <= 0) return;
    // The engine gave the data source the direction the click asks for.
    ChangerTri(GetCurseurTri(ACle), numero, SensTriSource(ACle, 1));
    if (SurTriTitre) SurTriTitre(this, ACle, ANomColonne);
}

// --- The re-sort --------------------------------------------------------------

void TVXCustomSkinListe::ChangerTri(TCurseurTri* ATri, std::int32_t ANumeroColonne,
                                    std::int32_t ASens) {
    if (!ATri) return;
    ATri->SetNumeroColonne(ANumeroColonne);
    ATri->SetSensTri(ASens);
    if (FNombreTris <= 0) return;
    FGrille->ViderCellulesStatistiques();

    IInterfaceurListe* source = GetInterfaceur();
    const std::int32_t lignes = FGrille->RowCount() - FGrille->FixedRows();
    const std::vector<std::uint32_t> cles = ClesDesLignes(source, lignes);
    // While the search shows, its saved heights must be the rows' own.
    const bool decalage = EstRechercheVisible() && cles.size() != HauteursAvantRecherche().size();
    // Each shown row's height by its key: the rows hidden now (by the
    // search) stay hidden wherever they go.
    std::optional<std::unordered_map<std::uint32_t, std::int32_t>> hauteurs;
    if (!decalage && static_cast<std::int32_t>(cles.size()) == lignes) {
        FGrille->MemoriserSelection();
        hauteurs.emplace();
        hauteurs->reserve(cles.size());
        for (std::int32_t i = 0; i < lignes; ++i) {
            const std::int32_t h = FGrille->GetRowHeights(i + FGrille->FixedRows());
            if (h > 0) hauteurs->emplace(cles[static_cast<std::size_t>(i)], h);
        }
    }

    if (source) {
        TSensTri sens = source->GetSensTri();
        sens[static_cast<std::size_t>(ATri->NumeroTri() - 1)] = static_cast<std::int8_t>(ASens);
        source->SetSensTri(sens);
    }
    if (SurTrierColonnes) {
        TypeTrisChanges changes{ATri->NumeroTri()};
        if (FNombreTris == 2 && (InversionMenuTri(1) || InversionMenuTri(2))) changes = {1, 2};
        SurTrierColonnes(this, changes);
    }
    // From here on the data source's rows are in their new order.
    FZonesFixesARepeindre = true;
    if (hauteurs)
        RemettreHauteurs(cles, *hauteurs);
    else
        RelancerRecherche();
    RendreSelectionVisible();
    FGrille->Invalidate();
}

void TVXCustomSkinListe::RemettreHauteurs(
    const std::vector<std::uint32_t>& AClesAvant,
    const std::unordered_map<std::uint32_t, std::int32_t>& AHauteurs) {
    const std::int32_t fixes = FGrille->FixedRows();
    const std::int32_t lignes = FGrille->RowCount() - fixes;
    const std::vector<std::uint32_t> cles = ClesDesLignes(GetInterfaceur(), lignes);
    std::vector<TypeRowHeight>& sauvees = HauteursAvantRecherche();
    const bool recherche = EstRechercheVisible();
    if ((recherche && cles.size() != sauvees.size()) ||
        static_cast<std::int32_t>(cles.size()) != lignes) {
        RelancerRecherche();
        return;
    }
    TVerrouMaj verrou(*this);
    if (recherche) {
        // The heights the search gives back on closing are given by
        // position: each saved entry moves with its row, key and height
        // together, hidden rows' included.
        std::unordered_map<std::uint32_t, TypeRowHeight> parCle;
        parCle.reserve(sauvees.size());
        for (std::size_t i = 0; i < sauvees.size() && i < AClesAvant.size(); ++i)
            parCle.emplace(AClesAvant[i], sauvees[i]);
        for (std::size_t i = 0; i < sauvees.size(); ++i)
            if (const auto it = parCle.find(cles[i]); it != parCle.end()) sauvees[i] = it->second;
    }
    for (std::int32_t i = 0; i < lignes; ++i) {
        const auto it = AHauteurs.find(cles[static_cast<std::size_t>(i)]);
        FGrille->SetRowHeight(i + fixes, it != AHauteurs.end() ? it->second : 0);
    }
    FGrille->RestaurerSelection();
}

}  // namespace vx
