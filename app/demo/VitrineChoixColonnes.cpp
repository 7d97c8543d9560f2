/*
 * Feeds a column chooser with a fixed set of column descriptors and two helpers, one answering for
 * the grouping levels and one showing a summary line under the lists. The constructor hands
 * ConstruireChoix to the section layout as a callback, and that method creates the chooser,
 * attaches the helpers and places it in the zone it is given. MontrerFocus works on the chooser
 * stored by this callback and does nothing while there is none.
 */
#include "app/demo/VitrineChoixColonnes.h"

#include <vector>

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/SectionsVitrine.h"
#include "foundation/text/Format.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"
#include "ui/selection/colonnes/FicheCP_ChoixColonne.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

TypeDescriptifColonne Colonne(const char16_t* ANom, const char16_t* ACourt, const char16_t* ALong,
                              bool AVisible, bool ACumulable) {
    TypeDescriptifColonne d =
        TypeDescriptifColonne::Create(ANom, ACourt, ALong, u"", AVisible, false, false, 0, 0);
    d.Cumulable = ACumulable;
    return d;
}

// The grouping levels of the pupils' list: "Niveau 1" to "Niveau 3", one
// column each.
class TNiveauxRegroupement
    : public Implements<TObjetInterfacable, IUtilitaireAffichageColonneDynamique> {
public:
    // The level is read from the last character alone: "Niveau2" gives "Regroupement 2". The name
    // must not be empty, and the scheme holds for one-digit levels, which the maximum of 3
    // respects.
    String GetTitreLong(const String& ANom) override {
        return u"Regroupement " + ANom.substr(ANom.size() - 1);
    }
    String GetTitreCourt(const String& ANom) override {
        return u"Rgt " + ANom.substr(ANom.size() - 1);
    }
    TGraphic* GetImage(const String&) override { return nullptr; }
    std::int32_t GetLargeur(const String&) override { return 80; }
    String GetChaineLargeurInitiale(const String&) override { return {}; }
    String GetHintTitre(const String&) override { return {}; }
    bool GetToujoursVisible(const String&) override { return false; }
    bool GetVisibleParDefaut(const String&) override { return true; }
    bool GetEditable(const String&) override { return false; }
    std::int32_t GetValeurMax() override { return 3; }
    std::int32_t GetValeur() override { return FValeur; }
    // Returns the columns that differ between the current level count and the new one, then adopts
    // the new count. Going from 1 to 3 yields Niveau2 and Niveau3, and going back from 3 to 1
    // yields the same two. Since the call changes FValeur, asking again with the same value gives
    // an empty list.
    std::vector<String> GetNomsColonnes(std::int32_t AValeur) override {
        std::vector<String> noms;
        for (std::int32_t n = std::min(AValeur, FValeur) + 1; n <= std::max(AValeur, FValeur); ++n)
            noms.push_back(Format(u"Niveau%d", {n}));
        FValeur = AValeur;
        return noms;
    }
    // Goes back to the count last stored by Memoriser, or to 1 if it was never called.
    void Annuler() override { FValeur = FMemorise; }
    void Memoriser() override { FMemorise = FValeur; }
    String GetLibelleCombo() override { return u"Niveaux de regroupement :"; }

private:
    // Both start at 1 to match the single Niveau1 column that ConstruireChoix puts in the list;
    // from 0, a move to level 2 would name Niveau1 again.
    std::int32_t FValeur = 1, FMemorise = 1;
};

