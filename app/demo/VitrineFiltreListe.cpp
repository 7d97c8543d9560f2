#include "app/demo/VitrineFiltreListe.h"

#include <array>
#include <memory>
#include <span>

#include "app/demo/SectionsVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ListeSmartSearch.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

// Four classes of six pupils: class c (from 0) is key 1 + 7c, its pupils
// the six keys after it; row n shows key n.
constexpr std::uint32_t kClasses = 4;
constexpr std::uint32_t kParClasse = 6;
constexpr std::uint32_t kLignes = kClasses * (kParClasse + 1);
constexpr std::array<const char16_t*, kClasses> kNomsClasses{u"CE2 A", u"CE2 B", u"CM1", u"CM2"};
constexpr std::array<const char16_t*, 12> kNoms{u"Martin",   u"Lefèvre",  u"Marchand",  u"Rousseau",
                                                u"Bérard",   u"Garçon",   u"Mercier",   u"Marceau",
                                                u"Lemaître", u"Fournier", u"Chevalier", u"Durand"};
constexpr std::array<const char16_t*, 8> kPrenoms{u"Anne", u"Hélène", u"Jérôme", u"Françoise",
                                                  u"Noël", u"Zoé",    u"Cécile", u"Loïc"};
constexpr std::array<const char16_t*, 6> kVilles{u"Besançon", u"Saint-Étienne", u"Orléans",
                                                 u"Nîmes",    u"Sète",          u"Évreux"};
// The letters typed in the search box.
constexpr const char16_t* kRecherche = u"mar";

bool EstClasse(std::uint32_t ACle) {
    return (ACle - 1) % (kParClasse + 1) == 0;
}
std::uint32_t ClasseDe(std::uint32_t ACle) {
    return (ACle - 1) / (kParClasse + 1);
}
// Pupil number from 0 over the whole school.
std::uint32_t EleveDe(std::uint32_t ACle) {
    return ClasseDe(ACle) * kParClasse + (ACle - 1) % (kParClasse + 1) - 1;
}

enum TChampEleve { ceNom, cePrenom, ceVille, ceMoyenne };

String TexteEleve(TChampEleve AChamp, std::uint32_t ACle) {
    if (EstClasse(ACle)) return AChamp == ceNom ? String(kNomsClasses[ClasseDe(ACle)]) : String();
    const std::uint32_t i = EleveDe(ACle);
    switch (AChamp) {
        case ceNom:
            return kNoms[(i * 5) % kNoms.size()];
        case cePrenom:
            return kPrenoms[(i * 3 + i / kNoms.size()) % kPrenoms.size()];
        case ceVille:
            return kVilles[(i * 5) % kVilles.size()];
        case ceMoyenne:
            return Format(u"%d,%d", {8 + (i * 7) % 12, (i * 3) % 10});
    }
    return {};
}

// The school's average, over every pupil.
String MoyenneGenerale() {
    double somme = 0;
    for (std::uint32_t i = 0; i < kClasses * kParClasse; ++i)
        somme += 8 + (i * 7) % 12 + ((i * 3) % 10) / 10.0;
    const auto dixiemes = static_cast<std::int32_t>(somme * 10 / (kClasses * kParClasse) + 0.5);
    return Format(u"%d,%d", {dixiemes / 10, dixiemes % 10});
}

// The two bottom rows: the pupils' count and their average, titled over
// the name column.
enum TLigneBas { lbEffectif, lbMoyenne };

class TColonneEleve : public TInfoColonne {
public:
    TColonneEleve(const String& ANom, std::int32_t ALargeur, TChampEleve AChamp)
        : TInfoColonne(ANom, ALargeur, u""), FChamp(AChamp) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                      TypeInfosCell& AInfosCell) override {
        if (ANumero == 0 || ANumero > kLignes) return false;
        const TAlignment alignement = FChamp == ceMoyenne ? taRightJustify : taLeftJustify;
        AInfosCell = TypeInfosCell::CreateStd(TexteEleve(FChamp, ANumero), alignement, u"");
        return true;
    }

    void DessinerFixedBottomRowTitre(std::int32_t, std::int32_t ARow, const TRect& ARect,
                                     TListKlxDrawState) override {
        EcrireBas(ARect, ARow == lbEffectif ? u"Effectif" : u"Moyenne générale", false);
    }
    void DessinerFixedBottomRow(std::int32_t, std::int32_t ARow, const TRect& ARect,
                                TListKlxDrawState) override {
        if (FChamp != ceMoyenne) return;
        EcrireBas(
            ARect,
            ARow == lbEffectif ? Format(u"%d élèves", {kClasses * kParClasse}) : MoyenneGenerale(),
            true);
    }

