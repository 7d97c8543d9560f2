/*
 * Turns the description of a record type into a flat list of options, then walks that list to bind
 * live and default values. InitialiserRTTIBase keeps two base addresses and has DeclarerChamps
 * fill the list recursively; BindOptions later adds each stored offset to both addresses. Only the
 * addresses are kept, so both records have to stay alive, with the layout of the described type,
 * for as long as binding passes run.
 */
#include "serialisation/options/OptionsWrapperRTTI.h"

#include "serialisation/options/OptionsDynamiques.h"

namespace vx {

namespace {
template <class A>
bool APour(const Attributs& AAttributs) {
    for (const auto& a : AAttributs)
        if (dynamic_cast<const A*>(a.get())) return true;
    return false;
}
}  // namespace

void TOptionsWrapperRTTIBase::InitialiserRTTIBase(void* AAddrGlobale, void* AAddrDefauts,
                                                  PTypeInfo ATypeRecord) {
    FAddrGlobale = AAddrGlobale;
    FAddrDefauts = AAddrDefauts;
    for (const auto& a : ATypeRecord->AttributsType)
        if (auto* nom = dynamic_cast<const DeclNomOptions*>(a.get()))
            FNomOptions = nom->FDescription;
    // Starting from an empty list lets a second initialisation replace the options instead of
    // doubling them.
    FOpts.clear();
    DeclarerChamps(ATypeRecord, String(), 0);
}

void TOptionsWrapperRTTIBase::DeclarerChamps(PTypeInfo ATypeRecord, const String& APrefixe,
                                             std::int32_t AOffset) {
    for (const TChampEnregistrement& champ : ATypeRecord->Champs) {
        // A field without a type description has no size or kind to read, so it is left out before
        // Type is dereferenced.
        if (!champ.Type) continue;
        // Offsets add up from the outermost record: a field at 8 inside a record that sits at 16
        // is kept as 24.
        const auto offset = AOffset + static_cast<std::int32_t>(champ.Offset);
        const auto taille = static_cast<std::int32_t>(champ.Type->Taille);
        const bool sensible = APour<DeclOptionSensible>(champ.AttributsChamp);
        const bool secret = APour<DeclOptionSecrete>(champ.AttributsChamp);
        for (const auto& a : champ.AttributsChamp)
            if (auto* decl = dynamic_cast<const DeclOption*>(a.get()))
                AjouterOption({APrefixe + champ.Nom, decl->FDescription, offset, taille, champ.Type,
                               sensible, secret});
        // A record field that carries DeclOption gets its own entry ahead of its children's;
        // BindOptions has no branch for that kind and passes over the entry.
        if (champ.Type->Kind == tkRecord)
            DeclarerChamps(champ.Type, APrefixe + champ.Nom + u".", offset);
    }
}

void TOptionsWrapperRTTIBase::AjouterOption(TypeInfoOpt AOpt) {
    FOpts.push_back(std::move(AOpt));
}

void TOptionsWrapperRTTIBase::BindOptions(TypeModeLiaison AMode) {
    auto* base = static_cast<std::uint8_t*>(FAddrGlobale);
    auto* defauts = static_cast<std::uint8_t*>(FAddrDefauts);
    for (const TypeInfoOpt& o : FOpts) {
        void* v = base + o.Offset;
        void* d = defauts + o.Offset;
        const PTypeInfo t = o.TypeInf;
        // Identity is tested before kind, so a Boolean is bound as a bool whatever kind its
        // description gives. The casts below rely on each test having settled the field's exact
        // storage, hence the size checks on enumerations and 64-bit integers.
        if (t == TypeInfoBoolean())
            Bind(o.Name, *static_cast<bool*>(v), *static_cast<bool*>(d), o.Descr, AMode);
        else if (t == TypeInfoCardinal())
            Bind(o.Name, *static_cast<std::uint32_t*>(v), *static_cast<std::uint32_t*>(d), o.Descr,
                 AMode);
        else if (t == TypeInfoInteger())
            Bind(o.Name, *static_cast<std::int32_t*>(v), *static_cast<std::int32_t*>(d), o.Descr,
                 AMode);
        else if (t == TypeInfoString())
            Bind(o.Name, *static_cast<String*>(v), *static_cast<String*>(d), o.Descr, AMode);
        else if (t->Kind == tkEnumeration && t->Taille == 1)
            BindEnum(o.Name, *static_cast<std::uint8_t*>(v), *static_cast<std::uint8_t*>(d), t,
                     o.Descr, AMode);
        else if (t->Kind == tkSet)
            BindSet(o.Name, v, d, o.Taille, t, o.Descr, AMode);
        else if (t->Kind == tkFloat && t->FloatType == ftDouble)
            BindTDateTime(o.Name, *static_cast<TDateTime*>(v), *static_cast<TDateTime*>(d), o.Descr,
                          AMode);
        else if (t->Kind == tkInt64 && t->Taille == 8)
            Bind(o.Name, *static_cast<std::int64_t*>(v), *static_cast<std::int64_t*>(d), o.Descr,
                 AMode);
        else
            continue;
        // The continue above also skips this step, so an option is marked only once it has been
        // bound, and only in the mlInitWrapper pass.
        if (AMode == mlInitWrapper && (o.Sensible || o.Secret))
            MarquerOption(o.Name, o.Sensible, o.Secret);
    }
}

}  // namespace vx
