#include "app/demo/VitrinePanneauListe.h"

#include <array>
#include <memory>
#include <vector>

#include "app/demo/SectionsVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/InterfaceurListe.h"

namespace vx {

namespace {

constexpr int kMarge = 8;
constexpr int kLargeurListeComplete = 600;

// Forty pupils made of a few names: pupil n (from 1) is row n and key n.
constexpr std::uint32_t kEleves = 40;
constexpr std::array<const char16_t*, 10> kNoms{u"Martin",   u"Lefèvre", u"Durand",  u"Rousseau",
                                                u"Bérard",   u"Garçon",  u"Mercier", u"Chevalier",
                                                u"Lemaître", u"Fournier"};
constexpr std::array<const char16_t*, 8> kPrenoms{u"Anne", u"Hélène", u"Jérôme", u"Françoise",
                                                  u"Noël", u"Zoé",    u"Cécile", u"Loïc"};
constexpr std::array<const char16_t*, 5> kClasses{u"CP", u"CE1", u"CE2", u"CM1", u"CM2"};
constexpr std::array<const char16_t*, 7> kVilles{
    u"Besançon", u"Saint-Étienne", u"Orléans", u"Nîmes", u"Château-Thierry", u"Sète", u"Évreux"};

// The keys shown selected in the first list.
constexpr std::array<std::uint32_t, 3> kSelection{2, 3, 5};

enum TChampEleve { ceNumero, ceNom, cePrenom, ceClasse, ceVille, ceNaissance, ceMoyenne };

// The text of field AChamp of pupil ANumero.
String TexteEleve(TChampEleve AChamp, std::uint32_t ANumero) {
    const std::uint32_t i = ANumero - 1;
    switch (AChamp) {
        case ceNumero:
            return UIntToStr(ANumero);
        case ceNom:
            return kNoms[i % kNoms.size()];
        case cePrenom:
            return kPrenoms[(i * 3 + i / kNoms.size()) % kPrenoms.size()];
        case ceClasse:
            return kClasses[i % kClasses.size()];
        case ceVille:
            return kVilles[(i * 5) % kVilles.size()];
        case ceNaissance:
            return Format(u"%.2d/%.2d/%d", {1 + (i * 7) % 28, 1 + (i * 5) % 12, 2015 + i % 5});
        case ceMoyenne:
            return Format(u"%d,%d", {8 + (i * 7) % 12, (i * 3) % 10});
    }
    return {};
}

// A column of the lists: it describes its cells by the row's key, for the
// AEleves pupils its list shows.
class TColonneEleve : public TInfoColonne {
public:
    TColonneEleve(const String& ANom, std::int32_t ALargeur, TChampEleve AChamp,
                  std::uint32_t AEleves)
        : TInfoColonne(ANom, ALargeur, u""), FChamp(AChamp), FEleves(AEleves) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                      TypeInfosCell& AInfosCell) override {
        if (ANumero == 0 || ANumero > FEleves) return false;
        const TAlignment alignement = FChamp == ceNumero || FChamp == ceMoyenne ? taRightJustify
                                      : FChamp == ceClasse                      ? taCenter
                                                                                : taLeftJustify;
        AInfosCell = TypeInfosCell::CreateStd(TexteEleve(FChamp, ANumero), alignement, u"");
        return true;
    }

private:
    TChampEleve FChamp;
    std::uint32_t FEleves;
};

struct TModeleColonne {
    const char16_t* Nom;
    std::int32_t Largeur;
    TChampEleve Champ;
};

// The numbers' column first: it is the title column, its title cell the
// corner.
void AjouterColonnes(TVXCustomSkinListe& AListe, const std::vector<TModeleColonne>& AModeles,
                     std::uint32_t AEleves) {
    for (const TModeleColonne& m : AModeles) {
        auto colonne = std::make_unique<TColonneEleve>(m.Nom, m.Largeur, m.Champ, AEleves);
        if (m.Champ == ceNumero) colonne->DefinirTitres(u"", u"");
        AListe.AjouterColonne(std::move(colonne));
    }
}

constexpr TypeCodeChar kGlypheImprimer = 0xF02F;
constexpr TypeCodeChar kGlypheCourriel = 0xF0E0;

// A button of the screen's own on the vertical band (AVertical) or the
// horizontal one, after the band's other added buttons.
void AjouterBoutonEcran(TVXCustomSkinListe& AListe, bool AVertical, TypeCodeChar AGlyphe,
                        const String& AHint) {
    TVXFlatBoutonImage* bouton = AListe.AjouterBouton(AVertical, -1);
    bouton->SetInfoCaractere(TypeInfoChar::CreateBasic(AGlyphe, clNone, efsNormal, rNormal));
    bouton->Hint = AHint;
    bouton->ShowHint = true;
}

// A list panel filling AZone within its margin.
TVXCustomSkinListe* PoserListe(TComponent* AOwner, TWinControl* AZone) {
    auto* liste = new TVXCustomSkinListe(AOwner);
    liste->SetParent(AZone);
    liste->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    return liste;
}

}  // namespace

