#include "invocation/automatique/SerialisationAuto.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"
#include "invocation/serialiseurs/SerialisateursTableaux.h"

namespace vx {

namespace {

using PSerialisateur = RefPtr<ISerialisateurParametre>;

template <class K, class... A>
PSerialisateur Nouveau(A&&... AArgs) {
    return PSerialisateur(Creer<K>(std::forward<A>(AArgs)...));
}

PSerialisateur Raw(std::int32_t ATaille, std::int32_t AAlignement = -1) {
    return Nouveau<TSerialisateurParametreRaw>(ATaille, AAlignement);
}

PSerialisateur SerialisateurEnregistrement(PTypeInfo T, const TypesInterdits& AInterdits) {
    const TypeInfoEnregistrement info = LireInfoEnregistrement(T);
    const auto& champs = info.InfoChamps;
    if (champs.size() > 1 && champs.back().Offset == 0) {
        // Overlaid fields (a variant part): the record travels as its bytes.
        std::int32_t alignement = 1;
        for (const auto& c : champs)
            if (PSerialisateur s = CreerSerialisateurParametre(c.PtrInfoChamp, AInterdits))
                alignement = std::max(alignement, s->Alignement());
        return Raw(info.TailleTotale, alignement);
    }
    auto* record = Creer<TSerialisateurParametreRecord>();
    PSerialisateur resultat(record);
    record->SetInfoEnregistrement(info);
    const std::int32_t premier =
        record->AjouterSousParametres(static_cast<std::int32_t>(champs.size()));
    for (std::size_t i = 0; i < champs.size(); ++i) {
        TInfoParametreServiceInvocable* p =
            record->GetSousParametre(premier + static_cast<std::int32_t>(i));
        p->Nom = champs[i].Nom;
        p->Offset = champs[i].Offset;
        PSerialisateur s = CreerSerialisateurParametre(champs[i].PtrInfoChamp, AInterdits);
        if (!s) return nullptr;  // a field that cannot travel: nor can the record
        p->SetSerialisateur(s);
    }
    record->Completer();
    return resultat;
}

}  // namespace

TypeInfoEnregistrement LireInfoEnregistrement(PTypeInfo ATypeInfo) {
    TypeInfoEnregistrement r;
    r.TailleTotale = static_cast<std::int32_t>(ATypeInfo->Taille);
    for (const TChampEnregistrement& c : ATypeInfo->Champs)
        r.InfoChamps.push_back({c.Type, static_cast<std::int32_t>(c.Offset), c.Nom});
    return r;
}

RefPtr<ISerialisateurParametre> CreerSerialisateurParametre(PTypeInfo T,
                                                            const TypesInterdits& AInterdits) {
    if (!T) return nullptr;
    if (std::find(AInterdits.begin(), AInterdits.end(), T) != AInterdits.end())
        throw Exception(SerialisationAuto_RS_TypeInterdit);
    switch (T->Kind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            if (T == TypeInfoBoolean()) {
                auto* booleen = Creer<TSerialisateurParametreRaw>(1, -1);
                booleen->SetBooleen(true);
                return PSerialisateur(booleen);
            }
            return Raw(static_cast<std::int32_t>(TailleOrdinal(T)));
        case tkFloat:
            if (T->FloatType == ftSingle) return Nouveau<TSerialisateurParametreFlottant>(4, -1);
            if (T->FloatType == ftDouble) return Nouveau<TSerialisateurParametreFlottant>(8, -1);
            return Raw(8);
        case tkSet:
            return Raw(static_cast<std::int32_t>(T->Taille), 1);
        case tkClass:
            return Nouveau<TSerialisateurParametreObject>();
        case tkArray: {
            if (!T->TypeElement) return Raw(static_cast<std::int32_t>(T->Taille));
            PSerialisateur element = CreerSerialisateurParametre(T->TypeElement, AInterdits);
            if (!element) return nullptr;
            auto* tableau = Creer<TSerialisateurParametreTableauTailleFixe>(
                static_cast<std::int32_t>(T->NombreElements));
            PSerialisateur resultat(tableau);
            tableau->SetSerialisateurElements(element);
            return resultat;
        }
        case tkRecord:
            if (T == TypeInfoTGUID()) return Raw(16, 4);
            return SerialisateurEnregistrement(T, AInterdits);
        case tkInterface:
            return Nouveau<TSerialisateurParametreInterface>(T->Guid);
        case tkInt64:
            return Raw(8);
        case tkDynArray: {
            // The element's description is what lets the array be held in
            // memory here: without it, no serialiser.
            PSerialisateur element = CreerSerialisateurParametre(T->TypeElement, AInterdits);
            if (!element) return nullptr;
            auto* tableau = Creer<TSerialisateurParametreTableauDynamique>(T);
            PSerialisateur resultat(tableau);
            tableau->SetSerialisateurElements(element);
            return resultat;
        }
        case tkUString:
            return Nouveau<TSerialisateurParametreString>();
        default:
            return nullptr;
    }
}

RefPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(PTypeInfo ATypeElement) {
    PSerialisateur element = CreerSerialisateurParametre(ATypeElement);
    if (!element) return nullptr;
    auto* tableau = Creer<TSerialisateurParametreTableauOuvert>();
    PSerialisateur resultat(tableau);
    tableau->SetSerialisateurElements(element);
    return resultat;
}

std::vector<const TMethodeInterface*> LireMethodesInterface(PTypeInfo I) {
    if (!I || I->Kind != tkInterface)
        throw Exception(SerialisationAuto_RS_InterfaceSansRTTI, {I ? I->Nom : String()});
    std::vector<PTypeInfo> lignee;
    for (PTypeInfo t = I; t; t = t->Parent) lignee.push_back(t);
    std::vector<const TMethodeInterface*> methodes;
    for (auto it = lignee.rbegin(); it != lignee.rend(); ++it) {
        for (const TMethodeInterface& m : (*it)->Methodes) {
            for (const TParametreMethode& p : m.Parametres)
                if (!p.Type)
                    throw Exception(SerialisationAuto_RS_ParametreSansRTTI,
                                    {p.Nom, m.Nom, (*it)->Nom});
            methodes.push_back(&m);
        }
    }
    return methodes;
}

TypeModesParametre ModesDeclares(TModeParametre AMode, bool ATableauOuvert, PTypeInfo AType) {
    TypeModesParametre modes = 0;
    switch (AMode) {
        case mpValeur:
            // A by-value open array is an input like any value.
            modes = kModesEntrant;
            break;
        case mpVar:
            modes = kModesVar;
            break;
        case mpConst:
            modes = (ATableauOuvert || (AType && AType->Kind == tkFloat))
                        ? kModesEntrant
                        : kModesEntrantParReference;
            break;
        case mpAdresse:
            // In and out, where the value lies (not through a reference).
            modes = kModesVariable;
            break;
        case mpOut:
            modes = kModesSortantParReference;
            break;
    }
    if (AType && AType->Kind == tkSet)
        modes = static_cast<TypeModesParametre>(modes | Mode(mpRegles32En64));
    return modes;
}

namespace {

void DecrireParametre(TInfoParametreServiceInvocable* P, StringView ANom, TModeParametre AMode,
                      bool ATableauOuvert, PTypeInfo AType) {
    P->Nom = String(ANom);
    P->SetSerialisateur(ATableauOuvert ? CreerSerialisateurTableauOuvert(AType)
                                       : CreerSerialisateurParametre(AType));
    P->ModesAPriori = ModesDeclares(AMode, ATableauOuvert, AType);
}

}  // namespace

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(PTypeInfo I) : TInfoServiceInvocable(true) {
    const std::vector<const TMethodeInterface*> methodes = LireMethodesInterface(I);
    GuidService = I->Guid;
    NomService = I->Nom;
    SetNombreMethodes(static_cast<std::int32_t>(methodes.size()) + 3);
    GetMethode(0)->Nom = u"QueryInterface";
    GetMethode(1)->Nom = u"_AddRef";
    GetMethode(2)->Nom = u"_Release";
    for (std::size_t k = 0; k < methodes.size(); ++k) {
        const TMethodeInterface& lue = *methodes[k];
        TInfoMethodeServiceInvocable* m = GetMethode(static_cast<std::int32_t>(k) + 3);
        m->Nom = lue.Nom;
        const std::int32_t r = lue.TypeResultat ? 1 : 0;
        m->AjouterParametres(static_cast<std::int32_t>(lue.Parametres.size()) + r);
        m->AvecValeurRetour = r == 1;
        if (r == 1) DecrireParametre(m->GetParametre(0), u"Result", mpOut, false, lue.TypeResultat);
        for (std::size_t i = 0; i < lue.Parametres.size(); ++i) {
            const TParametreMethode& p = lue.Parametres[i];
            DecrireParametre(m->GetParametre(r + static_cast<std::int32_t>(i)), p.Nom, p.Mode,
                             p.TableauOuvert, p.Type);
        }
        m->CalculerPile();
    }
}

}  // namespace vx
