/*
 * Writes a modification command as a name followed by a body, and rebuilds the command from that
 * pair. DeclarerMetaInfoCommande links a class's meta-information and its alias's in both
 * directions: EcrireCommandeAliasee follows the link from class to alias, LireCommandeAliasee the
 * one from alias to class. Both links live in the shared meta-information registry, so a class
 * must be declared before its alias can be read. The body starts with the target's name, which
 * LireCommande resolves through the formatter's context; Executer then hands the command to that
 * target.
 */
#include "database/commandes/CommandeModification.h"

#include "database/commandes/CommandeModificationArticleElementaire.h"
#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/commandes/CommandeNotification.h"
#include "database/commandes/CommandeSuppressionArticles.h"
#include "database/donnees/CustomNetDonnee.h"
#include "foundation/objects/Instanciateur.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace detail_commandes {

constexpr const char16_t* kStructureObjet = u"Objet";
constexpr const char16_t* kStructureNomMetaInfo = u"NomMetaInfo";
// Reserved name: LireCommandeAliasee takes it as "no command" before looking in the registry, so
// no alias or class may bear it.
constexpr const char16_t* kNil = u"NIL";

// On a class's meta-information: the alias it is written under.
class TDelegueAvecAliasCommande : public Implements<TObjetInterfacable, IAvecAliasCommande> {
public:
    explicit TDelegueAvecAliasCommande(RefPtr<IMetaInfo> AAlias) : FAlias(std::move(AAlias)) {}
    RefPtr<IMetaInfo> GetMetaInfoAlias() override { return FAlias; }

private:
    RefPtr<IMetaInfo> FAlias;
};

// On an alias's meta-information: the class it stands for, found by name
// (a counted reference would tie the two entries of the registry together).
class TDelegueAliasCommande : public Implements<TObjetInterfacable, IAliasCommande> {
public:
    explicit TDelegueAliasCommande(String ANomClasse) : FNomClasse(std::move(ANomClasse)) {}
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
        // Looked up again at each call; the result is nil if the name is not registered or is not
        // that of a class.
        return Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(FNomClasse));
    }

private:
    String FNomClasse;
};

}  // namespace detail_commandes

using namespace detail_commandes;

namespace {

// The comma operator runs the declarations during this unit's static initialisation and then
// yields true; the variable itself is never read.
[[maybe_unused]] const bool kCommandesDeclarees = (DeclarerCommandesModification(), true);

}  // namespace

// Leaves the target nil and the actions at kToutesActionsCommande; LireCommande fills in the
// target but does not touch the actions, which are not part of the body.
TCommandeModification::TCommandeModification(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee,
                                             TypeActionsCommandeSerialisee AActions)
    : FNetDonnee(ANetDonnee), FActions(AActions) {}

RefPtr<IResultat> TCommandeModification::Executer() {
    // Without a target nothing is carried out and the result is nil, the same nil a caller gets
    // after reading a name the context does not know.
    return FNetDonnee ? FNetDonnee->TraiterCommande(this) : nullptr;
}

void TCommandeModification::EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteString(FNetDonnee ? FNetDonnee->GetNom() : String());
}

void TCommandeModification::LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    const String nom = AFormateur->ReadString();
    // Cleared first, so that a command read a second time cannot keep its former target when the
    // new name is not found.
    FNetDonnee = nullptr;
    RefPtr<IContexteSerialisation> contexte =
        Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation());
    TObject* objet = nullptr;
    // The context may hold objects of other kinds under that name; the cast turns those into a nil
    // target too.
    if (contexte && contexte->TryGetObjet(nom, objet))
        FNetDonnee = dynamic_cast<TCustomNetDonnee*>(objet);
}

// --- Aliases -------------------------------------------------------------------------------

RefPtr<IMetaInfoClasse> DeclarerMetaInfoCommande(TClass AClasse, const TGUID& AGuidAlias,
                                                 StringView ANomAlias) {
    // Held to the end, so that the test for an existing alias and the two attachments form one
    // step for other threads using this section.
    TSectionCritiqueMetaInfo section;
    RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    // A class that already carries an alias leaves here with it unchanged, even if the GUID or
    // name passed this time differs.
    if (!mi || Supports<IAvecAliasCommande>(mi)) return mi;
    RefPtr<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfo(AGuidAlias, ANomAlias);
    RefPtr<IAvecConteneur> avecAlias(Creer<TDelegueAvecAliasCommande>(alias));
    mi->AttacherExtension(IAvecAliasCommande::IID, avecAlias.get());
    RefPtr<IAvecConteneur> versClasse(Creer<TDelegueAliasCommande>(mi->GetNom()));
    alias->AttacherExtension(IAliasCommande::IID, versClasse.get());
    return mi;
}

