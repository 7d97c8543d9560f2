// The rights tree of the profiles screen as the showcase shows it: the
// category "Cours et gestion des salles" for two modification profiles of
// a users base of the showcase's own, one granting more than the other
// (mixed boxes), with the web-space, information and warning pictures. The
// base reaches no server: a tick shows the refusal.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/users/profils/ContenuAutorisationUtilisateur.h"
#include "console/users/profils/FicheProfilsUtilisateurs.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

// Fills an in-memory users base with profiles and opens two console screens on it: the rights tree
// for two profiles, and the whole profiles sheet. In both forms a private Profil method writes the
// profile records before the screen is built, because the screen is then pointed at them by
// number. The base and the rights manager built over it are members shared with the screen through
// counted references. Each destructor deletes its screen control first, while the data it displays
// is still alive. The two functions at the end are the way in.
constexpr int kLargeur = 520;
constexpr int kHauteur = 420;

class TFicheVitrineDroitsProfils : public TVXSkinForm {
public:
    explicit TFicheVitrineDroitsProfils(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Autorisations des profils", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        // Fields 33, 2 and 1 are granted to both profiles, while 35, 85 and 3 are granted to this
        // one alone. Those three are what make the two profiles disagree, so giving both the same
        // list would leave no mixed box to show.
        const std::uint32_t secretariat = Profil(u"Secrétariat", {33, 35, 85, 3, 2, 1});
        const std::uint32_t vie = Profil(u"Vie scolaire", {33, 2, 1});
        FContenu = Creer<TContenuAutorisationUtilisateur>(nullptr, false);
        FContenu->DefinirImages(GetImageRessource(u"infos"), GetImageRessource(u"AttentionPetit"),
                                GetImageRessource(u"IdentificationApplicationServeurHttpOV"));
        // Both profile numbers go in together, so the content has to merge two sets of rights into
        // one tree. The numbers are those returned by Profil, not constants, so the order of
        // creation does not matter here.
        FContenu->DefinirProfils(RefPtr<IGestionBaseUtilisateurs>(FGestion.get()),
                                 RefPtr<IGestionDroitsFonctionnelsAdmin>(FDroits.get()),
                                 {secretariat, vie}, false);
        FContenu->AfficherCategorieModification(kPositionCours);
        FListe = TListeSelec::CreateAvecExportCSV(this, nullptr);
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        FListe->DefinirColonnes({0}, {480});
        FListe->SetHauteursLignesTitre({1.0});
        // The list gets a bare pointer from FContenu, which keeps its own reference as a member.
        // Columns and title height are set before the content, and the refresh comes last, once
        // there is something to display.
        FListe->SetContenu(FContenu.get(), {cSelecAvecMultiSelection, cSelecAvecCheck});
        FListe->Actualiser(false);
    }
    // The list is detached and deleted by hand because members are released only after this body
    // has run. At this point FContenu, FDroits and FGestion still exist, so the list never
    // outlives what it displays.
    ~TFicheVitrineDroitsProfils() override {
        FListe->DetacherContenu();
        delete FListe;
    }

private:
    // Creates one modification profile and returns its number in the base. The listed field
    // numbers are switched on, turned into a set, then into bytes stored under GCM_KLX.
    std::uint32_t Profil(const String& ANom, std::initializer_list<int> AChamps) {
        TypeDroitsFonctionnelsAdmin droits;
        for (int c : AChamps) droits.Champs[c] = true;
        TXiGroupeUtilisateurs& table = *FGestion->GetBaseUTI()->GroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        // Defaults are filled in first, so that the name, kind and rights assigned below are the
        // values that reach the record.
        table.RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = GA_Modif;
        g.Droits[GCM_KLX] = OctetsDepuisEnsemble(EnsembleDepuisDroits(droits));
        return table.CreerArticleCS(g);
    }

    // Must stay declared before FDroits, whose initializer reads it. Members are built in
    // declaration order and released in reverse, so the base is also released after the rights
    // manager.
    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TGestionDroitsFonctionnelsAdmin> FDroits =
        Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(FGestion.get()));
    RefPtr<TContenuAutorisationUtilisateur> FContenu;
    TListeSelec* FListe = nullptr;
};

// The profiles screen over a base of the showcase's own: four profiles of
// the three kinds, the two modification profiles selected (their
// disconnection delays differ). The base reaches no server: a change shows
// the refusal.
class TFicheVitrineProfils : public TVXSkinForm {
public:
    explicit TFicheVitrineProfils(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Profils d'utilisation", 1) {
        BorderStyle = bsDialog;
        SetClientSize(763, 411);
        // The order of these four calls matters: the selection made below uses literal keys, so
        // adding or moving a profile here changes which ones are selected.
        Profil(u"Administration", GA_Admin, 0);
        Profil(u"Consultation", GA_Consult, 0);
        Profil(u"Secrétariat", GA_Modif, 600);
        Profil(u"Vie scolaire", GA_Modif, 900);
        FFiche = new TFicheProfilsUtilisateurs(
            this, *FGestion->GetBaseUTI(), RefPtr<IGestionBaseUtilisateurs>(FGestion.get()),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(FDroits.get()), nullptr, false);
        FFiche->SetParent(this);
        FFiche->SetAlign(alClient);
        // Keys 3 and 4 are the third and fourth profiles created above, "Secrétariat" and "Vie
        // scolaire". Their delays of 600 and 900 give the sheet two differing values to present.
        FFiche->ListeProfilsUtilisateurs->SelectionnerCles(std::vector<std::uint32_t>{3, 4});
        // Called explicitly after the keys are set, so that the sheet works from the new
        // selection.
        FFiche->SelectionProfils();
    }
    // The sheet was given a plain reference to the base as well as counted ones, so it is deleted
    // here, before FGestion is released.
    ~TFicheVitrineProfils() override { delete FFiche; }

private:
    // Same steps as the other form's Profil, but the rights are the defaults of the given kind and
    // the number is not returned.
    void Profil(const String& ANom, TypeGenreAutorisation AGenre, std::uint32_t ADelai) {
        TXiGroupeUtilisateurs& table = *FGestion->GetBaseUTI()->GroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        table.RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AGenre;
        g.Droits[GCM_KLX] = OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AGenre));
        // A delay of zero stands for no automatic disconnection: 600 stores true and 600, whereas
        // 0 stores false and 0.
        g.DeconnexionAuto = ADelai != 0;
        g.DelaiDeconnexion = ADelai;
        table.CreerArticleCS(g);
    }

    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TGestionDroitsFonctionnelsAdmin> FDroits =
        Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(FGestion.get()));
    TFicheProfilsUtilisateurs* FFiche = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineProfils(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineProfils>(AOwner);
}

TCustomForm* CreerVitrineDroitsProfils(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineDroitsProfils>(AOwner);
}

}  // namespace vx
