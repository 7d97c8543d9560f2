#include "app/demo/VitrineListeSelec.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

constexpr int kMarge = 8;
constexpr int kLargeurSalles = 480;

// The content's column numbers of the rooms' list.
constexpr std::int32_t kColonneSalle = 0;
constexpr std::int32_t kColonnePlaces = 1;
// The upper of the two title rows.
constexpr std::int32_t kTitreSite = -2;

// A row: a room, a building (a grouping row, no box), or a room closed
// for works, whose notice takes both columns.
enum class TGenreLigne { Salle, Batiment, Fermee };

struct TSalle {
    const char16_t* Nom;
    std::int32_t Places;
    TypeEtatCoche Etat;
    // Booked by the administration: the user cannot change its tick.
    bool Bloquee;
    TGenreLigne Genre = TGenreLigne::Salle;
};

// Row n is room n.
constexpr std::array<TSalle, 11> kSalles{{
    {u"Bâtiment principal", 0, cEtatDecoche, false, TGenreLigne::Batiment},
    {u"Amphithéâtre Pasteur", 220, cEtatCoche, false},
    {u"Salle des conseils", 40, cEtatCoche, true},
    {u"Salle polyvalente", 120, cEtatMixte, false},
    {u"Gymnase Émile-Zola : fermé pour travaux jusqu'en mars", 300, cEtatDecoche, false,
     TGenreLigne::Fermee},
    {u"Centre de documentation", 60, cEtatCoche, false},
    {u"Bâtiment B", 0, cEtatDecoche, false, TGenreLigne::Batiment},
    {u"Laboratoire de chimie", 24, cEtatDecoche, false},
    {u"Salle d'arts plastiques", 28, cEtatDecoche, false},
    {u"Atelier de technologie", 30, cEtatDecoche, false},
    {u"Réfectoire", 180, cEtatDecoche, false},
}};

constexpr std::array<const char16_t*, 6> kJours{u"Lundi", u"Mardi",    u"Mercredi",
                                                u"Jeudi", u"Vendredi", u"Samedi"};
constexpr std::int32_t kJourChoisi = 2;

bool EstSalle(std::int32_t ALigne) {
    return ALigne >= 0 && ALigne < static_cast<std::int32_t>(kSalles.size());
}

TGenreLigne GenreLigne(std::int32_t ALigne) {
    return EstSalle(ALigne) ? kSalles[static_cast<std::size_t>(ALigne)].Genre : TGenreLigne::Salle;
}

// The rooms booked for a meeting: the user ticks the rooms it takes.
class TContenuSalles : public TContenuSelec {
public:
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    bool Remplir(TListeSelec*, TLignesSelec&, TLignesSelec&, std::int32_t& ANbLignes,
                 bool) override {
        ANbLignes = static_cast<std::int32_t>(kSalles.size());
        return false;
    }
    TypeEtatCoche GetEtatCocheInitial(TListeSelec*, std::int32_t ALigne) override {
        return EstSalle(ALigne) ? kSalles[static_cast<std::size_t>(ALigne)].Etat : cEtatDecoche;
    }
    bool EstCocheBloquee(std::int32_t ALigne) override {
        return EstSalle(ALigne) && kSalles[static_cast<std::size_t>(ALigne)].Bloquee;
    }
    // Neither a building nor a closed room is booked.
    bool AvecCoche(std::int32_t ALigne) override {
        return ALigne < 0 || GenreLigne(ALigne) == TGenreLigne::Salle;
    }
    bool EstLigneCumul(TListeSelec*, std::int32_t ALigne) override {
        return GenreLigne(ALigne) == TGenreLigne::Batiment;
    }
    String GetTexteCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne) override {
        if (!EstSalle(ALigne)) return {};
        const TSalle& salle = kSalles[static_cast<std::size_t>(ALigne)];
        if (salle.Genre != TGenreLigne::Salle && AColonne == kColonnePlaces) return {};
        return AColonne == kColonnePlaces ? IntToStr(salle.Places) : String(salle.Nom);
    }
    bool GetOptionsAffichageCellule(TListeSelec*, std::int32_t, std::int32_t ALigne,
                                    TypeOptionsAffichageCellule& AOptions) override {
        switch (GenreLigne(ALigne)) {
            case TGenreLigne::Batiment:
                AOptions.InitCumul(1, false);
                AOptions.FusionLigneEntiere = true;
                break;
            case TGenreLigne::Fermee:
                AOptions.ColsContenuAFusionner = {kColonneSalle, kColonnePlaces};
                AOptions.FontStyles.Inclure(fsItalic);
                break;
            case TGenreLigne::Salle:
                break;
        }
        return true;
    }
    // Two title rows: the site over both columns, then each column's own.
    String GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t ATitre) override {
        if (ATitre == kTitreSite) return u"Salles du collège";
        return AColonne == kColonnePlaces ? u"Places" : u"Salle";
    }
    bool GetOptionsAffichageTitre(TListeSelec*, std::int32_t ATitre, std::int32_t,
                                  TypeOptionsAffichageTitre& AOptions) override {
        if (ATitre == kTitreSite)
            AOptions.FusionnerCellules({kColonneSalle, kColonnePlaces}, kTitreSite, kTitreSite);
        return true;
    }
    String GetTitreCourtColonne(TListeSelec* AListe, std::int32_t AColonne,
                                std::int32_t ATitre) override {
        return GetTitreColonne(AListe, AColonne, ATitre);
    }
};

