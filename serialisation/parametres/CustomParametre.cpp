#include "serialisation/parametres/CustomParametre.h"

#include "serialisation/parametres/LiensTypeDonnee.h"

namespace vx {

RefPtr<IMetaInfoClasse> TMethodesCustomParametre::DeclarerMetaInfoClasse(TClass AClasse) const {
    RefPtr<IMetaInfoClasse> mi = TMethodesObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!mi || Supports<IAvecMetaInfoTypeDonnee>(mi)) return mi;
    RefPtr<IMetaInfo> td = DeclarerMetaInfoTypeDonnee();
    RefPtr<IAvecConteneur> versType(Creer<TAvecMetaInfoTypeDonnee>(td.get(), mi.get()));
    mi->AttacherExtension(IAvecMetaInfoTypeDonnee::IID, versType.get());
    if (RefPtr<IAvecClasseParametre> existant = Supports<IAvecClasseParametre>(td)) {
        existant->AjouterClasseParametre(AClasse);
    } else {
        RefPtr<IAvecConteneur> versClasse(Creer<TAvecClasseParametre>(mi.get()));
        td->AttacherExtension(IAvecClasseParametre::IID, versClasse.get());
    }
    return mi;
}

TCustomParametre::TCustomParametre(bool) : Implements(true) {}

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteString(FNom);
    AFormateur->WriteBoolean(FLibererValeur);
    SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FNom = AFormateur->ReadString();
    FLibererValeur = AFormateur->ReadBoolean();
    DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    AFormateur->DebutEcritureStructure(u"Nom");
    AFormateur->WriteString(FNom);
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(u"LibererValeur");
    AFormateur->WriteBoolean(FLibererValeur);
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(u"Valeur");
    SerialiserValeur(AFormateur, AFormat);
    AFormateur->FinEcritureStructure();
}

void TCustomParametre::SerialiserElements(IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation AFormat) {
    SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::DeserialiserElements(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Assigner(ICustomParametre* ASource) {
    FNom = ASource->GetNom();
    FLibererValeur = ASource->GetLibererValeur();
}

}  // namespace vx
