/*
 * Moves changes between bases as octets. A change on the table reaches its Journaliser methods,
 * which build a command, serialise it into an in-memory formatter and put the result in Journal;
 * Appliquer on another base reads those octets back and executes the command on that base's own
 * item. Writing and reading share one encoding and one pair of aliased-command functions, so they
 * must change together. The item is found under the name PARENTS, both by the engine and by the
 * reading context.
 */
#pragma once
// What the persistent-table and command tests share: a persistent table of
// parents (stored record = article) that journals each change as the bytes
// of its command, an engine that makes it, a hook that refuses on demand,
// an AES base cipher, and the verbs that write, read and apply commands.

#include <memory>
#include <string>
#include <vector>

#include "database/commandes/CommandeModificationArticleElementaire.h"
#include "database/commandes/CommandeSuppressionArticles.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fichier/NetFormatter.h"
#include "database/netxi/NetXi.h"
#include "database/tests/OutilsNetBase.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "transport/chiffrement/ExceptionBaseSAVPerimee.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx::tests {

// No stream is passed, yet SerialiserCommande writes to the result and then reads its GetFlux: the
// formatter is relied on to provide one.
inline Possede<TBinaryFormatter> FormateurVide() {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
}

// The formatter takes ownership of the stream. The encoding must stay that of FormateurVide, whose
// output is read here.
inline Possede<TBinaryFormatter> FormateurSur(const Octets& AOctets) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(AOctets));
}

// Everything written so far.
inline Octets OctetsDe(TBinaryFormatter& AFormateur) {
    TStream* flux = AFormateur.GetFlux();
    Octets octets(static_cast<std::size_t>(flux->GetSize()));
    // The position is put back after the read so that later writes still append: with 5 octets
    // written, it goes from 5 to 0, reads 5, and returns to 5.
    const std::int64_t position = flux->GetPosition();
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    flux->SetPosition(position);
    return octets;
}

// The command is only borrowed; callers keep it alive in a RefPtr during the call.
inline Octets SerialiserCommande(TCommandeModification* ACommande) {
    auto f = FormateurVide();
    EcrireCommandeAliasee(f.get(), ACommande);
    return OctetsDe(*f);
}

// A base cipher over one AES key per kind.
class TChiffreurBaseAES : public Implements<TObjetInterfacable, IChiffreurBase> {
public:
    // ACle fills all 32 octets of the first argument, and the second is the same for every
    // instance, so two instances differ by ACle alone.
    explicit TChiffreurBaseAES(std::uint8_t ACle)
        : FChiffreur(CreerChiffreurAES(Octets(32, ACle), Octets(16, 7))) {}
    void AffecterGestionSecret(PGestionSecret) override {}
    PGestionSecret GestionSecret() override { return nullptr; }
    bool RechiffrementNecessaire() override { return false; }
    // Both level arguments are ignored and the same cipher is shared out, the one ChiffrerBloc and
    // DechiffrerBloc use; a block's level therefore has no effect on its octets.
    PChiffreur ChiffreurSelonNiveau(int, int) override { return FChiffreur; }
    void OublierChiffreursStockes() override {}
    Octets DechiffrerBloc(const Octets& AOctets, int, int) override {
        return FChiffreur->Dechiffrer(AOctets);
    }
    Octets ChiffrerBloc(const Octets& AOctets, int) override {
        return FChiffreur->Chiffrer(AOctets);
    }

private:
    PChiffreur FChiffreur;
};

// A hook on the parents that refuses additions of a given name and, when
// told, every deletion.
class THookRefus : public THookXi {
public:
    using THookXi::THookXi;
    // The content is cast without a check, so the hook belongs on the parents' table only. The
    // match is exact: with NomRefuse "A", "A" is refused and "B" accepted; an empty NomRefuse
    // accepts every name.
    bool AccepterAjout(std::uint32_t, const void* AContenu) override {
        return NomRefuse.empty() || static_cast<const TypeParentTest*>(AContenu)->Nom != NomRefuse;
    }
    bool AccepterSuppression(std::span<const std::uint32_t>) override {
        return !RefuserSuppression;
    }
    // The two settings are not part of a saved state: null is returned here, and the restore and
    // validate steps below do nothing, so a rollback leaves them as the test set them.
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}
    String NomRefuse;
    bool RefuserSuppression = false;
};

