/*
 * Builds the town search section in two stages: the label and the filled search field at once,
 * then, in a callback handed to the showcase, the focus and the typed letters.
 */
#include "app/demo/VitrineRecherche.h"

#include "app/demo/VitrineControles.h"
#include "foundation/text/Utf.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/recherche/VXSmartSearch.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr const char* kVilles[] = {
    "Paris",         "Marseille",
    "Lyon",          "Toulouse",
    "Nice",          "Nantes",
    "Strasbourg",    "Montpellier",
    "Bordeaux",      "Lille",
    "Rennes",        "Saint-Étienne",
    "Saint-Malo",    "Saint-Denis",
    "Saint-Nazaire", "Aix-en-Provence",
    "Besançon",      "Orléans",
    "Nîmes",         "Sète",
    "Évreux",        "Saint-Martin-d'Hères",
    "Béziers",       "Châlons-en-Champagne",
};

}  // namespace

void ConstruireRecherche(TVitrineControles& AVitrine, TPanel* ASection) {
    auto* libelle = new TVXLabel(&AVitrine);
    libelle->SetBounds(16, 34, 90, 16);
    libelle->SetCaption(u"Ville :");
    libelle->SetParent(ASection);

    auto* recherche = new TVXSmartSearch(&AVitrine);
    recherche->SetBounds(110, 30, 220, 20);
    recherche->SetParent(ASection);
    recherche->SetTexteIndicatif(u"Rechercher une ville");
    // The towns go in between the two update calls, as one change; the table holds narrow strings,
    // hence U8 for each.
    recherche->DebutMajElements();
    for (const char* v : kVilles) recherche->AjouterElement(U8(v), nullptr);
    recherche->FinMajElements();

    // Captures the pointer by value: the callback may run once this function and its local are
    // gone.
    AVitrine.AvantCapture([recherche] {
        recherche->SetFocus();
        recherche->SetText(u"saint e");
        // 7 is the length of "saint e" (5 + 1 + 1); change both together.
        recherche->SetSel(7, 0);
    });
}

}  // namespace vx