// A line under the lists that repeats the shown columns.
class TApercuColonnes : public Implements<TObjetInterfacable, IDecorateurChoixColonne> {
public:
    // The label has no owner, so FLigne alone frees it; GetControle hands out a plain pointer that
    // is valid only as long as this object lives.
    TApercuColonnes() : FLigne(std::make_unique<TVXLabel>(nullptr)) {
        FLigne->SetAlign(alBottom);
        FLigne->SetAlignWithMargins(true);
    }
    TControl* GetControle() override { return FLigne.get(); }
    bool AvecNotification() override { return true; }
    void Notifier(std::span<const String> ANoms, std::int32_t ANombreCumuls) override {
        String texte = Format(u"%d colonnes affichées, %d cumulées",
                              {static_cast<std::int32_t>(ANoms.size()), ANombreCumuls});
        FLigne->SetCaption(texte);
    }

private:
    std::unique_ptr<TVXLabel> FLigne;
};

}  // namespace

TVitrineChoixColonnes::TVitrineChoixColonnes(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine du choix des colonnes",
                        u"Personnalisation de la liste des élèves", kLargeur, kHauteur);
    DisposerSectionsEnLigne(
        *this, fiche, kLargeur, kHauteur,
        {{u"Colonnes cachées à gauche, colonnes affichées à droite, deux cumuls",
          [this](TWinControl* AZone) { ConstruireChoix(AZone); }}});
}

void TVitrineChoixColonnes::ConstruireChoix(TWinControl* AZone) {
    // The Sigma and level pictures come from the image cache.
    AssurerCacheImagesVitrine();
    std::vector<TypeDescriptifColonne> colonnes = {
        Colonne(u"Classe", u"Cl.", u"Classe de l'année en cours", true, true),
        Colonne(u"Regime", u"Rég.", u"Régime (externe, demi-pensionnaire, interne)", true, true),
        Colonne(u"Nom", u"Nom", u"Nom de l'élève", true, false),
        Colonne(u"Prenom", u"Prén.", u"Prénom usuel", true, false),
        Colonne(u"Moyenne", u"Moy.", u"Moyenne générale du trimestre", true, false),
        Colonne(u"Ville", u"Ville", u"Commune de résidence", false, true),
        Colonne(u"Absences", u"Abs.", u"Demi-journées d'absence", false, false),
        Colonne(u"Telephone", u"Tél.", u"Téléphone du responsable légal", false, false),
    };
    // The indexes count from zero in the list above, 2 being Nom and 7 Telephone, so a column
    // inserted before them would move these flags to another one.
    colonnes[2].ToujoursVisible = true;  // the name is always there
    colonnes[7].Cachee = true;           // kept off this screen
    colonnes.push_back(Colonne(u"Niveau1", u"Rgt 1", u"Regroupement 1", true, false));
    const std::vector<RefPtr<IUtilitaireAffichageColonneDynamique>> niveaux{
        Creer<TNiveauxRegroupement>()};
    FFiche = CreerVXForm<TFicheCPChoixColonneDynamique>(this, niveaux);
    FFiche->SetDecorateur(Creer<TApercuColonnes>());
    FFiche->ConstruireAffichage(colonnes, 3, u"Personnalisation des listes", true, 2, 3, true);
    // Set in the showcase: the dialog shows where a list would open it.
    FFiche->SetParent(AZone);
    // With a margin of 8 on both sides, a zone 500 wide gives a chooser 484 wide. The size is
    // computed from the zone as it stands now, so the zone must already have its dimensions.
    FFiche->SetBounds(kMarge, kMarge, AZone->Width() - 2 * kMarge, AZone->Height() - 2 * kMarge);
    FFiche->Show();
}

void TVitrineChoixColonnes::MontrerFocus() {
    if (!FFiche) return;
    FFiche->Transfert()->Disposer();
    for (TVXSkinListe* l :
         {FFiche->Transfert()->SkinListeOrigine(), FFiche->Transfert()->SkinListeDestination()}) {
        l->Grille()->Invalidate();
        l->Grille()->Update();
    }
    TVXSkinListe* affichees = FFiche->Transfert()->SkinListeDestination();
    affichees->Grille()->SetLignesSelectionnees(TypeEnsemble<std::uint32_t>{2});
    FFiche->Transfert()->ActualiserBoutons();
    affichees->Grille()->SetFocus();
}

}  // namespace vx
