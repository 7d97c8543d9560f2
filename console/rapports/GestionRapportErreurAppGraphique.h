#pragma once
// TGestionRapportErreurAppGraphique: what the console does with an
// exception that nothing caught in an event handler, a menu command or a
// timer. Made, it becomes the window layer's handler of escaped exceptions
// (Application().DefinirTraitementException); freed, it gives the former
// handler back.
//
// An exception of the "simple message" classes is shown in an information
// box; one of the silent classes shows nothing; any other (the console
// gives no class list) is shown in an information box titled "Une erreur
// est survenue" whose "Envoyer le rapport" button asks what the user was
// doing (SaisirMemo) and sends the report with that comment. Cancelling
// the comment sends nothing: a report leaves the machine only with the
// user's consent. A failure while sending is traced, never shown.
//
//   auto gestion = RefPtr<TGestionRapportErreurAppGraphique>(
//       Creer<TGestionRapportErreurAppGraphique>(information, {}, {}));
//   AjouterExtension<IGestionRapportErreur>(gestion.get());
//
// UI thread only.

#include <functional>
#include <memory>

#include "application/rapports/GestionRapportErreur.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/window/Application.h"

namespace vx {

VX_RESOURCESTRING(GestionRapportErreurAppGraphique_RS_UneErreurEstSurvenue,
                  u"Une erreur est survenue");
VX_RESOURCESTRING(GestionRapportErreurAppGraphique_RS_EnvoiRapport, u"Envoi du rapport d'erreur");
VX_RESOURCESTRING(GestionRapportErreurAppGraphique_RS_ComplementInformations,
                  u"Complément d'informations");
VX_RESOURCESTRING(GestionRapportErreurAppGraphique_RS_AideCommentaire,
                  u"Merci de saisir ici les circonstances d'utilisation ayant générées l'erreur "
                  u"(fonctionnalité utilisée, commande activée ...)");

class TComponent;
class TVXInformationNCheckBox;

// The report box of an error with AMessage, owned by AOwner, not shown; its
// "Envoyer le rapport" button does nothing until bound.
TVXInformationNCheckBox* CreerBoiteRapportErreur(TComponent* AOwner, const String& AMessage);

class TGestionRapportErreurAppGraphique : public TGestionRapportErreur {
public:
    TGestionRapportErreurAppGraphique(RefPtr<IInformationApplication> AInformation,
                                      std::vector<TClasseException> AClassesSilencieuses,
                                      std::vector<TClasseException> AClassesMessageSimple);
    ~TGestionRapportErreurAppGraphique() override;

    // AEmetteur is not used.
    void TraiterException(TObject* AEmetteur, const Exception& AException) override;

    // Where the moment of an error is read (the local clock by default).
    std::function<TDateTime()> Horloge;

protected:
    void RapporterErreur(const Exception& AException, TDateTime ADate,
                         const String& ACommentaire) override;

private:
    // The exception the report box shows, kept until the box closes.
    struct TErreurMontree {
        String Classe;
        String Message;
        TDateTime Date = 0;
    };
    class TRelais;
    // What the window layer's handler knows of its manager. Handlers made
    // after this one keep it as their former handler, so it can outlive
    // the manager: once the manager goes, Gestion is cleared and the
    // handler passes every exception on to Ancien.
    struct TCellule {
        TGestionRapportErreurAppGraphique* Gestion;
        TApplication::TTraitementException Ancien;
    };

    void Traiter(int AGenre, const String& AClasse, const String& AMessage);
    void MontrerBoiteRapport(const String& AClasse, const String& AMessage);
    // The report button: the comment asked, then the report sent.
    void DemanderEtEnvoyer();
    void Envoyer(const TErreurMontree& AErreur, const String& ACommentaire);

    TErreurMontree FErreur;
    bool FErreurPresente = false;
    // Shared with the handler; holds the handler this one replaced.
    std::shared_ptr<TCellule> FCellule;
};

}  // namespace vx
