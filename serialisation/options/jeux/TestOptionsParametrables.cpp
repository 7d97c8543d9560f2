/*
 * Exercises the binding calls by hand on a small sample record, without discovering fields from a
 * type description. The live record is shared and starts from the constant defaults, while the
 * registry keeps a copy of those defaults for comparison. BindOptions passes both sides of each
 * field under a dotted path, so the path, the live field and the default field have to be kept in
 * step in each call.
 */
#include "serialisation/options/jeux/TestOptionsParametrables.h"

namespace vx {

const TypeTestOptionsParametrables& TestOptionsParametrablesParDefaut() {
    static const TypeTestOptionsParametrables d = [] {
        TypeTestOptionsParametrables o{};
        o.NotreInt = 3;
        o.MesOptions.MaChaine = u"Yep";
        o.MesOptions.MonEnum = Deux;
        // Both bounds are included: weeks 1 to 52 are in the set, while 0 and 53 stay out.
        for (int semaine = 1; semaine <= 52; ++semaine)
            o.MesOptions.MesSemaines.Inclure(static_cast<std::uint8_t>(semaine));
        o.MesOptions.UnCardinal = 1500;
        // Too large for 32 bits, whose unsigned maximum is 4294967295, so this value shows whether
        // the full 64-bit width is kept.
        o.MesOptions.UnInt64 = 99999999999;
        o.MesOptions.UnDouble = 3.141592653589793;
        o.TesOptions.TonSetOfType = {Un, Quatre};
        o.TesOptions.TonSetOfNonType = {1, 2, 3, 8, 9};
        // The number counts days from 1899-12-30; having no fraction, it means midnight.
        o.TesOptions.UneDate = 37200;  // 2001-11-05
        return o;
    }();
    return d;
}

TypeTestOptionsParametrables& TestOptionsParametrables() {
    static TypeTestOptionsParametrables o = TestOptionsParametrablesParDefaut();
    return o;
}

// A private copy is needed because BindOptions takes modifiable references to the defaults, and
// the shared record is const.
TOptionsWrapperTest::TOptionsWrapperTest() : FDefauts(TestOptionsParametrablesParDefaut()) {}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
    TypeTestOptionsParametrables& o = TestOptionsParametrables();
    TypeTestOptionsParametrables& d = FDefauts;
    Bind(u"NotreBool", o.NotreBool, d.NotreBool, u"ce que fait ce booleen", AMode);
    Bind(u"NotreInt", o.NotreInt, d.NotreInt, u"une valeur entière", AMode);
    // The branch is added before the options whose paths begin with its name; the same order is
    // kept for TesOptions below.
    AddSubTree(u"MesOptions");
    Bind(u"MesOptions.MaChaine", o.MesOptions.MaChaine, d.MesOptions.MaChaine, u"chaine pour test",
         AMode);
    // Viewing the enumeration as a byte requires TypeEnumPourTest to be stored in exactly one
    // byte; a wider underlying type would expose only part of the value.
    BindEnum(u"MesOptions.MonEnum", reinterpret_cast<std::uint8_t&>(o.MesOptions.MonEnum),
             reinterpret_cast<std::uint8_t&>(d.MesOptions.MonEnum), TypeInfoDe<TypeEnumPourTest>(),
             u"enum pour test", AMode);
    // No type description is passed for this set, unlike TonSetOfType below, so its elements are
    // known only by their numbers. The size is taken from the live field and applies to both byte
    // buffers, which have the same type.
    BindSet(u"MesOptions.MesSemaines", o.MesOptions.MesSemaines.Octets(),
            d.MesOptions.MesSemaines.Octets(), sizeof(o.MesOptions.MesSemaines), u"des semaines",
            AMode);
    Bind(u"MesOptions.UnCardinal", o.MesOptions.UnCardinal, d.MesOptions.UnCardinal, u"un cardinal",
         AMode);
    Bind(u"MesOptions.UnInt64", o.MesOptions.UnInt64, d.MesOptions.UnInt64, u"un Int64", AMode);
    // Bound as a plain number, whereas TOptionsWrapperRTTIBase sends each double field to
    // BindTDateTime.
    Bind(u"MesOptions.UnDouble", o.MesOptions.UnDouble, d.MesOptions.UnDouble, u"un Double", AMode);
    AddSubTree(u"TesOptions");
    BindSet(u"TesOptions.TonSetOfType", o.TesOptions.TonSetOfType.Octets(),
            d.TesOptions.TonSetOfType.Octets(), sizeof(o.TesOptions.TonSetOfType),
            TypeInfoDe<TypeSetOfPourTest>(), u"set of typé", AMode);
    BindSet(u"TesOptions.TonSetOfNonType", o.TesOptions.TonSetOfNonType.Octets(),
            d.TesOptions.TonSetOfNonType.Octets(), sizeof(o.TesOptions.TonSetOfNonType),
            u"set of non typé", AMode);
    BindTDateTime(u"TesOptions.UneDate", o.TesOptions.UneDate, d.TesOptions.UneDate, u"une date",
                  AMode);
}

}  // namespace vx
