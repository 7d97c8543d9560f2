// The items "PARAMBASE" and "NOTIFICATIONS", the persistence of a group
// of base parameters, and the named arguments of a change.

#include <gtest/gtest.h>

#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/moteur/NetParametresBase.h"
#include "database/tests/OutilsNetXi.h"
#include "database/tests/OutilsParametres.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// A group that applies what it receives with the dictionary's getters.
class TParametresAppliques : public TParametresEssai {
public:
    // The index picks the field to change, and any other index is ignored. The getters throw when
    // their argument is missing, which leaves the field untouched.
    void AppliquerModification(std::int32_t AIndex,
                               const TDictionnaireParametres& AParametres) override {
        if (AIndex == 1) Taille = AParametres.GetInteger(u"ATaille");
        if (AIndex == 2) Actif = AParametres.GetBooleen(u"AActif");
    }
};

TDictionnaireParametres Dictionnaire() {
    TDictionnaireParametres d;
    d[u"ATaille"] = TParametreInteger::Creer(12, u"ATaille");
    d[u"AActif"] = TParametreBooleen::Creer(true, u"AActif");
    d[u"ANombre"] = TParametreCardinal::Creer(7u, u"ANombre");
    return d;
}

TEST(DictionnaireParametres, LesGettersTypes) {
    const TDictionnaireParametres d = Dictionnaire();
    // Starts at a value the dictionary does not hold, so that a failed TryGetInteger can be seen
    // to leave the variable alone.
    std::int32_t entier = -1;
    EXPECT_FALSE(d.TryGetInteger(u"Absent", entier));
    EXPECT_EQ(entier, -1);
    EXPECT_FALSE(d.TryGetInteger(u"ataille", entier));  // names keep their case
    EXPECT_TRUE(d.TryGetInteger(u"ATaille", entier));
    EXPECT_EQ(entier, 12);
    EXPECT_TRUE(d.GetBooleen(u"AActif"));
    EXPECT_EQ(d.GetCardinal(u"ANombre"), 7u);
    // An absent name has three outcomes: TryGetInteger returns false, GetParametre returns null,
    // and the typed getters throw.
    EXPECT_EQ(d.GetParametre(u"Absent"), nullptr);
    AttendreErreur<EExceptionLectureFichier>([&] { d.GetInteger(u"Absent"); },
                                             u"Nom de paramètres inconnu");
    AttendreErreur<EExceptionLectureFichier>([&] { d.GetBooleen(u"Absent"); },
                                             u"Nom de paramètres inconnu");
}

struct TBaseAvecParametres {
    TBaseAvecParametres(std::uint8_t AOptions = 0)
        : BaseXi(CreerBaseXi<TBaseEssai>()),
          Base(Creer<TNetBase>(3, BaseXi.get(), AOptions, nullptr, nullptr)),
          Groupe(Creer<TParametresAppliques>()),
          Item(Creer<TNetDonneeParametresBase>(Base.get())) {
        Item->AjouterNetParametresBase(
            Creer<TNetParametresBase>(Base.get(), u"Regles", Groupe.get()));
    }
    // The order matters. Item is a raw pointer released by hand, first, because its release
    // unlinks the group, which must still exist. Base goes next, while BaseXi, destroyed after
    // this body, is still there.
    ~TBaseAvecParametres() {
        Item->Liberer();
        Base.reset();
        Groupe->Liberer();  // groups are owned, not counted: freed with the last reference
    }
    // Members are built in this order whatever the initialiser list says: Base needs BaseXi, and
    // Item needs Base.
    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TNetBase> Base;
    RefPtr<TParametresAppliques> Groupe;
    TNetDonneeParametresBase* Item;
};

