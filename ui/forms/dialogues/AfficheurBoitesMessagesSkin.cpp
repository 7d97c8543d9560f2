#include "ui/forms/dialogues/AfficheurBoitesMessagesSkin.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"

namespace vx {

namespace {

// Where a box can be shown: the UI thread, with the application's loop.
bool BoiteAffichable() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread() &&
           BouclePrincipale() != nullptr;
}

// A box that asks nothing (a lone OK) tells: an information box, errors
// included, as the simple messages show theirs; a box with a "Confirmation"
// caption is kept for questions.
bool GenreInformation(std::uint32_t AStyle) {
    return BoutonsDuStyle(AStyle).size() == 1;
}

String Libelle(std::int32_t AId, const TypeNomsBoutons& ANoms) {
    const auto rang = static_cast<std::size_t>(AId - IDOK);
    if (rang < ANoms.size() && !ANoms[rang].empty()) return ANoms[rang];
    return LibelleStandard(AId);
}

// The box of the kind, and its content's interface.
struct TBoite {
    std::unique_ptr<TVXCustomBoiteDeDialogue> Boite;
    INCheckBoxable* Contenu = nullptr;
    TVXCustomNCheckBox* Controleur = nullptr;
};

template <class T, class... A>
TBoite CreerBoiteDe(A&&... AArgs) {
    T* boite = CreerVXForm<T>(std::forward<A>(AArgs)...);
    return {std::unique_ptr<TVXCustomBoiteDeDialogue>(boite), boite, &boite->NCheckBox()};
}

TBoite CreerBoite(const String& ATitre, std::uint32_t AStyle, bool AGenerale) {
    // No owner: the box is freed here, even if the form in front goes while
    // it is open; shown modally, it stays above the form that was active.
    TComponent* proprietaire = nullptr;
    TVXBDBoutons boutons;
    for (const TBoutonDeStyle& b : BoutonsDuStyle(AStyle)) boutons.Inclure(b.Bouton);
    if (AGenerale)
        return CreerBoiteDe<TVXSkinBoiteDeDialogueNCheckBox>(proprietaire, boutons, ATitre);
    TBoite boite = GenreInformation(AStyle)
                       ? CreerBoiteDe<TVXInformationNCheckBox>(proprietaire, TVXBDBoutons{})
                       : CreerBoiteDe<TVXConfirmationNCheckBox>(proprietaire, boutons);
    boite.Contenu->SetTitreMessage(ATitre);
    return boite;
}

class TAfficheurBoitesMessagesSkin : public Implements<TObjetInterfacable, IAfficheurBoitesMessages,
                                                       IAfficheurBoitesMessagesOptions> {
public:
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons& ANomsBoutons) override {
        TypeOptionsBoiteMessage options;
        return AfficherAvecOptions(ATitre, ATexte, AStyle, ANomsBoutons, options);
    }

    std::int32_t AfficherAvecOptions(const String& ATitre, const String& ATexte,
                                     std::uint32_t AStyle, const TypeNomsBoutons& ANomsBoutons,
                                     TypeOptionsBoiteMessage& AOptions) override {
        if (!BoiteAffichable())
            return FRepli ? FRepli->Afficher(ATitre, ATexte, AStyle, ANomsBoutons)
                          : ReponseSansInteraction(AStyle);
        TBoite boite = CreerBoite(ATitre, AStyle, AOptions.BoiteGenerale);
        for (const TBoutonDeStyle& b : BoutonsDuStyle(AStyle))
            boite.Boite->SetLibelleBouton(b.Bouton, Libelle(b.Id, ANomsBoutons));
        // Plain text whatever it holds: the text may come from outside.
        boite.Contenu->SetDisplayHTML(false);
        boite.Contenu->SetTexteMessage(ATexte);
        if (!AOptions.TexteCaseACocher.empty()) {
            boite.Contenu->SetTexteCheckBoxBas(AOptions.TexteCaseACocher);
            boite.Contenu->SetCheckBoxBasChecked(AOptions.CaseCochee);
        }
        if (AOptions.LargeurContenu > 0)
            boite.Controleur->SetLargeurContenu(AOptions.LargeurContenu);
        boite.Boite->Afficher(true);
        if (!AOptions.TexteCaseACocher.empty())
            AOptions.CaseCochee = boite.Contenu->GetCheckBoxBasChecked();
        return IdentifiantReponse(AStyle, boite.Boite->BoutonClique());
    }

    // Where the boxes that cannot be shown go (the afficheur replaced).
    RefPtr<IAfficheurBoitesMessages> FRepli;
};

}  // namespace

std::vector<TBoutonDeStyle> BoutonsDuStyle(std::uint32_t AStyle) {
    // The buttons that Escape chooses (Annuler, Non, Fermer) carry only
    // their own identifiers; the others are taken in the order of the row.
    switch (AStyle & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, VXBYes}, {IDCANCEL, VXBCancel}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, VXBYes}, {IDRETRY, VXBRetry}, {IDIGNORE, VXBVoirDonnees}};
        case MB_YESNOCANCEL:
            return {{IDYES, VXBYes}, {IDNO, VXBNo}, {IDCANCEL, VXBCancel}};
        case MB_YESNO:
            return {{IDYES, VXBYes}, {IDNO, VXBNo}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, VXBYes}, {IDCANCEL, VXBCancel}};
        case MB_CANCELTRYCONTINUE:
            return {{IDCANCEL, VXBCancel}, {IDTRYAGAIN, VXBRetry}, {IDCONTINUE, VXBVoirDonnees}};
        default:
            return {{IDOK, VXBFermer}};
    }
}

String LibelleStandard(std::int32_t AId) {
    switch (AId) {
        case IDOK:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_OK);
        case IDCANCEL:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Annuler);
        case IDABORT:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Abandonner);
        case IDRETRY:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Reessayer);
        case IDIGNORE:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Ignorer);
        case IDYES:
            return ChargerChaineRessource(VXBoiteDeDialogue_RS_Oui);
        case IDNO:
            return ChargerChaineRessource(VXBoiteDeDialogue_RS_Non);
        case IDTRYAGAIN:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Recommencer);
        case IDCONTINUE:
            return ChargerChaineRessource(AfficheurBoitesMessages_RS_Continuer);
        default:
            return String();
    }
}

std::int32_t IdentifiantReponse(std::uint32_t AStyle, TVXBDBouton ABouton) {
    const std::vector<TBoutonDeStyle> boutons = BoutonsDuStyle(AStyle);
    const auto trouve =
        std::find_if(boutons.begin(), boutons.end(),
                     [ABouton](const TBoutonDeStyle& b) { return b.Bouton == ABouton; });
    // Closed by its frame, or Escape on a box without Annuler or Non.
    return trouve != boutons.end() ? trouve->Id : ReponseSansInteraction(AStyle);
}

RefPtr<IAfficheurBoitesMessages> InscrireAfficheurBoitesMessages() {
    auto skin = RefPtr<TAfficheurBoitesMessagesSkin>(Creer<TAfficheurBoitesMessagesSkin>());
    RefPtr<IAfficheurBoitesMessages> ancien =
        DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(skin.get()));
    skin->FRepli = ancien;
    return ancien;
}

}  // namespace vx