private:
    // Centred in the row's height, inside the cell's margin.
    void EcrireBas(const TRect& ARect, const String& ATexte, bool ADroite) {
        TCanvas& canvas = *GetCanvas();
        constexpr std::int32_t kMargeTexte = 4;
        const TPoint taille = canvas.TextExtent(ATexte);
        const std::int32_t x =
            ADroite ? ARect.Right - kMargeTexte - taille.X : ARect.Left + kMargeTexte;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(x, ARect.Top + (ARect.Hauteur() - taille.Y) / 2, ATexte);
    }

    TChampEleve FChamp;
};

// The classes over their pupils, every class expanded.
RefPtr<IInterfaceurListe> CreerSourceClasses() {
    RefPtr<TInterfaceurListe> source = CreerInterfaceurPlateVitrine(kLignes);
    const auto valide = [](std::uint32_t ACle) { return ACle >= 1 && ACle <= kLignes; };
    auto& r = source->Rappels;
    r.GetNumeroPere = [valide](std::uint32_t ACle) {
        return valide(ACle) && !EstClasse(ACle) ? 1 + ClasseDe(ACle) * (kParClasse + 1) : 0u;
    };
    r.APourFils = [valide](std::uint32_t ACle) { return valide(ACle) && EstClasse(ACle); };
    source->SetModeArborescent(true);
    return RefPtr<IInterfaceurListe>(source.get());
}

}  // namespace

TVitrineFiltreListe::TVitrineFiltreListe(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine de la recherche dans une liste",
        u"Recherche dans les lignes, compteurs, tri et lignes de pied", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Élèves par classe : les classes des élèves trouvés restent affichées",
          [this](TWinControl* AZone) { ConstruireListe(AZone); }}});
}

// The grid lets its source go while it is destroyed with the form.
TVitrineFiltreListe::~TVitrineFiltreListe() = default;

void TVitrineFiltreListe::ConstruireListe(TWinControl* AZone) {
    FListe = new TVXCustomSkinListe(this);
    TVXCustomSkinListe& liste = *FListe;
    liste.SetParent(AZone);
    liste.SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    TVXCustomSkinListe::TVerrouMaj verrou(liste);
    for (const auto& [nom, largeur, champ] :
         std::initializer_list<std::tuple<const char16_t*, std::int32_t, TChampEleve>>{
             {u"Nom", 190, ceNom},
             {u"Prénom", 130, cePrenom},
             {u"Ville", 170, ceVille},
             {u"Moyenne", 100, ceMoyenne}})
        liste.AjouterColonne(std::make_unique<TColonneEleve>(nom, largeur, champ));
    liste.SetKlxOptions(liste.KlxOptions() + TKlxOptions{AvecMultiSelec});
    FSource = CreerSourceClasses();
    liste.SetInterfaceur(FSource);
    liste.SetRowCount(1 + static_cast<std::int32_t>(kLignes));
    liste.SetFixedRows(1);
    liste.SetFixedCols(0);
    liste.SetScrollBars(ssBoth);
    liste.SetAvecBoutonRecherche(true);
    liste.SetNombreTris(1);
    liste.SetNomColonneTri(1, u"Nom");
    liste.SetNombreFixedBottomRows(2);
    liste.SetNombreColonnesTitreBas(1);
}

void TVitrineFiltreListe::MontrerRecherche() {
    FListe->OuvrirRecherche();
    if (TListeSmartSearch* boite = FListe->BoiteRecherche()) {
        boite->SetText(kRecherche);
        boite->SetSel(static_cast<int>(boite->Text().size()), 0);
        boite->RechercherMaintenant();
    }
}

void TVitrineFiltreListe::ChoisirEleve() {
    // A pupil found, chosen: the selection's count beside the rows'.
    if (FListe->SelectionnerLigne(2)) FListe->NotifierChangementSelection();
}

}  // namespace vx
