// The bar of servers as the console's main window shows it, for the
// showcase: a bar with the tile of the list of remote servers and five
// servers in their states (one name too long for its tile), one selected
// and one under the pointer; and a short bar whose tiles do not fit, with
// its arrows.

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/ServeurSignaleVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/barre/BarreServeursAdministrables.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

const TJeuxCouleurs kJeuVitrine{TColor(0xF2DDC4), TColor(0xC08850), TColor(0x7A5028),
                                TColor(0x40280F), u"Bleu"};
constexpr TColor kCouleurFondVitrine{0xF7EEE3};
constexpr int kLargeurBarre = 140;  // at 96 DPI
constexpr int kHauteurBarreOutils = 40;

// A server in the state the showcase gives it.
RefPtr<TServeurSignaleVitrine> ServeurBarre(const String& ANom, std::uint8_t AEtat, bool ALocal) {
    RefPtr<TServeurSignaleVitrine> serveur = Creer<TServeurSignaleVitrine>();
    serveur->SetNom(ANom);
    serveur->SetIdentifiant(u"vitrine-" + ANom);
    serveur->SetDescription(u"Salle des serveurs");
    serveur->SetEstLocal(ALocal);
    serveur->Etat = AEtat;
    return serveur;
}

// The list of remote servers, as the tile of the instanciator shows it.
class TListeServeursVitrine : public TEntiteAdministrable {
public:
    TListeServeursVitrine() : TEntiteAdministrable(nullptr, nullptr, u"ServeursDistants", u"") {
        SetNom(u"Serveurs à distance");
    }
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool) override {}
    std::uint8_t GetGenreEntite() override { return kGenreServeurDistant; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }
};

// The registry the bars read: its servers, its instanciator, its
// subscribers; nothing is added or removed in the showcase.
class TRegistreVitrine : public Implements<TObjetInterfacable, IGestionServeursAdministres> {
public:
    RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() override { return FAbonnes; }
    std::vector<TGestionServeurAdministreSignale*> GetServeurs() override {
        std::vector<TGestionServeurAdministreSignale*> r;
        for (const auto& s : Serveurs) r.push_back(s.get());
        return r;
    }
    bool ServeurExiste(const String& AIdentifiant) override {
        return GetServeur(AIdentifiant) != nullptr;
    }
    TGestionServeurAdministreSignale* GetServeur(const String& AIdentifiant) override {
        for (const auto& s : Serveurs)
            if (s->Identifiant() == AIdentifiant) return s.get();
        return nullptr;
    }
    void Initialiser(RefPtr<TEntiteAdministrable> AEntite) override {
        Instanciateur = std::move(AEntite);
    }
    void Vider() override {}
    void SupprimerServeur(TGestionServeurAdministreSignale*, bool) override {}
    bool PeutAjouterServeur() override { return false; }
    void AjouterServeurLocal(const String&) override {}
    String GetTitreMenuAjoutServeur() override { return {}; }
    String GetCheminExecutableServeur() override { return {}; }
    std::uint8_t GetEtatServeur(const String& AIdentifiant) override {
        TGestionServeurAdministreSignale* s = GetServeur(AIdentifiant);
        return s ? s->GetEtat() : 0;
    }
    TEntiteAdministrable* GetEntiteInstanciateur() override { return Instanciateur.get(); }

    std::vector<RefPtr<TGestionServeurAdministreSignale>> Serveurs;
    RefPtr<TEntiteAdministrable> Instanciateur;

private:
    RefPtr<TAbonnesGestionServeursAdministres> FAbonnes =
        Creer<TAbonnesGestionServeursAdministres>();
};

// Keeps the registry and its servers as long as the window: owned by the
// form and made before the bar, it goes after the bar (a child, freed
// first).
class TDetenteurRegistreVitrine : public TComponent {
public:
    explicit TDetenteurRegistreVitrine(TComponent* AOwner)
        : TComponent(AOwner), Registre(Creer<TRegistreVitrine>()) {}
    RefPtr<TRegistreVitrine> Registre;
};

struct TServeurVitrine {
    const char16_t* Nom;
    std::uint8_t Etat;
    bool Local;
};

TBarreServeursAdministrables* CreerBarre(TCustomForm* AFiche, int AHauteur,
                                         std::initializer_list<TServeurVitrine> AServeurs,
                                         bool AAvecInstanciateur) {
    AssurerCacheImagesVitrine();
    auto* detenteur = new TDetenteurRegistreVitrine(AFiche);
    TRegistreVitrine& registre = *detenteur->Registre;
    if (AAvecInstanciateur) registre.Initialiser(Creer<TListeServeursVitrine>());
    for (const TServeurVitrine& s : AServeurs)
        registre.Serveurs.push_back(ServeurBarre(s.Nom, s.Etat, s.Local));
    AFiche->SetClientSize(kLargeurBarre, AHauteur);
    auto* barre = new TBarreServeursAdministrables(AFiche, false);
    barre->SetParent(AFiche);
    barre->SetColor(kJeuVitrine.CouleurMoyen);
    barre->SetBounds(0, 0, kLargeurBarre, AHauteur);
    barre->SetAlign(alClient);
    barre->Initialiser(kJeuVitrine, kCouleurFondVitrine,
                       RefPtr<IGestionServeursAdministres>(detenteur->Registre.get()), nullptr,
                       true, AAvecInstanciateur ? kHauteurBarreOutils : 0);
    return barre;
}

}  // namespace

TCustomForm* CreerVitrineBarreServeurs(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Serveurs administrés", 1);
    fiche->BorderStyle = bsDialog;
    TBarreServeursAdministrables* barre =
        CreerBarre(fiche, 650,
                   {{u"Collège Jean Moulin", kEtatServeurEnService, false},
                    {u"Lycée professionnel des Métiers du bâtiment", kEtatServeurArrete, false},
                    {u"Lycée Victor Hugo", kEtatServeurInaccessible, false},
                    {u"École Sainte-Marie", kEtatServeurInaccessible, true},
                    {u"Collège Les Tilleuls", kEtatServeurEnService, true}},
                   true);
    const std::vector<TControleServeurAdministrable*> tuiles = barre->TuilesTriees();
    // "Collège Les Tilleuls" chosen, "Lycée Victor Hugo" under the pointer.
    barre->Selectionner(tuiles[1], false);
    tuiles[4]->Perform(CM_MOUSEENTER, 0, 0);
    return fiche;
}

TCustomForm* CreerVitrineBarreServeursDefilante(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Serveurs (défilement)", 1);
    fiche->BorderStyle = bsDialog;
    TBarreServeursAdministrables* barre =
        CreerBarre(fiche, 360,
                   {{u"Collège Jean Moulin", kEtatServeurEnService, false},
                    {u"Collège Les Tilleuls", kEtatServeurArrete, false},
                    {u"École Sainte-Marie", kEtatServeurEnService, false},
                    {u"Lycée Victor Hugo", kEtatServeurInaccessible, false},
                    {u"Lycée Jules Ferry", kEtatServeurEnService, false}},
                   false);
    // One tile scrolled out at the top: both arrows enabled.
    barre->FlecheBas()->Click();
    return fiche;
}

}  // namespace vx