// The persistent table of the parents; each change is journalled as the
// bytes of its command.
class TNetXiParents : public TNetXi {
public:
    // The flag after the cipher is derived from it, so the two agree: without a cipher the base
    // receives null and false.
    TNetXiParents(TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
                  PChiffreurBase AChiffreur = nullptr)
        : TNetXi(ABase, ABaseXi, ATable, u"PARENTS", nullptr, {1}, 28, false, AChiffreur,
                 AChiffreur != nullptr, SD_Normale) {}

    std::vector<Octets> Journal;
    std::vector<std::string> Notes;
    bool EchouerAvantSuppression = false;
    // What the conversion of a read record answers (nil: nothing).
    std::function<RefPtr<IResultat>(const TypeParentTest&)> ResultatConversion;

    // An article is serialised as a whole TypeParentTest record, which holds only as long as both
    // conversions below remain plain copies.
    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<TypeParentTest>());
    }
    void ConvertirEnregistrementEnArticle(RefPtr<IResultat>& AResultat, const void* AEnregistrement,
                                          void* AArticle, std::int32_t) override {
        // The copy comes before the result is asked for, so AArticle is filled even when
        // ResultatConversion answers something.
        GetTable()->CopierContenu(AEnregistrement, AArticle);
        AResultat = ResultatConversion
                        ? ResultatConversion(*static_cast<const TypeParentTest*>(AEnregistrement))
                        : nullptr;
    }
    void ConvertirArticleEnEnregistrement(RefPtr<IResultat>& AResultat, const void* AArticle,
                                          void* AEnregistrement, std::int32_t,
                                          std::uint32_t) override {
        GetTable()->CopierContenu(AArticle, AEnregistrement);
        // Clears whatever the caller's reference held; this direction has no result to report.
        AResultat = nullptr;
    }
    void AvantSuppression(std::span<const std::uint32_t> ANumeros) override {
        // Noted before the throw, so a refused deletion still leaves its trace: two numbers give
        // "avant suppression 2".
        Notes.push_back("avant suppression " + std::to_string(ANumeros.size()));
        if (EchouerAvantSuppression) throw Exception(u"suppression interdite");
    }
    void ApresCreation(std::uint32_t ANumero) override {
        Notes.push_back("après création " + std::to_string(ANumero));
    }
    void JournaliserCreation(std::uint32_t ANumero) override { Journaliser(0, ANumero); }
    void JournaliserModification(std::uint32_t ANumero) override { Journaliser(1, ANumero); }
    // Works in two steps: the command is built and serialised at once, but its octets join Journal
    // only when the returned function is called. If it is not called, Journal is unchanged. The
    // function holds its own copy of the octets but a bare pointer to the table, which must
    // outlive it.
    std::function<void()> JournaliserSuppression(std::span<const std::uint32_t> ANumeros) override {
        RefPtr<TCommandeSuppressionArticles> c(
            vx::Creer<TCommandeSuppressionArticles>(this, ANumeros));
        Octets octets = SerialiserCommande(c.get());
        return [this, octets] { Journal.push_back(octets); };
    }

private:
    // AGenre is 0 for a creation and 1 for a modification. The command receives the table and the
    // number, not the content.
    void Journaliser(std::uint8_t AGenre, std::uint32_t ANumero) {
        RefPtr<TCommandeModificationArticleElementaire> c(
            vx::Creer<TCommandeModificationArticleElementaire>(this, AGenre, ANumero));
        Journal.push_back(SerialiserCommande(c.get()));
    }
};

// An engine over the small table base whose only item is the parents'
// persistent table.
class TNetBaseParents : public TNetBase {
public:
    // FChiffreur is set only once the TNetBase constructor has finished, so the items must be made
    // after that, when the cipher is in place.
    TNetBaseParents(TBaseXi* ABaseXi, PChiffreurBase AChiffreur = nullptr,
                    RefPtr<IInfosApplicationNetBase> AInfos = nullptr)
        : TNetBase(3, ABaseXi, 0, nullptr, std::move(AInfos)), FChiffreur(std::move(AChiffreur)) {}
    void CreerNetDonneesSpecifiques() override {
        CreerNetDonnee(
            [this](TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
                   const RefPtr<ISessionDeTravail>&, const PChiffreurBase&) {
                // Uses the engine's own FChiffreur and ignores the cipher passed as last argument.
                // The captured pointer ties this function to the engine's lifetime.
                return vx::Creer<TNetXiParents>(ABase, ABaseXi, ATable, FChiffreur);
            },
            &typeid(TXiParentsBase), {1});
    }
    TNetXiParents* Parents() {
        // The unchecked cast relies on the factory above making a TNetXiParents under this name.
        return static_cast<TNetXiParents*>(RechercherNetDonnee(u"PARENTS"));
    }

private:
    PChiffreurBase FChiffreur;
};

