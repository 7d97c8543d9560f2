/*
 * Implements what concrete array classes share: registering them in the meta-information, creating
 * them by class, and reading, writing, tracing and copying their ordering policy. Elements are
 * reached only through virtual calls such as SerialiserElement, ViderElement and
 * SetNombreElements, so no storage is held here. Declaring a class attaches two instantiators to
 * its meta-information and links it with its element type in both directions. Those instantiators
 * lead back to TCustomArray::Instancier, which makes the object and then sets its capacity and
 * increment. Serialiser and Deserialiser must keep the same field order, since the binary form
 * depends on it.
 */
#include "serialisation/tableaux/CustomArray.h"

#include <limits>

#include "foundation/streams/Stream.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {

void AttacherInstanciateur(IMetaInfoClasse* AMetaInfoClasse, const TGUID& AGuid, TClass AClasse) {
    // The instantiator carries the class it will create, so the same helper serves both interface
    // identifiers.
    RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurArray>(AClasse));
    AMetaInfoClasse->AttacherExtension(AGuid, instanciateur.get());
}

// The comma expression runs the registration during static initialisation and yields true as the
// value kept.
[[maybe_unused]] const bool kTableauxDeclares = (DeclarerTableaux(), true);

}  // namespace

void DeclarerTableaux() {
    // A local static is initialised once, so later calls to DeclarerTableaux register nothing
    // more.
    static const bool declares = [] {
        TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID, u"IInstanciateurArray");
        TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID,
                                        u"IAvecMetaInfoTypeElements");
        TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, u"IAvecClasseArray");
        return true;
    }();
    (void)declares;
}

TCustomArray* TInstanciateurArray::InstancierArray(std::int32_t ATaille,
                                                   std::int32_t AIncrementTaille) {
    return TCustomArray::Instancier(static_cast<TClass>(FClasseAInstancier), ATaille,
                                    AIncrementTaille);
}

TObject* TInstanciateurArray::Instancier() {
    return InstancierArray(0, 100);
}

void TMethodesCustomArray::DeclarerInstanciateurs(TClass AClasse,
                                                  IMetaInfoClasse* AMetaInfoClasse) const {
    // One instantiator is attached under each identifier: generic object creation looks up the
    // first, while code that wants to choose capacity and increment looks up the second.
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID, AClasse);
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurArray::IID, AClasse);
}

RefPtr<IMetaInfoClasse> TMethodesCustomArray::DeclarerMetaInfoClasse(TClass AClasse) const {
    RefPtr<IMetaInfoClasse> mi = TMethodesObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    // A class already linked to its element type is returned as it is, so declaring it again
    // attaches no second link.
    if (!mi || Supports<IAvecMetaInfoTypeElements>(mi)) return mi;
    RefPtr<IMetaInfo> te = DeclarerMetaInfoTypeElements();
    RefPtr<IAvecConteneur> versType(Creer<TAvecMetaInfoTypeElements>(te.get(), mi.get()));
    mi->AttacherExtension(IAvecMetaInfoTypeElements::IID, versType.get());
    // Several array classes may share one element type. The link back is attached for the first of
    // them; a later class finds it there and leaves it in place.
    if (RefPtr<IAvecClasseArray> existant = Supports<IAvecClasseArray>(te)) {
        existant->AjouterClasseParametre(AClasse);
    } else {
        RefPtr<IAvecConteneur> versClasse(Creer<TAvecClasseArray>(mi.get()));
        te->AttacherExtension(IAvecClasseArray::IID, versClasse.get());
    }
    return mi;
}

TCustomArray::TCustomArray(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TCustomArray* TCustomArray::Instancier(TClass AClasse, std::int32_t ATaille,
                                       std::int32_t AIncrementTaille) {
    // Null for a null class or one without a creator, and also when the created object is not an
    // array: callers must expect it.
    if (!AClasse || !AClasse->Creer) return nullptr;
    auto* tableau = dynamic_cast<TCustomArray*>(AClasse->Creer(false));
    if (tableau) tableau->Initialiser(ATaille, AIncrementTaille);
    return tableau;
}

void TCustomArray::Initialiser(std::int32_t ATaille, std::int32_t AIncrementTaille) {
    SetTaille(ATaille);
    IncrementTaille = AIncrementTaille;
}

std::int32_t TCustomArray::TailleApresCroissance(std::int32_t ATaille) const {
    // A zero or negative increment counts as 1. The sum is made in 64 bits and then capped:
    // 2147483600 + 100 gives 2147483700, brought back to 2147483647 instead of overflowing.
    const std::int64_t pas = IncrementTaille > 0 ? IncrementTaille : 1;
    const std::int64_t taille = ATaille + pas;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(taille, std::numeric_limits<std::int32_t>::max()));
}

