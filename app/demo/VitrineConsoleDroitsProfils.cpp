// The rights tree of the profiles screen as the showcase shows it: the
// category "Cours et gestion des salles" for two modification profiles of
// a users base of the showcase's own, one granting more than the other
// (mixed boxes), with the web-space, information and warning pictures. The
// base reaches no server: a tick shows the refusal.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/users/profils/ContenuAutorisationUtilisateur.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

constexpr int kLargeur = 520;
constexpr int kHauteur = 420;

class TFicheVitrineDroitsProfils : public TVXSkinForm {
public:
    explicit TFicheVitrineDroitsProfils(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Autorisations des profils", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        const std::uint32_t secretariat = Profil(u"Secrétariat", {33, 35, 85, 3, 2, 1});
        const std::uint32_t vie = Profil(u"Vie scolaire", {33, 2, 1});
        FContenu = Creer<TContenuAutorisationUtilisateur>(nullptr, false);
        FContenu->DefinirImages(GetImageRessource(u"infos"), GetImageRessource(u"AttentionPetit"),
                                GetImageRessource(u"IdentificationApplicationServeurHttpOV"));
        FContenu->DefinirProfils(RefPtr<IGestionBaseUtilisateurs>(FGestion.get()),
                                 RefPtr<IGestionDroitsFonctionnelsAdmin>(FDroits.get()),
                                 {secretariat, vie}, false);
        FContenu->AfficherCategorieModification(kPositionCours);
        FListe = TListeSelec::CreateAvecExportCSV(this, nullptr);
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        FListe->DefinirColonnes({0}, {480});
        FListe->SetHauteursLignesTitre({1.0});
        FListe->SetContenu(FContenu.get(), {cSelecAvecMultiSelection, cSelecAvecCheck});
        FListe->Actualiser(false);
    }
    ~TFicheVitrineDroitsProfils() override {
        FListe->DetacherContenu();
        delete FListe;
    }

private:
    std::uint32_t Profil(const String& ANom, std::initializer_list<int> AChamps) {
        TypeDroitsFonctionnelsAdmin droits;
        for (int c : AChamps) droits.Champs[c] = true;
        TXiGroupeUtilisateurs& table = *FGestion->GetBaseUTI()->GroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        table.RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = GA_Modif;
        g.Droits[GCM_KLX] = OctetsDepuisEnsemble(EnsembleDepuisDroits(droits));
        return table.CreerArticleCS(g);
    }

    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TGestionDroitsFonctionnelsAdmin> FDroits =
        Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(FGestion.get()));
    RefPtr<TContenuAutorisationUtilisateur> FContenu;
    TListeSelec* FListe = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineDroitsProfils(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineDroitsProfils>(AOwner);
}

}  // namespace vx