// A table base with its engine at version 1.
struct TBaseParents {
    // BaseXi must be declared before Base: members are built in declaration order, and the engine
    // is given BaseXi's pointer.
    explicit TBaseParents(PChiffreurBase AChiffreur = nullptr,
                          RefPtr<IInfosApplicationNetBase> AInfos = nullptr)
        : BaseXi(CreerBaseXi<TBaseEssai>()),
          Base(vx::Creer<TNetBaseParents>(BaseXi.get(), std::move(AChiffreur), std::move(AInfos))) {
        Base->SetVersion(TypeVersion{1, 0, 0, 0}, true);
    }
    // The engine goes first because it was given a bare pointer to the table base.
    ~TBaseParents() { Base.reset(); }
    TXiParentsBase* Table() const { return BaseXi->Parents(); }
    TNetXiParents* Item() const { return Base->Parents(); }
    std::uint32_t Creer(const String& ANom) {
        auto p = Parent(ANom);
        return Table()->CreerArticleCS(p);
    }
    // Applies a command's bytes to this base's items; the result of Executer.
    RefPtr<IResultat> Appliquer(const Octets& AOctets) {
        auto f = FormateurSur(AOctets);
        RefPtr<TContexteSerialisation> contexte(vx::Creer<TContexteSerialisation>());
        // Bound before the command is read, so octets journalled by another base's table find this
        // base's item under the same name.
        contexte->SetObjet(u"PARENTS", Item());
        f->SetContexteSerialisation(
            RefPtr<IInterface>(static_cast<IContexteSerialisation*>(contexte.get())));
        // Owned here and destroyed on return, before the context and formatter it was read with.
        Possede<TCommandeModification> commande(LireCommandeAliasee(f.get()));
        return commande->Executer();
    }

    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TNetBaseParents> Base;
};

// The formatter list of a base file: the database formatter writes and reads.
class TListeBaseFichier : public TListeNetFormatterClass {
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void DeclarerClasses() override {
        FClasseEcriture = &TNetDatabaseFormatter::ClasseStatique();
        // Reuses the pointer set just above, so the order of the two assignments matters.
        FClassesLecture = {FClasseEcriture};
    }
};

// The asymmetric manager of a support context whose access date has passed.
class TGestionAsymSAVPerimee
    : public Implements<TObjetInterfacable, IGestionChiffrementAsymSecretChiffrementSymetrique> {
public:
    void ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) override {
        AGenerationAutorisee = false;
        AAgeMaxCles = 0;
    }
    void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, std::int32_t,
                                            TypeStrategieCertificatChiffrement, TypeEmpreinteSha1&,
                                            TypeTableauChiffreurs&, Octets&, Octets&) override {}
    void DechiffrerBlocClient(std::int32_t, const TypeEmpreinteSha256&, const Octets&,
                              const TypeTableauTailleCles&, std::int32_t, TypeEmpreinteSha1&,
                              TDateTime&, TypeTableauChiffreurs&) override {}
    void DechiffrerBlocSAV(std::int32_t, const Octets&, const TypeTableauTailleCles&, std::int32_t,
                           TypeTableauChiffreurs&) override {
        // Thrown before any output is touched, so the caller's ciphers stay as they were.
        throw EExceptionBaseSAVPerimee();
    }
    Octets ChiffrerBlocSAVDureeLimitee(const Octets&, const TypeTableauTailleCles&, std::int32_t,
                                       TDateTime) override {
        return {};
    }
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const Octets&, const Octets&,
                              const TypeTableauTailleCles&, std::int32_t,
                              TypeEmpreinteSha1&) override {
        return {};
    }
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1&,
                                         TypeStrategieCertificatChiffrement) override {
        return false;
    }
    bool EstDansUnContexteEmploye() override { return true; }
};

}  // namespace vx::tests
