#pragma once
// What the test server's doubles of the users-database services share: the
// server's users database, each call run in one transaction of it
// (Executer), and the table operations they are made of. A table operation
// raises the tables' own exceptions ("Article inexistant", "Erreur de
// référencement", a duplicate key), and the call's transaction then keeps
// nothing of it.
//
// A call over an array of numbers (ParArticle) does one number at a time;
// on a failure its option says what follows:
//   OOT_AnnulerSiErreur               the exception goes on, nothing is kept;
//   OOT_ContinuerSiErreur             the next number is done; the answer is
//                                     "L'opération a échoué pour certains
//                                     articles" with one cause per failure;
//   OOT_ContinuerSiErreurRetourSucces the same, answered as a success (nil).

#include <cstdint>
#include <functional>
#include <span>

#include "foundation/core/Types.h"
#include "invocation/erreurs/Erreur.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "users/services/Type_ServicesUtilisateurs.vxd.h"

namespace vx::essai {

class TDoubleBaseUtilisateursEssai {
protected:
    explicit TDoubleBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase) : FBase(ABase) {}

    TBaseXiUTI& B() const { return FBase.Base(); }
    // One call: committed when AOperation returns, rolled back when it raises.
    void Executer(const std::function<void()>& AOperation) { FBase.Executer(AOperation); }
    // Where the session of the call in progress is read; nil when the
    // server does not run its calls as user sessions.
    IAccesseurLectureSessionCourante* Sessions() const { return FBase.Sessions(); }
    // Raises the refusal a test armed for AMethode, if any.
    void VerifierAppel(StringView AMethode) const { FBase.VerifierAppel(AMethode); }
    RefPtr<IResultat> ExecuterResultat(const std::function<RefPtr<IResultat>()>& AOperation);

    // The record ANumero of ATable, changed by AChanger, written back; a
    // missing article raises "Article inexistant".
    template <class T, class F>
    static void ModifierArticle(TXiClientServeur<T>* ATable, std::uint32_t ANumero, F AChanger) {
        T article;
        ATable->LireExistant(ANumero, article);
        AChanger(article);
        ATable->ModifierArticleCS(ANumero, article);
    }
    // A record of the table's default values, filled by ARemplir.
    template <class T, class F>
    static std::uint32_t CreerArticle(TXiClientServeur<T>* ATable, F ARemplir) {
        T article;
        ATable->RemplirValeursParDefaut(article);
        ARemplir(article);
        return ATable->CreerArticleCS(article);
    }
    static void SupprimerArticles(TXiClientServeur_* ATable,
                                  std::span<const std::uint32_t> ANumeros);
    // AOperation on each number in turn, as the option says (above).
    template <class F>
    static RefPtr<IResultat> ParArticle(const TypeTableauNumeros& ANumeros,
                                        TypeOptionOperationTableau AOption, F AOperation) {
        RefPtr<IResultat> echecs;
        for (std::uint32_t numero : ANumeros) {
            try {
                AOperation(numero);
            } catch (const Exception& e) {
                if (AOption == OOT_AnnulerSiErreur) throw;
                if (!echecs)
                    echecs = RefPtr<IResultat>(Creer<TErreur>(
                        ChargerChaineRessource(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur)));
                echecs->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(e.Message())).get());
            }
        }
        return AOption == OOT_ContinuerSiErreur ? echecs : nullptr;
    }

    static String NouveauGuidTexte();
    // A password drawn at random (the double keeps no rules of its own).
    static TypeMotDePasseChiffre MotDePasseAuHasard();

private:
    TBaseUtilisateursEssai& FBase;
};

}  // namespace vx::essai
