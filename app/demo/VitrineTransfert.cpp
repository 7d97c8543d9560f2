/*
 * Builds a window where the columns of a pupils' list are moved between an available side and a
 * printed side. The transfer list is given only element numbers, which index kColonnes; NomColonne
 * and LargeurColonne turn a number into the text of a cell. The constructor dresses the window and
 * has ConstruireTransfert fill its single section: columns first, then the move handler, then the
 * elements of both sides. MontrerFocus works on the list built there, so it comes after.
 */
#include "app/demo/VitrineTransfert.h"

#include <array>
#include <memory>

#include "app/demo/SectionsVitrine.h"
#include "foundation/text/Format.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/ColonneTransfert.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

struct TColonneImprimable {
    const char16_t* Nom;
    int LargeurMM;
    const char16_t* Description;
};

// Element n is column n of the pupils' list.
constexpr std::array<TColonneImprimable, 9> kColonnes{{
    {u"Nom", 40, u"Nom de famille de l'élève"},
    {u"Prénom", 30, u"Prénom usuel"},
    {u"Classe", 15, u"Classe de l'année en cours"},
    {u"Né(e) le", 22, u"Date de naissance"},
    {u"Ville", 35, u"Commune de résidence du responsable légal"},
    {u"Moyenne", 18, u"Moyenne générale du trimestre"},
    {u"Absences", 18, u"Demi-journées d'absence non justifiées"},
    {u"Téléphone", 28, u"Téléphone du responsable légal"},
    {u"Régime", 20, u"Externe, demi-pensionnaire ou interne"},
}};
// The columns printed at first, in their printing order.
constexpr std::array<std::uint32_t, 4> kImprimees{0, 1, 2, 5};

// An element past the table gives an empty text instead of reading beyond the array.
String NomColonne(std::uint32_t AElement) {
    return AElement < kColonnes.size() ? String(kColonnes[AElement].Nom) : String();
}
// Element 3, for instance, gives "22 mm".
String LargeurColonne(std::uint32_t AElement) {
    return AElement < kColonnes.size() ? Format(u"%d mm", {kColonnes[AElement].LargeurMM})
                                       : String();
}

}  // namespace

TVitrineTransfert::TVitrineTransfert(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine des listes de transfert",
                        u"Choix des colonnes imprimées d'une liste", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Colonnes disponibles à gauche, colonnes imprimées à droite dans leur ordre",
          [this](TWinControl* AZone) { ConstruireTransfert(AZone); }}});
}

void TVitrineTransfert::ConstruireTransfert(TWinControl* AZone) {
    FTransfert = new TVXSkinTransfert(this);
    TVXSkinTransfert& t = *FTransfert;
    t.SetParent(AZone);
    // The margin counts on both sides: a zone 600 wide gives a list 584 wide, starting at 8.
    t.SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    t.Vider();
    // Both sides get the same two columns, name then width; only the group caption of the name
    // column differs. The pointers are empty once moved into the list, so each column is set up
    // before that.
    for (const bool destination : {false, true}) {
        auto nom = std::make_unique<TColonneTransfert>(u"Nom", 120, t, destination, NomColonne);
        nom->DefinirTitres(u"Colonne",
                           destination ? u"Colonnes imprimées" : u"Colonnes disponibles");
        nom->TitreCourt = u"Colonne";
        auto largeur =
            std::make_unique<TColonneTransfert>(u"Largeur", 60, t, destination, LargeurColonne);
        largeur->DefinirTitres(u"Largeur", u"");
        t.AjouterColonne(destination, std::move(nom));
        t.AjouterColonne(destination, std::move(largeur));
    }
    t.DefinirGroupesColonnes();
    t.SetLibellesBoutonsTout(u"Toutes >", u"< Aucune");
    // The host moves the printed columns as the user asks.
    t.SetOnMoveItem([&t](TComponent*, std::uint32_t AInf, std::uint32_t ASup) {
        // The handler receives elements, while DeplacerDestination is given positions: with 0, 1,
        // 2, 5 printed, elements 1 and 5 become positions 1 and 3. Capturing t by reference is
        // valid after this function returns, since it names the list itself and not a local
        // object.
        const TypeListe<std::uint32_t> d = t.GetDestination();
        t.DeplacerDestination(d.IndexOf(AInf), d.IndexOf(ASup));
    });
    // Elements 3, 4, 6, 7 and 8 go to the available side in table order; all nine get their hint,
    // whichever side they are on.
    for (std::uint32_t e = 0; e < kColonnes.size(); ++e) {
        bool imprimee = false;
        for (const std::uint32_t i : kImprimees) imprimee = imprimee || i == e;
        if (!imprimee) t.Ajouter(e, false, false);
        t.AjouterHint(e, kColonnes[e].Description);
    }
    // A loop of its own, because the printed side follows the order of kImprimees and not that of
    // the table.
    for (const std::uint32_t e : kImprimees) t.Ajouter(e, true, false);
    t.Actualiser();
}

void TVitrineTransfert::MontrerFocus() {
    TVXSkinListe* origine = FTransfert->SkinListeOrigine();
    origine->Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>{2});
    // The selection was set by code, so the transfer buttons are brought up to date with it here.
    FTransfert->ActualiserBoutons();
    origine->Grille()->SetFocus();
}

}  // namespace vx
