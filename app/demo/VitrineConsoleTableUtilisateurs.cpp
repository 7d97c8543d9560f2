// The users table view as the showcase shows it: a few users of a users
// base grouped under the headings of their family "Classes", a user in two
// classes shown under each, a user in none under "Sans rubrique", last;
// the headings expanded, with their counts.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

// Fills a sample users base, then shows it through a chain: the table reads the base, the content
// wraps the table, and the list asks the content for what it displays. The form's constructor
// builds that chain in this order, since each link needs the one before it. The destructor undoes
// it from the list's end. Headings and users are handled by the numbers the base returned when
// they were created.
constexpr int kLargeur = 560;
constexpr int kHauteur = 300;

// Login, name, first name and the family's headings.
class TContenuVitrineUtilisateurs : public TContenuSelecAff<TypeAffUtilisateur> {
public:
    explicit TContenuVitrineUtilisateurs(TTableAffUtilisateur* ATable) : TContenuSelecAff(ATable) {}
    // The list identifies a column by a plain integer; EntierEnColonne turns it back into the
    // column value that the title functions expect.
    String GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        return TitreLong(EntierEnColonne(AColonne));
    }
    String GetTitreCourtColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) override {
        const String court = TitreCourt(EntierEnColonne(AColonne));
        // A column without a short title falls back to its long one, so its heading is not left
        // blank.
        return court.empty() ? TitreLong(EntierEnColonne(AColonne)) : court;
    }
    // Accepts whatever is selected, as nothing is done with the choice.
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
};

class TFicheVitrineTableUtilisateurs : public TVXSkinForm {
public:
    explicit TFicheVitrineTableUtilisateurs(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Utilisateurs regroupés par classe", 1) {
        BorderStyle = bsDialog;
        SetClientSize(kLargeur, kHauteur);
        // Must come before the table is set up: the family and heading numbers used below are
        // still 0 until this has run.
        Remplir();
        auto* table = new TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs>(FGestion), nullptr,
                                               ColUtilisateurIdentifiantConnexion);
        FContenu = Creer<TContenuVitrineUtilisateurs>(table);
        // Needs the numbers assigned by Remplir, and is set before Configurer and before the list
        // first reads the table.
        table->FRubriquesDeployees = {0, FSeconde, FPremiere};
        table->Configurer(true, FFamille, FFamille);
        FListe = TListeSelec::Create(this, FZone.get());
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        // Widths match columns by position, so the two lists must keep the same length and order.
        FListe->DefinirColonnes({ColUtilisateurIdentifiantConnexion, ColUtilisateurNom,
                                 ColUtilisateurPrenom, ColUtilisateurFamille},
                                {130, 130, 110, -150});
        FListe->SetHauteursLignesTitre({1.0});
        // The list receives a plain pointer; FContenu is what keeps the content alive.
        FListe->SetContenu(FContenu.get(), {});
        FListe->Actualiser(false);
    }
    ~TFicheVitrineTableUtilisateurs() override {
        // The list asks its content until it goes.
        FListe->DetacherContenu();
        // Deleted here and not left to the owner: members are destroyed before the base class, so
        // FContenu and FZone would be released while the list still existed.
        delete FListe;
    }

private:
    void Remplir() {
        // The family comes first, because both Rubrique and Placer use its number.
        FFamille = CreerFamilleUtilisateursVitrine(*FGestion->GetBaseUTI(), u"Classes");
        // The field names mean first and second heading, not the school year: FPremiere holds
        // "Seconde A" and FSeconde "Terminale B".
        FPremiere = Rubrique(u"Seconde A");
        FSeconde = Rubrique(u"Terminale B");
        const std::uint32_t martin = Utilisateur(u"Mme", u"Martin", u"Élise", u"emartin");
        const std::uint32_t bernard = Utilisateur(u"M.", u"Bernard", u"Hugo", u"hbernard");
        // The number is not kept because this user is placed under no heading.
        Utilisateur(u"M.", u"Durand", u"Noé", u"ndurand");
        const std::uint32_t petit = Utilisateur(u"Mme", u"Petit", u"Anaïs", u"apetit");
        Placer(martin, FPremiere);
        // A second placement adds to the first. The five rows are Martin and Bernard in "Seconde
        // A", Martin and Petit in "Terminale B", and Durand in neither, for four users.
        Placer(martin, FSeconde);
        Placer(bernard, FPremiere);
        Placer(petit, FSeconde);
    }
    std::uint32_t Rubrique(const String& ANom) {
        return CreerRubriqueVitrine(*FGestion->GetBaseUTI(), FFamille, ANom);
    }
    std::uint32_t Utilisateur(const String& ACivilite, const String& ANom, const String& APrenom,
                              const String& ALogin) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        TypeUtilisateur u =
            UtilisateurVitrine(base, ACivilite, ANom, APrenom, ALogin, {FU_UtilisateurBase});
        // The new record's number is what Placer later takes to designate this user.
        return base.Utilisateur->CreerArticleCS(u);
    }
    void Placer(std::uint32_t AUtilisateur, std::uint32_t ARubrique) {
        PlacerUtilisateurVitrine(*FGestion->GetBaseUTI(), AUtilisateur, FFamille, ARubrique);
    }

    // Created by its initializer before the constructor's body runs, so Remplir can already use
    // the base.
    RefPtr<TGestionBaseVitrine> FGestion = Creer<TGestionBaseVitrine>();
    RefPtr<TZoneListeVitrine> FZone = Creer<TZoneListeVitrine>();
    RefPtr<TContenuVitrineUtilisateurs> FContenu;
    TListeSelec* FListe = nullptr;
    std::uint32_t FFamille = 0;
    std::uint32_t FPremiere = 0;
    std::uint32_t FSeconde = 0;
};

}  // namespace

TCustomForm* CreerVitrineTableUtilisateurs(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineTableUtilisateurs>(AOwner);
}

}  // namespace vx