void TCustomArray::Vider() {
    // Each element is cleared while it still exists; only then does the count drop to zero.
    for (std::int32_t i = 0, n = GetNombreElements(); i < n; ++i) ViderElement(i);
    SetNombreElements(0);
}

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    // The capacity goes out before the count because the reader checks the count against it.
    AFormateur->WriteInteger(GetTaille());
    AFormateur->WriteInteger(IncrementTaille);
    AFormateur->WriteBoolean(LibererElements);
    AFormateur->WriteBoolean(Trie);
    AFormateur->WriteInteger(ModeComparaison);
    AFormateur->WriteInterface(ParamComparaison.get(), AFormat);
    AFormateur->WriteBoolean(ToujoursTrie);
    AFormateur->WriteBoolean(DoublonsAutorises);
    const std::int32_t n = GetNombreElements();
    AFormateur->WriteInteger(n);
    for (std::int32_t i = 0; i < n; ++i) SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    // The old elements are cleared under the old policy, before any field is overwritten. A read
    // that fails afterwards therefore leaves the former content lost.
    Vider();
    const std::int32_t taille = AFormateur->ReadInteger();
    if (taille < 0) throw EReadError(Stream_RS_ErreurLecture);
    SetTaille(taille);
    IncrementTaille = AFormateur->ReadInteger();
    LibererElements = AFormateur->ReadBoolean();
    Trie = AFormateur->ReadBoolean();
    ModeComparaison = AFormateur->ReadInteger();
    ParamComparaison = AFormateur->ReadInterface(AFormat);
    ToujoursTrie = AFormateur->ReadBoolean();
    DoublonsAutorises = AFormateur->ReadBoolean();
    // A count beyond the capacity written with it cannot come from a
    // writer; the elements are stored one by one as they are read, so a
    // count that the stream does not back allocates nothing.
    const std::int32_t n = AFormateur->ReadInteger();
    // With a capacity of 10, a count of 10 is accepted and 11 is refused.
    if (n < 0 || n > GetTaille()) throw EReadError(Stream_RS_ErreurLecture);
    for (std::int32_t i = 0; i < n; ++i) {
        // The count is raised first so that position i exists when DeserialiserElement fills it.
        // Elements land at their written positions, without sorted insertion.
        SetNombreElements(i + 1);
        DeserialiserElement(i, AFormateur, AFormat);
    }
}

void TCustomArray::SerialiserPourTrace(IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation AFormat) {
    // Each value is wrapped in a named structure, so the trace can be read without knowing the
    // field order.
    const auto entier = [&](StringView ANom, std::int32_t AValeur) {
        AFormateur->DebutEcritureStructure(ANom);
        AFormateur->WriteInteger(AValeur);
        AFormateur->FinEcritureStructure();
    };
    const auto booleen = [&](StringView ANom, bool AValeur) {
        AFormateur->DebutEcritureStructure(ANom);
        AFormateur->WriteBoolean(AValeur);
        AFormateur->FinEcritureStructure();
    };
    AFormateur->DebutEcritureStructure(u"Classe");
    AFormateur->WriteString(ClassType().Nom);
    AFormateur->FinEcritureStructure();
    const std::int32_t n = GetNombreElements();
    entier(u"NombreElements", n);
    entier(u"Taille", GetTaille());
    entier(u"IncrementTaille", IncrementTaille);
    booleen(u"LibererElements", LibererElements);
    booleen(u"Trie", Trie);
    entier(u"ModeComparaison", ModeComparaison);
    booleen(u"ToujoursTrie", ToujoursTrie);
    booleen(u"DoublonsAutorises", DoublonsAutorises);
    AFormateur->DebutEcritureStructure(u"ParamComparaison");
    AFormateur->WriteInterface(ParamComparaison.get(), AFormat);
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(u"Elements");
    for (std::int32_t i = 0; i < n; ++i) {
        AFormateur->DebutEcritureStructure(u"Element " + IntToStr(i));
        SerialiserElement(i, AFormateur, AFormat);
        AFormateur->FinEcritureStructure();
    }
    AFormateur->FinEcritureStructure();
}

void TCustomArray::Assigner(TCustomArray* ASource) {
    // Without this test, Vider would empty the source before it was copied.
    if (ASource == this) return;
    Vider();
    // Only the policy is copied here, the comparison parameter by shared reference. Elements are
    // left to the overrides in concrete classes.
    IncrementTaille = ASource->IncrementTaille;
    LibererElements = ASource->LibererElements;
    Trie = ASource->Trie;
    ModeComparaison = ASource->ModeComparaison;
    ParamComparaison = ASource->ParamComparaison;
    ToujoursTrie = ASource->ToujoursTrie;
    DoublonsAutorises = ASource->DoublonsAutorises;
}

Possede<TCustomArray> TCustomArray::Cloner() {
    // ClassType gives the actual class of this object, and the virtual Assigner then replaces the
    // starting increment of 100 with the source's.
    Possede<TCustomArray> copie(Instancier(&ClassType(), 0, 100));
    copie->Assigner(this);
    return copie;
}

}  // namespace vx
