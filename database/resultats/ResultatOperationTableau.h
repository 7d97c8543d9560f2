#pragma once
// The result of an operation on a batch of articles: how many succeeded,
// and which article numbers failed or were cancelled, with the results of
// the articles that did not simply succeed as sub-results.
//
// Serialised form, after the TResultat part: the persistent table's name
// (string; empty without a table), the number of successes (Integer), the
// number of failures (Integer) and each failure's article identifier
// (Cardinal), then the cancellations the same way. Identifiers travel, not
// numbers, so each side of a connection sees its own article numbers; the
// reader finds the table under its name in the formatter's serialisation
// context. Without a table the numbers travel as they are.

#include <cstdint>
#include <vector>

#include "database/resultats/ResultatsBase.h"
#include "foundation/containers/TypeListe.h"

namespace vx {

class TXiClientServeur_;

class IResultatOperationTableau : public IResultat {
public:
    static constexpr TGUID IID = Guid("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
    using Ancetre = IResultat;

    virtual std::int32_t NombreSucces() = 0;
    virtual std::vector<std::uint32_t> GetEchecs() = 0;
    virtual std::vector<std::uint32_t> GetAnnulations() = 0;
    virtual std::int32_t NombreEchecs() = 0;
};

class IEditionResultatOperationTableau : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FB5F824E-473C-45BC-8232-07B779DB1D13}");

