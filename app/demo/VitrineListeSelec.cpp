#include "app/demo/VitrineListeSelec.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

constexpr int kMarge = 8;
constexpr int kLargeurSalles = 480;

// The content's column numbers of the rooms' list.
constexpr std::int32_t kColonneSalle = 0;
constexpr std::int32_t kColonnePlaces = 1;

struct TSalle {
    const char16_t* Nom;
    std::int32_t Places;
    TypeEtatCoche Etat;
    // Booked by the administration: the user cannot change its tick.
    bool Bloquee;
};

// Row n is room n.
constexpr std::array<TSalle, 9> kSalles{{
    {u"Amphithéâtre Pasteur", 220, cEtatCoche, false},
    {u"Salle des conseils", 40, cEtatCoche, true},
    {u"Laboratoire de chimie (bâtiment B)", 24, cEtatDecoche, false},
    {u"Salle polyvalente", 120, cEtatMixte, false},
    {u"Gymnase Émile-Zola", 300, cEtatDecoche, false},
    {u"Centre de documentation", 60, cEtatCoche, false},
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
    String GetTexteCellule(TListeSelec*, std::int32_t AColonne, std::int32_t ALigne) override {
        if (!EstSalle(ALigne)) return {};
        const TSalle& salle = kSalles[static_cast<std::size_t>(ALigne)];
        return AColonne == kColonnePlaces ? IntToStr(salle.Places) : String(salle.Nom);
    }
    String GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        return AColonne == kColonnePlaces ? u"Places" : u"Salle";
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
        auto* liste = static_cast<TListeSelec*>(AListe->GetListeSelec());
        liste->SetBounds(kMarge, kMarge, std::max(ALargeur, FZone->Width() - 2 * kMarge), AHauteur);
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
    l.SetHauteursLignesTitre({1.0});
    // A check list colours its selected row only with a row action; double
    // clicks edit no column here, they only give the grid its selection.
    l.SetContenu(FContenuSalles.get(), {cSelecAvecCheck, cSelecEditableDoubleClic});
    l.SetChoixTri({u"Bâtiment", u"Capacité"}, 0, [](TListeSelec*, std::int32_t) {});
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