void EcrireCommandeAliasee(IFormatter* AFormateur, TCommandeModification* ACommande) {
    String nom = kNil;
    if (ACommande) {
        TSectionCritiqueMetaInfo section;
        RefPtr<IMetaInfo> mi = ACommande->GetMetaInfoClasse();
        RefPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(mi);
        RefPtr<IMetaInfo> alias = avecAlias ? avecAlias->GetMetaInfoAlias() : nullptr;
        // A class declared without an alias goes out under its own name, which the reader also
        // accepts.
        nom = alias ? alias->GetNom() : mi->GetNom();
    }
    // The layout is Objet { NomMetaInfo { name } body }, for example "SB" and then the body of a
    // deletion. LireCommandeAliasee must open and close the same structures in the same order.
    AFormateur->DebutEcritureStructure(kStructureObjet);
    AFormateur->DebutEcritureStructure(kStructureNomMetaInfo);
    AFormateur->WriteString(nom);
    AFormateur->FinEcritureStructure();
    // For a nil command the name "NIL" stands alone, with no body, and the outer structure is
    // still closed below.
    if (ACommande)
        TFSFichierCommandes::Classe()->Serialiser(ACommande->CommeInterface(), AFormateur);
    AFormateur->FinEcritureStructure();
}

Possede<TCommandeModification> LireCommandeAliasee(IFormatter* AFormateur) {
    AFormateur->DebutLectureStructure(kStructureObjet);
    AFormateur->DebutLectureStructure(kStructureNomMetaInfo);
    const String nom = AFormateur->ReadString();
    AFormateur->FinLectureStructure();
    if (nom == kNil) {
        // The outer structure is closed on this path as well, so the formatter is left just after
        // the entry, ready for the next one.
        AFormateur->FinLectureStructure();
        return nullptr;
    }
    Possede<TCommandeModification> commande;
    {
        TSectionCritiqueMetaInfo section;
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(nom);
        // An alias such as "MA" is replaced by its class's meta-information; a plain class name
        // has no IAliasCommande and passes through unchanged.
        if (auto alias = Supports<IAliasCommande>(mi)) mi = alias->GetMetaInfoClasse();
        RefPtr<IMetaInfoClasse> mic = Supports<IMetaInfoClasse>(mi);
        // Checked before anything is made: only command classes.
        if (!mic || !mic->GetClasse()->HeriteDe(TCommandeModification::ClasseStatique()))
            throw Exception(CommandeModification_RS_PasUneCommande_S, {nom});
        RefPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(mic);
        commande.reset(instanciateur
                           ? dynamic_cast<TCommandeModification*>(instanciateur->Instancier())
                           : nullptr);
        // Reached when the class offers no IInstanciateur or its instance is not a command; the
        // error is the same as for an unknown name.
        if (!commande) throw Exception(CommandeModification_RS_PasUneCommande_S, {nom});
    }
    // The body is read once the registry section has been left, so it is not held while the
    // formatter works.
    TFSFichierCommandes::Classe()->Deserialiser(commande->CommeInterface(), AFormateur);
    AFormateur->FinLectureStructure();
    return commande;
}

void DeclarerCommandesModification() {
    // The initialiser of a local static runs once, even with concurrent callers, so calls after
    // the first do nothing. If a declaration throws, the static stays uninitialised and the next
    // call starts again from the top.
    static const bool declarees = [] {
        TSingletonMetaInfo::GetMetaInfo(IAvecAliasCommande::IID, u"IAvecAliasCommande");
        TSingletonMetaInfo::GetMetaInfo(IAliasCommande::IID, u"IAliasCommande");
        DeclarerMetaInfoCommande(&TCommandeModificationArticleElementaire::ClasseStatique(),
                                 TCommandeModificationArticleElementaire::kGuidAlias, u"MA");
        DeclarerMetaInfoCommande(&TCommandeSuppressionArticles::ClasseStatique(),
                                 TCommandeSuppressionArticles::kGuidAlias, u"SB");
        DeclarerMetaInfoCommande(&TCommandeModificationParametreBase::ClasseStatique(),
                                 TCommandeModificationParametreBase::kGuidAlias, u"MP");
        DeclarerMetaInfoCommande(&TCommandeNotification::ClasseStatique(),
                                 TCommandeNotification::kGuidAlias, u"NO");
        return true;
    }();
    (void)declarees;
}

}  // namespace vx