    // The exception's result (or a TErreur with its message) for the
    // article; always True.
    virtual bool AjouterException(const Exception& AException, std::uint32_t ANumero,
                                  bool AContinuer) = 0;
    // As AjouterException for an exception that carries a result; False
    // and nothing recorded otherwise.
    virtual bool AjouterExceptionAvecResultat(const Exception& AException, std::uint32_t ANumero,
                                              bool AContinuer) = 0;
    // Records what one article gave; True when it counts as a success. An
    // error with AContinuer False is raised (after being recorded).
    virtual bool AjouterResultatArticle(IResultat* AResultat, std::uint32_t ANumero,
                                        bool AContinuer) = 0;
    // This result when AMode is 2 or when it holds sub-results; nil otherwise.
    virtual RefPtr<IResultat> GetResultat(std::uint8_t AMode) = 0;
    virtual void AjouterSucces(std::uint32_t ANumero, std::int32_t ANombreSupplementaire) = 0;
    virtual void AjouterEchec(std::uint32_t ANumero) = 0;
    virtual void AjouterAnnulation(std::uint32_t ANumero) = 0;
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    virtual void SetModeTolerant(bool ATolerant) = 0;
    virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

class TResultatOperationTableau
    : public Implements<TResultat, IResultatOperationTableau, IEditionResultatOperationTableau> {
    VX_CLASSE(TResultatOperationTableau, TResultat)

public:
    using Implements::Implements;

    // --- IResultat, answered once for both paths that lead to it -------------
    String GetMessage() override { return TResultat::GetMessage(); }
    bool EstErreur() override;
    bool EstAnnulation() override;
    std::int32_t NombreResultats() override { return TResultat::NombreResultats(); }
    IResultats GetResultats() override { return TResultat::GetResultats(); }
    IResultats GetTousResultats() override { return TResultat::GetTousResultats(); }
    Possede<EExceptionSerialisable> CreerException() override {
        return TResultat::CreerException();
    }
    void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
    void AjouterAResultatParent(IResultat* AParent) override {
        TResultat::AjouterAResultatParent(AParent);
    }

    // --- IResultatOperationTableau ---------------------------------------------
    std::int32_t NombreSucces() override { return FNombreSucces; }
    std::vector<std::uint32_t> GetEchecs() override { return FEchecs.Items(); }
    std::vector<std::uint32_t> GetAnnulations() override { return FAnnulations.Items(); }
    std::int32_t NombreEchecs() override { return FEchecs.Count(); }

    // --- IEditionResultatOperationTableau --------------------------------------
    bool AjouterException(const Exception& AException, std::uint32_t ANumero,
                          bool AContinuer) override;
    bool AjouterExceptionAvecResultat(const Exception& AException, std::uint32_t ANumero,
                                      bool AContinuer) override;
    bool AjouterResultatArticle(IResultat* AResultat, std::uint32_t ANumero,
                                bool AContinuer) override;
    RefPtr<IResultat> GetResultat(std::uint8_t AMode) override;
    void AjouterSucces(std::uint32_t ANumero, std::int32_t ANombreSupplementaire) override;
    void AjouterEchec(std::uint32_t ANumero) override { FEchecs.Append(ANumero); }
    void AjouterAnnulation(std::uint32_t ANumero) override { FAnnulations.Append(ANumero); }
    void SetModeTolerant(bool ATolerant) override { FModeTolerant = ATolerant; }
    void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

    TXiClientServeur_* GetTable() const { return FTable; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void EcrireIdents(IFormatter* AFormateur, const TypeListe<std::uint32_t>& ANumeros);
    void LireIdents(IFormatter* AFormateur, TypeListe<std::uint32_t>& ANumeros);

    std::int32_t FNombreSucces = 0;
    TypeListe<std::uint32_t> FEchecs;
    TypeListe<std::uint32_t> FAnnulations;
    TXiClientServeur_* FTable = nullptr;
    bool FModeTolerant = false;
};

VX_RESOURCESTRING(ResultatBase_RS_SuppressionTableauPartielle,
                  u"Erreur(s) lors de la suppression d'un tableau d'articles");
VX_RESOURCESTRING(ResultatBase_RS_ModificationTableauPartielle,
                  u"Erreur(s) lors de la modification d'un tableau d'articles");
VX_RESOURCESTRING(ResultatBase_RS_CreationTableauPartielle,
                  u"Erreur(s) lors de la création d'un tableau d'articles");
VX_RESOURCESTRING(ResultatBase_RS_AJoutModifIndispoRencontreTableauPartielle,
                  u"Erreur lors de la modification des indisponibilités rencontres");
VX_RESOURCESTRING(ResultatBase_RS_CreationConseilsTableauPartielle,
                  u"Problème de construction de conseil pour classe");
VX_RESOURCESTRING(ResultatBase_RS_CreationTableauPartielleAPartirEleve,
                  u"Erreur à l'affectation des options des élèves");
VX_RESOURCESTRING(ResultatBase_RS_AjouterAuParticipantConseilTableauPartielle,
                  u"Erreur lors de l'ajout des indisponibilités participants conseil");
VX_RESOURCESTRING(ResultatBase_RS_EnleverAuParticipantConseilTableauPartielle,
                  u"Erreur lors de la suppression des indisponibilités participants conseil");

VX_RESULTAT_BASE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,
                 ResultatBase_RS_SuppressionTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,
                 ResultatBase_RS_ModificationTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau,
                 ResultatBase_RS_CreationTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseAJoutModifIndispoRencontreTableauPartielle, TResultatOperationTableau,
                 ResultatBase_RS_AJoutModifIndispoRencontreTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,
                 ResultatBase_RS_CreationConseilsTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau,
                 ResultatBase_RS_CreationTableauPartielleAPartirEleve);
VX_RESULTAT_BASE(TResultatBaseAjouterAuParticipantConseilTableauPartielle,
                 TResultatOperationTableau,
                 ResultatBase_RS_AjouterAuParticipantConseilTableauPartielle);
VX_RESULTAT_BASE(TResultatBaseEnleverAuParticipantConseilTableauPartielle,
                 TResultatOperationTableau,
                 ResultatBase_RS_EnleverAuParticipantConseilTableauPartielle);

// --- Converting references between identifiers and local numbers ------------------------
// Used by the readers and writers of versioned tables. A missing reference
// never raises: it is recorded as a detail of the group result AResultat
// (created on the first failure) and 0 is returned, or the default is
// returned silently when AAvecDefaut.

VX_RESOURCESTRING(ResultatBase_RS_ArticleInexistant_S, u"Article inexistant %s");
VX_RESOURCESTRING(ResultatBase_RS_TableInexistante, u"Table inexistante");
VX_RESOURCESTRING(ResultatBase_RS_DetailIdent_SD, u"%s - IDENT = %d");
VX_RESOURCESTRING(ResultatBase_RS_DetailNumero_SD, u"%s - Numero = %d");
VX_RESOURCESTRING(ResultatBase_RS_ErreurConversionDeserialisation_S,
                  u"Erreur conversion désérialisation %s");
VX_RESOURCESTRING(ResultatBase_RS_ErreurConversionSerialisation_S,
                  u"Erreur conversion sérialisation %s");
VX_RESOURCESTRING(ResultatBase_RS_TableObsolete, u"Table obsolète et supprimée");

String TexteArticleInexistant(const TXiClientServeur_* ATableReference);
std::int32_t ConvertirIdentEnNumero(const TXiClientServeur_* ATableReference, std::uint32_t AIdent,
                                    bool AObligatoire, const TXiClientServeur_* ATableCourante,
                                    RefPtr<IResultat>& AResultat, bool AAvecDefaut,
                                    std::int32_t ADefaut);
std::int32_t ConvertirNumeroEnIdent(const TXiClientServeur_* ATableReference, std::uint32_t ANumero,
                                    bool AObligatoire, const TXiClientServeur_* ATableCourante,
                                    RefPtr<IResultat>& AResultat, bool AAvecDefaut,
                                    std::int32_t ADefaut);

}  // namespace vx
