#include "console/rapports/GestionRapportErreurAppGraphique.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>
#include <utility>

#include "console/rapports/FicheMemo.h"
#include "foundation/objects/TObject.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/HorodatageTraces.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

String NomClasse(const std::exception& AException) {
    return NomClasseDeType(typeid(AException).name());
}

}  // namespace

TVXInformationNCheckBox* CreerBoiteRapportErreur(TComponent* AOwner, const String& AMessage) {
    auto* boite = CreerVXForm<TVXInformationNCheckBox>(AOwner, TVXBDBoutons{VXBRappErr});
    boite->SetTitreMessage(
        ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_UneErreurEstSurvenue));
    boite->SetTexteMessage(AMessage);
    boite->NCheckBox().Ajuster();
    return boite;
}

// The window layer's handler. It reaches its manager through the shared
// cell, so that the manager can tell, when it goes, whether the handler in
// place is still its own, and so that a handler kept by a later manager as
// its former one outlives this manager safely.
class TGestionRapportErreurAppGraphique::TRelais {
public:
    std::shared_ptr<TCellule> Cellule;

    void operator()(const std::exception_ptr& AErreur) const {
        // The manager going while its box is up replaces this very handler:
        // nothing of *this is used once the exception is on its way.
        const std::shared_ptr<TCellule> cellule = Cellule;
        TGestionRapportErreurAppGraphique* gestion = cellule->Gestion;
        if (!gestion) {
            if (cellule->Ancien)
                cellule->Ancien(AErreur);
            else
                TApplication::ShowException(AErreur);
            return;
        }
        try {
            std::rethrow_exception(AErreur);
        } catch (const Exception& e) {
            gestion->TraiterException(nullptr, e);
        } catch (const std::exception& e) {
            // Not one of the system's exceptions: its own class name is kept.
            const Exception copie(Utf8VersUtf16(e.what()));
            gestion->Traiter(gestion->ClasserException(copie), NomClasse(e), copie.Message());
        } catch (...) {
            // Outside every exception family: no message, and no listed
            // class it could derive from; its type's name is all there is.
            const std::type_info* type = abi::__cxa_current_exception_type();
            gestion->Traiter(0, type ? NomClasseDeType(type->name()) : String(u"Exception"),
                             String());
        }
    }
};

TGestionRapportErreurAppGraphique::TGestionRapportErreurAppGraphique(
    RefPtr<IInformationApplication> AInformation,
    std::vector<TClasseException> AClassesSilencieuses,
    std::vector<TClasseException> AClassesMessageSimple)
    : TGestionRapportErreur(std::move(AInformation), std::move(AClassesSilencieuses),
                            std::move(AClassesMessageSimple)),
      Horloge([] { return HorodatageTraces::Maintenant(); }),
      FCellule(std::make_shared<TCellule>(TCellule{this, {}})) {
    FCellule->Ancien = Application().DefinirTraitementException(TRelais{FCellule});
}

TGestionRapportErreurAppGraphique::~TGestionRapportErreurAppGraphique() {
    // A handler installed after this one stays, and passes what comes to
    // it on to the handler this one replaced.
    FCellule->Gestion = nullptr;
    TApplication::TTraitementException actuel = Application().DefinirTraitementException(nullptr);
    const TRelais* relais = actuel.target<TRelais>();
    if (relais && relais->Cellule == FCellule) {
        TApplication::TTraitementException ancien = FCellule->Ancien;
        actuel = std::move(ancien);
    }
    // Handlers of managers already gone, left on top, only pass on.
    for (const TRelais* r = actuel.target<TRelais>(); r && !r->Cellule->Gestion;
         r = actuel.target<TRelais>()) {
        TApplication::TTraitementException ancien = r->Cellule->Ancien;
        actuel = std::move(ancien);
    }
    Application().DefinirTraitementException(std::move(actuel));
}

void TGestionRapportErreurAppGraphique::TraiterException(TObject*, const Exception& AException) {
    Traiter(ClasserException(AException), NomClasse(AException), AException.Message());
}

void TGestionRapportErreurAppGraphique::Traiter(int AGenre, const String& AClasse,
                                                const String& AMessage) {
    // The box and the memo run the loop: the last reference may go
    // meanwhile, and the box's closing still writes into this object.
    const RefPtr<TGestionRapportErreurAppGraphique> garde(this);
    switch (AGenre) {
        case 1:
            if (!AMessage.empty())
                I_MessageSimple::AfficherInformation(
                    AMessage, ChargerChaineRessource(
                                  GestionRapportErreurAppGraphique_RS_UneErreurEstSurvenue));
            return;
        case 2:
            return;
        default:
            MontrerBoiteRapport(AClasse, AMessage);
            return;
    }
}

void TGestionRapportErreurAppGraphique::MontrerBoiteRapport(const String& AClasse,
                                                            const String& AMessage) {
    // An error raised while this box is up shows its own box; once that
    // one closes, this box's error is the kept one again.
    struct TRestauration {
        TGestionRapportErreurAppGraphique& Gestion;
        TErreurMontree Erreur;
        bool Presente;
        ~TRestauration() {
            Gestion.FErreur = std::move(Erreur);
            Gestion.FErreurPresente = Presente;
        }
    } restauration{*this, std::exchange(FErreur, {AClasse, AMessage, Horloge()}),
                   std::exchange(FErreurPresente, true)};

    std::unique_ptr<TVXInformationNCheckBox> boite(
        CreerBoiteRapportErreur(FichePrincipale(), AMessage));
    boite->SetSurClicBouton(VXBRappErr, [this](TControl*) { DemanderEtEnvoyer(); });
    boite->Afficher(true);
}

void TGestionRapportErreurAppGraphique::DemanderEtEnvoyer() {
    if (!FErreurPresente) return;
    const TErreurMontree erreur = FErreur;
    String commentaire;
    // Cancelled, the comment sends nothing: the user did not agree to it.
    if (!SaisirMemo(
            ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_EnvoiRapport),
            ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_ComplementInformations), 0,
            0, 0, commentaire, true,
            ChargerChaineRessource(GestionRapportErreurAppGraphique_RS_AideCommentaire), true))
        return;
    Envoyer(erreur, commentaire);
}

void TGestionRapportErreurAppGraphique::RapporterErreur(const Exception& AException,
                                                        TDateTime ADate,
                                                        const String& ACommentaire) {
    Envoyer({NomClasse(AException), AException.Message(), ADate}, ACommentaire);
}

void TGestionRapportErreurAppGraphique::Envoyer(const TErreurMontree& AErreur,
                                                const String& ACommentaire) {
    // One occurrence: the comment goes as typed. EnvoyerRapport never
    // raises; its failures are traced.
    EnvoyerRapport(AErreur.Classe, AErreur.Message, AErreur.Date, AErreur.Date, 1, ACommentaire);
}

}  // namespace vx