TVitrinePanneauListe::TVitrinePanneauListe(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine du panneau de liste",
        u"Panneau de liste : ascenseurs, boutons d'outils, niveaux, compteurs et zone libre",
        kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Élèves inscrits : les deux ascenseurs, leurs boutons et la zone libre",
          [this](TWinControl* AZone) { ConstruireListeComplete(AZone); }, kLargeurListeComplete},
         {u"Sans ascenseurs : le cadre seul",
          [this](TWinControl* AZone) { ConstruireListeSansBandes(AZone); }}});
}

// The grids let their sources go while they are destroyed with the form.
TVitrinePanneauListe::~TVitrinePanneauListe() = default;

void TVitrinePanneauListe::ConstruireListeComplete(TWinControl* AZone) {
    FListeComplete = PoserListe(this, AZone);
    TVXCustomSkinListe& liste = *FListeComplete;
    // One layout at the end, as a screen fills its list.
    TVXCustomSkinListe::TVerrouMaj verrou(liste);
    AjouterColonnes(liste,
                    {{u"N°", 36, ceNumero},
                     {u"Nom", 110, ceNom},
                     {u"Prénom", 100, cePrenom},
                     {u"Classe", 60, ceClasse},
                     {u"Ville", 130, ceVille},
                     {u"Naissance", 90, ceNaissance},
                     {u"Moyenne", 80, ceMoyenne}},
                    kEleves);
    liste.SetKlxOptions(liste.KlxOptions() + TKlxOptions{AvecMultiSelec});
    FSourceComplete = CreerSourcePlateVitrine(kEleves);
    liste.SetInterfaceur(FSourceComplete);
    liste.SetRowCount(1 + static_cast<std::int32_t>(kEleves));
    liste.SetFixedRows(1);
    liste.SetFixedCols(1);

    liste.SetScrollBars(ssBoth);
    for (TypeBoutonInterne b : {bRecherche, bCle, bCrayon, bPlus, bPoubelle, bDeploiement, bExport})
        liste.SetAvecBouton(b, true);
    liste.SetAvecBoutonsFleches(true);
    liste.SetNombreNiveaux(3);
    liste.SetAvecBoutonSansCumul(true);
    // The screen's own buttons: printing beside the tool buttons, sending
    // by mail beside the counts.
    AjouterBoutonEcran(liste, true, kGlypheImprimer, u"Imprimer la liste des élèves");
    AjouterBoutonEcran(liste, false, kGlypheCourriel, u"Envoyer la liste par courriel");

    TVXAscenseurHListe& bande = *liste.AscenseurHorizontal();
    if (TVXLabel* extraction = bande.LabelExtraction())
        extraction->SetCaption(UIntToStr(kEleves) + u" élèves");
    if (TVXLabel* selection = bande.LabelSelection())
        selection->SetCaption(UIntToStr(kSelection.size()) + u" sélectionnés");

    liste.SetZoneLibre(true,
                       u"Année scolaire 2026-2027 : les élèves sélectionnés partent en "
                       u"classe de découverte.");
    liste.Grille()->SelectionnerCles(kSelection);
}

void TVitrinePanneauListe::ConstruireListeSansBandes(TWinControl* AZone) {
    constexpr std::uint32_t kElevesCourts = 6;
    FListeSansBandes = PoserListe(this, AZone);
    TVXCustomSkinListe& liste = *FListeSansBandes;
    {
        TVXCustomSkinListe::TVerrouMaj verrou(liste);
        AjouterColonnes(liste,
                        {{u"N°", 36, ceNumero}, {u"Nom", 100, ceNom}, {u"Classe", 60, ceClasse}},
                        kElevesCourts);
        FSourceSansBandes = CreerSourcePlateVitrine(kElevesCourts);
        liste.SetInterfaceur(FSourceSansBandes);
        liste.SetRowCount(1 + static_cast<std::int32_t>(kElevesCourts));
        liste.SetFixedRows(1);
        liste.SetFixedCols(1);
        // A band stays while anything on it shows: the export button (there
        // by default) keeps the vertical one, the count labels the
        // horizontal one. Without them, nothing but the frame is left
        // around the grid.
        liste.SetAvecBoutonExportCSV(false);
        TVXAscenseurHListe& bande = *liste.AscenseurHorizontal();
        for (TVXLabel* libelle : {bande.LabelExtraction(), bande.LabelSelection()})
            libelle->SetVisible(false);
        liste.SetScrollBars(ssNone);
    }
}

void TVitrinePanneauListe::MontrerFocus() {
    VXControlsUtils::EssayerDonnerFocus(FListeComplete->Grille());
}

}  // namespace vx