// The day of the week a meeting comes back on: one choice.
class TContenuJours : public TContenuSelecSimple {
public:
    String GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) override {
        return ALigne >= 0 && ALigne < static_cast<std::int32_t>(kJours.size())
                   ? String(kJours[static_cast<std::size_t>(ALigne)])
                   : String();
    }
};

}  // namespace

// What a screen does for its list: the height the list asks for, the width
// of the zone it stands in (never less than the list asks).
class TZoneListeSelecVitrine : public Implements<TObjetInterfacable, IContainerListeSelec> {
public:
    explicit TZoneListeSelecVitrine(TWinControl* AZone) : FZone(AZone) {}

    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec* AListe, std::int32_t ALargeur,
                              std::int32_t AHauteur) override {
        // The list keeps its place: placed at the margin, it moves with the
        // form's scaling, and a new resolution asks its size again.
        auto* liste = static_cast<TListeSelec*>(AListe->GetListeSelec());
        liste->SetBounds(liste->Left(), liste->Top(),
                         std::max(ALargeur, FZone->Width() - 2 * liste->Left()), AHauteur);
    }

private:
    TWinControl* FZone;
};

TVitrineListeSelec::TVitrineListeSelec(TComponent* AOwner) : TForm(AOwner) {
    // The check boxes are pictures of the image cache.
    AssurerCacheImagesVitrine();
    FContenuSalles = RefPtr<TContenuSelec>(Creer<TContenuSalles>());
    FContenuJours = RefPtr<TContenuSelec>(Creer<TContenuJours>());
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine des listes de sélection",
                        u"Réservation des salles d'une réunion", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Salles réservées, regroupées au choix",
          [this](TWinControl* AZone) { ConstruireListeSalles(AZone); }, kLargeurSalles},
         {u"Jour de la semaine", [this](TWinControl* AZone) { ConstruireListeJours(AZone); }}});
}

TVitrineListeSelec::~TVitrineListeSelec() {
    // The lists go before their contents.
    delete FListeSalles;
    delete FListeJours;
}

void TVitrineListeSelec::ConstruireListeSalles(TWinControl* AZone) {
    FZoneSalles = RefPtr<TZoneListeSelecVitrine>(Creer<TZoneListeSelecVitrine>(AZone));
    FListeSalles = TListeSelec::Create(this, FZoneSalles.get());
    TListeSelec& l = *FListeSalles;
    l.Placer(AZone, kMarge, kMarge);
    // The room's name takes what the seats leave; the seats keep their width.
    l.DefinirColonnes({kColonneSalle, kColonnePlaces}, {200, -60});
    l.SetHauteursLignesTitre({1.0, 1.0});
    l.FLibelleCreationCourt = u"Nouvelle salle";
    l.FLibelleCreationLong = u"Ajouter une salle à la réunion";
    // A check list colours its selected row only with a row action; double
    // clicks edit no column here, they only give the grid its selection.
    l.SetContenu(FContenuSalles.get(),
                 {cSelecAvecCheck, cSelecEditableDoubleClic, cSelecAvecLigneNouveau});
    l.SetChoixTri({u"Bâtiment", u"Capacité"}, 0, [](TListeSelec*, std::int32_t) {});
    // Under the grid, the seats the ticked rooms offer.
    l.ListeChoix->GetLibelleSelection()->SetVisible(true);
    l.SetTexteSelection([&l] {
        std::int32_t places = 0;
        for (const std::int32_t ligne : l.GetLignesCochees())
            if (EstSalle(ligne)) places += kSalles[static_cast<std::size_t>(ligne)].Places;
        return IntToStr(static_cast<std::int32_t>(l.GetLignesCochees().size())) +
               u" salles retenues, " + IntToStr(places) + u" places";
    });
    // The zone is wider than the columns ask: the room's column stretches.
    l.Reorganiser();
}

void TVitrineListeSelec::ConstruireListeJours(TWinControl* AZone) {
    FListeJours = TListeSelec::Create(this, nullptr);
    TListeSelec& l = *FListeJours;
    l.Placer(AZone, kMarge, kMarge);
    l.SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    l.SetContenuSimple(FContenuJours.get(), static_cast<std::int32_t>(kJours.size()), kJourChoisi,
                       {}, AZone->Width() - 2 * kMarge);
}

void TVitrineListeSelec::MontrerFocus() {
    if (!FListeSalles) return;
    FListeSalles->SelectionnerLignes({2});
    FListeSalles->ListeChoix->Grille()->SetFocus();
}

}  // namespace vx
