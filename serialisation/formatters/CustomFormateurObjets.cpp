// The composite operations of TCustomFormateur over meta-information:
// names, classes, objects and interfaces.

#include <optional>

#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/Instanciateur.h"
#include "foundation/streams/Stream.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/CustomFormateur.h"
#include "serialisation/formatters/MessagesFormateur.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {

constexpr const char16_t* kStructureObjet = u"Objet";
constexpr const char16_t* kStructureNomMetaInfo = u"NomMetaInfo";
constexpr const char16_t* kNil = u"NIL";

TypeClasseFormatSerialisation FormatOuDefaut(TypeClasseFormatSerialisation AFormat) {
    return AFormat ? AFormat : TFSTout::Classe();
}

// Counts the nesting of objects being read; refuses a stream nested deeper
// than any the system writes.
class TProfondeurLecture {
public:
    explicit TProfondeurLecture(int& AProfondeur) : FProfondeur(AProfondeur) {
        if (FProfondeur >= TCustomFormateur::kProfondeurLectureMax)
            throw EReadError(Stream_RS_ErreurLecture);
        ++FProfondeur;
    }
    ~TProfondeurLecture() { --FProfondeur; }
    TProfondeurLecture(const TProfondeurLecture&) = delete;
    TProfondeurLecture& operator=(const TProfondeurLecture&) = delete;

private:
    int& FProfondeur;
};

// Whether the class named by AMetaInfo may fill a slot of AClasseAttendue.
bool ClasseAdmise(IMetaInfo* AMetaInfo, TClass AClasseAttendue) {
    if (!AClasseAttendue) return true;
    RefPtr<IMetaInfoClasse> mic = Supports<IMetaInfoClasse>(AMetaInfo);
    TClass classe = mic ? mic->GetClasse() : nullptr;
    return classe && classe->HeriteDe(*AClasseAttendue);
}

// Destroys an object whose reading failed; the reading's error is the one
// that matters.
void DetruireObjetLu(TObject* AObjet) {
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet)) {
        try {
            interfacable->Detruire();
        } catch (const Exception&) {
            // Still referenced (the object handed itself out while reading):
            // it stays with those references.
        }
    } else {
        delete AObjet;
    }
}

}  // namespace

void TCustomFormateur::WriteMetaInfo(IMetaInfo* AMetaInfo) {
    DebutEcritureStructure(kStructureNomMetaInfo);
    WriteString(AMetaInfo ? AMetaInfo->GetNom() : String(kNil));
    FinEcritureStructure();
}

RefPtr<IMetaInfo> TCustomFormateur::ReadMetaInfo() {
    DebutLectureStructure(kStructureNomMetaInfo);
    const String nom = ReadString();
    FinLectureStructure();
    if (nom == kNil) return nullptr;
    RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!mi) throw Exception(MetaInfo_RS_MetaInfoIncomplete_S, {nom});
    return mi;
}

void TCustomFormateur::WriteClasse(TClass AClasse) {
    TSectionCritiqueMetaInfo section;
    RefPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    WriteMetaInfo(mi.get());
}

TClass TCustomFormateur::ReadClasse() {
    TSectionCritiqueMetaInfo section;
    RefPtr<IMetaInfo> mi = ReadMetaInfo();
    if (!mi) return nullptr;
    RefPtr<IMetaInfoClasse> mic = Supports<IMetaInfoClasse>(mi);
    if (!mic) throw Exception(CustomFormateur_RS_TypeNonClasse_S, {mi->GetNom()});
    return mic->GetClasse();
}

void TCustomFormateur::WriteInterface(IInterface* AInterface,
                                      TypeClasseFormatSerialisation AFormat) {
    DebutEcritureStructure(kStructureObjet);
    // The structure is closed however the writing ends.
    TGardeSortie fin([this] { FinEcritureStructure(); });
    if (!AInterface) {
        WriteMetaInfo(nullptr);
        return;
    }
    RefPtr<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(AInterface);
    if (!avecMetaInfo) throw Exception(CustomFormateur_RS_SansMetaInfoClasse);
    {
        TSectionCritiqueMetaInfo section;
        RefPtr<IMetaInfoClasse> mi = avecMetaInfo->GetMetaInfoClasse();
        WriteMetaInfo(mi.get());
    }
    // The object writes its fields outside the critical section, so that it
    // may write nested objects.
    FormatOuDefaut(AFormat)->Serialiser(AInterface, this);
}

void TCustomFormateur::WriteObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet) {
        WriteInterface(nullptr, AFormat);
        return;
    }
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
    RefPtr<IInterface> interface = interfacable ? Supports<IInterface>(interfacable) : nullptr;
    if (!interface)
        throw Exception(CustomFormateur_RS_ClasseSansIInterface_S, {AObjet->ClassName()});
    WriteInterface(interface.get(), AFormat);
}

TObject* TCustomFormateur::LireObjet(TypeClasseFormatSerialisation AFormat,
                                     RefPtr<IInterface>& AInterface, TClass AClasseAttendue) {
    DebutLectureStructure(kStructureObjet);
    TObject* objet = nullptr;
    std::optional<TProfondeurLecture> profondeur;
    {
        TSectionCritiqueMetaInfo section;
        RefPtr<IMetaInfo> mi = ReadMetaInfo();
        if (!mi) {
            FinLectureStructure();
            return nullptr;
        }
        // Checked before anything is made: a constructor may act.
        if (!ClasseAdmise(mi.get(), AClasseAttendue))
            throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
        profondeur.emplace(FProfondeurLecture);
        RefPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(mi);
        if (instanciateur) objet = instanciateur->Instancier();
        // A class that cannot be made (abstract) would leave its fields
        // unread in the stream: refused like a class without instanciator.
        if (!objet) throw Exception(CustomFormateur_RS_PasDInstanciateur_S, {mi->GetNom()});
    }
    TGardeSortie abandon([&] {
        AInterface.reset();
        DetruireObjetLu(objet);
    });
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
    if (interfacable) AInterface = Supports<IInterface>(interfacable);
    if (!AInterface) throw Exception(CustomFormateur_RS_ObjetNonInterfacable);
    FormatOuDefaut(AFormat)->Deserialiser(AInterface.get(), this);
    FinLectureStructure();
    abandon.Desarmer();
    return objet;
}

TObject* TCustomFormateur::ReadObjet(TypeClasseFormatSerialisation AFormat) {
    return ReadObjetDeClasse(nullptr, AFormat);
}

RefPtr<IInterface> TCustomFormateur::ReadInterface(TypeClasseFormatSerialisation AFormat) {
    return ReadInterfaceDeClasse(nullptr, AFormat);
}

TObject* TCustomFormateur::ReadObjetDeClasse(TClass AClasseAttendue,
                                             TypeClasseFormatSerialisation AFormat) {
    RefPtr<IInterface> interface;
    TObject* objet = LireObjet(AFormat, interface, AClasseAttendue);
    // The object was made for the reader: the reference goes, the object stays.
    interface.reset();
    return objet;
}

RefPtr<IInterface> TCustomFormateur::ReadInterfaceDeClasse(TClass AClasseAttendue,
                                                           TypeClasseFormatSerialisation AFormat) {
    RefPtr<IInterface> interface;
    TObject* objet = LireObjet(AFormat, interface, AClasseAttendue);
    // The caller holds only interface references: the object goes with the last.
    if (objet) static_cast<TObjetInterfacable*>(objet)->Liberer();
    return interface;
}

}  // namespace vx
