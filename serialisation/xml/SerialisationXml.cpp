#include "serialisation/xml/SerialisationXml.h"

#include "foundation/objects/Instanciateur.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/formatters/MessagesFormateur.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {
constexpr char16_t kAttributMetaInfo[] = u"metainfo";
}

void TFSSerialisationXml::SerialiserDansXml(IDOMElement* ANoeudPere, IInterface* AInterface) {
    if (!AInterface) return;
    if (!ANoeudPere) throw EDOMError(DOM_RS_OperationImpossible);
    {
        TSectionCritiqueMetaInfo section;
        auto avecMetaInfo = Supports<IAvecMetaInfoClasse>(AInterface);
        if (!avecMetaInfo) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
        ANoeudPere->SetAttribute(kAttributMetaInfo, avecMetaInfo->GetMetaInfoClasse()->GetNom());
    }
    auto serialisable = Supports<IFSSerialisableXml>(AInterface);
    if (!serialisable) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    serialisable->SerialiserDansXml(ANoeudPere);
}

RefPtr<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(IDOMElement* ANoeudPere) {
    if (!ANoeudPere) return nullptr;
    const String nom = ANoeudPere->GetAttribute(kAttributMetaInfo);
    if (nom.empty()) return nullptr;
    RefPtr<IInterface> objet;
    {
        TSectionCritiqueMetaInfo section;
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(nom);
        if (!mi) throw Exception(MetaInfo_RS_MetaInfoIncomplete_S, {nom});
        auto instanciateur = Supports<IInstanciateur>(mi);
        TObject* cree = instanciateur ? instanciateur->Instancier() : nullptr;
        auto* interfacable = dynamic_cast<TObjetInterfacable*>(cree);
        if (!interfacable) {
            delete cree;
            throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
        }
        objet = Supports<IInterface>(interfacable);
        // The caller holds only interface references: the object goes with
        // the last of them.
        interfacable->Liberer();
    }
    auto serialisable = Supports<IFSSerialisableXml>(objet);
    if (!serialisable) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    serialisable->DeserialiserDepuisXml(ANoeudPere);
    return objet;
}

}  // namespace vx