TEST(NetDonneeParametresBase, UneCommandeAppliqueLaModificationAuGroupeDeSonNom) {
    TBaseAvecParametres b;
    // Adding the persistence object to the item also linked it to the group, in both directions.
    EXPECT_EQ(b.Groupe->GetPersistance(), b.Item->GetParametre(u"Regles"));
    RefPtr<TCommandeModificationParametreBase> c(Creer<TCommandeModificationParametreBase>(
        b.Item, u"Regles", 1,
        std::initializer_list<RefPtr<ICustomParametre>>{TParametreInteger::Creer(30, u"ATaille")}));
    // The command finds the group by the name "Regles", then passes index 1 and ATaille = 30 to
    // its AppliquerModification.
    EXPECT_EQ(b.Item->TraiterCommande(c.get()), nullptr);
    EXPECT_EQ(b.Groupe->Taille, 30);
    // An unknown group: nothing applied, nothing raised.
    RefPtr<TCommandeModificationParametreBase> autre(Creer<TCommandeModificationParametreBase>(
        b.Item, u"Inconnu", 1,
        std::initializer_list<RefPtr<ICustomParametre>>{TParametreInteger::Creer(99, u"ATaille")}));
    // The result is null just as for a success, so only the unchanged Taille, 30 and not 99, shows
    // that nothing was applied.
    EXPECT_EQ(b.Item->TraiterCommande(autre.get()), nullptr);
    EXPECT_EQ(b.Groupe->Taille, 30);
    // A missing argument is refused.
    RefPtr<TCommandeModificationParametreBase> vide(Creer<TCommandeModificationParametreBase>(
        b.Item, u"Regles", 1, std::initializer_list<RefPtr<ICustomParametre>>{}));
    // The exception comes from GetInteger in the group and passes through TraiterCommande, which
    // does not turn it into a result.
    EXPECT_THROW(b.Item->TraiterCommande(vide.get()), EExceptionLectureFichier);
}

TEST(NetDonneeParametresBase, SonBlocEstVide) {
    TBaseAvecParametres b;
    auto f = FormateurVide();
    b.Item->Serialiser(f.get(), TFSTout::Classe());
    EXPECT_EQ(f->GetFlux()->GetSize(), 0);
    // Reading must take as little as writing gave: a position other than 0 would shift whatever
    // follows in the stream.
    b.Item->Deserialiser(f.get(), TFSTout::Classe());
    EXPECT_EQ(f->GetFlux()->GetPosition(), 0);
}

TEST(NetParametresBase, LeNomLuSeCompareSansCasse) {
    TBaseAvecParametres b;
    TNetParametresBase* p = b.Item->GetParametre(u"Regles");
    auto f = FormateurVide();
    f->WriteString(u"REGLES");
    f->WriteString(u"Autres");
    // Back to the start, so that the two calls to LireNom read the two names in the order written.
    f->GetFlux()->SetPosition(0);
    // "REGLES" is accepted for "Regles". The call also moves past it, so the next one meets
    // "Autres" and throws.
    p->LireNom(f.get());
    AttendreErreur<EExceptionLectureFichier>([&] { p->LireNom(f.get()); },
                                             u"Nom de paramètres de base incorrect (décalage ?)");
}

TEST(NetParametresBase, UneCopieSecondaireNeLieNiNePublie) {
    TBaseAvecParametres b(kOptionCopieSecondaire);
    // With the default options the same construction does link the group, as the command test
    // checks.
    EXPECT_EQ(b.Groupe->GetPersistance(), nullptr);
    // Without emission of commands the change stays local.
    TBaseAvecParametres c;
    EXPECT_TRUE(c.Item->GetParametre(u"Regles")->SansPublication());
    // The setter must still change the value itself when it has nothing to publish.
    c.Groupe->SetTaille(44);
    EXPECT_EQ(c.Groupe->Taille, 44);
}

TEST(NetParametresBase, LaLiberationDelieLeGroupe) {
    auto baseXi = CreerBaseXi<TBaseEssai>();
    // Built by hand, not with TBaseAvecParametres, whose destructor releases the item: the group
    // has to be looked at between that release and its own.
    RefPtr<TNetBase> base(Creer<TNetBase>(3, baseXi.get(), 0, nullptr, nullptr));
    RefPtr<TParametresAppliques> groupe(Creer<TParametresAppliques>());
    auto* item = Creer<TNetDonneeParametresBase>(base.get());
    item->AjouterNetParametresBase(Creer<TNetParametresBase>(base.get(), u"Regles", groupe.get()));
    EXPECT_NE(groupe->GetPersistance(), nullptr);
    item->Liberer();
    // Without this unlinking the group would keep a pointer to a persistence object already freed.
    EXPECT_EQ(groupe->GetPersistance(), nullptr);
    base.reset();
    groupe->Liberer();
}

}  // namespace
}  // namespace vx::tests
