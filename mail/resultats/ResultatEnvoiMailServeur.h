#pragma once
// The results of mails sent by an administered server:
// - TResultatEnvoiMailServeur, the answer of a send, which crosses the
//   network in the binary form;
// - TResultatEnvoiCourrier, one entry of the server's e-mail journal,
//   which besides writes and reads itself as XML (recipients enciphered)
//   and has an HTML summary.
//
// Binary form of both, after the TResultat part (the sub-results):
// NbSucces, NbEchec (Integer), the number of recipients (Integer), then
// each recipient (string) in set order. The user's kind and identifier of
// a journal entry are not in it.
//
// DeclarerResultatsEnvoiMailServeur() declares both classes' meta-
// information; the console calls it at start-up, before any such result
// can be read from a stream.
#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/Resultat.h"
#include "mail/resultats/I_EvenementEnvoiCourrier.h"
#include "mail/resultats/I_ResultatEnvoiCourrierServeur.h"
#include "mail/resultats/I_ResultatEnvoiCourriersHtml.h"

namespace vx {

VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_ComptesIncorrects,
                  u"Le résultat d'envoi reçu donne un nombre de courriers négatif.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EchecUnDestinataire_S,
                  u"Le destinataire concerné est %s.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EchecPlusieursDestinataires,
                  u"Les destinataires concernés sont :");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_AucunCourrierEnvoye, u"Aucun e-mail n'a été envoyé");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourrierSeulEnvoyeServeur,
                  u"Le courrier électronique a été envoyé au serveur avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_TousCourriersEnvoyesServeur_D,
                  u"Les %d courriers électroniques ont été envoyés au serveur avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourrierSeulRejete,
                  u"L'e-mail n'a pas pu être envoyé.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_TousCourriersRejetes_D,
                  u"Aucun e-mail n'a été envoyé (0/%d).");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnCourrierEnvoyeServeur_D,
                  u"Un courrier électronique sur %d a été envoyé au serveur avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourriersEnvoyesServeur_DD,
                  u"%0:d courriers électroniques sur %1:d ont été envoyés au serveur avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnCourrierRejete_D,
                  u"Un courrier électronique sur %d n'a pas pu être envoyé.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourriersRejetesServeur_DD,
                  u"%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourrierSeulEnvoye,
                  u"Le courrier électronique a été envoyé avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_TousCourriersEnvoyes_D,
                  u"Les %d courriers électroniques ont été envoyés avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnCourrierEnvoye_D,
                  u"Un courrier électronique sur %d a été envoyé avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourriersEnvoyes_DD,
                  u"%0:d courriers électroniques sur %1:d ont été envoyés avec succès.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CourriersRejetes_DD,
                  u"Certains e-mails n'ont pas été envoyés : %0:d/%1:d.");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EnvoiTermine, u"L'envoi est terminé");
VX_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EnvoiEchec, u"L'envoi a échoué");

void DeclarerResultatsEnvoiMailServeur();

class TResultatEnvoiMailServeur : public TResultat {
    VX_CLASSE(TResultatEnvoiMailServeur, TResultat)

public:
    using TResultat::TResultat;

    String GetMessage() override;
    bool EstErreur() override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    std::int32_t NbSucces = 0;
    std::int32_t NbEchec = 0;
    TypeEnsemble<String> DestinatairesEnEchec;
};

class TResultatEnvoiCourrier
    : public Implements<TResultatEnvoiMailServeur, IResultatEnvoiCourrierServeur,
                        IEvenementEnvoiCourrier> {
    VX_CLASSE(TResultatEnvoiCourrier, TResultatEnvoiMailServeur)

public:
    using Implements::Implements;

    // IResultat, reached through both interfaces.
    String GetMessage() override;
    bool EstErreur() override { return TResultatEnvoiMailServeur::EstErreur(); }
    bool EstAnnulation() override { return TResultatEnvoiMailServeur::EstAnnulation(); }
    std::int32_t NombreResultats() override { return TResultatEnvoiMailServeur::NombreResultats(); }
    IResultats GetResultats() override { return TResultatEnvoiMailServeur::GetResultats(); }
    IResultats GetTousResultats() override { return TResultatEnvoiMailServeur::GetTousResultats(); }
    Possede<EExceptionSerialisable> CreerException() override {
        return TResultatEnvoiMailServeur::CreerException();
    }
    void AjouterResultat(IResultat* AResultat) override {
        TResultatEnvoiMailServeur::AjouterResultat(AResultat);
    }
    void AjouterAResultatParent(IResultat* AParent) override {
        TResultatEnvoiMailServeur::AjouterAResultatParent(AParent);
    }
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
        return TResultatEnvoiMailServeur::GetMetaInfoClasse();
    }

    String GetResumeHtml() override;
    String GetResumeEnvoi() override;
    // The result's text with its details, for the journal viewer.
    String GetMessageEvenement() override;
    void SerialiserDansXml(IDOMElement* ANoeud) override;
    void DeserialiserDepuisXml(IDOMElement* ANoeud) override;

    std::int32_t GenreUtilisateur = 0;
    std::int32_t IdentUtilisateur = 0;
};

}  // namespace vx
