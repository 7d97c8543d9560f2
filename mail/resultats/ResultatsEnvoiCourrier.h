#pragma once
// The results of a send: how many mails left and failed, the recipients of
// the failed ones (sorted, each once) and French summaries.
//
// - TResultatEnvoiCourriersHtml: a send made by the console itself, filled
//   as the exchange reports (AjouterSucces, AjouterEchec).
// - TResultatEnvoiMailServeur: mails sent by an administered server; it
//   crosses the network.
// - TResultatEnvoiCourrier: one entry of a server's sending journal: also
//   written and read as XML, with an HTML summary.
//
// Binary form of the two server results: the TResultat part (the
// sub-results), then NbSucces, NbEchec and the number of recipients
// (int32 each), then each recipient (string) in set order. The user's
// kind and identifier of a journal entry are not in it.
//
// Every result is an error while a mail failed. DeclarerResultatsEnvoiCourrier
// (idempotent, with the error classes) declares the two server results so
// that a stream can name them.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/Resultat.h"
#include "mail/resultats/I_ResultatEnvoiCourrierServeur.h"
#include "mail/resultats/I_ResultatEnvoiCourriersHtml.h"

namespace vx {

VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiEmail_D, u"Envoi d'e-mails : %d");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiCopie, u"(dont %d copie pour conservation)");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiCopies, u"(dont %d copies pour conservation)");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_NombreEmailEnEchec,
                  u"Des e-mails n'ont pas pu être envoyés : %d/%d");
VX_RESOURCESTRING(ChainesCP_EnvoiEmail_RS_EnvoiOK, u"L'envoi s'est bien déroulé.");
VX_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_EchecUnDestinataire_S,
                  u"Le destinataire concerné est %s.");
VX_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_EchecPlusieursDestinataires,
                  u"Les destinataires concernés sont :");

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

// Sorted by code unit, each recipient once.
using TypeEnsembleDestinataires = std::set<String>;

class TResultatEnvoiCourriersHtml : public Implements<TResultat, IResultatEnvoiCourriersHtml> {
    VX_CLASSE(TResultatEnvoiCourriersHtml, TResultat)

public:
    using Implements::Implements;

    // "Envoi d'e-mails : <total>" (with the copies kept), a blank line,
    // the failures or "L'envoi s'est bien déroulé.", the failed recipients.
    String GetMessage() override;
    bool EstErreur() override { return FNbEchecs != 0; }

    std::int32_t GetNombreSucces() override { return FNbSucces; }
    std::int32_t GetNombreEchecs() override { return FNbEchecs; }
    std::vector<String> GetDestinatairesEnEchec() override;

    void AjouterSucces() { ++FNbSucces; }
    // One more mail failed; a text that is not empty becomes an error
    // sub-result.
    void AjouterEchec(const String& ATexte, const std::vector<String>& ADestinataires);
    // The sender keeps a copy of every mail: half of the mails counted.
    void SetAvecCopies(bool AAvecCopies) { FAvecCopies = AAvecCopies; }

private:
    std::int32_t FNbSucces = 0;
    std::int32_t FNbEchecs = 0;
    TypeEnsembleDestinataires FDestinataires;
    bool FAvecCopies = false;
};

// What the two server results share: the counts, the recipients and their
// binary form.
class TResultatEnvoiCompte : public TResultat {
    VX_CLASSE(TResultatEnvoiCompte, TResultat)

public:
    using TResultat::TResultat;

    bool EstErreur() override { return FNbEchec != 0; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    std::int32_t NbSucces() const { return FNbSucces; }
    std::int32_t NbEchec() const { return FNbEchec; }
    const TypeEnsembleDestinataires& Destinataires() const { return FDestinataires; }
    void SetNbSucces(std::int32_t A) { FNbSucces = A; }
    void SetNbEchec(std::int32_t A) { FNbEchec = A; }
    void AjouterDestinataire(const String& ADestinataire) { FDestinataires.insert(ADestinataire); }

protected:
    // CR LF and the failed recipients (one: AUn with it; more: APlusieurs
    // then each on its own tab-led line); nothing while none failed.
    String PartieDestinataires() const;

private:
    std::int32_t FNbSucces = 0;
    std::int32_t FNbEchec = 0;
    TypeEnsembleDestinataires FDestinataires;
};

class TResultatEnvoiMailServeur : public TResultatEnvoiCompte {
    VX_CLASSE(TResultatEnvoiMailServeur, TResultatEnvoiCompte)

public:
    using TResultatEnvoiCompte::TResultatEnvoiCompte;

    // What the server did with the mails, then the failed recipients.
    String GetMessage() override;
};

class TResultatEnvoiCourrier
    : public Implements<TResultatEnvoiCompte, IResultatEnvoiCourrierServeur,
                        IEvenementEnvoiCourrier> {
    VX_CLASSE(TResultatEnvoiCourrier, TResultatEnvoiCompte)

public:
    using Implements::Implements;

    // --- IResultat, answered once for both paths that lead to it ----------
    // The counts sentence, then the failed recipients.
    String GetMessage() override;
    bool EstErreur() override { return TResultatEnvoiCompte::EstErreur(); }
    bool EstAnnulation() override { return TResultatEnvoiCompte::EstAnnulation(); }
    std::int32_t NombreResultats() override { return TResultatEnvoiCompte::NombreResultats(); }
    IResultats GetResultats() override { return TResultatEnvoiCompte::GetResultats(); }
    IResultats GetTousResultats() override { return TResultatEnvoiCompte::GetTousResultats(); }
    Possede<EExceptionSerialisable> CreerException() override {
        return TResultatEnvoiCompte::CreerException();
    }
    void AjouterResultat(IResultat* AResultat) override {
        TResultatEnvoiCompte::AjouterResultat(AResultat);
    }
    void AjouterAResultatParent(IResultat* AParent) override {
        TResultatEnvoiCompte::AjouterAResultatParent(AParent);
    }
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
        return TResultatEnvoiCompte::GetMetaInfoClasse();
    }

    // --- IResultatEnvoiCourrierServeur ------------------------------------
    String GetResumeHtml() override;

    // --- IEvenementEnvoiCourrier --------------------------------------------
    // The user's kind and identifier as attributes of ANoeud; NbSucces,
    // NbEchec, Destinataires (each enciphered, as a login's text form) and
    // Erreurs (the sub-results' messages that are not empty) as children.
    void SerialiserDansXml(IDOMElement* ANoeud) override;
    void DeserialiserDepuisXml(IDOMElement* ANoeud) override;
    // The result's text with the details of its sub-results.
    String GetMessageEvenement() override;
    String GetResumeEnvoi() override;

    std::int32_t GenreUtilisateur() const { return FGenreUtilisateur; }
    std::int32_t IdentUtilisateur() const { return FIdentUtilisateur; }
    void SetUtilisateur(std::int32_t AGenre, std::int32_t AIdent) {
        FGenreUtilisateur = AGenre;
        FIdentUtilisateur = AIdent;
    }

private:
    std::int32_t FGenreUtilisateur = 0;
    std::int32_t FIdentUtilisateur = 0;
};

void DeclarerResultatsEnvoiCourrier();

}  // namespace vx
