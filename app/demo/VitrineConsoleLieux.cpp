// The users screens' choosers as the showcase shows them: the countries'
// list with its row "Aucun" and its creation line over a users base of the
// showcase's own (no server behind it: a change is refused with the
// message), and the list of the status chooser on its last row.

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "console/lieux/SelecLieuxBU.h"
#include "console/users/ChoixUtilisateurs.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// Shows two chooser lists, each in its own small dialog: countries read from a users base filled
// on the spot, and user statuses supplied by a content that needs no base. Both constructors
// create a list on a zone object, attach a content and state which entry is current. The contents
// and zones are members, and the lists are raw pointers, so each destructor detaches the content
// and deletes the list before the members go. The two functions at the end create the dialogs.
class TFicheVitrineSelecPays : public TVXSkinForm {
public:
    explicit TFicheVitrineSelecPays(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Pays", 1),
          FBase(CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, std::uint8_t{2})) {
        BorderStyle = bsDialog;
        SetClientSize(400, 200);
        // Stays 0 until the "FR" record is created, then holds the number the base gave it. The
        // content receives it as the current country, so the choice does not depend on the
        // position of France in the table.
        std::uint32_t france = 0;
        for (const auto& [code, nom, nationalite] : {std::tuple{u"DE", u"Allemagne", u"Allemande"},
                                                     {u"ES", u"Espagne", u"Espagnole"},
                                                     {u"FR", u"France", u"Française"},
                                                     {u"IT", u"Italie", u"Italienne"}}) {
            TypePaysBU p;
            p.Code = code;
            p.Nom = nom;
            p.Nationalite = nationalite;
            const std::uint32_t n = FBase->PaysBU->CreerArticleCS(p);
            if (p.Code == u"FR") france = n;
        }
        // The content works on a reference to the base, not on a shared pointer. FBase is
        // therefore declared before FContenu, which makes it the later of the two to be destroyed.
        FContenu = Creer<TContenuSelecPays>(*FBase, france);
        FContenu->DefinirLignesSpeciales({u"Aucun"}, {}, false);
        FListe = TListeSelec::Create(this, FZone.get());
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        // Columns 0, 1 and 2 take 50, 150 and 150, that is 350 of the 400 units of client width.
        // The same three column numbers are declared editable just below.
        FListe->DefinirColonnes({0, 1, 2}, {50, 150, 150});
        FListe->SetColonnesEditables({0, 1, 2}, {0, 1, 2});
        FListe->SetHauteursLignesTitre({0.0});
        // The options are what add the creation line and the editing and deletion tools. The
        // special row "Aucun" comes from the content instead, and was defined before the content
        // is attached.
        FListe->SetContenu(FContenu.get(),
                           {cSelecAvecMultiSelection, cSelecAvecLigneNouveau, cSelecEditableCrayon,
                            cSelecSupprPoubelle, cSelecSupprAvecInfoFantome});
        FListe->Actualiser(false);
    }
    ~TFicheVitrineSelecPays() override {
        // The list asks its content until it goes.
        FListe->DetacherContenu();
        delete FListe;
    }

private:
    std::unique_ptr<TBaseXiUTI> FBase;
    RefPtr<TZoneListeVitrine> FZone = Creer<TZoneListeVitrine>();
    RefPtr<TContenuSelecPays> FContenu;
    TListeSelec* FListe = nullptr;
};

// Unlike the countries' form, this one has no base to fill: its content is ready before the
// constructor body runs, thanks to its member initializer.
class TFicheVitrineStatutUtilisateur : public TVXSkinForm {
public:
    explicit TFicheVitrineStatutUtilisateur(TComponent* AOwner)
        : TVXSkinForm(AOwner, u"Statut de l'utilisateur", 1) {
        BorderStyle = bsDialog;
        SetClientSize(260, 90);
        FListe = TListeSelec::Create(this, FZone.get());
        FListe->SetParent(this);
        FListe->SetAlign(alClient);
        // The row to select is asked of the content from the status itself, so it stays right if
        // the rows are reordered. The last argument lets the content work out its minimum width
        // from the list, which must therefore already exist.
        FListe->SetContenuSimple(
            FContenu.get(), 3,
            TContenuSelecEnumStatutUtilisateur::LigneDeStatut(FU_UtilisateurBase),
            {cSelecSansSeparateurColonne, cSelecSansParseur, cSelecSelectionVideNonValidable,
             cSelecSansBoutonRecherche},
            FContenu->GetLargeurMin(FListe));
    }
    // Same order as in the countries' form: detach, delete, and only then are FContenu and FZone
    // released with the other members.
    ~TFicheVitrineStatutUtilisateur() override {
        FListe->DetacherContenu();
        delete FListe;
    }

private:
    RefPtr<TZoneListeVitrine> FZone = Creer<TZoneListeVitrine>();
    RefPtr<TContenuSelecEnumStatutUtilisateur> FContenu =
        Creer<TContenuSelecEnumStatutUtilisateur>();
    TListeSelec* FListe = nullptr;
};

}  // namespace

TCustomForm* CreerVitrineSelecPays(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineSelecPays>(AOwner);
}

TCustomForm* CreerVitrineStatutUtilisateur(TComponent* AOwner) {
    return CreerVXForm<TFicheVitrineStatutUtilisateur>(AOwner);
}

}  // namespace vx
